#pragma once

#include "protocol/connections/peer_listener.h"
#include "protocol/operations/operations.h"

namespace orvane::protocol {

/// Hears every reply and push of the game server: one function for each row of operations/game_operations.inc.
class IGameListener : public IPeerListener {
 public:
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) virtual void OnReply(const Reply& reply) = 0;
#define ORVANE_PUSH(Name, route, OnPush, Record) virtual void OnPush(const Record& push) = 0;
#include "protocol/operations/game_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH
};

}  // namespace orvane::protocol
