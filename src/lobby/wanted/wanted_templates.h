#pragma once

namespace orvane::lobby {

/// The Wanted mode's window and its rows.
void RegisterWanted();

}  // namespace orvane::lobby
