/*
 * Joins the seconds and nanoseconds of the POSIX per-thread processor clock into one time point.
 */
#include "core/thread_clock.h"

#include <ctime>

namespace orvane::inline core {

ThreadClock::time_point ThreadClock::now() noexcept {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace orvane::inline core
