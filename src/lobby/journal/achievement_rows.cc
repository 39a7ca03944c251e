/*
 * Draws the rows of the journal's quest lists and claims their rewards. A row's SetItem asks the
 * page above it for the quest at its index, stores QuestID and questInfo, then lets QuestInit show
 * the reward and DrawProgress the state. A claim runs from RequestQuestClear through
 * SendQuestClear to OnQuestClear, with a detour through the box scene when the player must choose
 * the reward. The reply is applied to the saved quest lists first, and only then do events tell
 * the page to redraw. Rows are reused for other quests, so each SetItem has to undo what the last
 * quest left behind.
 */
#include "lobby/journal/achievement_rows.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/journal/achievement_card_view.h"
#include "lobby/journal/journal_events.h"
#include "lobby/journal/mail_rows.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using TabType = AchievementUi::TabType;
using QuestType = tables::QuestInfoTable::QuestType;
using CheckCode = tables::QuestInfoTable::CheckCode;
using ItemType = tables::ItemInfoTable::ItemType;

constexpr float kRowWidth = 1440;
constexpr float kIconSize = 96;
constexpr float kTextWidth = 640;
// The clock values compared below count ten million ticks to the second, so a difference of
// 36,000,000,000 ticks is 3,600 seconds, or one hour.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Relies on the order of the enum: every type from BronzeChest to GemChest counts as a chest,
// including one that is later added between them.
bool IsChest(ItemType type) { return type >= ItemType::BronzeChest && type <= ItemType::GemChest; }

}  // namespace

void AchievementCategory::Build(theme::Kit& ui) {
  ui.Root().Name("AchievementCategory").Width(kRowWidth);
  // The plain text and the event heading share this row, and SetItem shows one and hides the
  // other. The sort button joins them on the mail tab alone.
  ui.Row().Width(kRowWidth).Height(76).Padding(24, 0).Gap(theme::kGap).Holds([&] {
    ContentText = ui.Label(theme::Left(theme::kStrong)).Name("Guide").Grow();
    EventActive = ui.Row().Gap(12).Grow().Hidden().Holds([&] {
      ui.Emoji("🎪", 40);
      EventCategoryText = ui.Label(theme::Left(theme::Colored(theme::kHeading, theme::kActionColor))).Grow();
    });
    ButtonActive = ui.Row().Hidden().Holds([&] { ui.Embed<MailSort>(); });
  });
}

void AchievementCategory::SetItem(int index) {
  // A countdown from the heading's last use would go on writing its text every second over the new
  // one, so it is stopped before anything else is set.
  StopRoutines();
  ButtonActive->SetActive(false);
  EventActive->SetActive(false);
  ContentText->SetActive(true);
  const AchievementUi* page = node()->FindAbove<AchievementUi>();
  if (!page) return;
  switch (page->rowsTab()) {
    case TabType::Mail:
      ContentText->SetText(Etc("MainMenuJournalMailBoxGuideText"));
      ButtonActive->SetActive(true);
      return;
    case TabType::Achievement: ContentText->SetText(Etc("MainMenuJournalAchievementGuideText")); return;
    default: break;
  }
  // Mail and achievements have returned by now. For the other tabs the entry at this index stands
  // for its whole section, and its quest type picks the heading.
  const UserDailyQuestPtr heading = page->GetUserDailyQuest(index);
  const tables::QuestList* row = heading ? heading->QuestList : nullptr;
  if (!row) return;
  if (row->questType == QuestType::Event) {
    ContentText->SetActive(false);
    EventActive->SetActive(true);
    const tables::EventQuestCategory* category = Tables().questinfoTable().FindEventQuestCategory(row->groupId);
    // An event group without a category entry falls back to the general event title.
    EventCategoryText->SetText(category ? QuestText(category->title) : Etc("EventQuestCategoryTitleText"));
    return;
  }
  const UserQuestList& quests = UserData().questListData;
  // Any type other than Daily that gets here is shown with the weekly reset time and title.
  const bool isDaily = row->questType == QuestType::Daily;
  StartRoutine(CorResetTime(isDaily ? quests.dailyQuestTime : quests.weeklyQuestTime,
                            Etc(isDaily ? "MainMenuJournalDailyQuestGuideText" : "UiQuestWeeklyTitle")));
}

// Writes the text at once and then again each second, without an end of its own; StopRoutines in
// SetItem is what ends it. The label is taken by value because the routine outlives the call that
// started it.
Routine AchievementCategory::CorResetTime(int64_t resetTime, std::string label) {
  while (true) {
    ContentText->SetText(label + " " + GetRemainTimeText(resetTime, 1));
    co_await Seconds(1);
  }
}

// Lays out what child and parent rows have in common; isParent changes just the backing of the
// picture. The claim button gets no handler here, so each Build that calls this has to add one.
void AchievementBase::BuildQuestRow(theme::Kit& ui, bool isParent) {
  ui.Panel().Width(kRowWidth).Padding(20, 18).Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Stack().Size(kIconSize + 12).Background(isParent ? theme::kRaised : theme::kWell).Holds([&] {
        MainImage = ui.Icon(kIconSize);
      });
      ui.Column().Width(kTextWidth).Gap(6).Holds([&] {
        QuestTitle = ui.Label(theme::Left(theme::kHeading)).Name("QuestTitle").OneLine().Width(kTextWidth);
        QuestContent = ui.Label(theme::Left(theme::Colored(theme::kBody, theme::kMutedColor))).Width(kTextWidth);
        ui.Row().Gap(12).Holds([&] {
          ui.Stack().Width(360).Holds([&] {
            RewardSlider = ui.ProgressBar(theme::kHealthColor);
            // Lies over the progress bar in the same stack. DrawProgress shows it as soon as there
            // is some progress.
            SliderEffectActive = ui.Stack()
                                     .Fill()
                                     .Background(theme::Glowing(theme::Solid(theme::kHealthColor.WithAlpha(0.15f))))
                                     .Hidden();
          });
          GoalText = ui.Label(theme::Left(theme::kStrong)).Name("Goal").OneLine();
        });
      });
      ui.Spacer();
      RewardActive = ui.Row().Gap(8).Name("Reward").OnClick(this, &AchievementBase::OnClickReward).Holds([&] {
        RewardIconImage = ui.Icon(64);
        RewardValue = ui.Label(theme::kStrong).Name("RewardValue").OneLine();
      });
      RewardExpActive = ui.Row().Gap(6).Holds([&] {
        ui.Localized(theme::Colored(theme::kSmall, theme::kOwnColor), "MainMenuJournalExp");
        ExpValue = ui.Label(theme::kStrong).OneLine();
      });
      CompleteButton = ui.Button(Etc("MainMenuJournalClaim"), theme::kGain).Name("Claim").Hidden();
    });
  });
}

AchievementUi* AchievementBase::Page() const { return node()->FindAbove<AchievementUi>(); }

// Asks for a redraw by event instead of calling the page. The daily and achievement tabs have
// events of their own, while any other tab is simply selected again by its number.
void AchievementBase::DataWait(TabType tab) {
  switch (tab) {
    case TabType::Day: return EventAggregator::Publish(events::AchievementQuestRefresh{});
    case TabType::Achievement: return EventAggregator::Publish(events::AchievementChildClear{});
    default: return EventAggregator::Publish(events::AchievementSelectTab{static_cast<int32_t>(tab)});
  }
}

void AchievementBase::NoticeCheck() {
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

void AchievementBase::QuestInit() {
  // These three fields belong to the quest shown before. They are cleared ahead of the early
  // returns, so a row without a reward can't open the old popup or be claimed as a chest.
  _selectionBoxSelectID = 0;
  _isBoxReward = false;
  m_rewardGroup = RewardGroup::None;
  if (!questInfo) return;
  const tables::QuestList& row = *questInfo;
  QuestTitle->SetText(QuestText(row.title));
  QuestContent->SetText(QuestText(row.description));
  ExpValue->SetText(std::to_string(row.rewardExp));
  RewardActive->SetActive(false);
  RewardValue->SetActive(false);
  const Sprite rewardIcon = SpriteOf(row.rewardAtlasName, row.rewardIconName);
  // Every reward that is shown goes through here, which keeps the picture and m_rewardGroup in
  // step; OnClickReward relies on that group. The count text is written even when it stays hidden.
  const auto show = [&](RewardGroup group, Sprite sprite, bool withCount) {
    m_rewardGroup = group;
    RewardActive->SetActive(true);
    RewardIconImage->SetSprite(std::move(sprite));
    RewardValue->SetText("x" + std::to_string(row.rewardCount));
    RewardValue->SetActive(withCount);
  };
  using enum RewardGroup;
  // A title comes before everything else: if a quest names both a title and an item, only the
  // title's picture appears, without a count.
  if (row.rewardTitle != 0) return show(Title, rewardIcon, false);
  if (row.activeCode == tables::QuestInfoTable::ActiveCode::NftWallet) return show(Gold, rewardIcon, true);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(row.rewardItem);
  if (!item) return;
  switch (item->type) {
    // Base, equipment and character rewards use a fixed picture for their kind instead of the icon
    // named by the quest.
    case ItemType::Base: return show(Piece, SpriteOf("Reward", "icon_Base"), true);
    case ItemType::EquipItem: return show(Piece, SpriteOf("Reward", "icon_Equip"), true);
    case ItemType::Character: return show(Piece, SpriteOf("UI", "Icon_HeroCard00"), true);
    case ItemType::Gold:
    case ItemType::Cash:
    case ItemType::CraftCrystal: return show(Gold, rewardIcon, true);
    case ItemType::ActionCard:
    case ItemType::DiceCard: return show(Card, rewardIcon, false);
    case ItemType::Emoticon:
    case ItemType::DiceSkin: return show(Piece, rewardIcon, false);
    case ItemType::SelectionBox: return show(Gold, rewardIcon, false);
    default:
      // Chests are a range of types, so they are tested here and not listed as cases. The flag set
      // below makes SendQuestClear silence the level-up popup and OnQuestClear open the chest
      // scene.
      if (!IsChest(item->type)) return;
      _isBoxReward = true;
      return show(Gold, rewardIcon, false);
  }
}

// Follows the group that QuestInit chose. Chests and selection boxes are filed under Gold, so a
// click on them does nothing, just as for currency.
void AchievementBase::OnClickReward() {
  switch (m_rewardGroup) {
    case RewardGroup::Card: return OnClickCard();
    case RewardGroup::Title: return OnClickTitleIcon();
    case RewardGroup::Piece: return OnClickPiece();
    case RewardGroup::Gold:
    case RewardGroup::None: return;
  }
}

// A card with a splash picture of its own is shown large; any other card opens as the collection shows it.
void AchievementBase::OnClickCard() {
  if (!questInfo) return;
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindUICard(questInfo->rewardItem);
  if (!card) return;
  if (card->questSplashImage.empty()) return ShowItemInfoPopup(questInfo->rewardItem);
  // Only a season quest of group 0 gets the season title; cards of other season groups are titled
  // as hero cards.
  const bool isSeasonCard =
      questInfo->questType == tables::QuestInfoTable::QuestType::Season && questInfo->groupId == 0;
  AchievementCharacterCardView::DoModal(*card, isSeasonCard);
}

void AchievementBase::OnClickTitleIcon() {
  if (questInfo) ShowItemInfoPopup(questInfo->rewardTitle);
}

void AchievementBase::OnClickPiece() {
  if (questInfo) ShowItemInfoPopup(questInfo->rewardItem);
}

void AchievementBase::DrawProgress(const QuestParent& quest) {
  const int32_t goal = questInfo ? questInfo->lastGoal : 0;
  // Progress past the goal is cut off for the text: a status of 13 with a goal of 10 reads 10 /
  // 10. Without a quest entry the goal is 0 and the text reads 0 / 0.
  const int32_t shown = std::min(quest.GoalStatus, goal);
  RewardSlider->SetValue(quest.Progress);
  GoalText->SetText(std::to_string(shown) + " / " + std::to_string(goal));
  RewardExpActive->SetActive(questInfo && questInfo->rewardExp > 0);
  CompleteButton->SetActive(quest.IsComplete());
  SliderEffectActive->SetActive(shown > 0);
}

// A selection box needs the player's choice before the claim, so it opens the box scene first. Any
// other reward, and a quest without an item, is claimed right away.
void AchievementBase::RequestQuestClear() {
  if (!questInfo) return;
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(questInfo->rewardItem);
  if (!item || item->type != ItemType::SelectionBox) return SendQuestClear();

  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(questInfo->rewardItem, 1, LobbySceneOpenType::Normal);
  // The choice comes back to this very row, which therefore has to be still there when the box
  // scene reports it.
  opening->SelectCallback = {this, &AchievementBase::OnSelectSelectionBox};
  ClientData::Instance().sceneType = OpenSceneType::Achievement;
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::BoxOpen, opening);
}

// The claim goes once the chest scene has given way to the lobby again.
void AchievementBase::OnSelectSelectionBox(uint32_t chosenId) {
  // Kept in a field because the request is sent later, when the scene has changed; SendQuestClear
  // reads it from there.
  _selectionBoxSelectID = chosenId;
  OrvaneSceneManager::Instance().onSceneChanged.Add(this, [this](SceneType) {
    // The handler takes itself off before sending. If it stayed, the next change of scene would
    // send the same claim again.
    OrvaneSceneManager::Instance().onSceneChanged.Remove(Owner(this));
    SendQuestClear();
  });
}

void AchievementBase::SendQuestClear() {
  // For a chest the level-up popup is held back until the reply is in. OnQuestClear lifts this
  // again and also hides the loading screen shown on the next line.
  ClientData::Instance().SilenceLevelUpLobbyRewardPopup = _isBoxReward;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = QuestID, .selectId = _selectionBoxSelectID, .isBonus = false},
                                 {this, &AchievementBase::OnQuestClear});
}

void AchievementBase::ApplyClear(const protocol::SC_QUEST_CLEAR& reply) {
  // The experience bar draws from the saved experience, so both move together.
  UserData().characterData.SaveExp = MyAccount().exp = reply.exp;
  UserQuestList& quests = UserData().questListData;
  // The tab decides first which kind of list the quest is in, and the quest type is asked only
  // outside the achievement tab.
  if (m_tabType == TabType::Achievement) {
    quests.RemoveGeneralQuest(QuestID);
    // A quest that completes a whole group is also listed as the group's main quest, so it must
    // leave both lists, and the rows are reset since the group itself is gone.
    if (questInfo && questInfo->checkCode == CheckCode::CompleteGroup) {
      quests.RemoveGeneralMainQuest(QuestID);
      LoopScrollReset();
    }
  } else if (questInfo) {
    switch (questInfo->questType) {
      case QuestType::Event: quests.RemoveEventQuest(QuestID); break;
      case QuestType::Weekly: quests.RemoveWeeklyQuest(QuestID); break;
      default: quests.RemoveDailyQuest(QuestID); break;
    }
  }
  if (reply.titleId != 0) quests.ApplyTitleData(reply.titleId);
  // Comes after the removals, so that the lobby works out its notices from the shortened lists.
  NoticeCheck();
}

void AchievementBase::OnQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response) {
  // The loading screen and the silenced popup are undone before the result is checked, so a failed
  // claim doesn't leave either behind. After a failure nothing else changes and the quest stays in
  // its list.
  Loading::Instance().Hide();
  ClientData::Instance().SilenceLevelUpLobbyRewardPopup = false;
  if (!response.ok()) return;
  const protocol::SC_QUEST_CLEAR& reply = response.reply;
  // Must run before any event is published, as the page redraws from the lists changed here.
  ApplyClear(reply);
  if (_isBoxReward) {
    EventAggregator::Publish(events::AchievementSelectTab{static_cast<int32_t>(m_tabType)});
    // A chest reply without an item has nothing to open, so the claim ends with the refreshed tab.
    // Otherwise the reply is stored in ClientData before the box scene is entered.
    if (reply.rewardItem.itemId == 0) return;
    ClientData::Instance().AchievementItemDataSet(reply);
    OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
    scenes.destroySceneOnChange = false;
    scenes.ChangeScene(SceneType::BoxOpen, std::make_shared<OrvaneBoxOpenSceneData>(reply.rewardItem.itemId, 1,
                                                                                    LobbySceneOpenType::Normal));
    return;
  }
  if (reply.titleId != 0) ClientData::Instance().LobbyRewardPopupQueue(RewardType::TitleIcon, 0);
  PlaySFX(kEffectSound);
  if (active()) UIButtonEffect::Create(*CompleteButton->node());
  LobbyHooks::Instance().PlayExpParticle();
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  // Comes last, when the data, the lobby and the effects are done, so that the redraw no longer
  // finds the claimed quest.
  DataWait(m_tabType);
}

void AchievementData::Build(theme::Kit& ui, TabType tab) {
  m_tabType = tab;
  ui.Root().Name(tab == TabType::Day ? "AchievementItem" : "AchievementChild").Width(kRowWidth);
  BuildQuestRow(ui, false);
  // The title's parent is the text column of the shared row, so the remaining time joins the
  // quest's texts.
  ui.Within(*QuestTitle->node()->parent(), [&] {
    TimeIconActive = ui.Row().Gap(6).Hidden().Holds([&] {
      ui.Emoji("⏳", 26);
      TimeText = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kActionColor))).OneLine();
    });
  });
  CompleteButton->onClick.Add(this, [this] { RequestQuestClear(); });
}

void AchievementData::SetItem(int index) {
  const AchievementUi* page = Page();
  if (!page) return;
  std::shared_ptr<QuestParent> quest;
  if (m_tabType == TabType::Achievement) {
    // On the achievement tab the list position is one ahead of the quest: position 3 reads general
    // quest 2. The other tabs use the position unchanged.
    quest = page->GetUserGeneralQuest(index - 1);
  } else {
    quest = page->GetUserDailyQuest(index);
  }
  if (!quest) return;
  // Stops the countdown of the event quest shown before, which would otherwise keep writing into
  // this row's time label.
  StopRoutines();
  TimeIconActive->SetActive(false);
  QuestID = quest->QuestID;
  questInfo = quest->QuestList;
  if (questInfo && questInfo->questType == QuestType::Event) {
    TimeIconActive->SetActive(true);
    StartRoutine(CorEventQuestTime(QuestID));
  }
  if (questInfo) MainImage->SetSprite(SpriteOf(questInfo->atlasName, questInfo->iconName));
  // QuestInit and DrawProgress both read questInfo, so it has to be set above. If it is null,
  // QuestInit leaves after its reset and the goal is drawn as 0.
  QuestInit();
  DrawProgress(*quest);
}

Routine AchievementData::CorEventQuestTime(uint32_t questId) {
  // The quest is looked up once and held for the life of the routine. An id that is not among the
  // event quests ends it before any text is written.
  const UserDailyQuestPtr quest = UserData().questListData.FindEventQuest(questId);
  if (!quest) co_return;
  while (true) {
    // Whole units are shown, rounded down: 180,000 seconds left are more than a day and read as 2
    // days, and 10,000 seconds read as 2 hours. The next check is a second later.
    const int64_t seconds = (quest->EndTime - ServerNow()) / kTicksPerSecond;
    if (seconds >= kSecondsPerDay) {
      TimeText->SetText(Etc("MainMenuMailUiDeleteTimeText", seconds / kSecondsPerDay));
    } else {
      // One hour is the smallest time shown, so 3,600 seconds and 1,200 seconds both give 1 and
      // the text doesn't drop to 0.
      const int64_t hours = seconds > kSecondsPerHour ? seconds / kSecondsPerHour : 1;
      TimeText->SetText(Etc("MainMenuSlotOpenNeedCostTimeText", hours));
    }
    co_await Seconds(1);
  }
}

void AchievementParentData::Build(theme::Kit& ui) {
  m_tabType = TabType::Achievement;
  // The whole row takes the click as well as its claim button, and OnClick sorts out which of the
  // two is meant.
  ui.Root().Name("AchievementParent").Width(kRowWidth).OnClick(this, &AchievementParentData::OnClick);
  BuildQuestRow(ui, true);
  ui.Within(*MainImage->node()->parent(), [&] { NoticeIconActive = ui.Badge().Anchor(ui::kTopRight, 6, 6).Hidden(); });
  ui.Within(*QuestTitle->node()->parent(), [&] {
    ParentChoieActive = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kActionColor)), "▼").Hidden();
    SeasonLine = ui.Tag(Etc("ButtonNameSeasonQuest"), theme::kMagicColor).Hidden();
  });
  CompleteButton->onClick.Add(this, [this] { RequestQuestClear(); });
}

void AchievementParentData::SetItem(int index) {
  const AchievementUi* page = Page();
  _userGeneralQuest = page ? page->GetUserGeneralQuest(index - 1) : nullptr;
  // Without a page there is no quest either, so leaving here also guarantees that page is not null
  // where the expanded group is read below.
  if (!_userGeneralQuest || !_userGeneralQuest->QuestList) return;
  questInfo = _userGeneralQuest->QuestList;
  QuestID = questInfo->questId;
  SeasonLine->SetActive(questInfo->questType == QuestType::Season ||
                        _userGeneralQuest->GroupCategory == tables::QuestInfoTable::GroupCategory::Season);
  // Cleared as soon as the row has been drawn for this quest.
  _userGeneralQuest->SeasonQuestEffect = false;
  MainImage->SetSprite(SpriteOf(questInfo->mainIconAtlasName, questInfo->mainIconAtlasfile));
  QuestInit();
  // The arrow marks the group that is open on the page, found by comparing this quest's checkId
  // with the page's.
  ParentChoieActive->SetActive(questInfo->checkId == page->ExpandGroupCheckId);
  // The badge shows when this quest has reached its own goal, for example 5 of 5, or when the
  // quest lists find a child ready under it. A closed group can thus point to a reward inside it.
  NoticeIconActive->SetActive(_userGeneralQuest->GoalStatus >= questInfo->lastGoal ||
                              UserData().questListData.FindGeneralChildQuestClear(QuestID));
  DrawProgress(*_userGeneralQuest);
}

void AchievementParentData::OnClick() {
  if (!_userGeneralQuest) return;
  // Claiming goes before expanding: while the claim button shows, a click anywhere on the row
  // claims the reward, and only without it does the group open or close.
  if (CompleteButton->active()) return RequestQuestClear();
  if (AchievementUi* page = Page()) page->OnExpandGeneralParent(*_userGeneralQuest);
}

void AchievementParentData::LoopScrollReset() {
  if (AchievementUi* page = Page()) page->UpdateScrollItems(0);
}

}  // namespace orvane::lobby
