#include "client/net/game/req_process.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"

namespace orvane::inline client {

template <class Reply, class Send>
void SocketNetwork::RequestSocket(Send send, const ResponseHandler<Reply>& onResult) {
  using Process = TemplateProcess<ReqProcess, Reply>;
  m_jobProcess.AddJob(std::make_unique<Process>(typename Process::Sender(this, std::move(send)), onResult, *this));
}

#define ORVANE_GAME_REQUEST(Queued, Direct, Operation, Request, Reply, ...)                                          \
  void SocketNetwork::Queued(const protocol::Request& request, const ResponseHandler<protocol::Reply>& onResult) {   \
    RequestSocket([this, request](const auto& onReply) { return m_requester->Direct(request, onReply); }, onResult); \
  }
#define ORVANE_GAME_QUERY(Queued, Direct, Operation, Reply, ...)                                   \
  void SocketNetwork::Queued(const ResponseHandler<protocol::Reply>& onResult) {                   \
    RequestSocket([this](const auto& onReply) { return m_requester->Direct(onReply); }, onResult); \
  }
#include "client/net/game/game_requests.inc"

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
    onStart(sent);
    return sent;
  };
  RequestSocket(send, onResult);
}

}  // namespace orvane::inline client
