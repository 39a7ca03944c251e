#pragma once

#include <vector>

#include "core/lists.h"
#include "core/random.h"

namespace orvane::rules {

/// Takes `count` items out of `pool`, a draw each. Unlike with `PickRandom`, the rest keep their order between the
/// draws, so the same draws pick other items.
template <class T>
std::vector<T> DrawInOrder(std::vector<T>& pool, int count, IRandomNumbers& random) {
  std::vector<T> drawn;
  for (; count > 0 && !pool.empty(); --count) {
    const auto item = pool.begin() + random.GetRandomNumber(0, Count(pool));
    drawn.push_back(*item);
    pool.erase(item);
  }
  return drawn;
}

/// `count` drawn items, or the whole pool without a draw when it holds no more than that.
template <class T>
std::vector<T> DrawAtMost(std::vector<T> pool, int count, IRandomNumbers& random) {
  return count < Count(pool) ? DrawInOrder(pool, count, random) : pool;
}

}  // namespace orvane::rules
