/*
 * Translates transport statuses into connect and disconnect calls, and deals with events that no
 * route took: server errors, silent command families and unknown operations.
 */
#include "protocol/connections/peer_handler.h"

#include "core/log.h"
#include "protocol/operations/operations.h"

namespace orvane::protocol {

void PeerHandler::OnStatusChanged(StatusCode status) {
  LogDebug("OnStatusChanged[{}]", ToUnderlying(status));
  switch (status) {
    case StatusCode::Connected: return m_listener.OnConnect();
    case StatusCode::Disconnected:
    case StatusCode::TimedOut:
    case StatusCode::ClosedByOtherEnd:
    case StatusCode::BadFrame: return m_listener.OnDisconnect();
    // Whoever waits for a connection has a time-out of its own.
    case StatusCode::ConnectFailed: return LogInfo("A server could not be reached");
    case StatusCode::CertificateRejected: return LogWarning("A server's certificate was rejected");
  }
}

void PeerHandler::OnUnrouted(const Packet& event) {
  const Type op = OpCodeOf(event);
  if (op != Type::PK_ERR_MESSAGE) {
    // An unknown command within a family is passed over; any other unknown op is reported to the
    // listener.
    if (!HasCommands(op)) m_listener.OnUnknownOperation(op);
    return;
  }

  const auto error = op::ErrorReply.Decode(event);
  if (!error) return;
  // An error reaches one of the two functions, never both, as the first call may destroy this
  // handler.
  if (error->IsDebugError()) return m_listener.OnDebugError(*error);
  m_listener.OnError(*error);
}

}  // namespace orvane::protocol
