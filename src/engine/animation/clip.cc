/*
 * Fills a clip with tracks and timed moments through calls that chain, as they return the same
 * clip. Switches and events are kept sorted by time, because the animator walks them by count and
 * looks only at the next one.
 */
#include "engine/animation/clip.h"

namespace orvane::inline engine {
namespace {

template <class Moment>
void InsertInTimeOrder(std::vector<Moment>& moments, Moment moment, float length) {
  // A moment at 0.9 s in a clip of 0.6 s moves to 0.6, where playback still reaches it.
  moment.time = std::clamp(moment.time, 0.0f, length);
  // The upper bound puts a moment behind those of equal time, which keeps the order of adding.
  const auto place = std::ranges::upper_bound(moments, moment.time, {}, &Moment::time);
  moments.insert(place, std::move(moment));
}

}  // namespace

Clip& Clip::Loop() {
  // Without a length there is nothing to wrap, and `fmod` by zero gives no number.
  loops = length > 0;
  return *this;
}

Clip& Clip::Move(std::string node, Curve<Vec3> offset) {
  placements.push_back({{std::move(node), std::move(offset)}, Placement::kPosition});
  return *this;
}

Clip& Clip::Rotate(std::string node, Curve<Vec3> degrees) {
  placements.push_back({{std::move(node), std::move(degrees)}, Placement::kRotation});
  return *this;
}

Clip& Clip::Scale(std::string node, Curve<Vec3> factors) {
  placements.push_back({{std::move(node), std::move(factors)}, Placement::kScale});
  return *this;
}

Clip& Clip::Grow(std::string node, const Curve<float>& factor) {
  Curve<Vec3> factors;
  // Only the values widen; times and eases carry over.
  for (const auto& key : factor.keys) factors.keys.push_back({key.time, Vec3(key.value), key.ease});
  return Scale(std::move(node), std::move(factors));
}

Clip& Clip::Tint(std::string node, Curve<Color> color) {
  colors.push_back({std::move(node), std::move(color)});
  return *this;
}

Clip& Clip::Fade(std::string node, Curve<float> alpha) {
  alphas.push_back({std::move(node), std::move(alpha)});
  return *this;
}

Clip& Clip::Show(float time, std::string node, bool active) {
  InsertInTimeOrder(switches, {time, std::move(node), active}, length);
  return *this;
}

Clip& Clip::Event(float time, std::string name, float number) {
  InsertInTimeOrder(events, {time, std::move(name), number}, length);
  return *this;
}

Clip& Clip::Event(float time, std::string name, std::string text) {
  InsertInTimeOrder(events, {time, std::move(name), 0, std::move(text)}, length);
  return *this;
}

}  // namespace orvane::inline engine
