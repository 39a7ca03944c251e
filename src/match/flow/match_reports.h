#pragma once

#include "client/account/result_battle_info.h"
#include "match/fwd.h"
#include "protocol/records/arena.h"
#include "protocol/records/event_modes.h"

namespace orvane::match {

// What the game server is told about a match that the rules have ended.

/// Also takes the quest counters of the match, which start afresh.
protocol::CS_ARENA_MATCH_RESULT MakeArenaMatchResultProtocol(const GamePlayer& local, bool hasWon);

/// Enters the answer in the account, and fetches the rivals, whose places it may have changed.
void ApplyArenaResult(const protocol::SC_ARENA_MATCH_RESULT& reply);

/// What decides the report of a Wanted match.
struct WantedOutcome {
  bool hasWon = false;
  int32_t stage = 0;
  int32_t lastStage = 0;
  /// The score is the monsters hunted rather than the stage.
  bool isHunting = false;
  /// The score of the last of the best players, if their list is full.
  std::optional<int32_t> scoreToRank = {};
};

/// Only a battle that may enter the ranking is sent along.
protocol::CS_MODE_WANTED_FINISH MakeWantedResultProtocol(const WantedOutcome& outcome, const WantedBattleInfo& battle);
protocol::CS_MODE_WANTED_FINISH MakeWantedResultProtocol(const GamePlayer& local, bool hasWon);

}  // namespace orvane::match
