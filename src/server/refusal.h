#pragma once

#include <string>

#include "protocol/operations/operations.h"
#include "protocol/operations/router.h"

namespace orvane::server {

/// Thrown by a handler to have its request answered with an error.
struct Refused {
  protocol::ErrorCode code;
  std::string message{};

  /// For requests that no sound client sends, and that therefore have no code of their own.
  static Refused Because(std::string reason) { return {protocol::ErrorCode::DEBUG_MESSAGE, std::move(reason)}; }

  protocol::Packet ReplyTo(const protocol::Packet& request) const {
    return protocol::op::ErrorReply.Encode({code, protocol::OpCodeOf(request), message});
  }
};

inline void Require(bool condition, protocol::ErrorCode code) {
  if (!condition) throw Refused{code};
}

inline void Require(bool condition, const char* reason) {
  if (!condition) throw Refused::Because(reason);
}

/// Refuses a request that has reached no handler.
inline void RequireDelivered(protocol::Routed routed) {
  Require(routed != protocol::Routed::Unknown, "This server does not offer that.");
  Require(routed != protocol::Routed::Malformed, "The request is malformed.");
}

}  // namespace orvane::server
