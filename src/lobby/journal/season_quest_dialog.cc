/*
 * Shows the season quest window with its milestones and quest rows, the lobby button that opens
 * it, and a timed notice for a new season. The dialog sorts the account's one list of season
 * quests into the all-clear quest, the milestones and the ordinary quests, and its cells and rows
 * read their state from those same quest objects. Claims go to the server from a cell, a row or
 * the dialog; a good reply is applied to the account data first, and the redraw then reads that
 * data. Rewards that need the chest scene leave the lobby with the dialog hidden and come back to
 * it.
 */
#include "lobby/journal/season_quest_dialog.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/color_table.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using SeasonItemType = tables::ItemInfoTable::ItemType;
using SeasonItemCategory = tables::ItemInfoTable::ItemCategory;
using SeasonCheckCode = tables::QuestInfoTable::CheckCode;

// Besides the quest rows, this width sizes the milestone scroller and the list area, and the
// dialog adds 330 and two margins to it, so a change here resizes the whole window.
constexpr float kSeasonQuestRowWidth = 1180;
constexpr float kSeasonMilestoneWidth = 150;
// A claimed milestone's picture turns grey at this alpha, while its goal number keeps its colour
// and takes the alpha alone.
constexpr float kSeasonRewardedAlpha = 0.5f;
constexpr float kSeasonInactiveAlpha = 0.4f;
constexpr Color kSeasonRewardedGrey{0.58f, 0.58f, 0.58f, 1};

// A quest without a table row gets a goal of 0. With a status of 3 and a lastGoal of 10 the text
// is "3 / 10"; without the row it is "3 / 0".
std::string SeasonGoalText(const QuestParent& quest) {
  return std::to_string(quest.GoalStatus) + " / " + std::to_string(quest.QuestList ? quest.QuestList->lastGoal : 0);
}

// A null row gives a null item, so callers can test the item alone and need not test the row
// first.
const tables::ItemList* SeasonRewardItem(const tables::QuestList* row) {
  return row ? Tables().iteminfoTable().FindItem(row->rewardItem) : nullptr;
}

// Goes by category and not by type, so a selection box can pass as well; the claim handlers rule
// it out by its type afterwards.
bool IsSeasonChest(const tables::ItemList& item) {
  return item.category == SeasonItemCategory::Box || item.category == SeasonItemCategory::SlotGacha;
}

// Does nothing when there is no current lobby, so reply handlers can call it without a test of
// their own.
void RefreshLobbyAfterSeasonQuest() {
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
}

// The first quest that has a table row and completes the group. Callers must expect null: the
// dialog then shows the reward as taken, and the lobby button hides its progress and tick.
UserSeasonQuestPtr SeasonAllClearQuest() {
  return FirstOrDefault(UserData().questListData.seasonQuests,
                        [](const UserSeasonQuestPtr& q) { return q->QuestList && q->CompletesGroup(); });
}

// Milestones are told by the check code in their table row. SetData picks milestones with this
// test and UpdateQuestItems leaves them out with the same one, so a quest cannot stand in both
// lists.
bool IsGroupPart(const UserSeasonQuest& quest) {
  return quest.QuestList && quest.QuestList->checkCode == SeasonCheckCode::CompleteGroupPart;
}

}  // namespace

// A milestone.

void SeasonQuestGroupPartItem::Build(theme::Kit& ui) {
  ui.Root().Name("SeasonQuestGroupPartItem").Width(kSeasonMilestoneWidth);
  m_alpha = ui.Column().Width(kSeasonMilestoneWidth).Gap(6).AlignItems(ui::Align::Center).Holds([&] {
    // Three pictures lie in this one stack: the framed icon, the collection image and the default
    // image. SetItem leaves one of them active, and a tap on the stack asks for the reward's info.
    ui.Stack().Size(110).OnClick(this, &SeasonQuestGroupPartItem::OnClickRewardInfo).Holds([&] {
      m_lastGoalFx = AddHalo(ui, 130, theme::kMagicColor).Hidden();
      m_shine = AddSparks(ui, 80);
      _rewardEnableFx = AddHalo(ui, 140).Hidden();
      m_iconRoot = ui.Stack().Size(96).Background(theme::kRaised).Holds([&] { m_iconImage = ui.Icon(80); });
      m_collectionImage = ui.Icon(96);
      m_defaultImage = ui.Icon(88);
      m_count = ui.Label(theme::kStrong).OneLine().Anchor(ui::kBottomRight, 0, 0);
      m_completeFx = AddSparks(ui, 110, theme::kHealthColor);
      m_complete = ui.Label(theme::Colored(theme::kTitle, theme::kHealthColor), "✔").Hidden();
    });
    m_goal = ui.Label(theme::kStrong).Name("MilestoneGoal").OneLine();
    ui.Stack().Holds([&] {
      m_claimFx = AddSparks(ui, 90);
      m_claim = ui.SmallButton(Etc("MainMenuJournalClaim"), theme::kGain).Name("MilestoneClaim").Hidden();
    });
  });
  m_claim->onClick.Add(this, [this] { OnClickGetReward(); });
}

// Binds the cell to a milestone and draws what a claim does not change. UpdateCompleteState has to
// follow, as it draws the claimed and claimable look; SetData calls it right after the cells are
// prepared.
void SeasonQuestGroupPartItem::SetItem(SeasonQuestDialog& dialog, const UserSeasonQuestPtr& quest, bool isLast) {
  m_dialog = &dialog;
  m_quest = quest;
  m_row = quest ? quest->QuestList : nullptr;
  m_isLast = isLast;
  // Set before the row is tested, so the halo is right even for a cell without a row.
  // UpdateCompleteState can put it out after a claim but does not light it again.
  m_lastGoalFx->SetActive(isLast);
  if (!m_row) return;
  m_goal->SetText(std::to_string(m_row->lastGoal));
  const Sprite picture = SpriteOf(m_row->rewardAtlasName, m_row->rewardIconName);
  const tables::ItemList* item = SeasonRewardItem(m_row);
  const SeasonItemType type = item ? item->type : SeasonItemType::None;
  // A title wins over the item's type: with rewardTitle set, the framed icon is used even if the
  // reward item is a Character. Otherwise EquipItem takes the frame, Base and Character take the
  // collection image, and the rest, a missing item included, take the default one.
  const bool title = m_row->rewardTitle != 0;
  const bool collection = !title && (type == SeasonItemType::Base || type == SeasonItemType::Character);
  const bool icon = title || type == SeasonItemType::EquipItem;
  m_iconRoot->SetActive(icon);
  m_collectionImage->SetActive(collection);
  m_defaultImage->SetActive(!icon && !collection);
  (icon ? m_iconImage : collection ? m_collectionImage : m_defaultImage)->SetSprite(picture);
  // A count of 0 or 1 is hidden; a count of 2 reads "x2".
  m_count->SetActive(m_row->rewardCount >= 2);
  m_count->SetText("x" + std::to_string(m_row->rewardCount));
}

// Redraws from the quest's present flags, so it can run again after each claim. isQuestClear
// lights the reward halo on the cell: it is true after an ordinary quest was claimed, and false on
// the first drawing and after a milestone's own claim.
void SeasonQuestGroupPartItem::UpdateCompleteState(bool isQuestClear) {
  if (!m_quest) return;
  const bool rewarded = m_quest->IsRewarded;
  const Color tint = rewarded ? kSeasonRewardedGrey.WithAlpha(kSeasonRewardedAlpha) : kWhite;
  for (const Ref<ui::Image>& image : {m_iconImage, m_collectionImage, m_defaultImage}) image->SetColor(tint);
  m_goal->SetColor(theme::kTextColor.WithAlpha(rewarded ? kSeasonRewardedAlpha : 1));
  m_shine->SetActive(!rewarded);
  if (rewarded) m_lastGoalFx->SetActive(false);
  m_claim->SetActive(m_quest->IsComplete() && !rewarded);
  _rewardEnableFx->SetActive(isQuestClear);
  // Both bursts are put out on each redraw. The claim's reply handler lights them after its
  // redraw, and in the other order they would vanish at once.
  m_claimFx->SetActive(false);
  m_completeFx->SetActive(false);
  m_complete->SetActive(rewarded);
}

// When the row has both a title and an item, the title's info is the one shown.
void SeasonQuestGroupPartItem::OnClickRewardInfo() {
  if (m_row) ShowItemInfoPopup(m_row->rewardTitle != 0 ? m_row->rewardTitle : m_row->rewardItem);
}

// Claims at once unless the reward is a selection box. For a box the chest scene comes first,
// because the request has to carry the id chosen there.
void SeasonQuestGroupPartItem::OnClickGetReward() {
  const tables::ItemList* item = SeasonRewardItem(m_row);
  if (!item || !m_dialog) return;
  if (item->type != SeasonItemType::SelectionBox) return SendQuestClear();
  m_dialog->EnterChestScene(item->id, {this, &SeasonQuestGroupPartItem::OnSelectSelectionBox});
}

// The claim goes once the chest scene has given way to the lobby again.
void SeasonQuestGroupPartItem::OnSelectSelectionBox(uint32_t chosenId) {
  // Kept in the cell because the request is built later, in SendQuestClear, which reads the id
  // from here.
  _selectionBoxSelectID = chosenId;
  OrvaneSceneManager::Instance().onSceneChanged.Add(this, [this](SceneType) {
    // The handler takes itself off at the first scene change. If it stayed, each later change of
    // scene would send the claim again.
    OrvaneSceneManager::Instance().onSceneChanged.Remove(Owner(this));
    SendQuestClear();
  });
}

// Puts up the loading display, which the reply handler takes down again. selectId is 0 unless a
// choice from a selection box was stored before.
void SeasonQuestGroupPartItem::SendQuestClear() {
  if (!m_quest) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = m_quest->QuestID, .selectId = _selectionBoxSelectID, .isBonus = false},
                                 {this, &SeasonQuestGroupPartItem::OnSeasonQuestGroupPartClear});
}

void SeasonQuestGroupPartItem::OnSeasonQuestGroupPartClear(const Response<protocol::SC_QUEST_CLEAR>& response) {
  // These two steps come before the test for failure, so a failed reply also frees the screen and
  // drops the stored choice, and a later claim cannot carry an old one.
  Loading::Instance().Hide();
  _selectionBoxSelectID = 0;
  if (!response.ok()) return;
  const protocol::SC_QUEST_CLEAR& reply = response.reply;
  if (reply.titleId != 0) UserData().questListData.ApplyTitleData(reply.titleId);
  // The quest has to take in the reply before RedrawAfterClaim, since the cell reads IsRewarded
  // from it to swap the claim button for the tick.
  if (m_quest) m_quest->ApplyProtocol(reply);
  if (!m_dialog) return;
  m_dialog->RedrawAfterClaim(false);
  m_claimFx->SetActive(true);
  m_completeFx->SetActive(true);
  RefreshLobbyAfterSeasonQuest();
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reply.rewardItem.itemId);
  // Only a chest goes on to the chest scene from here. A selection box has been there already,
  // before the claim, and would otherwise be sent a second time if its category matches.
  if (!item || !IsSeasonChest(*item) || item->type == SeasonItemType::SelectionBox) return;
  // The reply is stored before the scene is entered, because EnterChestScene hands over the box id
  // but not what the reply says was won.
  ClientData::Instance().SeasonQuestDataSet(reply);
  m_dialog->EnterChestScene(item->id, nullptr);
}

// A quest.

void SeasonQuestItem::Build(theme::Kit& ui) {
  ui.Root().Name("SeasonQuestItem").Width(kSeasonQuestRowWidth);
  ui.Stack().Width(kSeasonQuestRowWidth).Holds([&] {
    m_body = ui.Panel().Width(kSeasonQuestRowWidth).Padding(18, 12).Holds([&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        m_icon = ui.Icon(80);
        ui.Column().Gap(4).Grow().AlignItems(ui::Align::Start).Holds([&] {
          m_title = ui.Label(theme::Left(theme::kStrong)).OneLine();
          m_description = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kMutedColor))).MaxWidth(520);
          ui.Stack().Width(420).Holds([&] {
            m_progress = ui.ProgressBar(theme::kAmberColor).LabelInto(m_progressText);
            m_glow = AddSparks(ui, 50);
          });
        });
        // The four reward groups share this stack and start hidden; UpdateRewardItem shows the one
        // that suits the reward.
        ui.Stack().Size(110).OnClick(this, &SeasonQuestItem::OnClickReward).Holds([&] {
          m_titleGroup = ui.Stack()
                             .Size(96)
                             .Background(theme::kRaised)
                             .Hidden()
                             .OnClick(this, &SeasonQuestItem::OnClickTitleIcon)
                             .Holds([&] { m_titleImage = ui.Icon(80); });
          m_pieceGroup = ui.Column().Hidden().AlignItems(ui::Align::Center).Holds([&] {
            m_pieceImage = ui.Icon(72);
            m_pieceCount = ui.Label(theme::kStrong).OneLine();
          });
          m_goldGroup = ui.Column().Hidden().AlignItems(ui::Align::Center).Holds([&] {
            m_goldImage = ui.Icon(72);
            m_goldCount = ui.Label(theme::kStrong).OneLine();
          });
          m_cardGroup = ui.Emoji("🃏", 80).Hidden();
        });
        m_skip = ui.Button("", theme::kInfo).Name("SeasonQuestSkip").Width(180).Hidden().Holds([&] {
          ui.Icon(30, SpriteOf("Reward", "icon_gem"));
          m_skipPrice = ui.Label(theme::kStrong).OneLine();
        });
        m_claim = ui.Button(Etc("MainMenuJournalClaim"), theme::kGain).Name("SeasonQuestClaim").Width(180).Hidden();
      });
    });
    // Spans the whole row with the ground colour at half alpha; SetItem shows it while the quest
    // is not active.
    m_disabledCover = ui.Stack().Fill().Background(theme::Solid(theme::kGroundColor.WithAlpha(0.5f))).Hidden();
  });
  m_skip->onClick.Add(this, [this] { OnClickSkip(); });
  m_claim->onClick.Add(this, [this] { OnClickGetReward(); });
}

// The index is a position among the dialog's ordinary quests. The dialog is found by going up the
// node tree, so a row that is not under a SeasonQuestDialog gets no quest and is left undrawn.
void SeasonQuestItem::SetItem(int index) {
  m_dialog = node()->FindAbove<SeasonQuestDialog>();
  m_quest = m_dialog ? m_dialog->NormalQuestAt(index) : nullptr;
  m_row = m_quest ? m_quest->QuestList : nullptr;
  // A row can be given another quest, so a choice made for the earlier one is dropped here and
  // cannot go out with the new quest's claim.
  _selectionBoxSelectID = 0;
  _isBoxReward = false;
  if (!m_row) return;
  // An inactive quest keeps its texts, but its title fades to 0.4, its icon is hidden and the
  // cover lies over the row.
  const float alpha = m_quest->IsActive ? 1 : kSeasonInactiveAlpha;
  m_title->SetColor(theme::kTextColor.WithAlpha(alpha));
  m_disabledCover->SetActive(!m_quest->IsActive);
  m_icon->SetActive(m_quest->IsActive);
  m_icon->SetSprite(SpriteOf(m_row->atlasName, m_row->iconName));
  m_title->SetText(QuestText(m_row->title));
  m_description->SetText(QuestText(m_row->description));
  UpdateRewardItem();
  UpdateCompleteState();
}

// Needs m_row to be set; SetItem calls it after its own test for null. All groups are hidden
// first, because the row may have shown another kind of reward before, and at most one is shown
// again.
void SeasonQuestItem::UpdateRewardItem() {
  for (const Ref<Node>& group : {m_titleGroup, m_pieceGroup, m_goldGroup, m_cardGroup}) group->SetActive(false);
  const Sprite picture = SpriteOf(m_row->rewardAtlasName, m_row->rewardIconName);
  if (m_row->rewardTitle != 0) {
    m_titleGroup->SetActive(true);
    m_titleImage->SetSprite(picture);
    return;
  }
  const tables::ItemList* item = SeasonRewardItem(m_row);
  if (!item) return;
  // The sprite is a parameter because Base, EquipItem and Character rewards use one general
  // picture for each type, while Emoticon and DiceSkin use the picture named in the quest's row.
  // The gold helper below uses the row's picture in each case.
  const auto piece = [&](Sprite sprite, bool withCount) {
    m_pieceGroup->SetActive(true);
    m_pieceImage->SetSprite(std::move(sprite));
    m_pieceCount->SetActive(withCount);
    m_pieceCount->SetText(std::to_string(m_row->rewardCount));
  };
  const auto gold = [&](bool withCount) {
    m_goldGroup->SetActive(true);
    m_goldImage->SetSprite(picture);
    m_goldCount->SetActive(withCount);
    m_goldCount->SetText(std::to_string(m_row->rewardCount));
  };
  switch (item->type) {
    case SeasonItemType::Base: return piece(SpriteOf("Reward", "icon_Base"), true);
    case SeasonItemType::EquipItem: return piece(SpriteOf("Reward", "icon_Equip"), true);
    case SeasonItemType::Character: return piece(SpriteOf("UI", "Icon_HeroCard00"), true);
    case SeasonItemType::Gold:
    case SeasonItemType::Cash:
    case SeasonItemType::CraftCrystal: return gold(true);
    case SeasonItemType::ActionCard:
    case SeasonItemType::DiceCard: m_cardGroup->SetActive(true); return;
    case SeasonItemType::SelectionBox: return gold(false);
    case SeasonItemType::Emoticon:
    case SeasonItemType::DiceSkin: return piece(picture, false);
    default:
      // Types not named above count as chests when they lie from BronzeChest to GemChest, both
      // ends included. This rests on the order of the enum: a type added between the two would be
      // drawn as a chest, and one outside the range shows no reward picture.
      if (item->type < SeasonItemType::BronzeChest || item->type > SeasonItemType::GemChest) return;
      _isBoxReward = true;
      return gold(false);
  }
}

void SeasonQuestItem::UpdateCompleteState() {
  if (!m_quest || !m_row) return;
  m_progress->SetValue(m_quest->Progress);
  m_glow->SetActive(m_quest->GoalStatus > 0);
  m_progressText->SetText(SeasonGoalText(*m_quest));
  // Skip and claim are not shown together, since one needs an incomplete quest and the other a
  // complete one. A quest that is neither active nor complete shows no button.
  m_skip->SetActive(m_quest->IsActive && !m_quest->IsComplete());
  m_skipPrice->SetText(std::to_string(m_row->instDoneGems));
  m_claim->SetActive(m_quest->IsComplete());
}

// The title icon lies inside the reward stack, which has a tap handler too. This one acts only
// with a title and OnClickReward only without one, so the two do not both open a popup for a tap.
void SeasonQuestItem::OnClickTitleIcon() {
  if (m_row && m_row->rewardTitle != 0) ShowItemInfoPopup(m_row->rewardTitle);
}

void SeasonQuestItem::OnClickReward() {
  if (m_row && m_row->rewardTitle == 0) ShowItemInfoPopup(m_row->rewardItem);
}

void SeasonQuestItem::OnClickSkip() {
  if (!m_row || !m_dialog) return;
  // Gems equal to the price are enough: with 50 gems and a price of 50 the request goes out, with
  // 49 the message appears.
  if (UserData().moneyData.gems < m_row->instDoneGems) {
    // The callback holds its own copy of the dialog reference, so it does not depend on what this
    // row shows by the time it runs. It opens the shop first and then closes the dialog, if that
    // is still there.
    MessageDialog::DoModal(Etc("HeroPassSkipGemErrorPopup"), "", MessageDialog::BtnType::OkCancel,
                           {m_dialog, [dialog = m_dialog] {
                              OpenShopResources();
                              if (dialog) dialog->Close();
                            }});
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestHeroPassSkip({.questId = m_row->questId}, {this, &SeasonQuestItem::OnQuestSkip});
}

void SeasonQuestItem::OnQuestSkip(const Response<protocol::SC_QUEST_COMPLETE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  if (m_dialog) m_dialog->UpdateMoney();
  UpdateCompleteState();
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

// Takes the same two ways as a milestone's claim: straight to the server, or through the chest
// scene when a choice is needed.
void SeasonQuestItem::OnClickGetReward() {
  const tables::ItemList* item = SeasonRewardItem(m_row);
  if (!item || !m_dialog) return;
  if (item->type != SeasonItemType::SelectionBox) return SendQuestClear();
  m_dialog->EnterChestScene(item->id, {this, &SeasonQuestItem::OnSelectSelectionBox});
}

void SeasonQuestItem::OnSelectSelectionBox(uint32_t chosenId) {
  _selectionBoxSelectID = chosenId;
  // The claim waits for the next change of scene, and the handler removes itself then, so one
  // choice sends one claim.
  OrvaneSceneManager::Instance().onSceneChanged.Add(this, [this](SceneType) {
    OrvaneSceneManager::Instance().onSceneChanged.Remove(Owner(this));
    SendQuestClear();
  });
}

void SeasonQuestItem::SendQuestClear() {
  if (!m_quest) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = m_quest->QuestID, .selectId = _selectionBoxSelectID, .isBonus = false},
                                 {this, &SeasonQuestItem::OnSeasonQuestClear});
}

void SeasonQuestItem::OnSeasonQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_QUEST_CLEAR& reply = response.reply;
  UserQuestList& quests = UserData().questListData;
  if (reply.titleId != 0) quests.ApplyTitleData(reply.titleId);
  // Must come before the redraw: UpdateQuestItems builds the rows anew from the account's list,
  // and a quest still in it would be listed again.
  quests.RemoveSeasonQuest(reply.questId);
  // Started before the redraw, which may give this row another quest or hide its claim button.
  UIButtonEffect::Create(*m_claim->node());
  // A local copy, because the redraw can refill this very row, and SetItem then sets m_dialog
  // anew. The steps below work from this copy and the reply, not from the row's fields.
  const Ref<SeasonQuestDialog> dialog = m_dialog;
  if (!dialog) return;
  dialog->RedrawAfterClaim(true);
  RefreshLobbyAfterSeasonQuest();
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reply.rewardItem.itemId);
  if (!item || !IsSeasonChest(*item) || item->type == SeasonItemType::SelectionBox) return;
  ClientData::Instance().SeasonQuestDataSet(reply);
  dialog->EnterChestScene(item->id, nullptr);
}

// The dialog.

SeasonQuestDialog* SeasonQuestDialog::DoModal() {
  // SetData fills the dialog once, on opening. Claims go through RedrawAfterClaim instead, so the
  // title, the card and the set of milestone cells stay as they were first drawn.
  auto& dialog = Create<SeasonQuestDialog>();
  dialog.Show();
  dialog.SetData();
  return &dialog;
}

void SeasonQuestDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("ButtonNameSeasonQuest"), {this, [this] { Close(); }}, [&] {
      ui.Row().Gap(theme::kGap).Width(kSeasonQuestRowWidth + 330).Holds([&] {
        m_title = ui.Label(theme::Left(theme::kHeading)).Name("SeasonQuestTitle").OneLine();
        ui.Emoji("⏱️", 30);
        m_seasonTime = ui.Label(theme::Left(theme::Colored(theme::kStrong, theme::kActionColor))).Name("SeasonTime");
        ui.Spacer();
        m_gold = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
        m_gems = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
      });
      ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Start).Holds([&] {
        ui.Column().Width(310).Gap(10).AlignItems(ui::Align::Center).Holds([&] {
          ui.Stack().Holds([&] {
            m_card = ui.Embed<match::PlayerActionCardUiMinor>(200.0f).OnClick(this, &SeasonQuestDialog::OnClickCard);
            m_received = ui.Label(theme::Colored(theme::kTitle, theme::kHealthColor), "✔").Hidden();
          });
          ui.Row().Gap(6).Holds([&] {
            m_cardCostImage = ui.Icon(30, Sprite::Emoji("💠"));
            m_cardCost = ui.Label(theme::kStrong).OneLine();
            m_cardName = ui.Label(theme::kStrong).OneLine().MaxWidth(240);
          });
          m_totalProgressRoot = ui.Stack().Width(290).Holds([&] {
            m_totalProgress = ui.ProgressBar(theme::kAmberColor).LabelInto(m_totalText);
            m_totalGlow = AddSparks(ui, 60);
          });
          m_totalRewardRoot = ui.Stack().Hidden().Holds([&] {
            m_rewardEnabled = ui.Button(Etc("HeroPassRewardAllClear"), theme::kGain)
                                  .Name("SeasonAllClearReward")
                                  .OnClick(this, &SeasonQuestDialog::OnClickCardReward);
            m_rewardDisabled = ui.Tag(Etc("HeroPassRewardReceived"), theme::kMutedColor).Hidden();
          });
        });
        ui.Column().Gap(10).Holds([&] {
          ui.Scroller([&] {
              m_groupPartParent = ui.Row().Gap(8).AlignItems(ui::Align::Start);
              // The first milestone cell is built along with the dialog and kept;
              // PrepareGroupPartItems adds the others to the same parent.
              ui.Within(*m_groupPartParent->node(),
                        [&] { _groupPartItemFirst = ui.Embed<SeasonQuestGroupPartItem>(); });
            })
              .Name("SeasonMilestones")
              .Size(kSeasonQuestRowWidth, 210);
          ui.Stack().Size(kSeasonQuestRowWidth, 330).Holds([&] {
            m_list = ui.Rows(FindTemplate(SeasonQuestItem::kPath)).Name("SeasonQuestList").Fill();
            m_list->gap = {0, 10};
            m_empty = ui.Localized(theme::Colored(theme::kHeading, theme::kMutedColor), "SeasonQuestEmpty").Hidden();
          });
        });
      });
    }).Width(kSeasonQuestRowWidth + 330 + 2 * theme::kMargin);
}

UserSeasonQuestPtr SeasonQuestDialog::NormalQuestAt(int index) const { return ValueAt(_normalQuests, index); }

// Gathers the quests first and draws afterwards, and the order counts: the all-clear quest and the
// milestones must be known before the steps that draw them, and the cells must exist before
// UpdateCompleteState goes through them.
void SeasonQuestDialog::SetData() {
  _userAllClearQuest = SeasonAllClearQuest();
  _allClearQuest = _userAllClearQuest ? _userAllClearQuest->QuestList : nullptr;
  _groupPartQuests.clear();
  for (const UserSeasonQuestPtr& quest : UserData().questListData.seasonQuests) {
    if (IsGroupPart(*quest)) _groupPartQuests.push_back(quest);
  }
  m_title->SetText(_allClearQuest ? QuestText(_allClearQuest->title) : Etc("ButtonNameSeasonQuest"));
  // The card is null without an all-clear quest or when no card is found for its reward. The name
  // is then emptied, and the cost and its colour are left alone.
  const tables::ActionCardData* card =
      _allClearQuest ? Tables().actionCardDataTable().FindUICard(_allClearQuest->rewardItem) : nullptr;
  m_card->SetCardData(card);
  m_cardName->SetText(card ? Etc(card->nameAlias) : std::string());
  if (card) {
    m_cardCostImage->SetColor(ToColor(Tables().colorTable().GetCardDeckColor(card->category)));
    m_cardCost->SetText(std::to_string(card->cardCost));
  }
  UpdateMoney();
  UpdateAllClearReward();
  PrepareGroupPartItems();
  UpdateCompleteState(false);
  UpdateQuestItems();
}

void SeasonQuestDialog::UpdateMoney() {
  m_gold->Set(UserData().moneyData.gold);
  m_gems->Set(UserData().moneyData.gems);
}

// An unfinished all-clear quest shows its progress bar, a finished one the claim button, and a
// claimed one the received tag. The tick over the card follows the claim as well.
void SeasonQuestDialog::UpdateAllClearReward() {
  // Without an all-clear quest there is nothing left to win: it shows as taken.
  const bool rewarded = !_userAllClearQuest || _userAllClearQuest->IsRewarded;
  const bool complete = !_userAllClearQuest || _userAllClearQuest->IsComplete();
  m_received->SetActive(rewarded);
  m_totalProgressRoot->SetActive(!complete);
  m_totalRewardRoot->SetActive(complete);
  m_rewardEnabled->SetActive(!rewarded);
  m_rewardDisabled->SetActive(rewarded);
  // Also guards the lines below against null: a missing quest counts as complete, so from here on
  // there is a quest to read.
  if (complete) return;
  m_totalProgress->SetValue(_userAllClearQuest->Progress);
  m_totalGlow->SetActive(_userAllClearQuest->GoalStatus > 0);
  m_totalText->SetText(SeasonGoalText(*_userAllClearQuest));
}

void SeasonQuestDialog::PrepareGroupPartItems() {
  // Starts at 1 because cell 0 is the one built with the dialog, which is used again; the cells
  // after it were instantiated here and are destroyed.
  for (size_t i = 1; i < _seasonQuestGroupPartItems.size(); ++i) _seasonQuestGroupPartItems[i]->node()->Destroy();
  _seasonQuestGroupPartItems.clear();
  const size_t count = _groupPartQuests.size();
  // Without milestones the kept cell is hidden, as it is not destroyed like the rest.
  _groupPartItemFirst->SetActive(count > 0);
  for (size_t i = 0; i < count; ++i) {
    SeasonQuestGroupPartItem* cell =
        i == 0 ? _groupPartItemFirst.Get()
               : Instantiate<SeasonQuestGroupPartItem>(SeasonQuestGroupPartItem::kPath, m_groupPartParent->node());
    // The last cell is marked only when there are at least two. With four milestones the cell at
    // index 3 gets the mark; a single milestone gets none.
    cell->SetItem(*this, _groupPartQuests[i], i > 0 && i + 1 == count);
    _seasonQuestGroupPartItems.emplace_back(cell);
  }
}

void SeasonQuestDialog::UpdateCompleteState(bool isQuestClear) {
  for (const Ref<SeasonQuestGroupPartItem>& cell : _seasonQuestGroupPartItems) cell->UpdateCompleteState(isQuestClear);
}

void SeasonQuestDialog::UpdateQuestItems() {
  _normalQuests.clear();
  for (const UserSeasonQuestPtr& quest : UserData().questListData.seasonQuests) {
    // Keeps what is neither the all-clear quest nor a milestone. Quests without a table row are
    // left out too, since a row takes its texts, icon and reward from it.
    if (quest->QuestList && !quest->CompletesGroup() && !IsGroupPart(*quest)) _normalQuests.push_back(quest);
  }
  const bool any = !_normalQuests.empty();
  m_empty->SetActive(!any);
  m_list->SetActive(any);
  if (!any) return;
  m_list->SetCount(Count(_normalQuests));
  m_list->Refill();
}

// Reads the account data, so the reply has to be applied before this is called. Milestone cells
// are updated in place, while the ordinary quests are gathered again because a claim takes one
// away.
void SeasonQuestDialog::RedrawAfterClaim(bool isQuestClear) {
  UpdateMoney();
  UpdateAllClearReward();
  UpdateCompleteState(isQuestClear);
  UpdateQuestItems();
}

// Hides the dialog rather than closing it, and names it in the scene data as the one to return to,
// so the cell or row that asked is still there to take the choice. The callback is given for a
// selection box and is null for a chest that has already been claimed.
void SeasonQuestDialog::EnterChestScene(uint32_t boxId, Callback<void(uint32_t)> selectCallback) {
  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(boxId, 1, LobbySceneOpenType::ReturnScene);
  opening->SelectCallback = std::move(selectCallback);
  opening->ReturnActiveDialog = this;
  DialogManager::Instance().DialogHide(this);
  // The scene to come back to is set before the change of scene is started.
  OrvaneSceneManager::Instance().returnSaveScene = SceneType::Lobby;
  MainController::Instance().OnSceneChangeUIData(SceneType::BoxOpen, opening, OpenSceneType::SeasonQuest);
}

void SeasonQuestDialog::OnClickCardReward() {
  if (!_userAllClearQuest) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = _userAllClearQuest->QuestID, .selectId = 0, .isBonus = false},
                                 {this, &SeasonQuestDialog::OnCardReward});
}

void SeasonQuestDialog::OnCardReward(const Response<protocol::SC_QUEST_CLEAR>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Applied before UpdateAllClearReward, which reads IsRewarded from this quest to replace the
  // button with the received tag.
  if (_userAllClearQuest) _userAllClearQuest->ApplyProtocol(response.reply);
  UpdateAllClearReward();
  RefreshLobbyAfterSeasonQuest();
  HeroPassRewardDialog::DoModal(response.reply.rewardItem.itemId);
}

void SeasonQuestDialog::OnClickCard() {
  // The popup needs the all-clear quest's reward item, so a tap without that quest does nothing;
  // taps are also ignored while the event system is off.
  if (!_allClearQuest || !UIRoot::IsEventSystemEnable()) return;
  AfterTap(*this, {this, [this] {
                     CollectionCardPopup::DoModal(_allClearQuest->rewardItem, CollectionCardPopup::CardEquipType::None,
                                                  false);
                   }});
}

// Writes the time left once a second. An empty text ends the routine and hides the label, which is
// why each new run begins by showing the label again.
Routine SeasonQuestDialog::CorSeasonTime() {
  m_seasonTime->SetActive(true);
  while (true) {
    const std::string left = GetRemainTimeText(UserData().userEvent.SeasonCloseTime, 1);
    if (left.empty()) {
      m_seasonTime->SetActive(false);
      co_return;
    }
    m_seasonTime->SetText(left);
    co_await Seconds(1);
  }
}

void SeasonQuestDialog::OnEnabled() {
  // Stops the earlier countdown, so that enabling the dialog again does not leave two of them
  // writing to the same label.
  StopRoutines();
  StartRoutine(CorSeasonTime());
}

// The flag stands while the dialog is shown. OnShow and OnHide have to stay a pair, or it would
// outlast the dialog.
void SeasonQuestDialog::OnShow() { ClientData::Instance().CardCraftGet = true; }

void SeasonQuestDialog::OnHide() { ClientData::Instance().CardCraftGet = false; }

bool SeasonQuestDialog::BackKeyAction() {
  Close();
  return true;
}

// The battle page's button.

void SeasonQuestLobby::Build(theme::Kit& ui) {
  ui.Root().Name("SeasonQuestLobby");
  ui::Item button = ui.Button(theme::kPanel).Name("SeasonQuest").Width(360).Padding(14, 8).Gap(10);
  button.OnClick(this, &SeasonQuestLobby::OnClickSeasonQuest).Holds([&] {
    ui.Emoji("📜", 36);
    ui.Column().Gap(4).Grow().Holds([&] {
      m_title = ui.Label(theme::Left(theme::kStrong)).OneLine();
      m_progressRoot = ui.Stack().Width(220).Holds(
          [&] { m_progress = ui.ProgressBar(theme::kAmberColor, 20).LabelInto(m_progressText); });
    });
    m_complete = ui.Label(theme::Colored(theme::kHeading, theme::kHealthColor), "✔").Hidden();
    m_notice = ui.Badge().Hidden();
  });
}

// Without an all-clear quest the button has just its title; once that quest is claimed it has the
// tick; until then it has the progress bar and, where due, the notice.
void SeasonQuestLobby::UpdateSeasonQuest() {
  const UserEvent& events = UserData().userEvent;
  m_title->SetText(Etc(events.IsPreSeason ? "ButtonNamePreSeason" : "ButtonNameSeasonQuest"));
  const UserSeasonQuestPtr whole = SeasonAllClearQuest();
  if (!whole || whole->IsRewarded) {
    m_progressRoot->SetActive(false);
    // This branch is also reached when there is no all-clear quest, so the tick is given only if
    // one exists, which here means it was claimed.
    m_complete->SetActive(whole != nullptr);
    m_notice->SetActive(false);
    return;
  }
  m_progressRoot->SetActive(true);
  m_progress->SetValue(whole->Progress);
  m_progressText->SetText(SeasonGoalText(*whole));
  m_complete->SetActive(false);
  // Looks through the whole list, so a finished but unclaimed milestone or all-clear quest raises
  // the notice just as an ordinary quest does.
  m_notice->SetActive(std::ranges::any_of(UserData().questListData.seasonQuests, [](const UserSeasonQuestPtr& quest) {
    return quest->IsComplete() && !quest->IsRewarded;
  }));
}

void SeasonQuestLobby::OnClickSeasonQuest() {
  // With no season quests there is nothing to fill the dialog with, so a message about the
  // preseason takes its place.
  if (!UserData().questListData.HasSeasonQuest()) {
    MessageDialog::DoModal(Etc("PopupPreseasonInfoDesc"), "");
    return;
  }
  AfterTap(*this, {this, [] { SeasonQuestDialog::DoModal(); }});
}

// The new season's word.

NewSeasonQuestDialog* NewSeasonQuestDialog::DoModal(Action onEnd) {
  auto& dialog = Create<NewSeasonQuestDialog>();
  dialog.m_onEnd = std::move(onEnd);
  // Cleared on opening and not on closing, so the flag is already down while the notice is on
  // screen. onEnd is stored before Show, to be in place as soon as the notice is up.
  UserData().questListData.NewSeasonQuest = false;
  dialog.Show(Blur::No);
  return &dialog;
}

void NewSeasonQuestDialog::Build(theme::Kit& ui) {
  ui.Root().Name("NewSeasonQuestDialog");
  ui.Panel().Anchor(ui::kCenter, 0, 0).Padding(40, 24).Holds([&] {
    ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      ui.Emoji("📜", 110);
      ui.Localized(theme::kTitle, "NewSeasonQuestTitle");
      ui.Localized(theme::kBody, "NewSeasonQuestDesc");
    });
  });
}

void NewSeasonQuestDialog::OnShow() { StartRoutine(CorClose()); }

// Build gives the notice no button, so this wait is what closes it; OnShow starts it, so the time
// runs from when the notice appears.
Routine NewSeasonQuestDialog::CorClose() {
  co_await Seconds(kShowSeconds);
  Close();
}

}  // namespace orvane::lobby
