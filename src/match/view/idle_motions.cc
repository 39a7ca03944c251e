/*
 * Keeps scenery moving by itself, and fits some nodes to their surroundings. In the random movers
 * a routine picks a new goal at intervals while OnFrame eases towards it, and disabling them
 * restores the starting pose. The searchlight swing keeps its state by axis: each frame it
 * measures the angles, steps the pivots and then checks for ends. A look at a target interrupts
 * that, and leaves flags behind from which the next swing frame picks its directions.
 */
#include "match/view/idle_motions.h"

#include "core/log.h"
#include "engine/scene/chance.h"

namespace orvane::match {
namespace {

constexpr int kAxisCount = 3;
// The Euler angle that each axis turns.
constexpr int kPitch = 0;
constexpr int kYaw = 1;
constexpr int kRoll = 2;
constexpr float kSwingDegreesPerSpeed = 100;
constexpr std::string_view kEndPause = "EndPause";

/// `from` turned towards `to` by at most `maxDegrees`.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Close enough to land exactly on `to`. A `to` of no length has no direction, so `from` stays.
  if (angle <= maxDegrees) return Length(to) > 0 ? to : from;
  const Vec3 axis = Normalized(Cross(from, to));
  // Exactly opposite directions have a zero cross product, which leaves no axis to turn about.
  if (axis == kZero3) return from;
  return AboutAxis(axis, maxDegrees) * from;
}

}  // namespace

Routine ArtRandomLook::ChoiceNextAngle() {
  while (true) {
    const float wait = RandomFloat(repeatTimeMin, repeatTimeMax);
    nextAngle = AboutAxis(kUp, RandomFloat(-rotateAngle, rotateAngle));
    lerpval = 0;
    co_await Seconds(wait);
  }
}

// From where it has got to, so that it slows as it comes near.
void ArtRandomLook::OnFrame() {
  // The share of the remaining turn to cover in this frame, growing with time. With a rotateTime
  // of 1, half a second after a choice each frame covers half of what is left.
  lerpval += DeltaTime() / rotateTime;
  node()->SetLocalRotation(Slerp(node()->localRotation(), nextAngle, lerpval));
}

void ArtRandomLook::OnDisabled() {
  StopRoutines();
  node()->SetLocalRotation(nextAngle = initialAngle);
}

Routine ArtRandomMoveInsideSphere::ChoiceNextAngle() {
  while (true) {
    const float wait = RandomFloat(repeatTimeMin, repeatTimeMax);
    // Measured from the starting place, not from the current one, so that the drifts do not add
    // up.
    nextPos = initialPos + RandomInSphere() * radius;
    co_await Seconds(wait);
  }
}

void ArtRandomMoveInsideSphere::OnFrame() {
  node()->SetLocalPosition(m_spring.Step(node()->localPosition(), nextPos, moveTime, DeltaTime()));
}

void ArtRandomMoveInsideSphere::OnDisabled() {
  StopRoutines();
  node()->SetLocalPosition(nextPos = initialPos);
  // Otherwise the spring would carry its old movement into the next time it is enabled.
  m_spring = {};
}

void ArtRotator::OnLateFrame() {
  constexpr float kLeastChange = 1e-10f;
  const Vec3 change = Vec3(x, y, z) * rotateSpeed * DeltaTime();
  angle += change;
  // Compares squared lengths, so the least change is 0.00001 degrees. With no axis chosen or no
  // speed the node is not written at all.
  if (Dot(change, change) >= kLeastChange) node()->SetLocalEuler(angle);
}

void Art_BlockRandomRotator::OnEnabled() {
  // Adds 90, 180 or 270 degrees to the present roll, so it never comes up the same twice running.
  node()->SetLocalEuler(node()->localEuler() + Vec3(0, 0, 90 * RandomInt(1, 4)));
}

void Art_ParentChangerToWorld::OnLateFrame() {
  if (std::exchange(processed, true)) return;
  node()->SetParent({}, Keep::kWorld);
  node()->SetRotation(kNoRotation);
}

void ART_ScaleTranformByParentRect::OnStarted() {
  // UpdateScale reads _parentRect without a test, so it must be set before anyone calls that.
  if (!_parentRect) return LogError("ART_ScaleTranformByParentRect : _parentRect is null in {}", node()->path());
  UpdateScale();
}

void ART_ScaleTranformByParentRect::UpdateScale() {
  const Vec2 size = _parentRect->size();
  if (_oldParentRect == size) return;
  // At a reference of 100 by 50, a widget of 200 by 50 doubles the x scale and leaves y and z at
  // the base.
  node()->SetLocalScale(_baseScale * Vec3(size / _ReferenceRectVal, 1));
  _oldParentRect = size;
}

void ART_PingPongLookAtRotator::OnStarted() {
  // A look or a pause that was asked for before the start is dropped here.
  pauseLoop = lookTarget = false;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    m_axisT[axis] = Pivot(axis) ? Pivot(axis) : Ref<Node>(node());
    initialDir[axis] = m_axisT[axis]->localEuler()[axis];
    modifiedRotateSpeed[axis] = Speed(axis);
  }
}

void ART_PingPongLookAtRotator::OnFrame() {
  if (pauseLoop) return;
  if (lookTarget) return LookAtTarget();
  // Taking the shortest turn keeps the wrap at 360 out of the comparisons: from a start of 10, an
  // angle of 350 counts as -20.
  for (int axis = 0; axis < kAxisCount; ++axis)
    currentAngle[axis] = ShortestTurn(initialDir[axis], m_axisT[axis]->localEuler()[axis]);
  if (doUnlockReverseCheck) ChooseDirectionsAfterLook();
  for (const int axis : {kYaw, kPitch, kRoll}) StepAxis(axis);
  // On the angles from before this frame's step, so that a swing may show one step past its end.
  for (const int axis : {kPitch, kYaw, kRoll}) CheckEnd(axis);
  // Holds for just the first swing frame after a look; ends reached later do rest.
  unlockTarget = {};
}

void ART_PingPongLookAtRotator::LookAtTarget() {
  // Taken once for each look, as the directions afterwards depend on where it began.
  if (!getLockInitialDir) {
    for (int axis = 0; axis < kAxisCount; ++axis) lockStartDir[axis] = m_axisT[axis]->localEuler()[axis];
    getLockInitialDir = true;
  }
  if (!target) return;
  // A rest that is cut off here never gives its axis the speed back, so the loop below does.
  StopRoutines(kEndPause);
  unlockTarget = {true, true, true};
  doUnlockReverseCheck = true;
  for (const int axis : {kYaw, kPitch, kRoll}) {
    modifiedRotateSpeed[axis] = Speed(axis);
    const Ref<Node>& pivot = Pivot(axis);
    if (!pivot) continue;
    const Vec3 wanted = target->position() - pivot->position();
    // A speed of 1 over 0.02 seconds is 0.02 radians, or about 1.15 degrees.
    const float maxDegrees = ToDegrees(Speed(axis) * DeltaTime() * lookSpeedMultipier);
    pivot->SetRotation(Facing(TurnedTowards(pivot->forward(), wanted, maxDegrees)));
    // Facing the target turns the pivot about several axes; only the angle of its own axis is
    // kept.
    Vec3 kept = kZero3;
    kept[axis] = pivot->localEuler()[axis];
    pivot->SetLocalEuler(kept);
  }
}

void ART_PingPongLookAtRotator::ChooseDirectionsAfterLook() {
  for (int axis = 0; axis < kAxisCount; ++axis) {
    // If a look took an axis from 10 to 25, a yaw goes on upwards and a pitch turns back down. An
    // axis that ended where it began keeps its direction.
    const float lookStart = ShortestTurn(initialDir[axis], lockStartDir[axis]);
    // A pitch swings back towards where the look began; yaw and roll swing on the way the look took them.
    const bool isPastStart = axis == kPitch ? currentAngle[axis] > lookStart : currentAngle[axis] < lookStart;
    const bool isShortOfStart = axis == kPitch ? currentAngle[axis] < lookStart : currentAngle[axis] > lookStart;
    if (reverse[axis] && isShortOfStart)
      reverse[axis] = false;
    else if (!reverse[axis] && isPastStart)
      reverse[axis] = true;
  }
  doUnlockReverseCheck = getLockInitialDir = false;
}

void ART_PingPongLookAtRotator::StepAxis(int axis) {
  const Ref<Node>& pivot = Pivot(axis);
  if (!pivot || Speed(axis) <= 0) return;
  Vec3 angles = pivot->localEuler();
  // A speed of 0.3 makes 30 degrees a second, or 0.6 in a frame of 0.02 seconds.
  float step = modifiedRotateSpeed[axis] * DeltaTime() * kSwingDegreesPerSpeed;
  // With a limit of 0, an axis that is at its start stays there.
  if (MaximumAngle(axis) == 0) step = std::min(step, std::abs(currentAngle[axis]));
  angles[axis] += reverse[axis] ? -step : step;
  rotateAngle[axis] = angles[axis];
  pivot->SetLocalEuler(angles);
}

void ART_PingPongLookAtRotator::CheckEnd(int axis) {
  const Ref<Node>& pivot = Pivot(axis);
  if (!pivot || Speed(axis) <= 0) return;
  const float limit = MaximumAngle(axis);
  const bool isPastEnd = reverse[axis] ? currentAngle[axis] < -limit : currentAngle[axis] > limit;
  if (!isPastEnd) return;
  Vec3 angles = pivot->localEuler();
  // Puts the pivot exactly on the limit, so that overshoot does not build up: at a limit of 30, a
  // measured 30.4 is set back to 30 from the start.
  angles[axis] = initialDir[axis] + (reverse[axis] ? -limit : limit);
  pivot->SetLocalEuler(angles);
  reverse[axis] = !reverse[axis];
  StartRoutine(EndPause(axis), kEndPause);
}

Routine ART_PingPongLookAtRotator::EndPause(int axis) {
  if (std::exchange(unlockTarget[axis], false)) co_return;
  // StepAxis then moves this axis by nothing, while the other axes swing on. The direction has
  // already been reversed, so it leaves the end once the speed is back.
  modifiedRotateSpeed[axis] = 0;
  co_await Seconds(stopTime);
  modifiedRotateSpeed[axis] = Speed(axis);
}

const Ref<Node>& ART_PingPongLookAtRotator::Pivot(int axis) const {
  return axis == kPitch ? pitchPivot : axis == kYaw ? yawPivot : rollPivot;
}

float ART_PingPongLookAtRotator::Speed(int axis) const {
  return axis == kPitch ? pitchSpeed : axis == kYaw ? yawSpeed : rollSpeed;
}

float ART_PingPongLookAtRotator::MaximumAngle(int axis) const {
  return axis == kPitch ? pitchMaximumAngle : axis == kYaw ? yawMaximumAngle : rollMaximumAngle;
}

}  // namespace orvane::match
