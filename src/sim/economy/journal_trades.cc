#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "protocol/records/events.h"
#include "protocol/records/mail.h"
#include "protocol/records/quests.h"
#include "server/accounts/account.h"
#include "sim/economy/trader.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/quest_info_table.h"

// The journal's requests: quest claims and skips, mail, the dungeon pass's levels and the day's attendance stamps.
// Claims and mail pay chests and cards whose worth the holdings do not tell, so they are not balanced; what is checked
// is that each is paid once: a second claim, a second opening and a premium reward without the pass are refused, and a
// day is stamped at most once.

namespace orvane::sim {
namespace {

using namespace protocol;

const tables::DataTable& JournalRules() { return tables::StarterTables(); }

const tables::QuestList* JournalQuestRow(uint32_t questId) {
  return JournalRules().questinfoTable().FindQuestInfo(questId);
}

bool IsSelectionBox(uint32_t itemId) {
  const tables::ItemList* item = JournalRules().iteminfoTable().FindItem(itemId);
  return item && item->type == tables::ItemInfoTable::ItemType::SelectionBox;
}

uint32_t FirstChoiceOf(uint32_t boxId) {
  const auto choices = JournalRules().gachaBoxTable().FindSelectTableList(boxId);
  return choices.empty() ? 0 : choices.front()->itemId;
}

void ApplyJournalQuestList(const SC_QUEST_LIST& reply) { UserData().questListData.ApplyProtocol(reply); }

void LookAtTheQuests(Trader& trader) {
  trader.Send<SC_QUEST_LIST>(
      "look at the quests", Intent::Legal, [](const auto& handler) { GameServer().RequestQuestList(handler); }, {},
      ApplyJournalQuestList);
}

// A quest that the server holds is claimed: served when its goal is reached and its reward not yet taken.
void ClaimAQuest(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->journal.quests.empty()) return LookAtTheQuests(trader);
  std::vector<std::pair<uint32_t, server::QuestState>> held(account->journal.quests.begin(),
                                                            account->journal.quests.end());
  const auto& [questId, state] = trader.Pick(held);
  const tables::QuestList* row = JournalQuestRow(questId);
  if (!row) return trader.Mismatch(fmt::format("quest {} is held but has no row", questId));
  const bool isDue = state.goal >= row->lastGoal && !state.isRewarded;
  const uint32_t choice = IsSelectionBox(row->rewardItem) ? FirstChoiceOf(row->rewardItem) : 0;
  trader.Send<SC_QUEST_CLEAR>(
      "claim a quest", isDue ? Intent::Legal : Intent::Illegal,
      [questId, choice](const auto& handler) {
        GameServer().RequestQuestClear({.questId = questId, .selectId = choice, .isBonus = false}, handler);
      },
      {}, [](const SC_QUEST_CLEAR& reply) { MyAccount().exp = reply.exp; });
}

// What was claimed is never paid again: a quest whose reward is taken, and a one-off quest that is finished.
void ClaimAQuestAgain(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  std::vector<uint32_t> paid = account->journal.finished;
  for (const auto& [id, state] : account->journal.quests) {
    if (state.isRewarded) paid.push_back(id);
  }
  if (paid.empty()) return ClaimAQuest(trader);
  const uint32_t questId = trader.Pick(paid);
  trader.Send<SC_QUEST_CLEAR>("claim a quest again", Intent::Illegal, [questId](const auto& handler) {
    GameServer().RequestQuestClear({.questId = questId, .selectId = 0, .isBonus = false}, handler);
  });
}

// A hero pass step's premium reward needs the pass; without it the claim is refused.
void ClaimAPremiumStep(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  std::vector<uint32_t> steps;
  for (const auto& [id, state] : account->journal.quests) {
    const tables::QuestList* row = JournalQuestRow(id);
    if (row && row->questType == tables::QuestInfoTable::QuestType::HeroPass && state.goal >= row->lastGoal)
      steps.push_back(id);
  }
  if (steps.empty()) return ClaimAQuest(trader);
  const uint32_t questId = trader.Pick(steps);
  const tables::QuestList* row = JournalQuestRow(questId);
  const auto passRows = JournalRules().heroPassTable().GetPremiumPassLists(row->groupId);
  const auto buff = passRows.empty() ? account->shop.buffs.end() : account->shop.buffs.find(passRows.front()->buffId);
  const bool hasPass = buff != account->shop.buffs.end() && buff->second > trader.ServerNow().ticks;
  const server::QuestState& state = account->journal.quests.at(questId);
  const bool isDue =
      hasPass && !state.isBonusRewarded && row->checkCode != tables::QuestInfoTable::CheckCode::CompleteGroup;
  trader.Send<SC_QUEST_CLEAR>(
      "claim a pass step's premium reward", isDue ? Intent::Legal : Intent::Illegal, [questId](const auto& handler) {
        GameServer().RequestQuestClear({.questId = questId, .selectId = 0, .isBonus = true}, handler);
      });
}

// A skip costs its gems once, and is refused for a quest that is done, not held, or without the gems.
void SkipAQuest(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->journal.quests.empty()) return LookAtTheQuests(trader);
  std::vector<uint32_t> held;
  for (const auto& [id, state] : account->journal.quests) held.push_back(id);
  const uint32_t questId = trader.Pick(held);
  const tables::QuestList* row = JournalQuestRow(questId);
  if (!row) return;
  const server::QuestState& state = account->journal.quests.at(questId);
  const bool canSkip = row->instDoneGems > 0 && state.goal < row->lastGoal && account->gems >= row->instDoneGems;
  Holdings cost;
  if (canSkip) cost[JournalRules().iteminfoTable().FindItem(tables::ItemType::Cash)->id] = row->instDoneGems;
  trader.Send<SC_QUEST_COMPLETE>(
      "skip a quest", canSkip ? Intent::Legal : Intent::Illegal,
      [questId](const auto& handler) { GameServer().RequestHeroPassSkip({questId}, handler); }, cost, {},
      [](const SC_QUEST_COMPLETE&) { return Holdings{}; });
}

void LookAtTheMail(Trader& trader) {
  trader.Send<SC_MAIL_LIST>(
      "look at the mail", Intent::Legal, [](const auto& handler) { GameServer().RequestMailList(handler); }, {},
      [](const SC_MAIL_LIST& reply) { UserData().ApplyProtocol(reply); });
}

// A mail is opened once: its item comes, and the mail leaves the box.
void OpenAMail(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->journal.mail.empty()) return LookAtTheMail(trader);
  const server::Mail& mail = trader.Pick(account->journal.mail);
  const int64_t index = mail.index;
  const uint32_t choice = IsSelectionBox(mail.itemId) ? FirstChoiceOf(mail.itemId) : 0;
  trader.Send<SC_OPEN_MAIL>("open a mail", Intent::Either, [index, choice](const auto& handler) {
    GameServer().RequestMailOpen({index, choice}, handler);
  });
}

// A mail that has left the box, or was never sent, gives nothing.
void OpenAMailAgain(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const auto& box = account->journal.mail;
  const int64_t index = trader.random().GetRandomNumber(0, static_cast<int32_t>(account->journal.nextMailIndex) + 3);
  if (std::ranges::find(box, index, &server::Mail::index) != box.end()) return OpenAMail(trader);
  trader.Send<SC_OPEN_MAIL>("open a mail again", Intent::Illegal,
                            [index](const auto& handler) { GameServer().RequestMailOpen({index, 0}, handler); });
}

// The day's first look stamps each sheet; a later look on the same day stamps nothing.
void LookAtTheAttendance(Trader& trader) {
  const auto before = trader.Stored();
  if (!before) return;
  trader.Send<SC_EVENT_INFO>(
      "look at the attendance", Intent::Legal, [](const auto& handler) { GameServer().RequestEventInfo(handler); }, {},
      [&trader, monthly = before->journal.monthly, weekly = before->journal.weekly](const SC_EVENT_INFO& reply) {
        UserData().ApplyProtocol(reply);
        const auto after = trader.Stored();
        if (!after) return;
        for (const auto& [was, now] :
             {std::pair(monthly, after->journal.monthly), std::pair(weekly, after->journal.weekly)}) {
          const bool sameDay = was.stampedOn == now.stampedOn && was.table == now.table;
          if (sameDay && now.stamps != was.stamps) trader.Mismatch("a sheet was stamped twice in a day");
          if (now.stamps > was.stamps + 1 && was.table == now.table) trader.Mismatch("a look stamped two days");
        }
      });
}

void ClaimADungeonLevel(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const auto level = static_cast<uint8_t>(trader.random().GetRandomNumber(1, 12));
  const bool premium = trader.Chance(30);
  trader.Send<SC_DUNGEON_REWARD>("claim a dungeon level", Intent::Either, [level, premium](const auto& handler) {
    GameServer().RequestDungeonReward({.level = level, .premium = premium}, handler);
  });
}

}  // namespace

void AddJournalTrades(std::vector<TradeRow>& rows) {
  rows.push_back({"look at the quests", 2, LookAtTheQuests});
  rows.push_back({"claim a quest", 4, ClaimAQuest});
  rows.push_back({"claim a quest again", 2, ClaimAQuestAgain});
  rows.push_back({"claim a pass step's premium reward", 1, ClaimAPremiumStep});
  rows.push_back({"skip a quest", 2, SkipAQuest});
  rows.push_back({"look at the mail", 1, LookAtTheMail});
  rows.push_back({"open a mail", 2, OpenAMail});
  rows.push_back({"open a mail again", 1, OpenAMailAgain});
  rows.push_back({"look at the attendance", 1, LookAtTheAttendance});
  rows.push_back({"claim a dungeon level", 1, ClaimADungeonLevel});
}

}  // namespace orvane::sim
