/*
 * Animates marks over a life, and draws spots of light at hits or on nodes.
 * ART_MeshEffectProjectionController works out scale, place, turn and colour from the mark's age
 * in each late frame. The other two controllers keep a few points for each entry of their lists,
 * and OnFrame copies these into the entry's SpotRenderers, which draw them. The collider
 * controller also hands over surface frames, so its spots lie flat and shrink as their life runs
 * out; the world position controller gives points and sizes only, so its spots face the camera.
 */
#include "match/view/mesh_effects.h"

#include "core/lists.h"
#include "engine/render/view.h"
#include "engine/scene/chance.h"

namespace orvane::match {
namespace {

/// Its size, as the mean of its own scale.
float MeanScale(const Node& node) { return Dot(node.localScale(), kOne3) / 3; }

/// Appends, and drops the oldest beyond what a spot renderer can show.
void KeepLast(std::vector<Vec4>& list, Vec4 entry) {
  list.push_back(entry);
  // Entries come one at a time, so dropping one is enough to hold the limit: a fifth pushes out
  // the first.
  if (list.size() > SpotRenderer::kMaxSpots) list.erase(list.begin());
}

/// Shows or hides the spot meshes of one entry of either controller's list.
template <class Effect>
void SetMeshesActive(const std::vector<Effect>& effects, int index, bool enable) {
  if (!HasIndex(effects, index)) return;
  for (const Ref<SpotRenderer>& mesh : effects[index].meshs) {
    if (mesh) mesh->node()->SetActive(enable);
  }
}

}  // namespace

void ART_MeshEffectProjectionController::OnCreated() {
  meshRenderer = Get<MaterialRenderer>();
  particleSys = node()->FindAbove<ParticleSystem>();
  // Animate works from this scale and place each time, not from the current ones, so its changes
  // do not add up from frame to frame.
  originScale = node()->localScale();
  originPosition = node()->localPosition();
}

void ART_MeshEffectProjectionController::initializeValues() {
  curveDeltaTime = 0;
  m_startYaw = randomStartRotation ? static_cast<float>(RandomInt(0, 360)) : 0;
  // An opacity of 0 switches both marks off until a late frame paints them again.
  Paint(0, 0);
}

void ART_MeshEffectProjectionController::OnLateFrame() {
  if (!ParticleLOD::Allows(enableQualityLevel)) return Paint(0, 0);
  // While the particles are silent the life is held at its start, so the mark begins anew once
  // they emit, with a new yaw if that is random.
  if (particleSys && !particleSys->isEmitting()) return initializeValues();
  // Without a usable life the mark shows its first colour in full. This also keeps a lifetime of 0
  // away from the division in Animate.
  if (!useAnimation || effectLifeTime <= 0) return Paint(0, 1);

  curveDeltaTime += DeltaTime();
  if (loopAnimation || curveDeltaTime <= effectLifeTime || DontDisableAtEndLifeTime) return Animate();
  // Zero opacity turns the renderers off, so a finished mark is gone even if its node stays
  // active.
  Paint(1, 0);
  if (DisableSelf) SetActive(false);
}

void ART_MeshEffectProjectionController::Animate() {
  const float lives = curveDeltaTime / effectLifeTime;
  // At 2.5 seconds with a lifetime of 1, a loop is at 0.5 of its third round, while a mark that
  // stays after its end is held at 1.
  const float lived = loopAnimation ? Wrap(lives, 1) : Clamp01(lives);
  node()->SetLocalScale(originScale * std::max(scaleCurve.At(lived), 0.0f));
  node()->SetLocalPosition(originPosition + positionCurve.At(lived));
  // The turn follows the whole age rather than the share of the life, so it does not jump when a
  // loop starts over.
  node()->SetLocalEuler(kUp * (m_startYaw + effectRotateSpeed * curveDeltaTime));
  // The second mark hangs below this node and turns with it, so that turn is taken off. With
  // speeds of 30 here and 50 for the mask it gets 20 of its own, which makes 50 in all.
  if (sub) sub->node()->SetLocalEuler(kUp * (maskRotateSpeed - effectRotateSpeed) * curveDeltaTime);
  Paint(lived, opacityCurve.At(lived));
}

void ART_MeshEffectProjectionController::Paint(float lived, float opacity) {
  constexpr float kFaintest = 0.01f;
  const auto paint = [&](MaterialRenderer* mark, Color first, std::optional<Color> last) {
    if (!mark) return;
    mark->SetEnabled(opacity >= kFaintest);
    // Without a second colour the first stands at both ends, and the mix stays the same over the
    // life.
    mark->SetColor(Lerp(first, last.value_or(first), lived) * kWhite.WithAlpha(opacity));
  };
  paint(meshRenderer.Get(), MainColor, MainColor2);
  paint(sub.Get(), SubColor, SubColor2);
}

void SpotRenderer::Draw(View& view) {
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec4& spot = positions[i];
    const bool isOnSurface = i < collisionU.size() && i < collisionV.size();
    // A hit of size 2 with a quarter of its life left is drawn at 0.5.
    const float size = isOnSurface ? collisionU[i].w * spot.w : spot.w;
    // Also passes over nodes that are not active, whose w the world position controller sets to 0.
    if (size <= 0) continue;
    const Vec3 across = (isOnSurface ? Normalized(Vec3(collisionU[i])) : view.right()) * size;
    const Vec3 along = (isOnSurface ? Normalized(Vec3(collisionV[i])) : view.up()) * size;
    // Steps back by half of both edges, so that the middle of the sprite lies on the point.
    view.DrawSprite(Sprite::SoftDot(), SurfaceOf(), Vec3(spot) - (across + along) / 2.0f, across, along);
  }
}

void ART_MeshEffectColliderController::OnEnabled() {
  // Starting from the present place keeps a move made while disabled from shifting the hits that
  // are left.
  previousPosition = node()->position();
  for (int index = 0; index < Count(effectArray); ++index) {
    // Entries that still hold hits keep their meshes on, and OnFrame goes on ageing them.
    if (effectArray[index].positionsList.empty()) EnableMeshs(index, false);
  }
}

void ART_MeshEffectColliderController::OnCollision(const Node& other, const std::vector<CollisionContact>& contacts) {
  for (int index = 0; index < Count(effectArray); ++index) {
    meshEffectCollisionStruct& effect = effectArray[index];
    if (effect.tag != other.tag) continue;
    EnableMeshs(index, true);
    for (const CollisionContact& contact : contacts) AddHit(effect, contact.point, contact.normal, MeanScale(other));
  }
}

void ART_MeshEffectColliderController::TriggerFakeCollision(int effectIndex) {
  if (!HasIndex(effectArray, effectIndex)) return;
  EnableMeshs(effectIndex, true);
  meshEffectCollisionStruct& effect = effectArray[effectIndex];
  for (const Ref<Node>& place : effect.fakeTriggerTransform) {
    if (place) AddHit(effect, place->position(), place->forward(), MeanScale(*place));
  }
}

void ART_MeshEffectColliderController::AddHit(meshEffectCollisionStruct& effect, Vec3 point, Vec3 normal,
                                              float size) const {
  constexpr float kAlongAxis = 0.001f;
  const Vec3 n = Normalized(normal);
  // The cross product with an almost parallel axis is close to zero and gives no reliable
  // direction, so its squared length decides which axis to use. A normal that points up is crossed
  // with forward, and one that points right with up.
  const auto isAlong = [&](Vec3 axis) { return Dot(Cross(n, axis), Cross(n, axis)) < kAlongAxis; };
  const Vec3 tangent = Normalized(isAlong(kForward) ? Cross(n, kRight)
                                  : isAlong(kUp)    ? Cross(n, kForward)
                                                    : Cross(n, kUp));
  const Vec3 bitangent = Normalized(Cross(n, tangent));
  const float turn = effect.randomStartRotation ? RandomFloat(0, 360) : 0;
  // Each hit adds one entry to all three lists, so KeepLast drops the same oldest hit from each
  // and the indices stay in step.
  KeepLast(effect.positionsList, Vec4(point, 1));
  KeepLast(effect.uList, Vec4(tangent / size, size));
  KeepLast(effect.vList, Vec4(bitangent / size, turn));
}

void ART_MeshEffectColliderController::EnableMeshs(int effectIndex, bool enable) {
  SetMeshesActive(effectArray, effectIndex, enable);
}

void ART_MeshEffectColliderController::DisableAllMeshs() {
  for (int index = 0; index < Count(effectArray); ++index) EnableMeshs(index, false);
}

void ART_MeshEffectColliderController::OnClipEvent(const ClipEvent& event) {
  if (event.name == "TriggerFakeCollision") TriggerFakeCollision(static_cast<int>(event.number));
}

// The moves of every frame count, also of those without hits, so that a new hit does not jump.
void ART_MeshEffectColliderController::OnFrame() {
  const Vec3 moved = node()->position() - std::exchange(previousPosition, node()->position());
  for (int index = 0; index < Count(effectArray); ++index) {
    meshEffectCollisionStruct& effect = effectArray[index];
    if (effect.positionsList.empty()) {
      // A frame late, so that the last hit fades out in a frame of its own.
      if (std::exchange(effect.isEffectActive, false)) EnableMeshs(index, false);
      continue;
    }
    effect.isEffectActive = true;
    // Runs backwards, since erasing a hit moves only those behind it, which are already done.
    for (size_t hit = effect.positionsList.size(); hit-- > 0;) {
      Vec4& place = effect.positionsList[hit];
      // The life goes down by the frame's share of it: with a lifetime of 2 seconds, a frame of
      // 0.1 takes 0.05 off w.
      place += Vec4(moved, -DeltaTime() / effect.effectLifeTime);
      if (place.w > 0) continue;
      effect.positionsList.erase(effect.positionsList.begin() + static_cast<std::ptrdiff_t>(hit));
      effect.uList.erase(effect.uList.begin() + static_cast<std::ptrdiff_t>(hit));
      effect.vList.erase(effect.vList.begin() + static_cast<std::ptrdiff_t>(hit));
    }
    for (const Ref<SpotRenderer>& mesh : effect.meshs) {
      if (!mesh) continue;
      // Copied even when the last hit has just gone, so the renderers hold no old spot in the
      // frame before they are switched off.
      mesh->positions = effect.positionsList;
      mesh->collisionU = effect.uList;
      mesh->collisionV = effect.vList;
    }
  }
}

void ART_MeshEffectWorldPositionController::EnableMeshs(int effectIndex, bool enable) {
  SetMeshesActive(effectArray, effectIndex, enable);
}

void ART_MeshEffectWorldPositionController::DisableAllMeshs() {
  for (int index = 0; index < Count(effectArray); ++index) EnableMeshs(index, false);
}

void ART_MeshEffectWorldPositionController::OnEnabled() {
  for (meshEffectWorldPositionStruct& effect : effectArray) {
    effect.isEffectActive = false;
    // Nodes beyond the limit are ignored, as `positions` has no room for them. The count is taken
    // only here, so `objects` must not become shorter than it while the component is enabled.
    effect.loopLength = std::min(Count(effect.objects), static_cast<int>(SpotRenderer::kMaxSpots));
  }
  DisableAllMeshs();
}

void ART_MeshEffectWorldPositionController::OnFrame() {
  for (int index = 0; index < Count(effectArray); ++index) {
    meshEffectWorldPositionStruct& effect = effectArray[index];
    bool isAnyActive = false;
    for (int j = 0; j < effect.loopLength; ++j) {
      const Ref<Node>& object = effect.objects[j];
      if (!object || !object->active()) {
        // The slot stays in place with size 0 instead of being removed, so index j means the same
        // node in both lists.
        effect.positions[j].w = 0;
        continue;
      }
      effect.positions[j] = Vec4(object->position(), MeanScale(*object));
      isAnyActive = true;
    }
    if (!isAnyActive) {
      if (std::exchange(effect.isEffectActive, false)) EnableMeshs(index, false);
      continue;
    }
    effect.isEffectActive = true;
    EnableMeshs(index, true);
    for (const Ref<SpotRenderer>& mesh : effect.meshs) {
      if (mesh) mesh->positions.assign(effect.positions.begin(), effect.positions.begin() + effect.loopLength);
    }
  }
}

void ART_MeshEffectWorldPositionController::OnDisabled() {
  for (meshEffectWorldPositionStruct& effect : effectArray) {
    // The meshes are not switched off here, but without positions they draw nothing; OnEnabled
    // switches them off before the next run.
    effect.positions = {};
    effect.loopLength = 0;
    effect.isEffectActive = false;
    for (const Ref<SpotRenderer>& mesh : effect.meshs) {
      if (mesh) mesh->positions.clear();
    }
  }
}

}  // namespace orvane::match
