/*
 * Drives whole frames of an app and checks which hooks of its components run, and in what order.
 * Probes write each hook they get into a shared journal under their name, and a test takes that
 * text and compares it with the sequence it expects. Taking empties the journal, so a test that
 * sets up nodes first takes and drops those notes before the part it checks. Most changes show
 * partly at once and partly when the next frame is stepped, which is why the tests look at the
 * journal on both sides of a step.
 */
#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"
#include "engine/support/scene_fixture.h"
#include "support/logged_problems.h"

namespace orvane::test {
namespace {

using LifeCycle = SceneTest;

// A fresh instance starts at 0, so a test that writes another value can tell whether it later
// meets the same instance or a new one.
class Counter : public Singleton<Counter> {
 public:
  int value = 0;
};

class LateProbe : public Component {
 public:
  Action onLateFrame;

 private:
  void OnLateFrame() override { onLateFrame(); }
};

// The builder notes "built" ahead of any hook, and both created hooks come before the first
// enabled one, so a component that wakes finds its whole tree there. The hidden probe gets no hook
// at all until its node is switched on.
TEST_F(LifeCycle, ATemplateIsWholeBeforeAnyComponentWakes) {
  const TemplatePtr row = AddTemplate("Prefabs/UI/Row", [&](Node& root) {
    root.Add<Probe>(journal);
    AddProbe("icon", root);
    AddProbe("hidden", root)->SetActive(false);
    journal.Note("built");
  });
  // Spelt in another case than it was added with, since paths are matched regardless of case.
  Node* copy = Instantiate("prefabs/ui/ROW");
  EXPECT_EQ(journal.Take(), "built, Row created, icon created, Row enabled, icon enabled");
  EXPECT_EQ(copy->source(), row);

  copy->FindChild("hidden")->SetActive(true);
  EXPECT_EQ(journal.Take(), "hidden created, hidden enabled");

  const LoggedProblems problems;
  EXPECT_EQ(Instantiate("Prefabs/None"), nullptr);
  EXPECT_TRUE(problems.Mention("Prefabs/None"));
}

// The probe is disabled before its first frame, so no start is noted in the first step. It comes
// with the first frame run while enabled, and the second round of the loop shows that enabling
// again does not repeat it.
TEST_F(LifeCycle, StartWaitsWhileDisabledAndRunsOnce) {
  Probe* probe = AddProbe("a");
  probe->SetEnabled(false);
  StepFrames();
  EXPECT_EQ(journal.Take(), "a created, a enabled, a disabled");

  for (const char* expected : {"a enabled, a started, a frame, a disabled", "a enabled, a frame, a disabled"}) {
    probe->SetEnabled(true);
    StepFrames();
    probe->SetEnabled(false);
    EXPECT_EQ(journal.Take(), expected);
  }
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  // Added in another order than they run in, so the order expected below can only come from the
  // phases.
  for (const auto& [phase, name] : {std::pair{FramePhase::kDraw, "draw"},
                                    {FramePhase::kAnimators, "animators"},
                                    {FramePhase::kInput, "input"},
                                    {FramePhase::kLayout, "layout"}}) {
    app.AddHook(phase, journal.Noting(name));
  }
  Spawn<LateProbe>()->onLateFrame = journal.Noting("late");
  Probe* probe = AddProbe("a");
  // The routine is already waiting for the next frame when the step begins, so it goes on within
  // that one frame, after the frame hooks, and ends after the destroyed nodes are dealt with.
  probe->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    journal.Note("routine");
    co_await EndOfFrame();
    journal.Note("end");
  });
  // Destroyed before its first frame, b neither starts nor gets a frame hook; only its destroyed
  // hook is left for the end of the frame.
  AddProbe("b")->node()->Destroy();
  journal.Take();
  StepFrames();
  EXPECT_EQ(journal.Take(), "input, a started, a frame, routine, animators, late, layout, draw, b destroyed, end");
}

TEST_F(LifeCycle, DestructionDisablesAtOnceAndEndsWithTheFrame) {
  const Ref<Probe> parent = AddProbe("parent");
  const Ref<Probe> child = AddProbe("child", parent);
  // Each hook looks at the other probe, so both must stay alive until the destroyed hooks of the
  // whole subtree have run, whichever comes first.
  parent->on["destroyed"] = [&] { EXPECT_TRUE(child); };
  child->on["destroyed"] = [&] { EXPECT_TRUE(parent); };
  journal.Take();

  parent->node()->Destroy();
  // Neither a second call nor one on a child of a destroyed node adds a note.
  parent->node()->Destroy();
  child->node()->Destroy();
  EXPECT_EQ(journal.Take(), "parent disabled, child disabled");
  EXPECT_TRUE(child);
  // Even a search that takes in the inactive passes over what is destroyed but not yet freed.
  EXPECT_EQ(app.scene().Find<Probe>(Search::kAll), nullptr);

  StepFrames();
  EXPECT_EQ(journal.Take(), "parent destroyed, child destroyed");
  EXPECT_FALSE(parent || child);
}

TEST_F(LifeCycle, AnExceptionEndsOneHookOnly) {
  AddProbe("a")->on["frame"] = [] { throw std::runtime_error("broken"); };
  AddProbe("b");
  const LoggedProblems problems;
  StepFrames();
  EXPECT_TRUE(journal.Take().ends_with("a frame, b frame"));
  EXPECT_TRUE(problems.Mention("broken"));
}

// The reply runs after its node was destroyed and the frame has ended. Pinned, it still runs, but
// what it does through the dead probe has no effect: no timer fires and no row is created.
TEST_F(LifeCycle, APinnedComponentStaysHarmless) {
  Probe* probe = AddProbe("dialog", Node::Create("layer"));
  const Action reply = Action(probe, [&] {
                         probe->SetActive(true);
                         probe->CallAfter(0, journal.Noting("timer"));
                         probe->node()->SetParent(Node::Create("elsewhere"));
                         probe->node()->MakeLastSibling();
                         probe->node()->Add<Probe>(journal);
                         AddProbe("row", probe);
                         probe->node()->Destroy();
                         journal.Note("replied");
                       }).Pinned();
  probe->node()->parent()->Destroy();
  StepFrames();
  journal.Take();

  reply();
  StepFrames(2);
  EXPECT_EQ(journal.Take(), "replied");
  // The one root is "elsewhere", made by the reply itself; "layer" is gone.
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

// Every hook does something drastic to some node. The hooks of each component must still pair up, and the sanitizers
// watch the rest.
TEST_F(LifeCycle, AnythingMayHappenInsideAnyHook) {
  std::vector<Ref<Probe>> probes;
  std::map<size_t, int> enabledCount;
  // Each drastic step uses up one, and once it is spent the hooks do nothing more. That ends
  // chains of hooks that set off each other and lets the final clean-up run undisturbed.
  int budget = 4000;
  // Picks among the latest 30, for instance 70 to 99 of 100, since older probes are more likely to
  // be gone and would make the step a no-op.
  const auto any = [&] { return probes[RandomInt(std::max<int>(0, std::ssize(probes) - 30), std::ssize(probes))]; };
  std::function<void()> meddle;
  const auto spawn = [&](NodeArg parent) {
    Node::Create("n", parent, [&](Node& node) {
      Probe* probe = node.Add<Probe>(journal);
      const size_t id = probes.size();
      probes.emplace_back(probe);
      for (const char* hook : {"created", "started", "frame", "destroyed"}) probe->on[hook] = [&] { meddle(); };
      // The count may only go from 0 to 1 and back, so a hook that comes twice or is left out
      // fails here at once. The id is copied because it is local to the builder.
      probe->on["enabled"] = [&, id] { EXPECT_EQ(++enabledCount[id], 1), meddle(); };
      probe->on["disabled"] = [&, id] { EXPECT_EQ(--enabledCount[id], 0), meddle(); };
    });
  };
  meddle = [&] {
    const Ref<Probe> a = any();
    const Ref<Probe> b = any();
    if (!a || !b || RandomInt(0, 2) == 0 || --budget < 0) return;
    switch (RandomInt(0, 9)) {
      case 0: return a->node()->Destroy();
      case 1: return a->DestroyComponent();
      case 2: return a->SetActive(!a->activeSelf());
      case 3: return a->SetEnabled(!a->enabled());
      // A node cannot go below itself or its own descendants, which would throw, so such a pair is
      // passed over.
      case 4: return b->node()->IsWithin(a->node()) ? void() : a->node()->SetParent(b);
      case 5: return void(a->CallAfter(0, {a, [&] { meddle(); }}));
      default: return spawn(a);
    }
  };
  spawn({});
  while (budget > 0) {
    // A new root in each round, as the hooks may have destroyed all the earlier ones and nothing
    // would be left to use up the budget.
    spawn({});
    StepFrames();
  }

  // Goes through a copy, since the list of roots may change while they are destroyed.
  for (Node* root : std::vector(app.scene().roots())) root->Destroy();
  StepFrames();
  EXPECT_TRUE(app.scene().roots().empty());
  for (const auto& [id, count] : enabledCount) EXPECT_EQ(count, 0);
}

TEST_F(LifeCycle, ALoadReplacesAllButTheKeptNodes) {
  app.scene().Register("game", [&] { AddProbe("new"); });
  app.scene().loaded.Add(kNoOwner, [&](const std::string& name) { journal.Note(name); });
  // Disabled beforehand, so its end adds only "old destroyed" to the journal.
  AddProbe("old")->SetEnabled(false);
  // Kept although the parent it was made under is not.
  const Ref<Node> kept = Node::Create("kept", Node::Create("holder"));
  kept->KeepAcrossScenes();
  journal.Take();

  const auto load = app.scene().Load("game");
  // While held, the load stays unfinished however many frames pass, and the old nodes stay too.
  load->held = true;
  StepFrames(2);
  EXPECT_FALSE(load->isDone());
  load->held = false;
  StepFrames();
  EXPECT_EQ(journal.Take(), "old destroyed, new created, new enabled, game");
  EXPECT_TRUE(load->isDone() && kept);
}

TEST_F(LifeCycle, ASoftRestartDestroysTheSingletonsThatWereMadeOnDemand) {
  EXPECT_FALSE(Counter::HasInstance());
  Counter::Instance().value = 7;
  EXPECT_EQ(Counter::Instance().node()->name, "Counter");
  // Reads 0 and not 7, because the reset got rid of the old instance before the scene was built.
  app.scene().Register("start", [] { EXPECT_EQ(Counter::Instance().value, 0); });
  SingleTonManager::Instance().ResetSingleTonData();
  app.scene().Load("start");
  StepFrames();

  SingleTonManager::Instance().ResetSingleTonData();
  // Placed in the scene rather than made by Instance(), this one outlives the reset.
  Counter* placed = Spawn<Counter>();
  EXPECT_EQ(&Counter::Instance(), placed);
  SingleTonManager::Instance().ResetSingleTonData();
  StepFrames();
  EXPECT_EQ(Counter::Existing(), placed);
}

TEST_F(LifeCycle, AppsShareNothingAndCloseInAnyOrder) {
  auto first = std::make_unique<App>();
  Counter::Instance().value = 1;
  // Runs while the first app closes, after the second was made. It must still reach the first
  // app's counter, so closing makes an app the current one and its singletons outlast the hook.
  AddProbe("a")->on["destroyed"] = [] { EXPECT_EQ(Counter::Instance().value, 1); };
  const auto second = std::make_unique<App>();
  Counter::Instance().value = 2;

  first->Step(10);
  // UtcNow() reads the clock of the current app, here the second, which did not move with the
  // first.
  EXPECT_EQ(first->clock().utcNow() - UtcNow(), TimeSpan::FromSeconds(10));
  journal.Take();
  first.reset();
  EXPECT_EQ(journal.Take(), "a quit, a disabled, a destroyed");
  EXPECT_EQ(Counter::Instance().value, 2);
}

TEST_F(LifeCycle, ActiveComponentsHearEachChangeOfPauseAndFocusOnce) {
  Probe* first = AddProbe("a");
  Probe* second = AddProbe("b");
  AddProbe("hidden")->SetActive(false);
  // Destroys b in the middle of the round, so b is disabled and hears neither the resume nor any
  // change of focus.
  first->on["resumed"] = [second] { second->node()->Destroy(); };
  journal.Take();

  // Of the four calls in each row only two change the state; repeating the present one is not
  // reported.
  for (const bool paused : {false, true, true, false}) app.SetPaused(paused);
  for (const bool focused : {true, false, false, true}) app.SetFocused(focused);
  EXPECT_EQ(journal.Take(), "a paused, b paused, a resumed, b disabled, a unfocused, a focused");
}

}  // namespace
}  // namespace orvane::test
