/*
 * Closes a player's action. Process settles the skip penalty first, then lets two passive cards
 * fire, then runs the behaviour-done hooks of both players; with an extra turn pending it stops
 * there, otherwise the action-done hook and the enemy's status effects follow. The helpers change
 * the player directly and return result objects that go into the response. The order counts, since
 * later stages read the game state and the inBehaviourStatus that earlier ones leave behind.
 */
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

constexpr int kTimeOverPenaltyStack = 2;

// Returns null and adds nothing when the configured id has no row in the table or the player has
// no enemy. The effect goes on the player's own controller, with the enemy passed in beside it.
StatusEffectResultPtr AddTimeOverEffect(Player& player, RuleManager& game) {
  const int id =
      game.Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::TURNSKIP_PENALTY_STATUSEFFECT_ID);
  const auto* effect = game.Tables().statusEffectTable().FindEffectDataWithID(static_cast<uint32_t>(id));
  Player* enemy = player.GetEnemyPlayer();
  if (!effect || !enemy) return nullptr;
  auto result = std::make_shared<StatusEffectResult>();
  player.playerStatusEffectController.AddStatusEffect(*enemy, effect, StatusEffectSource::Penalty, 0,
                                                      effect->defaultPresetData,
                                                      VariableData::CreateOnlyStack(kTimeOverPenaltyStack), *result);
  return result;
}

SkipPenaltyDataPtr ApplySkipPenalty(TurnSkipType skip, Player& player, RuleManager& game) {
  auto penalty = std::make_shared<SkipPenaltyData>();
  penalty->turnSkipType = skip;
  // Time-overs are counted until an action is done without a skip. TimeOver, CannotUseCard,
  // TimeOver leaves the count at 2, because CannotUseCard neither adds nor resets; a NoSkip then
  // sets it to 0.
  if (skip == TurnSkipType::NoSkip) player.skipCount = 0;
  if (skip == TurnSkipType::TimeOver) {
    penalty->penaltySEResult = AddTimeOverEffect(player, game);
    player.isSkippedPrevTurn = true;
    ++player.skipCount;
  }
  // A hand full of unusable cards loses one, so that the next turn can draw.
  const bool losesCard =
      skip == TurnSkipType::TimeOver || (skip == TurnSkipType::CannotUseCard && player.cardHand.HasCardMaxCount());
  if (losesCard && !game.DidGameEnd()) penalty->removePenaltyCardData = player.cardHand.RemovePlayerCardByPenalty();
  return penalty;
}

CardUseDataPtr UseContinuousAttack(Player& player) {
  const CardUseDataPtr use = player.cardHand.UsePassiveCard(tables::CardAction::ContinuousAttack);
  // A null or unsuccessful use goes back as it is, without a specialArg and without a strike.
  if (!use || !use->isUseSuccess()) return use;
  auto outcome = std::make_shared<CardUseDataSpecialArg_ContinuousAttack>();
  outcome->directAttackResult = DirectAttackToPlayer(player, player.GetEnemyPlayer(), nullptr, 1);
  use->specialArg = outcome;
  return use;
}

CardUseDataPtr UseWindShoes(Player& player) {
  const CardUseDataPtr use = player.cardHand.UsePassiveCard(tables::CardAction::WindShoes);
  if (!use || !use->isUseSuccess()) return use;
  auto outcome = std::make_shared<CardUseDataSpecialArg_WindShoes>();
  outcome->addedCardData = player.AddPlayerCard(static_cast<uint32_t>(use->tableData()->GetMultipleValue(0)));
  use->specialArg = outcome;
  return use;
}

}  // namespace

RuleAnswer Process(const ActionDoneRequestEvent& request, Player& player, RuleManager& game) {
  const TurnSkipType skip = request.turnSkipType;
  auto response = ResponseTo(request);
  response->turnSkipType = skip;
  response->penaltyData = ApplySkipPenalty(skip, player, game);

  // Evaluated afresh before each card, because the strike of the first may end the game and the
  // second must then stay in the hand.
  const auto cardsMayFire = [&] { return skip == TurnSkipType::NoSkip && !player.IsInPrison() && !game.DidGameEnd(); };
  if (cardsMayFire() && player.inBehaviourStatus.directAttacked)
    response->contAttackCardUseData = UseContinuousAttack(player);
  // moved is set while a BeforeMoveRequestEvent with a nonzero count is processed, so this card is
  // for actions without a move.
  if (cardsMayFire() && !game.oneMorePlayerTurn && !player.inBehaviourStatus.moved)
    response->windShoesCardUseData = UseWindShoes(player);

  Player* enemy = player.GetEnemyPlayer();
  response->myBehaviorDoneBR = player.BehaviourBehaviourDone();
  if (enemy) response->enemyBehaviourDoneBR = enemy->BehaviourEnemyBehaviourDone();
  // With an extra turn pending the action is not over yet, so myActionDoneBR and enemySEResult
  // stay unset.
  if (game.oneMorePlayerTurn) return response;

  response->myActionDoneBR = player.BehaviourActionDone();
  if (response->myActionDoneBR) CheckSkillMoveDataList(*response->myActionDoneBR, game);
  if (skip != TurnSkipType::TimeOver && player.IsAlive() && enemy && enemy->IsAlive()) {
    response->enemySEResult = std::make_shared<StatusEffectResult>();
    enemy->playerStatusEffectController.ApplyStatusEffects(tables::StatusTiming::OnEnemyActionDone,
                                                           *response->enemySEResult);
  }
  return response;
}

}  // namespace orvane::rules
