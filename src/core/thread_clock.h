#pragma once

#include <chrono>

namespace orvane::inline core {

/// The processor time of the calling thread. Unlike the steady clock it does not run while the thread waits, or while
/// other programs have the processor, so it tells the work of a piece of code on a busy machine too.
struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept;
};

}  // namespace orvane::inline core
