#pragma once

#include <map>
#include <memory>
#include <utility>

#include "core/tracked.h"
#include "match/flow/game_state_queue.h"
#include "match/fwd.h"
#include "rules/board/block_info.h"

namespace orvane::match {

class EventProcessor;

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
  /// The block whose effect is being settled, as it was before that.
  const rules::BlockInfo& lastBlockInfo() const { return m_lastBlockInfo; }

 private:
  template <class Processor>
  void RegisterEventProcessor(GameStateType stateType, rules::RuleEventType responseType);
  void ChangeStateNow(GameStateType stateType, const GameStateParamObject& paramObject);
  void OnEnter(GameStateType stateType, const GameStateParamObject& paramObject);
  void EnterRollDice(const GameStateParamObject_RollDice& roll);
  void EnterMove(const GameStateParamObject_Move& move);
  void EnterMoveDone(const GameStateParamObject_MoveDone& arrival);
  void EnterBlockEffect(const GameStateParamObject_BlockEffect& arrival);
  /// Goes to the finish of the turn, and answers true, when a player has died.
  bool FinishOnDeath();

  OrvaneGame* m_game;
  std::map<std::pair<GameStateType, rules::RuleEventType>, std::unique_ptr<EventProcessor>> m_processors;
  GameStateType m_currentStateType = GameStateType::None;
  GameStateQueue m_stateQueue;
  GameStateQueueElement m_queueFinishState{GameStateType::PlayerTurnActionDone};
  rules::BlockInfo m_lastBlockInfo;
};

}  // namespace orvane::match
