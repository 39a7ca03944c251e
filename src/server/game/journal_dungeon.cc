/*
 * Tracks an account's progress through the dungeon pass and pays its rewards. Which levels are
 * open is worked out from the clock at each call and not stored; the account holds the points, a
 * bit mask of taken levels for the free and for the premium rewards, the premium flag and the
 * bonus store. Matches and gem purchases raise the points, a claim pays one reward and sets its
 * bit, and the closing mails what was reached but not taken. Claims and purchases renew the
 * journal before they read the pass.
 */
#include <algorithm>

#include "server/accounts/ladder.h"
#include "server/game/journal_operations.h"
#include "server/game/journal_rules.h"
#include "tables/lobby/dungeon_pass_table.h"
#include "tables/lobby/shop_item_table.h"

// The dungeon pass: points from ranked matches fill a track whose levels open one after another over the season. Points
// wait at the last open level; once every level is open and done they fill the bonus store, which is paid in gold when
// the season ends.

namespace orvane::server {

using namespace protocol;

namespace {

// The track runs the same every season.
const tables::DungeonSeason* TrackOf(const Call& call) {
  // Only the first row is used. Without one there is no track, and the client is told that it is
  // pre-season.
  const auto& seasons = call.tables.dungeonPassTable().records_DungeonSeason;
  return seasons.empty() ? nullptr : &seasons.front();
}

// Empty when there is no track. Callers take levels[k - 1] as level k and stop at the first level
// not reached, so the rows must come in rising order of level and points.
tables::Rows<tables::DungeonReward> LevelsOf(const Call& call) {
  const tables::DungeonSeason* track = TrackOf(call);
  return track ? call.tables.dungeonPassTable().FindDungeonPassRewardList(track->tableId)
               : tables::Rows<tables::DungeonReward>{};
}

// Level k opens after k - 1 equal parts of the season.
uint8_t OpenLevelOf(const Call& call, size_t levels) {
  if (levels == 0) return 0;
  const Season season = SeasonAt(call.now);
  const int64_t elapsed = call.now.ticks - season.start.ticks;
  // At least 1, because the next line divides by it.
  const int64_t length = std::max<int64_t>(1, season.end.ticks - season.start.ticks);
  // Multiplying before dividing keeps the fraction: with 10 levels in a 30-day season, 6 days in
  // gives 6 * 10 / 30 + 1 = level 3.
  const auto opened = static_cast<size_t>(elapsed * static_cast<int64_t>(levels) / length) + 1;
  return static_cast<uint8_t>(std::min(opened, levels));
}

int64_t NextOpeningOf(const Call& call, uint8_t openLevel, size_t levels) {
  const Season season = SeasonAt(call.now);
  // With every level open, or no levels at all, the next change is the season's end; this also
  // keeps zero out of the division below.
  if (openLevel >= levels) return season.end.ticks;
  const int64_t length = season.end.ticks - season.start.ticks;
  // Rounds up, to agree with the rounding down in OpenLevelOf. With a length of 10 ticks and 3
  // levels, level 2 opens at tick 4: at tick 3 the formula there still gives level 1.
  return season.start.ticks + (length * openLevel + static_cast<int64_t>(levels) - 1) / static_cast<int64_t>(levels);
}

// Level 1 is the lowest bit, so level 3 gives 4. A level outside 1 to 32 has no bit and gives 0,
// which would always look untaken; ClaimDungeonLevel refuses such a level.
uint32_t BitOf(int32_t level) { return level >= 1 && level <= 32 ? 1U << (level - 1) : 0; }

}  // namespace

DUNGEON_INFO DungeonInfoOf(Call& call) {
  const Season season = SeasonAt(call.now);
  const DungeonPass& pass = call.account.journal.dungeon;
  const tables::DungeonSeason* track = TrackOf(call);
  const size_t levels = LevelsOf(call).size();
  const uint8_t openLevel = OpenLevelOf(call, levels);
  return {.table = track ? track->tableId : 0,
          .season = season.number,
          .openLevel = openLevel,
          .rewardLevel = pass.takenFree,
          .rewardPremium = pass.takenPremium,
          .point = pass.points,
          .storage = pass.storage,
          .premiumAccess = pass.hasPremium,
          .startTime = season.start.ticks,
          .resetTime = season.end.ticks,
          .updateTime = NextOpeningOf(call, openLevel, levels),
          .preSeason = track == nullptr,
          .shopId = track ? track->shopId : 0};
}

void EarnDungeonPoints(Call& call, bool won) {
  DungeonPass& pass = call.account.journal.dungeon;
  const auto levels = LevelsOf(call);
  // Past this check the open level is at least 1, so the index below stays within the rows.
  if (levels.empty()) return;

  const uint8_t openLevel = OpenLevelOf(call, levels.size());
  const int32_t ceiling = levels[openLevel - 1]->point;
  const int32_t gain = IntOf(call.tables, won ? Constant::DUNGEONPASS_WIN_POINT : Constant::DUNGEONPASS_LOSE_POINT);
  // With 95 points, a gain of 10 and a ceiling of 100, the points stop at 100 and 5 are left over.
  // Those 5 go to the store only when the last level is open; before that they are lost.
  const int32_t overflow = std::max(0, pass.points + gain - ceiling);
  pass.points = std::min(pass.points + gain, ceiling);
  if (openLevel == levels.size()) {
    pass.storage = std::min(pass.storage + overflow, IntOf(call.tables, Constant::DUNGEONPASS_STORAGE_SIZE));
  }
}

// A purchase of any other shop item is ignored, so the caller need not check the id first.
void NoteDungeonPassPurchase(Call& call, uint32_t shopId) {
  const tables::DungeonSeason* track = TrackOf(call);
  if (track && track->shopId == shopId) call.account.journal.dungeon.hasPremium = true;
}

// Reads the pass without marking anything as taken or emptying the store, so a second call on the
// same pass would send the same mails again.
void CloseDungeonPass(Call& call) {
  const DungeonPass& pass = call.account.journal.dungeon;
  for (const tables::DungeonReward* level : LevelsOf(call)) {
    // The points needed rise with the level, so no later level can have been reached either.
    if (pass.points < level->point) break;
    if ((pass.takenFree & BitOf(level->level)) == 0) {
      SendMail(call, "MailDungeonPassTitle", "MailDungeonLevelText", {level->rewardItemId, level->rewardItemCount});
    }
    if (pass.hasPremium && (pass.takenPremium & BitOf(level->level)) == 0) {
      SendMail(call, "MailDungeonPassTitle", "MailDungeonPremiumText",
               {level->premiumRewardItemId, level->premiumRewardItemCount});
    }
  }
  const int32_t gold = pass.storage * IntOf(call.tables, Constant::DUNGEONPASS_PAYBACK_RATE);
  SendMail(call, "MailGoldMineTitle", "MailGoldMineText", {ItemIdOf(call.tables, tables::ItemType::Gold), gold});
}

SC_DUNGEON_REWARD ClaimDungeonLevel(Call& call, const CS_DUNGEON_REWARD& request) {
  RenewJournal(call);
  DungeonPass& pass = call.account.journal.dungeon;
  const tables::DungeonSeason* track = TrackOf(call);
  const tables::DungeonReward* level =
      track ? call.tables.dungeonPassTable().FindDungeonPassReward(track->tableId, request.level) : nullptr;
  Require(level != nullptr && BitOf(level->level) != 0, ErrorCode::DUNGEON_REWARD_NOT_FOUND);
  // A level needs both its opening time and its points.
  Require(request.level <= OpenLevelOf(call, LevelsOf(call).size()) && pass.points >= level->point,
          ErrorCode::DUNGEON_REWARD_NOT_UNLOCK);
  Require(!request.premium || pass.hasPremium, ErrorCode::DUNGEON_REWARD_NOT_PREIMUM);
  // A reference to the mask of the chosen track, so that the duplicate check and the mark below
  // work on the same one.
  uint32_t& taken = request.premium ? pass.takenPremium : pass.takenFree;
  Require((taken & BitOf(level->level)) == 0, ErrorCode::DUNGEON_REWARD_DUPLICATE);

  taken |= BitOf(level->level);
  const REWARD_ITEM reward = request.premium ? REWARD_ITEM{level->premiumRewardItemId, level->premiumRewardItemCount}
                                             : REWARD_ITEM{level->rewardItemId, level->rewardItemCount};
  const Payout payout = PayReward(call, reward);
  CountProgress(call, tables::QuestInfoTable::CheckCode::DungeonRewardCount);
  return {.level = request.level,
          .premium = request.premium,
          .rewardLevel = pass.takenFree,
          .rewardPremium = pass.takenPremium,
          .rewardItem = payout.item,
          .rewardPack = payout.pack};
}

// Buys the missing points of the level in progress, which must be open.
SC_DUNGEON_UNLOCK UnlockDungeonLevel(Call& call) {
  RenewJournal(call);
  DungeonPass& pass = call.account.journal.dungeon;
  const tables::DungeonSeason* track = TrackOf(call);
  Require(track != nullptr, ErrorCode::DUNGEON_UNLOCK_NOT_FOUND);
  const auto& table = call.tables.dungeonPassTable();
  const tables::DungeonReward* inProgress = table.FindDungeonPassRewardPoint(track->tableId, pass.points);
  Require(inProgress != nullptr, ErrorCode::DUNGEON_UNLOCK_NOT_FOUND);
  // If the points already meet the row that was found, the level to buy is the one after it. Past
  // the last level the lookup below finds nothing and the purchase is refused.
  const int32_t skipLevel = inProgress->level + (pass.points >= inProgress->point ? 1 : 0);
  const tables::DungeonReward* target = table.FindDungeonPassReward(track->tableId, skipLevel);
  Require(target != nullptr && skipLevel <= OpenLevelOf(call, LevelsOf(call).size()),
          ErrorCode::DUNGEON_UNLOCK_NOT_FOUND);

  // Only the missing points are charged: from 150 to a level at 200, at 3 gems a point, the price
  // is 150 gems.
  const int64_t price = int64_t{target->point - pass.points} * IntOf(call.tables, Constant::DUNGEONPASS_COST_PER_POINT);
  Require(call.account.gems >= price, ErrorCode::DUNGEON_UNLOCK_SHORT_GOOD);
  call.account.gems -= price;
  call.Send(op::ResourceInfo.Encode({{ItemIdOf(call.tables, tables::ItemType::Cash), call.account.gems}}));
  // Only the points move. The level's reward is still to be claimed through ClaimDungeonLevel.
  pass.points = target->point;
  return {static_cast<uint8_t>(target->level), pass.points};
}

}  // namespace orvane::server
