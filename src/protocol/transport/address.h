#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::protocol {

/// Where a server is and how to know it: "host:port" or "host:port#fingerprint", with an IPv6 host in brackets.
struct Address {
  std::string host;
  uint16_t port = 0;

  /// If empty, the server needs a certificate for `host` from one of the system's authorities.
  std::string fingerprint;

  static std::optional<Address> Parse(std::string_view text);
  std::string ToString() const;
};

}  // namespace orvane::protocol
