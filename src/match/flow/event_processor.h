#pragma once

#include <memory>
#include <string_view>

#include "core/ref.h"
#include "engine/scene/routine.h"
#include "match/flow/game_state_queue.h"
#include "match/fwd.h"
#include "match/sync/behaviour_tracker.h"
#include "rules/events/responses.h"

namespace orvane::match {

/// Presents one kind of answer from the rules, and then moves the turn on. Derive from `ResponseProcessor`.
class EventProcessor : public Tracked {
 public:
  explicit EventProcessor(OrvaneGame* game) : m_game(game) {}

  /// Starts the presentation, in place of one that is still waiting.
  void OnEvent(const rules::EventProtocolPtr& response);

 protected:
  // A presentation ends with one of these two, or with a request.
  void ChangeState(GameStateType stateType, GameStateParamObject paramObject = {}, float delaySeconds = 0);
  void ChangeStateFromQueue();

  GameStateQueue& stateQueue() const;
  /// Notes a step of `m_player` in the log of the match.
  void Track(ProcessType processType, std::string_view text = {}) const;

  OrvaneGame* const m_game;
  /// Whom the answer concerns.
  GamePlayer* m_player = nullptr;

 private:
  virtual void Keep(const rules::EventProtocolPtr& response) = 0;
  /// A routine of the match, so it ends with the scene.
  virtual Routine RunProcess() = 0;

  RoutineHandle m_run;
};

/// A processor that holds the answer being presented as its own type.
template <class Response>
class ResponseProcessor : public EventProcessor {
 public:
  using EventProcessor::EventProcessor;

 protected:
  std::shared_ptr<Response> m_response;

 private:
  void Keep(const rules::EventProtocolPtr& response) final {
    m_response = std::dynamic_pointer_cast<Response>(response);
  }
};

}  // namespace orvane::match
