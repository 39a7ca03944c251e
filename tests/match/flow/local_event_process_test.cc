/*
 * Steps the queue of rule requests frame by frame against scripted rules. AddEvent queues a
 * request, UpdateProcess raises it, and Answer replies within that same call. The reply goes to
 * the request's own callback or to the match's, and `heard` keeps the order in which they were
 * told.
 */
#include "match/flow/local_event_process.h"

#include <gmock/gmock.h>

#include "rules/events/requests.h"
#include "rules/events/responses.h"

namespace orvane::match {
namespace {

using rules::RuleEventType;
using testing::ElementsAre;

/// Stands in front of rules that refuse bail, ignore the end of a turn, answer a magic with the turn's news, and
/// answer everything else in kind.
class LocalEventProcessTest : public testing::Test {
 protected:
  void Answer(RuleEventType type) {
    if (type == RuleEventType::TurnEndRequest) return;
    if (type == RuleEventType::MagicFromCardRequest) {
      return process.OnEventReceive(RuleEventType::TurnInfoResponse, std::make_shared<rules::TurnInfoResponseEvent>(),
                                    nullptr, 0);
    }
    if (type == RuleEventType::EscapePrisonWithBailRequest) {
      return process.OnEventReceive(RuleEventType::Error, nullptr, std::make_shared<rules::InvalidRuleEvent>(), 0);
    }
    // Relies on each response following its request directly in the enum. The record is of one
    // type whatever was asked, since the tests look at the event type.
    process.OnEventReceive(static_cast<RuleEventType>(ToUnderlying(type) + 1),
                           std::make_shared<rules::SelectMagicIDResponseEvent>(), nullptr, 0);
  }

  void Pump(int frames) {
    for (int frame = 0; frame < frames; ++frame) process.UpdateProcess();
  }

  // Declared before the process, whose callbacks write to it, so that it is destroyed after it.
  std::vector<std::string> heard;
  LocalEventProcess process{[this](RuleEventType type, const auto&) { Answer(type); },
                            {kNoOwner, [this](RuleEventType type, const auto&) { heard.push_back(EnumName(type)); }},
                            {kNoOwner, [this](const auto&) { heard.emplace_back("match error"); }}};
};

TEST_F(LocalEventProcessTest, RaisesOneRequestInAFrameAndKeepsOwnAnswersFromTheStateMachine) {
  // The finish is queued from inside the answer, behind the turn info already waiting, so the next
  // two frames bring them in that order.
  process.AddEvent(rules::SelectMagicIDRequestEvent(), {kNoOwner, [this](const auto& answer) {
                                                          heard.push_back(answer ? "own" : "own, without a record");
                                                          process.AddEvent(rules::TurnFinishRequestEvent());
                                                        }});
  process.AddEvent(rules::TurnInfoRequestEvent());
  EXPECT_THAT(heard, ElementsAre());
  Pump(1);
  EXPECT_THAT(heard, ElementsAre("own"));
  Pump(2);
  EXPECT_THAT(heard, ElementsAre("own", "TurnInfoResponse", "TurnFinishResponse"));
}

// The request's own callback stays silent, yet the mismatched answer still frees the queue for the
// second request.
TEST_F(LocalEventProcessTest, AnAnswerOfAnotherKindGoesToTheStateMachineAndNotToTheRequest) {
  process.AddEvent(rules::MagicFromCardRequestEvent(), {kNoOwner, [this](const auto&) { heard.emplace_back("own"); }});
  process.AddEvent(rules::SelectMagicIDRequestEvent());
  Pump(2);
  EXPECT_THAT(heard, ElementsAre("TurnInfoResponse", "SelectMagicIDResponse"));
}

// The refusal takes one frame and tells both error callbacks, the request's first. The next frame
// raises the following request.
TEST_F(LocalEventProcessTest, ReportsARefusalToTheRequestThenToTheMatchAndGoesOn) {
  process.AddEvent(rules::EscapePrisonWithBailRequestEvent(),
                   {kNoOwner, [this](const auto&) { heard.emplace_back("own"); }},
                   {kNoOwner, [this](const auto&) { heard.emplace_back("own error"); }});
  process.AddEvent(rules::TurnInfoRequestEvent());
  Pump(2);
  EXPECT_THAT(heard, ElementsAre("own error", "match error", "TurnInfoResponse"));
}

TEST_F(LocalEventProcessTest, UnansweredRequestsHoldUpEverythingButTheResult) {
  // Neither gets an answer, so five frames later the process is still busy. The result request
  // gets past them both.
  process.AddEvent(rules::TurnEndRequestEvent());
  process.AddEvent(rules::TurnEndRequestEvent());
  Pump(5);
  EXPECT_TRUE(process.IsEventProcess());

  process.AddEvent(rules::GameResultRequestEvent());
  Pump(2);
  EXPECT_THAT(heard, ElementsAre("GameResultResponse"));
}

}  // namespace
}  // namespace orvane::match
