#pragma once

#include <string_view>

namespace orvane::modes {

/// The arena of Didezov Uraz, whose art goes into its map slot.
inline constexpr std::string_view kDidezovUrazLoaderPath = "Prefabs/Map/DidezovUrazLoader";

/// The clip event of the arena's camera that calls the manager's listener of that number.
inline constexpr const char* kCameraListenerEvent = "OnListenerEvent";

/// The arena and the art of each of its maps.
void AddArenaTemplates();

/// Registers the object templates of Didezov Uraz with the current App. Call it after `RegisterMatch`.
void RegisterUraz();

}  // namespace orvane::modes
