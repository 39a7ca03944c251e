/*
 * Drives widgets, world canvases and scene volumes with a simulated pointer and checks which
 * handlers run and in what order. Handlers append words to one shared string, so a comparison at
 * the end of a test catches missing, extra and misordered calls. Other tests query the hits at a
 * point or count clicks. Positions are screen pixels with y upwards and {640, 360} in the middle.
 */
#include "engine/support/ui_fixture.h"
#include "engine/ui/hit_test.h"

namespace orvane::inline engine::ui {
namespace {

class UiPointer : public test::UiTest {
 protected:
  // The handler keeps its own copy of the text, since it runs after this call has returned. The
  // trailing space separates words in the expected strings.
  auto Note(std::string what) {
    return [this, what] { events += what + " "; };
  }
  Item<Button> NotingButton(const std::string& caption) {
    return ui.Button({}, {}, caption)
        .OnPress(kNoOwner, Note("down"))
        .OnRelease(kNoOwner, Note("up"))
        .OnClick(kNoOwner, Note(caption));
  }

  std::string events;
};

TEST_F(UiPointer, AClickNeedsThePressAndTheReleaseOnTheButton) {
  NotingButton("Play");
  player.Tap("Play");
  // Lets go 300 pixels to the right, off the button, so no second "Play" follows.
  player.Drag("Play", {300, 0});
  EXPECT_EQ(events, "down up Play down up ");
}

// Both events are posted before a frame runs. The first frame still ends with the pointer held,
// and the release with its click follows in the second, so code that polls held() sees even the
// shortest tap.
TEST_F(UiPointer, AQuickClickIsHeldForAFrame) {
  NotingButton("Play");
  Input::Current().Post({.type = WindowEvent::Type::PointerDown, .position = kCenter});
  Input::Current().Post({.type = WindowEvent::Type::PointerUp, .position = kCenter});
  StepFrames();
  EXPECT_TRUE(Input::Current().held());
  StepFrames();
  EXPECT_EQ(events, "down up Play ");
}

TEST_F(UiPointer, WhatAPlayerCannotPressDoesNothing) {
  Ref<Button> button;
  const Ref<Group> group = ui.Stack([&] { button = NotingButton("Play"); }).With<Group>();
  const Ref<Node> cover = ui.Panel({}).Fill().Hidden();
  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { cover->SetActive(on); },
      [&](bool on) { button->SetInteractable(!on); },
      [&](bool on) { group->SetInteractable(!on); },
      [&](bool on) { group->takesPointer = !on; },
      [&](bool on) { Input::Current().enabled = !on; },
      [&](bool on) { group->box().SetAnchoredPosition({on ? 2000 : 0, 0}); },
      [&](bool on) { group->node()->SetLocalScale(on ? 0 : 1); },
  };
  for (const auto& obstacle : obstacles) {
    // Taken while the button can still be reached, as some obstacles move it away or shrink it to
    // nothing. The named tap must then throw, and a raw tap at the old point must reach no
    // handler.
    const Vec2 point = Driver::PointOn("Play");
    obstacle(true);
    EXPECT_THROW(player.Tap("Play"), OutOfReach);
    player.TapAt(point);
    obstacle(false);
  }
  EXPECT_EQ(events, "");
}

// In the first round the click handler destroys the dialog, after "Close" is noted. In the second
// the press handler does: the release is still noted, but the click is not.
TEST_F(UiPointer, HandlersMayDestroyTheirDialog) {
  for (const bool onPress : {false, true}) {
    Ref<Button> button;
    const Ref<Node> dialog = ui.Column([&] { button = NotingButton("Close"); });
    (onPress ? button->onPress : button->onClick).Add(dialog, [dialog] { dialog->Destroy(); });
    player.Tap("Close");
    EXPECT_FALSE(dialog);
  }
  EXPECT_EQ(events, "down up Close down up ");
}

TEST_F(UiPointer, HitsComeFrontToBackAcrossCanvasesAndMasks) {
  const Ref<Node> lifted = ui.Panel({}).Size(300).With<Canvas>();
  lifted->Get<Canvas>()->sortingOrder = 1;
  Ref<Node> inner;
  const Ref<Node> outer = ui.Panel({}, [&] { inner = ui.Panel({}).Size(200); }).Size(100).Clip();
  // In x, lifted spans 490 to 790, inner 540 to 740 and outer 590 to 690. The sorting order puts
  // lifted in front although it was made first. At 720 inner's own size would be hit, but outer
  // clips it there.
  EXPECT_EQ(WidgetsAt({640, 360}), (std::vector{lifted.Get(), inner.Get(), outer.Get()}));
  EXPECT_EQ(WidgetsAt({720, 360}), std::vector{lifted.Get()});
}

TEST_F(UiPointer, AComponentOnItsWayOutLeavesItsPlaceToTheNextOfItsKind) {
  // A destroyed component stays on its node until the frame ends, and the node then finds the next one of its kind.
  const auto hitAfter = [&](const std::function<void(Node&)>& change) {
    const Ref<Node> panel = ui.Panel({}).Size(200);
    change(*panel);
    const bool hit = WidgetsAt({640, 360}) == std::vector{panel.Get()};
    panel->Destroy();
    StepFrames();
    return hit;
  };
  const auto blockingSecond = [](Node& node) {
    Image* first = node.Get<Image>();
    first->blocksPointer = false;
    node.Add<Image>()->blocksPointer = true;
    return first;
  };
  EXPECT_TRUE(hitAfter([](Node& node) {
    Group* group = node.Add<Group>();
    group->takesPointer = false;
    group->DestroyComponent();
  }));
  EXPECT_TRUE(hitAfter([&](Node& node) { blockingSecond(node)->DestroyComponent(); }));
  // Disabling does not give up the place: the node still finds the first image, which lets the
  // pointer through.
  EXPECT_FALSE(hitAfter([&](Node& node) { blockingSecond(node)->SetEnabled(false); }));
}

TEST_F(UiPointer, ACanvasFillsTheViewOfItsCamera) {
  const Ref<Box> button = NotingButton("Play").Size(200, 100).Anchor(kTopLeft);
  Camera* camera = Spawn<Camera>();
  camera->node()->SetEuler({30, 45, 0});
  canvas.Get<Canvas>()->space = Canvas::Space::Camera;
  canvas.Get<Canvas>()->camera = camera;
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    StepFrames();
    // A button 100 high at the top of a 720 pixel screen has its lower left corner at {0, 620},
    // however the camera is turned. The tap lies 10 pixels inside the opposite corner.
    EXPECT_LT(Distance(OnScreen(button).min(), {0, 620}), 0.5f);
    player.TapAt({190, 630});
  }
  camera->SetEnabled(false);
  player.TapAt({190, 630});
  EXPECT_EQ(events, "down up Play down up Play ");
}

struct TappedBlock : Component, ClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++taps; }
  int taps = 0;
};

TEST_F(UiPointer, TheNearestBoxIsPickedUnlessAWidgetCoversIt) {
  Spawn<Camera>()->node()->SetPosition({0, 0, -10});
  TappedBlock* near = Spawn<TappedBlock>();
  TappedBlock* far = Spawn<TappedBlock>();
  near->node()->Add<HitVolume>();
  near->node()->SetEuler({0, 45, 0});
  // The volume sits on a child, so far counts a tap when the click is passed up to it.
  far->node()->AddChild("Body")->Add<HitVolume>(kOne3, Vec3(0, 0, 1));
  far->node()->SetLocalScale(5);

  // The first tap meets near, which stands in front; the second passes it and meets far; the third
  // misses both. The last repeats the first under a panel that fills the screen, and is not
  // counted.
  player.TapAt({640, 360});
  player.TapAt({760, 360});
  player.TapAt({1200, 360});
  ui.Panel({}).Fill();
  player.TapAt({640, 360});
  EXPECT_EQ(near->taps, 1);
  EXPECT_EQ(far->taps, 1);
}

TEST_F(UiPointer, TogglesInASetAreAChoiceOfOne) {
  std::vector<Ref<Toggle>> tabs;
  ui.Row().With<ToggleSet>().Holds([&] {
    for (const std::string name : {"A", "B"}) {
      ui.Toggle([&] { ui.Label({}, name + " is on").WhenOn(); })
          .Name(name)
          .Size(100)
          .Into(tabs)
          .OnChanged(kNoOwner, [this, name](bool on) { events += name + (on ? "+" : "-"); });
    }
  });
  // Tapping B turns A off before B reports on, and tapping B again changes nothing.
  for (const char* name : {"A", "B", "B"}) player.Tap(name);
  EXPECT_EQ(events, "A+A-B+");
  EXPECT_TRUE(Driver::Shows("B is on"));
  EXPECT_FALSE(Driver::Shows("A is on"));
}

TEST_F(UiPointer, ASliderFollowsThePointerAndABarDoesNot) {
  const Ref<Slider> slider = ui.Slider({.knobSize = 40}).Width(440);
  slider->SetRange(0, 100);
  slider->wholeNumbers = true;
  // The knob has 440 - 40 = 400 pixels to travel, so 101 pixels from the middle give 75.25,
  // rounded to 75. The fill follows the rounded value: 75% of 400 is 300.
  player.Drag(slider, {101, 50});
  EXPECT_EQ(slider->value(), 75);
  EXPECT_EQ(slider->fill()->width(), 300);

  Ref<Slider> bar;
  ui.Button({}, [&] { bar = ui.Bar({}, {}).Size(200, 20); }).At(0, 200).OnClick(kNoOwner, Note("card"));
  player.Tap(bar);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(events, "card ");
}

TEST_F(UiPointer, AComboBoxOpensOverLaterWidgets) {
  const Ref<ComboBox> combo = ui.ComboBox({}).Width(300);
  NotingButton("Below").Size(300, 200).At(0, -140);
  for (int i = 0; i < 12; ++i) combo->AddOption("Map " + std::to_string(i));

  player.Tap(combo);
  player.ScrollTo("Options/Scroll", "Map 9");
  player.Tap("Map 9");
  EXPECT_EQ(combo->selected(), 9);
  player.Tap(combo);
  player.TapAt({10, 10});
  EXPECT_FALSE(Driver::Shows("Options"));
  EXPECT_EQ(events, "");
}

TEST_F(UiPointer, TheNearestCanvasInTheWorldIsHitThroughTheCameraOfTheScreen) {
  // Made first but drawing into a texture from elsewhere, so aiming through the first camera found
  // would miss the signs.
  Camera* portrait = Spawn<Camera>();
  portrait->target = Sprite::RenderTexture({64, 64});
  portrait->node()->SetPosition({500, 0, 0});
  Spawn<Camera>()->node()->SetPosition({0, 0, -10});
  const auto addSign = [this](const std::string& name, float z) {
    Node* sign = Node::Create(name, nullptr, [](Node& root) { root.Add<Canvas>()->space = Canvas::Space::World; });
    Builder(*sign).Button({}, {}, name).Size(200, 100).OnClick(kNoOwner, Note(name));
    sign->SetPosition({0, 0, z});
    sign->SetLocalScale(0.01f);
    sign->SetEuler({0, 30, 0});
    return sign;
  };
  Node* nearSign = addSign("Near", 0);
  addSign("Far", 5);

  player.TapAt({640, 360});
  player.TapAt({900, 360});
  // Near covered Far in the middle of the screen; moving it aside lets both be tapped by name.
  nearSign->SetPosition({4, 2, 0});
  player.Tap("Near");
  player.Tap("Far");
  EXPECT_EQ(events, "Near Near Far ");
}

TEST_F(UiPointer, ADragAreaTakesOverFromTheButtonInIt) {
  const Ref<DragArea> area = ui.Stack([&] { NotingButton("Play"); }).Size(400).With<DragArea>();
  Vec2 travel(0);
  area->onBegin.Add(kNoOwner, [this](const PointerEvent&) { events += "begin "; });
  area->onDrag.Add(kNoOwner, [&](const PointerEvent& event) { travel += event.delta; });
  area->onEnd.Add(kNoOwner, [this](const PointerEvent&) { events += "end "; });

  player.Tap("Play");
  // The button gets its release before the area's drag begins, and no click follows.
  player.Drag("Play", {400, 0});
  EXPECT_EQ(events, "down up Play down up begin end ");
  EXPECT_LT(Distance(travel, {400, 0}), 1);
}

TEST_F(UiPointer, LosingTheFocusEndsAPressWithoutAClick) {
  NotingButton("Play");
  player.Press(Driver::PointOn("Play"));
  // The loss of focus itself brings the release, and the later one finds no press to end.
  Input::Current().Post({WindowEvent::Type::FocusLost});
  StepFrames();
  EXPECT_EQ(events, "down up ");
  player.Release();
  EXPECT_EQ(events, "down up ");
}

}  // namespace
}  // namespace orvane::inline engine::ui
