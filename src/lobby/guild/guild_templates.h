#pragma once

namespace orvane::lobby {

/// Registers the guild's screens and rows.
void RegisterGuild();

}  // namespace orvane::lobby
