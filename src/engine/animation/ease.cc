/*
 * Maps progress from 0 to 1 onto an easing curve. `Eased` splits the enum value into a family and
 * a form, takes the family's In function from the table and mirrors it for the other forms.
 */
#include "engine/animation/ease.h"

#include <array>

namespace orvane::inline engine {
namespace {

float BounceOut(float t) {
  constexpr float kFall = 7.5625f;
  constexpr float kSpan = 2.75f;
  // `kFall` is `kSpan` squared, so neighbouring arcs meet at 1: the second dips to 0.75 at 1.5 /
  // `kSpan` and is back at 1 at 2 / `kSpan`.
  const auto arc = [t](float peakAt, float height) { return kFall * std::pow(t - peakAt / kSpan, 2.0f) + 1 - height; };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5f, 1.0f / 4);
  if (t < 2.5f / kSpan) return arc(2.25f, 1.0f / 16);
  return arc(2.625f, 1.0f / 64);
}

constexpr float kBackOvershoot = 1.70158f;

// The In form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kEaseInForms = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

enum EaseForm { kEaseIn, kEaseOut, kEaseInOut, kEaseFormCount };

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are set here because not every form hits them: the plain `exp2` one gives about 0.001
  // at 0.
  if (ease == Ease::kLinear || t <= 0 || t >= 1) return Clamp01(t);
  const size_t index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::kInSine);
  // Index 4 means family 1, form 1: the Out of t * t, which turns 0.5 into 0.75.
  const auto in = kEaseInForms.at(index / kEaseFormCount);
  switch (index % kEaseFormCount) {
    case kEaseIn: return in(t);
    case kEaseOut: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace orvane::inline engine
