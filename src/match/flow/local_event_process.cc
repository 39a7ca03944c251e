/*
 * Feeds queued requests to the rules and routes the answers. UpdateProcess moves the front request
 * into m_raisedEvent and raises it; OnEventReceive clears that slot and calls the request's own
 * callback or the general handler.
 */
#include "match/flow/local_event_process.h"

#include <algorithm>

namespace orvane::match {

LocalEventProcess::LocalEventProcess(EventRaiser eventRaiser, OnRuleEvent onEvent, OnRuleError onErrorUnpressed)
    : m_eventRaiser(std::move(eventRaiser)),
      m_onEvent(std::move(onEvent)),
      m_onErrorUnpressed(std::move(onErrorUnpressed)) {}

void LocalEventProcess::UpdateProcess() {
  // Once the match is over the rules answer nothing but the result, so what is ahead of that must not hold it up.
  if (m_events.empty() || (m_raisedEvent && !IsGameResultWaiting())) return;
  m_raisedEvent = std::move(m_events.front());
  m_events.pop_front();
  // Keeps the request alive through the call, since an answer given at once empties m_raisedEvent.
  const rules::EventProtocolPtr request = m_raisedEvent->curEventProtocol;
  m_eventRaiser(m_raisedEvent->curEventType, *request);
}

bool LocalEventProcess::IsGameResultWaiting() const {
  return std::ranges::count(m_events, rules::RuleEventType::GameResultRequest, &BaseEvent::curEventType) > 0;
}

void LocalEventProcess::OnEventReceive(rules::RuleEventType eventType, const rules::EventProtocolPtr& response,
                                       const rules::InvalidRuleEventPtr& invalidEvent, uint32_t /*randomCount*/) {
  // Emptied before the callbacks run. An answer with no request outstanding is dropped.
  const std::optional<BaseEvent> raised = std::exchange(m_raisedEvent, std::nullopt);
  if (!raised) return;
  if (invalidEvent) {
    raised->onError(invalidEvent);
    m_onErrorUnpressed(invalidEvent);
  } else if (!raised->onResult || !raised->onResult(eventType, response)) {
    m_onEvent(eventType, response);
  }
}

}  // namespace orvane::match
