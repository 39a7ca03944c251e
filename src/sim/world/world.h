#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/thread_clock.h"
#include "engine/platform/web.h"
#include "engine/scene/app.h"
#include "engine/ui/driver.h"
#include "protocol/transport/memory_network.h"
#include "server/server.h"
#include "sim/world/link.h"

namespace orvane::sim {

class World;

/// One player's machine: the whole game in an App of its own, its data folder, and its link to the servers.
class Client : public Tracked {
 public:
  Client(World& world, std::filesystem::path dataFolder, uint32_t seed);
  ~Client() override;

  /// Starts the game, after closing it if it runs. What it has stored is still there.
  void Launch();
  void Close();

  /// Makes this the client that singletons mean, for as long as the scope lives: `const auto in = ann.Enter();`.
  App::Scope Enter() { return App::Scope(*m_app); }
  /// The same for one call: `ann.Do([] { return MyAccount().nickName; })`.
  auto Do(const auto& action) {
    const App::Scope scope(*m_app);
    return action();
  }

  /// The player's hand, for use inside `Enter` or `Do`. The whole world moves while it acts.
  ui::Driver& hand() { return m_hand; }
  bool IsRunning() const { return m_app && !m_app->quitting(); }
  bool IsLoggedIn();

  /// Lets one step of the world pass, which runs a frame when one is due.
  void Step();
  /// The processor time of the client's last frame. Whatever drives the client between its frames, such as the hand
  /// looking for what to tap, is not in it.
  std::chrono::nanoseconds lastFrameTime() const { return m_lastFrameTime; }

  App& app() { return *m_app; }
  Link& link() { return m_link; }
  const std::filesystem::path& dataFolder() const { return m_dataFolder; }

  /// A slow machine takes several steps of the world for each of its frames.
  int stepsPerFrame = 1;
  /// Sees each web reply on its way and may change it. Answering false holds it back until the request times out.
  std::function<bool(const WebQuery&, WebReply&)> tamperWithWeb;

 private:
  std::shared_ptr<WebRequest> Fetch(const WebQuery& query);
  void AwaitFrame();

  World& m_world;
  std::filesystem::path m_dataFolder;
  uint32_t m_seed;
  Link m_link;
  ui::Driver m_hand;
  std::unique_ptr<App> m_app;
  int m_stepsSinceFrame = 0;
  std::chrono::nanoseconds m_lastFrameTime{0};
};

/// What a world is made with.
struct WorldOptions {
  uint32_t seed = 1;
  double stepSeconds = 1.0 / 30;
  /// Of each client's link, until it is changed there.
  LinkQuality linkQuality = {};
  /// Its seed and addresses are the world's to set.
  server::Options server = {};
  /// Runs in each new App before its game starts, to register the layers above the client's.
  std::function<void()> setUpClient = {};
  /// Where the clients keep their data, which then outlives the world; empty takes a folder that goes with it.
  std::filesystem::path folder = {};
  /// The address that a running orvane-server printed. The clients then reach that server over this machine's network,
  /// and the world's steps keep to the wall clock, as the server's do; the world's own server is left alone.
  std::string liveServer = {};
};

/// The local server and any number of clients on one thread and one virtual clock, so that a seed replays it all.
///
///     sim::World world;
///     sim::Client& ann = world.LogIn();
///     GameServer().RequestTutorial(onResult);  // The client launched last is current, unless another is entered.
///     world.RunUntil([&] { return answered; });
class World {
 public:
  static constexpr std::string_view kWebAddress = "http://orvane.invalid";

  explicit World(WorldOptions options = {});
  ~World();

  /// A new machine, on which the game has not been started yet.
  Client& AddClient();
  /// A new guest who has come as far as the end of the log-in. Throws if that takes more than a minute.
  Client& LogIn();

  /// Every connection and session is lost, and the accounts too unless the options name a store. The server's calendar
  /// goes on where it was.
  void RestartServer();

  /// Every machine, in the order in which they were added.
  const std::vector<std::unique_ptr<Client>>& clients() const { return m_clients; }

  /// One step of each running client, and the server's answers.
  void Step();
  void Run(double seconds);
  /// Answers false if the condition has not come true within the limit.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

  protocol::Milliseconds now() const;
  DateTime utcNow() const;
  server::Server& server() { return *m_server; }
  const WorldOptions& options() const { return m_options; }
  protocol::Network& network() { return m_network; }
  /// The processor time that the server's ticks have taken so far. A player's game does not run the server, so a
  /// measure of the game's own work leaves it out.
  ThreadClock::duration serverTime() const { return m_serverTime; }

  /// Raised at the end of each step, for servers that a test plays itself.
  Signal<> onStep;

 private:
  WorldOptions m_options;
  double m_seconds = 0;
  std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
  std::filesystem::path m_folder;
  protocol::MemoryNetwork m_network;
  std::optional<server::Server> m_server;
  std::vector<std::unique_ptr<Client>> m_clients;
  ThreadClock::duration m_serverTime{};
};

}  // namespace orvane::sim
