#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/event_modes.h"
#include "protocol/records/guild_party.h"
#include "server/rooms/event_room.h"

namespace orvane::server {

struct Call;

/// A guild's party for an event mode. Its master opens it, members of the guild join it from the chat's invitation,
/// and its start gives the key under which they all enter the match server and share a room. It is kept in memory
/// only: its members wait two minutes at most, and once it has started it is kept as long again, so that the entry
/// of every member finds it.
struct GuildParty {
  std::string key;
  uint64_t guildCode = 0;
  EventQueueKey kind;
  uint64_t master = 0;
  int64_t creationTime = 0;  ///< Calendar ticks.
  std::vector<protocol::GuildPartyMember> members;
  std::string gameRoomKey;  ///< Given by the start.
  int64_t startTime = 0;

  bool IsStarted() const { return !gameRoomKey.empty(); }
};

protocol::SC_MODE_CREATEPARTY_PVEMODE CreateGuildParty(Call& call,
                                                       const protocol::CS_MODE_CREATEPARTY_PVEMODE& request);
protocol::SC_MODE_ENTERPARTY_PVEMODE EnterGuildParty(Call& call, const protocol::CS_MODE_ENTERPARTY_PVEMODE& request);
protocol::SC_MODE_UPDATEPARTY_PVEMODE LeaveGuildParty(Call& call, const protocol::CS_MODE_LEAVEPARTY_PVEMODE& request);
protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY ChangePartyHeroSkin(Call& call,
                                                              const protocol::CS_MODE_CHANGE_HEROSKIN_INPARTY& request);
protocol::SC_MODE_STARTPARTY_PVEMODE StartGuildParty(Call& call, const protocol::CS_MODE_STARTPARTY_PVEMODE& request);

/// The started party whose game the caller enters under `gameRoomKey`; null when there is none or the caller is not
/// one of its members.
const GuildParty* StartedGuildPartyOf(Call& call, const std::string& gameRoomKey);

}  // namespace orvane::server
