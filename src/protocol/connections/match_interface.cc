/*
 * Routes the match server's events to its listener and encodes the client's requests to it. Unlike
 * the game connection, the senders are written by hand and hand their packets straight to `Send`,
 * with no request cache between.
 */
#include "protocol/connections/match_interface.h"

#include <utility>

#include "protocol/operations/operations.h"

namespace orvane::protocol {
namespace {

Router<IMatchListener> MakeMatchRouter() {
  Router<IMatchListener> router;
// The listener's functions are declared by hand, so a new row in the table compiles only once
// `IMatchListener` has a function of that name.
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) router.On(op::Name.reply, &IMatchListener::OnReply);
#define ORVANE_PUSH(Name, route, OnPush, Record) router.On(op::Name, &IMatchListener::OnPush);
#include "protocol/operations/match_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH
  return router;
}

}  // namespace

void MatchHandler::OnStatusChanged(StatusCode status) {
  // Matching waits for an opponent without a time-out, so nothing else would end the wait for a connection.
  const bool failedToConnect = status == StatusCode::ConnectFailed || status == StatusCode::CertificateRejected;
  // For most statuses this calls the listener, which may destroy this handler, so no member may be
  // touched afterwards unless the connect failed.
  PeerHandler::OnStatusChanged(status);
  // The base only logs these two statuses, so the listener is still there and hears `OnDisconnect`
  // once, not twice.
  if (failedToConnect) m_listener.OnDisconnect();
}

void MatchHandler::OnRecv(const Packet& event) {
  static const Router<IMatchListener> router = MakeMatchRouter();
  Deliver(router, m_listener, event);
}

MatchInterface::MatchInterface(Network& network, Clock clock, IMatchListener& listener)
    : PeerInterface(network, std::move(clock)), m_handler(listener) {}

bool MatchInterface::JoinRandom(const CS_JOIN_RANDOM& request) { return Send(op::JoinRandom.request.Encode(request)); }

bool MatchInterface::JoinRoom(const CS_JOIN_ROOM& request) { return Send(op::JoinRoom.request.Encode(request)); }

bool MatchInterface::EnterGame() { return Send(op::EnterGame.request.Encode()); }

bool MatchInterface::ReadyGame(const CS_READY_GAME& request) { return Send(op::ReadyGame.request.Encode(request)); }

bool MatchInterface::StartGame() { return Send(op::StartGame.request.Encode()); }

bool MatchInterface::RequestMatching(const CS_MODE_REQUEST_MATCHING& request) {
  return Send(op::RequestMatching.request.Encode(request));
}

}  // namespace orvane::protocol
