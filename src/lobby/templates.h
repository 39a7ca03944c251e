#pragma once

namespace orvane::lobby {

/// Makes the lobby's scenes and templates known to the current App. Call it after `match::RegisterMatch`.
void RegisterLobby();

}  // namespace orvane::lobby
