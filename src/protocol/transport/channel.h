#pragma once

#include <memory>
#include <optional>

#include "protocol/transport/frame.h"
#include "protocol/transport/network.h"

namespace orvane::protocol {

inline constexpr Milliseconds kConnectTimeout = std::chrono::seconds(10);
inline constexpr Milliseconds kKeepAliveInterval = std::chrono::seconds(2);
inline constexpr Milliseconds kSilenceTimeout = std::chrono::seconds(15);

/// A change in the state of a connection.
enum class StatusCode {
  CertificateRejected = 1022,
  ConnectFailed = 1023,
  Connected = 1024,
  Disconnected = 1025,  ///< At this end's own wish.
  TimedOut = 1040,
  ClosedByOtherEnd = 1041,
  BadFrame = 1044,
};

/// Frames over a stream, with the keep-alive and the time-outs that both ends of a connection share.
class Channel {
 public:
  Channel(std::unique_ptr<Stream> stream, Clock clock);

  /// Takes in what has arrived and runs the timers.
  void Service();

  /// The next frame other than a keep-alive.
  std::optional<Frame> Receive();

  /// Returns whether the frame was queued.
  bool Send(const Frame& frame);

  bool hasOpened() const { return m_hasOpened; }

  /// Why the channel has ended, if it has. Frames that arrived before the end can still be received.
  std::optional<StatusCode> ending() const { return m_ending; }

 private:
  void RunTimers(Milliseconds now);

  std::unique_ptr<Stream> m_stream;
  Clock m_clock;
  FrameReader m_reader;
  Milliseconds m_lastHeard;
  Milliseconds m_lastSent;
  bool m_hasOpened = false;
  std::optional<StatusCode> m_ending;
};

}  // namespace orvane::protocol
