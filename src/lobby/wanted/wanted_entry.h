#pragma once

#include "engine/scene/component.h"

namespace orvane::lobby {

/// Opens the Wanted mode's window: after a moment from the best players already fetched, else once the server has
/// sent them. Its battle button leads to the hero selection for a Wanted match. `owner` hears the server's answer.
void OpenWantedMode(const Component& owner);

}  // namespace orvane::lobby
