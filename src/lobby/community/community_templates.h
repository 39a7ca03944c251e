#pragma once

namespace orvane::lobby {

/// Makes the community page, its rows and the friend window known to the current App.
void RegisterCommunity();

}  // namespace orvane::lobby
