/*
 * Runs two conditions of the player: the stay in prison and the blockade of the player's base.
 * Exit numbers are generated into m_prisonInfo first and then compared with a roll in
 * CheckPrisonInRollDice, and ExitToPrison clears the stay together with those numbers. The
 * blockade counts down through DecreaseCountBlockBase and ends in DisableBlockBase, which also
 * tells the status effects of both players.
 */
#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"
#include "rules/events/card_use_data.h"
#include "rules/events/move_results.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"
#include "tables/match/tutorial_table.h"

// The player in prison, and the player's fort under blockade.
namespace orvane::rules {

PrisonStatusType Player::prisonStatusType() const {
  if (!IsInPrison()) return PrisonStatusType::None;
  // Only the TurnStartInJail effect tells the two stays apart. CheckPlayerRevival relies on this,
  // as it refuses a revival in the enemy's base.
  const bool bySkill = playerStatusEffectController.FindStatusEffectElemWithJob(StatusJob::TurnStartInJail) != nullptr;
  return bySkill ? PrisonStatusType::InPrisonBySkill : PrisonStatusType::InPrisonEnemyBase;
}

bool Player::CanUseAutoCardFromSEorJail() const {
  return !IsInPrison() && !playerStatusEffectController.FindStatusEffectElemWithIgnoreCard();
}

void Player::SetToPrison(bool isResetCount) {
  // Without the reset, a player who is already inside keeps the tries counted so far.
  if (isResetCount) {
    PrisonStatus.ResetCount();
    prisonOnBehaviourCount = m_gameData.currentBehaviourCount();
  }
  PrisonStatus.SetStatusOn();
}

void Player::ExitToPrison() {
  PrisonStatus.ResetStatus();
  m_prisonInfo.ResetLastExitNumbers();
  prisonOnBehaviourCount = 0;
}

std::vector<int> Player::GeneratePrisonExitNumbers(int diceCount) {
  return m_prisonInfo.GenerateExitNumbers(diceCount, m_gameData);
}

std::vector<int> Player::GeneratePrisonExitNumbersTutorial(const tables::TutorialFlow& flow) {
  return m_prisonInfo.GenerateExitNumbersTutorial(flow.listJailDiceNumbers);
}

bool Player::CheckPrisonInRollDice(int diceNumber) {
  if (IsInPrison() && m_prisonInfo.CanEscape(diceNumber)) ExitToPrison();
  // Answers whether the player is free now, so it is also true for one who was not in prison.
  return !IsInPrison();
}

AvoidPrisonDataPtr Player::ProcessAvoidPrisonDataWithCard() {
  auto avoid = std::make_shared<AvoidPrisonData>();
  avoid->avoidCardUseData = cardHand.UsePassiveCard(CardAction::AvoidPrison);
  // The record is returned even without a working card. Callers tell success by avoidType.
  if (!avoid->avoidCardUseData || !avoid->avoidCardUseData->isUseSuccess()) return avoid;
  avoid->avoidType = AvoidType::AvoidByCard;
  avoid->postMoveBlockNumber = BasecampBlockId;
  avoid->postMoveBehaviourResult = BehaviourMoveTo(BasecampBlockId);
  return avoid;
}

// Reports the escape but does not call ExitToPrison itself.
EscapePrisonDataPtr Player::ProcessEscapePrisonWithCard() {
  auto escape = std::make_shared<EscapePrisonData>();
  escape->escapeCardUseData = cardHand.UsePassiveCard(cardHand.FindProperExitPrisonCardData());
  if (escape->escapeCardUseData && escape->escapeCardUseData->isUseSuccess())
    escape->escapeType = EscapeType::EscapeByKey;
  return escape;
}

std::vector<BlockInfo*> Player::EnableBlockBase(int turns) {
  BlockBaseStatus.SetStatusOn(turns);
  return m_gameData.mapData().CancelBlessBlocksAll(*this);
}

BlockBaseProcessResultPtr Player::DecreaseCountBlockBase() {
  // The last count must go straight to DisableBlockBase. DecreaseCount would switch the status off
  // at 0, and DisableBlockBase would then return early without its events. A count of 2 becomes 1
  // here, and the next call ends the blockade.
  if (BlockBaseStatus.Count <= 1) return DisableBlockBase();
  BlockBaseStatus.DecreaseCount();
  auto result = std::make_shared<BlockBaseProcessResult>();
  result->targetPlayer = this;
  result->processType = BlockBaseProcessType::ModifyStack;
  return result;
}

BlockBaseProcessResultPtr Player::DisableBlockBase() {
  auto result = std::make_shared<BlockBaseProcessResult>();
  result->targetPlayer = this;
  if (!BlockBaseStatus.IsOn) return result;
  BlockBaseStatus.ResetStatus();
  result->processType = BlockBaseProcessType::Deactivate;
  result->disableSEResult = std::make_shared<StatusEffectResult>();
  playerStatusEffectController.EventDisableMyBlockBase(*result->disableSEResult, *this);
  if (Player* enemy = GetEnemyPlayer())
    enemy->playerStatusEffectController.EventDisableEnemyBlockBase(*result->disableSEResult, *this);
  return result;
}

}  // namespace orvane::rules
