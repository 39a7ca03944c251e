#pragma once

namespace orvane::lobby {

/// Registers the templates of this folder, the result and chest scenes, and the dialogs that the client opens in them.
void RegisterRewards();

}  // namespace orvane::lobby
