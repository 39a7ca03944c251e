/*
 * Stages the lobby's rewards: chests in their slots and being opened, the result of a match, and
 * the popups for levels, cards, leagues and tooltips. The simpler samples just open a dialog with
 * fixed arguments. The others first write into the client's shared state, such as the collection,
 * ClientData or the room, and then change the scene or open the dialog that shows it. That order
 * has to be kept, since the data is not handed over again later. Where a sample taps a button, it
 * first waits for the scene to get that far.
 */
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "engine/scene/clock.h"
#include "lobby/rewards/box_open_dialog.h"
#include "lobby/rewards/chest_slot.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/lobby_reward_popup.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/rewards/resource_effect.h"
#include "lobby/rewards/select_desc_popup.h"
#include "lobby/rewards/select_open_ui.h"
#include "lobby/rewards/win_streak_key.h"
#include "sim/screens/screen_list.h"
#include "sim/screens/stage.h"

namespace orvane::sim {
namespace reward_samples {
namespace {

using namespace lobby;

constexpr uint32_t kGold = 40000001, kGems = 40000002, kHero = 10100002, kFort = 10400003, kEquipment = 10600004;
// HoldChests and ShowSlots put these in slots 3, 2 and 1 in turn. The golden one is also the chest
// that OpenChest and ShowChoices open.
constexpr uint32_t kSilver = 40100002, kGolden = 40100003, kLegendary = 40100005;
// The local player wears kOwnSkin and the opponent kOtherSkin, both in the room and in the result,
// so the two must be changed together.
constexpr uint32_t kOwnSkin = 10500004, kOtherSkin = 10500001, kCard = 30301001, kMap = 10700001;

/// The second is being unlocked.
void HoldChests() {
  MyCollection().BoxInsert(kLegendary, 1);
  MyCollection().BoxInsert(kGolden, 2);
  // Takes the slot and the server time at which the unlocking ends, here 2 hours and 14 minutes
  // from now.
  MyCollection().StartBoxUnlock(2, ServerNow() + TimeSpan::FromMinutes(134).ticks);
}

// Shows the row of five slots, three of them given chests here, with the win streak's key beside
// them and an effect caught on its way between the two.
void ShowSlots(Stage& stage) {
  HoldChests();
  MyCollection().BoxInsert(kSilver, 3);
  // Set before the widgets are built, so that the key is created with the streak already changed.
  UserData().characterData.changeWinSteak = 2;
  std::vector<Ref<GachaBoxData>> slots;
  Ref<Node> keys;
  // The references to the slots and the key are collected while the row is laid out, as the steps
  // below address them one by one.
  stage.Show([&](theme::Kit& ui) {
    ui.Backdrop();
    ui.Row().At(0, 0).Gap(theme::kGap).Holds([&] {
      for (int32_t slot = 1; slot <= 5; ++slot) ui.Embed<GachaBoxData>(slot).Into(slots);
      keys = ui.Embed<WinStreakKey>();
    });
  });
  // Fills the slots only after the whole row exists. The flag is true for the fifth slot alone,
  // because it compares with the last reference.
  for (const Ref<GachaBoxData>& slot : slots) {
    slot->SetItem(ChestInSlot(static_cast<uint8_t>(slot->slot())), slot == slots.back());
    slot->GachaBoxTime();
  }
  // Indices start at 0 but slots at 1: this is slot 3 with the silver chest, and the effect below
  // flies to slot 4.
  slots[2]->BoxOpenCheck(0);
  ResourceEffect{.itemValue = 10, .startPos = keys, .endPos = slots[3]->node()}.Start();
  stage.Wait(0.35);
  // Stops the app's clock 0.35 seconds into the effect, so the picture shows it in flight.
  // Stopping it before the wait would leave the effect at its start.
  AppClock().timeScale = 0;
}

// The wait decides which moment is seen: 0 seconds gives the scene as it opens, 7 gives it after
// the contents have had time to come out.
void OpenChest(Stage& stage, double seconds) {
  // The contents have to be in ClientData before the scene changes. They are pairs of an item id
  // and an amount, such as 720 of kGold.
  ClientData::Instance().boxData.rewardItem = {{kGold, 720}, {kGems, 12}, {kHero, 6}, {kFort, 3}, {kEquipment, 4}};
  OrvaneSceneManager::Instance().ChangeScene(
      SceneType::BoxOpen, std::make_shared<OrvaneBoxOpenSceneData>(kGolden, 1, LobbySceneOpenType::Normal));
  stage.Wait(seconds);
}

void ShowChoices(Stage& stage) {
  // The starter content has no selection chest.
  const_cast<tables::GachaBoxTable&>(Tables().gachaBoxTable()).records_SelectionTable = {
      {.boxId = kGolden, .itemId = kHero, .value = 10}, {.boxId = kGolden, .itemId = kFort, .value = 20}};
  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(kGolden, 0, LobbySceneOpenType::Normal);
  // Stands in for the server's answer: the picked item goes straight into the collection, one of
  // it.
  opening->SelectCallback = {kNoOwner, [](uint32_t itemId) { MyCollection().AddItemData(itemId, 1); }};
  OrvaneSceneManager::Instance().ChangeScene(SceneType::BoxOpen, opening);
  stage.Wait(4);
  // The choice's node is named after its item id, so this taps "Choice10100002". The four seconds
  // before it let the choices appear.
  stage.player.Tap("Choice" + std::to_string(kHero));
}

// Shows the end of a match between the local guest and Moss. Only the winner, the reason, the
// match rewards and the scene depend on hasWon; the scores of 186 and 414 and the battle's figures
// are the same either way.
void ShowResult(Stage& stage, GameMode mode, bool hasWon) {
  const std::vector<protocol::CARD_INFO> deck{{kCard, 1}, {kCard + 5, 0}, {30301091, 1}, {30301102, 1}, {30300004, 1}};
  MainController::Instance().GameModeChange(mode);
  RoomInfo& room = MainController::Instance().roomInfo;
  // The room is initialised with the map before the players are added to it.
  room.Init(kMap);
  room.AddPlayer({.isLocalPlayer = true,
                  .playerName = "Guest 4821",
                  .characterSkinId = kOwnSkin,
                  .score = 186,
                  .baseId = kFort,
                  .deckData = deck});
  room.AddPlayer({.playerName = "Moss",
                  .characterSkinId = kOtherSkin,
                  .score = 414,
                  .baseId = kFort + 1,
                  .deckData = deck,
                  .GuildName = "Night Owls"});

  ClientData& client = ClientData::Instance();
  // The second flag is the opposite of the first, so exactly one side is marked as the winner.
  client.resultInfo = {{ResultInfo::PlayerType::player, hasWon, "Guest 4821", kOwnSkin},
                       {ResultInfo::PlayerType::enemy, !hasWon, "Moss", kOtherSkin}};
  client.resultBattleInfo = {.LocalHitDamage = 74,
                             .OtherHitDamage = 131,
                             .LocalAttackDamage = 96,
                             .OtherAttackDamage = 58,
                             .LocalMaxDamage = 34,
                             .OtherMaxDamage = 21,
                             .LocalHealth = 40,
                             .MatchTotalTurn = 23,
                             .LocalGetGold = 85};
  // The loss is the one that the clock decides, whose result says so.
  client.resultReason = hasWon ? "" : Etc("MsgTimeOverDefeat", 3);
  // Only a win sets the rewards; after a loss MatchResultData stays as it was.
  if (hasWon) {
    MyCollection().MatchResultData =
        std::make_shared<MatchResultData>(MatchResultData{.Result = protocol::MatchResult::Win,
                                                          .BattleScore = 28,
                                                          .RewardBox = {{kSilver, 1}},
                                                          .RewardItem = {{kGold, 40}},
                                                          .MatchBonus = {protocol::MatchBonus::KeepWinStreak, 3, 15}});
  }
  OrvaneSceneManager::Instance().ChangeScene(hasWon ? SceneType::ResultWin : SceneType::ResultLose);
  stage.Wait(4);
}

// Builds on the ranked win, whose four seconds of waiting come before the tap on its button.
void ShowDetails(Stage& stage) {
  ShowResult(stage, GameMode::Pvp, true);
  stage.player.Tap("Details");
  stage.Wait(1);
}

void ShowChestDialog(bool isUnlocking) {
  HoldChests();
  // HoldChests has already started the unlocking of slot 2. The closed sample therefore calls this
  // again with slot 0 and time 0, before the dialog opens on the same slot 2.
  if (!isUnlocking) MyCollection().StartBoxUnlock(0, 0);
  BoxOpenDialog::DoModal(2);
}

void ShowPromotion(Stage&) {
  // Replaces the whole match result with one where only the league is given, and does so before
  // the popup opens.
  MyCollection().MatchResultData = std::make_shared<MatchResultData>(MatchResultData{.CurLeague = 3});
  LobbyRewardPopup::DoModal({RewardType::LeagueLevelUp});
}

// Samples that take just the stage are listed by name; those with further arguments are wrapped in
// a lambda that fixes them.
ScreenList All() {
  return {
      {"chest_slots", ShowSlots},
      {"chest_closed_dialog", [](Stage&) { ShowChestDialog(false); }},
      {"chest_unlocking_dialog", [](Stage&) { ShowChestDialog(true); }},
      {"chest_scene", [](Stage& stage) { OpenChest(stage, 0); }},
      {"chest_contents", [](Stage& stage) { OpenChest(stage, 7); }},
      {"chest_choices", ShowChoices},
      {"chest_slots_full", [](Stage&) { BoxFullDialog::DoModal(nullptr); }},
      {"deck_empty", [](Stage&) { DeckDialog::DoModal(); }},
      {"result_ranked_win", [](Stage& stage) { ShowResult(stage, GameMode::Pvp, true); }},
      {"result_training_loss", [](Stage& stage) { ShowResult(stage, GameMode::Training, false); }},
      {"result_details", ShowDetails},
      {"reward_level", [](Stage&) { LobbyRewardPopup::DoModal({RewardType::Levelup, 5}); }},
      {"reward_card", [](Stage&) { LobbyRewardPopup::DoModal({RewardType::Card, kCard}); }},
      {"reward_chest", [](Stage&) { LobbyRewardPopup::DoModal({RewardType::Reward, kLegendary}); }},
      {"reward_league", ShowPromotion},
      {"reward_hero", [](Stage&) { UnlockAchievementDialog::DoModal(kHero, nullptr); }},
      {"reward_win_streak", [](Stage&) { WinstreakPopup::DoModal(); }},
      {"reward_item_info", [](Stage&) { ItemInfoDialog::DoModal(kFort); }},
      {"rate_dialog", [](Stage&) { RateDialog::DoModal(); }},
      {"tooltip_skill", [](Stage&) { SelectDescPopup::DoModal(SelectDescPopup::SelectType::HERO_SKILL, {kHero}, 1); }},
      {"tooltip_level_up", [](Stage&) { SelectDescPopup::DoModalLevelUpStat(kHero, false); }},
  };
}

}  // namespace
}  // namespace reward_samples

// The list is built inside an unnamed namespace, so this is the way in for other files.
ScreenList RewardScreens() { return reward_samples::All(); }

}  // namespace orvane::sim
