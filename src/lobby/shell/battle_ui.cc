#include "lobby/shell/battle_ui.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "lobby/eventmodes/event_mode_ui.h"
#include "lobby/journal/daily_dialog.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/journal/special_quest_dialog.h"
#include "lobby/ranking/rank_dialog.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/rewards/box_open_dialog.h"
#include "lobby/rewards/chest_slot.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/rewards/win_streak_key.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/shell/league_ladder.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_island.h"
#include "lobby/shell/main_menu_rival.h"
#include "lobby/shell/top_bar.h"
#include "lobby/shop/gamble_shop_ui.h"
#include "lobby/shop/king_cat_shop.h"
#include "tables/const_data_table.h"
#include "tables/lobby/gacha_box_table.h"

namespace orvane::lobby {
namespace {

constexpr float kPlayWidth = 450;
constexpr float kPlayHeight = 156;
constexpr float kFootMargin = 40;
// Past the keys of the win streak.
constexpr float kSeasonQuestLift = 108;
/// Far enough beyond the page to cover the bars of the main menu too.
constexpr float kScrimOverhang = -200;

}  // namespace

void BattleUi::Build(theme::Kit& ui) {
  ui.Root().Name("BattlePage").Fill();
  // Low enough that the hero's crown leaves room for the line of the country's ranking below the ladder.
  m_island = ui.Embed<LobbyIsland>().At(0, -100);
  m_ladder = ui.Embed<LeagueLadder>()
                 .Name("SeasonLadder")
                 .Anchor(ui::kTop, 0, -TopBar::kHeight)
                 .OnClick(this, &BattleUi::RankSeasonClick);
  _mainMenuRival = ui.Embed<MainMenuRival>().Anchor(ui::kTopRight, -theme::kMargin, -TopBar::kHeight);
  m_rankLine = ui.Label(theme::kSmall).OneLine().Anchor(ui::kTop, 0, -TopBar::kHeight - 188);
  BuildChestSlots(ui);
  // The shops that open for a while stand at the left, and the event modes under them.
  ui::Item column = ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Start);
  column.Anchor(ui::kTopLeft, theme::kMargin, -TopBar::kHeight - theme::kGap).Holds([&] {
    // The notice board and the special quests stand beside the rule book and the ranking.
    ui.Row().Gap(theme::kGap).Holds([&] {
      theme::Localize(ui.TileButton("📖", {}), "MainMenuRuleBook").Name("RuleBook").OnClick(this, [this] {
        AfterPress({this, [] { OpenRuleBook(); }});
      });
      theme::Localize(ui.TileButton("📢", {}), "MainMenuNotices")
          .Name("Notices")
          .OnClick(this, &BattleUi::EventDialogClick);
    });
    ui.Row().Gap(theme::kGap).Holds([&] {
      theme::Localize(ui.TileButton("🏆", {}), "MainMenuRanking").Name("Ranking").OnClick(this, [this] {
        AfterPress({this, [] { RankDialog::DoModal(); }});
      });
      theme::Localize(ui.TileButton("🎁", {}), "MainMenuRankReward")
          .Name("RankReward")
          .OnClick(this, &BattleUi::OnClickRankReward);
      m_specialQuest = theme::Localize(ui.TileButton("🌠", {}), "MainMenuSpecialQuest")
                           .Name("SpecialQuest")
                           .Hidden()
                           .OnClick(this, [this] { AfterPress({this, [] { SpecialQuestDialog::DoModal(); }}); });
    });
    // The two shops that come and go stand beside the event modes, where they keep clear of the season's ladder and
    // its league name; as tall as the event's entry, they let the column end above the chests at 720 high. The
    // boss's timer stands beside the entry for the same reason.
    ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Start).Holds([&] {
      BuildEventModes(ui);
      ui.Embed<GambleShopUi>();
      ui.Embed<KingCatShopUi>();
    });
    // The attendance sheets and the season's pass share a line, which leaves the chests their room.
    ui.Row().Gap(theme::kGap).Holds([&] {
      theme::Localize(ui.TileButton("📅", {}), "MainMenuAttendance").Name("Daily").OnClick(this, [this] {
        AfterPress({this, [] { OpenAttendance(); }});
      });
      m_dungeonPass = ui.Embed<MainMenuDungeonPass>();
    });
  });
  winStreakKey = ui.Embed<WinStreakKey>()
                     .Width(kPlayWidth)
                     .Anchor(ui::kBottomRight, -theme::kMargin, kFootMargin + kPlayHeight + 22);
  winStreakKey->chestSlots = m_gachaBoxData;
  // The season's quests stand above the keys, under the rival group.
  m_seasonQuest = ui.Embed<SeasonQuestLobby>()
                      .Width(kPlayWidth)
                      .Anchor(ui::kBottomRight, -theme::kMargin, kFootMargin + kPlayHeight + kSeasonQuestLift);
  BuildPlayButton(ui);
  bgImage = ui.Scrim().Fill(kScrimOverhang).Hidden();
}

void BattleUi::BuildChestSlots(theme::Kit& ui) {
  const int32_t slots = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_BOX_SLOT);
  ui.Row().Gap(15).Anchor(ui::kBottomLeft, theme::kMargin, theme::kMargin).Holds([&] {
    for (int32_t slot = 1; slot <= slots; ++slot) {
      ui.Embed<GachaBoxData>(slot).Into(m_gachaBoxData).OnClick(this, [this, slot] {
        AfterPress({this, [this, slot] { RewardOpenBoxSlot(static_cast<uint8_t>(slot)); }});
      });
    }
  });
}

void BattleUi::BuildEventModes(theme::Kit& ui) {
  eventModeEntry = ui.Embed<EventModeUI>();
  wantedModeEntry = ui.Embed<WantedModeUI>().Hidden();
  bossjackTimer = ui.Embed<BossjackTimer>().Hidden();
  const auto start = [this](bool isBossjack) {
    AfterPress({this, [this, isBossjack] { onStartEventMode(isBossjack); }});
  };
  eventModeEntry->onStart = {this, start};
  wantedModeEntry->onStart = {this, start};
  bossjackTimer->onStart = {this, start};
}

void BattleUi::RefreshEventModes() {
  UserEvent& event = UserData().userEvent;
  const bool isBossTime = event.EventGameMode == protocol::GameMode::MONSTER_JACK && event.ResetBossjackTime();
  bossjackTimer->SetActive(isBossTime && event.IsEventModePeriod());
  // One entry at a time, that of the running mode: the Wanted mode's shows its target.
  const bool isWanted = event.EventGameMode == protocol::GameMode::WANTED;
  eventModeEntry->SetActive(!isWanted);
  wantedModeEntry->SetActive(isWanted);
  eventModeEntry->EventModeInit();
  wantedModeEntry->EventModeInit();
}

void BattleUi::BuildPlayButton(theme::Kit& ui) {
  ui.Scrim().Fill(kScrimOverhang).Hidden().Into(m_tutorialParts);
  ui::Item hint = ui.Panel().Width(kPlayWidth).Background(theme::Glowing(theme::kPanel)).Hidden().Into(m_tutorialParts);
  hint.Anchor(ui::kBottomRight, -theme::kMargin, kFootMargin + kPlayHeight + 22).Holds([&] {
    ui.Localized(theme::kHeading, "MainMenuTutorialTitle");
    ui.Localized(theme::kBody, "MainMenuTutorialHint");
    ui.Emoji("👇", 72).With<theme::Pulse>();
  });
  theme::Localize(ui.BigButton({}), "MainMenuPlayButton")
      .Name("Battle")
      .Size(kPlayWidth, kPlayHeight)
      .Anchor(ui::kBottomRight, -theme::kMargin, kFootMargin)
      .OnClick(this, &BattleUi::OnCampaignClicked);
}

void BattleUi::HighlightPlayButton(bool highlighted) {
  for (const Ref<Node>& part : m_tutorialParts) part->SetActive(highlighted);
}

bool BattleUi::OnSelectTab(int32_t /*index*/) {
  winStreakKey->InitData();
  if (std::exchange(ClientData::Instance().ratePopup, false)) RateDialog::DoModal();
  Refresh();
  return false;
}

void BattleUi::Refresh() {
  m_ladder->Refresh();
  m_island->Refresh();
  const int32_t place = UserData().UserRank.LocalRank;
  m_rankLine->SetActive(place > 0);
  m_rankLine->SetText(Etc("UiRankDescMyRank", place));
  UpdateRivalLeague();
  m_dungeonPass->RefreshData();
  m_seasonQuest->UpdateSeasonQuest();
  RefreshChestSlots();
  RefreshEventModes();
}

void BattleUi::UpdateRivalLeague() { _mainMenuRival->UpdateData(); }

void BattleUi::RefreshChestSlots() {
  for (const Ref<GachaBoxData>& widget : m_gachaBoxData) {
    const bool unavailable = widget->slot() > MyCollection().BoxData.invenCount;
    const UserBoxItemPtr chest =
        unavailable ? nullptr : MyCollection().FindBoxItemSlot(static_cast<uint8_t>(widget->slot()));
    widget->SetItem(chest ? Tables().gachaBoxTable().FindBoxInfo(chest->boxId) : nullptr, unavailable);
    if (chest) widget->GachaBoxTime();
  }
}

Routine BattleUi::BoxGetEffect() {
  for (const NewBoxData& arrival : MyCollection().NewBoxData) {
    const Ref<GachaBoxData> widget = ValueAt(m_gachaBoxData, arrival.slot - 1);
    if (arrival.showGlow && widget && widget->active()) return widget->BoxGlow();
  }
  return {};
}

// Gives the button the time to spring back, and shuts out a second press meanwhile. Should the lobby be on its way out
// by then, the press is forgotten, and the change of scene takes the overlay down.
void BattleUi::EventDialogClick() {
  if (UserData().userEvent.FindEventNoticeList(EventNoticeType::ImageType).empty()) {
    MessageDialog::DoModal(Etc("MainMenuNoticeEventEmpty"), "");
    return;
  }
  EventNoticeDialog::DoModal(EventNoticeDialog::ShowType::TabShow, 0, nullptr);
}

void BattleUi::AfterPress(Action action) {
  constexpr float kPressSeconds = 0.1f;
  Lobby* lobby = Lobby::Current();
  if (!lobby || !UIRoot::IsEventSystemEnable()) return;
  Loading::Instance().Show(LoadingType::Data);
  lobby->CallAfter(kPressSeconds, {this, [action] {
                                     if (OrvaneSceneManager::Instance().isChangingScene()) return;
                                     Loading::Instance().Hide();
                                     action();
                                   }});
}

void BattleUi::OnCampaignClicked() { AfterPress({Lobby::Current(), &Lobby::StartGame}); }

void BattleUi::RewardOpenBoxSlot(uint8_t slot) {
  if (slot > MyCollection().BoxData.invenCount || !MyCollection().FindBoxItemSlot(slot)) return;
  if (ValueAt(m_gachaBoxData, slot - 1)->boxOpen()) return Lobby::Current()->BoxOpen(slot);
  ClientData::Instance().sceneType = OpenSceneType::Box_Slot;
  BoxOpenDialog::DoModal(slot);
}

void BattleUi::OnClickRankReward() { RankRewardDialog::DoModal(0); }

void BattleUi::RankSeasonClick() { RankRewardDialog::DoModal(0); }

}  // namespace orvane::lobby
