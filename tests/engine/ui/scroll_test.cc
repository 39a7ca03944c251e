#include "engine/support/ui_fixture.h"

namespace orvane::inline engine::ui {
namespace {

struct NumberedRow : Component, ListCell {
  void Build(Builder& ui, float height) { ui.Button({}, {}, "").Height(height).LabelInto(label); }
  void SetItem(int index) override {
    label->SetText("Row " + std::to_string(index));
    ++fills;
  }

  Ref<Label> label;
  int fills = 0;
};

TemplatePtr RowOfHeight(float height) {
  return MakeTemplate("Row", [height](Node& root) { BuildAs<NumberedRow>(root, height); });
}

/// A row as tall as its item says, so that lines far down a list differ from the first.
struct SizedRow : Component, ListCell {
  explicit SizedRow(const std::vector<float>& heights) : heights(heights) {}
  void SetItem(int index) override { Box::Of(*node()).SetHeight(heights[static_cast<size_t>(index)]); }

  const std::vector<float>& heights;
};

class UiScroll : public test::UiTest {
 protected:
  /// Spans the screen from 210 to 510 in height.
  Ref<RecyclingList> MakeList(int count) {
    const Ref<RecyclingList> list = ui.List(row).Size(400, 300);
    list->SetCount(count);
    return list;
  }
  static Rect CellOnScreen(const Ref<RecyclingList>& list, int index) {
    return OnScreen(Ref<Node>(list->CellAt(index))->Get<Box>());
  }

  TemplatePtr row = RowOfHeight(50);
  TemplatePtr header = RowOfHeight(120);
};

TEST_F(UiScroll, ADragScrollsInsteadOfClickingAndSpringsBack) {
  std::string events;
  const Ref<ScrollView> view = ui.Scroll().Size(400, 300).Holds([&] {
    for (int i = 0; i < 10; ++i) {
      ui.Button({}, {}, std::to_string(i)).Height(100).OnClick(kNoOwner, [&] { events += "click "; });
    }
  });
  view->pointerAction = {kNoOwner, [&](bool up) { events += up ? "up " : "down "; }};
  EXPECT_FALSE(Driver::CanTap("3"));

  player.Drag("2", {0, 150});
  StepSeconds(1);
  EXPECT_NEAR(view->offset(), 150, 1);
  player.Tap("3");
  EXPECT_EQ(events, "down up down click up ");

  player.Drag("3", {0, -300});
  EXPECT_LT(view->offset(), 0);
  StepSeconds(1);
  EXPECT_EQ(view->offset(), 0);

  player.Wheel(view, -100);
  StepSeconds(1);
  EXPECT_NEAR(view->normalizedPosition(), 0, 1e-4);
}

// While it coasts the content moves by whole pixels of the screen, but for the step that brings it to rest, and it
// comes to rest exactly a wheel's step away, as it would moving by fractions: at a unit of four fifths of a pixel in
// the middle of the screen, and at one that floats do not hold exactly in a corner, far from the screen's origin, where
// the screen points that tell the size of a pixel are large numbers.
TEST_F(UiScroll, AWheelMovesTheContentByWholePixelsAndRestsWhereItWould) {
  Screen::Current().size = {3200, 1800};
  const struct {
    Vec2 at;
    float scale;
  } kPlaces[] = {{{0, 0}, 0.5f}, {{420, 200}, 0.93f}};
  for (const auto& place : kPlaces) {
    SCOPED_TRACE(place.scale);
    const Ref<ScrollView> view =
        ui.Scroll([&] { ui.Area().Size(400, 3000); }).Size(400, 300).At(place.at.x, place.at.y);
    view->node()->SetLocalScale(Vec3(1, place.scale, 1));
    StepFrames();
    const double pixelsPerUnit = 2.5 * double{place.scale};
    std::vector<double> steps;
    float last = view->offset();
    view->onScrolled.Add(
        kNoOwner, [&] { steps.push_back((view->offset() - std::exchange(last, view->offset())) * pixelsPerUnit); });
    player.Wheel(view, -1);
    StepSeconds(1);
    ASSERT_GT(steps.size(), 5u);
    for (size_t step = 0; step + 1 < steps.size(); ++step) {
      EXPECT_GT(steps[step], 0) << "in step " << step;
      EXPECT_NEAR(steps[step], std::round(steps[step]), 1e-3) << "in step " << step;
    }
    // The last shows less than a pixel that was left, and less than half a pixel that waited.
    EXPECT_GT(steps.front(), 1);
    EXPECT_LT(std::abs(steps.back()), 1.5);
    EXPECT_NEAR(view->offset(), 130, 1e-3);
    view->node()->Destroy();
  }
}

// The same input given to a view on the screen, whose coast moves by whole pixels, and to one that is drawn nowhere,
// where pixels do not count and it moves by fractions: the first is never half a pixel or more away from the second,
// and comes to rest exactly where it does, at an end too. A drag follows the pointer in both.
TEST_F(UiScroll, ACoastByWholePixelsRestsWhereACoastByFractionsDoes) {
  Screen::Current().size = {1600, 900};
  constexpr float kPixelsPerUnit = 1.25f;
  const auto build = [](Builder& builder) {
    return Ref<ScrollView>(builder.Scroll([&] { builder.Area().Size(400, 3000); }).Size(400, 300));
  };
  const Ref<ScrollView> shown = build(ui);
  Node& nowhere = *Node::Create("Nowhere");
  nowhere.SetLocalScale(kPixelsPerUnit);
  Builder elsewhere{nowhere};
  const Ref<ScrollView> exact = build(elsewhere);
  const std::vector<ScrollView*> views{shown.Get(), exact.Get()};

  Vec2 pointer{800, 450};
  const auto wheel = [&](float notches) {
    for (ScrollView* view : views) view->OnWheel({.position = pointer, .wheel = {0, notches}});
  };
  const auto press = [&] {
    for (ScrollView* view : views) view->OnGrab({.position = pointer, .pressPosition = pointer});
  };
  const auto release = [&] {
    for (ScrollView* view : views) {
      view->OnDragEnd({.position = pointer});
      view->OnLetGo({.position = pointer});
    }
  };
  int framesAway = 0;
  std::vector<float> steps;
  const auto frames = [&](int count, bool dragged = false) {
    for (int frame = 0; frame < count; ++frame) {
      const float before = shown->offset();
      StepFrames();
      const float step = (shown->offset() - before) * kPixelsPerUnit;
      if (step != 0 && !dragged) steps.push_back(step);
      if (std::abs(shown->offset() - exact->offset()) * kPixelsPerUnit >= 0.5f) ++framesAway;
    }
  };
  const auto drag = [&](Vec2 perFrame, int count) {
    press();
    for (ScrollView* view : views) view->OnDragBegin({.position = pointer, .pressPosition = pointer});
    for (int frame = 0; frame < count; ++frame) {
      pointer += perFrame;
      for (ScrollView* view : views) view->OnDrag({.position = pointer, .pressPosition = pointer, .dragging = true});
      frames(1, true);
    }
  };
  const struct {
    const char* input;
    std::function<void()> give;
  } kInputs[] = {
      {"a wheel", [&] { wheel(-1); }},
      {"notches one after another",
       [&] {
         wheel(-1);
         frames(5);
         wheel(-1);
         frames(3);
         wheel(1);
       }},
      {"a wheel to the end", [&] { wheel(-100); }},
      {"a wheel back to the start", [&] { wheel(100); }},
      {"a drag",
       [&] {
         drag({0, 7.3f}, 12);
         frames(30, true);
         release();
       }},
      {"a fling",
       [&] {
         drag({0, 23.1f}, 5);
         release();
       }},
      // From the start down beyond it, and it springs back.
      {"a bounce",
       [&] {
         shown->ScrollTo(0);
         exact->ScrollTo(0);
         drag({0, -31.7f}, 5);
         release();
       }},
      {"a fling into the end",
       [&] {
         wheel(-100);
         frames(60);
         drag({0, 45}, 4);
         release();
       }},
      // Caught by the pointer while it coasts back from the end, it stops where it is, then.
      {"a stop",
       [&] {
         wheel(2);
         frames(7);
         press();
         frames(10);
         release();
       }},
  };
  StepFrames();
  for (const auto& step : kInputs) {
    steps.clear();
    framesAway = 0;
    step.give();
    frames(240);
    EXPECT_EQ(framesAway, 0) << "after " << step.input;
    EXPECT_NEAR(shown->offset(), exact->offset(), 1e-3f) << "after " << step.input;
    // Thousands of units down, the float sums of a move round by about a thousandth of a pixel.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_NEAR(steps[i], std::round(steps[i]), 1e-2f) << "in step " << i << " after " << step.input;
    }
  }
  nowhere.Destroy();
}

TEST_F(UiScroll, AFlingGoesOnAndASidewaysViewMovesLeft) {
  const Ref<ScrollView> view = ui.Scroll([&] { ui.Area().Size(5000, 100); }, kHorizontal).Size(400, 100);
  player.Press({800, 360});
  for (int frame = 1; frame <= 5; ++frame) player.MoveTo({800 - 20 * frame, 360});
  player.Release();
  StepSeconds(3);
  EXPECT_GT(view->offset(), 250);
  EXPECT_NEAR(view->content().anchoredPosition().x, -view->offset(), 0.01);
}

TEST_F(UiScroll, ALongListNeedsFewCells) {
  const Ref<RecyclingList> list = MakeList(100'000);
  StepFrames();
  EXPECT_EQ(CellOnScreen(list, 0), (Rect{440, 460, 400, 50}));
  player.ScrollTo(list, "Row 40");
  list->ScrollToIndex(5000);
  EXPECT_EQ(list->firstIndex(), 5000);
  list->ScrollToEnd();
  EXPECT_TRUE(Driver::CanTap("Row 99999"));
  EXPECT_LE(list->content().node()->childCount(), 8);
}

TEST_F(UiScroll, MixedCellsNeitherOverlapNorJump) {
  const Ref<RecyclingList> list = MakeList(60);
  list->gap = Vec2(4);
  list->getCell = {list, [&](int index) { return list->TakeCell(index % 5 == 0 ? header : row); }};
  list->ScrollToEnd();
  EXPECT_EQ(CellOnScreen(list, 59).y, 210);

  player.Press({640, 500});
  for (int step = 1; step <= 30; ++step) {
    const int index = list->firstIndex() + 1;
    const float before = CellOnScreen(list, index).y;
    player.MoveTo({640, 500 - 15 * step});
    EXPECT_NEAR(CellOnScreen(list, index).y, before - 15, 0.01);
    EXPECT_NEAR(CellOnScreen(list, index - 1).y - CellOnScreen(list, index).max().y, 4, 0.01);
  }
}

TEST_F(UiScroll, LinesFarDownFollowALineThatChangesItsLength) {
  std::vector<float> heights;
  for (int index = 0; index < 400; ++index) heights.push_back(30 + static_cast<float>(index % 7) * 5.5f);
  const TemplatePtr sized = MakeTemplate("Sized", [&](Node& root) {
    root.Add<SizedRow>(heights);
    Box::Of(root).SetSize({400, 30});
  });
  const Ref<RecyclingList> list = MakeList(400);
  list->gap = Vec2(2);
  list->getCell = {list, [&](int /*index*/) { return list->TakeCell(sized); }};
  list->Refill();
  while (list->offset() < list->maxOffset()) {
    list->ScrollTo(list->offset() + 250);
    StepFrames();
  }
  const auto wholeLength = [&] {
    float length = 0;
    for (const float height : heights) length += height + 2;
    return length - 2;
  };
  EXPECT_FLOAT_EQ(list->content().size().y, wholeLength());

  list->ScrollToIndex(300);
  heights[301] += 40;
  list->Refresh();
  EXPECT_FLOAT_EQ(list->content().size().y, wholeLength());
  EXPECT_FLOAT_EQ(CellOnScreen(list, 301).y - CellOnScreen(list, 302).max().y, 2);
  EXPECT_FLOAT_EQ(CellOnScreen(list, 301).height, heights[301]);
  list->ScrollToEnd();
  EXPECT_EQ(CellOnScreen(list, 399).y, 210);
}

// Far down a long list, down or sideways, the content's own place and those of its cells stay small numbers, while
// the cells on the screen move exactly as the list does, and lines that come in longer than guessed move none of them.
TEST_F(UiScroll, ALongListKeepsTheNumbersOfItsPlacesSmall) {
  std::vector<float> lengths;
  for (int index = 0; index < 3000; ++index) lengths.push_back(index % 3 == 0 ? 61.3f : 50);
  const TemplatePtr sized = MakeTemplate("Sized", [&](Node& root) {
    root.Add<SizedRow>(lengths);
    Box::Of(root).SetSize({50, 50});
  });
  for (const Direction axis : {kVertical, kHorizontal}) {
    SCOPED_TRACE(axis == kVertical ? "down" : "sideways");
    const Ref<RecyclingList> list = ui.List(sized, axis).Size(400, 300);
    list->getCell = {list, [&](int /*index*/) { return list->TakeCell(sized); }};
    list->SetCount(3000);
    const auto along = [&](int index) {
      const Rect cell = CellOnScreen(list, index);
      return axis == kVertical ? -cell.max().y : cell.x;
    };
    for (const int first : {0, 1000, 2900}) {
      list->ScrollToIndex(first);
      for (int frame = 0; frame < 100; ++frame) {
        const int index = list->firstIndex() + 1;
        const float before = along(index);
        const float step = frame < 50 ? 23.5f : -17;
        list->ScrollTo(list->offset() + step);
        StepFrames();
        ASSERT_NEAR(along(index), before - step, 0.01f) << "from line " << first << " in frame " << frame;
        EXPECT_LT(std::abs(Vec2(list->content().node()->localPosition())[axis]), 1000);
        EXPECT_LT(std::abs(Vec2(list->CellAt(index)->localPosition())[axis]), 1000);
      }
    }
    list->node()->Destroy();
  }
}

TEST_F(UiScroll, AGridFillsItsLinesAndFollowsItsCount) {
  const Ref<RecyclingList> list = MakeList(5);
  list->lanes = 4;
  StepFrames();
  EXPECT_EQ(CellOnScreen(list, 4), (Rect{440, 410, 100, 50}));

  const Ref<NumberedRow> kept = list->CellAt(2)->Get<NumberedRow>();
  list->SetCount(7);
  list->Refresh();
  EXPECT_EQ(kept->fills, 2);
  EXPECT_TRUE(Driver::CanTap("Row 6"));
  list->SetCount(2);
  EXPECT_FALSE(Driver::Shows("Row 2"));
  list->Clear();
  StepFrames();
  EXPECT_FALSE(Driver::Shows("Row"));
}

// A line must not bind all its cells in the frame that brings it in: the one beyond the view gets them one a frame.
TEST_F(UiScroll, AScrollBindsOneCellAFrameAndAJumpBindsAtOnce) {
  constexpr float kPitch = 54;
  const Ref<RecyclingList> list = MakeList(160);
  list->lanes = 4;
  list->gap = Vec2(4);
  StepFrames();
  const auto binds = [&] {
    int fills = 0;
    for (const Node* cell : list->content().node()->children()) fills += cell->Get<NumberedRow>()->fills;
    return fills;
  };
  const auto showsEveryItemInView = [&] {
    const int first = static_cast<int>(list->offset() / kPitch) * 4;
    const float viewEnd = list->offset() + list->box().height();
    const int end = std::min(static_cast<int>(std::ceil(viewEnd / kPitch)) * 4, list->count());
    if (list->firstIndex() != first) return false;
    for (int index = first; index < end; ++index) {
      const Node* cell = list->CellAt(index);
      if (!cell || cell->Get<NumberedRow>()->label->text() != "Row " + std::to_string(index)) return false;
    }
    return true;
  };
  // To the end, which stops 20 pixels into a line, and back.
  for (const float step : {3.0f, -3.0f}) {
    for (int frame = 0; frame < 700; ++frame) {
      const int before = binds();
      list->ScrollTo(list->offset() + step);
      StepFrames();
      ASSERT_LE(binds() - before, 1) << "at " << list->offset();
      ASSERT_TRUE(showsEveryItemInView()) << "at " << list->offset();
    }
  }
  EXPECT_EQ(list->offset(), 0);

  list->ScrollToIndex(81);
  EXPECT_EQ(list->firstIndex(), 80);
  EXPECT_TRUE(showsEveryItemInView());
  list->box().SetHeight(500);
  StepFrames();
  EXPECT_TRUE(showsEveryItemInView());
  EXPECT_LE(list->content().node()->childCount(), 4 * 12);
}

TEST_F(UiScroll, AHiddenListFillsWhenShownAndHandsCellsBack) {
  const Ref<RecyclingList> list = MakeList(100);
  list->returnCell = {kNoOwner, [](Node& cell) { cell.Destroy(); }};
  list->SetActive(false);
  list->Refill(20);
  EXPECT_EQ(list->content().node()->childCount(), 0);

  list->SetActive(true);
  StepFrames();
  EXPECT_EQ(list->firstIndex(), 20);
  list->SetCount(3);
  StepFrames(2);
  EXPECT_TRUE(Driver::CanTap("Row 0"));
  EXPECT_EQ(list->content().node()->childCount(), 3);
}

}  // namespace
}  // namespace orvane::inline engine::ui
