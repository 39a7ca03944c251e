#pragma once

#include "client/net/job_process.h"
#include "client/net/peer/messages.h"
#include "core/ref.h"

namespace orvane::match {

class OrvaneGame;

/// The handshake before the first turn: each client says which map, seed and draw count it starts from, and waits
/// for the others. It succeeds at once in a match without the relay.
class IngameReadyAndStartProcess final : public JobProcess {
 public:
  explicit IngameReadyAndStartProcess(OrvaneGame* game);

 private:
  void OnStart() override;
  void ReadyGame();
  void OnReceiveReadyGameMsg(const ReadyGameMsg& message, int32_t count);
  void OnCompleteReadyGame(const ReadyGameMsg& last);
  void Succeed();

  Ref<OrvaneGame> m_game;
};

}  // namespace orvane::match
