#pragma once

#include "client/net/game/req_process.h"
#include "client/net/game/socket_network.h"
#include "protocol/operations/message.h"
#include "protocol/records/account.h"

namespace orvane::inline client {

template <class Reply, class Send>
void SocketNetwork::RequestSocket(Send send, const ResponseHandler<Reply>& onResult) {
  using Process = TemplateProcess<ReqProcess, Reply>;
  m_jobProcess.AddJob(std::make_unique<Process>(typename Process::Sender(this, std::move(send)), onResult, *this));
}

// What a query sends: an empty record, or what the client knows without being told.

template <class Request>
Request QueryRecord(const protocol::Message<Request>&) {
  return {};
}

protocol::CS_LOCALE_INFO QueryRecord(const protocol::Message<protocol::CS_LOCALE_INFO>&);
protocol::CS_CHK_VERSION QueryRecord(const protocol::Message<protocol::CS_CHK_VERSION>&);

}  // namespace orvane::inline client
