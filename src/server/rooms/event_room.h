#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/event_modes.h"

namespace orvane::server {

/// The kind of event-mode match that a player waits for: only players who want the same are put together.
struct EventQueueKey {
  protocol::GameMode mode = protocol::GameMode::NONE;
  protocol::ModeDifficulty difficulty = protocol::ModeDifficulty::NONE;

  auto operator<=>(const EventQueueKey&) const = default;
};

/// A player whom the game server has cleared for an event-mode match, under the play identifier that it gave.
struct EventTicket {
  uint64_t playerCode = 0;
  EventQueueKey kind;
  protocol::MODE_MEMBER_GAMEDATA member;
  /// A party enters under one key and has a room of its own, opened once all its members wait; empty for one who
  /// comes alone.
  std::string partyKey{};
  size_t partySize = 1;
};

/// What sets a room of an event mode apart: its key, its members in the order of their player numbers, and the seed
/// from which every client picks the monster and the arena.
struct EventRoom {
  std::string key;
  EventQueueKey kind;
  int64_t seed = 0;
  std::vector<protocol::MODE_MEMBER_GAMEDATA> members;
};

/// How many take part in a match of the mode: a monster is fought by four, and in Ruzu Daza two teams of four meet.
size_t EventSeatCount(protocol::GameMode mode);

}  // namespace orvane::server
