/*
 * Plays everything that follows a finished action: the penalty, the two cards that act by
 * themselves, the closing skills of both players and the enemy's status changes. RunProcess hands
 * the turn's end to the state manager first and awaits the parts in a fixed order. Parts that move
 * somebody add arrivals to the state queue on the way. ChangeStateFromQueue therefore has to come
 * last, when nothing more will be queued.
 */
#include "match/avatar/game_player.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/scene/game_const_data.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

namespace {

constexpr float kPenaltyBurnSeconds = 3;

}  // namespace

Routine ActionDoneEventProcessor::RunProcess() {
  const rules::ActionDoneResponseEvent& action = *m_response;
  m_game->gameStateManager->BindQueueFinishState(GameStateType::PlayerTurnEnd,
                                                 GameStateParamObject_TurnEnd{action.turnSkipType});
  // The missions are counted for all three results up front, before the first of them is shown.
  for (const rules::BehaviourResultPtr& result :
       {action.myBehaviorDoneBR, action.enemyBehaviourDoneBR, action.myActionDoneBR})
    m_game->CheckAndAddHeroQuestSkill(result);

  co_await ProcessPenalty(action.penaltyData);
  co_await ProcessContinuousAttack(action.contAttackCardUseData);
  co_await ProcessWindShoes(action.windShoesCardUseData);
  co_await ShowClosingSkill(m_player, action.myBehaviorDoneBR, "MyBehaviourDone");
  co_await ShowClosingSkill(m_player->GetEnemyPlayer(), action.enemyBehaviourDoneBR, "EnemyBehaviourDone");
  co_await ShowClosingSkill(m_player, action.myActionDoneBR, "MyActionDone");
  co_await show::StatusChanges(*m_game, action.enemySEResult);
  ChangeStateFromQueue();
}

// The parts are independent: the effect is for running out of time, the status effects are for
// every penalty, and the card is optional. A penalty of another type without a card thus shows its
// status effects and nothing else.
Routine ActionDoneEventProcessor::ProcessPenalty(rules::SkipPenaltyDataPtr penalty) {
  if (!penalty) co_return;
  if (penalty->turnSkipType == rules::TurnSkipType::TimeOver)
    co_await show::Effect(*m_player, OrvaneGameConstData::penaltyEffect);
  m_game->ModifyStatusEffectFXAndUI(penalty->penaltySEResult);
  if (!penalty->removePenaltyCardData) co_return;
  Track(ProcessType::Variable, "Penalty");
  // The opponent's row of backs loses the card as well.
  co_await LoseCards(*m_player, {penalty->removePenaltyCardData}, RemoveCardReason::ByCreamtionMagic);
  if (!m_player->isLocalPlayer)
    co_await Completion([&](Action done) { m_player->PlayerInfo3D->ShowBurnCard(kPenaltyBurnSeconds, done); });
}

Routine ActionDoneEventProcessor::ProcessContinuousAttack(rules::CardUseDataPtr use) {
  if (!use) co_return;
  co_await PlayCardByItself(m_game, use, AutoUseCardSituation::CountinuousAttack);
  // The attack travels inside the card's special argument. Without one, the routine ends after the
  // card has been played.
  const auto second = rules::As<rules::CardUseDataSpecialArg_ContinuousAttack>(use->specialArg);
  if (!second || !second->directAttackResult) co_return;
  // The tracker names the card's owner, who need not be m_player.
  m_game->AddTrackerElementProcessing(ProcessType::Attack, use->usedCardOwnerNumber);
  co_await ShowDirectAttack(m_game, second->directAttackResult, AttackReason::SpecialCard);
  stateQueue().Enqueue(rules::ArrivalsAfterAttack(second->directAttackResult));
}

Routine ActionDoneEventProcessor::ProcessWindShoes(rules::CardUseDataPtr use) {
  GamePlayer* owner = LivingUserOf(m_game, use, {tables::CardAction::WindShoes});
  if (!owner) co_return;
  co_await FollowAndPlayCard(m_game, use, AutoUseCardSituation::WindShoes);
  // The icons go whether or not the card succeeded, while the new card below needs a success and a
  // card in the answer.
  owner->RemoveCardBuffIconsAndEffects({use->cardData});
  const auto shoes = rules::As<rules::CardUseDataSpecialArg_WindShoes>(use->specialArg);
  if (use->isUseSuccess() && shoes && shoes->addedCardData)
    co_await GainCards(*owner, {shoes->addedCardData}, CardAddStatus::NormalAdd, /*isUsable=*/false);
}

}  // namespace orvane::match
