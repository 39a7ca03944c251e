#pragma once

#include "match/flow/event_processor.h"

namespace orvane::match {

/// Shows the turn player's card: its use, what it does, and then queues the states that it calls for.
class UsePlayerCardEventProcessor final : public ResponseProcessor<rules::UsePlayerCardResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  void ProcessQuest() const;
  Routine ProcessStartUseCardSEDamage(rules::StatusEffectResultPtr seResult);
  Routine AfterUsePlayerCard(bool isCardUseSuccess);
  void ProcessCannotEscapePrisonStatusEffectApply(const rules::StatusEffectResultPtr& seResult, Action onEnd) const;
  void DidFinishProcess(bool isCardUseSuccess);

  /// A card that moves a seat to a chosen block calls for its arrival only if it did move it.
  bool m_hasMovedToChosenBlock = false;
};

}  // namespace orvane::match
