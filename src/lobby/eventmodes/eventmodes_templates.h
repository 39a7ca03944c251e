#pragma once

namespace orvane::lobby {

/// The templates of the event modes' screens, and the hooks that open them from any scene.
void RegisterEventModes();

}  // namespace orvane::lobby
