/*
 * Keeps the quests, attendance sheets and mailbox in the journal of the call's account up to date
 * and counts play towards them. Renewal comes first, because it decides which quests are held;
 * `Advance` then raises the ones that match and hands those that became complete to
 * `CountCompletion`, which may call `Advance` again. One `moved` list travels through that chain,
 * and `PushQuests` turns it into a single sync at the end. `CountGroups` and `CompleteQuest` do
 * not renew, so their callers must have done so before.
 */
#include "server/game/journal_rules.h"

#include <algorithm>
#include <functional>

#include "core/lists.h"
#include "server/accounts/ladder.h"
#include "server/game/inventory.h"
#include "server/game/journal_operations.h"
#include "server/game/server_texts.h"
#include "tables/lobby/dungeon_pass_table.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/season_event_table.h"
#include "tables/text_table.h"

// The server deals every quest and counts it; the client only shows what it is told. Periods end by the calendar, and
// whatever a handler touches is renewed first, so nothing needs a timer.

namespace orvane::server {

using namespace protocol;
using QuestType = tables::QuestInfoTable::QuestType;
using CheckCode = tables::QuestInfoTable::CheckCode;

namespace {

constexpr int64_t kTicksPerWeek = 7 * kTicksPerDay;
constexpr int32_t kMailDays = 30;
constexpr uint32_t kMonthlySheet = 1;
constexpr uint32_t kWeeklySheet = 2;
constexpr const char* kEventTitle = "EventSeasonFestival";

using QuestTest = std::function<bool(const tables::QuestList&)>;

// Periods are counted from tick zero, not from the player's first log-in, so they end for everyone
// at the same moment. The end lies strictly after `now`: with a period of 10, 19 gives 20, but 20
// gives 30.
int64_t EndOf(int64_t period, DateTime now) { return (now.ticks / period + 1) * period; }

// Null when no table row has the id. A journal may hold such a quest, so each caller tests the
// result.
const tables::QuestList* RowOf(const Call& call, uint32_t questId) {
  return call.tables.questinfoTable().FindQuestInfo(questId);
}

// `try_emplace` leaves a quest that is already held as it is, progress included, which is why
// dealing may be repeated on each renewal.
void Hold(Journal& journal, uint32_t questId) { journal.quests.try_emplace(questId); }

// Quests whose table row is gone are dropped as well, whatever type was asked for.
void DropType(Call& call, QuestType type) {
  std::erase_if(call.account.journal.quests, [&](const auto& held) {
    const tables::QuestList* row = RowOf(call, held.first);
    return !row || row->questType == type;
  });
}

// Run after `DropType` when progress must start anew, since `Hold` would otherwise keep the old
// counts.
void DealType(Call& call, QuestType type) {
  for (const tables::QuestList& row : call.tables.questinfoTable().records_QuestList) {
    if (row.questType == type) Hold(call.account.journal, row.questId);
  }
}

// Achievements and special quests are one-off: each is dealt once, and added content is dealt as it appears.
void DealOneOff(Call& call) {
  Journal& journal = call.account.journal;
  for (const tables::QuestList& row : call.tables.questinfoTable().records_QuestList) {
    const bool isOneOff = row.questType == QuestType::General || row.questType == QuestType::Special;
    // A finished quest may no longer be held, so without the look at `finished` it would be dealt
    // a second time.
    if (isOneOff && !Contains(journal.finished, row.questId)) Hold(journal, row.questId);
  }
}

// A hero's pass begins with its all-clear quest and its first step; each step that is done deals the next.
void DealHeroPasses(Call& call) {
  Journal& journal = call.account.journal;
  for (const auto& [heroId, hero] : call.account.heroes) {
    const auto steps = call.tables.heroPassTable().GetPremiumPassLists(heroId);
    // The last row of a pass is its all-clear, so fewer than two rows leave no step to deal.
    if (steps.size() < 2) continue;
    const uint32_t allClear = steps.back()->clearQuest;
    // The all-clear quest stands for the whole pass: once it is held or finished, the pass has
    // begun, and dealing the first step again would bring back one already done.
    if (journal.quests.contains(allClear) || Contains(journal.finished, allClear)) continue;
    Hold(journal, allClear);
    Hold(journal, steps.front()->clearQuest);
  }
}

bool IsDone(const tables::QuestList& row, const QuestState& state) { return state.goal >= row.lastGoal; }

QUEST_INFO InfoOf(uint32_t questId, const QuestState& state) {
  return {questId, state.goal, true, state.isRewarded, state.isBonusRewarded};
}

// States are looked up here and not when the ids were collected, so a quest that moved twice in
// one chain is sent once, with its final count. Ids no longer held are left out.
void PushQuests(Call& call, const std::vector<uint32_t>& questIds) {
  if (questIds.empty()) return;
  SC_QUEST_SYNC sync{.serverTime = call.now.ticks};
  for (const uint32_t id : questIds) {
    const auto held = call.account.journal.quests.find(id);
    if (held != call.account.journal.quests.end()) sync.questList.push_back(InfoOf(id, held->second));
  }
  call.Send(op::QuestSync.Encode(sync));
}

// Declared ahead because `Advance` and `CountCompletion` call each other.
void Advance(Call& call, const QuestTest& counts, int32_t amount, std::vector<uint32_t>& moved);

// The quests that count the completion of another.
void CountCompletion(Call& call, const tables::QuestList& row, std::vector<uint32_t>& moved) {
  const auto countCode = [&](CheckCode code) {
    // A completion counts as one, whatever amount brought it about.
    Advance(call, [code](const tables::QuestList& other) { return other.checkCode == code; }, 1, moved);
  };
  switch (row.questType) {
    case QuestType::Daily: return countCode(CheckCode::CompleteDaily);
    case QuestType::Weekly: return countCode(CheckCode::CompleteWeekly);
    case QuestType::General:
      // An achievement that itself counts a group is not counted as a completed achievement.
      if (row.checkCode != CheckCode::CompleteGroup) countCode(CheckCode::CompleteGeneral);
      return;
    case QuestType::HeroPass: {
      // The all-clear ends the chain: it has no next step and counts towards nothing further.
      if (row.checkCode == CheckCode::CompleteGroup) return;
      const auto steps = call.tables.heroPassTable().GetPremiumPassLists(row.groupId);
      // The next step is dealt, and pushed with the rest, so that the pass shows it at once.
      for (size_t i = 0; i + 2 < steps.size(); ++i) {
        // The bound leaves out the last step before the all-clear, which is held from the start.
        // With steps A, B, C and the all-clear, A deals B, B deals C, and C deals nothing.
        if (steps[i]->clearQuest != row.questId) continue;
        Hold(call.account.journal, steps[i + 1]->clearQuest);
        if (!Contains(moved, steps[i + 1]->clearQuest)) moved.push_back(steps[i + 1]->clearQuest);
      }
      // Moves the all-clear and milestone quests of the same pass by one.
      Advance(call, [&](const tables::QuestList& other) { return IsGroupOf(other, row); }, 1, moved);
      return;
    }
    default: return;
  }
}

// Counts first and then follows up on what became complete, so that a quest dealt on the way is not counted by the same
// event that dealt it.
void Advance(Call& call, const QuestTest& counts, int32_t amount, std::vector<uint32_t>& moved) {
  // Points at table rows and not at held quests, so the entries stay valid while `CountCompletion`
  // adds to the journal.
  std::vector<const tables::QuestList*> completed;
  for (auto& [id, state] : call.account.journal.quests) {
    const tables::QuestList* row = RowOf(call, id);
    // A quest that is done is passed over, so it enters `completed` only when it crosses its goal.
    // That also ends the recursion, as each further round needs a newly completed quest.
    if (!row || state.isRewarded || IsDone(*row, state) || !counts(*row)) continue;
    // What exceeds the goal is lost: 8 of 10 plus 5 is stored as 10.
    state.goal = std::min(state.goal + amount, row->lastGoal);
    if (!Contains(moved, id)) moved.push_back(id);
    if (IsDone(*row, state)) completed.push_back(row);
  }
  for (const tables::QuestList* row : completed) CountCompletion(call, *row, moved);
}

// Before a season's quests and pass are dealt anew, what was earned and not taken arrives by mail.
void CloseSeason(Call& call) {
  Journal& journal = call.account.journal;
  for (const auto& [id, state] : journal.quests) {
    const tables::QuestList* row = RowOf(call, id);
    if (!row || row->questType != QuestType::Season || state.isRewarded || !IsDone(*row, state)) continue;
    SendMail(call, "MailSeasonQuestTitle", "MailUnclaimedReward", {row->rewardItem, row->rewardCount});
  }
  CloseDungeonPass(call);
}

void RenewSeason(Call& call, const Season& season) {
  Journal& journal = call.account.journal;
  if (journal.season == season.number) return;
  // Season 0 marks a journal that has not had a season yet, so there is nothing to mail. Closing
  // must come before the drops and the reset of `dungeon` below, which wipe what it reads.
  if (journal.season != 0) CloseSeason(call);
  DropType(call, QuestType::Season);
  DropType(call, QuestType::Event);
  DealType(call, QuestType::Season);
  DealType(call, QuestType::Event);
  journal.dungeon = {.season = season.number};
  journal.season = season.number;
}

void Welcome(Call& call) {
  Journal& journal = call.account.journal;
  if (journal.isWelcomed) return;
  journal.isWelcomed = true;
  SendMail(call, "MailWelcomeTitle", "MailWelcomeText", {ItemIdOf(call.tables, tables::ItemType::Cash), 30});
}

// Stamps today on a sheet unless it is stamped or full. Answers whether it stamped.
bool Stamp(Call& call, StampSheet& sheet, uint32_t table, int64_t endsAt) {
  // A new sheet starts when the table changes or the old one has ended; the fields not named here,
  // the stamps among them, return to their defaults.
  if (sheet.table != table || call.now.ticks >= sheet.endsAt) sheet = {.table = table, .endsAt = endsAt};
  auto days = call.tables.seasonEventTable().FindDailyStamp(table);
  // Sorted so that the number of stamps is also the index of the next day: after 3 stamps,
  // `days[3]` is the fourth. A missed day therefore delays the sheet and skips no reward.
  StableSortBy(days, [](const tables::DailyStamp* day) { return day->stamp; });
  const int64_t today = call.now.Date().ticks;
  if (sheet.stampedOn == today || sheet.stamps >= days.size()) return false;

  const tables::DailyStamp& day = *days[sheet.stamps];
  ++sheet.stamps;
  sheet.stampedOn = today;
  SendMail(call, day.mailTitle.empty() ? "MailAttendanceTitle" : day.mailTitle,
           day.mailMsg.empty() ? "MailAttendanceText" : day.mailMsg, {day.rewardItemId, day.rewardItemCount},
           {day.stamp});
  return true;
}

}  // namespace

// The `checkId` of a group quest names the `groupId` it counts. The last condition keeps a quest
// that carries its own group's id from counting itself.
bool IsGroupOf(const tables::QuestList& group, const tables::QuestList& member) {
  const bool isGroup = group.checkCode == CheckCode::CompleteGroup || group.checkCode == CheckCode::CompleteGroupPart;
  return isGroup && group.questType == member.questType && group.checkId == member.groupId &&
         group.questId != member.questId;
}

void CountProgress(Call& call, CheckCode code, int32_t amount, uint32_t id) {
  // Renewed before counting, so that an event just after a period's end goes to the new quests and
  // not to those about to be dropped.
  RenewJournal(call);
  if (code == CheckCode::ShopItem) NoteDungeonPassPurchase(call, id);
  std::vector<uint32_t> moved;
  Advance(
      call,
      [&](const tables::QuestList& row) { return row.checkCode == code && (row.checkId == 0 || row.checkId == id); },
      amount, moved);
  PushQuests(call, moved);
}

void CountRankedMatch(Call& call, bool won, const INGAME_QUEST_INFO& report) {
  // The points must go to the current season's pass, so a season that has ended is closed before
  // they are earned.
  RenewJournal(call);
  EarnDungeonPoints(call, won);
  const auto total = [](const std::vector<PLAY_COUNTER>& counters) {
    int32_t sum = 0;
    for (const PLAY_COUNTER& counter : counters) sum += counter.count;
    return sum;
  };
  CountProgress(call, CheckCode::Match);
  CountProgress(call, CheckCode::LeagueMatch);
  // The hero is given as the id, so quests for this hero move along with those for any hero.
  CountProgress(call, CheckCode::UseHeroTotal, 1, call.account.heroId);
  if (won) {
    CountProgress(call, CheckCode::MatchWin);
    CountProgress(call, CheckCode::LeagueMatchWin);
  }
  if (const int32_t kills = total(report.huntMob); kills > 0) CountProgress(call, CheckCode::KillMonster, kills);
  if (const int32_t spells = total(report.useMagic); spells > 0) CountProgress(call, CheckCode::UseMagic, spells);
}

void CountGroups(Call& call, const tables::QuestList& member) {
  std::vector<uint32_t> moved;
  Advance(call, [&](const tables::QuestList& group) { return IsGroupOf(group, member); }, 1, moved);
  PushQuests(call, moved);
}

// The quest must be held, or `at` throws, and not yet done, because its completion is counted here
// without the check that `Advance` makes.
void CompleteQuest(Call& call, const tables::QuestList& row) {
  QuestState& state = call.account.journal.quests.at(row.questId);
  state.goal = row.lastGoal;
  // Starts with the quest itself, which `Advance` did not touch and would not report.
  std::vector<uint32_t> moved{row.questId};
  CountCompletion(call, row, moved);
  PushQuests(call, moved);
}

// `call.now` is fixed for the whole call, so a second run finds the periods current and deals none
// again. After three days away the daily quests are dealt once, not three times, as the next end
// is reckoned from now.
void RenewJournal(Call& call) {
  Journal& journal = call.account.journal;
  Welcome(call);
  if (call.now.ticks >= journal.dailyUntil) {
    DropType(call, QuestType::Daily);
    DealType(call, QuestType::Daily);
    journal.dailyUntil = EndOf(kTicksPerDay, call.now);
  }
  if (call.now.ticks >= journal.weeklyUntil) {
    DropType(call, QuestType::Weekly);
    DealType(call, QuestType::Weekly);
    journal.weeklyUntil = EndOf(kTicksPerWeek, call.now);
  }
  RenewSeason(call, SeasonAt(call.now));
  // These two run on each renewal, not at a period's end, since new rows or heroes may have
  // appeared since the last one.
  DealOneOff(call);
  DealHeroPasses(call);
  std::erase_if(journal.mail, [&](const Mail& mail) { return mail.expiresAt <= call.now.ticks; });
}

void SendMail(Call& call, std::string sender, std::string content, const REWARD_ITEM& item,
              std::vector<int64_t> values) {
  // Returns before an index is taken, so a mail that is not sent leaves no gap in the numbering.
  if (!call.tables.iteminfoTable().FindItem(item.itemId) || item.stack <= 0) return;
  Journal& journal = call.account.journal;
  const Mail mail{.index = journal.nextMailIndex++,
                  .type = static_cast<uint8_t>(MailType::System),
                  .sender = std::move(sender),
                  .content = std::move(content),
                  .values = std::move(values),
                  .itemId = item.itemId,
                  .stack = item.stack,
                  .receivedAt = call.now.ticks,
                  .expiresAt = (call.now + TimeSpan::FromDays(kMailDays)).ticks};
  journal.mail.push_back(mail);
  SC_MAIL_SYNC sync{.totalCount = static_cast<int32_t>(journal.mail.size()), .serverTime = call.now.ticks};
  // Only the new mail is sent, while `totalCount` gives the size of the whole mailbox.
  sync.mailList.push_back(MailInfoOf(call, mail));
  call.Send(op::MailSync.Encode(sync));
}

// The mailbox stores text keys, and the words are looked up here each time, so older mail follows
// a change of language.
MAIL_INFO MailInfoOf(const Call& call, const Mail& mail) {
  const tables::TextTable& texts = call.tables.textTable();
  return {mail.index,
          static_cast<MailType>(mail.type),
          ServerText(texts, mail.sender, call.account.language),
          ServerText(texts, mail.content, call.account.language, mail.values),
          mail.itemId,
          mail.stack,
          mail.receivedAt,
          mail.expiresAt};
}

SC_QUEST_LIST QuestListOf(Call& call) {
  RenewJournal(call);
  const Season season = SeasonAt(call.now);
  const Journal& journal = call.account.journal;
  SC_QUEST_LIST list{.dailyResetTime = journal.dailyUntil,
                     .weeklyResetTime = journal.weeklyUntil,
                     .serverTime = call.now.ticks,
                     .season = season.number,
                     .startTime = season.start.ticks,
                     .resetTime = season.end.ticks,
                     .preSeason = false};
  for (const auto& [id, state] : journal.quests) list.questList.push_back(InfoOf(id, state));
  list.titleList.push_back(static_cast<int32_t>(call.account.titleIcon));
  for (const uint32_t title : journal.titles) {
    // `titleIcon` already heads the list and must not appear twice.
    if (title != call.account.titleIcon) list.titleList.push_back(static_cast<int32_t>(title));
  }
  return list;
}

void DescribeJournal(Call& call, SC_EVENT_INFO& info) {
  RenewJournal(call);
  Journal& journal = call.account.journal;
  const Season season = SeasonAt(call.now);
  info.stampTable = kMonthlySheet;
  info.dailySeason = season.number;
  // Stamping comes before the sheet's fields are read, as it may start a new sheet with another
  // end. This sheet lasts until the season ends, the other until the week does. A second call on
  // the same day reports false and mails nothing.
  info.dailyStampChecked = Stamp(call, journal.monthly, kMonthlySheet, season.end.ticks);
  info.dailyStamp = journal.monthly.stamps;
  info.dailyStampSeasonTime = journal.monthly.endsAt;
  info.dailyEventTable = kWeeklySheet;
  info.dailyEventStampChecked = Stamp(call, journal.weekly, kWeeklySheet, EndOf(kTicksPerWeek, call.now));
  info.dailyEventStamp = journal.weekly.stamps;
  info.dailyEventTime = journal.weekly.endsAt;
  for (const auto& [id, state] : journal.quests) {
    const tables::QuestList* row = RowOf(call, id);
    if (row && row->questType == QuestType::Event) {
      info.eventQuest.push_back({ServerText(call.tables.textTable(), kEventTitle, call.account.language), row->groupId,
                                 season.end.ticks, id});
    }
  }
  info.dungeonInfo = DungeonInfoOf(call);
}

}  // namespace orvane::server
