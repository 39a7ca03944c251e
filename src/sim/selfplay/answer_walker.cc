/*
 * Takes an answer of the rules apart and reports the effects in it to the hooks of a derived
 * class. Walk picks the concrete answer from its type, and the Visit specialisations then go depth
 * first: they hand their fields to Each, which skips null pointers, unrolls lists and visits the
 * records it finds. Record types can hold one another in a circle, as a card use holds a direct
 * attack whose behaviour result holds card uses, so the descent ends where the data does. The
 * walker keeps no state of its own.
 */
#include "sim/selfplay/answer_walker.h"

#include "rules/effects/forts/base_skill_args.h"
#include "rules/events/base_event_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/block_results.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/events/move_results.h"

namespace orvane::selfplay {

using namespace rules;

// Records that hold one another are declared before any is defined.
template <>
void AnswerWalker::Visit(const BehaviourResult& result);
template <>
void AnswerWalker::Visit(const CardUseData& use);
template <>
void AnswerWalker::Visit(const SkillResult& result);

template <>
void AnswerWalker::Visit(const ProcessStatusEffect& effect) {
  OnStatusEffect(effect);
}

template <>
void AnswerWalker::Visit(const StatusEffectResult& result) {
  Each(result.processStatusEffectList);
}

template <>
void AnswerWalker::Visit(const BlockStuffInstallResult& result) {
  // The element is dereferenced without the null check that Each makes, so an install result must
  // carry one.
  OnBlockStuff(*result.installBSElement);
}

template <>
void AnswerWalker::Visit(const BlockStuffApplyResult& result) {
  OnBlockStuff(*result.installBSElement);
}

template <>
void AnswerWalker::Visit(const BlockStuffRemoveResult& result) {
  OnBlockStuff(*result.removedBSElement);
}

template <>
void AnswerWalker::Visit(const BaseEventData& event) {
  OnFortSkill(*event.element);
}

template <>
void AnswerWalker::Visit(const CardOwnFuncApplyResult& act) {
  // A held card's act reaches two hooks: its action counts like that of a played card, and the
  // whole record follows for those who need its details.
  OnCardAction(act.applyArg->playerCardData->tableData->action);
  OnHeldCardAct(act);
}

template <>
void AnswerWalker::Visit(const CardUseDataWithBonus& use) {
  // The template argument has to be spelled out. A plain Visit(use) would deduce
  // CardUseDataWithBonus and call this same function again without end.
  Visit<CardUseData>(use);
}

template <>
void AnswerWalker::Visit(const RevivalData& revival) {
  Each(revival.revivalCardUseData);
}

template <>
void AnswerWalker::Visit(const EscapePrisonData& escape) {
  Each(escape.escapeCardUseData);
}

template <>
void AnswerWalker::Visit(const LevelModifyResult& result) {
  Each(result.skillResult, result.seResult);
}

template <>
void AnswerWalker::Visit(const AppliedSkill& step) {
  // The step itself is reported before the status effects, card uses and objects that it holds.
  OnSkillStep(step);
  Each(step.processStatusEffect, step.cardUseData, step.blockStuffInstallResults);
}

template <>
void AnswerWalker::Visit(const SkillResult& result) {
  Each(result.appliedSkillInfoList, result.statusEffectResult);
}

template <>
void AnswerWalker::Visit(const BehaviourResult& result) {
  Each(result.skillResult, result.statusEffectResult, result.myCardUseDatas, result.enemyCardUseDatas,
       result.revivalData);
}

template <>
void AnswerWalker::Visit(const DirectAttackResult& attack) {
  Each(attack.attackerCardUseDataBeforeAttack, attack.defenserCardUseDataBeforeAttack,
       attack.appliedSEResultBeforeAttack, attack.removedSEResultBeforeAttack, attack.behaviourResult,
       attack.ownerHitBaseEventData);
}

template <>
void AnswerWalker::Visit(const CardUseInterference& interference) {
  // Visit is chosen by the static type, which here is the base, so the casts find out what kind of
  // interference it really is. A kind that matches none of them is passed over without a report.
  if (const auto* illusion = dynamic_cast<const CardUseInterference_Card_Illusion*>(&interference))
    Each(illusion->cardUseData);
  if (const auto* risk = dynamic_cast<const CardUseInterference_Card_Risk*>(&interference)) Each(risk->cardUseData);
  if (const auto* skill = dynamic_cast<const CardUseInterference_EnemySkill*>(&interference)) Each(skill->skillResult);
  if (const auto* trick = dynamic_cast<const CardUseInterference_Card_Trick*>(&interference))
    OnCardAction(trick->trickCardTableData->action);
}

template <>
void AnswerWalker::Visit(const CardUseData& use) {
  // Only a card that succeeded counts as an action. What interfered with a failed one is still
  // walked, since those effects did show in the answer.
  if (use.isUseSuccess()) OnCardAction(use.tableData()->action);
  Each(use.cardUseInterfereceData, use.startUseCardSEResult, use.afterUseCardSuccessSEResult);
  // The special argument is tried as each kind that holds further records. A counter or a
  // continuous attack leads to a direct attack, and from there possibly back to this function with
  // another card use.
  if (const auto damage = As<CardUseDataSpecialArg_Damage>(use.specialArg)) Each(damage->damageBR);
  if (const auto counter = As<CardUseDataSpecialArg_CounterBeforeAttack>(use.specialArg))
    Each(counter->directAttackResult);
  if (const auto again = As<CardUseDataSpecialArg_ContinuousAttack>(use.specialArg)) Each(again->directAttackResult);
}

template <>
void AnswerWalker::Visit(const MagicSpecialArg& magic) {
  OnMagic(magic);
  // The magic has been reported by now, whatever its kind; only this kind has a behaviour result
  // to descend into.
  if (const auto* acted = dynamic_cast<const MagicSpecialArg_BehaviourResult*>(&magic)) Each(acted->behaviourResult);
}

template <>
void AnswerWalker::Visit(const MoveToPrisonData& jailing) {
  Each(jailing.enterPrisonSEResult, jailing.escapePrisonData, jailing.enemyMoveToPrisonBR);
  // Each guards the pointers it is given, not the one they are reached through, so avoidPrisonData
  // needs its own check.
  if (jailing.avoidPrisonData) Each(jailing.avoidPrisonData->avoidCardUseData);
}

template <>
void AnswerWalker::Visit(const PlayerBlockEffectSpecialArg& block) {
  // The block type tells which class stands behind the reference, and the static casts rely on it:
  // a type that did not match the class would make them undefined behaviour. Other block types
  // have nothing reported.
  if (block.blockType == tables::BlockType::Attack) {
    Each(static_cast<const PlayerBlockEffectSpecialArg_Attack&>(block).directAttackResult);
  } else if (block.blockType == tables::BlockType::MagicCircle) {
    Each(static_cast<const PlayerBlockEffectSpecialArg_Magic&>(block).magicSpecialArg);
  } else if (block.blockType == tables::BlockType::MonsterNest) {
    const auto& battle = static_cast<const PlayerBlockEffectSpecialArg_Monster&>(block);
    Each(battle.cardUseData, battle.playerHitBR, battle.playerAfterSuccessedBR, battle.enemyAfterFailedBR);
    // This field is card data and not a card use, so there is no record to walk and the action is
    // reported by hand.
    if (battle.cardDataAfterAttackMonster) OnCardAction(tables::CardAction::HunterChainHunt);
  }
}

template <>
void AnswerWalker::Visit(const BaseSkillApplyResponseEvent& r) {
  OnFortSkill(*r.element);
  // jobArg must be set. Its behaviour result is common to the forts' jobs, while the coil's
  // argument adds a status effect result that only the cast can reach.
  Each(r.jobArg->behaviourResult);
  if (const auto coil = As<BaseSkillJobArg_TeslaCoil>(r.jobArg)) Each(coil->statusEffectResult);
}

template <>
void AnswerWalker::Visit(const TurnInfoResponseEvent& r) {
  Each(r.escapePrisonData, r.behaviourResult, r.enemyBehaviourResult, r.seResultDeterminePlayer, r.seResultTurnStart,
       r.blockStuffRemoveResults);
  // The luck shows in this answer as a mere flag, without a card use, so its action is named here.
  // The answer to a finished move does the same for luck with monsters.
  if (r.isEnablePrisonLuck) OnCardAction(tables::CardAction::GreatLuck);
}

template <>
void AnswerWalker::Visit(const UsePlayerCardResponseEvent& r) {
  Each(r.cardUseData, r.behaviourResult, r.targetBehaviourResult, r.seResult, r.seResultCannotEscapePrison,
       r.blockStuffInstallResults);
  if (const auto attack = r.GetDirectAttackSpecialArg()) Each(attack->directAttackResult);
}

template <>
void AnswerWalker::Visit(const RollDiceResponseEvent& r) {
  Each(r.seResultEscapePrison, r.seResultCannotEscapePrison, r.blockStuffApplyResults,
       r.cardOwnResultEscapePrisonByDice, r.skillBR);
}

template <>
void AnswerWalker::Visit(const MoveElement& leg) {
  Each(leg.moveToBR);
  // A leg's objects are reported with their own timing, apart from those laid before the move
  // begins and those laid when it is done.
  EachLaidWhileMoving(leg.moveToBSInstallResults, tables::SkillTiming::OnMoveTo);
}

template <>
void AnswerWalker::Visit(const MoveDoneResponseEvent& r) {
  Each(r.beforeEnemyMonsterBR, r.beforeMonsterBR, r.preMoveDoneSEResult, r.preEnemyBehaviourResult, r.behaviourResult,
       r.enemyBehaviourResult, r.blockStuffApplyResults, r.blockStuffRemoveResults, r.baseArriveEventData,
       r.baseSkillResForceMoveDone);
  EachLaidWhileMoving(r.blockStuffInstallResults, tables::SkillTiming::OnMoveDone);
  if (r.isEnableMonsterLuck) OnCardAction(tables::CardAction::GreatLuck);
}

template <>
void AnswerWalker::Visit(const BlockEffectResponseEvent& r) {
  // The prison process is dereferenced unchecked and must be there, whereas the counter process
  // below may be missing.
  Each(r.prisonProcessBeforeBlockEffect->moveToPrisonData, r.specialArg, r.behaviourResult, r.blockStuffApplyResults,
       r.bonusCardUseData);
  if (r.prisonCounterProcess) Each(r.prisonCounterProcess->cardUseData);
}

template <>
void AnswerWalker::Visit(const ActionDoneResponseEvent& r) {
  Each(r.penaltyData->penaltySEResult, r.contAttackCardUseData, r.windShoesCardUseData, r.myBehaviorDoneBR,
       r.enemyBehaviourDoneBR, r.myActionDoneBR, r.enemySEResult);
}

template <>
void AnswerWalker::Visit(const TurnEndResponseEvent& r) {
  // Hooks fire in the order of these fields, which is no timeline: the results named Post are
  // walked before the status effects named PreTurnEnd. A derived class should not read the order
  // of play from its calls.
  Each(r.behaviourResult, r.enemyBehaviourResult, r.behaviourResultAfterSE, r.enemyBehaviourResultAfterSE,
       r.behaviourResultPost, r.enemyBehaviourResultPost);
  Each(r.blockStuffApplyResultsTurnEnd, r.blockStuffRemoveResultsTurnEnd, r.blockStuffRemoveResultsSessionEnd);
  Each(r.statusEffectResultPreTurnEnd, r.statusEffectResultAfterAttack, r.statusEffectResultTurnEnd,
       r.statusEffectResultSessionEnd, r.statusEffectResultPostTurnEnd);
  Each(r.cardOwnFuncApplyResultsPostTurnEnd, r.baseSkillResponseEvent, r.playerFoxBombCardUseData,
       r.playerPirateTollCardUseData, r.playerDoubleDamageCardUseData, r.enemyDoubleDamageCardUseData,
       r.playerReturnDamageCardUseData, r.enemyReturnDamageCardUseData);
}

template <>
void AnswerWalker::Visit(const PrizeRewardElement& prize) {
  Each(prize.addHPBehaviourResult, prize.bonusCardUseData, prize.cardOwnResultEnemyLevelUp);
}

// Reports each install twice: through Each to OnBlockStuff, then to OnLaidWhileMoving with the
// timing that the caller knows from the kind of answer. The loop does not check its pointers, so
// the list must hold no null, though Each alone would skip one.
void AnswerWalker::EachLaidWhileMoving(const BlockStuffInstallResultList& installs, tables::SkillTiming timing) {
  Each(installs);
  for (const BlockStuffInstallResultPtr& install : installs) OnLaidWhileMoving(*install->installBSElement, timing);
}

void AnswerWalker::Walk(RuleEventType type, const EventProtocol& answer) {
  using enum RuleEventType;
  // The casts are unchecked, so `type` must be the one that belongs to `answer`. Types without a
  // case are ignored silently: a new answer with effects needs a case here, and a Visit
  // specialisation for each new record, without which the program does not link.
  switch (type) {
    case TurnInfoResponse: return Visit(static_cast<const TurnInfoResponseEvent&>(answer));
    case UsePlayerCardResponse: return Visit(static_cast<const UsePlayerCardResponseEvent&>(answer));
    case RollDiceResponse: return Visit(static_cast<const RollDiceResponseEvent&>(answer));
    case MoveDoneResponse: return Visit(static_cast<const MoveDoneResponseEvent&>(answer));
    case BlockEffectResponse: return Visit(static_cast<const BlockEffectResponseEvent&>(answer));
    case ActionDoneResponse: return Visit(static_cast<const ActionDoneResponseEvent&>(answer));
    case TurnEndResponse: return Visit(static_cast<const TurnEndResponseEvent&>(answer));
    case BaseSkillApplyResponse: return Visit(static_cast<const BaseSkillApplyResponseEvent&>(answer));
    // Where one field is all there is to walk, the case hands it straight to Each, which also
    // copes with a null.
    case MagicFromCardResponse: return Each(static_cast<const MagicFromCardResponseEvent&>(answer).magicSpecialArg);
    case BeforeMoveResponse:
      return EachLaidWhileMoving(static_cast<const BeforeMoveResponseEvent&>(answer).beforeMoveBSInstallResults,
                                 tables::SkillTiming::OnMoveBegin);
    case MoveResponse: return Each(static_cast<const MoveResponseEvent&>(answer).moveElement);
    case PrizeRewardResponse: return Each(static_cast<const PrizeRewardResponseEvent&>(answer).prizeRewardElement);
    case LevelupEnhanceResponse:
      return Each(static_cast<const LevelupEnhanceResponseEvent&>(answer).levelUpModifyResult);
    case BuyCardFromShopCardResponse:
      return Each(static_cast<const BuyCardFromShopCardResponseEvent&>(answer).bonusCardData);
    default: return;
  }
}

}  // namespace orvane::selfplay
