/*
 * Drives the game server session from first connection to loaded account. StartSequence queues the
 * connect job, whose success leads through LogIn, OnLogin and OnLoginData to the registration job,
 * and that job's success makes the status Ready. Update must keep running for this, as it ticks
 * the requester and then the job queue that both jobs share with ordinary requests.
 */
#include "client/net/game/socket_network.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/sns_manager.h"
#include "client/app/start_up.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/dialogs/preload_login_dialog.h"
#include "client/net/game/session_processes.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"

namespace orvane::inline client {
namespace {

/// The servers know phones only.
constexpr protocol::OsType kOsType = protocol::OsType::AOS;

void ShowBan(int64_t banTick) {
  constexpr int kUnitsShown = 2;
  MessageDialog::DoModal(Etc("PopupUserBanInfoDesc"), GetRemainTimeText(banTick, kUnitsShown), BtnType::Ok,
                         QuitAction(), QuitAction());
}

}  // namespace

// Members are built in the order the class declares them: the queue, the listener that is given
// it, then the requester that is given the listener. Initialize then hands the requester back to
// the listener.
SocketNetwork::SocketNetwork(std::string serverAddress, std::string serverName)
    : m_listener(std::make_unique<SocketNetworkListener>(m_jobProcess)),
      m_requester(
          std::make_unique<SocketNetworkRequester>(std::move(serverAddress), std::move(serverName), *m_listener)) {
  m_listener->Initialize(*m_requester);
  m_requester->LoginGuid = NetworkManager::Instance().GetGuestGUID();
}

// Defined here because the header only forward-declares the listener and requester, and unique_ptr
// needs their full types to delete them.
SocketNetwork::~SocketNetwork() = default;

void SocketNetwork::Update() {
  m_requester->Tick();
  m_jobProcess.Update();
}

void SocketNetwork::Disconnect() { m_requester->Disconnect(); }

void SocketNetwork::OnInviteFriendCode(ReplyHandler<protocol::SC_PARTY_ACTION_NOTICE> accept,
                                       ReplyHandler<protocol::SC_PARTY_ACTION_NOTICE> reject) {
  m_listener->delegatePartyRecvAccept = std::move(accept);
  m_listener->delegatePartyRecvRejct = std::move(reject);
}

void SocketNetwork::StartSequence() {
  PublishProgress();
  m_netStatus = NetworkStatus::Connecting;
  // A reconnect count above 0 would make ConnectProcess count its session as lost and go to
  // DisconnectedProcess without sending.
  m_recovery = {};
  auto connect = std::make_unique<ConnectProcess>(*this);
  connect->RegisterResultEvent({this, &SocketNetwork::OnFirstConnectResult});
  m_jobProcess.AddJob(std::move(connect));
}

void SocketNetwork::OnFirstConnectResult(SocketResultType result) {
  PublishProgress();
  if (result == SocketResultType::Success) return LogIn();
  if (result != SocketResultType::Failed) return;
  PublishProgress();
  Disconnect();
}

void SocketNetwork::LogIn() {
  const NetworkManager& manager = NetworkManager::Instance();
  const SNSManager& platform = SNSManager::Instance();
  const ResponseHandler<protocol::SC_LOGIN_USER> onLogin = {this, &SocketNetwork::OnLogin};

  protocol::CS_LOGIN_USER login;
  login.country = manager.country();
  login.osType = kOsType;
  // A stored guest identifier wins over a platform login; with neither, a new guest is made, and
  // its reply goes to the same handler.
  if (manager.HasGuestGUID()) {
    login.userId = manager.GetGuestGUID();
    login.platform = protocol::Platform::Guest;
    PublishProgress();
  } else if (platform.login()) {
    login.userId = platform.GetUid();
    login.userName = platform.GetNickName();
    login.platform = platform.GetPlatform();
    PublishProgress();
  } else {
    PublishProgress();
    return RequestJoinGuest({.regKey = "", .country = manager.country(), .osType = kOsType}, onLogin);
  }
  RequestLogin(login, onLogin);
}

void SocketNetwork::OnLogin(const Response<protocol::SC_LOGIN_USER>& response) {
  // The listener has already shown why the server refused.
  if (!response.ok()) {
    PublishProgress();
    return Disconnect();
  }
  PublishProgress();

  const protocol::SC_LOGIN_USER& login = response.reply;
  if (login.accessLv == protocol::AccessLevel::Ban) return ShowBan(login.banTick);
  if (login.accessLv >= login.serverLv) return OnLoginData(login);
  // The action holds its own copy of the reply, since the dialog answers after this call has
  // returned. Log-in goes on with that copy, not with the dialog's reply.
  PreloadLoginDialog::DoModal({this, [this, login] { OnLoginData(login); }});
}

void SocketNetwork::OnLoginData(const protocol::SC_LOGIN_USER& login) {
  PublishProgress();
  if (login.loginGuid.empty()) return SocketFirstConnectErrorPopup();

  NetworkManager::Instance().SaveGuestGUID(login.loginGuid);
  // Must be set before registering, which sends this identifier. A reconnect also attaches with
  // it, and starts a new log-in if it is empty.
  m_requester->LoginGuid = login.loginGuid;
  PublishProgress();
  RequestRegisterPlayer();
  UserData().logData.ApplyPlatformLogin(login.joinCount, login.joinPlatform);
}

void SocketNetwork::RequestRegisterPlayer() {
  auto registration = std::make_unique<RequestRegisterPlayerProcess>(*this);
  registration->RegisterResultEvent({this, &SocketNetwork::OnRegisterPlayer});
  m_jobProcess.AddJob(std::move(registration));
}

void SocketNetwork::OnRegisterPlayer(SocketResultType result) {
  PublishProgress();
  // Until this is set, a request that loses the connection shows the first-connect popup instead
  // of reconnecting silently. Patch leaves the status as it is and starts the reset countdown.
  if (result == SocketResultType::Success) m_netStatus = NetworkStatus::Ready;
  if (result == SocketResultType::Patch) NetworkManager::Instance().ResetAfterCountdown();
}

}  // namespace orvane::inline client
