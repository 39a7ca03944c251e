/*
 * Sets up the sample account that other screens build on, and lists the screens of the lobby
 * itself. PlayForAFewDays writes straight into the shared account data, EnterLobby then changes
 * the scene and waits for it, and LobbyAfter joins the two with a series of taps. What a screen
 * wants different goes after the first call if that call writes the same field.
 */
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "lobby/shell/hero_pass_notice_dialog.h"
#include "sim/screens/screen_list.h"

namespace orvane::sim {
namespace {

void JoinRivalLeague() {
  UserRivalLeague& league = UserData().UserRivalLeague;
  league.IsProgress = league.HasMyLeague = true;
  league.SeasonCloseTime = ServerNow() + 12 * kTicksPerDay + 5 * kTicksPerHour;
  // The player's own row is found by its player code, so the account must be filled before this
  // runs. Its 246 points equal the RankPoint set below, and the rows run from 294 down to 203.
  league.ApplyProtocol(protocol::SC_RIVAL_RANKING_LIST{{{11, 124, "Moss", 294, 40300005, 4},
                                                        {MyAccount().playerCode, 0, "", 246},
                                                        {12, 208, "Wren", 231, 40300002},
                                                        {13, 76, "Bartholomew the Unready", 218, 40300003},
                                                        {14, 246, "Juniper", 203, 40300001}}});
}

}  // namespace

/// A player of a few days, with a chest that is being unlocked and two that wait.
void PlayForAFewDays() {
  // Assigning a whole new account also returns the fields not named here to their defaults, so
  // nothing is left from an earlier screen.
  MyAccount() = {.nickName = "Guest 4821", .level = 2, .playerCode = 48'214'821, .storyLevel = 2, .winSteak = 2};
  UserData().characterData.SaveExp = 70;
  UserData().characterData.changeWinSteak = 2;
  UserData().moneyData.ApplyData(1250, 80);
  UserData().UserRank.RankPoint = 246;
  UserData().userEvent.SeasonNumber = 1;
  ClientData::Instance().saveSkinID = 10500002;
  ClientData::Instance().SaveBaseID = 10400001;

  UserCollection& collection = MyCollection();
  collection.BoxData.invenCount = 4;
  // Chests 40100001 to 40100003 go into slots 1 to 3 of 4, which leaves one slot empty. The second
  // then has 2 hours 14 minutes to run.
  for (uint8_t slot = 1; slot <= 3; ++slot) collection.BoxInsert(40100000u + slot, slot);
  collection.StartBoxUnlock(2, ServerNow() + 134 * kTicksPerMinute);
  collection.NewBoxAllReset();
  JoinRivalLeague();
}

void EnterLobby(Stage& stage) {
  // This only starts the change, so the loop lets the stage run on until the lobby is there to be
  // tapped.
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  while (OrvaneSceneManager::Instance().isChangingScene()) stage.Wait(0.5);
}

namespace {

/// Opens the lobby, and taps these in turn.
auto LobbyAfter(const std::vector<std::string>& taps) {
  return [taps](Stage& stage) {
    PlayForAFewDays();
    EnterLobby(stage);
    for (const std::string& name : taps) {
      stage.player.Tap(name);
      stage.Wait(0.4);
    }
  };
}

}  // namespace

ScreenList LobbyScreens() {
  return {
      {"lobby", LobbyAfter({})},
      {"lobby_first_visit",
       [](Stage& stage) {
         PlayForAFewDays();
         // PlayForAFewDays sets this to 2, so the change has to follow it and still precede the
         // lobby's opening.
         MyAccount().storyLevel = 1;
         EnterLobby(stage);
       }},
      {"lobby_wallet",
       [](Stage& stage) {
         // These values can be set first, because PlayForAFewDays touches neither the wallet nor
         // LocalRank.
         UserWallet& wallet = UserData().UserWallet;
         wallet.IsLinked = true;
         wallet.Diamond = 12.5;
         wallet.Stone = 340;
         UserData().UserRank.LocalRank = 128;
         LobbyAfter({})(stage);
       }},
      {"lobby_hero_pass_notice",
       [](Stage& stage) {
         LobbyAfter({})(stage);
         lobby::HeroPassNoticeDialog::DoModal(nullptr);
       }},
      {"lobby_options", LobbyAfter({"Options"})},
      {"lobby_options_language", LobbyAfter({"Options", "Language"})},
      {"lobby_options_credits", LobbyAfter({"Options", "Credits"})},
  };
}

}  // namespace orvane::sim
