/*
 * Sends a player to a fort's prison and records how it ended. MoveToPrison first tries what can
 * prevent the jailing: being jailed already, a blockade on the fort, and a card that avoids
 * capture. If none applies, LockUp moves and locks the prisoner, who may still get out at once
 * with a key card. The order matters, as each early end skips the effects of the later steps.
 */
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Ends the effects that the prisoner was keeping up on the enemy.
void ReleaseHoldOnEnemy(const Player& prisoner, Player& enemy, StatusEffectResult& result) {
  PlayerStatusEffectController& effects = enemy.playerStatusEffectController;
  for (const auto& effect : effects.FindStatusEffectElemsWithSpecialFunction(
           tables::StatusEffectTable::SpecialFunction::RemoveIfCasterJail)) {
    // The enemy may carry such effects from another caster; those stay.
    if (effect->statusCaster == &prisoner)
      effects.RemoveStatusEffect(effect->ID(), CheckDestroyConditionType::CheckCondition, result);
  }
}

void StripStatusEffects(Player& prisoner, MoveToPrisonData& jailing, StatusEffectResult& result) {
  PlayerStatusEffectController& effects = prisoner.playerStatusEffectController;
  jailing.enterPrisonSEResult = std::make_shared<StatusEffectResult>();
  // Effects that act on entering prison must run before the removal below, which would take them
  // away. Their result is kept apart from the shared one.
  effects.ApplyStatusEffects(tables::StatusTiming::OnEnterPrison, *jailing.enterPrisonSEResult);
  effects.RemoveStatusEffectsAll(result, CheckDestroyConditionType::DoNotCheckCondition,
                                 {.escapeType = EscapeType::EscapeByMoveForce});
}

MoveToPrisonResultType LockUp(Player& prisoner, Player& baseOwner, MoveToPrisonData& jailing,
                              StatusEffectResult& result, RuleManager& game) {
  Player& enemy = *prisoner.GetEnemyPlayer();
  prisoner.BehaviourMoveToPrison(jailing.blockNumberToMove);
  prisoner.SetToPrison(/*isResetCount=*/true);
  ReleaseHoldOnEnemy(prisoner, enemy, result);
  jailing.blockStuffRemoveResults = game.mapData().EventBSRemove_MoveToPrison(prisoner);

  // The key card is tried once the prisoner is already inside. If it works, the enemy's reaction,
  // the fort owner's skill event and the lost turn are all skipped, but the move and the removed
  // objects stand.
  jailing.escapePrisonData = prisoner.ProcessEscapePrisonWithCard();
  if (jailing.IsEscapedPrison()) return MoveToPrisonResultType::EscapedByKeyCard;

  jailing.enemyMoveToPrisonBR = enemy.BehaviourEnemyMoveToPrison();
  game.baseSkillManager().OnEventEnterPrison(baseOwner);
  if (jailing.isPlayerRestTurn) {
    prisoner.IgnoreTurnStatus.SetStatusOn(1);
    // A prisoner jailed during their own turn also loses an extra turn already granted.
    if (&prisoner == game.currentPlayer()) game.oneMorePlayerTurn = false;
  }
  return MoveToPrisonResultType::PrisonIn;
}

}  // namespace

MoveToPrisonDataPtr MoveToPrison(Player& prisoner, Player& baseOwner, bool isCaughtByPlayer, bool isPlayerRestTurn,
                                 StatusEffectResult& result, RuleManager& game) {
  auto jailing = std::make_shared<MoveToPrisonData>();
  if (IsJailedInEnemyFort(prisoner)) return jailing;

  jailing->playerNumberMoveToPrison = prisoner.PlayerNumber;
  jailing->prisonOwnerNumber = baseOwner.PlayerNumber;
  jailing->isPlayerRestTurn = isPlayerRestTurn;
  jailing->isCachedByPlayer = isCaughtByPlayer;
  jailing->blockNumberToMove = baseOwner.BasecampBlockId;

  // A blockaded fort takes no prisoners: the player is moved to its block but not locked up, and
  // the full strip of status effects below is not reached.
  if (baseOwner.BlockBaseStatus.IsOn) {
    jailing->resultType = MoveToPrisonResultType::NoPrisonInByBlockBase;
    prisoner.BehaviourMoveTo(jailing->blockNumberToMove);
    RemoveStatusEffectToMove(prisoner, result);
    return jailing;
  }

  StripStatusEffects(prisoner, *jailing, result);
  // The card is tried after the status effects are gone, so avoiding prison does not bring them
  // back. A player who was not caught by another player gets no such chance.
  if (isCaughtByPlayer) jailing->avoidPrisonData = prisoner.ProcessAvoidPrisonDataWithCard();
  if (jailing->IsAvoidPrison()) {
    jailing->resultType = MoveToPrisonResultType::AvoidedByCard;
    // The fort's block is replaced by the one the avoiding card leads to, so the record names
    // where the player really goes.
    jailing->blockNumberToMove = jailing->avoidPrisonData->postMoveBlockNumber;
    return jailing;
  }
  jailing->resultType = LockUp(prisoner, baseOwner, *jailing, result, game);
  return jailing;
}

}  // namespace orvane::rules
