/*
 * Runs the decorations that stand on the blocks and act when a hero arrives. PlayerArrived either
 * hides the decoration at once or starts a routine that may move it to the middle of the map,
 * turns it and the hero, and then calls OnPlayerArrived. The book and the trap override that last
 * step with their own animation. Whoever overrides it has to call onShowEnd, because the arrival
 * is not over until then.
 */
#include "match/board/block_decorations.h"

#include "client/assets/sound_manager.h"
#include "client/effects/one_shot_effects.h"
#include "client/toolbox/timed_calls.h"
#include "engine/animation/tween.h"
#include "match/avatar/game_player.h"
#include "match/board/facing.h"
#include "match/board/map_loader.h"
#include "match/view/anim_events.h"

namespace orvane::match {

void GameBlockNormal::Init(MapLoader* mapLoader) {
  // Ends what an earlier use may have left running before the decoration is set up again.
  StopRoutines();
  m_mapLoader = mapLoader;
  LookAtCamera(lookOnShow, nullptr);
  OnInit();
}

void GameBlockNormal::SetAnimCondition(std::string_view trigger) {
  if (Animator* own = animator()) own->SetTrigger(trigger);
}

void GameBlockNormal::LookAtCamera(LookAtType lookType, GamePlayer* player) {
  using enum LookAtType;
  if (m_mapLoader && (lookType == DecoToCamera || lookType == PlayerToDecoAndDecoToCamera))
    m_mapLoader->RotateToCamera(*node());
  // From here on the hero turns. PlayerToDecoAndDecoToCamera has already turned the decoration to
  // the camera, so just LookAtEachOther turns it to the hero.
  if (!player || lookType == None || lookType == DecoToCamera) return;
  TurnTowards(*player->node(), node()->position());
  if (lookType == LookAtEachOther) TurnTowards(*node(), player->node()->position());
}

void GameBlockNormal::PlayerArrived(GamePlayer* player, Action onAttack, Action onShowEnd) {
  SetActive(true);
  PlayArriveEffect();
  if (!hideDecoOnPlayerArrived) {
    StartRoutine(StartToPlayerArrived(player, std::move(onAttack), std::move(onShowEnd)));
    return;
  }
  // Comes before hiding, so that the hero still turns towards the decoration.
  LookAtCamera(lookOnPlayerArrived, player);
  Hide();
  onShowEnd();
}

void GameBlockNormal::PlayArriveEffect() {
  if (!arriveEffect) return;
  const Action play{this, [this] { StartParticlePlayerOnceWithPrefab(arriveEffect, node()->position()); }};
  if (arriveEffectDelayTime <= 0) return play();
  // The map keeps the time, because this may have hidden by then.
  CallFuncAfterTime(m_mapLoader, arriveEffectDelayTime, play);
}

Routine GameBlockNormal::StartToPlayerArrived(Ref<GamePlayer> player, Action onAttack, Action onShowEnd) {
  if (moveToMapCenterOnArrive && m_mapLoader) co_await MoveToCenterPosition(player);
  // After a leap the turn has to wait until now, when the final position is known. A move without
  // time has already made it in MoveToCenterPosition.
  if (moveToMapCenterInfo.moveTime > 0) LookAtCamera(lookOnPlayerArrived, player.Get());
  co_await OnPlayerArrived(onAttack, {this, [this, onShowEnd] {
                                        if (hideDecoOnPlayerArriveAnimEnd) Hide();
                                        onShowEnd();
                                      }});
}

Routine GameBlockNormal::MoveToCenterPosition(Ref<GamePlayer> player) {
  const MoveInfo move = moveToMapCenterInfo;
  const Vec3 center = m_mapLoader->mapCenterPos();
  // Off its block, so that it does not dip or make way with it.
  node()->SetParent(m_mapLoader, Keep::kWorld);
  // Stays empty without a leap. Otherwise the leap runs beside the scaling and is awaited last, so
  // the step takes the longer of the two: a leap of 0.5 seconds and a scaling of 0.3 take 0.5.
  Tween moving;
  if (move.moveTime > 0) {
    constexpr float kLeapHeight = 1.2f;
    moving = JumpTo(this, center, kLeapHeight, 1, move.moveTime);
  } else {
    node()->SetPosition(center);
    LookAtCamera(lookOnPlayerArrived, player.Get());
  }
  if (move.decoScaleTime > 0) {
    co_await ScaleTo(this, move.decoScale, move.decoScaleTime).From(0.0f);
  } else {
    node()->SetLocalScale(move.decoScale);
  }
  co_await moving;
}

// The plain decoration has no attack and no animation, so it ends after one frame.
Routine GameBlockNormal::OnPlayerArrived(Action, Action onShowEnd) {
  co_await NextFrame();
  onShowEnd();
}

Routine GameBlockMagicBook::OnPlayerArrived(Action, Action onShowEnd) {
  co_await NextFrame();
  if (addHeightAfterMove != 0) {
    // Not awaited, because the rotation below takes the same time.
    MoveTo(this, Axis::kY, addHeightAfterMove, additionalMoveTime);
    co_await RotateTo(this, ToEuler(node()->localRotation() * AboutAxis(kRight, addRotateAfterMove)),
                      additionalMoveTime);
  }
  SetAnimCondition("Open");
  PlaySFX(START_SFX_KEY);
  // The sound has its own timer and does not lengthen the wait for the UI.
  CallAfter(openSoundPlayTime, {this, [this] { PlaySFX(OPEN_SFX_KEY); }});
  co_await Seconds(showUiTime);
  onShowEnd();
}

Routine GameBlockTrap::OnPlayerArrived(Action onAttack, Action onShowEnd) {
  co_await NextFrame();
  const Ref<Animator> jaws = animator();
  if (!jaws || !jaws->HasState("attack")) {
    // Without an attack animation no bite event would come, so the attack and the end are reported
    // directly.
    onAttack();
    onShowEnd();
    co_return;
  }
  auto& bites = jaws->node()->GetOrAdd<CharacterAnimEvent>()->onAttack;
  // Handlers from an earlier arrival would otherwise call their old callbacks again at this bite.
  bites.Clear();
  bites.Add(this, [=, this](CharacterAnimEvent::EffectType, int) {
    onAttack();
    if (hideOnAttack) onShowEnd();
  });
  jaws->SetTrigger("Attack");
  // The bite reports the end in this case; going on would report it a second time when the
  // animation is over.
  if (hideOnAttack) co_return;
  co_await ChangedAnimEnd(jaws);
  onShowEnd();
}

}  // namespace orvane::match
