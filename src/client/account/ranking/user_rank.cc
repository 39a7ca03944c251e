/*
 * Copies the player's ladder points and places out of server messages, and keeps the result of an
 * ended season apart from the running numbers.
 */
#include "client/account/ranking/user_rank.h"

#include "core/numbers.h"

namespace orvane::inline client {

void UserRank::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  RankPoint = ToInt(reply.arenaScore);
  GlobalRank = reply.globalRanking;
  LocalRank = reply.localRanking;
}

void UserRank::ApplyProtocol(const protocol::SC_ARENA_MATCH_RESULT& reply) {
  RankPoint = ToInt(reply.ladderScore);
  GlobalRank = reply.globalRanking;
  LocalRank = reply.localRanking;
}

void UserRank::ApplyProtocol(const protocol::SC_SEASON_CHANGED_NOTICE& notice) {
  constexpr uint8_t kPlayedLastSeason = 3;
  // Replaces a summary that is still waiting. `HasData` is true only for status 3, but the other
  // fields are filled in either way.
  PrevSeason = PrevSeasonData{
      .HasData = notice.lastLoginStatus == kPlayedLastSeason,
      .IsPreSeason = notice.isPreseason,
      .Rank = notice.globalRank,
      .RankPoint = notice.rankPoint,
      .AwardID = notice.awardID,
  };
}

}  // namespace orvane::inline client
