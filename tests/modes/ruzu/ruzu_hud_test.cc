/*
 * Checks the match HUD by driving it directly and reading back what it shows, with no match
 * running behind it. The fixture puts one HUD on a test screen and hooks its timer callbacks to
 * counters. A test then starts, hides, pauses or resumes timers, steps simulated seconds and
 * compares the counts. The remaining tests use no clock: they set damage, dice, target markers or
 * a verdict and query the HUD at once.
 */
#include "client/assets/client_tables.h"
#include "client/support/screen_fixture.h"
#include "match/hud/widgets/time_slider.h"
#include "match/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/ruzu/hero_jack_scene.h"
#include "modes/ruzu/ui/hero_jack_ui.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

class RuzuHudTest : public test::ScreenTest {
 protected:
  RuzuHudTest() {
    ClientTables::Instance().data().LoadEventModeTable();
    match::RegisterMatch();
    RegisterUraz();
    RegisterRuzu();
    // The callback fills in hud, so it must have run before SetTimerActions uses the reference
    // below.
    Show([&](theme::Kit& ui) { hud = Instantiate<HeroJackUI>(HeroJackUI::kPath, ui.Root().node()); });
    StepFrames();
    hud->SetTimerActions({kNoOwner, [this] { ++timeOvers[0]; }}, {kNoOwner, [this] { ++timeOvers[1]; }},
                         {kNoOwner, [this] { ++warnings; }});
  }

  Ref<HeroJackUI> hud;
  // Indexed by side: 0 is ours, 1 the other. Counts add up within a test unless it resets them.
  std::array<int, 2> timeOvers{};
  int warnings = 0;
};

TEST_F(RuzuHudTest, EachSideHasItsTimerAndOnlyOursWarns) {
  hud->ShowTurnTimer(1, false);
  StepSeconds(16);
  EXPECT_EQ(timeOvers, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(warnings, 0) << "the other side's timer does not warn us";

  hud->ShowTurnTimer(-1, true);
  StepSeconds(3);
  // Hiding side 1 must leave ours running: its 3 seconds so far and the 13 below make the same 16
  // that ran out the timer above.
  hud->HideTurnTimer(1);
  StepSeconds(13);
  EXPECT_EQ(timeOvers, (std::array<int, 2>{1, 1})) << "a hidden timer runs out for nobody";
  EXPECT_EQ(warnings, 1) << "both timers started together always warn";

  // Our own timer alone, as our side aims, runs out without the jack phase's warning.
  for (const bool isPassWarning : {true, false}) {
    SCOPED_TRACE(isPassWarning);
    const int before = warnings;
    hud->ShowTurnTimer(0, isPassWarning);
    StepSeconds(16);
    EXPECT_EQ(warnings - before, isPassWarning ? 0 : 1);
  }
  // One time-over from the joint start and one from each pass of the loop make 3 for our side.
  EXPECT_EQ(timeOvers, (std::array<int, 2>{3, 1}));
}

// A lost relay connection pauses the timers, and its return resumes those that were running: the other side's too,
// whose time-over plays for its players who are gone. A timer that was hidden stays so.
TEST_F(RuzuHudTest, AReturnResumesTheTimersThatThePauseStoppedAndNoOther) {
  for (const bool isPassWarning : {true, false}) {
    SCOPED_TRACE(isPassWarning);
    timeOvers = {};
    const int before = warnings;
    hud->ShowTurnTimer(1, false);
    StepSeconds(5);
    hud->PauseTurnTimer(-1);
    StepSeconds(1);
    // A second pause finds nothing running, yet must not forget that side 1 was running at the
    // first.
    hud->PauseTurnTimer(-1);
    StepSeconds(30);
    EXPECT_EQ(timeOvers, (std::array<int, 2>{0, 0})) << "a paused timer runs out for nobody";
    hud->ResumeTurnTimer(isPassWarning);
    StepSeconds(16);
    EXPECT_EQ(timeOvers, (std::array<int, 2>{0, 1})) << "ours was hidden and stays so";

    hud->ShowTurnTimer(-1, true);
    StepSeconds(2);
    hud->PauseTurnTimer(-1);
    StepSeconds(30);
    // Here the flag given on resuming decides the warning, although a joint start by itself would
    // warn whatever its flag.
    hud->ResumeTurnTimer(isPassWarning);
    StepSeconds(16);
    // Side 1 ran out once in each half of the pass, ours only in the second.
    EXPECT_EQ(timeOvers, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(warnings - before, isPassWarning ? 0 : 1) << "our warning, only while our choice is still to make";
  }
}

TEST_F(RuzuHudTest, TheTieBonusReadsAsTheWholeBlow) {
  hud->SetExtraDamage(0);
  EXPECT_EQ(hud->extraDamageShown(), "Damage : 100%");
  hud->SetExtraDamage(20);
  // The bonus is added to a base of 100, so 20 reads as 120%.
  hud->ShowExtraRound(true);
  EXPECT_EQ(hud->extraDamageShown(), "Damage : 120%");
  EXPECT_TRUE(hud->isExtraRoundShown());
  hud->HideExtraRound();
  EXPECT_FALSE(hud->isExtraRoundShown());
}

TEST_F(RuzuHudTest, ADefenderShowsItsHitNumbersAndTheMarkersOfThoseWhoAim) {
  hud->ShowHitDice(2, {3, 3, 5});
  EXPECT_EQ(hud->hitDiceShown(2), (std::vector<int32_t>{3, 3, 5}));
  hud->ShowHitDice(2, {4});
  EXPECT_EQ(hud->hitDiceShown(2), std::vector<int32_t>{4}) << "a new deal replaces the old";
  // Each call adds a marker, even for the same seat, so two calls leave two.
  hud->SetTargetSelect(2, {});
  hud->SetTargetSelect(2, {});
  EXPECT_EQ(hud->targetMarkersShown(2), 2);
  hud->HideTargets(2);
  EXPECT_EQ(hud->targetMarkersShown(2), 1) << "one marker goes with each hit";
  // One marker is still up here, so this shows that InitTargets clears what HideTargets left.
  hud->InitTargets();
  EXPECT_EQ(hud->targetMarkersShown(2), 0);
  hud->HideHitDice(2);
  EXPECT_TRUE(hud->hitDiceShown(2).empty());
}

TEST_F(RuzuHudTest, TheVerdictOfTheTurnPlaysAgainWhileStillShown) {
  hud->ShowDiceMatchResult(RuzuHudView::kResultDraw);
  EXPECT_TRUE(hud->isResultShown(RuzuHudView::kResultDraw));
  // The draw is not hidden first: a new verdict may follow directly on one still showing.
  hud->ShowDiceMatchResult(RuzuHudView::kResultWin);
  EXPECT_TRUE(hud->isResultShown(RuzuHudView::kResultWin));
  hud->HideDiceMatchResult();
  // Draw is checked as well as win, so a verdict left behind by the replacement would be caught.
  for (const int32_t result : {RuzuHudView::kResultLose, RuzuHudView::kResultWin, RuzuHudView::kResultDraw}) {
    EXPECT_FALSE(hud->isResultShown(result));
  }
}

}  // namespace
}  // namespace orvane::modes
