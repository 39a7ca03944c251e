#pragma once

namespace orvane::lobby {

/// Registers the journal's templates.
void RegisterJournal();

}  // namespace orvane::lobby
