#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "protocol/transport/value.h"

namespace orvane::protocol {

using Milliseconds = std::chrono::milliseconds;

/// Tells the time since any fixed moment, and never runs backwards. Every time-out is measured with one.
using Clock = std::function<Milliseconds()>;

enum class StreamState {
  Connecting,
  Open,
  Unreachable,  ///< The address is not valid, does not resolve or refuses.
  Untrusted,    ///< The server's certificate is not the one expected.
  Closed,       ///< The other end has closed or reset the stream.
};

/// A private, reliable and ordered stream of bytes. No call waits. Destroying it closes it after what was written.
class Stream {
 public:
  virtual ~Stream() = default;

  /// Turns to Closed only when everything that arrived has been read.
  virtual StreamState state() const = 0;

  /// Queues bytes on an open stream.
  virtual void Write(std::span<const uint8_t> bytes) = 0;

  /// Takes what has arrived since the last call.
  virtual Bytes Read() = 0;
};

/// The place where streams to one address come in.
class Acceptor {
 public:
  virtual ~Acceptor() = default;

  /// What a client passes to `Network::Connect` to get here.
  virtual std::string address() const = 0;

  /// The next new stream, which may still be connecting; null if there is none.
  virtual std::unique_ptr<Stream> Accept() = 0;
};

/// Makes streams. A network belongs to one thread and must outlive its streams and acceptors.
class Network {
 public:
  virtual ~Network() = default;

  /// Starts to connect to "host:port". A failure shows in the state of the stream.
  virtual std::unique_ptr<Stream> Connect(const std::string& address) = 0;

  /// Listens on `port`, or on a free one for 0. Throws std::runtime_error if it cannot.
  virtual std::unique_ptr<Acceptor> Listen(const std::string& host, uint16_t port) = 0;
};

}  // namespace orvane::protocol
