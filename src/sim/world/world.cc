/*
 * Moves the clients and the server along one counter of seconds, which now and utcNow turn into
 * the times that the network and the server read. Step advances that counter, then lets the
 * clients act, then the server, then the listeners of onStep; Run and RunUntil only repeat it. A
 * client's folder and seed follow from its place in the order of adding.
 */
#include "sim/world/world.h"

#include <stdexcept>
#include <thread>

#include "core/files.h"

namespace orvane::sim {
namespace {

constexpr uint16_t kGamePort = 7000;

}  // namespace

World::World(WorldOptions options) : m_options(std::move(options)), m_network([this] { return now(); }) {
  m_options.server.seed = m_options.seed;
  m_options.server.webAddress = kWebAddress;
  m_options.server.port = kGamePort;
  RestartServer();
  m_folder = m_options.folder.empty() ? MakeTemporaryFolder("orvane-world-") : m_options.folder;
}

// Clients go first, the newest before the others, while the server, the network and their folders
// still exist.
World::~World() {
  while (!m_clients.empty()) m_clients.pop_back();
  if (!m_options.folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(m_folder, ignored);
}

void World::RestartServer() {
  // Read before emplace, which destroys the old server and its calendar with it.
  if (m_server) m_options.server.ahead = m_server->calendar().ahead();
  m_server.emplace(m_network, [this] { return now(); }, [this] { return utcNow(); }, m_options.server);
}

Client& World::AddClient() {
  constexpr uint32_t kSeedsPerWorld = 1000;
  const auto number = static_cast<uint32_t>(m_clients.size() + 1);
  // With a world seed of 2, the third client gets the folder "3" and the seed 2003.
  return *m_clients.emplace_back(
      std::make_unique<Client>(*this, m_folder / std::to_string(number), m_options.seed * kSeedsPerWorld + number));
}

Client& World::LogIn() {
  Client& client = AddClient();
  client.Launch();
  if (!RunUntil([&] { return client.IsLoggedIn(); })) throw std::runtime_error("A simulated client did not log in");
  return client;
}

void World::Step() {
  m_seconds += m_options.stepSeconds;
  if (!m_options.liveServer.empty()) {
    // The deadline counts from m_started, so a slow step shortens the next sleeps instead of
    // delaying all later steps.
    std::this_thread::sleep_until(m_started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(m_seconds)));
  }
  for (const std::unique_ptr<Client>& client : m_clients) client->Step();
  const ThreadClock::time_point ticked = ThreadClock::now();
  m_server->Tick();
  m_serverTime += ThreadClock::now() - ticked;
  onStep();
}

void World::Run(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool World::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the limit, so one that already holds passes without a step, and
  // one that comes true on the last step still counts.
  for (const double end = m_seconds + limitSeconds; !condition(); Step()) {
    if (m_seconds >= end) return false;
  }
  return true;
}

protocol::Milliseconds World::now() const {
  return std::chrono::duration_cast<protocol::Milliseconds>(std::chrono::duration<double>(m_seconds));
}

DateTime World::utcNow() const { return AppOptions().utcStart + TimeSpan::FromSeconds(m_seconds); }

}  // namespace orvane::sim
