#pragma once

#include "engine/scene/clock.h"

namespace orvane::match {

/// Ticks at a fixed interval of game time, without drifting when frames are late.
class IntervalChecker {
 public:
  explicit IntervalChecker(float interval) : _interval(interval), _lastTime(GameTime()) {}

  bool Check() {
    if (GameTime() - _lastTime < _interval) return false;
    _lastTime += _interval;
    return true;
  }

 private:
  float _interval;
  float _lastTime;
};

}  // namespace orvane::match
