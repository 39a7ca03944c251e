#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "core/lists.h"
#include "core/random.h"

namespace orvane::server {

/// A number from `min` to `max`, both included.
inline int32_t DrawBetween(IRandomNumbers& random, int32_t min, int32_t max) {
  return max <= min ? min : random.GetRandomNumber(min, max + 1);
}

/// Throws if the list is empty.
template <class List>
auto DrawOne(IRandomNumbers& random, const List& list) {
  return list.at(static_cast<size_t>(DrawBetween(random, 0, Count(list) - 1)));
}

/// One of the rows that pass the test, each as likely as its `rate`; null if none has a chance.
template <class Row>
const Row* DrawByRate(IRandomNumbers& random, const std::vector<Row>& rows, auto test) {
  const auto weightOf = [&](const Row& row) { return test(row) ? std::max(row.rate, 0) : 0; };
  int32_t total = 0;
  for (const Row& row : rows) total += weightOf(row);

  int32_t lot = DrawBetween(random, 0, total - 1);
  return FindIf(rows, [&](const Row& row) { return (lot -= weightOf(row)) < 0; });
}

/// A nickname for a new account or a computer player, other than those `taken` by the others in its room.
std::string DrawNickname(IRandomNumbers& random, std::span<const std::string> taken = {});

}  // namespace orvane::server
