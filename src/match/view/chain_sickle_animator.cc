#include "match/view/chain_sickle_animator.h"

#include "match/avatar/game_player.h"

namespace orvane::match {
namespace {

constexpr float kLongestPullSeconds = 10;

/// Half way up to the head.
Vec3 ChainAnchor(const GamePlayer& player) {
  const Vec3 feet = player.node()->position();
  return player.headTm ? Vec3(feet.x, (feet.y + player.headTm->position().y) / 2, feet.z) : feet;
}

}  // namespace

void ChainSickleAnimator::BindPlayerObjects(GamePlayer* caster, GamePlayer* target) {
  m_caster = caster;
  m_target = target;
}

void ChainSickleAnimator::UnbindPlayerObjects() {
  StopRoutines();
  KillTweens(this);
  BindPlayerObjects(nullptr, nullptr);
  if (lineRenderer) lineRenderer->points.clear();
}

void ChainSickleAnimator::AnimateAttackChain(Action onEnd) {
  if (!IsReady()) return onEnd();
  MoveTip(ChainAnchor(*m_caster), ChainAnchor(*m_target), onEnd).SetEase(Ease::kLinear);
}

void ChainSickleAnimator::AnimatePullChain() {
  if (!IsReady()) return;
  if (animator) animator->SetTrigger("Shake");
  StartRoutine(FollowTarget());
}

void ChainSickleAnimator::AnimateFailedPullChain(Action onEnd) {
  if (!IsReady()) return onEnd();
  if (animator) animator->SetTrigger("Shake");
  MoveTip(ChainAnchor(*m_target), ChainAnchor(*m_caster), onEnd).SetEase(Ease::kInSine);
}

Tween ChainSickleAnimator::MoveTip(Vec3 from, Vec3 to, Action onEnd) {
  const Vec3 hand = ChainAnchor(*m_caster);
  Lay(hand, from);
  return TweenBetween(this, from, to, attackAnimTime, [this, hand](Vec3 tip) { Lay(hand, tip); }).OnComplete(onEnd);
}

Routine ChainSickleAnimator::FollowTarget() {
  const Vec3 hand = ChainAnchor(*m_caster);
  for (float pulled = 0; pulled < kLongestPullSeconds && IsReady(); pulled += DeltaTime()) {
    Lay(hand, ChainAnchor(*m_target));
    co_await NextFrame();
  }
}

void ChainSickleAnimator::Lay(Vec3 hand, Vec3 tip) {
  lineRenderer->points = {tip, hand};
  if (spearHead) spearHead->SetPosition(tip);
}

}  // namespace orvane::match
