/*
 * Drives the turn as a loop of request and answer. ChangeState enters a state, OnEnter sends that
 * state's request to the rules, and OnEvent gives the answer to the processor registered for the
 * present state and the answer's type. Steps that have piled up wait in m_stateQueue, and
 * ChangeStateFromQueue works through them before it falls back to m_queueFinishState.
 * m_currentStateType decides which answers are taken, so it has to be set before a request goes
 * out.
 */
#include "match/flow/game_state_manager.h"

#include "client/toolbox/play_speed_changer.h"
#include "match/avatar/game_player.h"
#include "match/flow/cards/use_player_card_event_processor.h"
#include "match/flow/game_end_processor.h"
#include "match/flow/opening.h"
#include "match/flow/orvane_game_logic.h"
#include "match/flow/turn/block_choices.h"
#include "match/flow/turn/block_effect_event_processor.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

namespace {

// An empty parameter object, or one of another kind, gives NoSkip. This lets ActionDone and
// TurnEnd be entered without a parameter.
template <class Param>
rules::TurnSkipType SkipTypeOf(const GameStateParamObject& paramObject) {
  const Param* param = std::get_if<Param>(&paramObject);
  return param ? param->turnSkipType : rules::TurnSkipType::NoSkip;
}

}  // namespace

// The state and the answer type together form the key. Registering the same pair again replaces
// and destroys the earlier processor.
template <class Processor>
void GameStateManager::RegisterEventProcessor(GameStateType stateType, rules::RuleEventType responseType) {
  m_processors[{stateType, responseType}] = std::make_unique<Processor>(m_game);
}

// A state may take several answers: PlayerTurn has four processors, and PlayerTurnMove has one for
// BeforeMoveResponse and one for MoveResponse. Init has none, since entering it opens the match
// instead of asking the rules.
GameStateManager::GameStateManager(OrvaneGame* game) : m_game(game) {
  using enum GameStateType;
  using enum rules::RuleEventType;
  RegisterEventProcessor<SelectFirstTurnProcessor>(SelectFirstPlayer, SelectFirstTurnResponse);
  RegisterEventProcessor<TurnStartEventProcessor>(PlayerTurn, TurnInfoResponse);
  RegisterEventProcessor<UsePlayerCardEventProcessor>(PlayerTurn, UsePlayerCardResponse);
  RegisterEventProcessor<EscapePrisonWithBailProcessor>(PlayerTurn, EscapePrisonWithBailResponse);
  RegisterEventProcessor<AdminMoveBlockProcessor>(PlayerTurn, Admin_MoveBlockResponse);
  RegisterEventProcessor<RollDiceEventProcessor>(PlayerTurnRollDice, RollDiceResponse);
  RegisterEventProcessor<BeforeMoveEventProcessor>(PlayerTurnMove, BeforeMoveResponse);
  RegisterEventProcessor<MoveEventProcessor>(PlayerTurnMove, MoveResponse);
  RegisterEventProcessor<MoveDoneEventProcessor>(PlayerTurnMoveDone, MoveDoneResponse);
  RegisterEventProcessor<BlockEffectEventProcessor>(PlayerTurnBlockEffect, BlockEffectResponse);
  RegisterEventProcessor<ActionDoneEventProcessor>(PlayerTurnActionDone, ActionDoneResponse);
  RegisterEventProcessor<TurnEndEventProcessor>(PlayerTurnEnd, TurnEndResponse);
  RegisterEventProcessor<TurnFinishEventProcessor>(PlayerTurnFinish, TurnFinishResponse);
  RegisterEventProcessor<GameEndProcessor>(End, GameResultResponse);
}

// Defined here because the header only forward declares EventProcessor, and destroying the map of
// unique pointers needs the complete type.
GameStateManager::~GameStateManager() = default;

void GameStateManager::OnEvent(rules::RuleEventType eventType, const rules::EventProtocolPtr& response) {
  // The lookup uses the state at the moment the answer arrives. A MoveResponse that comes in
  // PlayerTurnMoveDone finds nothing and leaves no entry in the tracker.
  const auto found = m_processors.find({m_currentStateType, eventType});
  if (found == m_processors.end()) return;
  m_game->behaviourTracker().AddTrackerElement_EventProcessorStart(
      BehaviourTracker::GetEventTypeWithRuleEventType(eventType), response->playerNumber);
  found->second->OnEvent(response);
}

// None is ignored, so a match cannot be put back to its starting value. Without a delay the new
// state is entered before this call returns.
void GameStateManager::ChangeState(GameStateType stateType, GameStateParamObject paramObject, float delaySeconds) {
  if (stateType == GameStateType::None) return;
  if (delaySeconds <= 0) return ChangeStateNow(stateType, paramObject);
  // The parameters move into the callback, which has to own them until the delay is over.
  m_game->CallAfter(delaySeconds, {this, [this, stateType, paramObject = std::move(paramObject)] {
                                     ChangeStateNow(stateType, paramObject);
                                   }});
}

void GameStateManager::ChangeStateFromQueue() {
  // The finish state is copied, not taken, so it stays bound for later calls. With two arrivals
  // queued, the first two calls enter PlayerTurnMoveDone and the third enters the finish state.
  GameStateQueueElement next = m_stateQueue.Dequeue().value_or(m_queueFinishState);
  ChangeState(next.stateType, std::move(next.paramObject));
}

void GameStateManager::BindQueueFinishState(GameStateType stateType, GameStateParamObject paramObject) {
  m_queueFinishState = {stateType, std::move(paramObject)};
}

void GameStateManager::ChangeStateNow(GameStateType stateType, const GameStateParamObject& paramObject) {
  BehaviourTracker& tracker = m_game->behaviourTracker();
  if (m_currentStateType != GameStateType::None) tracker.AddTrackerElement_StateExit(m_currentStateType);
  // Set before OnEnter, which may change the state again or send a request whose answer is looked
  // up under this state.
  m_currentStateType = stateType;
  tracker.AddTrackerElement_StateEnter(stateType);
  OnEnter(stateType, paramObject);
}

// The states read with std::get must be entered with their own kind of parameter; another kind, or
// none, throws std::bad_variant_access.
void GameStateManager::OnEnter(GameStateType stateType, const GameStateParamObject& paramObject) {
  using enum GameStateType;
  OrvaneGameLogic& logic = *m_game->gameLogic;
  switch (stateType) {
    case None: return;
    case Init: return OpenMatch(m_game);
    case SelectFirstPlayer: return logic.RequestFirstTurn();
    case PlayerTurn: return logic.RequestTurnInfo();
    case PlayerTurnRollDice: return EnterRollDice(std::get<GameStateParamObject_RollDice>(paramObject));
    case PlayerTurnMove: return EnterMove(std::get<GameStateParamObject_Move>(paramObject));
    case PlayerTurnMoveDone: return EnterMoveDone(std::get<GameStateParamObject_MoveDone>(paramObject));
    case PlayerTurnBlockEffect: return EnterBlockEffect(std::get<GameStateParamObject_BlockEffect>(paramObject));
    case PlayerTurnActionDone: return logic.RequestActionDone(SkipTypeOf<GameStateParamObject_ActionDone>(paramObject));
    case PlayerTurnEnd:
      if (IsSpectator()) m_game->gameUi->HideItemShop();
      return logic.RequestTurnEnd(SkipTypeOf<GameStateParamObject_TurnEnd>(paramObject));
    case PlayerTurnFinish: return logic.RequestTurnFinish();
    case End: PlaySpeedChanger::Revert(); return logic.RequestGameResult();
  }
}

// When it answers true, the finish state has already been entered and its request made, so the
// caller must return at once.
bool GameStateManager::FinishOnDeath() {
  if (!m_game->DidAnyOfThePlayersDie()) return false;
  ChangeState(GameStateType::PlayerTurnFinish);
  return true;
}

void GameStateManager::EnterRollDice(const GameStateParamObject_RollDice& roll) {
  if (FinishOnDeath()) return;
  const tables::ActionCardData* card = roll.cardUseData ? roll.cardUseData->tableData() : nullptr;
  // Rolling needs a dice card and its dice result. If either is missing the turn goes on to
  // PlayerTurnActionDone without a parameter, which counts as not skipped.
  if (!card || !card->isDiceCard() || !roll.diceResult) return ChangeState(GameStateType::PlayerTurnActionDone);
  m_game->gameLogic->RequestRollDice(roll.targetPlayerNumber, roll.cardUseData, roll.diceResult->baseDiceNumber);
}

void GameStateManager::EnterMove(const GameStateParamObject_Move& move) {
  if (FinishOnDeath()) return;
  m_game->gameLogic->RequestBeforeMove(move.targetPlayerNumber, move.diceNumber, move.totalMoveCount);
}

void GameStateManager::EnterMoveDone(const GameStateParamObject_MoveDone& arrival) {
  if (FinishOnDeath()) return;
  m_game->gameLogic->RequestMoveDone(arrival.targetPlayerNumber, arrival.forceMoveType, arrival.prevStateOption,
                                     arrival.rollDiceMoveDoneElem);
}

void GameStateManager::EnterBlockEffect(const GameStateParamObject_BlockEffect& arrival) {
  GamePlayer* mover = m_game->FindGamePlayer(arrival.targetPlayerNumber);
  // Stored by value before the request goes out, so lastBlockInfo() still shows the old block
  // after the effect has changed the board.
  m_lastBlockInfo = *m_game->GetCurrentBlockOfPlayer(mover);
  ChooseAndRequestBlockEffect(mover, m_lastBlockInfo, arrival);
}

}  // namespace orvane::match
