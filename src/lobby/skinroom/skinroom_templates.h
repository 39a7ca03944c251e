#pragma once

namespace orvane::lobby {

/// The skin room's scene and widgets.
void RegisterSkinRoom();

}  // namespace orvane::lobby
