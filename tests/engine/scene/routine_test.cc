/*
 * Checks how routines behave when frames are stepped by hand: what a wait costs, in which order
 * routines resume, what they can await and what ends them. The tests start routines on a host,
 * step the App and compare the journal, where "too far" marks code that must not run. StartRoutine
 * runs a routine up to its first wait at once, so some lines are noted before any step. Take
 * empties the journal, so each comparison covers just the lines since the one before.
 */
#include "core/action_check_list.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/support/scene_fixture.h"
#include "support/logged_problems.h"

namespace orvane::test {
namespace {

class Routines : public SceneTest {
 protected:
  // Takes its arguments by value, as they then live in the coroutine's frame; a reference to a
  // caller's temporary would dangle once the routine waits.
  Routine NoteAfter(Wait wait, std::string line) {
    co_await std::move(wait);
    journal.Note(line);
  }

  // StepUntil tests its condition before it steps, so a routine that ends inside StartRoutine
  // costs 0. One that still runs at the time limit fails the test, but the count is returned all
  // the same.
  int FramesOf(Routine routine) {
    const int64_t start = FrameCount();
    const RoutineHandle handle = host->StartRoutine(std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return !handle.running(); }));
    return static_cast<int>(FrameCount() - start);
  }

  Ref<Host> host = Spawn<Host>();
};

class Banner : public Component {
 public:
  Routine CorCount() {
    for (;; ++m_frames) co_await NextFrame();
  }

 private:
  int m_frames = 0;
};

TEST_F(Routines, WaitsTakeTheirTime) {
  EXPECT_EQ(FramesOf(NoteAfter(Seconds(0), "")), 1);
  EXPECT_EQ(FramesOf(NoteAfter(Seconds(0.3f), "")), 18);
  EXPECT_EQ(FramesOf(NoteAfter(Until([] { return true; }), "")), 0);
  EXPECT_EQ(FramesOf(Routine()), 0);
  // At half speed, 0.5 s of scaled time takes 1 s of frames, which is 60, while RealSeconds
  // ignores the scale and takes 30.
  AppClock().timeScale = 0.5f;
  EXPECT_EQ(FramesOf(NoteAfter(Seconds(0.5f), "")), 60);
  EXPECT_EQ(FramesOf(NoteAfter(RealSeconds(0.5f), "")), 30);
}

TEST_F(Routines, EqualWaitsResumeInStartOrder) {
  for (const char* name : {"a", "b", "c"}) Spawn<Host>()->CallAfter(0.1f, journal.Noting(name));
  StepSeconds(0.1);
  EXPECT_EQ(journal.Take(), "a, b, c");
}

TEST_F(Routines, PartsAndOtherRoutinesCostNoExtraFrame) {
  const auto twoFrames = []() -> Routine {
    co_await NextFrame();
    co_await NextFrame();
  };
  // The frames add up to 6: 2 for the part, 2 for the routine on another host and 2 for the longer
  // of the pair.
  const auto chain = [&]() -> Routine {
    co_await twoFrames();
    co_await Spawn<Host>()->StartRoutine(twoFrames());
    std::vector<Routine> both;
    both.push_back(NoteAfter(NextFrame(), "short"));
    both.push_back(twoFrames());
    co_await Together(std::move(both));
  };
  EXPECT_EQ(FramesOf(chain()), 6);
}

TEST_F(Routines, OneThatFailsDoesNotHoldUpThoseTogetherWithIt) {
  const test::LoggedProblems problems;
  std::vector<Routine> failing;
  failing.push_back([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }());
  EXPECT_LE(FramesOf(Together(std::move(failing))), 2);
  EXPECT_TRUE(problems.Mention("tripped"));
}

TEST_F(Routines, AwaitsCallbacksStepListsLoadsAndTweens) {
  Action later;
  const Tween endless = ScaleTo(Node::Create("Spinner"), 2, 1).SetLoops(kEndless);
  host->StartRoutine([&]() -> Routine {
    co_await Completion([](Action done) { done(); });
    journal.Note("at once");
    // Keeps the callback for the test to call; until then the routine stays here, however many
    // frames pass.
    co_await Completion([&](Action done) { later = done; });
    journal.Note("later");
    ActionCheckList steps(host);
    steps.AppendAction_WaitTime(host, 0.5f);
    co_await steps;
    co_await TemplateLoad("Any");
    co_await std::make_shared<TemplateLoad>("Any");
    co_await endless;
    journal.Note("all");
  });
  StepFrames(5);
  EXPECT_EQ(journal.Take(), "at once");
  later();
  StepSeconds(0.5);
  EXPECT_EQ(journal.Take(), "later");
  StepFrames(5);
  EXPECT_EQ(journal.Take(), "");
  endless.Kill();
  StepFrames();
  EXPECT_EQ(journal.Take(), "all");
}

TEST_F(Routines, DieWithTheNodeButNotWithTheEnabledFlag) {
  host->CallAfter(0, journal.Noting("disabled"));
  host->SetEnabled(false);
  StepFrames();
  // A call that is waiting when its node is made inactive is dropped, and does not come back when
  // the node is active again. One started in the meantime does not run at all.
  host->CallAfter(0, journal.Noting("deactivated"));
  host->SetActive(false);
  EXPECT_FALSE(host->CallAfter(0, journal.Noting("inactive")).running());
  host->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(journal.Take(), "disabled");
}

TEST_F(Routines, AreStoppedByHandleOrName) {
  host->StartRoutine(NoteAfter(NextFrame(), "by handle")).Stop();
  host->StartRoutine(NoteAfter(NextFrame(), "by name"), "Blink");
  host->StartRoutine(NoteAfter(NextFrame(), "spared"));
  host->StopRoutines("Blink");
  StepFrames();
  EXPECT_EQ(journal.Take(), "spared");
}

// However a routine is stopped from inside, it goes on to its next wait and no further, and nothing frees its frame
// while it runs: the sanitizers watch that.
TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
  const auto stopsItself = [&](std::function<void()> stop, bool inFirstStep) -> Routine {
    if (!inFirstStep) co_await NextFrame();
    stop();
    journal.Note("on");
    co_await NextFrame();
    journal.Note("too far");
  };
  // Shared with the lambda because StartRoutine returns the handle only after the routine's first
  // step. The stop comes a frame later, when the handle has been filled in.
  const auto handle = std::make_shared<RoutineHandle>();
  *handle = host->StartRoutine(stopsItself([handle] { handle->Stop(); }, false));
  host->StartRoutine([&]() -> Routine { co_await stopsItself([&] { host->StopRoutines(); }, false); });
  host->StartRoutine(stopsItself([&] { host->StopRoutines("Blink"); }, true), "Blink");
  EXPECT_EQ(journal.Take(), "on");
  StepFrames(3);
  EXPECT_EQ(journal.Take(), "on, on");
}

TEST_F(Routines, OneThatDestroysItsOwnNodeRunsToItsNextWait) {
  const auto local = std::make_shared<int>();
  host->StartRoutine([&, local]() -> Routine {
    co_await NextFrame();
    host->node()->Destroy();
    journal.Note(host->node()->name);
    // This condition already holds, and elsewhere such a wait costs no frame, yet the routine must
    // not get past it once its node is destroyed.
    co_await Until([] { return true; });
    journal.Note("too far");
  });
  StepFrames();
  EXPECT_EQ(journal.Take(), "Spawned");
  EXPECT_FALSE(host);
  // The count is back to 1 only if the routine and its copy of the pointer have been freed.
  EXPECT_EQ(local.use_count(), 1);
}

TEST_F(Routines, APartEndsWithItsOwnObjectAndTheCallerGoesOn) {
  Banner* banner = Spawn<Banner>();
  host->StartRoutine([&]() -> Routine {
    // CorCount loops for ever, so only the end of the banner can let the caller go on.
    co_await banner->CorCount();
    journal.Note("went on");
  });
  StepFrames(2);
  banner->node()->Destroy();
  StepFrames(2);
  EXPECT_EQ(journal.Take(), "went on");
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutineAndNoOther) {
  const auto broken = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken");
  };
  host->StartRoutine([&]() -> Routine {
    // Unlike a part whose object is gone, a part that throws takes its caller down with it.
    co_await broken();
    journal.Note("too far");
  });
  host->CallAfter(0, journal.Noting("other"));
  const LoggedProblems problems;
  StepFrames(2);
  EXPECT_EQ(journal.Take(), "other");
  EXPECT_TRUE(problems.Mention("broken"));
}

}  // namespace
}  // namespace orvane::test
