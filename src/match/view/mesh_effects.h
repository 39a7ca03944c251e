#pragma once

#include <array>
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

/// Draws a spot of light at each of a few points of the world. Without a surface a spot faces the camera and its w is
/// its size; on a surface (`collisionU`, `collisionV`) it lies on it, and its w is its life, which shrinks it.
class SpotRenderer final : public MaterialRenderer {
 public:
  static constexpr size_t kMaxSpots = 4;

  std::vector<Vec4> positions;
  /// Of each spot in turn: the surface's tangent over the spot's size, and the size.
  std::vector<Vec4> collisionU;
  /// The bitangent over the size, and the turn that it starts with.
  std::vector<Vec4> collisionV;

  void Draw(View& view) override;
};

/// A point where something has struck, and the surface there.
struct CollisionContact {
  Vec3 point;
  Vec3 normal;
};

/// Lights up where something has struck, as on a shield. The spots go with the node and shrink away.
class ART_MeshEffectColliderController final : public ClipEventListener {
 public:
  struct meshEffectCollisionStruct {
    /// Switched on while there is a hit to show.
    std::vector<Ref<SpotRenderer>> meshs;
    bool randomStartRotation = true;
    float effectLifeTime = 1;
    /// Of the nodes whose blows it shows.
    std::string tag = {};
    /// Where the clip event "TriggerFakeCollision" strikes, along their forward direction.
    std::vector<Ref<Node>> fakeTriggerTransform = {};
    // The last hits, oldest first and in step: where each is with the life it has left, from 1 to 0, and the two
    // halves of its surface frame, as `SpotRenderer` takes them.
    std::vector<Vec4> positionsList = {};
    std::vector<Vec4> uList = {};
    std::vector<Vec4> vList = {};
    bool isEffectActive = false;
  };

  std::vector<meshEffectCollisionStruct> effectArray;

  void OnCollision(const Node& other, const std::vector<CollisionContact>& contacts);
  void TriggerFakeCollision(int effectIndex);
  void EnableMeshs(int effectIndex, bool enable);
  void DisableAllMeshs();
  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void AddHit(meshEffectCollisionStruct& effect, Vec3 point, Vec3 normal, float size) const;

  Vec3 previousPosition = kZero3;
};

/// Keeps spots of light on a few nodes while those are active.
class ART_MeshEffectWorldPositionController final : public Component {
 public:
  struct meshEffectWorldPositionStruct {
    /// Switched on while one of the nodes is active.
    std::vector<Ref<SpotRenderer>> meshs;
    /// At most four.
    std::vector<Ref<Node>> objects;
    /// Of each node, where it was last active and its size, or 0 while it is not.
    std::array<Vec4, SpotRenderer::kMaxSpots> positions{};
    int loopLength = 0;
    bool isEffectActive = false;
  };

  std::vector<meshEffectWorldPositionStruct> effectArray;

  void EnableMeshs(int effectIndex, bool enable);
  void DisableAllMeshs();

 private:
  void OnCreated() override { DisableAllMeshs(); }
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace orvane::match
