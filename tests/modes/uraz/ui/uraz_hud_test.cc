/*
 * Drives the HUD of the uraz mode by itself on a test screen, with no match behind it. The fixture
 * registers templates and tables, opens the HUD and lays the card UI over it; each test then feeds
 * the HUD values by direct calls, steps time forward, and checks the outcome through the HUD's own
 * queries, through the texts that the simulated player can see, or through the two timer counters.
 */
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "match/hud/widgets/time_slider.h"
#include "match/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/uraz/ui/didezov_uraz_ui.h"
#include "modes/uraz/uraz_templates.h"

namespace orvane::modes {
namespace {

class UrazHudTest : public test::ScreenTest {
 protected:
  UrazHudTest() {
    ClientTables::Instance().data().LoadEventModeTable();
    match::RegisterMatch();
    RegisterUraz();
    Show([&](theme::Kit& ui) { hud = Instantiate<DidezovUrazUI>(DidezovUrazUI::kPath, ui.Root().node()); });
    // As the scene lays it, the hand over the rest: what it does not cover still takes the pointer.
    Instantiate(DidezovUrazCardUI::kPath, hud->HighOrderCanvas());
    StepFrames();
    // Both callbacks write to the fixture's counters, which run on through a whole test, so the
    // later expectations are totals and not fresh counts.
    hud->SetTimerActions({kNoOwner, [this] { ++timeOvers; }}, {kNoOwner, [this] { ++warnings; }});
  }

  Ref<DidezovUrazUI> hud;
  int timeOvers = 0;
  int warnings = 0;
};

TEST_F(UrazHudTest, TheWarningComesOnceAWatchReachesFiveSecondsAndNeverAfterAPause) {
  hud->ShowTurnTimer();
  // Three seconds is short of the warning, and the ten that follow pass while paused: a timer that
  // kept running would have warned by then.
  StepSeconds(3);
  hud->PauseTurnTimer();
  StepSeconds(10);
  EXPECT_EQ(warnings, 0);

  // Two calls in a row give two warnings but a single time-over: 10.5 seconds in, both warnings
  // have come, and the time-over is counted by 15.5 seconds.
  hud->ShowTurnTimer();
  hud->ShowTurnTimer();
  StepSeconds(10.5f);
  EXPECT_EQ(warnings, 2) << "each watch warns";
  StepSeconds(5);
  EXPECT_EQ(timeOvers, 1);

  hud->ShowTurnTimer();
  StepSeconds(1);
  hud->HideTurnTimer();
  StepSeconds(20);
  // Still the one from the watch before; 21 seconds have passed since this one was shown, more
  // than enough for it to have run out.
  EXPECT_EQ(timeOvers, 1) << "a hidden timer never runs out";
}

TEST_F(UrazHudTest, TheTargetShowsOnTheSideItNames) {
  hud->ShowMobjackDiceUI(7, false);
  StepSeconds(1);
  EXPECT_TRUE(hud->isTargetShown(false));
  EXPECT_FALSE(hud->isTargetShown(true));
  EXPECT_EQ(hud->targetShown(false), "7");
  EXPECT_TRUE(player.Shows("7"));
}

TEST_F(UrazHudTest, TheJudgementShowsTheTotalOrTheTitleAndAMissLast) {
  hud->ShowMobjackDiceUI(10, true);
  bool judged = false;
  // Runs as a routine so that the flag turns true just when CorShowJack has finished, which lets
  // the test time the wait from outside.
  hud->StartRoutine([&]() -> Routine {
    co_await hud->CorShowJack(0, 9);
    judged = true;
  });
  StepSeconds(0.6f);
  EXPECT_TRUE(player.Shows("9"));
  // This makes 2.2 seconds since the routine began. The miss is still on screen when the routine
  // has ended, and is gone one second later.
  StepSeconds(1.6f);
  ASSERT_TRUE(judged) << "after the players' dice only the pause is waited for, not the burst of the result";
  EXPECT_TRUE(hud->isMissShown());
  EXPECT_FALSE(player.Shows("9")) << "the centre is cleared for the next turn";
  StepSeconds(1);
  EXPECT_FALSE(hud->isMissShown()) << "the miss goes with its shake";

  hud->SetJackHitText("Double Jack!");
  bool ended = false;
  hud->StartRoutine([&]() -> Routine {
    // With a result of 3 the title set above takes the place of the total, so 12 must not appear;
    // the result of 0 earlier showed its total, 9.
    co_await hud->CorShowJack(3, 12);
    ended = true;
  });
  StepSeconds(0.6f);
  EXPECT_TRUE(player.Shows("Double Jack!"));
  EXPECT_FALSE(player.Shows("12"));
  StepSeconds(4);
  EXPECT_TRUE(ended);
}

TEST_F(UrazHudTest, TheMonstersNumbersAndSkillsAreShownAsTold) {
  hud->SetMonsterName("Lv.1 Ogre");
  hud->SetMonsterHpText(120);
  hud->SetMonsterApText(9);
  EXPECT_TRUE(player.Shows("Lv.1 Ogre"));
  EXPECT_TRUE(player.Shows("HP 120"));
  bool shown = false;
  // The callback reports the end of the change, not its start: after three frames the -5 is
  // visible but the callback has yet to run.
  hud->AddMonsterHp(-5, {kNoOwner, [&] { shown = true; }});
  StepFrames(3);
  EXPECT_TRUE(player.Shows("-5"));
  EXPECT_FALSE(shown);
  StepSeconds(2.5f);
  EXPECT_TRUE(shown);

  hud->SetMonsterSkillDesc(1, "Growth", "Every 2 turns it gains 3 attack.");
  hud->SetTurnText(0, "3");
  // A tap goes through the screen and not straight to the HUD, so the card UI lying on top must
  // let it through.
  player.Tap("MonsterSkill0");
  EXPECT_TRUE(hud->isMonsterSkillDescShown());
  EXPECT_TRUE(player.Shows("Every 2 turns it gains 3 attack."));
  player.Tap("MonsterSkillCloseTab");
  EXPECT_FALSE(hud->isMonsterSkillDescShown());
}

// The sign of a lost connection stands under the corner's skills and under the name of the hit combo, which comes up
// beneath them and stays until the next one: a connection lost mid-combo leaves both to be read.
TEST_F(UrazHudTest, TheLostConnectionStandsClearOfTheSkillsAndTheHitCombo) {
  hud->ShowTurnTimer();
  hud->ShowJackHitSubject(Etc("JackHitSubject6"));
  hud->SetActiveDisconnectImage(true);
  StepSeconds(1);
  // Maps both corners of a box to the screen, since boxes under different parents can be compared
  // only in one shared space.
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  const std::vector<Node*> signs = ui::Aim(Etc("MsgDisconnectInfo")).Candidates();
  // Exactly one match is required, or front() could measure some other node with the same text.
  ASSERT_EQ(signs.size(), 1u);
  const Rect sign = onScreen(*signs.front());
  const std::vector<Node*> combos = ui::Aim(Etc("JackHitSubject6")).Candidates();
  ASSERT_EQ(combos.size(), 1u);
  EXPECT_FALSE(sign.Overlaps(onScreen(*combos.front())));
  for (const char* icon : {"SkillIcon0", "SkillIcon3"}) {
    EXPECT_FALSE(sign.Overlaps(onScreen(*ui::Driver::Find(icon)))) << icon;
  }
}

}  // namespace
}  // namespace orvane::modes
