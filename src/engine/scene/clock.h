#pragma once

#include <cstdint>

#include "core/time.h"

namespace orvane::inline engine {

/// An App's time. It moves only between frames, so everything in one frame sees the same moment.
class Clock {
 public:
  /// Longer frames count as this long in game time, so that a hitch does not skip a whole animation.
  static constexpr float kLongestGameStep = 1.0f / 3;

  /// 0 stops game time and 2 doubles it; real time is unaffected.
  float timeScale = 1;

  /// A virtual calendar that begins at `utcStart` and moves with the frames, in the UTC time zone.
  explicit Clock(DateTime utcStart) : m_utc(utcStart) {}

  void Advance(double seconds);
  /// Makes the calendar read `utc` in this frame.
  void SetCalendar(DateTime utc, TimeSpan localOffset = {});

  int64_t frame() const { return m_frame; }
  float delta() const { return m_delta; }
  float unscaledDelta() const { return m_unscaledDelta; }
  double gameTime() const { return m_gameTime; }
  double realTime() const { return m_realTime; }
  DateTime utcNow() const;
  DateTime localNow() const { return utcNow() + m_localOffset; }

 private:
  int64_t m_frame = 0;
  float m_delta = 0;
  float m_unscaledDelta = 0;
  double m_gameTime = 0;
  double m_realTime = 0;
  DateTime m_utc;
  double m_utcSetAt = 0;
  TimeSpan m_localOffset;
};

/// The clock of the current App; the functions below are short for its readings.
Clock& AppClock();

/// Game seconds since the last frame.
inline float DeltaTime() { return AppClock().delta(); }
inline float UnscaledDeltaTime() { return AppClock().unscaledDelta(); }
/// Game seconds since the App began.
inline float GameTime() { return static_cast<float>(AppClock().gameTime()); }
/// Real seconds since the App began, whatever the time scale.
inline float RealTime() { return static_cast<float>(AppClock().realTime()); }
inline int64_t FrameCount() { return AppClock().frame(); }
inline DateTime UtcNow() { return AppClock().utcNow(); }
inline DateTime LocalNow() { return AppClock().localNow(); }

}  // namespace orvane::inline engine
