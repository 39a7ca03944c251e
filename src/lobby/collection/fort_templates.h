#pragma once

namespace orvane::lobby {

/// The fort popup, its dialogs and the fort cell of the collection.
void RegisterForts();

}  // namespace orvane::lobby
