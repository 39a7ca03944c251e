/*
 * Pins down how check lists run their steps: one after another, each started by the report of the
 * one before, or in parallel until the last has reported. Note leaves a letter in `trace`, and a
 * step kept in `pending` reports when the test calls it.
 */
#include "core/action_check_list.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

class CheckList : public testing::Test, public Tracked {
 protected:
  Action Note(char letter) {
    return {this, [this, letter] { trace += letter; }};
  }

  std::string trace;
  Action pending;
};

// The kept step carries the run on after the list itself is gone. 'c' is appended while the first
// step runs and so comes after 'b'. The second call of `pending` is late and changes nothing.
TEST_F(CheckList, RunsInOrderWaitsForReportsAndIgnoresLateOnes) {
  {
    ActionCheckList steps(this);
    steps.AppendAction([this](const Step& step) {
      step.AppendAction(Note('c'));
      pending = step;
    });
    steps.AppendAction(Note('b'));
    steps.Run(Note('!'));
  }
  EXPECT_EQ(trace, "");
  pending();
  pending();
  EXPECT_EQ(trace, "bc!");
}

// The 42 reaches only the next step; that one reports no value, so the third reads 0. SkipAction
// passes over 'x' and hands 7 to the end.
TEST_F(CheckList, AValueSurvivesOneAdvanceAndSkippingEndsAtOnce) {
  std::vector<int> seen;
  ActionCheckList steps(this);
  steps.AppendAction([](const Step& step) { step.ActionDone(42); });
  for (int i = 0; i < 2; ++i) {
    steps.AppendAction([&](const Step& step) {
      seen.push_back(step.returnedValue<int>());
      step.ActionDone();
    });
  }
  steps.AppendAction([](const Step& step) { step.SkipAction(7); });
  steps.AppendAction(Note('x'));
  steps.RunForValue({this, [&](const Step& step) { seen.push_back(step.returnedValue<int>()); }});
  EXPECT_EQ(seen, (std::vector{42, 0, 7}));
  EXPECT_EQ(trace, "");
}

TEST_F(CheckList, AnAbandonedListFreesWhatItCaptured) {
  auto captured = std::make_shared<int>();
  const std::weak_ptr<int> watch = captured;
  {
    ActionCheckList steps(this);
    steps.AppendAction([this, captured = std::move(captured)](const Step& step) { pending = step; });
    steps.Run();
  }
  EXPECT_FALSE(watch.expired());
  // The kept step is the last thing holding the run, so letting go of it frees the captured
  // pointer.
  pending = nullptr;
  EXPECT_TRUE(watch.expired());
}

TEST_F(CheckList, EmptyListsEndInsideRun) {
  ActionCheckList(this).Run(Note('a'));
  ParallelActionCheckList(this).Run(Note('b'));
  EXPECT_EQ(trace, "ab");
}

TEST_F(CheckList, ParallelStepsEndOnceAfterTheLastReport) {
  ParallelActionCheckList steps(this);
  steps.AddAction([this](const Action& done) { pending = done; });
  steps.AddAction([](const Action& done) {
    done();
    // The repeated report must not count for the other step, or the run would end while that one
    // is still open.
    done();
  });
  steps.Run(Note('!'));
  EXPECT_EQ(trace, "");
  pending();
  pending();
  EXPECT_EQ(trace, "!");
}

}  // namespace
}  // namespace orvane
