/*
 * Adds up game time and real time frame by frame, and derives the calendar from the real time
 * passed since it was last set.
 */
#include "engine/scene/clock.h"

#include <algorithm>

#include "engine/scene/app.h"

namespace orvane::inline engine {

void Clock::Advance(double seconds) {
  ++m_frame;
  m_unscaledDelta = static_cast<float>(seconds);
  m_realTime += seconds;
  // The cap comes before the scale: a hitch of 2 seconds at `timeScale` 0.5 adds 1/6 of a second.
  const double gameStep = std::min<double>(seconds, kLongestGameStep) * timeScale;
  m_delta = static_cast<float>(gameStep);
  m_gameTime += gameStep;
}

void Clock::SetCalendar(DateTime utc, TimeSpan localOffset) {
  m_utc = utc;
  m_utcSetAt = m_realTime;
  m_localOffset = localOffset;
}

DateTime Clock::utcNow() const { return m_utc + TimeSpan::FromSeconds(m_realTime - m_utcSetAt); }

Clock& AppClock() { return App::Current().clock(); }

}  // namespace orvane::inline engine
