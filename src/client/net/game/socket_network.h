#pragma once

#include <memory>
#include <string>

#include "client/net/job_process.h"
#include "protocol/operations/operations.h"

namespace orvane::inline client {

class SocketNetworkListener;
class SocketNetworkRequester;

/// The client of the game server. It logs in, and then sends requests one at a time, each until it is answered:
///
///     GameServer().RequestMailOpen({.mailIndex = index}, {this, &MailDialog::OnMailOpen});
///     void MailDialog::OnMailOpen(const Response<protocol::SC_OPEN_MAIL>& response);
///
/// The request methods are the first column of game_requests.inc.
class SocketNetwork : public Tracked {
 public:
  enum class NetworkStatus { NotConnected, Connecting, Ready };

  /// The party that the lobby last created or was invited to.
  struct PartyData {
    std::string partyGuid;
    std::string partyRegion;
    std::string playerName;
    uint64_t playerCode = 0;
  };

  SocketNetwork(std::string serverAddress, std::string serverName);
  ~SocketNetwork() override;

  /// Connects, logs in and loads the account; the status is then `Ready`.
  void StartSequence();
  void Update();
  void Disconnect();
  /// The running request reports `Failed`, and those that wait are dropped.
  void CancelRequestProcess() { m_jobProcess.ClearJobs(); }

#define ORVANE_GAME_REQUEST(Queued, Direct, Operation, Request, Reply, ...) \
  void Queued(const protocol::Request& request, const ResponseHandler<protocol::Reply>& onResult);
#define ORVANE_GAME_QUERY(Queued, Direct, Operation, Reply, ...) \
  void Queued(const ResponseHandler<protocol::Reply>& onResult);
#include "client/net/game/game_requests.inc"

  /// Makes a new guest account, whose identifier the requester keeps from then on.
  void RequestJoinGuest(const protocol::CS_JOIN_GUEST& request,
                        const ResponseHandler<protocol::SC_LOGIN_USER>& onResult);

  /// `onStart` hears of each attempt, and whether the report went out.
  void RequestArenaMatchResult(const protocol::CS_ARENA_MATCH_RESULT& request, Callback<void(bool sent)> onStart,
                               const ResponseHandler<protocol::SC_ARENA_MATCH_RESULT>& onResult);

  /// Who hears the answer to an invitation that was just sent.
  void OnInviteFriendCode(ReplyHandler<protocol::SC_PARTY_ACTION_NOTICE> accept,
                          ReplyHandler<protocol::SC_PARTY_ACTION_NOTICE> reject);
  void OnInviteFriendReset() { OnInviteFriendCode(nullptr, nullptr); }

  NetworkStatus netStatus() const { return m_netStatus; }
  /// Whether the account is logged in on the connection and not being taken up again on a new one. A request sent
  /// outside the queue goes out only then: on a connection that is not attached yet the server refuses it, and its
  /// refusal fails every queued request, the attach under way among them.
  bool IsSessionAttached() const { return m_netStatus == NetworkStatus::Ready && m_recovery.curNumReconnect == 0; }
  SocketNetworkRequester& networkRequester() const { return *m_requester; }
  SocketNetworkListener& networkListener() const { return *m_listener; }
  JobProcessManager& jobProcess() { return m_jobProcess; }

  PartyData partyData;

 private:
  friend class ReqProcess;

  /// How far the attempts to get the connection back have gone since the last one that succeeded.
  struct Recovery {
    int32_t curNumReconnect = 0;
    int32_t curNumReconnectPopupCount = 0;
    bool networkErrorPopup = false;
  };

  template <class Reply, class Send>
  void RequestSocket(Send send, const ResponseHandler<Reply>& onResult);

  void OnFirstConnectResult(SocketResultType result);
  void LogIn();
  void OnLogin(const Response<protocol::SC_LOGIN_USER>& response);
  void OnLoginData(const protocol::SC_LOGIN_USER& login);
  void RequestRegisterPlayer();
  void OnRegisterPlayer(SocketResultType result);

  NetworkStatus m_netStatus = NetworkStatus::NotConnected;
  Recovery m_recovery;
  JobProcessManager m_jobProcess;
  std::unique_ptr<SocketNetworkListener> m_listener;
  std::unique_ptr<SocketNetworkRequester> m_requester;
};

}  // namespace orvane::inline client
