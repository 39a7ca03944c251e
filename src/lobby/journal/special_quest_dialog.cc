/*
 * Shows the special quests as one scrolling list and lets the player claim the finished ones. The
 * dialog builds its group banners from the quest table once, then merges them with the account's
 * quests each time the list is rebuilt. For every index the list asks the dialog for a cell, which
 * is given its table row first and fills itself from that row and the account in SetItem. A
 * successful claim changes the account and then has the dialog rebuild, so rows, banners and claim
 * buttons all follow from the account's state.
 */
#include "lobby/journal/special_quest_dialog.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/scene/template.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {
namespace {

using SpecialItemType = tables::ItemInfoTable::ItemType;
using SpecialItemCategory = tables::ItemInfoTable::ItemCategory;

constexpr float kSpecialRowWidth = 1180;

// Wraps a table row as an account quest with no progress, so that banners and real quests can
// share one vector. CreateSpecialQuestItem tells them apart again by IsCategory.
UserSpecialQuestPtr SpecialBannerOf(const tables::QuestList& row) {
  auto banner = std::make_shared<UserSpecialQuest>();
  banner->ApplyProtocol(protocol::QUEST_INFO{row.questId, 0, false}, true);
  return banner;
}

}  // namespace

// Takes the quests by value, so sorting and inserting leave the caller's vector as it was. With
// quests 10, 20, 30 in that order and banners 20, 25, 40, the result is 10, banner 20, quest 20,
// banner 25, 30, banner 40.
std::vector<UserSpecialQuestPtr> MergeSpecialQuestBanners(std::vector<UserSpecialQuestPtr> quests,
                                                          const std::vector<UserSpecialQuestPtr>& banners) {
  StableSort(quests, SortSpecialQuest);
  for (const UserSpecialQuestPtr& banner : banners) {
    auto at = std::ranges::find(quests, banner->QuestID, &UserSpecialQuest::QuestID);
    if (at == quests.end()) {
      // This takes the first greater id in list order, not the smallest one: if the sort gives 30,
      // 10, a banner 20 goes before 30.
      at = std::ranges::find_if(quests, [&](const UserSpecialQuestPtr& q) { return q->QuestID > banner->QuestID; });
    }
    // Inserting invalidates iterators, so the place is searched afresh for each banner. Banners
    // already inserted take part in the later searches, and an end iterator simply appends.
    quests.insert(at, banner);
  }
  return quests;
}

void SpecialQuestTitle::Build(theme::Kit& ui) {
  ui.Root().Name("SpecialQuestTitle").Width(kSpecialRowWidth);
  ui.Row().Width(kSpecialRowWidth).Padding(24, 12).Gap(theme::kGap).Holds([&] {
    ui.Emoji("🌠", 56);
    ui.Localized(theme::Left(theme::Colored(theme::kBody, theme::kMutedColor)), "SpecialQuestIntro")
        .MaxWidth(kSpecialRowWidth - 140);
  });
}

void SpecialQuestCategory::Build(theme::Kit& ui) {
  ui.Root().Name("SpecialQuestCategory").Width(kSpecialRowWidth);
  ui.Panel(theme::Glowing(theme::kReadout, theme::kMagicColor)).Width(kSpecialRowWidth).Padding(20, 12).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Stack().Holds([&] {
        QuestImage = ui.Icon(88);
        BoxActive = ui.Label(theme::kHeading, "📦").Anchor(ui::kBottomRight, 0, 0).Hidden();
        RewardActive = ui.Label(theme::kHeading, "⭐").Anchor(ui::kBottomRight, 0, 0).Hidden();
      });
      ui.Column().Gap(4).Grow().AlignItems(ui::Align::Start).Holds([&] {
        TitleText = ui.Label(theme::Left(theme::Colored(theme::kHeading, theme::kActionColor))).OneLine();
        ContentText = ui.Label(theme::Left(theme::kSmall)).MaxWidth(kSpecialRowWidth - 200);
      });
    });
  });
}

// The index is not used: the row must have been set through SetQuestList beforehand. Both badges
// are hidden first because a recycled cell may still show the one of its previous group.
void SpecialQuestCategory::SetItem(int /*index*/) {
  BoxActive->SetActive(false);
  RewardActive->SetActive(false);
  if (!m_questList) return;
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(m_questList->rewardItem);
  // A reward that the item table does not know counts as a plain resource, which leaves the gold
  // picture and no badge.
  const SpecialItemCategory category = item ? item->category : SpecialItemCategory::Resource;
  const char* picture = "QuestGoldBase";
  if (category == SpecialItemCategory::UnitGrade) {
    RewardActive->SetActive(true);
  } else if (category == SpecialItemCategory::Box) {
    BoxActive->SetActive(true);
    picture = "QuestHeroBox";
  }
  QuestImage->SetSprite(SpriteOf("Quest", picture));
  const tables::SpecialQuest* texts = Tables().questinfoTable().FindSpecialQuestText(m_questList->questId);
  if (!texts) return;
  // The pair of texts depends on whether the account holds the quest with the banner's own id.
  // OnQuestClear removes a claimed quest from the account, so the wording switches at the next
  // refill.
  const bool held = UserData().questListData.FindSpecialQuest(m_questList->questId) != nullptr;
  TitleText->SetText(Etc(held ? texts->questTitleCompleteAfter : texts->questTitleComplete));
  ContentText->SetText(Etc(held ? texts->questContentCompleteAfter : texts->questContentComplete));
}

void SpecialQuestItem::Build(theme::Kit& ui) {
  ui.Root().Name("SpecialQuestItem").Width(kSpecialRowWidth);
  ui.Panel().Width(kSpecialRowWidth).Padding(18, 12).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      QuestImage = ui.Icon(80);
      ui.Column().Gap(4).Grow().AlignItems(ui::Align::Start).Holds([&] {
        TitleText = ui.Label(theme::Left(theme::kStrong)).OneLine();
        ContentText = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kMutedColor))).MaxWidth(560);
        ui.Row().Gap(10).Holds([&] {
          GoalSlider = ui.ProgressBar(theme::kAmberColor, 20).Width(360);
          GoalText = ui.Label(theme::Left(theme::kStrong)).Name("SpecialGoal").OneLine();
        });
      });
      ExpIconActive = ui.Row().Gap(4).Holds([&] {
        ui.Localized(theme::Colored(theme::kSmall, theme::kOwnColor), "MainMenuJournalExp");
        ExpText = ui.Label(theme::kStrong).OneLine();
      });
      // The four reward groups lie on top of each other in one square and start hidden; SetItem
      // reveals at most one of them.
      ui.Stack().Size(100).Holds([&] {
        CardRewardIconActive = ui.Emoji("🃏", 80).Hidden();
        TitleIconActive =
            ui.Stack().Size(96).Background(theme::kRaised).Hidden().Holds([&] { TitleIconImage = ui.Icon(80); });
        PieceIconActive = ui.Column().AlignItems(ui::Align::Center).Hidden().Holds([&] {
          PieceImage = ui.Icon(72);
          PieceText = ui.Label(theme::kStrong).OneLine();
        });
        ResourcesIconActive = ui.Column().AlignItems(ui::Align::Center).Hidden().Holds([&] {
          ResourcesImage = ui.Icon(72);
          ResourcesText = ui.Label(theme::kStrong).OneLine();
        });
      });
      RewardButtonActive =
          ui.Button(Etc("MainMenuJournalClaim"), theme::kGain).Name("SpecialQuestClaim").Width(180).Hidden();
    });
  });
  // Added once per cell, not per quest. The handler reads m_questList at the click, so a reused
  // cell claims the quest it shows now.
  RewardButtonActive->onClick.Add(this, [this] { OnClickQuestClear(); });
}

void SpecialQuestItem::SetQuestList(const tables::QuestList* questList, SpecialQuestDialog* dialog) {
  m_questList = questList;
  m_specialQuestDialog = dialog;
}

// Everything that varies with the player is looked up again by quest id, so a refill is enough to
// bring the row up to date. A quest the account does not hold shows zero progress and no claim
// button.
void SpecialQuestItem::SetItem(int /*index*/) {
  if (!m_questList) return;
  const tables::QuestList& row = *m_questList;
  QuestImage->SetSprite(SpriteOf(row.atlasName, row.iconName));
  TitleText->SetText(QuestText(row.title));
  ContentText->SetText(QuestText(row.description));
  const UserSpecialQuestPtr quest = UserData().questListData.FindSpecialQuest(row.questId);
  GoalSlider->SetValue(quest ? quest->Progress : 0);
  // As the account counts it, even past the goal.
  GoalText->SetText(std::to_string(quest ? quest->GoalStatus : 0) + "/" + std::to_string(row.lastGoal));
  ExpIconActive->SetActive(row.rewardExp > 0);
  ExpText->SetText(std::to_string(row.rewardExp));
  // A reused cell would otherwise keep the reward of its previous quest beside the new one.
  for (const Ref<Node>& group : {CardRewardIconActive, TitleIconActive, PieceIconActive, ResourcesIconActive})
    group->SetActive(false);
  // Decided before the reward lookup, so a finished quest can still be claimed when its reward
  // item is not in the table.
  RewardButtonActive->SetActive(quest && quest->IsComplete());

  const tables::ItemList* item = Tables().iteminfoTable().FindItem(row.rewardItem);
  if (!item) return;
  const auto piece = [&](Sprite sprite) {
    PieceIconActive->SetActive(true);
    PieceText->SetText(std::to_string(row.rewardCount));
    PieceImage->SetSprite(std::move(sprite));
  };
  switch (item->type) {
    case SpecialItemType::Gold:
    case SpecialItemType::Cash:
      ResourcesIconActive->SetActive(true);
      ResourcesImage->SetSprite(SpriteOf(row.rewardAtlasName, row.rewardIconName));
      ResourcesText->SetText(std::to_string(row.rewardCount));
      break;
    case SpecialItemType::ActionCard: CardRewardIconActive->SetActive(true); break;
    case SpecialItemType::Title:
    case SpecialItemType::Icon:
      TitleIconActive->SetActive(true);
      TitleIconImage->SetSprite(SpriteOf(row.mainIconAtlasName, row.mainIconAtlasfile));
      break;
    // A selection box borrows the title frame, with a fixed chest picture instead of one from the
    // quest's row.
    case SpecialItemType::SelectionBox:
      TitleIconActive->SetActive(true);
      TitleIconImage->SetSprite(SpriteOf("Reward", "icon_Schest07"));
      break;
    case SpecialItemType::HeroGrade: piece(SpriteOf("UI", "Icon_HeroCard00")); break;
    case SpecialItemType::BaseGrade: piece(SpriteOf("Reward", "icon_Base")); break;
    default: break;
  }
}

// The loading display shown here stays up until OnQuestClear hides it, which it does before
// looking at whether the request succeeded.
void SpecialQuestItem::OnClickQuestClear() {
  if (!m_questList) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = m_questList->questId, .selectId = 0, .isBonus = false},
                                 {this, &SpecialQuestItem::OnQuestClear});
}

// On failure the account and the row stay as they were, so the quest can be claimed again.
void SpecialQuestItem::OnQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response) {
  Loading::Instance().Hide();
  if (!response.ok() || !m_questList) return;
  const protocol::SC_QUEST_CLEAR& reply = response.reply;
  // The reply carries the new total, which replaces the old value rather than being added to it.
  MyAccount().exp = reply.exp;
  UserQuestList& quests = UserData().questListData;
  // This must come before the list is rebuilt below, or the claimed quest would be merged in
  // again.
  quests.RemoveSpecialQuest(m_questList->questId);
  if (reply.titleId != 0) {
    quests.ApplyTitleData(reply.titleId);
    ClientData::Instance().LobbyRewardPopupQueue(RewardType::TitleIcon, 0);
  }
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  PlaySFX(EFFECT_SOUND_KEY);
  // Only a quest outside any group, with group id 0, brings up its completion message, and only if
  // the table has a text for it.
  if (m_questList->groupId == 0) {
    if (const tables::SpecialQuest* texts = Tables().questinfoTable().FindSpecialQuestText(m_questList->questId))
      MessageDialog::DoModal(Etc(texts->questComplete), "");
  }
  // Created before the rebuild, because the refill may hide this button or give its cell to
  // another entry.
  UIButtonEffect::Create(*RewardButtonActive->node());
  if (m_specialQuestDialog) m_specialQuestDialog->UpdateScrollItems();
}

SpecialQuestDialog* SpecialQuestDialog::DoModal() {
  auto& dialog = Create<SpecialQuestDialog>();
  dialog.Show();
  return &dialog;
}

void SpecialQuestDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("SpecialQuestTitle"), {this, [this] { Close(); }}, [&] {
      m_list = ui.Rows().Name("SpecialQuestList").Size(kSpecialRowWidth + 30, 600);
      m_list->gap = {0, 10};
    }).Width(kSpecialRowWidth + 2 * theme::kMargin + 30);
}

// The banners depend only on the table, so they are gathered once here and reused by each later
// merge. A row becomes a banner when its check code is CompleteGroup.
void SpecialQuestDialog::OnCreated() {
  for (const tables::QuestList* row : Tables().questinfoTable().FindSpecialQuest()) {
    if (row->checkCode == tables::QuestInfoTable::CheckCode::CompleteGroup)
      m_categorySpecialQuest.push_back(SpecialBannerOf(*row));
  }
  m_totalCategoryCount = Count(m_categorySpecialQuest);
}

void SpecialQuestDialog::OnShow() {
  m_list->Clear();
  // The cell source must be in place before UpdateScrollItems, which sets the count and refills.
  m_list->getCell = {this, &SpecialQuestDialog::CreateSpecialQuestItem};
  UpdateScrollItems();
}

void SpecialQuestDialog::OnDisabled() {
  if (Lobby* lobby = Lobby::Current()) lobby->lobbyUi().SpecialQuest();
}

bool SpecialQuestDialog::BackKeyAction() {
  Close();
  return true;
}

void SpecialQuestDialog::UpdateQuestList() {
  m_userSpecialQuest = MergeSpecialQuestBanners(UserData().questListData.specialQuest, m_categorySpecialQuest);
}

// The first visible index is read before the count changes and handed to Refill, so a claim does
// not throw the player back to the top. The extra one is the title row: 12 entries make 13 cells.
void SpecialQuestDialog::UpdateScrollItems() {
  UpdateQuestList();
  const int first = m_list->firstIndex();
  m_list->SetCount(Count(m_userSpecialQuest) + 1);
  m_list->Refill(first);
}

// Index 0 is the title row, so entries are shifted by one: index 5 shows entry 4. Each kind of row
// has its own template, and the cell gets its table row here, before SetItem needs it. A null
// entry passes a null row, on which SpecialQuestItem::SetItem returns at once.
Node* SpecialQuestDialog::CreateSpecialQuestItem(int index) {
  if (index == 0) return m_list->TakeCell(FindTemplate(SpecialQuestTitle::kPath));
  const UserSpecialQuestPtr entry = ValueAt(m_userSpecialQuest, index - 1);
  const tables::QuestList* row = entry ? entry->QuestList : nullptr;
  if (entry && entry->IsCategory) {
    Node* cell = m_list->TakeCell(FindTemplate(SpecialQuestCategory::kPath));
    cell->Get<SpecialQuestCategory>()->SetQuestList(row);
    return cell;
  }
  Node* cell = m_list->TakeCell(FindTemplate(SpecialQuestItem::kPath));
  cell->Get<SpecialQuestItem>()->SetQuestList(row, this);
  return cell;
}

}  // namespace orvane::lobby
