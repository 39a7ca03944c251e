#pragma once

#include <chrono>
#include <string>

#include "protocol/transport/channel.h"
#include "server/service.h"
#include "server/world.h"

namespace orvane::server {

/// A connection to the relay.
struct RelayClient {
  protocol::RemotePeer& peer;
  std::string playGuid{};
};

/// Carries the messages of each room to everyone in it, in one order, across lost connections.
class RelayServer final : public Service<RelayClient> {
 public:
  /// How long a room waits for its second player, and for one whose connection has gone dead without closing, which
  /// takes the channel's silence time-out to be noticed.
  static constexpr protocol::Milliseconds kPatience{30'000};
  /// How long it waits for one whose connection has closed, which a client that is gone does as it goes, but so does a
  /// line that a router resets: its client may learn of that only when the line falls silent, and tries again every
  /// second from then, so this leaves it several tries after its silence time-out and keeps the others waiting no
  /// longer.
  static constexpr protocol::Milliseconds kPatienceAfterClose = protocol::kSilenceTimeout + std::chrono::seconds(5);

  explicit RelayServer(World& world);

  /// Gives up on players who do not come, and forgets deserted rooms.
  void Tick();

 private:
  static void SendToAll(const Room& room, const protocol::Packet& event);
  /// Numbers the event, sends it to everyone in the room, and keeps it for those who come later.
  static void Publish(Room& room, protocol::Packet event);

  void Serve(RelayClient& client, const protocol::Packet& request) override;
  void OnLeave(RelayClient& client) override;

  void Register(RelayClient& client, const protocol::CS_REGISTER_ROOM_PLAYER& request);
  void Confirm(RelayClient& client, const protocol::CS_RELAY_MESSAGE_SYNC& report);
  void Forward(RelayClient& client, const protocol::Packet& message);

  // The event modes, in relay_event_rooms.cc.
  void EnterGameRoom(RelayClient& client, const protocol::CS_MODE_ENTER_GAMEROOM& request);
  void ReturnToGameRoom(RelayClient& client, Room& room, Seat& seat);
  void ReportGameOver(RelayClient& client, const protocol::CS_MODE_GAME_OVER& report);

  /// Gives the seat to the connection and answers it; a new connection then hears the log of the room from `from` on.
  /// Answers whether the seat has been taken for the first time.
  bool TakeSeat(RelayClient& client, Room& room, Seat& seat, const protocol::Packet& reply, size_t from);
  void TellOfAbsentPlayers(Room& room, const Seat& listener);
  protocol::Packet NoticeOfAbsence(const Seat& seat) const;
  void WatchSeat(Room& room, Seat& seat);
  Place PlaceOf(const RelayClient& client);

  World& m_world;
  protocol::Router<RelayClient> m_router;
};

}  // namespace orvane::server
