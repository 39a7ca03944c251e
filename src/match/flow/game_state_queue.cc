/*
 * Keeps pending states in a deque, adding at the back and taking from the front.
 */
#include "match/flow/game_state_queue.h"

namespace orvane::match {

void GameStateQueue::Enqueue(GameStateType stateType, GameStateParamObject paramObject) {
  m_elements.push_back({stateType, std::move(paramObject)});
}

void GameStateQueue::Enqueue(const rules::Arrivals& arrivals) {
  for (const auto& [playerNumber, forceMoveType, prevStateOption] : arrivals) {
    // The roll element is left empty, as an arrival carries none.
    Enqueue(GameStateType::PlayerTurnMoveDone,
            GameStateParamObject_MoveDone{playerNumber, forceMoveType, prevStateOption});
  }
}

// Empty gives nullopt, which ChangeStateFromQueue turns into its finish state.
std::optional<GameStateQueueElement> GameStateQueue::Dequeue() {
  if (m_elements.empty()) return std::nullopt;
  GameStateQueueElement oldest = std::move(m_elements.front());
  m_elements.pop_front();
  return oldest;
}

}  // namespace orvane::match
