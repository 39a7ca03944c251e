#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/service.h"
#include "server/world.h"

namespace orvane::server {

/// A connection to the match server.
struct MatchClient {
  protocol::RemotePeer& peer;
  std::optional<uint64_t> claimedCode{};  ///< Unproven until the ticket is shown.
  std::string playGuid{};
  bool hasStarted = false;
  /// The party of friends whose room the client waits in.
  std::string partyGuid{};
};

/// Pairs the players who wait for a ranked match, and lets spectators into rooms.
class MatchServer final : public Service<MatchClient> {
 public:
  explicit MatchServer(World& world);

  /// Seats those who wait with each other, or with a computer opponent once they have waited long enough.
  void Tick();

 private:
  struct Waiter {
    MatchClient* client;
    protocol::MATCH_MEMBER member;
    protocol::Milliseconds since;
  };

  struct EventWaiter {
    MatchClient* client;
    EventTicket ticket;
    protocol::Milliseconds since;
  };

  void Serve(MatchClient& client, const protocol::Packet& request) override;
  void OnLeave(MatchClient& client) override;

  void JoinRandom(MatchClient& client, const protocol::CS_JOIN_RANDOM& request);
  void JoinRoom(MatchClient& client, const protocol::CS_JOIN_ROOM& request);
  void JoinParty(MatchClient& client, const protocol::CS_JOIN_RANDOM& request);
  void Ready(MatchClient& client, const protocol::CS_READY_GAME& request);
  void Start(MatchClient& client);

  void OpenRoom(std::vector<Waiter> players, std::string battleId = {});
  /// Friends wait for each other only.
  void PairFriends();
  void TellParty(const std::string& partyGuid, const protocol::Packet& event);
  void Withdraw(Room& room, Seat& seat);

  // The event modes, in match_event_rooms.cc.
  void RequestMatching(MatchClient& client, const protocol::CS_MODE_REQUEST_MATCHING& request);
  void CancelMatching(MatchClient& client, const protocol::CS_MODE_REQUEST_MATCHING& request);
  /// Takes the client's search off the queue, and its entry off its account, which no room will ever settle.
  bool GiveUpEventSearch(const MatchClient& client);
  void PairEventPlayers();
  void OpenEventRoom(const EventQueueKey& kind, const std::vector<EventWaiter>& players);

  World& m_world;
  protocol::Router<MatchClient> m_router;
  std::vector<Waiter> m_queue;
  std::vector<EventWaiter> m_eventQueue;
};

}  // namespace orvane::server
