#pragma once

namespace orvane::lobby {

/// Makes the hero selection and its dialogs known to the current App.
void RegisterSelection();

}  // namespace orvane::lobby
