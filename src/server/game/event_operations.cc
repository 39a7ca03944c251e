#include "server/accounts/ladder.h"
#include "server/game/result_operations.h"
#include "server/game/shop_rules.h"

// No event, quest or mail is offered, but the client reloads whatever has run out, so every time lies ahead. The shops
// tell their own part.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int64_t kTicksPerWeek = 7 * kTicksPerDay;

// Ticks count from the start of a Monday, so weeks end on Sunday night.
int64_t EndOf(int64_t period, DateTime now) { return (now.ticks / period + 1) * period; }

SC_EVENT_INFO EventInfo(Call& call) {
  const Season season = SeasonAt(call.now);
  SC_EVENT_INFO info;
  info.serverTime = call.now.ticks;
  DescribeShops(call, info);
  info.regularSeason = season.number;
  info.previousRegularSeason = season.number - 1;
  info.seasonUpdate = season.end.ticks;
  info.dailyStampSeasonTime = season.end.ticks;
  info.dungeonInfo = {.startTime = season.start.ticks, .resetTime = season.end.ticks};
  info.rivalEventPeriod = true;
  info.participation = true;
  info.rivalEventEndTime = season.end.ticks;
  return info;
}

SC_EVENT_SYNC EventSync(Call& call) {
  SC_EVENT_SYNC sync;
  sync.serverTime = call.now.ticks;
  DescribeShopResets(call, sync);
  return sync;
}

SC_QUEST_LIST QuestList(Call& call) {
  const Season season = SeasonAt(call.now);
  return {.dailyResetTime = EndOf(kTicksPerDay, call.now),
          .weeklyResetTime = EndOf(kTicksPerWeek, call.now),
          .titleList = {static_cast<int32_t>(call.account.titleIcon)},
          .serverTime = call.now.ticks,
          .season = season.number,
          .startTime = season.start.ticks,
          .resetTime = season.end.ticks,
          .preSeason = false};
}

SC_MAIL_LIST MailList(Call& call) { return {.serverTime = call.now.ticks}; }

}  // namespace

void Operations::AddEvents() {
  On(op::GetEventInfo, EventInfo);
  On(op::GetEventSync, EventSync);
  On(op::GetQuestList, QuestList);
  On(op::GetMailList, MailList);
}

}  // namespace orvane::server
