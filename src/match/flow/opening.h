#pragma once

#include "match/flow/event_processor.h"

namespace orvane::match {

/// Waits until every client is ready, brings the board and the heroes on, and has the first player chosen.
void OpenMatch(OrvaneGame* game);

/// Shows who starts, the decks and the opening hands.
class SelectFirstTurnProcessor final : public ResponseProcessor<rules::SelectFirstTurnResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine ProcessDeckSetAnimation(GamePlayer* seat);
};

}  // namespace orvane::match
