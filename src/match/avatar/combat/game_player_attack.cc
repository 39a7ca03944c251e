/*
 * Plays an attack of this avatar on another whose outcome the rules have already worked out in a
 * BehaviourResult. A coroutine aims, notes the attack, lets the motion helper play it, and then
 * shows what came after: status effects, the cards that either side used in answer, and a revival.
 * Cards are shown by the avatar that used them, while their outcome plays on the avatar that it
 * affects. onAttackDone follows when the coroutine is over, early exits included, and comes at
 * once if target or result is null.
 */
#include "client/account/client_data.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/show.h"
#include "match/board/in_game_camera.h"
#include "match/flow/event_processor_util.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

constexpr float kAimSeconds = 0.3f;
constexpr float kAfterAttackSeconds = 0.2f;
constexpr int kReflectionShot = 1;
constexpr uint32_t kReflectDamageEffectID = 30100022;

// Skips null entries and those with a card ID of 0 before it reads tableData. The callers take a
// null result to mean that the card was not used.
rules::CardUseDataPtr FindCardUse(const rules::CardUseDataList& uses, tables::CardAction action) {
  return FirstOrDefault(
      uses, [=](const auto& use) { return use && use->usedCardID() != 0 && use->tableData()->action == action; });
}

void TurnLike(Node* effect, const GamePlayer& player) {
  if (effect) effect->SetRotation(player.node()->rotation());
}

}  // namespace

void GamePlayer::AttackPlayer(GamePlayer* targetPlayer, rules::BehaviourResultPtr behaviourResult, Action onAttackDone,
                              AttackReason attackReason) {
  if (!targetPlayer || !behaviourResult) return onAttackDone();
  CallFuncAfter(this, StartAttackPlayer(targetPlayer, std::move(behaviourResult), attackReason),
                std::move(onAttackDone));
}

// The target and the result are held by value, so they live through all the waits below.
Routine GamePlayer::StartAttackPlayer(Ref<GamePlayer> targetPlayer, rules::BehaviourResultPtr result,
                                      AttackReason attackReason) {
  // A result without attack data counts as an attack of 0 points.
  const int attackPoint = result->attackData ? result->attackData->attackPoint : 0;
  if (isLocalPlayer) game->gameUi->ViewUi->HandOf(this).DisablePlayerCardsTurnEffectAll();
  ResultDetailData(ResultBattleInfo::DataType::Attack, attackPoint);
  AimAt(*targetPlayer,
        result->skillResult && result->skillResult->lookingTarget == rules::LookingTargetType::EnemyBase);
  co_await Seconds(kAimSeconds);

  ShowSpeechBallonUi(Speech::AttackPlayer);
  ShowTurnEffect(false);
  ResetTriggerIdle();
  // This must come before the motion: the cause of death noted here has to be in place when the
  // hit ends in DieOfHit, which only fills in a cause that is still None.
  RecordAttack(*targetPlayer, attackReason);
  m_attackTarget = targetPlayer;
  uiEvent->UIEventAttackToPlayer(targetPlayer.Get());
  // An attacker in a cage or in prison gets no further than the aim. There is no motion, and the
  // cards and the revival of ProcessAfterAttack are not shown.
  if (IsCageOn() || IsInPrison()) co_return targetPlayer->ShowTargetEffect(false);

  co_await Completion([&](Action done) {
    playerMotionHelper->AttackPlayer(targetPlayer.Get(), attackPoint, result->skillResult, done);
  });
  // A hit takes the marker away, but not every attack has one.
  targetPlayer->ShowTargetEffect(false);
  co_await ProcessAfterAttack(targetPlayer, result);
  co_await Seconds(kAfterAttackSeconds);
}

void GamePlayer::AimAt(GamePlayer& targetPlayer, bool atFort) {
  // Without a fort to look at, the attack is aimed at the avatar even if the result names the
  // base.
  if (atFort && targetPlayer.gameBaseCamp) {
    LookAt(targetPlayer.gameBaseCamp);
    targetPlayer.gameBaseCamp->ShowTargetEffect();
    return;
  }
  LookAtEachOther(&targetPlayer);
  targetPlayer.ShowTargetEffect(true);
}

void GamePlayer::ShowTargetEffect(bool show) {
  characterEffectInfo.ShowTargetEffect(show, {this, &GamePlayer::FitObjectSizeToCurrentBlock});
}

void GamePlayer::RecordAttack(const GamePlayer& targetPlayer, AttackReason attackReason) {
  if (!isLocalPlayer) return;
  ClientData& client = ClientData::Instance();
  ++AttackCountInPerTurn;
  // Keeps the highest count reached: with 3 stored, a second attack leaves 3, and a fourth raises
  // it to 4.
  client.specialState.attackPerTurn = std::max(client.specialState.attackPerTurn, ToInt<uint8_t>(AttackCountInPerTurn));
  // The rules' player can be dead here although the avatar has not been hit yet. player->IsAlive()
  // tells the rules' state, isAliveInGame what has been shown so far.
  if (attackReason == AttackReason::AttackBlock && !targetPlayer.player->IsAlive())
    client.deathLog.deadType = protocol::DeadType::AttackBlock;
}

Routine GamePlayer::ProcessAfterAttack(Ref<GamePlayer> targetPlayer, rules::BehaviourResultPtr result) {
  DeactivateStatusEffect(result->statusEffectResult, this);
  ModifyStatusEffectUI(result->statusEffectResult);

  // Checks both avatars anew for each card, because an earlier card can kill. If the DwarfGun shot
  // ends in a final death that no revival undoes, the ReflectDamage answer is no longer shown.
  const auto answer = [&](const rules::CardUseDataList& uses, tables::CardAction action) {
    return isAliveInGame && targetPlayer->isAliveInGame ? FindCardUse(uses, action) : nullptr;
  };
  if (const auto use = answer(result->enemyCardUseDatas, tables::CardAction::NurseKit)) {
    game->gameCamera->FollowCamera(targetPlayer);
    co_await targetPlayer->UseCardAfterAttack(use, targetPlayer->ProcessAfterAttack_NurseKit(use));
  }
  if (const auto use = answer(result->myCardUseDatas, tables::CardAction::DwarfGun)) {
    game->gameCamera->CameraEvent(this, CameraActionType::Revert, GameType::Play, nullptr);
    co_await UseCardAfterAttack(use, ProcessAfterAttack_DwarfGun(targetPlayer, use));
  }
  if (const auto use = answer(result->enemyCardUseDatas, tables::CardAction::ReflectDamage)) {
    game->gameCamera->FollowCamera(targetPlayer);
    // The target plays the card, but the outcome runs on this avatar, which takes the reflected
    // damage.
    co_await targetPlayer->UseCardAfterAttack(use, ProcessAfterAttack_ReflectDamage(use));
  }
  co_await Completion([&](Action done) { game->ProcessRevival(result->revivalData, done); });
}

// The caller builds outcome before the card is shown, so it must not start until it is awaited
// here. If the use failed, it is dropped without being played.
Routine GamePlayer::UseCardAfterAttack(rules::CardUseDataPtr use, Routine outcome) {
  co_await Completion([&](Action done) { UsePlayerCard(use, AutoUseCardSituation::AfterAttack, done); });
  if (use->isUseSuccess()) co_await std::move(outcome);
}

Routine GamePlayer::ProcessAfterAttack_NurseKit(rules::CardUseDataPtr use) {
  // The cast gives null if the argument is missing or belongs to another card, and the routine
  // then ends without an effect.
  const auto kit = std::dynamic_pointer_cast<rules::CardUseDataSpecialArg_NurseKit>(use->specialArg);
  if (!kit) co_return;
  co_await show::Effect(*this, use->tableData()->firstEffectPrefab);
  if (kit->addAPBR) co_await show::Ap(*this, kit->addAPBR->addAP);
  if (!kit->healBR) co_return;
  // The second effect needs a heal entry for this very player, but the heal itself is shown with
  // or without it.
  if (kit->healBR->skillResult && kit->healBR->skillResult->FindLatestHealInfo(PlayerNumber())) {
    co_await show::Effect(*this, use->tableData()->secondEffectPrefab);
  }
  co_await show::Heal(*this, kit->healBR, true);
}

Routine GamePlayer::ProcessAfterAttack_DwarfGun(Ref<GamePlayer> targetPlayer, rules::CardUseDataPtr use) {
  const auto gun = std::dynamic_pointer_cast<rules::CardUseDataSpecialArg_DwarfGun>(use->specialArg);
  if (!gun || !gun->damageBR) co_return;
  const tables::ActionCardData& card = *use->tableData();
  // This effect is only started; the routine waits for the one on the target below, and the hit
  // follows after that.
  TurnLike(characterEffectInfo.PlayOnce(card.firstEffectPrefab), *this);
  co_await Completion([&](Action done) {
    TurnLike(targetPlayer->characterEffectInfo.PlayOnceWithEventTime(card.secondEffectPrefab, false, done, nullptr),
             *targetPlayer);
  });
  co_await Completion([&](Action done) { targetPlayer->HitByCard(*gun->damageBR, this, done); });
  // A target that the rules count as dead gets no status changes.
  if (!targetPlayer->player->IsAlive()) co_return;
  co_await show::StatusChanges(*game, gun->seResult);
}

Routine GamePlayer::ProcessAfterAttack_ReflectDamage(rules::CardUseDataPtr use) {
  game->gameCamera->AnimCameraEvent(this, kReflectionShot, GameType::Play);
  co_await show::Effect(*this, use->tableData()->firstEffectPrefab);
  const auto reflection = std::dynamic_pointer_cast<rules::CardUseDataSpecialArg_ReflectDamage>(use->specialArg);
  if (!reflection || !reflection->damageBR) co_return;
  // This avatar is passed as its own attacker, so the hit sound comes from its own sound set.
  co_await Completion([&](Action done) { HitByCard(*reflection->damageBR, this, done); });
  // The effect stays on until the damage, and a death or revival that comes with it, has been
  // shown.
  characterEffectInfo.StopEffectOfStatusEffect(kReflectDamageEffectID, true);
}

}  // namespace orvane::match
