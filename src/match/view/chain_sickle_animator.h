#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/lines.h"

namespace orvane::match {

class GamePlayer;

/// Throws a chain from one avatar to another, and holds it taut or takes it back.
class ChainSickleAnimator final : public Component {
 public:
  Ref<LineStrip> lineRenderer;
  Ref<Node> spearHead;
  Ref<Animator> animator;
  /// Of the throw, and of the way back after a failed pull.
  float attackAnimTime = 1;

  void BindPlayerObjects(GamePlayer* caster, GamePlayer* target);
  /// Ends whatever the chain is doing.
  void UnbindPlayerObjects();
  void AnimateAttackChain(Action onEnd);
  /// Follows the target while the caller drags it.
  void AnimatePullChain();
  void AnimateFailedPullChain(Action onEnd);

  /// Every link at one place.
  void setLineRendererPositions(Vec3 pos);
  /// The first link at `end`, the others evenly towards `start`; the last stops one link short of it.
  void setLineRendererPositions(Vec3 start, Vec3 end);
  void setSpearHeadTransform(Vec3 position);
  void setSpearHeadRotation(Vec3 target);
  static Vec3 findMidPosition(Vec3 start, Vec3 end, float val);

 private:
  bool IsReady() const { return lineRenderer && m_caster && m_target; }
  void Lay(Vec3 hand, Vec3 tip);
  Tween MoveTip(Vec3 from, Vec3 to, Action onEnd);
  Routine FollowTarget();

  Ref<GamePlayer> m_caster;
  Ref<GamePlayer> m_target;
};

}  // namespace orvane::match
