#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

inline constexpr uint32_t kAllLayers = ~0u;
constexpr uint32_t LayerBit(int layer) { return 1u << (layer & 31); }

/// A change of all the colours of a picture. The default one changes nothing.
struct ColorProfile {
  float saturation = 1;
  float contrast = 1;
  Color tint = kWhite;

  bool operator==(const ColorProfile&) const = default;
};

/// What is done to the picture once a camera has drawn, the work of earlier cameras included. An effect at
/// its default costs nothing. The vignette is cheap; the others read and redraw every pixel.
struct PostEffects {
  /// How dark the corners get, from 0 to 1.
  float vignette = 0;
  /// How blurred the corners get, from 0 to 1.
  float vignetteBlur = 0;
  /// The radius of a blur of everything, in pixels.
  float blur = 0;
  ColorProfile profile;
};

/// All that a camera can be set to, so that one can be copied: `to->settings() = from->settings()`.
struct CameraSettings {
  bool orthographic = false;
  /// From the bottom to the top, in degrees.
  float fieldOfView = 60;
  /// Half the height that an orthographic camera sees.
  float halfHeight = 5;
  float nearDistance = 0.3f;
  float farDistance = 1000;
  uint32_t layerMask = kAllLayers;
  /// Cameras draw in rising order of this.
  float depth = 0;
  /// Without one it draws over what earlier cameras drew.
  std::optional<Color> background;
  /// A Sprite::RenderTexture to draw into in place of the screen.
  Sprite target;
  bool smoothEdges = true;
  PostEffects post;
};

/// Looks along its node's forward and draws the renderers on the layers of its mask, in every frame while it
/// is enabled. Its conversions work without a display too.
class Camera : public Component, public CameraSettings {
 public:
  Camera() : Component(Drawn{}) {}

  /// The enabled cameras on active nodes, in the order in which they draw.
  static std::vector<Camera*> All();

  CameraSettings& settings() { return *this; }
  const CameraSettings& settings() const { return *this; }
  bool Sees(int layer) const { return (layerMask & LayerBit(layer)) != 0; }
  /// Of its target, or of the screen.
  Vec2 pixelSize() const;
  float aspect() const { return pixelSize().x / pixelSize().y; }
  /// How much of the world fits between the bottom and the top at that distance.
  float HeightSeenAt(float distance) const;
  Mat4 WorldToClip() const;

  /// Viewport points run from 0 to 1 and screen points in pixels, both from the bottom left. Their z is the
  /// distance in front of the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// What lies under a screen point, from the near distance on.
  Ray ScreenRay(Vec2 screen) const;

  /// Makes a disabled camera draw into its target once, in this frame.
  void RequestRender() { m_requestedFrame = FrameCount(); }
  bool renderRequested() const { return m_requestedFrame == FrameCount(); }

 private:
  int64_t m_requestedFrame = -1;
};

}  // namespace orvane::inline engine
