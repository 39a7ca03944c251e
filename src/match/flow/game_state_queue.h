#pragma once

#include <deque>
#include <optional>

#include "match/flow/game_state_params.h"
#include "match/flow/game_state_type.h"
#include "rules/engine/follow_ups.h"

namespace orvane::match {

struct GameStateQueueElement {
  GameStateType stateType = GameStateType::None;
  GameStateParamObject paramObject = {};
};

/// The states that are still to be gone through before the turn goes on, oldest first.
class GameStateQueue {
 public:
  void Enqueue(GameStateType stateType, GameStateParamObject paramObject);
  /// A `PlayerTurnMoveDone` for each.
  void Enqueue(const rules::Arrivals& arrivals);
  std::optional<GameStateQueueElement> Dequeue();
  void ClearQueue() { m_elements.clear(); }

 private:
  std::deque<GameStateQueueElement> m_elements;
};

}  // namespace orvane::match
