#pragma once

#include "client/net/response.h"
#include "match/flow/event_processor.h"
#include "protocol/records/arena.h"
#include "protocol/records/event_modes.h"

namespace orvane::match {

/// Lets the last scene of the match play out, reports the result as the mode requires, and opens the result screen.
class GameEndProcessor final : public ResponseProcessor<rules::GameResultResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  void TakeWinnersSide(GamePlayer* winner);
  void GameEndProcess();
  void RequestFriendResult();
  void RequestTutorialClear();
  void RequestWantedFinish();
  void RequestArenaResult(const protocol::CS_ARENA_MATCH_RESULT& report, std::string_view attempt);
  void OnWantedFinish(const Response<protocol::SC_MODE_WANTED_FINISH>& response);
  /// Takes the overlay away, and answers whether the match is still on screen. `detail` follows the result in the log.
  bool NoteAnswer(std::string_view handler, SocketResultType result, std::string_view detail = {});
  void SceneChange();

  bool m_hasWon = false;
};

}  // namespace orvane::match
