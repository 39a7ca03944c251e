/*
 * Keeps the free and the premium reward track of the dungeon pass in step with the server. A full
 * reply replaces everything and recomputes both marks of each step, reached and still to be taken;
 * smaller replies change the points and recompute only the first.
 */
#include "client/account/events/dungeon_pass_info.h"

#include "client/assets/client_tables.h"
#include "tables/lobby/dungeon_pass_table.h"

namespace orvane::inline client {

namespace {

void MarkTakenSteps(std::vector<DungeonPassRewardGetCheck>& track, uint32_t takenMask) {
  constexpr size_t kMaskBits = 32;
  // A set bit means taken: a mask of 5 clears rewardGet for steps 0 and 2 and sets it for step 1.
  // The remainder keeps the shift below the width of the mask.
  for (size_t step = 0; step < track.size(); ++step) track[step].rewardGet = (takenMask >> step % kMaskBits & 1) == 0;
}

}  // namespace

void DungeonPassInfo::Apply(const protocol::DUNGEON_INFO& info) {
  tableId = info.table;
  season = info.season;
  openLevel = info.openLevel;
  rewardLevel = info.rewardLevel;
  rewardPremium = info.rewardPremium;
  point = info.point;
  storage = info.storage;
  startTime = info.startTime;
  resetTime = info.resetTime;
  updateTime = info.updateTime;
  dungeonPassPremium = info.premiumAccess;
  dungeonPassPreseason = info.preSeason;
  dungeonPassShopID = info.shopId;
  // Must come before the two checks below, because it sizes the tracks that they walk through, and
  // after tableId and point are set, because it reads both.
  DungeonPassRewardArrivalCheck();
  DungeonPassRewardCheck(rewardLevel);
  DungeonPassRewardPremiumCheck(rewardPremium);
}

void DungeonPassInfo::ApplyDungeonPassPointData(const protocol::DUNGEON_POINT_INFO& info) {
  point = info.point;
  storage = info.storage;
  DungeonPassRewardArrivalCheck();
}

void DungeonPassInfo::ApplyDungeonPassUnlock(const protocol::SC_DUNGEON_UNLOCK& reply) {
  point = reply.point;
  DungeonPassRewardArrivalCheck();
}

void DungeonPassInfo::DungeonPassRewardCheck(uint32_t takenMask) { MarkTakenSteps(dungeonPassRewardList, takenMask); }

void DungeonPassInfo::DungeonPassRewardPremiumCheck(uint32_t takenMask) {
  MarkTakenSteps(dungeonPassRewardPremiumList, takenMask);
}

void DungeonPassInfo::DungeonPassRewardArrivalCheck() {
  const tables::Rows<tables::DungeonReward> steps = Tables().dungeonPassTable().FindDungeonPassRewardList(tableId);
  for (auto* track : {&dungeonPassRewardList, &dungeonPassRewardPremiumList}) {
    // Existing steps keep their taken marks; added ones start as not yet taken.
    track->resize(steps.size());
    for (size_t step = 0; step < steps.size(); ++step) (*track)[step].rewardArrival = point >= steps[step]->point;
  }
}

}  // namespace orvane::inline client
