/*
 * Shows the cards that act at the end of a turn, with the status effects and removed objects that
 * belong between them. ProcessCards awaits them one by one. In each, LivingUserOf finds the user
 * or the step stops, the card is played, and the damage goes through DamageOf and HitByCardDamage.
 * FoxBomb and Risk hit their own user, PirateToll and ReturnDamage the user's enemy.
 */
#include "core/parse.h"
#include "match/avatar/game_player.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

namespace {

// Null can mean another kind of argument, a use that failed, or a success without damage. Callers
// treat the three alike and show no hit.
rules::BehaviourResultPtr DamageOf(const rules::CardUseData& use) {
  const auto outcome = rules::As<rules::CardUseDataSpecialArg_Damage>(use.specialArg);
  return outcome && use.isUseSuccess() ? outcome->damageBR : nullptr;
}

// The parameters are values, because a coroutine can outlive references to its caller's
// temporaries while it waits. Without damage it ends at once, so callers need not check first.
Routine HitByCardDamage(GamePlayer* victim, rules::CardUseDataPtr use, std::string keyword) {
  const rules::BehaviourResultPtr damage = DamageOf(*use);
  if (!damage) co_return;
  victim->game->AddTrackerElementProcessing(ProcessType::Hit, victim, keyword);
  co_await Completion([&](Action done) { victim->HitByFromNonPlayer(damage, done, protocol::DeadType::None); });
}

}  // namespace

Routine TurnEndEventProcessor::ProcessCards() {
  const rules::TurnEndResponseEvent& end = *m_response;
  co_await ProcessFoxBombCard(end.playerFoxBombCardUseData);
  co_await ProcessPirateTollDamageCard(end.playerPirateTollCardUseData);
  // ProcessModifyStatusEffect calls done at once when there are no changes, so this wait also ends
  // then. The PostTurnEnd changes below are not waited for.
  co_await Completion(
      [&](Action done) { ProcessModifyStatusEffect(end.statusEffectResultSessionEnd, "SessionEndSE", done); });
  m_game->ProcessRemoveBlockStuffs(end.blockStuffRemoveResultsSessionEnd);
  ProcessModifyStatusEffect(end.statusEffectResultPostTurnEnd, "PostTurnEnd");
  co_await ProcessRiskDamageCard(end.enemyDoubleDamageCardUseData);
  co_await ProcessRiskDamageCard(end.playerDoubleDamageCardUseData);
  co_await ProcessReturnDamageCard(end.enemyReturnDamageCardUseData);
  co_await ProcessReturnDamageCard(end.playerReturnDamageCardUseData);
}

Routine TurnEndEventProcessor::ProcessFoxBombCard(rules::CardUseDataPtr use) {
  GamePlayer* owner = LivingUserOf(m_game, use, {tables::CardAction::FoxBomb});
  if (!owner) co_return;
  co_await FollowAndPlayCard(m_game, use, AutoUseCardSituation::FoxBomb);
  const auto bomb = rules::As<rules::CardUseDataSpecialArg_FoxBomb>(use->specialArg);
  // The card has been played by now even if its use failed; a failure only leaves out what
  // follows.
  if (!use->isUseSuccess() || !bomb) co_return;

  co_await LoseCards(*owner, bomb->removedCardData, RemoveCardReason::ByBombExplode);
  // The lost cards are revealed only when they belong to somebody other than the local player, and
  // only if there were any.
  if (!owner->isLocalPlayer && !bomb->removedCardData.empty()) {
    co_await Completion([&](Action done) {
      show::PeekPanel(*m_game).ShowFoxBombExplodeAnimation(show::RowsOf(bomb->removedCardData), /*showBack=*/false,
                                                           done);
    });
  }
  if (bomb->damageBR) co_await show::Shot(*owner, CameraActionType::RevertFast);
  co_await HitByCardDamage(owner, use, "FoxBomb Card Hit");
  m_game->ModifyStatusEffectFXAndUI(bomb->stunSEResult);
}

Routine TurnEndEventProcessor::ProcessPirateTollDamageCard(rules::CardUseDataPtr use) {
  GamePlayer* owner = LivingUserOf(m_game, use, {tables::CardAction::PirateToll});
  if (!owner) co_return;
  co_await FollowAndPlayCard(m_game, use, AutoUseCardSituation::PirateToll);
  if (DamageOf(*use)) co_await show::Shot(*owner, CameraActionType::RevertFast);
  // The buff icons go whether or not the card does damage, so this has to stay ahead of the return
  // below.
  owner->RemoveCardBuffIconsAndEffects({use->cardData});
  if (!DamageOf(*use)) co_return;

  // The shot, and where it lands.
  std::vector<std::string> effects;
  ParseStringToPrimitiveValues(use->tableData()->firstEffectPrefab, effects);
  // Two names are needed, the first for the owner and the second for the enemy. With only one,
  // neither is played and the hit still follows. The second is awaited, so the hit comes after it.
  if (effects.size() >= 2) {
    owner->characterEffectInfo.PlayOnce(effects[0]);
    co_await show::Effect(*owner->GetEnemyPlayer(), effects[1]);
  }
  co_await HitByCardDamage(owner->GetEnemyPlayer(), use, "PirateToll Card Hit");
}

Routine TurnEndEventProcessor::ProcessRiskDamageCard(rules::CardUseDataPtr use) {
  GamePlayer* owner = LivingUserOf(m_game, use, {tables::CardAction::Risk, tables::CardAction::RiskWitch});
  if (!owner) co_return;
  co_await FollowAndPlayCard(m_game, use, AutoUseCardSituation::Risk);
  // A success without damage still plays the card's effect; only the hit is left out.
  if (use->isUseSuccess()) co_await PlayCardEffect(owner, use);
  co_await HitByCardDamage(owner, use, "Risk Card Hit");
}

Routine TurnEndEventProcessor::ProcessReturnDamageCard(rules::CardUseDataPtr use) {
  GamePlayer* owner = LivingUserOf(m_game, use, {tables::CardAction::ReturnDamage});
  if (!owner) co_return;
  co_await PlayCardByItself(m_game, use, AutoUseCardSituation::VoodooDoll);
  // Both the effect and the hit go to the enemy of the card's user, unlike with Risk.
  if (use->isUseSuccess()) co_await PlayCardEffect(owner->GetEnemyPlayer(), use);
  co_await HitByCardDamage(owner->GetEnemyPlayer(), use, "Return Card Hit");
}

}  // namespace orvane::match
