#pragma once

namespace orvane::modes {

/// Registers the object templates of Didezov Uraz with the current App. Call it after `RegisterMatch`.
void RegisterUraz();

}  // namespace orvane::modes
