#pragma once

#include <string>
#include <vector>

#include "rules/fwd.h"
#include "sim/screens/stage.h"

namespace orvane::sim {

/// A screen to take a picture of: its file's name, and how to put it up with believable data.
struct ScreenRecipe {
  std::string name;
  std::function<void(Stage& stage)> open;
};

using ScreenList = std::vector<ScreenRecipe>;

// Each file of this folder lists the screens of one area. Add its function here and in `AllScreens`.
ScreenList KitScreens();
ScreenList AppScreens();
ScreenList CardScreens();
ScreenList ArtScreens();
ScreenList BoardScreens();
ScreenList RewardScreens();
ScreenList DiceScreens();

ScreenList CollectionScreens();
ScreenList EventModeScreens();
ScreenList JackScreens();
ScreenList RuzuScreens();
ScreenList FortScreens();
ScreenList GuildScreens();
ScreenList HudScreens();
ScreenList JournalScreens();
ScreenList LobbyScreens();
ScreenList RaidScreens();
ScreenList RoomScreens();
ScreenList SelectionScreens();
ScreenList ShopScreens();
ScreenList AllScreens();

/// A player of a few days, with a chest that is being unlocked and two that wait.
void PlayForAFewDays();
/// Changes to the lobby, and waits until it has come up.
void EnterLobby(Stage& stage);
/// A newcomer who owns every hero and fort, at grades from 1 to 3.
void OwnEveryHeroAndFort();

/// A hand of some cards of each kind, the longest name and the longest text among them.
rules::PlayerCardDataList SampleHand(size_t count);

}  // namespace orvane::sim
