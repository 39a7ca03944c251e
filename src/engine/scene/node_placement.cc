#include <bit>
#include <cstdint>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {
namespace {

// Animations, layouts and followers set many placements again in every frame to what they already are. Bit for bit
// the same, the node has not moved, so the world matrices below it and the reach above it stay good.
template <class T>
bool IsSame(const T& a, const T& b) {
  for (typename T::length_type i = 0; i < T::length(); ++i) {
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
  }
  return true;
}

}  // namespace

// A stale node has only stale nodes below it, which is why the walk can stop at one.
void Node::MarkMoved() {
  if (m_worldStale) return;
  m_worldStale = true;
  for (Node* each : m_children) each->MarkMoved();
}

void Node::NoteMoved() {
  MarkMoved();
  if (m_parent) m_parent->NoteReachChanged();
}

void Node::NoteReachChanged() {
  for (Node* each = this; each && !each->m_reachStale; each = each->m_parent) each->m_reachStale = true;
  NoteLookChanged();
}

void Node::NoteLookChanged() {
  const uint64_t now = m_scene.drawNumber();
  for (Node* each = this; each && each->m_lookStamp != now; each = each->m_parent) each->m_lookStamp = now;
}

void Node::KeepReach(const std::optional<Rect>& reach) const {
  m_reach = reach;
  m_reachStale = false;
}

const Mat4& Node::worldMatrix() const {
  if (!m_worldStale) return m_worldMatrix;
  const Mat4 local = localMatrix();
  m_worldMatrix = m_parent ? m_parent->worldMatrix() * local : local;
  m_worldStale = false;
  return m_worldMatrix;
}

Vec3 Node::localEuler() const {
  if (!m_localEuler) return ToEuler(m_localRotation);
  return {Wrap(m_localEuler->x, 360), Wrap(m_localEuler->y, 360), Wrap(m_localEuler->z, 360)};
}

void Node::SetLocalPosition(Vec3 position) {
  if (IsSame(position, m_localPosition)) return;
  m_localPosition = position;
  NoteMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  const Quat normalized = glm::normalize(rotation);
  m_localEuler.reset();
  if (IsSame(normalized, m_localRotation)) return;
  m_localRotation = normalized;
  NoteMoved();
}

void Node::SetLocalEuler(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
  m_localEuler = degrees;
}

void Node::SetLocalScale(Vec3 scale) {
  if (IsSame(scale, m_localScale)) return;
  m_localScale = scale;
  NoteMoved();
}

void Node::ResetPlacement() {
  SetLocalPosition(kZero3);
  SetLocalRotation(kNoRotation);
  SetLocalScale(kOne3);
}

Quat Node::rotation() const { return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation; }

Vec3 Node::euler() const {
  return !m_parent || m_parent->rotation() == kNoRotation ? localEuler() : ToEuler(rotation());
}

Vec3 Node::worldScale() const { return m_parent ? m_parent->worldScale() * m_localScale : m_localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(m_parent ? Inverse(m_parent->rotation()) * rotation : rotation);
}

void Node::SetEuler(Vec3 degrees) {
  if (!m_parent || m_parent->rotation() == kNoRotation) return SetLocalEuler(degrees);
  SetRotation(FromEuler(degrees));
}

void Node::SetWorldScale(Vec3 scale) {
  const Vec3 above = m_parent ? m_parent->worldScale() : kOne3;
  for (int axis = 0; axis < 3; ++axis) {
    if (above[axis] != 0) m_localScale[axis] = scale[axis] / above[axis];
  }
  NoteMoved();
}

void Node::Face(Vec3 target, Vec3 worldUp) {
  const Vec3 direction = Normalized(target - position());
  if (direction != kZero3) SetRotation(Facing(direction, worldUp));
}

// Level by level and not through an inverse matrix, so that an axis scaled to nothing gives 0 and no infinity.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  Vec3 local = Inverse(m_localRotation) * (inParent - m_localPosition);
  for (int axis = 0; axis < 3; ++axis) local[axis] = m_localScale[axis] == 0 ? 0 : local[axis] / m_localScale[axis];
  return local;
}

}  // namespace orvane::inline engine
