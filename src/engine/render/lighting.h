#pragma once

#include "engine/render/camera.h"

namespace orvane::inline engine {

/// Lights the lit materials on the layers of its mask while it is enabled. It casts no shadows.
class Light : public Component {
 public:
  Light() : Component(Drawn{}) {}

  Color color = kWhite;
  /// With the default ambient light, 0.5 from above shows a top face in its own colour.
  float intensity = 0.5f;
  /// 0 makes it a sun that shines along its node's forward; otherwise it is a lamp that reaches this far.
  float range = 0;
  uint32_t layerMask = kAllLayers;
};

/// The light and the air of an App's whole world.
struct Atmosphere {
  static Atmosphere& Current();

  bool operator==(const Atmosphere&) const = default;

  Color ambient{0.6f, 0.6f, 0.6f, 1};
  bool fog = false;
  Color fogColor = kGrey;
  /// Of a thing at distance d, exp(-(density * d)^2) shows through.
  float fogDensity = 0;
};

}  // namespace orvane::inline engine
