#pragma once

#include <ranges>

#include "engine/scene/chance.h"

// For choices that need not agree between clients. `Shuffle_GlobalRandom` shuffles from the same source.

namespace orvane::inline client {

/// Any item of a list or a view; a default value when it has none.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomPick(Range&& items) {
  const int count = static_cast<int>(std::ranges::distance(items));
  if (count == 0) return {};
  return *std::ranges::next(std::ranges::begin(items), RandomInt(0, count));
}

/// Any value of a map.
template <class Map>
typename Map::mapped_type RankdomPick(const Map& map) {
  return RandomPick(map).second;
}

}  // namespace orvane::inline client
