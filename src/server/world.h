#pragma once

#include <map>
#include <set>
#include <string>

#include "core/random.h"
#include "server/accounts/store.h"
#include "server/game/guild_party.h"
#include "server/identifiers.h"
#include "server/parties/parties.h"
#include "server/population/population.h"
#include "server/rooms/rooms.h"
#include "server/server.h"

namespace orvane::server {

/// How a client reaches one of the servers.
struct Endpoint {
  std::string address;
  std::string name;
};

/// What the servers share.
struct World {
  const tables::DataTable& tables;
  protocol::Clock clock;
  Calendar calendar;
  DateTime startedAt = calendar.Now();
  Switches switches;
  SeededRandom random;
  Identifiers identifiers;
  Store store;
  Rooms rooms{};
  /// The guilds' parties for event modes, by their key.
  std::map<std::string, GuildParty> guildParties{};
  Population population{tables};
  Parties parties{};
  /// The players who are connected to the game server.
  std::set<uint64_t> present{};
  Endpoint game{};
  Endpoint match{};
  Endpoint relay{};
};

}  // namespace orvane::server
