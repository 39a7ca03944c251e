#include "client/toolbox/timed_calls.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/game_player.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/scene/orvane_game.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

namespace {

constexpr float kPauseBeforeSkill = 0.3f;
constexpr float kPauseAfterRemovedObjects = 2;

bool HasAttack(const rules::BehaviourResultPtr& result) {
  return result && result->attackData && result->attackData->targetPlayerNumber != 0;
}

/// The defender's card, which may strike first.
Routine ShowDefence(OrvaneGame* game, rules::CardUseDataPtr use, AttackReason reason) {
  if (!use) co_return;
  co_await FollowAndPlayCard(game, use, AutoUseCardSituation::BeforeAttack);
  const auto counter = rules::As<rules::CardUseDataSpecialArg_CounterBeforeAttack>(use->specialArg);
  if (!use->isUseSuccess() || !counter || !counter->directAttackResult) co_return;
  co_await PlayCardEffect(game->FindGamePlayer(use->usedCardOwnerNumber), use);
  co_await ShowDirectAttack(game, counter->directAttackResult, reason);
}

}  // namespace

bool HasSkillsCastBy(const rules::BehaviourResultPtr& result, const GamePlayer* caster) {
  return result && result->skillResult && result->HasAppliedSkillsWithCasterNumber(caster->PlayerNumber());
}

Routine CastSkills(GamePlayer* caster, rules::BehaviourResultPtr result) {
  co_await Completion(
      [&](Action done) { caster->playerMotionHelper->PlayMotionWithSkillResult(result->skillResult, nullptr, done); });
  co_await Completion([&](Action done) { caster->game->ProcessRevival(result->revivalData, done); });
}

Routine ShowSkill(GamePlayer* player, rules::BehaviourResultPtr result, AttackReason reason) {
  if (HasAttack(result)) {
    co_await ShowAttack(player->game.Get(), result, reason);
  } else if (HasSkillsCastBy(result, player)) {
    player->ResetTriggerIdle();
    co_await Seconds(kPauseBeforeSkill);
    co_await CastSkills(player, result);
  }
}

Routine ShowClosingSkill(GamePlayer* player, rules::BehaviourResultPtr result, std::string keyword) {
  if (!result) co_return;
  if (result->skillResult) player->game->AddTrackerElementProcessing(ProcessType::Skill, player, keyword);
  player->game->gameStateManager->GetQueue().Enqueue(rules::ArrivalsAfterSkills(result));
  co_await ShowSkill(player, result, AttackReason::TurnEndEvent);
}

Routine ShowAttack(OrvaneGame* game, rules::BehaviourResultPtr result, AttackReason reason) {
  if (HasAttack(result)) {
    GamePlayer* attacker = game->FindGamePlayer(result->attackData->playerNumber);
    GamePlayer* target = game->FindGamePlayer(result->attackData->targetPlayerNumber);
    co_await Completion([&](Action done) { attacker->AttackPlayer(target, result, done, reason); });
  }
  ShowAppliedSkillInfoToUI(result, game);
}

Routine ShowDirectAttack(OrvaneGame* game, rules::DirectAttackResultPtr attack, AttackReason reason) {
  if (!attack) co_return;
  co_await show::StatusChanges(*game, attack->removedSEResultBeforeAttack);
  co_await ShowDefence(game, attack->defenserCardUseDataBeforeAttack, reason);
  co_await show::StatusChanges(*game, attack->appliedSEResultBeforeAttack);
  game->ProcessRemoveBlockStuffs(attack->blockStuffRemoveResultsBeforeAttack);
  if (attack->ownerHitBaseEventData)
    co_await Completion([&](Action done) { game->ProcessBaseEvent(attack->ownerHitBaseEventData, done); });
  co_await FollowAndPlayCard(game, attack->attackerCardUseDataBeforeAttack, AutoUseCardSituation::BeforeAttack);
  if (attack->attackResultType == rules::DirectAttackResultType::AttackSuccess)
    co_await ShowAttack(game, attack->behaviourResult, reason);
  if (attack->blockStuffRemoveResultsAfterAttack.empty()) co_return;
  game->ProcessRemoveBlockStuffs(attack->blockStuffRemoveResultsAfterAttack);
  co_await Seconds(kPauseAfterRemovedObjects);
}

void ProcessSkill(GamePlayer* player, const rules::BehaviourResultPtr& behaviourResult, Action onProcessEnd,
                  OrvaneGame* game, AttackReason attackReason) {
  CallFuncAfter(game, ShowSkill(player, behaviourResult, attackReason), std::move(onProcessEnd));
}

void AttackToMonster(const std::shared_ptr<rules::PlayerBlockEffectSpecialArg_Monster>& monsterSpecialArg,
                     OrvaneGame* game, Action onMoveEnd) {
  if (!monsterSpecialArg) return onMoveEnd();
  game->FindGamePlayer(monsterSpecialArg->blockEffectUser)
      ->AttackMonster(monsterSpecialArg, {game, [=] {
                                            ShowAppliedSkillInfoToUI(monsterSpecialArg->playerHitBR, game);
                                            ShowAppliedSkillInfoToUI(monsterSpecialArg->playerAfterSuccessedBR, game);
                                            ShowAppliedSkillInfoToUI(monsterSpecialArg->enemyAfterFailedBR, game);
                                            onMoveEnd();
                                          }});
}

}  // namespace orvane::match
