/*
 * Builds small trees of boxes on a canvas of 1280 by 720 units and compares where they end up with
 * figures worked out by hand, in screen pixels with y growing upwards. Boxes that are only
 * anchored are read as soon as they are built, while rows, columns and grids need their layout
 * settled first, by StepFrames or by LayoutNow on a box at the top. LayoutNow also works on a
 * hidden tree, which is how the tests of settling on demand keep the frames out of it; needsLayout
 * then tells which boxes still wait.
 */
#include "engine/render/screen.h"
#include "engine/support/ui_fixture.h"

namespace orvane::inline engine::ui {
namespace {

using UiLayout = test::UiTest;

TEST_F(UiLayout, AnchoredBoxesFollowTheScreen) {
  const Ref<Box> corner = ui.Area().Size(100, 50).Anchor(kTopRight, -10, -20);
  const Ref<Box> bar = ui.Area().Anchor(kBottom).FillWidth(30).Height(80);
  // The margins go left, top, right, bottom: the width is 1280 - 1 - 3 = 1276, the height 720 - 2
  // - 4 = 714, and the lower edge lies at 4.
  const Ref<Box> inset = ui.Area().Fill({1, 2, 3, 4});
  EXPECT_EQ(OnScreen(corner), (Rect{1170, 650, 100, 50}));
  EXPECT_EQ(OnScreen(bar), (Rect{30, 0, 1220, 80}));
  EXPECT_EQ(OnScreen(inset), (Rect{1, 4, 1276, 714}));

  // The width would allow a scale of 2.34 but the height only 1440 / 720 = 2, so a unit becomes
  // two pixels. The corner box then ends 20 pixels from the right edge, at 2980, and starts at
  // 2780.
  Screen::Current().size = {3000, 1440};
  StepFrames();
  EXPECT_EQ(OnScreen(corner), (Rect{2780, 1300, 200, 100}));
  EXPECT_EQ(OnScreen(bar), (Rect{60, 0, 2880, 160}));
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-10, -20));
}

TEST_F(UiLayout, ANewParentKeepsTheAnchoredOrTheWorldPlace) {
  const Ref<Node> small = ui.Area().Size(200).At(0, 0);
  const Ref<Box> box = ui.Area().Size(10).Anchor(kTopLeft, 5, -5);
  // Without a Keep argument the offset from the anchor stays and the box jumps: the small area's
  // top left corner is at (540, 460), so the box's is at (545, 455) and its lower edge at 445.
  box->node()->SetParent(small.Get());
  EXPECT_EQ(OnScreen(box), (Rect{545, 445, 10, 10}));
  box->node()->SetParent(&canvas, Keep::kWorld);
  EXPECT_EQ(OnScreen(box), (Rect{545, 445, 10, 10}));
}

TEST_F(UiLayout, ARowSharesItsRoomAndClosesGaps) {
  Ref<Box> fixed, single, twice, badge;
  // Padding leaves 420 of the 440 units; the fixed box and two gaps take 120, and the other 300
  // are shared one to two, as 100 and 200. The anchored badge takes no room or gap, and sits in
  // the corner of the whole row, 60 high, outside the padding.
  ui.Row().Anchor(kBottomLeft).Width(440).Padding(10).Gap(10).Holds([&] {
    fixed = ui.Area().Size(100, 40);
    single = ui.Area().Grow().Height(20).AlignSelf(Align::End);
    twice = ui.Area().Grow(2).AlignSelf(Align::Stretch);
    badge = ui.Area().Size(8).Anchor(kTopRight);
  });
  StepFrames();
  EXPECT_EQ(OnScreen(fixed), (Rect{10, 10, 100, 40}));
  EXPECT_EQ(OnScreen(single), (Rect{120, 10, 100, 20}));
  EXPECT_EQ(OnScreen(twice), (Rect{230, 10, 200, 40}));
  EXPECT_EQ(OnScreen(badge), (Rect{432, 52, 8, 8}));

  // A hidden child gives up its gap as well as its share: 420 - 100 - 10 = 310.
  single->SetActive(false);
  StepFrames();
  EXPECT_EQ(OnScreen(twice), (Rect{120, 10, 310, 40}));
  fixed->node()->MakeLastSibling();
  StepFrames();
  EXPECT_EQ(OnScreen(fixed).x, 330);
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
  std::vector<Ref<Box>> cells;
  // Three columns take 320 of the 340 units and a fourth would need 430. The 20 left over are
  // split, so columns start at 10, and the seventh cell begins a third row, at the left: 3 * 50 +
  // 2 * 10 = 170 high.
  const Ref<Box> grid = ui.Grid({100, 50}).Anchor(kBottomLeft).Width(340).Gap(10).Holds([&] {
    for (int i = 0; i < 7; ++i) ui.Area().Into(cells);
  });
  StepFrames();
  EXPECT_EQ(grid->height(), 170);
  EXPECT_EQ(OnScreen(cells[2]), (Rect{230, 120, 100, 50}));
  EXPECT_EQ(OnScreen(cells[6]), (Rect{10, 0, 100, 50}));
}

TEST_F(UiLayout, WrappingTextGrowsEveryContainerAboveIt) {
  Ref<Label> label;
  const Ref<Box> dialog = ui.Column().At(0, 0).MaxWidth(240).Padding(10).Holds([&] {
    ui.Row([&] {
      ui.Space(20);
      label = ui.Label({.size = 20}, "Short");
    });
  });
  StepFrames();
  EXPECT_LT(dialog->width(), 120);

  label->SetText("A much longer text that cannot possibly stay on one line of this dialog");
  StepFrames();
  EXPECT_EQ(dialog->width(), 240);
  EXPECT_GE(label->layout().lines.size(), 3u);
  // The text has wrapped at full size instead of being shrunk to fit.
  EXPECT_EQ(label->layout().scale, 1);
  EXPECT_NEAR(dialog->height(), label->PreferredHeight() + 20, 0.01);
  EXPECT_FALSE(dialog->needsLayout());
}

TEST_F(UiLayout, HiddenTreesAreSettledOnDemandOrWhenShown) {
  Ref<Box> child;
  const Ref<Box> column = ui.Column([&] { child = ui.Space(30); }).Hidden();
  column->LayoutNow();
  EXPECT_EQ(column->size(), Vec2(30));

  child->SetHeight(70);
  StepFrames();
  column->SetActive(true);
  StepFrames();
  EXPECT_EQ(column->height(), 70);
}

TEST_F(UiLayout, SettlingOnDemandReachesAChangeBelowFixedBoxesAndOneUnderAHiddenBranch) {
  // The fixed boxes keep the changes below them from reaching the top as a change of size.
  Ref<Box> inner;
  Ref<Box> deep;
  Ref<Box> branch;
  Ref<Box> underBranch;
  Ref<Box> deepUnderBranch;
  const auto fixedTwice = [&](const std::function<void()>& children) {
    return ui.Area().Size(100).Holds([&] { ui.Area().Size(100).Holds(children); });
  };
  const Ref<Box> top = ui.Column([&] {
                           fixedTwice([&] { inner = ui.Column([&] { deep = ui.Space(10); }); });
                           branch =
                               fixedTwice([&] { underBranch = ui.Column([&] { deepUnderBranch = ui.Space(10); }); });
                         }).Hidden();
  branch->SetActive(false);
  top->LayoutNow();
  deep->SetHeight(40);
  deepUnderBranch->SetHeight(50);
  top->LayoutNow();
  EXPECT_EQ(inner->height(), 40);
  EXPECT_FALSE(inner->needsLayout() || deep->needsLayout());
  // Settling from the top passes over a branch that is inactive, so the change below it must go on
  // waiting until the branch is shown.
  EXPECT_TRUE(deepUnderBranch->needsLayout());

  branch->SetActive(true);
  top->LayoutNow();
  EXPECT_FALSE(underBranch->needsLayout() || deepUnderBranch->needsLayout());
}

// A box moved under another parent while its layout still waits is reached by a settle on demand from the top, as
// though the tree had been built with it there.
TEST_F(UiLayout, SettlingOnDemandReachesABoxMovedUnderANewParentWhileItsLayoutWaits) {
  struct Tree {
    Ref<Box> top;
    Ref<Box> from;
    Ref<Box> to;
    Ref<Box> moved;
    Ref<Box> inside;
  };
  // With movedStartsInTo the box is built where the other tree's box arrives later, last below
  // `to`, so that both trees end with the same order of children.
  const auto build = [&](bool movedStartsInTo, float insideHeight) {
    Tree tree;
    // The fixed boxes keep the changes below them from reaching the top as a change of size.
    const auto fixedTwice = [&](const std::function<void()>& children) {
      ui.Area().Size(100).Holds([&] { ui.Area().Size(100).Holds(children); });
    };
    const auto movedBox = [&] { tree.moved = ui.Column([&] { tree.inside = ui.Area().Size(10, insideHeight); }); };
    tree.top = ui.Column([&] {
                   fixedTwice([&] {
                     tree.from = ui.Column([&] {
                       ui.Space(10);
                       if (!movedStartsInTo) movedBox();
                     });
                   });
                   fixedTwice([&] {
                     tree.to = ui.Column([&] {
                       ui.Space(20);
                       if (movedStartsInTo) movedBox();
                     });
                   });
                 }).Hidden();
    tree.top->LayoutNow();
    return tree;
  };
  const Tree fresh = build(true, 40);
  const Tree tree = build(false, 10);
  // The height changes first, so the box is already waiting for layout when it changes parents.
  tree.inside->SetHeight(40);
  tree.moved->node()->SetParent(tree.to->node());
  tree.top->LayoutNow();
  for (const auto& [box, freshBox] : {std::pair{tree.from, fresh.from}, std::pair{tree.to, fresh.to},
                                      std::pair{tree.moved, fresh.moved}, std::pair{tree.inside, fresh.inside}}) {
    EXPECT_FALSE(box->needsLayout()) << box->node()->path();
    EXPECT_EQ(box->rect(), freshBox->rect()) << box->node()->path();
    EXPECT_EQ(box->node()->localPosition(), freshBox->node()->localPosition()) << box->node()->path();
  }
  // Only the space of 10 is left, so the old parent has closed up too.
  EXPECT_EQ(tree.from->height(), 10);
}

TEST_F(UiLayout, AnAnchoredMoveEndsRightThoughTheParentIsResized) {
  const Ref<Box> banner = ui.Area().Size(100).Anchor(kTopRight, 200, 0);
  banner->MoveAnchoredXTo(-10, 1);
  StepSeconds(0.5);
  // Halfway through the move the right edge goes from 1280 to 2000. The height still holds the
  // scale at 1, so the banner ends at 2000 - 10 - 100 = 1890.
  Screen::Current().size.x = 2000;
  StepSeconds(1);
  EXPECT_EQ(OnScreen(banner), (Rect{1890, 620, 100, 100}));
}

struct PriceTag : Component {
  void Build(Builder& ui, int price) { amount = ui.Label({}, std::to_string(price)).Size(60, 30); }
  // Records whether Build had already set the label when the component woke.
  void OnCreated() override { wokeComplete = static_cast<bool>(amount); }

  Ref<Label> amount;
  bool wokeComplete = false;
};

TEST_F(UiLayout, AnEmbeddedComponentIsBuiltBeforeItWakes) {
  const Ref<PriceTag> tag = ui.Embed<PriceTag>(25);
  StepFrames();
  EXPECT_TRUE(tag->wokeComplete);
  EXPECT_EQ(tag->amount->text(), "25");
  EXPECT_EQ(tag->Get<Box>()->size(), Vec2(60, 30));
}

}  // namespace
}  // namespace orvane::inline engine::ui
