#pragma once

#include <optional>
#include <vector>

#include "protocol/transport/frame.h"
#include "protocol/transport/value.h"

namespace orvane::server {

/// A request that must act once, as it came, with the events that answered it: whether it was served or refused, the
/// same request sent again after a cut gets these again, even from a server that has been restarted since.
struct LastAnswer {
  protocol::Packet request;
  std::vector<protocol::Packet> events;
  /// The connection that the events last went out on, and how many it had sent with the last of them: a client that
  /// shows a receipt for that connection with as many taken has had the answer.
  std::optional<protocol::Receipt> carrier{};

  bool operator==(const LastAnswer&) const = default;
};

}  // namespace orvane::server
