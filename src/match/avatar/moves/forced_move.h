#pragma once

#include <string>

#include "rules/events/skill_result.h"

namespace orvane::match {

/// Where an avatar is put in one go. A teleport result converts to it; none, or block 0, is no move.
struct ForcedMove {
  ForcedMove(uint32_t destBlockNum, rules::StatusEffectResultPtr seResult = nullptr)
      : destBlockNum(destBlockNum), seResult(std::move(seResult)) {}
  ForcedMove(const rules::TeleportResultPtr& result)
      : ForcedMove(result ? result->destBlockNum : 0, result ? result->seResult : nullptr) {}

  uint32_t destBlockNum;
  /// The status effects that end because the player moves.
  rules::StatusEffectResultPtr seResult;
};

/// The effects that play where an avatar vanishes and where it shows up again. An empty path plays nothing.
struct MoveEffects {
  std::string preMove = {};
  std::string postMove = {};
};

/// The seconds of a teleport: before the avatar shrinks, of its shrinking, and of its growing.
struct TeleportTimes {
  float firstDelayTime = 0;
  float inScaleTime = 1;
  float outScaleTime = 1;
};

}  // namespace orvane::match
