#pragma once

namespace orvane::lobby {

/// Makes the templates of the profile's screens known.
void RegisterProfile();

}  // namespace orvane::lobby
