#pragma once

#include <vector>

#include "protocol/transport/value.h"

namespace orvane::server {

/// A request that must act once, as it came, with the events that answered it: whether it was served or refused, the
/// same request sent again after a cut gets these again, even from a server that has been restarted since.
struct LastAnswer {
  protocol::Packet request;
  std::vector<protocol::Packet> events;

  bool operator==(const LastAnswer&) const = default;
};

}  // namespace orvane::server
