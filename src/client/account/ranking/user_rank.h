#pragma once

#include <cstdint>
#include <optional>

#include "protocol/records/account.h"
#include "protocol/records/arena.h"
#include "protocol/records/ranking.h"

namespace orvane::inline client {

/// The player's standing on the ladder.
struct UserRank {
  /// How the last season ended.
  struct PrevSeasonData {
    bool HasData = false;  // The player took part in it.
    bool IsPreSeason = false;
    int32_t Rank = 0;
    int32_t RankPoint = 0;
    uint32_t AwardID = 0;
  };

  /// From a change of season until the lobby has presented it.
  std::optional<PrevSeasonData> PrevSeason;
  int32_t RankPoint = 0;
  int32_t GlobalRank = 0;
  int32_t LocalRank = 0;

  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  void ApplyProtocol(const protocol::SC_ARENA_MATCH_RESULT& reply);
  void ApplyProtocol(const protocol::SC_SEASON_CHANGED_NOTICE& notice);
  void ClearMyRank() { GlobalRank = LocalRank = 0; }
  void ClearPrevSeasonData() { PrevSeason.reset(); }
};

}  // namespace orvane::inline client
