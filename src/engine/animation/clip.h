#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/color.h"

namespace orvane::inline engine {

/// A named moment of a clip, with a number or a text if it needs one.
struct ClipEvent {
  float time = 0;
  std::string name;
  float number = 0;
  std::string text = {};
};

/// An animation of so many seconds, for an `Animator`:
///
///     Clip(0.6f).Move("Body", {{0, kZero3}, {0.2f, kForward}, {0.6f, kZero3}}).Event(0.2f, "OnAnimAttack", 1)
///
/// A track names its node by a path or a name below the animator; "" is the animator's own. Placement is relative to
/// wherever the node is otherwise, and is taken back when the state is left. Colour, alpha and active flags are
/// written while the clip plays and then stay as it left them.
struct Clip {
  enum class Placement { kPosition, kRotation, kScale };

  template <class T>
  struct Track {
    std::string node;
    Curve<T> curve;
  };
  struct PlacementTrack : Track<Vec3> {
    Placement placement = Placement::kPosition;
  };
  struct Switch {
    float time = 0;
    std::string node;
    bool active = false;
  };

  explicit Clip(float seconds = 0) : length(seconds) {}

  Clip& Loop();
  Clip& Move(std::string node, Curve<Vec3> offset);
  Clip& Rotate(std::string node, Curve<Vec3> degrees);
  Clip& Scale(std::string node, Curve<Vec3> factors);
  Clip& Grow(std::string node, const Curve<float>& factor);
  /// These two drive the node's first `Tintable` component.
  Clip& Tint(std::string node, Curve<Color> color);
  Clip& Fade(std::string node, Curve<float> alpha);
  Clip& Show(float time, std::string node, bool active = true);
  Clip& Hide(float time, std::string node) { return Show(time, std::move(node), false); }
  /// Events of one moment fire in the order in which they were added.
  Clip& Event(float time, std::string name, float number = 0);
  Clip& Event(float time, std::string name, std::string text);

  float length;
  bool loops = false;
  std::vector<PlacementTrack> placements;
  std::vector<Track<Color>> colors;
  std::vector<Track<float>> alphas;
  std::vector<Switch> switches;
  std::vector<ClipEvent> events;
};

}  // namespace orvane::inline engine
