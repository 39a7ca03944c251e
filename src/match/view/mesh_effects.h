#pragma once

#include <string>
#include <vector>

#include "client/effects/graphics_quality.h"
#include "engine/animation/ease.h"
#include "engine/render/mesh_renderer.h"
#include "match/view/anim_events.h"

namespace orvane::match {

/// Gives the mark on its node, such as a magic circle, a life in which it grows, fades, turns and changes colour.
/// Below particles it lives only while they emit.
class ART_MeshEffectProjectionController final : public Component {
 public:
  ParticleLOD::GraphicOption enableQualityLevel = ParticleLOD::GraphicOption::HighQuality;
  Color MainColor = kWhite;
  /// With one, the colour runs to it over the life.
  std::optional<Color> MainColor2;
  /// A second mark on a node below, with colours and a turn of its own.
  Ref<MaterialRenderer> sub;
  Color SubColor = kWhite;
  std::optional<Color> SubColor2;

  bool useAnimation = true;
  float effectLifeTime = 1;
  bool loopAnimation = false;
  // Over the life, from 0 to 1.
  Curve<float> scaleCurve{{0, 1}};
  Curve<float> opacityCurve{{0, 1}};
  Curve<Vec3> positionCurve{{0, kZero3}};
  bool randomStartRotation = false;
  // Degrees a second, of the main and of the second mark.
  float effectRotateSpeed = 0;
  float maskRotateSpeed = 0;
  /// At the end of the life the mark stays, or its whole node is hidden.
  bool DontDisableAtEndLifeTime = false;
  bool DisableSelf = false;

 private:
  void OnCreated() override;
  void OnEnabled() override { initializeValues(); }
  void OnLateFrame() override;
  void initializeValues();
  void Animate();
  void Paint(float lived, float opacity);

  Ref<MaterialRenderer> meshRenderer;
  Ref<ParticleSystem> particleSys;
  Vec3 originScale = kOne3;
  Vec3 originPosition = kZero3;
  float curveDeltaTime = 0;
  float m_startYaw = 0;
};

/// Draws a spot of light at each of a few points of the world, whose w is the spot's size.
class SpotRenderer final : public MaterialRenderer {
 public:
  static constexpr size_t kMaxSpots = 4;

  std::vector<Vec4> positions;

  void Draw(View& view) override;
};

/// Lights up where something has struck, as on a shield. The spots go with the node and shrink away.
class ART_MeshEffectColliderController final : public ClipEventListener {
 public:
  struct meshEffectCollisionStruct {
    std::vector<Ref<SpotRenderer>> meshs;
    float effectLifeTime = 1;
    /// Of the nodes whose blows it shows.
    std::string tag = {};
    /// Where the clip event "TriggerFakeCollision" strikes.
    std::vector<Ref<Node>> fakeTriggerTransform = {};
    /// Oldest first; w is the life that is left, from 1 to 0.
    std::vector<Vec4> positionsList = {};
  };

  std::vector<meshEffectCollisionStruct> effectArray;

  void OnCollision(const Node& other, const std::vector<Vec3>& contacts);
  void TriggerFakeCollision(int effectIndex);
  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnEnabled() override { previousPosition = node()->position(); }
  void OnFrame() override;

  Vec3 previousPosition = kZero3;
};

/// Keeps spots of light on a few nodes while those are active.
class ART_MeshEffectWorldPositionController final : public Component {
 public:
  struct meshEffectWorldPositionStruct {
    std::vector<Ref<SpotRenderer>> meshs;
    std::vector<Ref<Node>> objects;
  };

  std::vector<meshEffectWorldPositionStruct> effectArray;

 private:
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace orvane::match
