/*
 * Settles a ranked match from the report of a player's client. ReportResult checks the report
 * against the open match, lets IsWin decide the outcome, then scores, records and pays it in that
 * order. What was decided and paid is kept in the account's lastSettlement, from which LastResult
 * builds the reply, so a repeated report gets an answer without being paid again.
 * ForfeitPlayedMatch covers the player who turns up elsewhere with the match still open.
 */
#include "server/game/result_operations.h"

#include "server/accounts/chests.h"
#include "server/accounts/ladder.h"
#include "server/game/inventory.h"
#include "server/game/journal_operations.h"
#include "server/game/profile_operations.h"
#include "server/game/ranking_rules.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kExpForWin = 20;
constexpr int32_t kExpForDefeat = 8;

// The clients compute the match, so a report is held only against what the room has seen. Draw is how a client claims a
// walk-over. A room that a restart has swept away contradicts nothing.
bool IsWin(const Place& place, MatchResult claim) {
  // An admitted defeat is taken at once, whatever the room has seen.
  if (claim == MatchResult::Lose) return false;
  // With no room or a bot in it there is no opponent's report to compare, so a claim of Win or
  // Draw counts as a win.
  if (!place || place.room->HasBot()) return true;

  const Seat& opponent = place.room->OpponentOf(*place.seat);
  // The first outcome noted in the room binds the second: if the opponent's seat holds a win, a
  // claim of Win here becomes a defeat.
  if (opponent.won) return !*opponent.won;
  if (place.seat->state == Seat::State::Gone) return false;
  // Draw wins only when the opponent's seat is Gone.
  return claim == MatchResult::Win || opponent.state == Seat::State::Gone;
}

REWARD_ITEM GoldOf(const Call& call) {
  return {ItemIdOf(call.tables, tables::ItemType::Gold), call.account.lastSettlement.gold};
}

void PayRewards(Call& call, const INGAME_QUEST_INFO& report) {
  Account& account = call.account;
  Settlement& settlement = account.lastSettlement;
  // The rank held before the match sets both the gold and the chest, so a promotion by this very
  // win does not raise them.
  const tables::Rank& rank = RankOf(call.tables, settlement.scoreBefore);
  // Gold is stored before Grant because GoldOf reads the amount from the settlement.
  settlement.gold = settlement.won ? rank.matchRewardWin : rank.matchRewardLose;
  Grant(call, GoldOf(call));
  GrantExp(call, settlement.won ? kExpForWin : kExpForDefeat);
  CountRankedMatch(call, settlement.won, report);

  if (settlement.keySaverUsed) {
    const uint32_t keySaver = ItemIdOf(call.tables, tables::ItemType::KeySaver);
    call.Send(op::ItemInfo.Encode({{keySaver, account.items.at(keySaver)}}));
  }
  if (settlement.won) {
    settlement.chestId = DrawChest(call.tables, call.world.random, rank.rankId);
    settlement.chestSlot = PlaceChest(account.chests, call.tables, settlement.chestId);
  }
}

SC_ARENA_MATCH_RESULT LastResult(Call& call) {
  const Account& account = call.account;
  const Settlement& settlement = account.lastSettlement;
  // The score gained is the difference from scoreBefore: 1200 before and 1225 now give a
  // battleScore of 25. The places are looked up afresh, so a repeated reply may show newer ones.
  SC_ARENA_MATCH_RESULT reply{.playGuid = settlement.playGuid,
                              .result = settlement.won ? MatchResult::Win : MatchResult::Lose,
                              .ladderScore = static_cast<float>(account.score),
                              .battleScore = static_cast<float>(account.score - settlement.scoreBefore),
                              .bonusScore = static_cast<float>(settlement.streakBonus),
                              .globalRanking = GlobalPlaceOf(call.world, account, call.now),
                              .localRanking = LocalPlaceOf(call.world, account, call.now),
                              .preLeague = RankOf(call.tables, settlement.scoreBefore).rankId,
                              .curLeague = RankOf(call.tables, account.score).rankId,
                              .winStreak = account.victoryKeys,
                              .keySaverUsed = settlement.keySaverUsed,
                              .dungeonPointInfo = {account.journal.dungeon.points, account.journal.dungeon.storage}};
  if (settlement.gold > 0) reply.rewardItem = {GoldOf(call)};
  // A chestSlot of 0 means that no chest is shown, as after a defeat.
  if (settlement.chestSlot != 0) reply.rewardBox = {{settlement.chestId, settlement.chestSlot}};
  if (settlement.streakBonus > 0) {
    reply.matchBonus = {MatchBonus::KeepWinStreak, static_cast<int16_t>(settlement.streakBonus)};
  }
  return reply;
}

SC_ARENA_MATCH_RESULT ReportResult(Call& call, const CS_ARENA_MATCH_RESULT& report) {
  Account& account = call.account;
  Require(report.result <= MatchResult::Draw, "A match ends in a win, a defeat or a draw.");
  if (!account.openMatch.isPlayed || report.playGuid != account.openMatch.playGuid) {
    // A report that does not fit the open match is accepted only as a repeat of the last settled
    // one. An empty playGuid is refused first, so that it cannot match a settlement that has none.
    Require(!report.playGuid.empty() && report.playGuid == account.lastSettlement.playGuid,
            ErrorCode::VS_MATCH_RESULT_MISMATCH_PLAYGUID);
    return LastResult(call);
  }

  const Place place = call.world.rooms.Find(report.playGuid);
  const bool won = IsWin(place, report.result);
  // Noted on the seat so that IsWin can hold the opponent's later report against it.
  if (place) place.seat->won = won;
  // Read before ScoreMatch, which may change the score. PayRewards and LastResult come last
  // because they read the settlement.
  const int32_t scoreBefore = account.score;
  ScoreMatch(account, call.tables, won);
  RecordPlayedMatch(call, place, report, won, scoreBefore);
  PayRewards(call, report.ingameQuest);
  return LastResult(call);
}

}  // namespace

void ForfeitPlayedMatch(Call& call) {
  OpenMatch& match = call.account.openMatch;
  if (!match.isPlayed) return;

  const Place place = call.world.rooms.Find(match.playGuid);
  // Rooms are not stored, so a match that a restart broke off could not be played on, and neither player left it. Its
  // result is taken while one is reported; after that it counts for nothing.
  if (!place && match.openedAt < call.world.startedAt.ticks) {
    // Clearing the match leaves the score untouched and ends the wait for its report.
    match = {};
    return;
  }
  if (place) place.seat->hasLeft = true;
  // The match is scored as a defeat, with no rewards paid here. This also covers a match without a
  // room that was opened since the server started.
  ScoreMatch(call.account, call.tables, false);
}

void Operations::AddResults() { OnceOn(op::ArenaMatchResult, ReportResult); }

}  // namespace orvane::server
