/*
 * Keeps the state of the rival league and its list of players. `SC_EVENT_INFO` says whether a
 * league runs and the player is in it, and must be applied before a ranking list, which is
 * otherwise left empty. The player's own entry is shared with the list, so a profile event updates
 * both at once.
 */
#include "client/account/ranking/user_rival_league.h"

#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "core/event_aggregator.h"
#include "engine/scene/clock.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {

UserRivalLeague::UserRivalLeague() {
  EventAggregator::Subscribe<events::UpdateProfile>(this, [this](const auto&) { UpdateMyData(); });
}

void UserRivalLeague::ApplyProtocol(const protocol::SC_EVENT_INFO& reply) {
  IsProgress = reply.rivalEventPeriod;
  HasMyLeague = reply.participation;
  SeasonCloseTime = reply.rivalEventEndTime;
  AwardID = reply.rivalAwardID;
}

void UserRivalLeague::ApplyProtocol(const protocol::SC_RIVAL_RANKING_LIST& reply) {
  constexpr int32_t kShortestRefreshSeconds = 10;
  const int32_t coolTime = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::RIVAL_RENEWAL_COOLTIME);
  // Set before the early return, so an empty list also starts the wait. A table value of 5 is
  // raised to 10 seconds, while 60 stays.
  RefreshTime = GameTime() + static_cast<float>(std::max(coolTime, kShortestRefreshSeconds));
  rivalDatas.clear();
  myRivalData = nullptr;
  if (!IsProgress || !HasMyLeague || reply.rivalList.empty()) return;

  for (const protocol::RIVALRANKER_INFO& rival : reply.rivalList) {
    rivalDatas.push_back(std::make_shared<RivalData>(RivalData{
        .PlayerCode = rival.playerCode,
        .ProfileIcon = rival.titleIcon,
        .Country = rival.country,
        .UserName = rival.userName,
        .RankPoint = rival.rankPoint,
        .StraightWinCount = static_cast<int32_t>(rival.consecutiveWins),
    }));
  }
  SortHighestFirst(rivalDatas, &RivalData::RankPoint);
  NumberPlaces(rivalDatas, &RivalData::RankPoint, &RivalData::RankNumber);
  // `NumberPlaces` needs the best row first, so the list is turned round only afterwards: 100, 90,
  // 80 become places 1, 2, 3 and are then kept as 3, 2, 1.
  std::ranges::reverse(rivalDatas);
  myRivalData = FindRecord(rivalDatas, &RivalData::PlayerCode, MyAccount().playerCode);
  UpdateMyData();
  ScoreType = reply.scoreType;
}

void UserRivalLeague::UpdateMyData() {
  if (!myRivalData) return;
  myRivalData->UserName = MyAccount().nickName;
  myRivalData->ProfileIcon = MyAccount().titleIcon;
  myRivalData->Country = MyAccount().playerCountry;
}

bool UserRivalLeague::HasRemainTime() const { return !IsTimeCoolEnded(SeasonCloseTime); }

bool UserRivalLeague::IsMyRival(uint64_t playerCode) const {
  // False once the season's closing time has passed, even though the list is still held.
  return IsProgressMyLeague() && FindRecord(rivalDatas, &RivalData::PlayerCode, playerCode);
}

RivalDataPtr UserRivalLeague::GetRivalData(int32_t index) const { return ValueAt(rivalDatas, index); }

}  // namespace orvane::inline client
