#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/time.h"
#include "protocol/common.h"
#include "protocol/transport/network.h"

namespace orvane::server {

/// Where a real server listens and keeps its files.
struct RunOptions {
  /// Holds the database and the certificate.
  std::filesystem::path dataFolder;
  std::string host = "127.0.0.1";
  /// The web port, followed by those of the game, match and relay servers; 0 takes free ones.
  uint16_t port = 0;
  protocol::Milliseconds botWait{0};
  /// The event mode that runs for the whole season; without one, the modes take turns by the calendar.
  std::optional<protocol::GameMode> eventMode;
  /// How far the accounts' calendar runs ahead of this computer's clock, to try daily resets and cool-downs by hand.
  TimeSpan ahead;
};

/// A `Server` on real sockets and the real clock, with threads of its own, for as long as this object lives.
class RunningServer {
 public:
  /// Returns once clients can connect. Throws std::runtime_error if a port is in use or the data cannot be used.
  explicit RunningServer(const RunOptions& options);
  ~RunningServer();

  /// The service address for a client: "http://host:port" on loopback, else "https://host:port#fingerprint".
  const std::string& address() const;

 private:
  class Threads;

  std::unique_ptr<Threads> m_threads;
};

}  // namespace orvane::server
