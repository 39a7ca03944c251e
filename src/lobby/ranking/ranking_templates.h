#pragma once

namespace orvane::lobby {

/// Makes the ranking window and its rows known to the current App.
void RegisterRanking();

}  // namespace orvane::lobby
