#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/response.h"
#include "sim/screens/match_moments.h"
#include "sim/world/world.h"

namespace orvane::sim {

/// A screen that asks the server for what it shows, and so is put up in a whole world with the local server.
struct ServedScreen {
  std::string name;
  /// Runs inside the client's scope, with a regular player in the lobby.
  std::function<void(World& world, Client& client)> open;
  /// Runs while the player is away, before the game is started again: what the lobby finds on the next visit.
  std::function<void(World& world)> meanwhile = nullptr;
  /// How long the screen runs after opening before it is taken: short for a moment that passes, such as a burst.
  double settleSeconds = 1;
};

// Each area lists its served screens in its file of this folder; add the function here and to `AllServedScreens`.
std::vector<ServedScreen> CommunityServedScreens();
std::vector<ServedScreen> GuildServedScreens();
std::vector<ServedScreen> JournalServedScreens();
std::vector<ServedScreen> ProfileServedScreens();

/// The current client is in the lobby and takes input.
bool IsInLobby();
/// Waits for the lobby, and takes the tutorial behind the player: one who has started the game again is a regular.
void BecomeRegular(World& world, Client& client);
/// What the lobby has to say on opening, a notice or a reward, is read and put away.
void DismissOpeningDialogs(World& world, Client& client);

/// Sends a request with the handler that it is given, and runs the world until the answer has come.
template <class Reply>
Response<Reply> AwaitAnswer(World& world, const std::function<void(const ResponseHandler<Reply>& onAnswer)>& request) {
  struct Listener : Tracked {
    std::optional<Response<Reply>> answer;
  } listener;
  request({&listener, [&listener](const Response<Reply>& response) { listener.answer = response; }});
  if (!world.RunUntil([&] { return listener.answer.has_value(); })) throw std::runtime_error("The request never ended");
  return *listener.answer;
}
/// Taps it as soon as it can be tapped, and lets the screen settle.
void TapWhenShown(World& world, Client& client, std::string_view aim);

/// Those whose name holds the filter and that `ours` takes, one whole world each.
void PhotographServedScreens(std::string_view filter, const std::function<bool()>& ours, glm::ivec2 size,
                             const PictureSink& save);

}  // namespace orvane::sim
