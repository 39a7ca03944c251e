#pragma once

#include <string>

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
  /// How long a room waits for its second player, and for one who has lost the connection.
  static constexpr protocol::Milliseconds kPatience{30'000};

  explicit RelayServer(World& world);

  /// Gives up on players who do not come, and forgets deserted rooms.
  void Tick();

 private:
  void Serve(RelayClient& client, const protocol::Packet& request) override;
  void OnLeave(RelayClient& client) override;

  void Register(RelayClient& client, const protocol::CS_REGISTER_ROOM_PLAYER& request);
  void Confirm(RelayClient& client, const protocol::CS_RELAY_MESSAGE_SYNC& report);
  void Forward(RelayClient& client, const protocol::Packet& message);

  void TellOfAbsentPlayers(const Room& room, const Seat& listener);
  protocol::Packet NoticeOfAbsence(const Seat& seat) const;
  void WatchSeat(Room& room, Seat& seat);
  Place PlaceOf(const RelayClient& client);

  World& m_world;
  protocol::Router<RelayClient> m_router;
};

}  // namespace orvane::server
