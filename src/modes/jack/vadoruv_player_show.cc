/*
 * Shows what happens to a Jack seat: its hero's motions, the colours and panels of its seat view,
 * and one-off effects. Motions go through `playerMotion`, whose end callbacks set the flags
 * `isDoneStartGame` and `isAttackDone`; with no motion player those callbacks run at once, so the
 * flags are still set. The view, the animator and the motion player may each be absent and are
 * checked before use. `OnDeath` and `PlayEscape` change the seat's state and then call `ShowDeath`
 * and `ShowEscape`, which only display it.
 */
#include <fmt/format.h>

#include "client/effects/one_shot_effects.h"
#include "client/toolbox/timed_calls.h"
#include "client/widgets/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/view/game_player_motion.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/jack/vadoruv_player.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Anim = VadoruvDefine::AnimHash;

// The shrink starts at 0.5 s and lasts 0.5 s, so it ends at 1 s, just when the seat is released.
// Changing one of the three means changing the others.
constexpr float kAbortShrinkDelay = 0.5f;
constexpr float kAbortShrinkSeconds = 0.5f;
constexpr float kAbortReleaseDelay = 1;

}  // namespace

void VadOruvPlayer::StartAnimation() {
  if (!playerMotion) {
    OnStartGame();
    return;
  }
  playerMotion->PlayExtension(match::MotionType::Start, {}, {this, &VadOruvPlayer::OnStartGame});
}

void VadOruvPlayer::OnStartGame() {
  // Where the head stands in the arena, which a camera that moves in or out still finds.
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->StartFixUIs(headTm.Get());
  isDoneStartGame = true;
}

void VadOruvPlayer::SetActivePlayerInfoUI(bool setActive) {
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetActivePlayerInfoUI(setActive);
}

void VadOruvPlayer::SetNameColorGray(bool isGray) {
  // Going back relies on `oriNameColor` already holding the living colour.
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetNameColor(isGray ? kGrayName : oriNameColor);
}

// Comes before `Attack`, which does not clear `isAttackDone` itself: without this the flag would
// still be true from the previous swing.
void VadOruvPlayer::InitForAttack(Node* target) {
  LookAt(target);
  isAttackDone = false;
}

void VadOruvPlayer::LookAt(Node* target) {
  if (target) LookAt(target->position());
}

void VadOruvPlayer::LookAt(Vec3 position) {
  // Heroes stand upright: the height between them and the target does not tilt them.
  const Vec3 from = node()->position();
  // A target straight above or below gives no direction to face, so the hero keeps its present
  // one.
  if (position.x == from.x && position.z == from.z) return;
  node()->Face({position.x, from.y, position.z});
}

void VadOruvPlayer::Attack(match::AnimEventAction animEventAction, bool isJackHitAttack) {
  // An idle trigger that is still pending could otherwise pull the body out of the swing.
  if (Animator* animator = characterAnimator.Get()) animator->ResetTrigger(Anim::PARAM_IDLE);
  if (!playerMotion) {
    // With no motion there are no animation events: `animEventAction` is not called and the swing
    // counts as done.
    OnCompleteAttack();
    return;
  }
  const match::MotionType motion = isJackHitAttack ? JackHitMotionType : match::MotionType::Attack;
  playerMotion->PlayExtension(motion, std::move(animEventAction), {this, &VadOruvPlayer::OnCompleteAttack});
}

void VadOruvPlayer::OnCompleteAttack() {
  isAttackDone = true;
  // Undoes the turn made by `LookAt`, so that the hero faces as its slot does again.
  node()->SetLocalRotation(Quat(1, 0, 0, 0));
}

void VadOruvPlayer::Hit(Action onEnd) {
  if (!playerMotion) {
    onEnd();
    return;
  }
  playerMotion->PlayExtension(match::MotionType::Hit, {}, std::move(onEnd));
}

// Drops the buffs and the pending critical before `ShowDeath` rewrites the AP text. `isDeath` is
// not touched here; `SetDeath` sets it.
void VadOruvPlayer::OnDeath() {
  if (turnBuffSystem) turnBuffSystem->Release();
  criDmgMultiplier = 0;
  ShowDeath();
}

void VadOruvPlayer::ShowDeath() {
  SetNameColorGray(true);
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  if (view) view->SetColorHpApGray(true);
  if (Animator* animator = characterAnimator.Get()) animator->SetTrigger(Anim::PARAM_DIE);
  WriteApText();
  if (view) view->HideCriticalBuff();
  DestroyBuffEffect();
  if (view) view->DisableDebuffIcon();
}

void VadOruvPlayer::PlayEscape() {
  // Read before the flag is cleared, or `ShowEscape` would never bring the colours back.
  const bool wasDead = isDeath;
  isDeath = false;
  ShowEscape(wasDead);
}

void VadOruvPlayer::ShowEscape(bool wasDead) {
  if (wasDead) {
    SetNameColorGray(false);
    if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetColorHpApGray(false);
  }
  if (playerMotion) playerMotion->PlayExtension(match::MotionType::Escape, {}, {});
}

// Seats that died get their living colours back too. The stun is set after the body's restart, so
// that the fresh state machine goes into it from its beginning.
void VadOruvPlayer::PlayEndAnim(bool isVictoryDefeat) {
  SetNameColorGray(false);
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetColorHpApGray(false);
  Animator* animator = characterAnimator.Get();
  if (isVictoryDefeat) {
    if (animator) animator->SetBool(Anim::PARAM_STUN, false);
    PlayAnimWin();
    return;
  }
  if (!animator) return;
  // Switching the body off and on starts its state machine afresh.
  animator->node()->SetActive(false);
  animator->node()->SetActive(true);
  animator->SetBool(Anim::PARAM_STUN, true);
}

void VadOruvPlayer::PlayAnimWin() {
  if (playerMotion) playerMotion->PlayExtension(match::MotionType::Win, {}, {});
}

void VadOruvPlayer::OnShowResult() {
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  if (view) view->SetActiveApHp(false);
  DestroyBuffEffect();
  HideCriticalBuff();
  if (view) view->SetActiveBuffUI(false);
}

void VadOruvPlayer::ShowMVP(bool isVictoryDefeat) {
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  if (!view) return;
  // Confetti needs both flags. With a victory but `IsMVP` false, the view gets only the damage
  // figure and no callback.
  if (!isVictoryDefeat || !IsMVP) {
    view->ShowMVP(MvpDamage, false, {});
    return;
  }
  Node* confetti = ResourceManager::CreateGameObject(kMvpConfettiPath, {}, RSCTAG_MOBJACK);
  // Made in advance but kept dark until the view runs the callback, which places it where the hero
  // stands by then. The effect may be gone at that point, hence the check inside.
  if (confetti) confetti->SetActive(false);
  mvpFX = confetti;
  view->ShowMVP(MvpDamage, true, {this, [this] {
                                    if (!mvpFX) return;
                                    mvpFX->SetPosition(node()->position());
                                    mvpFX->SetActive(true);
                                  }});
}

// Two ids are not emoticons: 0 means that the application lost focus, 0xFFFFFFFF that it came
// back. Both are handled before `IsBlockEmotion` is looked at, so a muted seat still shows its
// connection state.
void VadOruvPlayer::ShowEmoticon(uint32_t emotionId) {
  if (emotionId == 0xFFFFFFFF) {
    HideStateUI(VadoruvStateType::Wifi);
    isAppFocusOut = false;
    return;
  }
  if (emotionId == 0) {
    if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->ShowState_Ignore(VadoruvStateType::Wifi);
    isAppFocusOut = true;
    return;
  }
  if (!IsBlockEmotion && playerInfo3D) playerInfo3D->ShowEmoticon(emotionId);
}

void VadOruvPlayer::ExecuteActionShieldCard(const tables::ActionCardData& shieldCardData) {
  // A filled `failedShieldAction` is what marks the failure: it replaces the effect and the extra
  // action. `Take` empties it, so the next card starts without it.
  if (failedShieldAction) {
    failedShieldAction.Take()();
    return;
  }
  if (Node* effect = StartParticlePlayerOnceWithPrefabEventTime(shieldCardData.firstEffectPrefab, kZero3, {}, {})) {
    // Of the world pose kept here only the scale outlasts the next two lines, which centre the
    // effect on the slot.
    effect->SetParent(node()->parent(), Keep::kWorld);
    effect->SetLocalPosition(kZero3);
    effect->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  extraShieldAction.Take()();
}

void VadOruvPlayer::OnAbortGame() {
  ResourceManager::CreateGameObject(kTeleportInPath, node(), RSCTAG_MOBJACK);
  CallFuncAfterTime(this, kAbortShrinkDelay, {this, [this] { ScaleTo(node(), 0, kAbortShrinkSeconds); }});
  CallFuncAfterTime(this, kAbortReleaseDelay, {this, [this] {
                                                 // `Release` goes first, while the node still exists.
                                                 Release();
                                                 node()->Destroy();
                                               }});
}

}  // namespace orvane::modes
