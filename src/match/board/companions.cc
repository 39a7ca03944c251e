/*
 * Ties nodes to other nodes frame by frame: one trails a target on a spring, one turns towards it
 * and one copies its position along chosen axes. A fourth part hears a character's clip events and
 * passes them on to the pet's animator and followers. The turning and copying are done in the late
 * frame, the trailing in the ordinary one.
 */
#include "match/board/companions.h"

#include "core/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "match/view/followers.h"

namespace orvane::match {

// The present target is the fallback for an index that the list does not have.
void ArtFollower::ChangeFollowTarget(int index) { followTarget = ValueAt(followTargetsList, index, followTarget); }

void ArtFollower::OnStarted() {
  // The spring steps from this position, so without it the first frame would start from the
  // origin.
  m_previousRootPosition = node()->position();
  if (worldspaceFollower) worldspaceFollower->SetParent({}, Keep::kWorld);
}

void ArtFollower::OnEnabled() {
  if (worldspaceFollower) worldspaceFollower->SetActive(true);
}

void ArtFollower::OnFrame() {
  const float seconds = DeltaTime();
  // The pace below is divided by the time, so a frame that took none is skipped.
  if (!followTarget || seconds <= 0) return;
  const Vec3 position = m_spring.Step(m_previousRootPosition, followTarget->position(), smoothTime, seconds);
  node()->SetPosition(position);
  if (animator) animator->SetFloat("Speed", Distance(position, m_previousRootPosition) / seconds);
  m_previousRootPosition = position;
  if (!worldspaceFollower) return;
  worldspaceFollower->SetPosition(position);
  worldspaceFollower->SetRotation(followTarget->rotation());
}

void ArtFollower::OnDisabled() {
  // Catches up at once, so that the next enabling starts at the target and not with a long chase.
  if (followTarget) node()->SetPosition(m_previousRootPosition = followTarget->position());
  if (worldspaceFollower) worldspaceFollower->SetActive(false);
}

void ArtFollower::OnDestroyed() {
  // It left this node's tree in OnStarted and would otherwise outlive it.
  if (worldspaceFollower) worldspaceFollower->Destroy();
}

void ArtFollowerAnimationEvent::PlayFollwerAnimation(AnimationType anim) {
  if (!petAnimator) return;
  // Stun is a state that lasts until ResetStun clears it; the others are triggers named like their
  // enumerators.
  if (anim == AnimationType::Stun || anim == AnimationType::ResetStun)
    return petAnimator->SetBool("Stun", anim == AnimationType::Stun);
  petAnimator->SetTrigger(EnumName(anim));
}

void ArtFollowerAnimationEvent::ChangeFollowTarget(int index) {
  for (const Ref<ArtFollower>& each : follower) {
    if (each) each->ChangeFollowTarget(index);
  }
}

void ArtFollowerAnimationEvent::OnClipEvent(const ClipEvent& event) {
  const auto number = static_cast<int>(event.number);
  if (event.name == "PlayFollwerAnimation") PlayFollwerAnimation(static_cast<AnimationType>(number));
  if (event.name == "ChangeFollowTarget") ChangeFollowTarget(number);
}

void ArtLookAtRotator::OnLateFrame() {
  if (!followTarget) return;
  // Face turns about every axis, so the locked angles are put back from the ones noted here.
  const Vec3 before = node()->localEuler();
  node()->Face(followTarget->position(), axis);
  const Vec3 after = node()->localEuler();
  node()->SetLocalEuler(
      {lockAxisX ? before.x : after.x, lockAxisY ? before.y : after.y, lockAxisZ ? before.z : after.z});
}

void ArtPosition::OnCreated() {
  FindCamera();
  if (followTarget) m_relativeOffset = node()->localPosition() - followTarget->localPosition();
}

void ArtPosition::FindCamera() {
  if (followTarget || !followIngameCamera) return;
  if (const Camera* camera = FindSceneCamera()) followTarget = camera->node();
}

void ArtPosition::OnLateFrame() {
  // Last frame's offset comes off first, or it would pile up on an axis that is not followed: with
  // an offset of 2, x goes from 5 to 7, back to 5 and to 7 again.
  node()->SetLocalPosition(node()->localPosition() - m_appliedOffset);
  if (followTarget) {
    const Vec3 own = node()->position();
    const Vec3 target = followTarget->position();
    node()->SetPosition({moveX ? target.x : own.x, moveY ? target.y : own.y, moveZ ? target.z : own.z});
  }
  m_appliedOffset = offset + (relativeFollow && followTarget ? m_relativeOffset : kZero3);
  // Cancels the height reached so far, which leaves the offset's y alone: under a plain parent, 3
  // + 2 - 3 = 2.
  const Vec3 levelling = fixedHeight ? kUp * node()->position().y : kZero3;
  node()->SetLocalPosition(node()->localPosition() + m_appliedOffset - levelling);
  if (fixRotation) node()->SetRotation(kNoRotation);
}

}  // namespace orvane::match
