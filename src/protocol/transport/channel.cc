/*
 * Drives a connection by polling. Service moves bytes from the stream to the frame reader and
 * decides when the connection has ended, while Receive hands out the decoded frames. Once m_ending
 * is set, Service and Send do nothing more, but Receive still drains what was buffered.
 */
#include "protocol/transport/channel.h"

#include <utility>

#include "core/log.h"

namespace orvane::protocol {

// The connect time-out runs from construction, as m_lastHeard starts there.
Channel::Channel(std::unique_ptr<Stream> stream, Clock clock)
    : m_stream(std::move(stream)), m_clock(std::move(clock)), m_lastHeard(m_clock()), m_lastSent(m_lastHeard) {}

void Channel::Service() {
  if (m_ending) return;

  // Reading comes before the timers, so that a long frame of our own is not taken for the other end's silence.
  const Milliseconds now = m_clock();
  const Bytes arrived = m_stream->Read();
  const StreamState state = m_stream->state();
  m_reader.Feed(arrived);
  // Bytes prove that the stream had opened even if it has closed since, so the ending becomes
  // ClosedByOtherEnd and not ConnectFailed.
  if (!arrived.empty() || (!m_hasOpened && state == StreamState::Open)) {
    m_hasOpened = true;
    m_lastHeard = now;
  }

  switch (state) {
    case StreamState::Connecting:
      if (now - m_lastHeard >= kConnectTimeout) m_ending = StatusCode::ConnectFailed;
      break;
    case StreamState::Open: RunTimers(now); break;
    case StreamState::Untrusted: m_ending = StatusCode::CertificateRejected; break;
    case StreamState::Unreachable:
    case StreamState::Closed: m_ending = m_hasOpened ? StatusCode::ClosedByOtherEnd : StatusCode::ConnectFailed; break;
  }
}

void Channel::RunTimers(Milliseconds now) {
  if (now - m_lastHeard >= kSilenceTimeout) {
    m_ending = StatusCode::TimedOut;
  } else if (now - m_lastSent >= kKeepAliveInterval) {
    Send(KeepAlive{});
  }
}

std::optional<Frame> Channel::Receive() {
  try {
    while (auto frame = m_reader.Next()) {
      if (!std::holds_alternative<KeepAlive>(*frame)) return frame;
    }
  } catch (const FramingError& error) {
    LogWarning("Closing a connection: {}", error.what());
    // Emptying the reader keeps the next Receive from throwing on the same bytes.
    m_reader = {};
    m_ending = StatusCode::BadFrame;
  }
  return std::nullopt;
}

bool Channel::Send(const Frame& frame) {
  if (!m_hasOpened || m_ending) return false;

  const auto bytes = EncodeFrame(frame);
  if (!bytes) return false;
  m_stream->Write(*bytes);
  m_lastSent = m_clock();
  return true;
}

}  // namespace orvane::protocol
