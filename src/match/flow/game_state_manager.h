#pragma once

#include <map>
#include <memory>

#include "core/tracked.h"
#include "match/flow/game_state_queue.h"
#include "match/fwd.h"

namespace orvane::match {

class GameState;

/// The turn as each client walks it. A state asks the rules for one step; its processor presents the answer and
/// chooses the next state.
class GameStateManager final : public Tracked {
 public:
  explicit GameStateManager(OrvaneGame* game);
  ~GameStateManager() override;

  /// The present state stays in force during a delay. Changing to the present state enters it again.
  void ChangeState(GameStateType stateType, GameStateParamObject paramObject = {}, float delaySeconds = 0);
  /// To the oldest queued state, or to the finish state when there is none.
  void ChangeStateFromQueue();
  void BindQueueFinishState(GameStateType stateType, GameStateParamObject paramObject = {});

  /// An answer that the present state has no processor for is dropped.
  void OnEvent(rules::RuleEventType eventType, const rules::EventProtocolPtr& response);

  GameStateType currentStateType() const { return m_currentStateType; }
  GameStateQueue& GetQueue() { return m_stateQueue; }

 private:
  void ChangeStateNow(GameStateType stateType, const GameStateParamObject& paramObject);

  OrvaneGame* m_game;
  std::map<GameStateType, std::unique_ptr<GameState>> m_states;
  GameStateType m_currentStateType = GameStateType::None;
  GameStateQueue m_stateQueue;
  GameStateQueueElement m_queueFinishState{GameStateType::PlayerTurnActionDone};
};

}  // namespace orvane::match
