#pragma once

#include "protocol/records/events.h"
#include "protocol/records/guild.h"

namespace orvane::test {

/// Applies `info` with `guild` named in it as last season's one best guild, as the client's event information request
/// would. `info` is the server's own reply where a test has a server, otherwise empty at the server's present time.
void NameBestGuild(protocol::GUILD_SIMPLE guild, protocol::SC_EVENT_INFO info);
void NameBestGuild(protocol::GUILD_SIMPLE guild);

}  // namespace orvane::test
