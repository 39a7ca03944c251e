#pragma once

#include "protocol/connections/game_listener.h"
#include "protocol/connections/peer_interface.h"
#include "protocol/connections/request_cache.h"

namespace orvane::protocol {

/// Reads the events of the game server, and keeps the cache identifiers in step with them.
class GameHandler final : public PeerHandler {
 public:
  explicit GameHandler(IGameListener& listener) : PeerHandler(listener), m_listener(listener) {}

  void OnRecv(const Packet& event) override;

  RequestCache cache;

 private:
  bool HasCommands(Type op) const override { return HasSubProtocols(op); }

  IGameListener& m_listener;
};

/// The connection to the game server: one sender for each request in operations/game_operations.inc. A sender returns
/// whether the request was queued; the answer comes to the listener.
class GameInterface final : public PeerInterface {
 public:
  GameInterface(Network& network, Clock clock, IGameListener& listener);

  /// Sends the request of any operation, for code that is written once for many of them.
  template <class Request, class Reply>
  bool SendOperation(const Operation<Request, Reply>& operation, const std::type_identity_t<Request>& request = {}) {
    return SendMarked(operation.request.Encode(request));
  }

#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) bool Name(const Request& request = {});
#define ORVANE_PUSH(...)
#include "protocol/operations/game_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH

  /// Asks for the ranking of players, or for that of one hero.
  bool GetRankingList(RankingCategory category, RankingSubCategory subCategory, uint32_t heroID);

 private:
  PeerHandler& handler() override { return m_handler; }
  bool SendMarked(Packet request);

  GameHandler m_handler;
};

}  // namespace orvane::protocol
