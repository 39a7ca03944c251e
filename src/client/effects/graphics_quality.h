#pragma once

#include <array>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace orvane::inline client {

/// Owns the graphics quality level, from 0 to 4. Creating one loads the stored level and applies it.
class PostprocessController final : public Component {
 public:
  static constexpr int kLowQuality = 1;
  static constexpr int kMidQuality = 2;
  static constexpr int kHighQuality = 3;
  static constexpr int kUltraQuality = 4;

  /// Set it, and then call `UpdateGraphicStates`.
  static int& qualityLevel();
  /// The ceiling on detail that the level sets: 250, 350 or 450.
  static int detailCeiling();

  /// Applies the level to the screen and to every `QualityFollower`, and stores it.
  static void UpdateGraphicStates();

 private:
  void OnCreated() override;
};

/// A component that follows the graphics quality: when it appears, and whenever that changes.
class QualityFollower : public Component {
 public:
  virtual void StateUpdate() = 0;

 private:
  void OnEnabled() override { StateUpdate(); }
};

/// Enables components from a level on.
class PostprocessToggler final : public QualityFollower {
 public:
  std::vector<Ref<Component>> postprocessMidQuality;
  std::vector<Ref<Component>> postprocessHighQuality;

  void StateUpdate() override;
};

/// Gives the camera on its node the post effects of the level; the low levels have none, and no smooth edges.
class PostprocessStackController final : public QualityFollower {
 public:
  PostEffects midProfile;
  PostEffects highProfile;

  void StateUpdate() override;
};

/// Dims the light on its node at the levels that have the most effects.
class LightLODChanger final : public QualityFollower {
 public:
  void StateUpdate() override;
};

/// Hides costly particles below a level.
class ParticleLOD final : public QualityFollower {
 public:
  enum class GraphicOption { BatterySave, LowQuality, MidQuality, HighQuality };

  /// Whether effects of that class are shown now.
  static bool Allows(GraphicOption option);

  GraphicOption enableQualityLevel = GraphicOption::HighQuality;
  std::vector<Ref<ParticleSystem>> particlesys;

  void StateUpdate() override;
};

/// Gives a mark on the ground the low, middle or high material, each time it appears.
class ProjectorMaterialLOD final : public Component {
 public:
  Ref<MaterialRenderer> projector;
  std::array<MaterialPtr, 3> material;

 private:
  void OnEnabled() override;
};

}  // namespace orvane::inline client
