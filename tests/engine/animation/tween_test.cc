/*
 * Plays tweens against a simulated clock and compares the node's place with values worked out by
 * hand. Slide is linear, so a position follows directly from the elapsed share of its time.
 * IsAtAfter steps first and compares afterwards, so its times add up through a test. Callbacks
 * write to the journal, which shows their order and also which of them stayed silent.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_player.h"
#include "engine/support/scene_fixture.h"

namespace orvane::test {
namespace {

class Tweens : public SceneTest {
 protected:
  Tween Slide(float x, float seconds) { return MoveLocalTo(node, {x, 0, 0}, seconds).SetEase(Ease::kLinear); }
  testing::AssertionResult IsAtAfter(double seconds, Vec3 place) {
    StepSeconds(seconds);
    return IsNear(node->position(), place);
  }

  Ref<Node> node = Node::Create("node");
};

TEST(Eases, MatchTheStandardCurves) {
  // The values follow from the curves' formulas, such as 4 * 0.25^3 = 0.0625 for kInOutCubic and 1
  // - sqrt(1 - 0.6^2) = 0.2 for kInCirc.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::kOutQuad, 0.5f, 0.75f},    {Ease::kInOutCubic, 0.25f, 0.0625f}, {Ease::kInQuint, 0.5f, 0.03125f},
      {Ease::kInOutSine, 0.5f, 0.5f},   {Ease::kInExpo, 0.9f, 0.5f},         {Ease::kInCirc, 0.6f, 0.2f},
      {Ease::kOutBack, 0.5f, 1.0877f},  {Ease::kOutBounce, 0.5f, 0.7656f},   {Ease::kOutElastic, 0.5f, 1.0156f},
      {Ease::kInOutBounce, 1.0f, 1.0f},
  };
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST_F(Tweens, StartFromWhereTheTargetIsAfterTheDelayAndGoOnWhileItIsInactive) {
  Slide(10, 1).SetDelay(0.5f).OnStart(journal.Noting("start")).OnComplete(journal.Noting("end"));
  StepSeconds(0.25);
  // The move falls within the delay, so the slide starts from 2: half a second after the delay it
  // is at 2 + 0.5 * 8 = 6, although the node is inactive.
  node->SetPosition({2, 0, 0});
  node->SetActive(false);
  EXPECT_TRUE(IsAtAfter(0.75, {6, 0, 0}));
  EXPECT_TRUE(IsAtAfter(0.5, {10, 0, 0}));
  EXPECT_EQ(journal.Take(), "start, end");
}

TEST_F(Tweens, EndSilentlyWithTheirTargetAndFreeWhoeverWaits) {
  const Tween tween = Slide(10, 1).OnComplete(journal.Noting("complete"));
  Spawn<Host>()->StartRoutine([&]() -> Routine {
    co_await tween;
    // The node is gone by now, so this tween has no target either, and awaiting it must not hang
    // the routine.
    co_await ScaleTo(node, 2, 1);
    journal.Note("resumed");
  });
  node->Destroy();
  StepFrames(2);
  tween.Restart();
  StepSeconds(2);
  EXPECT_EQ(journal.Take(), "resumed");
}

TEST_F(Tweens, TheNewestWinsButTheOlderStillCompletes) {
  Slide(100, 2).OnComplete(journal.Noting("older"));
  StepSeconds(1);
  Slide(0, 0.5f);
  // The newer slide ends at 0 after half a second. The older one runs on to its completion without
  // pulling the node back towards 100.
  EXPECT_TRUE(IsAtAfter(1, kZero3));
  EXPECT_EQ(journal.Take(), "older");

  MoveTo(node, Axis::kX, 1, 1);
  MoveTo(node, Axis::kY, 2, 1);
  EXPECT_TRUE(IsAtAfter(1, {1, 2, 0}));
}

TEST_F(Tweens, LoopPauseRewindCompleteAndKill) {
  const Tween tween = Slide(4, 1).SetLoops(2, LoopMode::kBackAndForth).OnComplete(journal.Noting("end"));
  // The second loop runs backwards, so a quarter of it leads from 4 to 3.
  EXPECT_TRUE(IsAtAfter(1.25, {3, 0, 0}));
  PauseTweens(node);
  EXPECT_TRUE(IsAtAfter(1, {3, 0, 0}));
  // The end of an even number of back-and-forth loops is the starting place, hence 0.
  tween.Complete();
  EXPECT_TRUE(IsAtAfter(1, kZero3));
  tween.Restart();
  EXPECT_TRUE(IsAtAfter(0.5, {2, 0, 0}));
  // Rewinding also holds the tween at its start until Resume.
  tween.Rewind();
  EXPECT_TRUE(IsAtAfter(0.5, kZero3));
  tween.Resume();
  StepSeconds(0.25);
  // Killing leaves the node where it is and calls no completion, so the journal has only the "end"
  // from Complete.
  KillTweens(node);
  EXPECT_TRUE(IsAtAfter(3, {1, 0, 0}));
  EXPECT_EQ(journal.Take(), "end");
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenInOneLongFrame) {
  // The timeline is: slide and scale from 0, wait from 0.1, relative slide from 0.15 to 0.25, then
  // "last". "between" is inserted at 0.12, and a single 0.3 second frame must still call
  // everything in time order.
  const Tween sequence = Sequence(node)
                             .Append(Slide(2, 0.1f).OnComplete(journal.Noting("first")))
                             .Join(ScaleTo(node, 3, 0.05f))
                             .AppendWait(0.05f)
                             .Append(Slide(1, 0.1f).Relative())
                             .AppendCall(journal.Noting("last"))
                             .InsertCall(0.12f, journal.Noting("between"))
                             .OnComplete(journal.Noting("end"));
  for (int run = 0; run < 2; ++run) {
    app.Step(0.3);
    EXPECT_EQ(journal.Take(), "first, between, last, end");
    EXPECT_TRUE(IsNear(node->position(), {3, 0, 0}));
    sequence.Restart();
    // Restart puts place and scale back at once, without a step: 0 + 1 on each axis.
    EXPECT_TRUE(IsNear(node->position() + node->localScale(), kOne3));
  }
}

TEST_F(Tweens, ASequencePlaysBackAndForth) {
  Sequence(node).Append(Slide(2, 1)).Append(Slide(10, 1)).SetLoops(kEndless, LoopMode::kBackAndForth);
  // The forward run takes two seconds, so 2.5 is half a second into the way back, midway between
  // 10 and 2.
  EXPECT_TRUE(IsAtAfter(2.5, {6, 0, 0}));
  EXPECT_TRUE(IsAtAfter(1, {1, 0, 0}));
  EXPECT_TRUE(IsAtAfter(2, {6, 0, 0}));
}

TEST_F(Tweens, ACallbackMayKillOrRestartItsOwnTween) {
  const Sequence killed(node);
  killed.AppendCall({node, [&] { killed.Kill(); }}).AppendCall(journal.Noting("too far"));
  const Tween again = Slide(1, 0.5f);
  again.OnComplete({node, [&] { again.Restart(); }});
  // Each completion restarts the half-second slide, so 1.25 seconds end halfway through the third
  // run.
  EXPECT_TRUE(IsAtAfter(1.25, {0.5f, 0, 0}));
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(Tweens, JumpsPathsAndTurns) {
  JumpTo(node, {4, 0, 0}, 3, 2, 1);
  // A quarter second is the middle of the first of two jumps: its full height of 3 and a quarter
  // of the way along x.
  EXPECT_TRUE(IsAtAfter(0.25, {1, 3, 0}));
  EXPECT_TRUE(IsAtAfter(0.75, {4, 0, 0}));

  MoveAlong(node, {{5, 1, 0}, {6, 0, 0}}, 1).SetEase(Ease::kLinear);
  EXPECT_TRUE(IsAtAfter(0.5, {5, 1, 0}));
  EXPECT_TRUE(IsAtAfter(0.5, {6, 0, 0}));

  // From 0 to 300 degrees the shortest way is 60 backwards, so halfway is -30, read as 330.
  for (const auto& [turning, halfway] : {std::pair{Turning::kShortest, 330.0f}, {Turning::kAsWritten, 150.0f}}) {
    node->SetEuler(kZero3);
    RotateLocalTo(node, {0, 0, 300}, 1, turning).SetEase(Ease::kLinear);
    StepSeconds(0.5);
    EXPECT_NEAR(node->localEuler().z, halfway, 0.01);
  }
}

TEST_F(Tweens, ShakesLieOnTopOfAMoveAndLeaveNoDrift) {
  Slide(5, 0.5f);
  ShakePosition(node, 1, {.strength = {0, 9, 0}});
  StepSeconds(0.7);
  EXPECT_NE(node->position().y, 0);
  // The second shake starts while the first still runs. Both offsets must be taken out again for y
  // to end at exactly the slide's 0.
  ShakePosition(node, 1, {.strength = {9, 9, 0}});
  EXPECT_TRUE(IsAtAfter(1, {5, 0, 0}));
}

TEST_F(Tweens, APlayerWaitsForItsNodeAndReplaysOnEachActivation) {
  node->SetActive(false);
  node->Add<TweenPlayer>(Slide(4, 1).From(Vec3(2, 0, 0)));
  // The starting value applies even while the node is inactive, but time does not run until
  // activation.
  EXPECT_TRUE(IsAtAfter(2, {2, 0, 0}));
  for (int run = 0; run < 2; ++run) {
    node->SetActive(true);
    EXPECT_TRUE(IsAtAfter(0.5, {3, 0, 0}));
    node->SetActive(false);
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace orvane::test
