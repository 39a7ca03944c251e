/*
 * Brings a player to a lobby that a bench can use at once, and tells the game's work in a frame
 * apart from OpenGL's. The lesson is cleared by a request to the server before the game is
 * launched again. The constructor then runs the lobby a second at a time, tapping greeting pop-ups
 * away until the awaited widget can be tapped.
 */
#include "sim/bench/taught_lobby.h"

#include <stdexcept>

#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "protocol/records/rewards.h"

namespace orvane::sim {
namespace {

constexpr glm::ivec2 kBenchWindow{1280, 720};
constexpr int kMostGreetingSeconds = 60;
/// What the greeting pop-ups are closed or passed by.
constexpr const char* kGreetingButtons[] = {"Confirm", "Next", "Skip", "LobbyRewardPopup", "Ok", "Close"};

WorldOptions LobbyWorld(uint32_t seed) {
  WorldOptions options{.seed = seed, .stepSeconds = App::kDefaultStep};
  options.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
  };
  return options;
}

/// Logs a player in, clears the lesson on the server and starts the game again, so that it opens on the lobby.
Client& LaunchTaught(World& world) {
  Client& client = world.LogIn();
  bool isTaught = false;
  client.Do([&] {
    // The reply sets the flag while the world runs below, so the flag has to outlive that wait.
    GameServer().RequestTutorial({kNoOwner, [&](const Response<protocol::SC_CLEAR_TUTORIAL>&) { isTaught = true; }});
  });
  if (!world.RunUntil([&] { return isTaught; })) throw std::runtime_error("The lesson was never cleared");
  client.Launch();
  return client;
}

}  // namespace

// The members are built in the order of their declaration, which matters: the client comes from
// the world, and the window and the scope both need the client's app.
TaughtLobby::TaughtLobby(uint32_t seed, std::string_view readyWidget)
    : m_world(LobbyWorld(seed)),
      m_client(LaunchTaught(m_world)),
      m_display(m_client.app(), {.title = "Orvane", .size = kBenchWindow}),
      m_in(m_client.app()) {
  for (int second = 0; second < kMostGreetingSeconds && !ui::Driver::CanTap(readyWidget); ++second) {
    m_world.Run(1);
    for (const char* name : kGreetingButtons) {
      if (ui::Driver::CanTap(name)) m_client.hand().Tap(name);
    }
  }
  if (!ui::Driver::CanTap(readyWidget)) throw std::runtime_error("The lobby never opened");
}

std::chrono::nanoseconds TaughtLobby::frameWork() const {
  // A frame of 9 ms with 4 ms of drawing, 1 ms of it the draw list, counts as 9 - (4 - 1) = 6 ms.
  return m_client.lastFrameTime() -
         std::chrono::duration_cast<std::chrono::nanoseconds>(m_display.drawTime() - m_display.drawListTime());
}

}  // namespace orvane::sim
