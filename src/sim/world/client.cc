/*
 * Runs one copy of the game within a simulated world. Launch builds a new App and sets up its
 * storage and network before the game starts. Step then gathers world steps into frames for the
 * App, and Fetch has the world's server answer a web query at once but lets the reply arrive
 * later, by the world's clock. With a live server, the web and the sockets are left as they are.
 */
#include "client/app/settings.h"
#include "client/app/start_up.h"
#include "client/net/network_manager.h"
#include "client/net/transport.h"
#include "core/thread_clock.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "sim/world/world.h"

namespace orvane::sim {
namespace {

/// A web request whose reply is settled from the start, and only has to arrive.
class TimedRequest final : public WebRequest {
 public:
  TimedRequest(const World& world, protocol::Milliseconds due, WebReply reply) : m_world(world), m_due(due) {
    m_reply = std::move(reply);
  }

  bool isDone() override { return m_world.now() >= m_due; }

 private:
  const World& m_world;
  protocol::Milliseconds m_due;
};

WebReply Failure(std::string error) { return {.status = 0, .body = {}, .error = std::move(error)}; }

WebReply Serve(server::Server& server, const WebQuery& query) {
  if (!query.url.starts_with(World::kWebAddress)) return Failure("no such host");
  std::string_view path = std::string_view(query.url).substr(World::kWebAddress.size());
  // Without a '?', find gives npos and the whole path is kept; "/a?b=1" becomes "/a".
  path = path.substr(0, path.find('?'));

  server::HttpReply served = server.AnswerHttp(query.body ? "POST" : "GET", path, query.body.value_or(""));
  // Whole-number division: 204 gives 2 and passes, 301 gives 3 and does not.
  const bool ok = served.status / 100 == 2;
  return {served.status, std::move(served.body), ok ? "" : fmt::format("HTTP status {}", served.status)};
}

}  // namespace

Client::Client(World& world, std::filesystem::path dataFolder, uint32_t seed)
    : m_world(world),
      m_dataFolder(std::move(dataFolder)),
      m_seed(seed),
      m_link(
          world.network(), [&world] { return world.now(); }, seed),
      m_hand([this] { AwaitFrame(); }) {
  std::filesystem::create_directories(m_dataFolder);
  m_link.quality = world.options().linkQuality;
}

Client::~Client() = default;

void Client::Launch() {
  // The old App has to go first, since the assignment below would build the new one while the old
  // still lived.
  Close();
  m_app = std::make_unique<App>(AppOptions{.utcStart = m_world.utcNow(), .seed = m_seed});
  const App::Scope scope(*m_app);
  Device::Current().dataFolder = m_dataFolder;
  Prefs().Open(m_dataFolder / "preferences.json");
  const std::string& live = m_world.options().liveServer;
  Settings::Current().serviceAddress = live.empty() ? std::string(World::kWebAddress) : live;
  // A live server is reached as the game reaches it, over the machine's own web and sockets.
  if (live.empty()) {
    Web::Current().carrier = {this, &Client::Fetch};
    UseTransport(m_link);
  }

  RegisterClient();
  // Runs after the settings above and before the game starts, so it can still change them.
  if (m_world.options().setUpClient) m_world.options().setUpClient();
  StartGame();
}

void Client::Close() { m_app.reset(); }

void Client::Step() {
  if (!IsRunning() || ++m_stepsSinceFrame < stepsPerFrame) return;
  const ThreadClock::time_point start = ThreadClock::now();
  // The count is cleared before the App runs. With stepsPerFrame at 3, two calls only count and
  // the third passes 3 * stepSeconds.
  m_app->Step(std::exchange(m_stepsSinceFrame, 0) * m_world.options().stepSeconds);
  m_lastFrameTime = ThreadClock::now() - start;
}

void Client::AwaitFrame() {
  // Steps at least once, so a call right after a frame waits for the next one. Closing the client
  // ends the wait too.
  do {
    m_world.Step();
  } while (IsRunning() && m_stepsSinceFrame > 0);
}

bool Client::IsLoggedIn() {
  return IsRunning() && Do([] {
           const SocketNetwork* game =
               NetworkManager::HasInstance() ? NetworkManager::socketNetworkInstance() : nullptr;
           return game && game->netStatus() == SocketNetwork::NetworkStatus::Ready;
         });
}

std::shared_ptr<WebRequest> Client::Fetch(const WebQuery& query) {
  WebReply reply = m_link.offline() ? Failure("offline") : Serve(m_world.server(), query);
  // When the hook returns false the reply is dropped, though an online query has already been
  // handled by the server, and the game sees a timeout instead.
  if (!tamperWithWeb || tamperWithWeb(query, reply)) {
    return std::make_shared<TimedRequest>(m_world, m_link.DrawArrival(), std::move(reply));
  }
  const auto timeout = std::chrono::duration<float>(query.timeoutSeconds);
  return std::make_shared<TimedRequest>(
      m_world, m_world.now() + std::chrono::duration_cast<protocol::Milliseconds>(timeout), Failure("timed out"));
}

}  // namespace orvane::sim
