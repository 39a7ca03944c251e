/*
 * Checks what stands over a player's seat: stats, MVP count, buff icons with their description,
 * and state pop-ups. The fixture makes two seat widgets from one HUD, so tests can see whether one
 * seat disturbs the other. The description panel belongs to the HUD and is shared by the seats,
 * while each seat's `tooltipState` tells whether the panel is open for it. Pop-ups run on timers,
 * so their tests step time between the checks.
 */
#include "client/support/screen_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "match/hud/head/game_player_info_3d.h"
#include "modes/jack/ui/jack_ui_templates.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"
#include "modes/jack/ui/vadoruv_player_state_ui.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

using State = VadoruvStateType;

class SeatWidgetsTest : public test::ScreenTest {
 protected:
  // The mode's widgets are registered before the HUD that creates them is built. Each seat is
  // initialized and made active before its state pop-ups are set up, and the last frame step lets
  // the layout settle.
  SeatWidgetsTest() {
    RegisterJackUi();
    Show([&](theme::Kit& ui) { hud = ui.Embed<VadoruvUIBase>(); });
    seat = VadoruvPlayerInfo3D::Of(*hud->CreatePlayerInfo3D());
    other = VadoruvPlayerInfo3D::Of(*hud->CreatePlayerInfo3D());
    for (VadoruvPlayerInfo3D* widget : {seat.Get(), other.Get()}) {
      widget->Initialize();
      widget->SetActivePlayerInfoUI(true);
      widget->vadoruvPlayerStateUI->Initialize(kWhite);
    }
    StepFrames();
  }

  bool Shown(State type) const { return seat->vadoruvPlayerStateUI->item(type)->activeSelf(); }

  // Takes the first icon of the table, as the tests care about its place and not its picture. The
  // table must have at least one.
  const tables::BuffIconData* AnyBuffIcon() const { return &Tables().statusEffectTable().records_BuffIconData.front(); }

  Ref<VadoruvUIBase> hud;
  Ref<VadoruvPlayerInfo3D> seat;
  Ref<VadoruvPlayerInfo3D> other;
};

TEST_F(SeatWidgetsTest, TheStatsAreWrittenAndGreyedAndTheMvpCountsUpToItsMark) {
  seat->SetHpText(42);
  seat->SetApText(7);
  EXPECT_TRUE(player.Shows("HP 42"));
  EXPECT_TRUE(player.Shows("AP 7"));
  // The colour is kept before greying, so the test can tell that it is restored exactly.
  const Color hpColor = seat->hpText->color();
  seat->SetColorHpApGray(true);
  EXPECT_FLOAT_EQ(seat->cv->alpha(), 0.4f);
  seat->SetColorHpApGray(false);
  EXPECT_EQ(seat->hpText->color(), hpColor);
  EXPECT_FLOAT_EQ(seat->cv->alpha(), 1);

  int shown = 0;
  seat->ShowMVP(0, true, {kNoOwner, [&] { ++shown; }});
  other->ShowMVP(30, false, {kNoOwner, [&] { ++shown; }});
  StepSeconds(1);
  // Of the two calls just one reports back. The mark appears for the seat that was passed true,
  // while the other still gets its 30 written.
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(seat->MVP->activeSelf());
  EXPECT_FALSE(other->MVP->activeSelf());
  EXPECT_TRUE(player.Shows("30"));
}

TEST_F(SeatWidgetsTest, TheResultHidesTheStatsWithTheirPanel) {
  seat->SetHpText(42);
  seat->SetActiveApHp(false);
  StepFrames();
  EXPECT_FALSE(player.Shows("HP 42"));
  for (const ui::Image* image : seat->playerInfoTm->FindAllBelow<ui::Image>()) {
    EXPECT_FALSE(image->panel) << image->node()->path() << " is left as an empty pill";
  }
}

// Over the left end of a seat's readout stand its buff icons, which never push it off its seat, nor lie on the
// numbers of the seat beside it, however close the seats stand; the pop-ups rise over them. Without the readout, the
// icons take the middle.
TEST_F(SeatWidgetsTest, TheBuffIconsStandOverTheReadoutClearOfTheNextSeatAndThePopUps) {
  // Steps a frame first, so that a change made just before is laid out, then maps the box's
  // corners to screen pixels.
  const auto onScreen = [this](const Node& node) {
    StepFrames();
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  for (VadoruvPlayerInfo3D* widget : {seat.Get(), other.Get()}) {
    widget->SetHpText(420);
    widget->SetApText(75);
  }
  // The other seat stands just left of this one, as the far row's seats do.
  const Rect alone = onScreen(*seat->ApHp);
  // The inverse of how many pixels one local unit to the right covers. With it the seat is moved
  // left by the readout's width plus 6 pixels, so a readout 120 pixels wide would shift it by 126.
  const float unitsPerPixel =
      1 / glm::length(ui::LocalToScreen(*other->node(), kRight) - ui::LocalToScreen(*other->node()));
  other->node()->SetLocalPosition(other->node()->localPosition() - kRight * (alone.width + 6) * unitsPerPixel);
  const Rect next = onScreen(*other->ApHp);
  // The readouts must be apart to begin with, or the overlap checks below would prove nothing.
  ASSERT_LT(next.max().x, alone.x);
  seat->ShowCriticalBuff(150);
  seat->SetDebuffIconData(AnyBuffIcon(), 3, "Frozen");
  seat->ShowState_Continuous(State::CardSelect);
  // The second pass runs after the readout was hidden and shown again, and must find the same
  // layout.
  for (const bool isShownAgain : {false, true}) {
    SCOPED_TRACE(isShownAgain);
    const Rect readout = onScreen(*seat->ApHp);
    EXPECT_NEAR(readout.center().x, alone.center().x, 0.01f);
    EXPECT_NEAR(readout.center().y, alone.center().y, 0.01f);
    const Rect popUp = onScreen(*seat->vadoruvPlayerStateUI->item(State::CardSelect)->node());
    for (const VadoruvPlayerBuffUIItem* icon : {seat->buffUI->buffUIItem.Get(), seat->buffUI->debuffUIItem.Get()}) {
      const Rect shown = onScreen(*icon->node());
      EXPECT_GE(shown.y, readout.max().y);
      EXPECT_GE(shown.x, readout.x - 0.5f);
      EXPECT_FALSE(shown.Overlaps(next)) << "on the next seat's numbers";
      EXPECT_FALSE(shown.Overlaps(popUp)) << "under the pop-up";
    }
    seat->SetActivePlayerInfoUI(false);
    EXPECT_NEAR(onScreen(*seat->buffUI->node()).center().x, alone.center().x, 0.5f);
    seat->SetActivePlayerInfoUI(true);
  }
}

TEST_F(SeatWidgetsTest, AnOpenDescriptionFollowsItsSeatsIconsAndClosesWhenTheyHaveGone) {
  seat->ShowCriticalBuff(150);
  // The description gives the part above 100, so 150 reads as 50 and 100, further down, as 0.
  EXPECT_EQ(seat->buffUI->buffUIItem->desc, Etc("JackHitValue", 50));
  other->SetDebuffIconData(AnyBuffIcon(), 3, "Frozen");

  // A seat with neither icon opens nothing.
  hud->ShowBuffDescs(*VadoruvPlayerInfo3D::Of(*hud->CreatePlayerInfo3D())->buffUI);
  EXPECT_FALSE(hud->isBuffDescShown());

  player.Tap(seat->buffUI->buffUIItem);
  EXPECT_TRUE(hud->isBuffDescShown());
  EXPECT_TRUE(player.Shows(Etc("JackHitValue", 50)));
  // The panel is open while the value changes, so it must rewrite its text without being pressed
  // again.
  seat->ShowCriticalBuff(100);
  EXPECT_TRUE(player.Shows(Etc("JackHitValue", 0)));

  // Both widgets stand in the middle here, where the pointer finds the first; another seat's press moves the panel.
  other->buffUI->OnPressIcon();
  // The panel has moved to the other seat, so this seat's own state must fall back to closed.
  EXPECT_EQ(seat->buffUI->tooltipState, 0);
  EXPECT_TRUE(player.Shows("Frozen"));
  other->SetDebuffIconData(AnyBuffIcon(), 0, "Frozen");
  EXPECT_EQ(other->buffUI->debuffUIItem->turnCountShown(), "3") << "a count of 0 keeps the last";
  // Removing the seat's last icon closes the panel too, as there is nothing left to describe.
  other->DisableDebuffIcon();
  EXPECT_FALSE(hud->isBuffDescShown());
  EXPECT_EQ(other->buffUI->tooltipState, 0);
}

TEST_F(SeatWidgetsTest, TimedPopUpsHideAfterTheirOwnTimeAndTheContinuousStateComesBack) {
  int ended = 0;
  seat->ShowState_Continuous(State::CardSelect);
  seat->ShowState_Duration(State::Health, 1, "+5", {kNoOwner, [&] { ++ended; }});
  seat->ShowState_Duration(State::Damage, 2, "9", {kNoOwner, [&] { ++ended; }});
  StepFrames(3);
  EXPECT_TRUE(Shown(State::Health));
  EXPECT_TRUE(player.Shows("+5"));
  // This hides the pop-up for now, but the continuous state is still remembered and returns when
  // the Health pop-up ends.
  seat->HideState(State::CardSelect);
  // Past the 1 second of Health but short of the 2 seconds of Damage, so each must follow its own
  // timer.
  StepSeconds(1.2f);
  EXPECT_FALSE(Shown(State::Health));
  EXPECT_TRUE(Shown(State::CardSelect)) << "hidden by its type, it comes back after a timed pop-up";
  EXPECT_TRUE(Shown(State::Damage));
  // Passing None forgets the continuous state as well, so the end of the Damage pop-up brings
  // nothing back.
  seat->HideState(State::None);
  StepSeconds(1);
  EXPECT_FALSE(Shown(State::CardSelect));
  EXPECT_EQ(ended, 2);

  seat->ShowState_Duration(State::Attack, 1, "+3", {kNoOwner, [&] { ++ended; }});
  StepFrames(2);
  // Clearing drops the pending routine, so neither the hiding nor the callback happens and `ended`
  // stays at 2.
  seat->ClearState();
  StepSeconds(2);
  EXPECT_TRUE(Shown(State::Attack)) << "a cleared pop-up is never hidden by its routine";
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace orvane::modes
