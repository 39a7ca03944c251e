#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/widget.h"

namespace orvane::match {

/// Greys out the pictures and texts that are showing below its node when it is first used.
class GrayscaleUI final : public Component {
 public:
  Color GrayscaleColor = Color::Hex(0xa0a0a0);
  /// Whether the colours fade, and for how long.
  bool Animation = false;
  float AnimationTime = 0.2f;
  /// Texts lose their hue too.
  bool OnTextMaterial = true;
  /// Grey for as long as this component is enabled.
  bool Enabled = false;

  void StartGrayScale();
  void StopGrayScale();

 private:
  struct GrayscaleData {
    Ref<ui::Graphic> graphic;
    Color DefaultColor;
    float defaultGrey;
    bool isText;
    Tween fade = {};
  };

  void OnCreated() override { Initialize(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void Initialize();
  void ChangeColor(GrayscaleData& data, Color color, const Action& onEnd) const;

  std::optional<std::vector<GrayscaleData>> GrayscaleList;
};

}  // namespace orvane::match
