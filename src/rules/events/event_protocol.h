#pragma once

#include <string>

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// The base of every request and response.
struct EventProtocol {
  virtual ~EventProtocol() = default;

  uint32_t playerNumber = 0;  // who acts, or whom the answer concerns; 0 is nobody
};

/// Why a request was refused.
struct InvalidRuleEvent {
  RuleEventType errorEvent = RuleEventType::Error;
  RuleEventErrorType errorType = RuleEventErrorType::Unknown;
  int errorValue = 0;
  std::string errorDesc;
};

/// Receives every answer of the rules, before the call that asked returns.
class IEventListener {
 public:
  virtual ~IEventListener() = default;

  /// A refusal has the type Error, `invalidEvent` and no response. `randomCount` is the number of draws so far.
  virtual void OnEventReceive(RuleEventType eventType, const EventProtocolPtr& response,
                              const InvalidRuleEventPtr& invalidEvent, uint32_t randomCount) = 0;
};

}  // namespace orvane::rules
