#pragma once

namespace orvane::lobby {

/// Makes the lobby scene, its main menu and the options known to the current App.
void RegisterShell();

}  // namespace orvane::lobby
