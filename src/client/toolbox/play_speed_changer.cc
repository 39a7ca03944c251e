/*
 * Keeps the clock's time scale equal to the top of a stack of speeds.
 */
#include "client/toolbox/play_speed_changer.h"

#include "engine/scene/clock.h"

namespace orvane::inline client {

void PlaySpeedChanger::Init() { *s_speeds = {AppClock().timeScale}; }

void PlaySpeedChanger::Set(float speed) {
  if (s_speeds->empty()) Init();
  AppClock().timeScale = s_speeds->back() = speed;
}

void PlaySpeedChanger::Change(float speed) {
  if (s_speeds->empty()) Init();
  AppClock().timeScale = s_speeds->emplace_back(speed);
}

void PlaySpeedChanger::Revert() {
  // The bottom entry is never popped, so surplus calls change nothing.
  if (s_speeds->size() <= 1) return;
  s_speeds->pop_back();
  AppClock().timeScale = s_speeds->back();
}

void PlaySpeedChanger::Reset() {
  // Drops all but the bottom entry; an empty stack gets 1.0 instead.
  s_speeds->resize(1, 1.0f);
  AppClock().timeScale = s_speeds->back();
}

}  // namespace orvane::inline client
