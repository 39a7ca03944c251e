/*
 * Shows the wanted event in one of two modes: a target fought stage by stage, or a hunt that
 * counts kills. `DoModal` creates the dialog, `Initialize` fills it from the user's event data and
 * the cached ranking, and `CorTimer` then keeps the remaining time current and closes the dialog
 * at the end. The event's config sets the mode, the number of stages and the ticket cost, and
 * since it may be null, each use has a fallback. `HandleBottoomButton` decides between battle and
 * tickets and runs again from the ticket popup.
 */
#include "lobby/wanted/wanted_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

constexpr float kTimerStep = 0.2f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kStageWidth = 96;
constexpr float kStageGap = 24;
// Stages that `Build` creates before any config is known. It also stands in for the last stage
// when there is no config.
constexpr int32_t kTemplateStages = 2;

// Records carry a rank's id, while the league pictures and the battle result take a score. The
// lowest score of the rank stands for it, and 0 for an unknown rank.
int32_t RankMinOf(uint32_t rankId) {
  const tables::Rank* row = Tables().rankModeTable().FindRankInfoWithRankID(rankId);
  return row ? row->rankMin : 0;
}

// An unknown skin gives an empty sprite.
Sprite SkinPortrait(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  return skin ? SpriteOf(skin->atlasName, skin->portraitNameInAtlas) : Sprite();
}

std::string ScoreText(bool isHunting, int32_t score) {
  return Etc(isHunting ? "WantedScoreKills" : "WantedScoreWins", score);
}

}  // namespace

// A stage of the gauge

void WantedStageItem::Build(theme::Kit& ui) {
  ui.Root().Size(kStageWidth).Background(theme::Edged(theme::kWell, theme::kEdgeColor)).Padding(6);
  m_stageText = ui.Label(theme::kHeading).OneLine();
  // The three markers share one corner, so no two of them may show at once. `SetProgress` sees to
  // that.
  complete = ui.Emoji("✅", 40).Name("complete").Anchor(ui::kTopRight, 8, 8).Hidden().node();
  inBattle = ui.Emoji("⚔️", 40).Name("inBattle").Anchor(ui::kTopRight, 8, 8).Hidden().node();
  inBattleHighestPlayer = ui.Emoji("👑", 40).Name("inBattleHighestPlayer").Anchor(ui::kTopRight, 8, 8).Hidden().node();
}

void WantedStageItem::SetStage(int32_t stage) {
  m_stageText->SetText(std::to_string(stage));
  node()->name = "Stage" + std::to_string(stage);
}

// A number outside the range is ignored and the marker stays as it was. `None` matches none of the
// three comparisons, so it clears the stage.
void WantedStageItem::SetProgress(int32_t progress) {
  if (progress < 0 || progress > static_cast<int32_t>(Progress::InBattleHighestPlayer)) return;
  complete->SetActive(progress == static_cast<int32_t>(Progress::Complete));
  inBattle->SetActive(progress == static_cast<int32_t>(Progress::InBattle));
  inBattleHighestPlayer->SetActive(progress == static_cast<int32_t>(Progress::InBattleHighestPlayer));
}

// A best player

void WantedRankItem::Build(theme::Kit& ui) {
  // The index is read when the row is clicked, not when it is built, so the row opens whichever
  // record `SetItem` gave it last.
  ui.Well().OnClick(this, [this] { onClickDetail(rankIndex); }).Holds([&] {
    m_rankText = ui.Label(theme::kHeading).OneLine().Width(80).Name("Rank");
    m_profileIcon = ui.Icon(64);
    m_heroPortrait = ui.Icon(64);
    ui.Column().Grow().Gap(2).Holds([&] {
      ui.Row().Gap(8).Holds([&] {
        m_flag = ui.Icon(30);
        m_name = ui.Label(theme::Left(theme::kStrong)).OneLine().Grow();
      });
      m_guild = ui.Label(theme::Left(theme::kSmall)).OneLine();
    });
    ui.Stack().Size(64).Holds([&] {
      m_leagueEdge = ui.Icon(64);
      m_leagueLevel = ui.Icon(34).Anchor(ui::kBottom);
    });
    m_score = ui.Label(theme::Right(theme::kStrong)).OneLine().Width(150);
  });
}

void WantedRankItem::SetItem(int32_t index, const WantedRankData& data, bool isHunting,
                             Callback<void(int32_t)> onDetail) {
  rankIndex = index;
  onClickDetail = std::move(onDetail);
  node()->name = "WantedRank" + std::to_string(index);
  // The rank number becomes part of the text's id: rank 2 looks up `UiHallOfFameGlobalRank2`.
  m_rankText->SetText(Etc(Format("UiHallOfFameGlobalRank{0}", data.RankNumber)));
  m_profileIcon->SetSprite(GetProfileIconSprite(data.ProfileIcon));
  m_flag->SetSprite(GetFlagSprite(data.Country));
  m_name->SetText(data.UserName);
  m_guild->SetText(data.GuildName);
  // Skin 0 means that there is none, and the portrait is left as it is.
  if (data.SkinID != 0) m_heroPortrait->SetSprite(SkinPortrait(data.SkinID));
  m_score->SetText(ScoreText(isHunting, data.ClearScore));
  // A player without battle details is drawn with the league pictures for score 0.
  const int32_t score = data.battleInfo ? RankMinOf(data.battleInfo->rankId) : 0;
  m_leagueEdge->SetSprite(RankImage(score, false, true));
  m_leagueLevel->SetSprite(RankImage(score, true, false));
}

// `SetItem` does not set these colours back, so a row marked once stays marked.
void WantedRankItem::SetMyRankItem(Color color) {
  m_name->SetColor(color);
  m_rankText->SetColor(color);
}

// The dialog

WantedDialog* WantedDialog::DoModal(Action onClickBattle) {
  auto& dialog = Create<WantedDialog>();
  dialog.onClickBattle = std::move(onClickBattle);
  // Filled before it is shown. The frame then grows from 0.9 to its full size in a quarter of a
  // second, and the player list can be scrolled after that.
  dialog.Initialize();
  dialog.Show();
  ScaleTo(dialog.node()->FindChild("Frame"), 1, kOpenSeconds)
      .From(0.9f)
      .SetEase(Ease::kOutBack)
      .OnComplete({&dialog, &WantedDialog::OnShowTweenEnd});
  return &dialog;
}

void WantedDialog::Build(theme::Kit& ui) {
  myRankItemColor = theme::kActionColor;
  ui.Dialog(
        Etc("WantedTitle"), {this, &WantedDialog::Close},
        [&] {
          ui.Row().Gap(theme::kMargin).Grow().AlignItems(ui::Align::Stretch).Holds([&] {
            ui.Column().Width(360).Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
              // Both headings are built, and `Initialize` leaves the one for the current mode
              // visible.
              wantedClearTop = ui.Label(theme::kHeading, Etc("WantedClearTop")).OneLine().node();
              monsterClearTop = ui.Label(theme::kHeading, Etc("WantedMonsterClearTop")).OneLine().node();
              ui.Stack().Size(240).Background(theme::Edged(theme::kWell, theme::kOtherColor)).Holds([&] {
                m_targetPortrait = ui.Icon(200);
              });
              m_targetName = ui.Label(theme::kHeading).OneLine().Name("TargetName");
              m_remainTime = ui.Label(theme::Colored(theme::kStrong, theme::kMutedColor)).OneLine().Name("RemainTime");
            });
            ui.Column().Grow().Gap(theme::kGap).Holds([&] {
              battleGauge = ui.Stack().Name("StageGauge").Holds([&] {
                // Backs and stages are separate rows that must keep the same pitch: backs are 96 +
                // 24 = 120 wide without a gap, stages 96 wide with a gap of 24. With two stages,
                // both rows have their middles 60 to either side of the centre.
                m_gaugeBacks = ui.Row().Gap(0).Holds([&] {});
                m_gaugeSlider =
                    ui.ProgressBar(theme::kActionColor, 14).Anchor(ui::kCenter).Width(kStageWidth + kStageGap);
                m_stageItems = ui.Row().Gap(kStageGap).Centered();
                for (int32_t stage = 1; stage <= kTemplateStages; ++stage) AddGaugeEntry(ui, stage);
              });
              myRecord = ui.Panel(theme::kReadout).Padding(18, 10).Name("MyRecord").Holds([&] {
                m_myRecordText = ui.Label(theme::kHeading).OneLine();
              });
              m_rankScroll = ui.Scroller([&] {
                m_rankParent = ui.Column().Gap(8).Name("BestPlayers").Holds([&] {
                  // The first row comes with the layout. `InitRankItems` uses it for the best
                  // player and creates rows for the others.
                  ui.Embed<WantedRankItem>().Into(wantedRankItems);
                });
              });
              m_noRecordText = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).Name("NoRecord");
              m_bottomDesc = ui.Label(theme::kSmall);
            });
          });
          ui.Buttons([&] {
            // This button and the ticket button share one handler and one place.
            // `HandleBottoomButton` shows one of them at a time.
            m_battleButton =
                ui.Button(Etc("WantedBattle")).Name("WantedBattle").OnClick(this, &WantedDialog::OnClickBattleButton);
            m_ticketButton = ui.Button(theme::kQuiet.box,
                                       [&] {
                                         ui.Emoji("🎟️", 40);
                                         m_ticketText = ui.Label(theme::kQuiet.text).OneLine();
                                       })
                                 .Name("WantedTickets")
                                 .Padding(theme::kMargin, 0)
                                 .Height(theme::kControlHeight)
                                 .OnClick(this, &WantedDialog::OnClickBattleButton);
          });
        })
      .Size(1560, 960)
      .Name("Frame");
}

// Serves `Build` as well as `CreateProgress`, so it enters both rows itself. Stages must be added
// in ascending order without gaps, because stage n is looked up at index n - 1.
void WantedDialog::AddGaugeEntry(theme::Kit& ui, int32_t stage) {
  ui.Within(*m_gaugeBacks, [&] {
    WantedGaugeItem entry{.back = ui.Area().Size(kStageWidth + kStageGap, kStageWidth).node()};
    ui.Within(*m_stageItems, [&] { entry.item = &*ui.Embed<WantedStageItem>(); });
    entry.item->SetStage(stage);
    wantedGaugeItems.push_back(entry);
  });
}

void WantedDialog::Initialize() {
  UserEvent& event = UserData().userEvent;
  config = event.GetConfig(protocol::GameMode::WANTED);
  // Without a config the event counts as a target with a single stage.
  const int32_t lastStage = config ? config->WantedMaxLV : 1;
  m_isHunting = config && config->wantedHuntingMode >= 1;
  const bool isTarget = !m_isHunting;
  int32_t stage = event.WantedStage();
  int32_t shownLevel = 1;
  bool showsRecord = !isTarget;
  // A stage below 1 means that nothing has been started, and stage 1 is shown. In target mode with
  // five stages, stage 3 shows the gauge and level 3, while stage 6 means all are cleared: the
  // record replaces the gauge and the level stays at 5. A hunt shows the record at any stage.
  if (stage < 1) {
    stage = 1;
  } else {
    showsRecord = !isTarget || stage > lastStage;
    shownLevel = std::min(stage, lastStage);
  }

  // Off while the frame is still growing. `OnShowTweenEnd` turns it on.
  m_rankScroll->SetEnabled(false);
  aiInfo = event.WantedAIInfo;
  // In a hunt, or without data on the opponent, portrait and name stay empty.
  if (isTarget && aiInfo) {
    m_targetPortrait->SetSprite(SkinPortrait(aiInfo->HeroSkinID));
    m_targetName->SetText(Etc("LevelAndName", shownLevel, Etc(aiInfo->NameTextId)));
  }
  HandleBottoomButton();
  wantedClearTop->SetActive(isTarget);
  monsterClearTop->SetActive(!isTarget);
  m_bottomDesc->SetText(Etc(isTarget ? "WantedRankingText" : "WantedRankingText2"));

  const WantedRankDataManager& best = WantedRankDataManager::Instance();
  battleGauge->SetActive(!showsRecord);
  myRecord->SetActive(showsRecord);
  if (showsRecord) {
    m_myRecordText->SetText(ScoreText(m_isHunting, best.ClearScore));
  } else {
    // The stages have to exist before their progress is set.
    CreateProgress();
    SetStagePrgress(stage, best.HighestStage);
  }
  const int32_t count = best.RankerCount();
  m_noRecordText->SetActive(count < 1);
  m_noRecordText->SetText(Etc(isTarget ? "WantedCurrenteClearText" : "WantedCurrenteClearText2"));
  InitRankItems(count);
  StartRoutine(CorTimer(event.EventModeEndTime));
}

// Also handed to the ticket popup as its callback, so it reads the ticket count anew and sets both
// buttons each time.
void WantedDialog::HandleBottoomButton() {
  const int32_t tickets = MyAccount().eventModeTicketCount;
  // Without a config the battle costs nothing and no tickets are missing.
  const int32_t cost = config ? config->ticketCostCount : 0;
  isEnoughTicketCount = tickets >= cost;
  m_battleButton->SetActive(isEnoughTicketCount);
  m_ticketButton->SetActive(!isEnoughTicketCount);
  if (isEnoughTicketCount) return;
  const tables::ItemList* ticket = Tables().iteminfoTable().FindItem(tables::ItemType::Ticket);
  // Tells the player that the stack is full although it does not cover the cost. Two tickets for a
  // cost of five read "2/5", and with a full stack the label in brackets follows the 2.
  const bool isFull = ticket && tickets >= ticket->maxStack;
  const std::string suffix = isFull ? Format("({0})", Etc("CollectionLabelTextMax")) : std::string();
  m_ticketText->SetText(Format("{0}{1}/{2}", tickets, suffix, cost));
}

// Adds the stages that the layout lacks, so those already there are not built twice. With five
// stages it adds 3, 4 and 5, and the bar becomes 4 * 120 = 480 wide.
void WantedDialog::CreateProgress() {
  const int32_t lastStage = config ? config->WantedMaxLV : kTemplateStages;
  theme::Kit ui(*battleGauge);
  for (int32_t stage = stageCount() + 1; stage <= lastStage; ++stage) AddGaugeEntry(ui, stage);
  // The bar runs from the first stage's middle to the last's.
  ui::Box::Of(*m_gaugeSlider->node()).SetWidth(static_cast<float>(stageCount() - 1) * (kStageWidth + kStageGap));
}

void WantedDialog::SetStagePrgress(int32_t curStage, int32_t rankerStage) {
  const int32_t lastStage = config ? config->WantedMaxLV : kTemplateStages;
  // At least 1, so that an event with a single stage does not give the bar an empty range.
  m_gaugeSlider->SetRange(0, static_cast<float>(std::max(lastStage - 1, 1)));
  // The bar ends at the last completed stage. On stage 3 of 5 the value is 1 of 4, which is 120 of
  // 480 and so the middle of stage 2. Stage 1 would give -1 and is held at 0.
  m_gaugeSlider->SetValue(static_cast<float>(std::max(curStage - 2, 0)));
  using Progress = WantedStageItem::Progress;
  for (int32_t i = 1; i <= stageCount(); ++i) {
    Progress progress = Progress::None;
    if (i < curStage) progress = Progress::Complete;
    if (i == curStage) progress = Progress::InBattle;
    // The crown replaces a tick but not the mark of the current stage. On stage 3 with the best
    // player on 5, stages 1 and 2 are ticked, 3 is in battle, 4 is bare and 5 has the crown. With
    // the best player on 2, that stage has the crown instead of its tick.
    if (i != curStage && i == rankerStage) progress = Progress::InBattleHighestPlayer;
    wantedGaugeItems[i - 1].item->SetProgress(static_cast<int32_t>(progress));
  }
}

void WantedDialog::InitRankItems(int32_t count) {
  const WantedRankDataManager& best = WantedRankDataManager::Instance();
  // The records are read from the cache and not requested here, so without them the list is hidden
  // as a whole.
  if (count < 1 || !best.IsCachedData()) {
    m_rankParent->SetActive(false);
    return;
  }
  m_rankParent->SetActive(true);
  for (int32_t index = 0; index < count; ++index) {
    const std::shared_ptr<const WantedRankData> data = best.GetWantedRankData(index);
    if (!data) continue;
    if (index >= Count(wantedRankItems)) {
      wantedRankItems.emplace_back(Instantiate<WantedRankItem>(WantedRankItem::kPath, m_rankParent));
    }
    WantedRankItem& item = *wantedRankItems[index];
    item.SetItem(index, *data, m_isHunting, {this, &WantedDialog::OnClickDetail});
    // Goes by the player's code, which tells the player apart from others with the same name.
    if (data->PlayerCode == MyAccount().playerCode) item.SetMyRankItem(myRankItemColor);
  }
}

void WantedDialog::OnShowTweenEnd() { m_rankScroll->SetEnabled(true); }

void WantedDialog::OnClickBattleButton() {
  // Relies on the last count by `HandleBottoomButton` and does not read the tickets again.
  if (isEnoughTicketCount) {
    // The callback is a member of this dialog, so it is called before the dialog closes.
    onClickBattle();
    Close();
    return;
  }
  // The popup gets the recount as its callback, so the battle button can take the place of the
  // tickets without this dialog being opened again.
  DidezovUrazTicketPopup::DoModal(false, {this, &WantedDialog::HandleBottoomButton});
}

// A record that did not parse is no record: the detail shows an empty one.
void WantedDialog::OnClickDetail(int32_t index) {
  // Looked up again by index at the click, since the row keeps no record. If there is none now,
  // the click does nothing.
  const std::shared_ptr<const WantedRankData> data = WantedRankDataManager::Instance().GetWantedRankData(index);
  if (!data) return;
  const WantedBattleInfo battle = data->battleInfo.value_or(WantedBattleInfo{});
  const tables::Rank* last = Tables().rankModeTable().FindLastRank();
  BattleResultData result{.DataVersion = battle.DataVersion, .MatchTotalTurn = battle.MatchTotalTurn};
  // The listed player goes in first and as the winner, the opponent second and as the loser. The
  // last argument of `WithFigures` has to agree with `WinLose`, as it does in both calls.
  result.BattlePlayerInfos.push_back(WithFigures({.CharSkinID = battle.skinId,
                                                  .BaseID = battle.baseId,
                                                  .Level = battle.LocalHeroLevel,
                                                  .NickName = data->UserName,
                                                  .GuildName = data->GuildName,
                                                  .Flag = data->Country,
                                                  .RankScore = RankMinOf(battle.rankId),
                                                  .WinLose = true,
                                                  .CardList = battle.cardInfos},
                                                 battle, true));
  // The record gives no rank for the opponent, so it gets the upper end of the last rank, or 0
  // when the table has none. Guild and flag are left unset.
  result.BattlePlayerInfos.push_back(WithFigures({.CharSkinID = battle.aiSkinId,
                                                  .BaseID = battle.aiBaseId,
                                                  .Level = battle.aiHeroLevel,
                                                  .NickName = battle.aiName,
                                                  .RankScore = last ? last->rankMax : 0,
                                                  .WinLose = false,
                                                  .CardList = battle.aiCardInfos},
                                                 battle, false));
  BattleResultDialog::DoModal_Wanted(std::move(result), battle.mapId);
}

// Writes the time before the first wait, so the label is not blank when the dialog opens.
Routine WantedDialog::CorTimer(int64_t endTime) {
  for (;;) {
    const std::string text = GetRemainTimeText(endTime, 1);
    // An empty text is the sign that the time is up. The routine ends right after closing, so it
    // does not touch the label again.
    if (text.empty()) {
      Close();
      co_return;
    }
    m_remainTime->SetText(text);
    co_await Seconds(kTimerStep);
  }
}

}  // namespace orvane::lobby
