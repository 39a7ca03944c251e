/*
 * Handles the player's requests about quests, mail and dungeon pass levels, and holds the payout
 * that they share. A handler renews the journal, checks the request, pays through PayReward and
 * only then marks the quest as rewarded or deletes the mail, since PayReward can itself refuse.
 * PayReward chooses by item type how a reward is given and returns a Payout, from which the
 * handlers fill their replies. AddJournal ties each handler to its operation.
 */
#include "server/game/journal_operations.h"

#include <algorithm>

#include "core/lists.h"
#include "server/accounts/chests.h"
#include "server/game/inventory.h"
#include "server/game/journal_rules.h"
#include "server/game/shop_rules.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/match/action_card_data_table.h"

// Claims, skips and mail. Every reward is granted and pushed before the reply, which only names it.

namespace orvane::server {

using namespace protocol;
using QuestType = tables::QuestInfoTable::QuestType;
using CheckCode = tables::QuestInfoTable::CheckCode;
using ItemType = tables::ItemType;
using ItemCategory = tables::ItemInfoTable::ItemCategory;

namespace {

// The reply's list of mails is keyed by place, so it holds at most this many; the total tells of the rest.
constexpr size_t kMailsListed = 200;

// Relies on the chest types standing together in the enumeration, from BronzeChest to GemChest.
bool IsChest(ItemType type) { return type >= ItemType::BronzeChest && type <= ItemType::GemChest; }

// The last value returned is 1 for a card newly added and 0 for one already owned. A duplicate
// without a refund row gives nothing.
REWARD_ITEM GiveCard(Call& call, uint32_t cardId) {
  if (!Contains(call.account.cards, cardId)) {
    call.account.cards.push_back(cardId);
    call.Send(op::CardInfo.Encode({{cardId, 1}}));
    return {cardId, 1, 1};
  }
  // A card that is owned already comes back as what its refund row gives.
  if (const tables::OverlapReward* refund = call.tables.actionCardDataTable().RefundActionCardData(cardId)) {
    Give(call, refund->transItemId, refund->value);
  }
  return {cardId, 1, 0};
}

// Returns the id even when nothing was added, so the reply names the title either way. An id of 0
// means no title, and the one in titleIcon is not listed a second time.
uint32_t GiveTitle(Call& call, uint32_t titleId) {
  std::vector<uint32_t>& titles = call.account.journal.titles;
  if (titleId != 0 && titleId != call.account.titleIcon && !Contains(titles, titleId)) titles.push_back(titleId);
  return titleId;
}

// Finds the pass step that a quest completes, which holds the bonus reward; the quest's groupId is
// the key of the pass. Null when no step names the quest.
const tables::PremiumPassList* PassStepOf(const Call& call, const tables::QuestList& row) {
  for (const tables::PremiumPassList* step : call.tables.heroPassTable().GetPremiumPassLists(row.groupId)) {
    if (step->clearQuest == row.questId) return step;
  }
  return nullptr;
}

bool HasHeroPassPremium(const Call& call, uint32_t heroId) {
  const auto steps = call.tables.heroPassTable().GetPremiumPassLists(heroId);
  if (steps.empty()) return false;
  // The buff of the first step stands for the whole pass. Its stored value is the end time in
  // ticks, and a buff that ends exactly now no longer counts.
  const auto buff = call.account.shop.buffs.find(steps.front()->buffId);
  return buff != call.account.shop.buffs.end() && buff->second > call.now.ticks;
}

// A one-off quest leaves for good once paid; season milestones, all-clear quests and pass steps with a reward still to
// take stay to be shown.
void SettleClaimed(Call& call, const tables::QuestList& row) {
  Journal& journal = call.account.journal;
  // The quest must still be held, or at() throws. The reference is dead after the erase at the
  // end, while the row belongs to the tables and stays valid.
  const QuestState& state = journal.quests.at(row.questId);
  const bool isGroup = row.checkCode == CheckCode::CompleteGroup || row.checkCode == CheckCode::CompleteGroupPart;
  switch (row.questType) {
    case QuestType::Season:
      if (isGroup) return;
      break;
    case QuestType::HeroPass:
      if (isGroup || !state.isBonusRewarded) return;
      break;
    case QuestType::General:
    // The id is kept in the finished list as the quest leaves the held ones; other types are
    // erased without such a record.
    case QuestType::Special: journal.finished.push_back(row.questId); break;
    default: break;
  }
  journal.quests.erase(row.questId);
}

SC_QUEST_CLEAR ClearQuest(Call& call, const CS_QUEST_CLEAR& request) {
  RenewJournal(call);
  const tables::QuestList* row = call.tables.questinfoTable().FindQuestInfo(request.questId);
  auto& quests = call.account.journal.quests;
  // A quest of another season or day, or never dealt to this account, is not held.
  Require(row != nullptr && quests.contains(request.questId), ErrorCode::QUEST_CLEAR_EVENT_INACTIVE);
  QuestState& state = quests.at(request.questId);
  // Progress may exceed the goal, so reaching it is enough.
  Require(state.goal >= row->lastGoal, ErrorCode::QUEST_CLEAR_NOT_COMPLETE);

  REWARD_ITEM reward{row->rewardItem, row->rewardCount};
  // The bonus is the premium reward of a hero pass step. It has its own flag, so the two rewards
  // are claimed by separate requests, and it needs the pass's buff to be running at the time of
  // the claim.
  if (request.isBonus) {
    const tables::PremiumPassList* step = row->questType == QuestType::HeroPass ? PassStepOf(call, *row) : nullptr;
    Require(step != nullptr && row->checkCode != CheckCode::CompleteGroup, ErrorCode::QUEST_CLEAR_NOTEXIST_BONUS);
    Require(!state.isBonusRewarded, ErrorCode::QUEST_CLEAR_DUPLICATE);
    Require(HasHeroPassPremium(call, row->groupId), ErrorCode::QUEST_CLEAR_NOTEXIST_BONUS);
    reward = {step->itemId, step->itemValue};
  } else {
    Require(!state.isRewarded, ErrorCode::QUEST_CLEAR_DUPLICATE);
  }

  // Paid before the flag is set, because PayReward refuses a selection box without a valid choice
  // and a chest that finds no slot.
  const Payout payout = PayReward(call, reward, request.selectId);
  (request.isBonus ? state.isBonusRewarded : state.isRewarded) = true;
  // Experience comes with the ordinary reward only, so claiming the bonus as well does not give it
  // twice.
  if (!request.isBonus) GrantExp(call, row->rewardExp);
  // Either title may be 0 for none, and the larger id is the one named: a payout of 0 with a row
  // title of 12 reports 12.
  const uint32_t titleId =
      request.isBonus ? payout.titleId : std::max(payout.titleId, GiveTitle(call, row->rewardTitle));
  // Built before SettleClaimed, which may erase the quest that state refers to.
  SC_QUEST_CLEAR reply{.questId = row->questId,
                       .rewardItem = payout.item,
                       .exp = call.account.exp,
                       .titleId = titleId,
                       .isRewarded = state.isRewarded,
                       .isBonusRewared = state.isBonusRewarded,
                       .rewardPackCount = static_cast<uint8_t>(payout.pack.size()),
                       .rewardPack = payout.pack};
  SettleClaimed(call, *row);
  // A pass step has counted towards its pass as soon as it was done; other quests count towards their groups once paid.
  if (!request.isBonus && row->questType != QuestType::HeroPass) CountGroups(call, *row);
  return reply;
}

SC_QUEST_COMPLETE SkipQuest(Call& call, const CS_QUEST_COMPLETE& request) {
  RenewJournal(call);
  const tables::QuestList* row = call.tables.questinfoTable().FindQuestInfo(request.questId);
  const auto& quests = call.account.journal.quests;
  // A quest whose instDoneGems is 0 cannot be skipped.
  Require(row != nullptr && quests.contains(request.questId) && row->instDoneGems > 0,
          ErrorCode::QUEST_COMPLETE_INACTIVE);
  // A quest that is already complete is refused before any gems are taken.
  Require(quests.at(request.questId).goal < row->lastGoal, ErrorCode::QUEST_COMPLETE_ALREADY);
  Require(call.account.gems >= row->instDoneGems, ErrorCode::QUEST_COMPLETE_SHORT_GOODS);

  call.account.gems -= row->instDoneGems;
  call.Send(op::ResourceInfo.Encode({{ItemIdOf(call.tables, ItemType::Cash), call.account.gems}}));
  // Completes the quest without paying here; the player claims the reward with a separate
  // QuestClear request.
  CompleteQuest(call, *row);
  return {row->questId};
}

SC_QUEST_LIST ListQuests(Call& call) { return QuestListOf(call); }

SC_MAIL_LIST ListMail(Call& call, const CS_LOCALE_INFO& request) {
  call.account.language = request.language;
  RenewJournal(call);
  const std::vector<Mail>& mail = call.account.journal.mail;
  SC_MAIL_LIST list{.totalCount = static_cast<int32_t>(mail.size()), .serverTime = call.now.ticks};
  for (size_t i = 0; i < std::min(mail.size(), kMailsListed); ++i) list.mailList.push_back(MailInfoOf(call, mail[i]));
  // The cap of 200 keeps the count within its 8 bits: with 250 mails, totalCount says 250 and
  // mailCount 200.
  list.mailCount = static_cast<uint8_t>(list.mailList.size());
  return list;
}

SC_OPEN_MAIL OpenMail(Call& call, const CS_OPEN_MAIL& request) {
  RenewJournal(call);
  std::vector<Mail>& mailbox = call.account.journal.mail;
  // The request names a mail by its own index field, not by its place in the list, so deleting one
  // mail does not change how the others are addressed.
  const auto mail = std::ranges::find(mailbox, request.mailIndex, &Mail::index);
  Require(mail != mailbox.end(), ErrorCode::OPEN_MAIL_NOTEXIST_INDEX);

  // Paid before the mail is erased. The iterator points into the mailbox, so nothing on the
  // payment path may add or remove mail.
  const Payout payout = PayReward(call, {mail->itemId, mail->stack}, request.selectId);
  mailbox.erase(mail);
  return {.mailTotalCount = static_cast<int32_t>(mailbox.size()),
          .deletedMail = request.mailIndex,
          .rewardItem = payout.item,
          .rewardPackCount = static_cast<uint8_t>(payout.pack.size()),
          .rewardPack = payout.pack,
          .rewardBoxCount = static_cast<uint8_t>(payout.boxes.size()),
          .rewardBox = payout.boxes};
}

}  // namespace

// Gives one reward and reports what the client has to show: item for the reward itself, pack for
// chest contents, boxes for chests placed in slots, and titleId for a title or icon.
Payout PayReward(Call& call, const REWARD_ITEM& reward, uint32_t selectId) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(reward.itemId);
  // Nothing to give is not an error, so a mail with an unknown item or an empty stack can still be
  // opened and removed.
  if (!item || reward.stack <= 0) return {};
  Payout payout{.item = {reward.itemId, reward.stack, reward.stack}};
  if (item->type == ItemType::SelectionBox) {
    const auto choices = call.tables.gachaBoxTable().FindSelectTableList(reward.itemId);
    const auto choice = std::ranges::find(choices, selectId, &tables::SelectionTable::itemId);
    Require(selectId != 0 && choice != choices.end(), "Choose one of the items that the box offers.");
    // The row's value is the amount for one box: a value of 5 with a stack of 3 gives 15.
    payout.item = Give(call, selectId, (*choice)->value * reward.stack);
  } else if (item->category == ItemCategory::SummonItem) {
    for (int32_t i = 0; i < reward.stack; ++i) {
      // Each chest in the stack needs a slot of its own; a slot of 0 refuses the request.
      const uint8_t slot = PlaceChest(call.account.chests, call.tables, reward.itemId);
      Require(slot != 0, ErrorCode::OPEN_MAIL_STACK_OVERFLOW);
      payout.boxes.push_back({reward.itemId, slot});
    }
  } else if (IsChest(item->type)) {
    for (int32_t i = 0; i < reward.stack; ++i) {
      // Each chest is drawn separately, and the contents of all of them are gathered in one pack,
      // while item goes on naming the chest.
      for (const REWARD_ITEM& content : DrawChestContents(call.tables, call.world.random, reward.itemId)) {
        payout.pack.push_back(Give(call, content.itemId, content.stack));
      }
    }
  } else if (item->type == ItemType::ActionCard) {
    payout.item = GiveCard(call, reward.itemId);
  } else if (item->type == ItemType::Title || item->type == ItemType::Icon) {
    payout.titleId = GiveTitle(call, reward.itemId);
  } else {
    Give(call, reward.itemId, reward.stack);
  }
  return payout;
}

// Requests that pay or charge are registered with OnceOn and the two lists with On. A new request
// that moves money or rewards belongs with the former.
void Operations::AddJournal() {
  On(op::GetQuestList, ListQuests);
  OnceOn(op::QuestClear, ClearQuest);
  OnceOn(op::QuestComplete, SkipQuest);
  On(op::GetMailList, ListMail);
  OnceOn(op::OpenMail, OpenMail);
  OnceOn(op::DungeonReward, ClaimDungeonLevel);
  OnceOn(op::DungeonUnlock, UnlockDungeonLevel);
}

}  // namespace orvane::server
