/*
 * Drives an Animator by its parameters and by simulated frames, then reads back its state, the
 * transform it writes and the events it raises. The fixture builds one controller that nearly all
 * tests share, with clips acting on the Body node, and each event goes into the journal. A
 * parameter changes the state only when a frame is stepped, so the tests step before they look.
 * `app.Step` passes its whole time in one frame, which puts several events into the same update.
 */
#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "engine/support/scene_fixture.h"

namespace orvane::test {
namespace {

// Holds a colour and nothing else, so that the effect of a fade on Body can be read as its alpha.
class Swatch : public Component, public Tintable {
 public:
  Color color() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }

 private:
  Color m_color;
};

// Gives layer 1 half its weight for as long as the state lasts and takes it away on leaving.
class RaiseOverlay : public StateBehaviour {
  void OnStateEnter(Animator& animator) override { animator.SetLayerWeight(1, 0.5f); }
  void OnStateExit(Animator& animator) override { animator.SetLayerWeight(1, 0); }
};

class Animators : public SceneTest {
 protected:
  Animators() {
    AnimatorController hero;
    hero.State("Idle", Clip(1).Loop()).OnTrigger();
    // The events are declared out of order but raised by time: Swing at 0, Hit at 0.1 and End at
    // 0.2 seconds.
    hero.State("Attack", Clip(0.2f)
                             .Move("Body", {{0, kZero3}, {0.2f, {0, 0, 2}, Ease::kLinear}})
                             .Event(0.2f, "End")
                             .Event(0, "Swing")
                             .Event(0.1f, "Hit", 7))
        .OnTrigger()
        .Then("Idle");
    hero.State("Die", Clip(0.5f).Fade("Body", {{0, 1}, {0.5f, 0}}).Hide(0.5f, "Body")).OnTrigger();
    hero.State("Stun", Clip(0.1f).Loop().Event(0.05f, "Sway")).On(IsTrue("Stunned")).To("Idle", IsFalse("Stunned"));
    hero.State("Float", Clip(1).Move("Body", {{0, kUp}})).On(IsAbove("Level", 1)).BlendIn(0.5f);
    hero.State("Proud").OnTrigger().With(std::make_shared<RaiseOverlay>());
    // The base states are layer 0, so this first extra layer is the one RaiseOverlay weighs.
    hero.layers.push_back(Clip(1).Grow("Body", {{0, 3}}));

    animator = root->Add<Animator>(std::move(hero));
    animator->eventRaised.Add(kNoOwner, [this](const ClipEvent& event) { journal.Note(event.name); });
  }

  std::string_view state() const { return animator->currentState().name; }

  Ref<Node> root = Node::Create("hero");
  Ref<Node> body = root->AddChild("Rig")->AddChild("Body");
  Ref<Swatch> swatch = body->Add<Swatch>();
  Ref<Animator> animator;
};

TEST_F(Animators, ABoolThatIsATriggerPlaysItsStateOnceAndShowsItsEnd) {
  animator->SetBool("Attack", true);
  animator->SetTrigger("Unknown");
  EXPECT_EQ(state(), "Idle");
  StepFrames();
  EXPECT_EQ(animator->currentState().hash, StateHash("Attack"));
  // Entering the state has used up the trigger, even though it was set as a bool.
  EXPECT_FALSE(animator->GetBool("Attack"));

  app.Step(0.3);
  EXPECT_EQ(journal.Take(), "Swing, Hit, End");
  // One 0.3 second frame runs past the 0.2 second clip, yet Attack stays current until the next
  // step, so its end is shown before Idle follows.
  EXPECT_EQ(state(), "Attack");
  EXPECT_GT(animator->currentState().normalizedTime, 1.5f);
  StepFrames();
  EXPECT_EQ(state(), "Idle");
}

TEST_F(Animators, TriggersWaitTheirTurnAndAStateCutShortLosesNoEvent) {
  animator->SetTrigger("Die");
  animator->SetTrigger("Attack");
  animator->SetTrigger("Idle");
  // Waiting triggers are served one a frame in the order the states were declared, not the order
  // they were set. Die cuts Attack short after a frame, and Attack's outstanding Hit and End are
  // still raised.
  for (const char* expected : {"Idle", "Attack", "Die", "Die"}) {
    StepFrames();
    EXPECT_EQ(state(), expected);
  }
  EXPECT_EQ(journal.Take(), "Swing, Hit, End");
}

TEST_F(Animators, AHeldBoolLoopsWithoutRestarting) {
  animator->SetBool("Stunned", true);
  StepFrames();
  app.Step(0.25);
  // The 0.1 second loop passes its event at 0.05, 0.15 and 0.25 seconds.
  EXPECT_EQ(journal.Take(), "Sway, Sway, Sway");
  animator->SetBool("Stunned", false);
  StepFrames();
  EXPECT_EQ(state(), "Idle");
}

TEST_F(Animators, ATransitionWaitsForAllItsConditionsAndTheFirstDeclaredWins) {
  AnimatorController fort;
  fort.State("Rest");
  fort.State("Guard").On(IsTrue("Armed"), IsAbove("Threat", 1));
  fort.State("Alarm").On(IsAbove("Threat", 1));
  fort.extraParameters = {"Shutdown", "Threat"};
  animator = Node::Create("fort")->Add<Animator>(std::move(fort));

  EXPECT_TRUE(animator->HasParameter("Shutdown"));
  EXPECT_FALSE(animator->HasParameter("Unknown"));
  animator->SetFloat("Shutdown", 0.5f);
  animator->SetFloat("Unknown", 3);
  EXPECT_EQ(animator->GetFloat("Shutdown"), 0.5f);
  EXPECT_EQ(animator->GetFloat("Unknown"), 0);

  animator->SetBool("Armed", true);
  StepFrames();
  EXPECT_EQ(state(), "Rest");
  animator->SetInt("Threat", 2);
  StepFrames();
  // A threat of 2 satisfies Alarm as well, but Guard was declared first.
  EXPECT_EQ(state(), "Guard");
  animator->Reset();
  EXPECT_EQ(animator->GetFloat("Shutdown"), 0);
  EXPECT_FALSE(animator->GetBool("Armed"));
}

TEST_F(Animators, PlacementIsRelativeAndTakenBack) {
  body->SetLocalPosition({5, 0, 0});
  animator->Play("Attack");
  StepSeconds(0.1);
  // The clip's offset is added to the place the node was given: halfway through, z is 1 on top of
  // x = 5. Once Attack is over the offset goes, and the x = 7 set meanwhile stays.
  EXPECT_TRUE(IsNear(body->localPosition(), {5, 0, 1}));
  body->SetLocalPosition({7, 0, 0});
  StepSeconds(0.5);
  EXPECT_TRUE(IsNear(body->localPosition(), {7, 0, 0}));
}

TEST_F(Animators, AFinishedClipLeavesColourAndFlagsToOthers) {
  animator->SetTrigger("Die");
  StepSeconds(0.6);
  EXPECT_EQ(swatch->alpha(), 0);
  EXPECT_FALSE(body->activeSelf());

  // Die ended at 0.5 seconds. If it kept writing its last values, the node would be hidden again
  // and the fade to 0.5 overruled.
  body->SetActive(true);
  FadeTo(body, 0.5f, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(swatch->alpha(), 0.5f);
  EXPECT_TRUE(body->activeSelf());
}

TEST_F(Animators, DisablingFreezesAndReactivatingRestarts) {
  animator->speed = 0.5f;
  animator->SetTrigger("Attack");
  StepSeconds(0.2);
  animator->SetEnabled(false);
  StepSeconds(1);
  // At half speed, 0.2 seconds play 0.1 of the 0.2 second clip; the disabled second adds nothing.
  EXPECT_NEAR(animator->currentState().normalizedTime, 0.5f, 1e-3);

  animator->SetEnabled(true);
  // This trigger is still waiting when the root is switched off, and reactivation drops it: the
  // state is Idle, not Die.
  animator->SetTrigger("Die");
  root->SetActive(false);
  root->SetActive(true);
  StepFrames();
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(IsNear(body->localPosition(), kZero3));
}

TEST_F(Animators, AnEventMayDestroyTheAnimator) {
  // Hit destroys the root in the middle of a frame that also covers End, so the animator must stop
  // before raising End.
  animator->On("Hit", {root, &Node::Destroy});
  animator->SetTrigger("Attack");
  app.Step(0.3);
  EXPECT_EQ(journal.Take(), "Swing, Hit");
  EXPECT_FALSE(animator);
}

TEST_F(Animators, ABlendHasACurrentAndANextState) {
  animator->SetInt("Level", 2);
  StepSeconds(0.25);
  // During a blend the state being left remains the current one. After 0.25 of 0.5 seconds, half
  // of Float's upward offset applies.
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(animator->nextState().name, "Float");
  EXPECT_TRUE(IsNear(body->localPosition(), {0, 0.5f, 0}));
  StepSeconds(0.3);
  EXPECT_FALSE(animator->inTransition());
  EXPECT_EQ(state(), "Float");
}

TEST_F(Animators, ABehaviourWeighsInALayer) {
  animator->SetTrigger("Proud");
  StepFrames();
  // The layer grows Body to 3, and half its weight gives 1 + 0.5 * (3 - 1) = 2.
  EXPECT_TRUE(IsNear(body->localScale(), Vec3(2)));
  animator->SetTrigger("Idle");
  StepFrames();
  EXPECT_TRUE(IsNear(body->localScale(), kOne3));
}

}  // namespace
}  // namespace orvane::test
