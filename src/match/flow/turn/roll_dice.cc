/*
 * Shows the outcome of a dice roll and sends the turn on; the numbers come from m_response and
 * nothing is rolled here. RunProcess first plays an escape from prison, then either the training
 * teleport or the roll's skills, objects and status effects. Each path leaves through EndProcess:
 * to the move, to the arrival, to the end of the action or to the end of the turn.
 */
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/game_data.h"
#include "rules/events/card_use_data.h"
#include "rules/events/move_results.h"

namespace orvane::match {

namespace {

constexpr float kNoMoveSeconds = 1;

}  // namespace

Routine RollDiceEventProcessor::RunProcess() {
  const uint32_t playerNumber = m_response->playerNumber;
  co_await ProcessEscapePrison();
  if (const rules::CardOwnFuncApplyResultPtr teleport = rules::FindTrainingTeleport(*m_response)) {
    // The same reply is the teleport's callback and the thing waited for, so its value may be read
    // only after the co_await.
    const Reply<bool> hasMoved;
    m_player->ProcessTeleportFromCard(teleport->applyArg->playerCardData->tableData, /*isTeleportPlayer=*/false,
                                      hasMoved);
    co_await hasMoved;
    // The teleport takes the place of the roll's move, so without it the seat has done all it could.
    if (!*hasMoved) co_return EndProcess(GameStateType::PlayerTurnActionDone);
    co_return EndProcess(GameStateType::PlayerTurnMoveDone, GameStateParamObject_MoveDone{playerNumber});
  }

  co_await ProcessRollEffects();
  // Asked before the check for zero: if the effects killed somebody, the turn must finish even
  // with a totalMoveCount of 0.
  if (!m_game->IsAllPlayerAlive() || m_game->ruleManagerData->DidGameEnd())
    co_return EndProcess(GameStateType::PlayerTurnFinish);
  if (m_response->totalMoveCount == 0) {
    co_await ProcessMoveFail();
    co_return EndProcess(GameStateType::PlayerTurnActionDone);
  }
  EndProcess(GameStateType::PlayerTurnMove,
             GameStateParamObject_Move{playerNumber, m_response->diceNumber, m_response->totalMoveCount});
}

Routine RollDiceEventProcessor::ProcessEscapePrison() {
  // This depends on how the turn began, so a prisoner whose roll fails passes through it too. The
  // effects further down need a real escape.
  if (m_player->IsInPrisonOnTurnStart) {
    Track(ProcessType::EscapePrison, "ExitPrison");
    co_await Completion([&](Action done) {
      m_game->gameUi->ExitPrison(m_player, m_player->BreakMovementLockOnCurrentTurn(), m_response->diceNumber, done);
    });
  }
  if (!m_response->escapePrisonData || !m_response->escapePrisonData->isEscaped()) co_return;
  const GameBlock* gate = m_game->mapLoader->FindBlock(m_player->currentBlockNum);
  co_await Completion([&](Action done) { m_player->EffectEscapePrison(gate, m_response->seResultEscapePrison, done); });
  co_await RunCardOwnFuncs(m_game, m_response->cardOwnResultEscapePrisonByDice);
}

Routine RollDiceEventProcessor::ProcessRollEffects() {
  m_game->CheckAndAddHeroQuestSkill(m_response->skillBR);
  co_await ShowSkill(m_player, m_response->skillBR, AttackReason::RollDice);
  if (m_game->IsAllPlayerAlive() && !m_response->blockStuffApplyResults.empty()) {
    Track(ProcessType::BlockStuff);
    co_await Completion(
        [&](Action done) { m_game->ProcessApplyBlockStuffs(m_response->blockStuffApplyResults, done); });
  }
  if (m_game->IsAllPlayerAlive()) co_await ProcessRollDiceStatusEffectApply(m_response->seResultEscapePrison);
}

Routine RollDiceEventProcessor::ProcessRollDiceStatusEffectApply(rules::StatusEffectResultPtr result) {
  if (!HasChanges(result)) co_return;
  Track(ProcessType::StatusEffect);
  // Started without waiting, so that the icons change while the effects play. The wait at the end
  // keeps the next step from overlapping them.
  const RoutineHandle effects = m_game->StartRoutine(ShowStatusEffects(m_player, result));
  m_player->ModifyStatusEffectUI(result);
  co_await effects;
}

Routine RollDiceEventProcessor::ProcessMoveFail() {
  m_player->ShowTurnEffect(false);
  // Somebody who has escaped can still have no steps to walk; for them only the pause of 1 second
  // remains.
  if (!m_response->isEscapedPrison) {
    m_player->CheckPrison();
    co_await ProcessRollDiceStatusEffectApply(m_response->seResultCannotEscapePrison);
  }
  co_await Seconds(kNoMoveSeconds);
}

// Applies both prison results to the icons on the way out, so that paths which skip
// ProcessRollDiceStatusEffectApply, such as the teleport, show them too. A direct ChangeState
// would lose that.
void RollDiceEventProcessor::EndProcess(GameStateType stateType, GameStateParamObject paramObject) {
  m_player->ModifyStatusEffectUI(m_response->seResultEscapePrison);
  m_player->ModifyStatusEffectUI(m_response->seResultCannotEscapePrison);
  ChangeState(stateType, std::move(paramObject));
}

}  // namespace orvane::match
