/*
 * Turns each moment of a turn into a record: playerSkill generates the skill result for that
 * moment, and the Settle family then applies stat changes, charges costs and checks for revival.
 * Early steps go through SettleStep and answer null without a skill result, while late ones use
 * SettleLateStep and answer null only once the match is over. Moving, AP and coin changes build
 * their record directly and so bypass costs and revival.
 */
#include <algorithm>

#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/player/delta_stats.h"
#include "rules/player/player.h"

// The steps of a turn, and plain gains and losses.
namespace orvane::rules {

// The order matters: revival is checked last, so that it sees the players as the stat changes and
// costs leave them. A null skill result is accepted and still runs the steps that `how` asks for.
BehaviourResultPtr Player::Settle(SkillResultPtr skillResult, const Settlement& how) {
  auto result = std::make_shared<BehaviourResult>();
  result->skillResult = std::move(skillResult);
  CalculateEachPlayersDeltaStat(m_gameData, *result);
  if (how.chargeCosts) CalculateEachPlayersUsedRes(m_gameData, *result);
  if (how.checkRevival) result->revivalData = m_gameData.CheckRevival();
  return result;
}

// Without a skill result nothing is settled at all, so no revival check takes place either.
BehaviourResultPtr Player::SettleStep(SkillResultPtr skillResult, const Settlement& how) {
  return skillResult ? SettleLateStep(std::move(skillResult), how) : nullptr;
}

// The attack is summed up from the settled record, so this has to come after Settle. The answer is
// a record even when the skill result is null.
BehaviourResultPtr Player::SettleLateStep(SkillResultPtr skillResult, const Settlement& how) {
  BehaviourResultPtr result = Settle(std::move(skillResult), how);
  result->attackData = result->CalculateAttackData(PlayerNumber);
  return result;
}

BehaviourResultPtr Player::BehaviourTurnInfo(const Conditions& conditions) {
  return SettleStep(playerSkill.GenSkillResult_TurnStart(conditions));
}

BehaviourResultPtr Player::BehaviourEnemyTurnInfo(const Conditions& conditions) {
  // Settlement fields left out of the braces keep their default of true, so this step charges no
  // costs but does check revival.
  return SettleStep(playerSkill.GenSkillResult_Notice(SkillProcessTiming::EnemyTurnStart,
                                                      {{SkillTiming::OnEnemyTurnStart}}, conditions),
                    {.chargeCosts = false});
}

BehaviourResultPtr Player::BehaviourRollDice(const Conditions& conditions) {
  return SettleStep(
      playerSkill.GenSkillResult_Notice(SkillProcessTiming::RollDice, {{SkillTiming::OnRollDice}}, conditions));
}

BehaviourResultPtr Player::BehaviourBeforeMove(const Conditions& conditions) {
  return SettleStep(
      playerSkill.GenSkillResult_Move(SkillProcessTiming::MoveBegin, SkillTiming::OnMoveBegin, conditions),
      {.checkRevival = false});
}

// Skills run while BlockNumber still holds the block being left, but with `moved` already set. The
// new block is written last, whether or not a skill acted.
BehaviourResultPtr Player::BehaviourMoveTo(uint32_t destBlockNumber, const Conditions& conditions) {
  inBehaviourStatus.moved = true;
  auto result = std::make_shared<BehaviourResult>();
  result->skillResult = playerSkill.GenSkillResult_Move(SkillProcessTiming::MoveTo, SkillTiming::OnMoveTo, conditions);
  if (result->skillResult) result->CalculateRealTimeDeltaStat(m_gameData);
  ApplyStatChanges(result->skillResult);
  BlockNumber = destBlockNumber;
  return result;
}

// Shares its process timing with BehaviourEnemyMoveDone; only the skill timing tells the two
// apart.
BehaviourResultPtr Player::BehaviourPreEnemyMoveDone(const Conditions& conditions) {
  return SettleStep(
      playerSkill.GenSkillResult_Move(SkillProcessTiming::EnemyMoveDone, SkillTiming::OnPreEnemyMoveDone, conditions));
}

BehaviourResultPtr Player::BehaviourMoveDone(const Conditions& conditions) {
  return SettleStep(playerSkill.GenSkillResult_MoveDone(conditions));
}

BehaviourResultPtr Player::BehaviourEnemyMoveDone(const Conditions& conditions) {
  return SettleStep(
      playerSkill.GenSkillResult_Move(SkillProcessTiming::EnemyMoveDone, SkillTiming::OnEnemyMoveDone, conditions));
}

BehaviourResultPtr Player::BehaviourEnemyMoveToPrison(const Conditions& conditions) {
  const SkillResultPtr skills = playerSkill.GenSkillResult_Notice(
      SkillProcessTiming::MoveToPrison, {{SkillTiming::OnEnemyMoveToPrison}, {SkillTiming::OnEnemyMoveToPrison2}},
      conditions);
  return SettleStep(skills, {.chargeCosts = false});
}

BehaviourResultPtr Player::BehaviourActionDoneCommon(SkillTiming timing, const Conditions& conditions) {
  if (m_gameData.DidGameEnd()) return nullptr;
  return SettleLateStep(playerSkill.GenSkillResult_ActionDone(timing, conditions));
}

BehaviourResultPtr Player::BehaviourBehaviourDone(const Conditions& conditions) {
  return BehaviourActionDoneCommon(SkillTiming::OnBehaviourDone, conditions);
}

BehaviourResultPtr Player::BehaviourEnemyBehaviourDone(const Conditions& conditions) {
  return BehaviourActionDoneCommon(SkillTiming::OnEnemyBehaviourDone, conditions);
}

BehaviourResultPtr Player::BehaviourActionDone(const Conditions& conditions) {
  return BehaviourActionDoneCommon(SkillTiming::OnActionDone, conditions);
}

BehaviourResultPtr Player::BehaviourTurnEndCommon(TurnEndSkillResultType phase, const Conditions& conditions,
                                                  const Settlement& how) {
  if (m_gameData.DidGameEnd()) return nullptr;
  return SettleLateStep(playerSkill.GenSkillResult_TurnEnd(phase, conditions), how);
}

// Revival is held back in the common part and checked at the end, so that it comes after the card
// effects. The enemy's HP is read first because settling can change it: 20 before and 14 after
// hands a loss of 6 to ProcessNurseKitCard.
BehaviourResultPtr Player::BehaviourTurnEnd(const Conditions& conditions) {
  Player* enemy = GetEnemyPlayer();
  const int enemyHPBefore = enemy ? enemy->HP.Value() : 0;
  BehaviourResultPtr result =
      BehaviourTurnEndCommon(TurnEndSkillResultType::MyTurnEnd, conditions, {.checkRevival = false});
  if (!result) return nullptr;
  // The late step can answer a record without a skill result, so that is tested before looking for
  // a basic attack. Without such an attack neither card is processed.
  if (enemy && result->skillResult && result->skillResult->FindBasicAttackSkillInfo()) {
    ProcessNurseKitCard(*result, *enemy, enemyHPBefore - enemy->HP.Value());
    ProcessReflectCard(*result, *enemy);
  }
  result->revivalData = m_gameData.CheckRevival();
  return result;
}

BehaviourResultPtr Player::BehaviourEnemyTurnEnd(const Conditions& conditions) {
  return BehaviourTurnEndCommon(TurnEndSkillResultType::EnemyTurnEnd, conditions);
}

BehaviourResultPtr Player::BehaviourTurnEndAfterSE(const Conditions& conditions) {
  return BehaviourTurnEndCommon(TurnEndSkillResultType::MyTurnEndAfterSE, conditions);
}

BehaviourResultPtr Player::BehaviourEnemyTurnEndAfterSE(const Conditions& conditions) {
  return BehaviourTurnEndCommon(TurnEndSkillResultType::EnemyTurnEndAfterSE, conditions);
}

BehaviourResultPtr Player::BehaviourTurnEndPost(const Conditions& conditions) {
  return BehaviourTurnEndCommon(TurnEndSkillResultType::MyTurnEndPost, conditions);
}

BehaviourResultPtr Player::BehaviourEnemyTurnEndPost(const Conditions& conditions) {
  return BehaviourTurnEndCommon(TurnEndSkillResultType::EnemyTurnEndPost, conditions);
}

// An amount below 1 runs no heal skill, yet the caller still gets a record, and revival is still
// checked if asked for.
BehaviourResultPtr Player::BehaviourHeal(int addHp, bool checkRevival, bool isEditMode) {
  return Settle(addHp >= 1 ? playerSkill.GenSkillResult_Heal(addHp, isEditMode) : nullptr,
                {.checkRevival = checkRevival});
}

BehaviourResultPtr Player::BehaviourChangeAP(int addAP) {
  auto result = std::make_shared<BehaviourResult>();
  // Limits a loss so that it aims at no less than 1 AP: with 5 AP and a change of -8, max(-8, -4)
  // gives -4. The record holds this limited amount.
  result->addAP = std::max(addAP, 1 - AP.Value());
  AddAp(result->addAP);
  return result;
}

BehaviourResultPtr Player::BehaviourTakeCoin(int addCoin) {
  auto result = std::make_shared<BehaviourResult>();
  result->addCoin = addCoin;
  AddCoin(addCoin);
  return result;
}

// Caps the loss at the coins held and passes it on as a negative gain: losing 50 with 30 in hand
// becomes -30.
BehaviourResultPtr Player::BehaviourLoseCoin(int loseCoin) { return BehaviourTakeCoin(-std::min(loseCoin, Coin)); }

}  // namespace orvane::rules
