/*
 * Checks the rectangle that ReachOf finds around a node and what lies below it, and when there is
 * none to find.
 */
#include "engine/ui/reach.h"

#include "engine/animation/particles.h"
#include "engine/support/ui_fixture.h"

namespace orvane::inline engine::ui {
namespace {

class UiReach : public test::UiTest {
 protected:
  UiReach() {
    cell = ui.Area().Size(100, 50).Holds([&] { part = ui.Panel({.fill = kWhite}).Size(10).At(70, 0); });
  }

  // An unknown reach becomes an empty rectangle here, so the test of unknown reaches calls ReachOf
  // itself.
  Rect ReachOfCell() const { return ReachOf(*cell->node()).value_or(Rect{}); }

  Ref<Box> cell;
  Ref<Image> part;
};

TEST_F(UiReach, HoldsAllBelowAndFollowsWhatChangesThere) {
  EXPECT_EQ(ReachOfCell(), Rect::FromCorners({-50, -25}, {75, 25}));

  part->box().SetAnchoredPosition({0, 100});
  EXPECT_EQ(ReachOfCell(), Rect::FromCorners({-50, -25}, {50, 105}));

  // The part's upper edge is at 105, and a blur of 5 adds twice its size, up to 115.
  part->panel->glow = {.color = kWhite, .blur = 5};
  EXPECT_EQ(ReachOfCell(), Rect::FromCorners({-50, -25}, {50, 115}));

  part->SetActive(false);
  EXPECT_EQ(ReachOfCell(), cell->rect());

  Ref<Label> label;
  ui.Within(*cell->node(),
            [&] { label = ui.Label({.size = 20, .overflow = TextOverflow::Spill}).Size(10).At(-40, 0); });
  label->SetText("A line far longer than its box");
  EXPECT_GT(ReachOfCell().height, cell->rect().height);
}

TEST_F(UiReach, IsUnknownForParticlesAndForWhatIsTurnedOutOfThePlane) {
  part->node()->SetLocalEuler({0, 30, 0});
  EXPECT_FALSE(ReachOf(*cell->node()));
  // A turn about z stays in the plane. It also replaces the turn about y, so the particles alone
  // make the reach unknown below.
  part->node()->SetLocalEuler({0, 0, 30});
  EXPECT_TRUE(ReachOf(*cell->node()));

  part->node()->AddChild("Sparks")->Add<ParticleSystem>(ParticleStyle{});
  EXPECT_FALSE(ReachOf(*cell->node()));
}

}  // namespace
}  // namespace orvane::inline engine::ui
