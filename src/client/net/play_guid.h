#pragma once

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

#include "core/text.h"

namespace orvane::inline client {

/// One member's share of a room's seed. The seed is the sum of the shares, so every client arrives at the same one.
inline int32_t SeedShareOf(std::string_view playGuid) {
  const std::u16string units = ToUtf16(playGuid);
  return std::accumulate(units.begin(), units.end(), 0);
}

}  // namespace orvane::inline client
