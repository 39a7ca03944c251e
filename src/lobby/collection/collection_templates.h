#pragma once

namespace orvane::lobby {

/// Makes the templates of the collection's screens known.
void RegisterCollection();

}  // namespace orvane::lobby
