/*
 * Wraps the requester's direct sends in closures and passes them to RequestSocket with the
 * caller's result handler. Each closure holds its own copy of the request, so it doesn't depend on
 * the caller's record.
 */
#include "client/net/game/game_request_code.h"
#include "client/net/game/socket_network_requester.h"

namespace orvane::inline client {

// The requests of the rows of game_requests.inc are in game_request_code.inc.

void SocketNetwork::RequestJoinGuest(const protocol::CS_JOIN_GUEST& request,
                                     const ResponseHandler<protocol::SC_LOGIN_USER>& onResult) {
  RequestSocket([this, request](const auto& onReply) { return m_requester->RequestJoinGuest(request, onReply); },
                onResult);
}

void SocketNetwork::RequestArenaMatchResult(const protocol::CS_ARENA_MATCH_RESULT& request,
                                            Callback<void(bool sent)> onStart,
                                            const ResponseHandler<protocol::SC_ARENA_MATCH_RESULT>& onResult) {
  const auto send = [this, request, onStart = std::move(onStart)](const auto& onReply) {
    const bool sent = m_requester->RequestArenaResult(request, onReply);
    // Runs inside the sender, so the caller learns whether the request went out before
    // RequestSocket does.
    onStart(sent);
    return sent;
  };
  RequestSocket(send, onResult);
}

}  // namespace orvane::inline client
