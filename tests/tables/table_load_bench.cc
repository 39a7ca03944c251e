#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "tables/built_tables.h"

/// Prints how long the whole starter set takes from its files to initialised tables.
int main() {
  using Clock = std::chrono::steady_clock;
  constexpr int kRounds = 20;
  Clock::duration best = Clock::duration::max();
  for (int round = 0; round < kRounds; ++round) {
    const Clock::time_point start = Clock::now();
    const auto tables = orvane::tables::LoadAllTables(orvane::tables::BuiltTableFiles());
    best = std::min(best, Clock::now() - start);
  }
  fmt::print("{:.1f} ms, the best of {} loads\n", std::chrono::duration<double, std::milli>(best).count(), kRounds);
}
