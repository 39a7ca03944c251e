#pragma once

#include "engine/scene/color.h"

namespace orvane::inline engine {

/// A component whose colour and opacity tweens and clips can drive.
class Tintable {
 public:
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
  virtual float alpha() const { return color().a; }
  virtual void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};

}  // namespace orvane::inline engine
