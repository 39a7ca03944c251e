#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/animation/particles.h"
#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/support/ui_fixture.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"

namespace orvane::inline engine::ui {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// How many pixels of two pictures differ, by more than so many levels of 255; all of them where their sizes differ.
int Differing(const Bitmap& a, const Bitmap& b, int levels = 0) {
  if (a.width != b.width || a.height != b.height) return static_cast<int>(std::max(a.pixels.size(), b.pixels.size()));
  const auto apart = [levels](uint8_t x, uint8_t y) { return std::abs(int{x} - int{y}) > levels; };
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Bitmap::Pixel& p = a.pixels[i];
    const Bitmap::Pixel& q = b.pixels[i];
    count += apart(p.r, q.r) || apart(p.g, q.g) || apart(p.b, q.b) || apart(p.a, q.a) ? 1 : 0;
  }
  return count;
}

/// By how many levels of 255 two pictures differ at most in a colour or an alpha; 255 where their sizes differ.
int LevelsApart(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  int most = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Bitmap::Pixel p = a.pixels[i], q = b.pixels[i];
    most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
  }
  return most;
}

/// Counts the draws that walked down to it.
class WalkCount final : public Widget {
 public:
  void Draw(DrawList& /*list*/, const Paint& /*paint*/) const override { ++walks; }

  mutable int walks = 0;
};

/// A line of a list on a panel as wide as the list, with soft edges, a border, a shadow and a gradient, whose pixels a
/// rounding shows first. A counter tells the walks that reach it.
struct CountedLine : Component, ListCell {
  void Build(Builder& ui) {
    const BoxStyle panel{.fill = Color{0.2f, 0.3f, 0.6f, 0.9f},
                         .fillBottom = Color{0.1f, 0.2f, 0.4f, 1},
                         .radius = 7.3f,
                         .borderWidth = 1.3f,
                         .border = kGreen,
                         .shadow = {.color = Color{0, 0, 0, 0.6f}, .blur = 3.7f, .offset = {1.3f, -2.1f}}};
    ui.Panel(panel, [&] {
      label = ui.Label({.size = 12, .color = kWhite}, "").Height(20);
      counter = ui.Area().With<WalkCount>();
    });
  }
  void SetItem(int index) override { label->SetText("Line " + std::to_string(index) + " of the list"); }

  Ref<Label> label;
  Ref<WalkCount> counter;
};

/// A canvas of 320 by 180 units on a screen of as many pixels, with a widget of each kind that draws, a list, and a
/// part that nothing changes, with a counter of the walks that reach it.
class UiCanvas : public test::UiTest {
 protected:
  UiCanvas() {
    canvas.Get<Canvas>()->referenceSize = {320, 180};
    above = Node::Create("Above")->Add<Group>();
    canvas.SetParent(above->node());
    layer = ui.Area().Fill().With<Group>().Holds([&] {
      panel = ui.Image().Size(80, 50).At(-100, 30).Holds([&] {
        label = ui.Label({.size = 14, .color = kWhite}, "Abcdefgh").Size(70, 20);
        ui.Image(Sprite::Square()).Size(16).At(0, 18).Tint(kBlue);
      });
      picture = ui.Image(Sprite::Disc()).Size(40, 30).At(-60, 30).Tint(kWhite);
      button = ui.Button({.fill = kGreen}).Size(40, 24).At(40, 50);
      list = ui.Scroll().Size(100, 60).At(100, -40).Holds([&] {
        for (int row = 0; row < 6; ++row) ui.Label({.size = 12, .color = kWhite}, "Row of the list").Size(100, 20);
      });
      clipper = ui.Area().Size(100, 20).At(-40, -10).With<Mask>().Holds(
          [&] { ui.Label({.size = 12, .color = kWhite}, "A line that is clipped").Size(140, 20).At(0, 0); });
      still = ui.Area().Size(120, 40).At(-80, -50).Holds([&] {
        ui.Label({.size = 12, .color = kWhite}, "Nothing changes here").Size(120, 20);
        counter = ui.Area().With<WalkCount>();
      });
    });
    panel->panel = BoxStyle{.fill = kRed};
  }

  Bitmap Frame() {
    StepFrames();
    return display.Capture();
  }
  /// What a canvas that kept nothing from the frames before draws now.
  Bitmap Afresh() {
    Canvas& drawing = *canvas.Get<Canvas>();
    drawing.SetEnabled(false);
    drawing.SetEnabled(true);
    return display.Capture();
  }

  /// A list of `count` counted lines on the layer, 100 by 70 units at `scale`.
  Ref<RecyclingList> ListOfLines(int count, Vec3 scale = Vec3(1)) {
    Ref<RecyclingList> lines;
    ui.Within(*layer->node(), [&] {
      lines = ui.List(MakeTemplate("Line", [](Node& root) { BuildAs<CountedLine>(root); })).Size(100, 70).At(-100, -40);
    });
    lines->node()->SetLocalScale(scale);
    lines->SetCount(count);
    return lines;
  }

  Display display{app, {.size = {320, 180}, .offscreen = true}};
  Ref<Group> above;
  Ref<Group> layer;
  Ref<Image> panel;
  Ref<Label> label;
  Ref<Image> picture;
  Ref<Button> button;
  Ref<ScrollView> list;
  Ref<Mask> clipper;
  Ref<Box> still;
  Ref<WalkCount> counter;
};

// A subtree that has not changed is drawn as it was without a walk, so every change to what it shows must show at
// once, as on a canvas that draws it all anew; and the part that none of them touches is not walked again.
TEST_F(UiCanvas, DrawsWhatItKeptOfASubtreeOnlyUntilSomethingThatItShowsChanges) {
  Ref<Node> added;
  const struct {
    const char* change;
    std::function<void()> make;
    // Whether the part that nothing changes stays unwalked.
    bool stillKept = true;
  } kChanges[] = {
      {"text", [&] { label->SetText("Ijklmnop"); }},
      {"text colour", [&] { label->SetColor(kBlue); }},
      {"text style", [&] { label->EditStyle().size = 16; }},
      {"sprite", [&] { picture->SetSprite(Sprite::Square()); }},
      {"tint", [&] { picture->SetColor(kGreen); }},
      {"fill", [&] { picture->SetFillAmount(0.5f); }},
      {"fill mode", [&] { picture->SetFillMode(FillMode::Clockwise); }},
      {"keep aspect", [&] { picture->SetKeepAspect(false); }},
      {"additive", [&] { picture->SetAdditive(true); }},
      {"grey", [&] { panel->SetGrey(1); }},
      {"overlay", [&] { panel->SetOverlay(kWhite.WithAlpha(0.5f)); }},
      {"dissolve", [&] { panel->SetDissolve(0.5f); }},
      {"panel", [&] { panel->panel->fill = kBlue; }},
      {"place", [&] { picture->box().SetAnchoredPosition({-70, 20}); }},
      {"turn", [&] { picture->node()->SetLocalEuler({0, 0, 30}); }},
      // The frame in which the scale changes draws at coarse sizes, the next one at the fine sizes again.
      {"scale",
       [&] {
         panel->node()->SetLocalScale(1.2f);
         Frame();
       }},
      {"hidden", [&] { picture->node()->SetActive(false); }},
      {"shown", [&] { picture->node()->SetActive(true); }},
      {"size", [&] { panel->box().SetSize({70, 40}); }},
      {"order", [&] { panel->node()->MakeLastSibling(); }},
      {"disabled", [&] { panel->SetEnabled(false); }},
      {"enabled", [&] { panel->SetEnabled(true); }},
      {"clipped", [&] { panel->node()->Add<Mask>(); }},
      {"list size", [&] { list->box().SetSize({100, 40}); }},
      // What it clips is where it was, and unchanged.
      {"clip", [&] { clipper->box().SetSize({60, 20}); }},
      {"scrolled", [&] { list->ScrollTo(15); }},
      {"bar", [&] { list->SetBarColor(kRed); }},
      {"added",
       [&] {
         ui.Within(*layer->node(), [&] {
           added = ui.Image(Sprite::Square()).Size(20).At(0, 70).Holds([&] { ui.Image(Sprite::Disc()).Size(8); });
         });
       }},
      {"component gone",
       [&] {
         added->Get<Image>()->DestroyComponent();
         StepFrames();
       }},
      {"destroyed", [&] { added->Destroy(); }},
      {"group", [&] { layer->SetAlpha(0.5f); }, false},
      {"group above", [&] { above->SetGrey(1); }, false},
      // It goes on lighting up for a while after the frames that drew the pointer's coming, by the clock alone.
      {"hovered",
       [&] {
         player.MoveTo(LocalToScreen(*button->node()));
         Frame();
         Frame();
         StepSeconds(0.5);
       }},
      {"pressed",
       [&] {
         player.Press(LocalToScreen(*button->node()));
         Frame();
         StepSeconds(0.5);
       }},
      {"released",
       [&] {
         player.Release();
         StepSeconds(0.5);
       }},
      {"left",
       [&] {
         player.MoveTo({1, 1});
         Frame();
         Frame();
         StepSeconds(0.5);
       }},
      {"screen",
       [&] {
         Screen::Current().size = {480, 270};
         Frame();
       },
       false},
  };
  Frame();
  Bitmap before = Frame();
  for (const auto& step : kChanges) {
    const int walks = counter->walks;
    EXPECT_EQ(Differing(Frame(), before), 0) << "before a change of " << step.change;
    EXPECT_EQ(counter->walks, walks) << "before a change of " << step.change;

    step.make();
    const Bitmap changed = Frame();
    EXPECT_GT(Differing(changed, before), 0) << "after a change of " << step.change;
    if (step.stillKept) EXPECT_EQ(counter->walks, walks) << "after a change of " << step.change;
    EXPECT_EQ(Differing(changed, Afresh()), 0) << "after a change of " << step.change;
    before = changed;
  }
}

// A list that scrolls gives the batcher the cells it showed before, moved, without walking them, but only where that
// draws what a fresh draw would: a move by whole pixels, of a cell that no clip cuts, with nothing else changed. The
// list is at one unit a pixel, and at one and a half.
TEST_F(UiCanvas, MovesTheCellsOfAScrolledListOnlyWhereThatDrawsWhatAFreshDrawWould) {
  for (const float pixelsPerUnit : {1.0f, 1.5f}) {
    SCOPED_TRACE(pixelsPerUnit);
    Screen::Current().size = Vec2(320, 180) * pixelsPerUnit;
    const Ref<RecyclingList> lines = ListOfLines(40);
    const auto scrollBy = [&](float pixels) { lines->ScrollTo(lines->offset() + pixels / pixelsPerUnit); };
    // Of the cell that is in the middle of the view, and was there before the change.
    const auto middleWalks = [&] {
      const Node* cell = lines->CellAt(lines->firstIndex() + 1);
      return cell ? cell->Get<CountedLine>()->counter->walks : -1;
    };
    scrollBy(3);
    Frame();
    const struct {
      const char* change;
      std::function<void()> make;
      // Whether the cell in the middle is walked again.
      bool walked;
    } kMoves[] = {
        {"whole pixels", [&] { scrollBy(3); }, false},
        {"whole pixels back", [&] { scrollBy(-7); }, false},
        {"a fraction of a pixel", [&] { scrollBy(2.5f); }, true},
        {"whole pixels from a fraction", [&] { scrollBy(4); }, false},
        // Lines leave at the top, and their cells come back at the bottom with other items.
        {"a line", [&] { scrollBy(20); }, false},
        {"cells given new items",
         [&] {
           lines->Refill(7);
           scrollBy(2);
         },
         true},
        {"a clip",
         [&] {
           lines->box().SetSize({100, 60});
           scrollBy(3);
         },
         true},
        {"shading",
         [&] {
           layer->SetAlpha(0.5f);
           scrollBy(3);
         },
         true},
        // The frame in which the scale changes draws at coarse sizes, as in any change of scale.
        {"the content's scale",
         [&] {
           lines->content().node()->SetLocalScale(Vec3(1.25f, 1, 1));
           Frame();
           scrollBy(3);
         },
         true},
    };
    Frame();
    Bitmap before = Frame();
    for (const auto& step : kMoves) {
      EXPECT_EQ(Differing(Frame(), before), 0) << "before a move by " << step.change;
      const int walks = middleWalks();
      step.make();
      const Bitmap moved = Frame();
      EXPECT_GT(Differing(moved, before), 0) << "after a move by " << step.change;
      EXPECT_EQ(middleWalks() > walks, step.walked) << "after a move by " << step.change;
      EXPECT_EQ(Differing(moved, Afresh()), 0) << "after a move by " << step.change;
      before = moved;
    }
    layer->SetAlpha(1);
    lines->node()->Destroy();
    StepFrames();
  }
}

// Each line that a long list brings into view by whole pixels, or pushes across its edges, shows as drawn afresh, also
// after moves upon moves of what it kept.
TEST_F(UiCanvas, ScrollsALongListByWholePixelsAsItWouldDrawItAfresh) {
  Screen::Current().size = {480, 270};
  const Ref<RecyclingList> lines = ListOfLines(40);
  Frame();
  int differing = 0;
  for (int step = 0; step < 100; ++step) {
    lines->ScrollTo(lines->offset() + static_cast<float>(1 + step % 5) / 1.5f);
    const Bitmap moved = Frame();
    if (step % 4 == 3) differing += Differing(moved, Afresh());
  }
  EXPECT_EQ(differing, 0);
}

// A list that scrolls while a group above it fades shows each frame as drawn afresh: lines moved in one frame are faded
// in the next, and faded ones moved, from what was kept under another fade at another place. Moved and faded by turns,
// the soft edges of a few lines can come out a level of 255 off a fresh draw (under a hundred pixels in two frames of
// fifteen), never more; at one fade, or faded in place, they come out exact.
TEST_F(UiCanvas, ScrollsAListWhileAGroupAboveItFadesAsItWouldDrawItAfresh) {
  Screen::Current().size = {480, 270};
  const Ref<RecyclingList> lines = ListOfLines(40);
  layer->SetAlpha(0.9f);
  Frame();
  int differing = 0;
  for (int step = 0; step < 60; ++step) {
    if (step % 3 != 2) layer->SetAlpha(0.9f - 0.01f * static_cast<float>(step));
    if (step % 2 == 0) lines->ScrollTo(lines->offset() + static_cast<float>(1 + step % 5) / 1.5f);
    const Bitmap shown = Frame();
    if (step % 4 == 3) differing += Differing(shown, Afresh(), 1);
  }
  EXPECT_EQ(differing, 0);
}

// Far down a long list, where a cell's place is tens of thousands of units from the list's start, a move by whole
// pixels is still one within a thousandth of a pixel, at a scale that floats do not hold exactly: the cells in view
// are given again moved as often as near the start while the wheel moves the list. At such a scale an edge or a glyph
// that the rasterizer samples where it crosses a pixel's centre may come out a level of 255 off a fresh draw.
TEST_F(UiCanvas, MovesTheCellsFarDownALongListByWholePixelsToo) {
  // Two thirds of a pixel a unit on the canvas, and less along the list.
  canvas.Get<Canvas>()->referenceSize = {480, 270};
  const Ref<RecyclingList> lines = ListOfLines(3000, Vec3(1, 0.93f, 1));
  // The frames in which the cell in the middle of the view was walked, and the pixels that differ from a fresh draw
  // by more than a level.
  const auto wheelFrom = [&](int index) {
    lines->ScrollToIndex(index);
    Frame();
    int walkedFrames = 0;
    int differing = 0;
    for (int notch = 0; notch < 6; ++notch) {
      lines->OnWheel({.wheel = {0, -1}});
      for (int frame = 0; frame < 24; ++frame) {
        const Node* middle = lines->CellAt(lines->firstIndex() + 1);
        const int walks = middle->Get<CountedLine>()->counter->walks;
        const Bitmap moved = Frame();
        if (middle->Get<CountedLine>()->counter->walks > walks) ++walkedFrames;
        // A fresh draw keeps nothing for the next frame, which is then left out of the count.
        if (frame == 11) differing += Differing(moved, Afresh(), 1);
        if (frame == 12) --walkedFrames;
      }
    }
    return std::pair(walkedFrames, differing);
  };
  const auto [nearWalks, nearDiffering] = wheelFrom(0);
  const auto [farWalks, farDiffering] = wheelFrom(2000);
  ASSERT_GT(lines->offset(), 40000);
  EXPECT_LE(farWalks, nearWalks + 1);
  EXPECT_EQ(nearDiffering, 0);
  EXPECT_EQ(farDiffering, 0);
}

// A subtree that moves by whole pixels shows what it did not draw before because it lay off the screen or under a clip,
// also where that part was kept from a draw before the last one, as a subtree below another that has changed since.
TEST_F(UiCanvas, ShowsWhatAMoveBringsIntoViewFromOffTheScreenOrUnderAClip) {
  Ref<Box> offScreen;
  Ref<Box> underClip;
  Ref<Label> beside;
  ui.Within(*layer->node(), [&] {
    // Its text runs off the right edge.
    offScreen = ui.Area().Size(20, 20).At(140, 70).Holds([&] {
      ui.Area().Size(20, 20).Holds(
          [&] { ui.Label({.size = 12, .color = kWhite}, "Off the edge of the screen").Size(200, 20).At(40, 0); });
    });
    // Its lower line lies below the clip.
    ui.Area().Size(100, 140).At(110, -10).With<Mask>().Holds([&] {
      underClip = ui.Area().Size(20, 20).At(0, 0).Holds([&] {
        ui.Area().Size(80, 60).Holds([&] {
          beside = ui.Label({.size = 12, .color = kWhite}, "Beside them").Size(80, 20).At(0, 20);
          ui.Area().Size(60, 20).Holds([&] {
            ui.Label({.size = 12, .color = kWhite}, "Over the clip").Size(60, 20).At(0, 0);
            ui.Label({.size = 12, .color = kWhite}, "Under").Size(60, 20).At(0, -100);
          });
        });
      });
    });
  });
  Frame();
  beside->SetText("Beside both");
  Frame();
  const Bitmap before = Frame();
  offScreen->SetAnchoredPosition(offScreen->anchoredPosition() - Vec2(60, 0));
  underClip->SetAnchoredPosition(underClip->anchoredPosition() + Vec2(0, 40));
  const Bitmap moved = Frame();
  EXPECT_GT(Differing(moved, before), 0);
  EXPECT_EQ(Differing(moved, Afresh()), 0);
}

// A subtree given again moved takes along what lies below a clip of its own, cut where that clip lay. Drawn later on
// its own, that part is cut where the clip lies then: here the clip has moved back, and the part has not.
TEST_F(UiCanvas, CutsAPartKeptBelowAMovedClipWhereTheClipNowLies) {
  Ref<Box> outer;
  Ref<Box> inner;
  Ref<WalkCount> innerWalks;
  ui.Within(*layer->node(), [&] {
    outer = ui.Area().Size(100, 40).At(60, 40).Holds([&] {
      // A band across the middle of the line, so that it cuts every letter and hides none whole.
      ui.Area().Size(100, 4).At(0, 0).With<Mask>().Holds([&] {
        inner = ui.Area().Size(100, 20).At(0, 0).Holds([&] {
          ui.Label({.size = 14, .color = kWhite}, "HHHHHHHHHH").Size(100, 20).At(0, 0);
          innerWalks = ui.Area().With<WalkCount>();
        });
      });
    });
  });
  Frame();
  Frame();
  const int walks = innerWalks->walks;
  outer->SetAnchoredPosition(outer->anchoredPosition() + Vec2(0, 2));
  Frame();
  EXPECT_EQ(innerWalks->walks, walks) << "given again, moved with its clip";
  outer->SetAnchoredPosition(outer->anchoredPosition() - Vec2(0, 2));
  inner->SetAnchoredPosition(inner->anchoredPosition() + Vec2(0, 2));
  EXPECT_EQ(Differing(Frame(), Afresh()), 0);
}

/// Parts under a group that fades: panels with a border, a gradient and a shadow behind an opaque fill, a shadow and a
/// glow around fills of less than and more than half, text with an outline and a shadow, and pictures plain, grey, lit,
/// adding light and burning away; and below them a group of its own, at a lower alpha, over more of the same. Each of
/// the two parts counts the walks that reach it, and so does the node of the group below.
struct FadedParts {
  explicit FadedParts(Builder& ui) {
    constexpr BoxShadow kShadow{.color = Color{0, 0, 0, 0.7f}, .blur = 3.3f, .offset = {2.4f, -3.1f}};
    const auto parts = [&](Ref<WalkCount>& walks) {
      ui.Image().Size(64, 36).At(-60, 28)->panel = BoxStyle{.fill = Color{0.9f, 0.5f, 0.2f, 1},
                                                            .fillBottom = Color{0.3f, 0.1f, 0.5f, 1},
                                                            .radius = 6.5f,
                                                            .borderWidth = 2.3f,
                                                            .border = Color{0.2f, 0.9f, 0.4f, 0.8f},
                                                            .shadow = kShadow};
      ui.Image().Size(40, 24).At(10, 30)->panel =
          BoxStyle{.fill = Color{0.2f, 0.4f, 0.9f, 0.4f}, .radius = 4, .shadow = kShadow};
      ui.Image().Size(40, 24).At(60, 30)->panel =
          BoxStyle{.fill = Color{0.8f, 0.8f, 0.2f, 0.6f}, .glow = {.color = Color{1, 0.9f, 0.5f, 0.8f}, .blur = 4.1f}};
      ui.Label({.size = 15,
                .color = Color{1, 0.95f, 0.8f, 1},
                .effects = {.outlineWidth = 1.4f,
                            .outline = kBlue,
                            .shadow = Color{0, 0, 0, 0.8f},
                            .shadowOffset = {1.5f, -1.5f}}},
               "Faded words")
          .Size(110, 22)
          .At(-40, -8);
      ui.Image(Sprite::Disc()).Size(22).At(50, -8).Tint(kGreen);
      ui.Image(Sprite::Square()).Size(18).At(80, -8).Tint(kRed)->SetGrey(1);
      ui.Image(Sprite::Disc()).Size(18).At(-90, -36).Tint(kBlue)->SetOverlay(kWhite.WithAlpha(0.45f));
      ui.Image(Sprite::Disc()).Size(26).At(-60, -36).Tint(Color{1, 0.5f, 0.2f, 1})->SetAdditive(true);
      ui.Image(Sprite::Square()).Size(24).At(-30, -36).Tint(kGreen)->SetDissolve(0.35f);
      walks = ui.Area().With<WalkCount>();
    };
    group = ui.Area().Fill().With<Group>().Holds([&] {
      plain = ui.Area().Size(220, 100).At(0, 20).Holds([&] { parts(plainWalks); });
      inner = ui.Area().Size(220, 100).At(0, -40).With<Group>().Holds(
          [&] { deep = ui.Area().Size(220, 100).Holds([&] { parts(deepWalks); }); });
    });
    inner->SetAlpha(0.55f);
    innerWalks = inner->node()->Add<WalkCount>();
  }

  Ref<Group> group;
  Ref<Box> plain;
  Ref<Group> inner;
  Ref<Box> deep;
  Ref<WalkCount> plainWalks;
  Ref<WalkCount> innerWalks;
  Ref<WalkCount> deepWalks;
};

// A group that fades has what lies below it given again under the new fade, without a walk, where that draws what a
// fresh draw would, and walked where the fade decides what is drawn: from 1, where a shadow leaves out what an opaque
// fill hides, and from 0, where nothing was drawn. A part below a group of its own is walked only down to that group.
TEST_F(UiCanvas, FadesWhatItKeptBelowAGroupAsAFreshDrawWouldFadeIt) {
  const FadedParts parts(ui);
  const auto walks = [&] {
    return std::array{parts.plainWalks->walks, parts.innerWalks->walks, parts.deepWalks->walks};
  };
  const struct {
    float alpha;
    // Whether the part beside the inner group, the inner group's node, and the part below it are walked.
    std::array<bool, 3> walked;
    // Moves the part beside the inner group by whole pixels too.
    bool move = false;
  } kFades[] = {
      {1, {false, false, false}, true},   {0.8f, {true, true, false}},    {0.5f, {false, true, false}},
      {0.25f, {false, true, false}},      {0.25f, {false, false, false}}, {0.25f, {false, false, false}, true},
      {0.4f, {false, true, false}, true}, {0, {false, false, false}},     {0.6f, {true, true, true}},
      {0.9f, {false, true, false}},       {1, {true, true, false}},       {1, {false, false, false}},
  };
  Frame();
  Bitmap before = Frame();
  for (const auto& step : kFades) {
    SCOPED_TRACE(testing::Message() << "to " << step.alpha << (step.move ? ", moved" : ""));
    // After a fresh draw, what it drew is kept.
    EXPECT_EQ(Differing(Frame(), before), 0);
    const auto walksBefore = walks();
    parts.group->SetAlpha(step.alpha);
    if (step.move) parts.plain->SetAnchoredPosition(parts.plain->anchoredPosition() + Vec2(2, -1));
    const Bitmap faded = Frame();
    const auto walksAfter = walks();
    for (size_t part = 0; part < step.walked.size(); ++part)
      EXPECT_EQ(walksAfter[part] > walksBefore[part], step.walked[part]) << "part " << part;
    const int drawCalls = display.drawCalls();
    // Corners moved by whole pixels lie within a rounding of a float of those drawn there, which can tip a row of a
    // gradient by a level; in all else a fade leaves nothing to round.
    const Bitmap fresh = Afresh();
    if (step.move) {
      EXPECT_LE(LevelsApart(faded, fresh), 1);
    } else {
      EXPECT_EQ(Differing(faded, fresh), 0);
    }
    EXPECT_EQ(display.drawCalls(), drawCalls);
    before = fresh;
  }
}

// The canvas itself under a group that fades is given again faded as a whole, but for the frames where it fades out
// of or into nothing: there a fresh draw gives the batcher nothing.
TEST_F(UiCanvas, FadesTheWholeCanvasUnderAGroupAboveItAsAFreshDrawWould) {
  const struct {
    float alpha;
    bool walked;
  } kFades[] = {{0.5f, true}, {0.3f, false}, {0, false}, {0.3f, true}, {0.7f, false}};
  Frame();
  Bitmap before = Frame();
  for (const auto& step : kFades) {
    SCOPED_TRACE(testing::Message() << "to " << step.alpha);
    EXPECT_EQ(Differing(Frame(), before), 0);
    const int walks = counter->walks;
    above->SetAlpha(step.alpha);
    const Bitmap faded = Frame();
    EXPECT_EQ(counter->walks > walks, step.walked);
    const int drawCalls = display.drawCalls();
    EXPECT_EQ(Differing(faded, Afresh()), 0);
    EXPECT_EQ(display.drawCalls(), drawCalls);
    before = faded;
  }
}

// A group inside fades what lies below it by its own alpha too, and so does a group inside that was given again
// unwalked while all above it was walked: a fade from above changed later must still walk down to it.
TEST_F(UiCanvas, WalksDownToAGroupInsideThatWasGivenAgainInAWalkOfAllAboveIt) {
  const FadedParts parts(ui);
  above->SetAlpha(0.8f);
  Frame();
  Frame();
  parts.plain->node()->FindAllBelow<Graphic>().front()->SetAlpha(0.7f);
  const int innerWalks = parts.innerWalks->walks;
  Frame();
  EXPECT_EQ(parts.innerWalks->walks, innerWalks);
  above->SetAlpha(0.5f);
  const Bitmap faded = Frame();
  EXPECT_GT(parts.innerWalks->walks, innerWalks);
  EXPECT_EQ(Differing(faded, Afresh()), 0);
}

// Fading a group is the same as giving each part below it that alpha of its own, but for roundings: in a box with a
// border the faded border is still laid over the faded fill.
TEST_F(UiCanvas, FadesAGroupAsItsPartsWouldFadeUnderTheSameAlphaOfTheirOwn) {
  const FadedParts parts(ui);
  parts.inner->SetAlpha(1);
  const Bitmap whole = Frame();
  parts.group->SetAlpha(0.45f);
  const Bitmap faded = Frame();
  parts.group->SetAlpha(1);
  for (Graphic* graphic : parts.group->node()->FindAllBelow<Graphic>()) graphic->SetAlpha(graphic->alpha() * 0.45f);
  const Bitmap tinted = Frame();
  EXPECT_LE(LevelsApart(faded, tinted), 1);
  EXPECT_GT(Differing(faded, whole), 0);
}

// A camera that moves shows the same nodes otherwise, though nothing about them has changed.
TEST_F(UiCanvas, DrawsAWorldCanvasAnewWhenItsCameraMoves) {
  auto* eye = Node::Create("Eye")->Add<Camera>();
  eye->orthographic = true;
  eye->halfHeight = 90;
  canvas.Get<Canvas>()->space = Canvas::Space::World;
  Frame();
  eye->node()->SetPosition(canvas.position() + Vec3(0, 0, -200));
  const Bitmap before = Frame();
  eye->node()->SetPosition(canvas.position() + Vec3(30, 10, -200));
  const Bitmap moved = Frame();
  EXPECT_GT(Differing(moved, before), 0);
  EXPECT_EQ(Differing(moved, Afresh()), 0);
}

// Particles move by the clock, so their part is walked in every frame; the rest is not.
TEST_F(UiCanvas, WalksWhatShowsParticlesInEveryFrame) {
  Ref<WalkCount> beside;
  ui.Within(*picture->node(), [&] { beside = ui.Area().With<WalkCount>(); });
  picture->node()->AddChild("Sparks")->Add<ParticleSystem>(ParticleStyle{.sprite = Sprite::Disc(), .rate = 50})->loop =
      true;
  Frame();
  const int walks = counter->walks;
  const int besideWalks = beside->walks;
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_EQ(beside->walks, besideWalks + 3);
  EXPECT_EQ(counter->walks, walks);
}

// A frame in a window does not wait for glyphs and pictures that are new; what stands in for them meanwhile is drawn
// anew in each frame, until the frame shows what a captured one does. The window's cache is another than the
// capture's, so nothing that one drew is drawn again by the other.
TEST_F(UiCanvas, KeepsNothingThatStandsInForWhatIsNotMadeYet) {
  Graphics live;
  const auto showsAsCaptured = [&] {
    StepFrames();
    const Bitmap captured = display.Capture();
    live.DrawFrame(/*isLive=*/true);
    Bitmap shown = live.ReadFrame();
    const bool stoodIn = Differing(shown, captured) > 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         Differing(shown, captured) > 0 && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      live.DrawFrame(/*isLive=*/true);
      shown = live.ReadFrame();
    }
    return stoodIn && Differing(shown, captured) == 0;
  };
  EXPECT_TRUE(showsAsCaptured());
  // Glyphs new to the pages that the window's frames have kept.
  label->SetText("Qrstuvwx");
  EXPECT_TRUE(showsAsCaptured());
}

}  // namespace
}  // namespace orvane::inline engine::ui
