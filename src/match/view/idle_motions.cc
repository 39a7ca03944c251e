#include "match/view/idle_motions.h"

#include "core/log.h"
#include "engine/scene/chance.h"

namespace orvane::match {
namespace {

constexpr int kAxisCount = 3;
constexpr float kSwingDegreesPerSpeed = 100;

/// Counts a wait down, and when it is over draws the next.
bool IsTimeForNext(float& untilNext, float shortest, float longest) {
  untilNext -= DeltaTime();
  if (untilNext > 0) return false;
  untilNext = RandomFloat(shortest, longest);
  return true;
}

}  // namespace

void ArtRandomLook::OnEnabled() {
  initialAngle = node()->localRotation();
  m_untilNext = 0;
}

void ArtRandomLook::OnFrame() {
  if (IsTimeForNext(m_untilNext, repeatTimeMin, repeatTimeMax)) {
    nextAngle = AboutAxis(kUp, RandomFloat(-rotateAngle, rotateAngle));
    lerpval = 0;
  }
  lerpval += DeltaTime() / rotateTime;
  node()->SetLocalRotation(Slerp(node()->localRotation(), nextAngle, lerpval));
}

void ArtRandomMoveInsideSphere::OnEnabled() {
  initialPos = node()->localPosition();
  m_spring = {};
  m_untilNext = 0;
}

void ArtRandomMoveInsideSphere::OnFrame() {
  if (IsTimeForNext(m_untilNext, repeatTimeMin, repeatTimeMax)) nextPos = initialPos + RandomInSphere() * radius;
  node()->SetLocalPosition(m_spring.Step(node()->localPosition(), nextPos, moveTime, DeltaTime()));
}

void ArtRotator::OnLateFrame() {
  if (!x && !y && !z) return;
  angle += Vec3(x, y, z) * rotateSpeed * DeltaTime();
  node()->SetLocalEuler(angle);
}

void Art_BlockRandomRotator::OnEnabled() {
  node()->SetLocalEuler(node()->localEuler() + Vec3(0, 0, 90 * RandomInt(1, 4)));
}

void Art_ParentChangerToWorld::OnLateFrame() {
  if (std::exchange(processed, true)) return;
  node()->SetParent({}, Keep::kWorld);
  node()->SetRotation(kNoRotation);
}

void ART_ScaleTranformByParentRect::UpdateScale() {
  if (!_parentRect) return LogError("ART_ScaleTranformByParentRect : _parentRect is null in {}", node()->path());
  node()->SetLocalScale(_baseScale * Vec3(_parentRect->size() / _ReferenceRectVal, 1));
}

void ART_PingPongLookAtRotator::OnStarted() {
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (const Ref<Node>& pivot = SwingAbout(axis).pivot) m_progress[axis].startAngle = pivot->localEuler()[axis];
  }
}

void ART_PingPongLookAtRotator::OnFrame() {
  if (pauseLoop || (lookTarget && !target)) return;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    const Swing& swing = SwingAbout(axis);
    if (!swing.pivot || swing.speed <= 0) continue;
    Vec3 angles = swing.pivot->localEuler();
    angles[axis] = lookTarget ? Aimed(axis, angles[axis]) : Swung(axis, angles[axis]);
    swing.pivot->SetLocalEuler(angles);
  }
}

float ART_PingPongLookAtRotator::Swung(int axis, float angle) {
  Progress& progress = m_progress[axis];
  progress.restLeft -= DeltaTime();
  if (progress.restLeft > 0) return angle;

  const Swing& swing = SwingAbout(axis);
  const float end = progress.direction * swing.maximumAngle;
  const float offset =
      StepTowards(ShortestTurn(progress.startAngle, angle), end, swing.speed * kSwingDegreesPerSpeed * DeltaTime());
  if (offset == end) {
    progress.direction = -progress.direction;
    progress.restLeft = stopTime;
  }
  return progress.startAngle + offset;
}

float ART_PingPongLookAtRotator::Aimed(int axis, float angle) {
  m_progress[axis].restLeft = 0;
  const Swing& swing = SwingAbout(axis);
  const Quat frame = swing.pivot->parent() ? swing.pivot->parent()->rotation() : kNoRotation;
  const float wanted = ToEuler(Facing(Inverse(frame) * (target->position() - swing.pivot->position())))[axis];
  return angle + StepTowards(0, ShortestTurn(angle, wanted), ToDegrees(swing.speed * lookSpeedMultipier * DeltaTime()));
}

}  // namespace orvane::match
