/*
 * Draws a chain by spreading the points of a line between a hand and a tip, with the spear head at
 * the tip. `BindPlayerObjects` has to come first, since without both avatars and a line nothing is
 * animated. The throw and the failed pull run as tweens, while a pull that holds runs as a routine
 * that reads the target's place in each frame. Both move the chain through `Lay`, which keeps line
 * and head together.
 */
#include "match/view/chain_sickle_animator.h"

#include "match/avatar/game_player.h"

namespace orvane::match {
namespace {

// A pull has no end of its own: it lasts until the avatars are unbound, or this long at most.
constexpr float kLongestPullSeconds = 10;

/// Half the height of the head, where the hero stands.
float HalfHeadHeight(const GamePlayer& player) { return player.headTm ? player.headTm->position().y / 2 : 0; }

// Over the feet, at half the height of the head: a head at 1.8 puts the anchor at 0.9.
Vec3 ChainAnchor(const GamePlayer& player) {
  const Vec3 feet = player.node()->position();
  return {feet.x, HalfHeadHeight(player), feet.z};
}

}  // namespace

void ChainSickleAnimator::BindPlayerObjects(GamePlayer* caster, GamePlayer* target) {
  m_caster = caster;
  m_target = target;
}

// Movement stops before the avatars and the line are reset, so that no running tween or routine
// lays the chain out again afterwards.
void ChainSickleAnimator::UnbindPlayerObjects() {
  StopRoutines();
  KillTweens(this);
  BindPlayerObjects(nullptr, nullptr);
  if (lineRenderer) setLineRendererPositions(kZero3);
}

void ChainSickleAnimator::AnimateAttackChain(Action onEnd) {
  // The caller still gets its callback when there is nothing to show, so a sequence that waits for
  // the chain goes on.
  if (!IsReady()) return onEnd();
  const Vec3 hand = ChainAnchor(*m_caster);
  setLineRendererPositions(hand);
  setSpearHeadTransform(hand);
  // The head is turned once, before the flight; the tween then changes only its position.
  setSpearHeadRotation(ChainAnchor(*m_target));
  MoveTip(hand, ChainAnchor(*m_target), onEnd).SetEase(Ease::kLinear);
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

// The hand's place is taken once, so the chain does not follow a caster who moves during the
// tween. The first `Lay` shows the starting position before the tween's first step.
Tween ChainSickleAnimator::MoveTip(Vec3 from, Vec3 to, Action onEnd) {
  const Vec3 hand = ChainAnchor(*m_caster);
  Lay(hand, from);
  return TweenBetween(this, from, to, attackAnimTime, [this, hand](Vec3 tip) { Lay(hand, tip); }).OnComplete(onEnd);
}

Routine ChainSickleAnimator::FollowTarget() {
  const Vec3 hand = ChainAnchor(*m_caster);
  // Taken once: the tip rides at this height above the target however it is thrown about.
  const float lift = HalfHeadHeight(*m_target);
  if (lineRenderer->points.size() > 1) lineRenderer->points[1] = hand;
  // Checked again after each wait, because an avatar may have been unbound in the meantime.
  for (float pulled = 0; pulled < kLongestPullSeconds && IsReady(); pulled += DeltaTime()) {
    Lay(hand, m_target->node()->position() + kUp * lift);
    co_await NextFrame();
  }
}

void ChainSickleAnimator::Lay(Vec3 hand, Vec3 tip) {
  setLineRendererPositions(hand, tip);
  setSpearHeadTransform(tip);
}

void ChainSickleAnimator::setLineRendererPositions(Vec3 pos) { std::ranges::fill(lineRenderer->points, pos); }

void ChainSickleAnimator::setLineRendererPositions(Vec3 start, Vec3 end) {
  std::vector<Vec3>& links = lineRenderer->points;
  const float count = static_cast<float>(links.size());
  // Dividing by the count and not by the count less one leaves the gap at the hand: four links lie
  // at 0, 1/4, 1/2 and 3/4 of the way from `end` to `start`.
  for (size_t i = 0; i < links.size(); ++i) links[i] = findMidPosition(start, end, static_cast<float>(i) / count);
}

void ChainSickleAnimator::setSpearHeadTransform(Vec3 position) {
  if (spearHead) spearHead->SetPosition(position);
}

void ChainSickleAnimator::setSpearHeadRotation(Vec3 target) {
  if (spearHead) spearHead->Face(target);
}

// Runs backwards compared with a usual blend: 0 gives `end`, 1 gives `start`. Values outside that
// range are held to it.
Vec3 ChainSickleAnimator::findMidPosition(Vec3 start, Vec3 end, float val) {
  return end + (start - end) * std::clamp(val, 0.0f, 1.0f);
}

}  // namespace orvane::match
