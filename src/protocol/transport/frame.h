#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "protocol/transport/value.h"

namespace orvane::protocol {

inline constexpr size_t kMaxFrameSize = 1 << 20;
inline constexpr size_t kMaxFrameElements = 1 << 16;
inline constexpr int kMaxNesting = 16;

/// Tells the other end that this one is still there.
struct KeepAlive {};

/// How far a client took the events of one of its connections: `taken` is the number that reached its owner, in the
/// order in which the server sent them.
struct Receipt {
  uint64_t connection = 0;
  uint32_t taken = 0;

  bool operator==(const Receipt&) const = default;
};

/// A client's first frame, naming the application that it wants to talk to and this connection, with what the client
/// took of the connections before it. A server may thus learn which of its events a broken connection still carried.
struct Hello {
  std::string application;
  uint64_t connection = 0;
  std::vector<Receipt> receipts;
};

using Frame = std::variant<KeepAlive, Hello, Packet>;

/// The byte stream has broken the framing rules, and nothing after that point can be trusted.
class FramingError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The frame as it goes on the wire, length first; nothing if it is larger than the other end would accept.
std::optional<Bytes> EncodeFrame(const Frame& frame);

/// Cuts a byte stream into frames, however the bytes were split on their way.
class FrameReader {
 public:
  void Feed(std::span<const uint8_t> bytes);

  /// The next complete frame. A packet that is well framed but holds an unreadable value is passed over.
  /// Throws FramingError.
  std::optional<Frame> Next();

 private:
  Bytes m_buffer;
  size_t m_consumed = 0;
};

}  // namespace orvane::protocol
