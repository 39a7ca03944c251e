#include "match/view/mesh_effects.h"

#include "core/lists.h"
#include "engine/render/view.h"
#include "engine/scene/chance.h"

namespace orvane::match {
namespace {

void AddSpot(std::vector<Vec4>& spots, Vec3 position, float size) {
  if (spots.size() == SpotRenderer::kMaxSpots) spots.erase(spots.begin());
  spots.emplace_back(position, size);
}

void ShowSpots(const std::vector<Ref<SpotRenderer>>& renderers, const std::vector<Vec4>& spots) {
  for (const Ref<SpotRenderer>& renderer : renderers) {
    if (renderer) renderer->positions = spots;
  }
}

}  // namespace

void ART_MeshEffectProjectionController::OnCreated() {
  meshRenderer = Get<MaterialRenderer>();
  particleSys = node()->FindAbove<ParticleSystem>();
  originScale = node()->localScale();
  originPosition = node()->localPosition();
}

void ART_MeshEffectProjectionController::initializeValues() {
  curveDeltaTime = 0;
  m_startYaw = randomStartRotation ? RandomFloat(0, 360) : 0;
  Paint(0, 0);
}

void ART_MeshEffectProjectionController::OnLateFrame() {
  if (!ParticleLOD::Allows(enableQualityLevel)) return Paint(0, 0);
  if (particleSys && !particleSys->isEmitting()) return initializeValues();
  if (!useAnimation || effectLifeTime <= 0) return Paint(0, 1);

  curveDeltaTime += DeltaTime();
  if (loopAnimation || curveDeltaTime <= effectLifeTime || DontDisableAtEndLifeTime) return Animate();
  Paint(1, 0);
  if (DisableSelf) SetActive(false);
}

void ART_MeshEffectProjectionController::Animate() {
  const float lives = curveDeltaTime / effectLifeTime;
  const float lived = loopAnimation ? Wrap(lives, 1) : Clamp01(lives);
  node()->SetLocalScale(originScale * std::max(scaleCurve.At(lived), 0.0f));
  node()->SetLocalPosition(originPosition + positionCurve.At(lived));
  node()->SetLocalEuler(kUp * (m_startYaw + effectRotateSpeed * curveDeltaTime));
  if (sub) sub->node()->SetLocalEuler(kUp * (maskRotateSpeed - effectRotateSpeed) * curveDeltaTime);
  Paint(lived, opacityCurve.At(lived));
}

void ART_MeshEffectProjectionController::Paint(float lived, float opacity) {
  constexpr float kFaintest = 0.01f;
  const auto paint = [&](MaterialRenderer* mark, Color first, std::optional<Color> last) {
    if (!mark) return;
    mark->SetEnabled(opacity >= kFaintest);
    mark->SetColor(Lerp(first, last.value_or(first), lived) * kWhite.WithAlpha(opacity));
  };
  paint(meshRenderer.Get(), MainColor, MainColor2);
  paint(sub.Get(), SubColor, SubColor2);
}

void SpotRenderer::Draw(View& view) {
  for (const Vec4& spot : positions) {
    const Vec3 across = view.right() * spot.w;
    const Vec3 along = view.up() * spot.w;
    view.DrawSprite(Sprite::SoftDot(), SurfaceOf(), Vec3(spot) - (across + along) / 2.0f, across, along);
  }
}

void ART_MeshEffectColliderController::OnCollision(const Node& other, const std::vector<Vec3>& contacts) {
  for (meshEffectCollisionStruct& effect : effectArray) {
    if (effect.tag != other.tag) continue;
    for (const Vec3& contact : contacts) AddSpot(effect.positionsList, contact, 1);
  }
}

void ART_MeshEffectColliderController::TriggerFakeCollision(int effectIndex) {
  if (!HasIndex(effectArray, effectIndex)) return;
  meshEffectCollisionStruct& effect = effectArray[effectIndex];
  for (const Ref<Node>& place : effect.fakeTriggerTransform) AddSpot(effect.positionsList, place->position(), 1);
}

void ART_MeshEffectColliderController::OnClipEvent(const ClipEvent& event) {
  if (event.name == "TriggerFakeCollision") TriggerFakeCollision(static_cast<int>(event.number));
}

void ART_MeshEffectColliderController::OnFrame() {
  const Vec3 moved = node()->position() - std::exchange(previousPosition, node()->position());
  for (meshEffectCollisionStruct& effect : effectArray) {
    for (Vec4& hit : effect.positionsList) hit += Vec4(moved, -DeltaTime() / effect.effectLifeTime);
    std::erase_if(effect.positionsList, [](Vec4 hit) { return hit.w <= 0; });
    ShowSpots(effect.meshs, effect.positionsList);
  }
}

void ART_MeshEffectWorldPositionController::OnFrame() {
  for (const meshEffectWorldPositionStruct& effect : effectArray) {
    std::vector<Vec4> spots;
    for (const Ref<Node>& object : effect.objects) {
      if (object && object->active()) AddSpot(spots, object->position(), Dot(object->localScale(), kOne3) / 3);
    }
    ShowSpots(effect.meshs, spots);
  }
}

void ART_MeshEffectWorldPositionController::OnDisabled() {
  for (const meshEffectWorldPositionStruct& effect : effectArray) ShowSpots(effect.meshs, {});
}

}  // namespace orvane::match
