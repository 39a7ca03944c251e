#include "client/net/game/req_process.h"

#include "client/app/loading.h"
#include "client/app/start_up.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/session_processes.h"
#include "client/net/network_manager.h"

namespace orvane::inline client {
namespace {

constexpr int32_t kSilentReconnects = 3;
constexpr int32_t kAskedReconnects = 2;

}  // namespace

ReqProcess::ReqProcess(SocketNetwork& client) : m_client(client) {
  SetProcessWaitTime(kStepWaitSeconds);
  RegisterResultEvent({kNoOwner, [this](SocketResultType) { CleanUp(); }});
}

SocketNetworkRequester& ReqProcess::requester() const { return m_client.networkRequester(); }

void ReqProcess::OnStart() {
  // An earlier request may have been cancelled half-way through its attempts.
  const bool isSessionLost = m_client.m_recovery.curNumReconnect > 0;
  if ((NeedsSession() && isSessionLost) || !Send()) DisconnectedProcess();
}

void ReqProcess::Update() {
  if (m_client.m_recovery.networkErrorPopup) return;
  if (m_reconnectProcess.IsPlayingJob()) return m_reconnectProcess.Update();
  CountTime(UnscaledDeltaTime());
}

void ReqProcess::DisconnectedProcess() {
  if (m_client.netStatus() != SocketNetwork::NetworkStatus::Ready) return SocketFirstConnectErrorPopup();

  SocketNetwork::Recovery& recovery = m_client.m_recovery;
  if (recovery.curNumReconnect >= kSilentReconnects) return AskToTryAgain();
  ++recovery.curNumReconnect;
  ReconnectAttach();
}

void ReqProcess::AskToTryAgain() {
  SocketNetwork::Recovery& recovery = m_client.m_recovery;
  Loading::Instance().Hide();
  if (std::exchange(recovery.networkErrorPopup, true)) return;

  if (recovery.curNumReconnectPopupCount >= kAskedReconnects) {
    MessageDialog::DoModal(Etc("MsgNetworkReconnectGameQuit"), "", BtnType::Ok, QuitAction(), QuitAction());
    return;
  }
  // The client owns the answer, because the clocks must run again even if this request has ended meanwhile.
  const Action onAnswer = {&m_client, [&recovery, request = Ref<ReqProcess>(this)] {
                             recovery.networkErrorPopup = false;
                             if (request) request->TryAgain();
                           }};
  MessageDialog::DoModal(Etc("MsgNetworkReconnectFail"), "", BtnType::Ok, onAnswer, onAnswer);
}

void ReqProcess::TryAgain() {
  ++m_client.m_recovery.curNumReconnectPopupCount;
  m_hasShownOverlay = true;
  Loading::Instance().Show(LoadingType::Data);
  ReconnectAttach();
}

void ReqProcess::ReconnectAttach() {
  auto attempt = std::make_unique<ReConnectProcess>(m_client);
  attempt->RegisterResultEvent({this, &ReqProcess::OnReconnectResult});
  m_reconnectProcess.AddJob(std::move(attempt));
}

void ReqProcess::OnReconnectResult(SocketResultType result) {
  if (result == SocketResultType::FailedDisconnected) return DisconnectedProcess();
  if (result != SocketResultType::Success) return CallResult(result);

  m_client.m_recovery = {};
  ResetProcessTime();
  // Should this fail too, the clock starts the next round.
  Send();
}

void ReqProcess::CleanUp() {
  m_reconnectProcess.ClearJobs();
  // The caller may never have shown an overlay, and would then not hide this one.
  if (m_hasShownOverlay) Loading::Instance().Hide();
}

}  // namespace orvane::inline client
