#pragma once

#include <array>
#include <string_view>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {
struct AnimatorController;
class Node;
}  // namespace orvane::inline engine

namespace orvane::modes {

/// The arena of Didezov Uraz, whose art goes into its map slot.
inline constexpr std::string_view kDidezovUrazLoaderPath = "Prefabs/Map/DidezovUrazLoader";

/// The clip event of the arena's camera that calls the manager's listener of that number.
inline constexpr const char* kCameraListenerEvent = "OnListenerEvent";

class EventModeLoader;

/// Where an arena's camera stands and looks, and its settings for screens of 1.3, 1.6, 1.7 and any other width to
/// height: field of view, dice size and dice offset.
struct JackCameraLook {
  Vec3 place;
  Vec3 aim;
  std::array<Vec4, 4> ratios;
};

/// The light, the camera on its rig with `cameraStates` and a tremble under blows, and the dice camera of an arena.
void BuildJackCameraRig(Node& root, EventModeLoader& loader, AnimatorController cameraStates,
                        const JackCameraLook& look);
/// The result shots of an arena's camera, which hand over to the heroes' end poses (event 0) and then to the MVP
/// (event 1).
void AddResultShots(AnimatorController& states);

/// The arena and the art of each of its maps.
void AddArenaTemplates();

/// Registers the object templates of Didezov Uraz with the current App. Call it after `RegisterMatch`.
void RegisterUraz();

}  // namespace orvane::modes
