/*
 * Answers the client's two event requests, the full event info and the shorter sync. Both handlers
 * store the request's language on the account and stamp the reply with the call's time. The full
 * reply takes the season's number and both end times from one season lookup, while DescribeShops
 * and DescribeJournal fill in the rest of the same struct.
 */
#include "server/accounts/ladder.h"
#include "server/game/journal_operations.h"
#include "server/game/result_operations.h"
#include "server/game/season_rules.h"
#include "server/game/shop_rules.h"

// The client reloads whatever has run out, so every time lies ahead. The shops and the journal tell their own parts.

namespace orvane::server {

using namespace protocol;

namespace {

SC_EVENT_INFO EventInfo(Call& call, const CS_LOCALE_INFO& request) {
  call.account.language = request.language;
  const Season season = SeasonAt(call.now);
  SC_EVENT_INFO info;
  info.serverTime = call.now.ticks;
  DescribeShops(call, info);
  info.regularSeason = season.number;
  info.previousRegularSeason = season.number - 1;
  info.seasonUpdate = season.end.ticks;
  info.awardID = kSeasonAwardId;
  info.rivalAwardID = kSeasonAwardId;
  DescribeJournal(call, info);
  info.rivalEventPeriod = true;
  info.participation = true;
  info.rivalEventEndTime = season.end.ticks;
  info.lastGuildRankerList = LastSeasonsTopGuilds(call.world);
  // The count comes from the list just stored, so the two agree; it travels as one byte.
  info.lastGuildRankerCount = static_cast<uint8_t>(info.lastGuildRankerList.size());
  return info;
}

SC_EVENT_SYNC EventSync(Call& call, const CS_LOCALE_INFO& request) {
  call.account.language = request.language;
  SC_EVENT_SYNC sync;
  sync.serverTime = call.now.ticks;
  DescribeShopResets(call, sync);
  return sync;
}

}  // namespace

void Operations::AddEvents() {
  On(op::GetEventInfo, EventInfo);
  On(op::GetEventSync, EventSync);
}

}  // namespace orvane::server
