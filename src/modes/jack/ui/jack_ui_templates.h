#pragma once

namespace orvane::modes {

/// Registers the object templates of the Jack match's widgets with the current App: the hand, the HUDs and the seat
/// widgets. `RegisterUraz` calls it.
void RegisterJackUi();

}  // namespace orvane::modes
