#include <stdexcept>
#include <string>
#include <vector>

#include "client/account/user_data_manager.h"
#include "client/widgets/ui_root.h"
#include "lobby/profile/profile_ui.h"
#include "sim/match/ranked_pairing.h"
#include "sim/screens/served_screens.h"

namespace orvane::sim {
namespace profile_samples {
namespace {

constexpr uint32_t kMatchSeed = 7;
constexpr double kNoticeSeconds = 6;

bool IsProfileShown() {
  const lobby::ProfileUI* window = UIRoot::DialogPanel()->FindBelow<lobby::ProfileUI>();
  return window && window->active();
}

/// A newcomer has played a ranked match against the player, who is back in the lobby; gives the newcomer's code.
uint64_t PlayARival(World& world, Client& client) {
  Client& rival = world.LogIn();
  BecomeRegular(world, rival);
  PlayRankedMatch(world, client, rival, kMatchSeed);
  const auto in = client.Enter();
  TapWhenShown(world, client, "Confirm");
  if (!world.RunUntil(IsInLobby)) throw std::runtime_error("The lobby never opened after the match");
  DismissOpeningDialogs(world, client);
  // The lobby's notice of the day's quest passes.
  world.Run(kNoticeSeconds);
  return rival.Do([] { return MyAccount().playerCode; });
}

/// The profile window of the rival, or the player's own, after the match between them, and these taps in turn.
auto ProfileAfterAMatch(bool ofTheRival, std::vector<std::string> taps) {
  return [ofTheRival, taps = std::move(taps)](World& world, Client& client) {
    const uint64_t rival = PlayARival(world, client);
    // The rival's client, launched last, would otherwise be the current one.
    const auto in = client.Enter();
    lobby::ProfileUI::DoModal(ofTheRival ? rival : MyAccount().playerCode);
    if (!world.RunUntil(IsProfileShown)) throw std::runtime_error("The profile never opened");
    for (const std::string& name : taps) TapWhenShown(world, client, name);
  };
}

}  // namespace
}  // namespace profile_samples

std::vector<ServedScreen> ProfileServedScreens() {
  using namespace profile_samples;
  return {
      {"profile_own_records", ProfileAfterAMatch(false, {"MainMenuProfileTabRecord"})},
      {"profile_rival", ProfileAfterAMatch(true, {})},
      {"profile_rival_records", ProfileAfterAMatch(true, {"MainMenuProfileTabRecord"})},
      {"profile_rival_league", ProfileAfterAMatch(true, {"MainMenuProfileTabLeague"})},
      {"profile_rival_match_detail", ProfileAfterAMatch(true, {"MainMenuProfileTabRecord", "MatchDetail"})},
  };
}

}  // namespace orvane::sim
