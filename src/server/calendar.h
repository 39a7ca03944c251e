#pragma once

#include <functional>

#include "core/time.h"

namespace orvane::server {

/// Tells the date and time in UTC.
using UtcClock = std::function<DateTime()>;

/// The date and time on which the servers run. Daily and half-daily resets, cool-downs, unlocks, sales and seasons all
/// read `Now`. It follows a source of UTC and runs ahead of it by a span that only grows, so that a test, a simulation
/// or a person trying things by hand can let days pass without waiting for them.
class Calendar {
 public:
  explicit Calendar(UtcClock source, TimeSpan ahead = {});

  DateTime Now() const { return m_source() + m_ahead; }
  /// Moves the calendar on by `span`. Throws std::invalid_argument for a negative span: what has run out stays out.
  void Advance(TimeSpan span);

  /// How far the calendar runs ahead of its source, which a server started anew is given to go on where this one was.
  TimeSpan ahead() const { return m_ahead; }

 private:
  UtcClock m_source;
  TimeSpan m_ahead;
};

}  // namespace orvane::server
