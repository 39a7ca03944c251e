#pragma once

#include "client/net/job_process.h"

namespace orvane::inline client {

class SocketNetwork;
class SocketNetworkRequester;

/// A request to the game server. When it cannot be sent or is not answered, it takes the session up again on a new
/// connection and is sent once more: three times in silence, and then for as long as the player lets it. Its caller
/// never hears of a time-out.
class ReqProcess : public JobProcess {
 public:
  /// For each step, in real time.
  static constexpr float kStepWaitSeconds = 8;

  explicit ReqProcess(SocketNetwork& client);

  void Update() override;

 protected:
  SocketNetwork& client() const { return m_client; }
  SocketNetworkRequester& requester() const;

  /// The connection is gone, or silent.
  virtual void DisconnectedProcess();

 private:
  /// Answers whether the request went out.
  virtual bool Send() = 0;
  /// Whether it is sent within the player's session, and so must wait while that has been lost.
  virtual bool NeedsSession() const { return true; }

  void OnStart() final;
  void OnTimeOut() final { DisconnectedProcess(); }

  void AskToTryAgain();
  void TryAgain();
  void ReconnectAttach();
  void OnReconnectResult(SocketResultType result);
  void CleanUp();

  SocketNetwork& m_client;
  JobProcessManager m_reconnectProcess;
  bool m_hasShownOverlay = false;
};

}  // namespace orvane::inline client
