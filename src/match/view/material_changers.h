#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "match/view/anim_events.h"

// Components that change how renderers look. Those that listen to clips take events named like their methods.

namespace orvane::match {

class GameBlock;

/// Runs a property of a renderer from one value to another; by default it burns the renderer away.
class MaterialChanger final : public Component {
 public:
  Ref<MaterialRenderer> meshRender;
  std::string propertyName{property::kDissolve};
  float startValue = 0;
  float endValue = 1;
  float playTime = 0.5f;

  void Change(Action onChangeEnd);
  /// Back to the look from before; a change that is under way does not report its end.
  void Reset();

 private:
  Routine Run(Action onEnd);
};

/// Opens the top of the block that it stands on, as for a pit.
class ART_AnimationEventBlockCutter final : public ClipEventListener {
 public:
  enum class CutType { Cut, Restore };

  /// Without one it takes the block above it.
  Ref<GameBlock> gameblock;

  void CutBlock(CutType cutType);
  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnDisabled() override;
};

/// Swaps materials until it is told to revert, or hidden.
class ART_AnimationEventMaterialChanger final : public ClipEventListener {
 public:
  std::vector<Ref<MaterialRenderer>> renderers;
  std::vector<MaterialPtr> targetMaterials;

  /// The digits of `code` are the renderer, its slot (0 to 3) and the material: 215 gives slot 1 of renderer 2
  /// material 5.
  void AnimChangeMaterial(int code);
  void AnimChangeAllMaterial(int index);
  void AnimRevertMaterial();
  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnDisabled() override { AnimRevertMaterial(); }
  void RememberOriginals();

  // By renderer: its materials from before the first swap, and those with the swaps made so far.
  std::vector<std::vector<MaterialPtr>> groupOriginalMats;
  std::vector<std::vector<MaterialPtr>> groupTargetMats;
};

/// Raises properties to 1 each time it appears.
class NewMaterialChanger final : public Component {
 public:
  struct materialStruct {
    /// Without one it is that of this node.
    Ref<MaterialRenderer> meshRenderer;
    std::vector<std::string> valueStringList;
    /// Seconds from 0 to 1.
    float timeAmount = 1;
    float defaultAmount = 0;
  };

  std::vector<materialStruct> materialList;

 private:
  void OnEnabled() override { m_age = 0; }
  void OnLateFrame() override;

  float m_age = 0;
};

/// After a delay, raises or lowers one property of a mesh and of particles.
class ART_SnowGPUInstanceChanger final : public Component {
 public:
  /// Without one it is that of this node.
  Ref<MaterialRenderer> meshrenderer;
  Ref<MaterialRenderer> particleRenderer;
  std::string valueName{property::kDissolve};
  float timeAmount = 1;
  float defaultAmount = 0;
  float delay = 0;
  bool reverse = false;

 private:
  void OnFrame() override;
  void OnDisabled() override;
  void Show(float amount);

  float timer = 0;
};

/// Slides the texture of a mesh.
class ART_TextureScroller final : public Component {
 public:
  Ref<MaterialRenderer> targetRenderer;
  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  Vec2 offset{0};
};

}  // namespace orvane::match
