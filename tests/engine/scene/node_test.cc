/*
 * Checks the node tree: where nodes lie in the world, how they are ordered and searched, and what
 * is kept about them between changes. Placements are read back after a parent moves or a node
 * changes parents, and compared within a tolerance. The tests of kept results apply a list of
 * changes to one tree, each starting from what the one before left, so the order of those lists
 * matters.
 */
#include "engine/scene/scene.h"
#include "engine/support/scene_fixture.h"

namespace orvane::test {
namespace {

using Nodes = SceneTest;

// A quarter turn about the upward axis takes forward to the right, one about the rightward axis
// takes it down, and one about the forward axis takes right to up.
TEST(Geometry, AnglesAreLeftHandedAndReadBack) {
  EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
  EXPECT_TRUE(IsNear(FromEuler({0, 0, 90}) * kRight, kUp));
  // Angles read back from 0 up to 360, so 330 stays 330 and not -30. At a pitch of 90 yaw and roll
  // turn about the same axis; with a roll of 0 the yaw still comes back as it was given.
  for (const Vec3& angles : {Vec3(30, 45, 0), Vec3(330, 200, 70), Vec3(0, 0, 350), Vec3(90, 40, 0)}) {
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(angles)), angles));
  }
  // Straight up and straight down lie along the usual up direction, which leaves the sideways axis
  // open, yet the result must still point the right way.
  for (const Vec3& direction : {Vec3(1, -2, 3), kUp, -kUp, -kForward}) {
    EXPECT_TRUE(IsNear(Facing(direction) * kForward, Normalized(direction)));
  }
}

TEST_F(Nodes, WorldPlacementFollowsTheParentAndReparentingKeepsEither) {
  Node* parent = Node::Create("parent");
  Node* child = parent->AddChild("middle")->AddChild("child");
  child->SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(IsNear(child->position(), {0, 0, 1}));

  parent->SetPosition({10, 0, 0});
  parent->SetEuler({0, -270, 0});
  parent->SetLocalScale(2);
  EXPECT_TRUE(IsNear(parent->euler(), {0, 90, 0}));
  // The local (0, 0, 1) is doubled by the scale, turned from forward to right, and moved by 10:
  // (12, 0, 0).
  EXPECT_TRUE(IsNear(child->position(), {12, 0, 0}));

  child->SetParent(nullptr, Keep::kWorld);
  EXPECT_TRUE(IsNear(child->localPosition(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child->localEuler(), {0, 90, 0}));
  EXPECT_TRUE(IsNear(child->localScale(), Vec3(2)));

  // Without Keep::kWorld the local values stay, so (12, 0, 0) is doubled to 24, turned from right
  // to backward and moved by 10, which gives (10, 0, -24).
  child->SetParent(parent);
  EXPECT_TRUE(IsNear(child->position(), {10, 0, -24}));
  // The child is below the parent, so this would close a loop.
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

  // A scale of zero cannot be undone, so no local position reaches the one asked for; it becomes
  // zero rather than infinite or not a number.
  parent->SetLocalScale(0);
  child->SetPosition({1, 2, 3});
  EXPECT_TRUE(IsNear(child->localPosition(), kZero3));
}

TEST_F(Nodes, APlacementSetToWhatItIsKeepsTheReachAboveAndAChangeMovesWhatIsBelow) {
  Node* parent = Node::Create("parent");
  Node* child = parent->AddChild("child");
  Node* tip = child->AddChild("tip");
  // Off its parent's origin, so that turning or scaling the child moves it too.
  tip->SetLocalPosition({1, 0, 0});
  child->SetLocalPosition({1, 2, 3});
  child->SetLocalEuler({0, 370, 0});
  child->SetLocalScale(2);

  using Step = std::function<void()>;
  for (const Step& again : {Step([&] { child->SetLocalPosition({1, 2, 3}); }), Step([&] { child->SetLocalScale(2); }),
                            Step([&] { child->SetLocalRotation(child->localRotation()); })}) {
    // Kept anew in each round, as a change below drops it and would decide the next round as well.
    parent->KeepReach(Rect{0, 0, 1, 1});
    again();
    EXPECT_TRUE(parent->reachKept());
  }
  // The rotation is the same, but it no longer reads back as it was spelt.
  EXPECT_TRUE(IsNear(child->localEuler(), {0, 10, 0}));

  for (const Step& change : {Step([&] { child->SetLocalPosition({1, 2, 4}); }), Step([&] { child->SetLocalScale(3); }),
                             Step([&] { child->SetLocalEuler({0, 40, 0}); })}) {
    const Vec3 before = tip->position();
    parent->KeepReach(Rect{0, 0, 1, 1});
    change();
    EXPECT_FALSE(parent->reachKept());
    EXPECT_FALSE(IsNear(tip->position(), before));
  }
}

TEST_F(Nodes, SiblingOrderIsClamped) {
  Node* parent = Node::Create("parent");
  Node* a = parent->AddChild("a");
  Node* b = parent->AddChild("b");
  Node* c = parent->AddChild("c");
  // -4 counts as the first place, which gives c, a, b; 99 then counts as the last, which gives c,
  // b, a.
  c->SetSiblingIndex(-4);
  a->SetSiblingIndex(99);
  EXPECT_EQ(parent->children(), (std::vector{c, b, a}));
}

TEST_F(Nodes, SearchesGoByBaseTypeAndSkipTheInactiveUnlessAsked) {
  Probe* top = AddProbe("top");
  Node* off = top->node()->AddChild("off");
  Host* inside = Spawn<Host>(off);
  off->SetActive(false);

  EXPECT_EQ(top->node()->FindBelow<Host>(), nullptr);
  // The search begins with the node itself, so top comes first, and asking for the base type finds
  // both kinds.
  EXPECT_EQ(top->node()->FindAllBelow<Component>(Search::kAll), (std::vector<Component*>{top, inside}));
  EXPECT_EQ(inside->node()->FindAbove<Probe>(), top);
  // A path goes down one level for each name and also finds inactive nodes, while a bare name
  // matches direct children only.
  EXPECT_EQ(top->node()->FindChild("off/Spawned"), inside->node());
  EXPECT_EQ(top->node()->FindChild("Spawned"), nullptr);
  // A search of the scene by name goes to any depth but skips what is inactive.
  EXPECT_EQ(app.scene().FindNode("Spawned"), nullptr);
  off->SetActive(true);
  EXPECT_EQ(app.scene().FindNode("Spawned"), inside->node());
}

// What a walk of the active nodes finds is kept while the version holds, so it must move with every change after which
// such a walk would find more or other things; one that leaves it holding more than is active need not.
TEST_F(Nodes, TheTreeVersionMovesWhenAWalkOfTheActiveNodesWouldFindMoreOrOthers) {
  Node* parent = Node::Create("parent");
  Node* child = parent->AddChild("child");
  Probe* probe = AddProbe("probe", child);
  Probe* other = AddProbe("other", parent);
  // Switching off or disabling only leaves a kept result with too much in it. Destroying moves the
  // version at once, before the frame that frees, so nothing kept under the new version refers to
  // what is about to go, and the freeing itself need not move it.
  const struct {
    const char* change;
    std::function<void()> make;
    bool moves;
  } kChanges[] = {
      {"switched off", [&] { child->SetActive(false); }, false},
      {"switched on", [&] { child->SetActive(true); }, true},
      {"disabled", [&] { probe->SetEnabled(false); }, false},
      {"added", [&] { parent->AddChild("added"); }, true},
      {"component added", [&] { AddProbe("late", child); }, true},
      {"reordered", [&] { child->MakeLastSibling(); }, true},
      {"moved", [&] { child->SetParent(nullptr); }, true},
      {"destroyed", [&] { other->node()->Destroy(); }, true},
      {"destroyed freed", [&] { StepFrames(); }, false},
      {"component destroyed", [&] { probe->DestroyComponent(); }, true},
      {"component freed", [&] { StepFrames(); }, false},
  };
  for (const auto& change : kChanges) {
    const uint64_t before = app.scene().treeVersion();
    change.make();
    EXPECT_EQ(app.scene().treeVersion() != before, change.moves) << change.change;
  }
}

// What a walk for drawing looks for, as a renderer.
class Lamp final : public Component {
 public:
  // The tag makes drawn() true for this component, which is what the walk for drawing goes by.
  Lamp() : Component(Drawn{}) {}
};

// That walk passes over the subtrees that hold nothing it looks for, so after every change of the tree it must find
// what a walk of every active node finds, in the same order.
TEST_F(Nodes, AWalkForWhatIsDrawnFindsWhatAWalkOfEveryNodeFinds) {
  Node* top = Node::Create("top");
  Node* middle = top->AddChild("middle");
  Node* deep = middle->AddChild("deep");
  Node* aside = top->AddChild("aside");
  Node* other = Node::Create("other");
  AddProbe("plain", deep);
  Lamp* lamp = nullptr;
  Lamp* second = nullptr;
  // The first two changes set the lamps that later ones destroy. Moves take a lamp out from under
  // one ancestor and below another, so both have to be brought up to date, and the last change
  // puts one back on a node whose lamp was freed.
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"made deep down", [&] { lamp = deep->Add<Lamp>(); }},
      {"made beside", [&] { second = aside->AddChild("beside")->Add<Lamp>(); }},
      {"moved under another top", [&] { middle->SetParent(other); }},
      {"moved to the top", [&] { deep->SetParent(nullptr); }},
      {"moved back below", [&] { deep->SetParent(aside); }},
      {"switched off", [&] { aside->SetActive(false); }},
      {"switched on", [&] { aside->SetActive(true); }},
      {"made on a top", [&] { other->Add<Lamp>(); }},
      {"destroyed", [&] { lamp->DestroyComponent(); }},
      {"freed", [&] { StepFrames(); }},
      {"its node destroyed", [&] { second->node()->Destroy(); }},
      {"its node freed", [&] { StepFrames(); }},
      {"made again where one was freed", [&] { deep->Add<Lamp>(); }},
  };
  for (const auto& change : kChanges) {
    change.make();
    std::vector<Component*> everyNode = app.scene().FindAll<Component>();
    // Sifting the full walk leaves the drawn ones in tree order, so the comparison catches a wrong
    // order as well as a missing or extra component.
    std::erase_if(everyNode, [](const Component* component) { return !component->drawn(); });
    EXPECT_EQ(app.scene().FindAllDrawn(), everyNode) << change.change;
  }
}

}  // namespace
}  // namespace orvane::test
