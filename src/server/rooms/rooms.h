#pragma once

#include <list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/records/arena.h"
#include "protocol/transport/host.h"
#include "server/rooms/event_room.h"

namespace orvane::server {

/// The place of a person, a computer opponent or a spectator in a room.
struct Seat {
  enum class State {
    Expected,  ///< Has not yet come to the relay.
    Present,
    Away,  ///< Has lost the relay, and may come back.
    Gone,
  };

  bool IsPerson() const { return kind == protocol::BotType::User; }

  protocol::MATCH_MEMBER member;
  protocol::BotType kind = protocol::BotType::User;
  State state = State::Expected;
  bool hasLeft = false;       ///< Is known to be doing something else, so nobody need wait.
  std::optional<bool> won{};  ///< Once the result has been reported.
  int32_t monsterId = 0;      ///< What an event-mode player has reported to have fought.

  protocol::RemotePeer* relayPeer = nullptr;
  protocol::Milliseconds awaySince{};
  /// How long the seat is kept for the player while away.
  protocol::Milliseconds awayPatience{};
  size_t confirmedEvents = 0;
  std::optional<uint32_t> lastSendNumber{};
  size_t sentBytes = 0;
};

/// One match, from its pairing until everyone has left it.
struct Room {
  static constexpr size_t kPlayerCount = 2;

  Seat* FindSeat(const std::string& playGuid);
  /// The seats of those who play, without the spectators.
  std::span<Seat> Players() { return event ? std::span(seats) : std::span(seats).first(kPlayerCount); }
  /// The other of the two players.
  Seat& OpponentOf(const Seat& seat) { return &seat == &seats.front() ? seats[1] : seats.front(); }
  bool HasBot() const { return !seats[0].IsPerson() || !seats[1].IsPerson(); }
  bool IsOver() const;
  /// A computer opponent plays inside its opponent's client, where nobody else can follow it.
  bool CanBeWatched() const { return !event && !HasBot() && !IsOver() && openedAt; }

  std::string battleId;
  uint32_t mapId = 0;
  std::vector<Seat> seats;   ///< The players by slot, then the spectators.
  bool isAnnounced = false;  ///< A client has been told who plays.
  bool isFriendly = false;   ///< Two friends of a party, for whom no computer opponent stands in.
  protocol::Milliseconds lastUsed{};
  std::optional<protocol::Milliseconds> openedAt{};  ///< When the first player came to the relay.
  /// All that the relay has numbered. Everyone gets all of it, from the start.
  std::vector<protocol::Packet> events{};
  /// Set for a match of an event mode, whose seats are those of its members.
  std::optional<EventRoom> event{};
};

/// A seat and the room that it is in, or neither.
struct Place {
  explicit operator bool() const { return seat != nullptr; }

  Room* room = nullptr;
  Seat* seat = nullptr;
};

/// The rooms, and the players who have been cleared to wait for one.
struct Rooms {
  Place Find(const std::string& playGuid);
  Room* FindBattle(const std::string& battleId);
  Room* FindEventRoom(const std::string& key);

  /// What the game server has vouched for, by player code. A play identifier is good for one seat.
  std::map<uint64_t, protocol::MATCH_MEMBER> tickets;
  /// The same for the event modes, by play identifier.
  std::map<std::string, EventTicket> eventTickets;
  std::list<Room> all;
};

}  // namespace orvane::server
