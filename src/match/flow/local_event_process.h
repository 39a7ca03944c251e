#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "core/callback.h"
#include "core/enum.h"
#include "rules/events/event_protocol.h"

namespace orvane::match {

using OnRuleEvent = Callback<void(rules::RuleEventType, const rules::EventProtocolPtr&)>;
using OnRuleError = Callback<void(const rules::InvalidRuleEventPtr&)>;
template <class Request>
using OnAnswer = Callback<void(const std::shared_ptr<typename Request::Response>&)>;

/// The queue in front of the rules. It hands over one request in a frame, and none while the last has no answer, so
/// that no presentation is ever interrupted by the answer to its own request.
class LocalEventProcess final : public rules::IEventListener {
 public:
  using EventRaiser = std::function<void(rules::RuleEventType, const rules::EventProtocol&)>;

  /// `onEvent` gets the answers that have no callback of their own, and `onErrorUnpressed` every refusal.
  LocalEventProcess(EventRaiser eventRaiser, OnRuleEvent onEvent, OnRuleError onErrorUnpressed);

  template <class Request>
  void AddEvent(Request request, OnAnswer<Request> onResult = {}, OnRuleError onError = {}) {
    BaseEvent event{Request::kType, std::make_shared<Request>(std::move(request)), {}, std::move(onError)};
    if (onResult) {
      event.onResult = [onResult](rules::RuleEventType answerType, const rules::EventProtocolPtr& answer) {
        // Any other answer is news for the state machine.
        if (answerType != AnswerTypeOf(Request::kType)) return false;
        onResult(std::dynamic_pointer_cast<typename Request::Response>(answer));
        return true;
      };
    }
    m_events.push_back(std::move(event));
  }

  /// Call it once in a frame.
  void UpdateProcess();
  /// Whether a request is waiting for its turn.
  bool IsEventProcess() const { return !m_events.empty(); }

  void OnEventReceive(rules::RuleEventType eventType, const rules::EventProtocolPtr& response,
                      const rules::InvalidRuleEventPtr& invalidEvent, uint32_t randomCount) override;

 private:
  /// The rules answer a request of one type with the next.
  static constexpr rules::RuleEventType AnswerTypeOf(rules::RuleEventType requestType) {
    return static_cast<rules::RuleEventType>(ToUnderlying(requestType) + 1);
  }

  struct BaseEvent {
    rules::RuleEventType curEventType;
    rules::EventProtocolPtr curEventProtocol;
    /// False when it has left the answer to the state machine.
    std::function<bool(rules::RuleEventType, const rules::EventProtocolPtr&)> onResult;
    OnRuleError onError;
  };

  bool IsGameResultWaiting() const;

  EventRaiser m_eventRaiser;
  OnRuleEvent m_onEvent;
  OnRuleError m_onErrorUnpressed;
  std::deque<BaseEvent> m_events;
  std::optional<BaseEvent> m_raisedEvent;
};

}  // namespace orvane::match
