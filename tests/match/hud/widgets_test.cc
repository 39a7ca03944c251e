/*
 * Tries the small HUD widgets one at a time, each put alone on a screen, with no match behind
 * them. The tests call a widget's own methods, let time pass in steps and compare what is shown,
 * which callbacks have run and whether the widget is still active. Much of this concerns overlap:
 * a widget is shown again, hidden or destroyed while an earlier animation, wait or queue is
 * unfinished, and the old run must neither disturb the new one nor report twice.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "client/account/client_data.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/support/best_guild.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/text.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "match/hud/head/balloons.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/inform/game_history_ui.h"
#include "match/hud/inform/notices.h"
#include "match/hud/inform/tutorial_tip_ui.h"
#include "match/hud/match_load_data.h"
#include "match/hud/widgets/bail_button_ui.h"
#include "match/hud/widgets/counters.h"
#include "match/hud/widgets/emotion_ui.h"
#include "match/hud/widgets/slots.h"
#include "match/hud/widgets/time_slider.h"
#include "match/support/art_fixture.h"
#include "tables/match/tutorial_table.h"

namespace orvane::match {
namespace {

class HudWidgetTest : public test::ArtTest {
 protected:
  // The reference is filled while Show runs the builder, so it can be followed only after that
  // call.
  template <class T>
  T& Put() {
    Ref<T> widget;
    Show([&](theme::Kit& ui) { widget = ui.Embed<T>().At(0, 0); });
    return *widget;
  }
};

// On the loading screen a player of last season's best guild, as the event information names it, has a sparkle beside
// the guild's name; the other side's guild has none.
TEST_F(HudWidgetTest, TheLoadingScreenMarksAPlayerOfLastSeasonsBestGuild) {
  test::NameBestGuild({4, "Owls"});
  // SetData takes no arguments, so the shared room information has to be complete before it is
  // called.
  RoomInfo& room = MainController::Instance().roomInfo;
  room.Players = {std::make_shared<PlayerInfo>(), std::make_shared<PlayerInfo>()};
  room.Players[0]->isLocalPlayer = true;
  room.Players[0]->GuildName = "Owls";
  room.Players[1]->GuildName = "Moles";
  MatchLoadData& loading = Put<MatchLoadData>();
  loading.SetData();
  StepFrames();
  EXPECT_EQ(ui::Aim("TopGuildSparkle").Candidates().size(), 1U);
  EXPECT_TRUE(ui::Driver::Shows("Owls"));
  EXPECT_TRUE(ui::Driver::Shows("Moles"));
}

TEST_F(HudWidgetTest, TimerStopsInputBeforeItRunsOut) {
  TimeSlider& timer = Put<TimeSlider>();
  int over = 0;
  int stopped = 0;
  timer.Show(3, Counting(over), Counting(stopped));
  // At 2.7 of 3 seconds input has already been stopped, while the end is still to come. Each
  // callback then stays at one call however long the test runs on.
  StepSeconds(2.7);
  EXPECT_EQ(std::pair(over, stopped), std::pair(0, 1));
  StepSeconds(5);
  EXPECT_EQ(std::pair(over, stopped), std::pair(1, 1));
  EXPECT_FALSE(timer.activeSelf());
  EXPECT_EQ(timer.Text->text(), "0") << "a bare number once the time is over";

  timer.Show(3, Counting(over), nullptr, true);
  timer.AddTime(10);
  StepSeconds(5);
  EXPECT_EQ(over, 1) << "a tutorial waits";
}

TEST_F(HudWidgetTest, TimerTicksOnceAsEachWholeSecondIsReached) {
  TimeSlider& timer = Put<TimeSlider>();
  const auto isTicking = [] {
    return std::ranges::any_of(Scene::Current().FindAll<SoundSource>(), [](const SoundSource* source) {
      return source->isPlaying() && source->clip->name() == "Tick";
    });
  };
  // Counts the changes from silent to ticking, so a tick that sounds for several frames counts
  // once. Starting from the present state keeps a tick already sounding out of the count.
  const auto ticksOver = [&](double seconds) {
    int ticks = 0;
    bool wasTicking = isTicking();
    for (double spent = 0; spent < seconds; spent += 1 / 60.0) {
      StepFrames();
      ticks += isTicking() && !wasTicking;
      wasTicking = isTicking();
    }
    return ticks;
  };
  timer.Show(3, nullptr);
  // After 0.9 of 3 seconds 2.1 are left, so no whole second has been reached yet.
  EXPECT_EQ(ticksOver(0.9), 0);
  EXPECT_EQ(ticksOver(2.5), 3) << "at 2, 1 and 0 seconds left";
  EXPECT_FALSE(timer.activeSelf());
}

TEST_F(HudWidgetTest, PausedTimerResumesWithWhatItKept) {
  struct Case {
    double spent;
    bool keepsRest;
    float resumed;
  };
  TimeSlider& timer = Put<TimeSlider>();
  timer.DefaultTime = 20;
  // Of 10 seconds, 2 spent leave 8. Spending 9 leaves 1, which is raised to the minimum. Without
  // keeping the rest the timer starts from its default of 20. The 30 passed on resuming is used in
  // none of these cases.
  for (const Case& each : {Case{2, true, 8}, Case{9, true, timer.minimumTime}, Case{2, false, 20}}) {
    timer.Show(10);
    StepSeconds(each.spent);
    timer.Stay(each.keepsRest);
    StepSeconds(1);
    // A second pause during the first must not change what was kept, nor may the second that
    // passed between them be taken off.
    timer.Stay(each.keepsRest);
    timer.Show(30);
    EXPECT_NEAR(timer.currentRemainTime(), each.resumed, 0.1);
    timer.Hide();
  }
}

TEST_F(HudWidgetTest, ATimeOutMayOpenTheNextLimit) {
  InGameTimeLimitUi& limit = Put<InGameTimeLimitUi>();
  int second = 0;
  // The callback shows the same widget again from inside its own time-out. Had the widget hidden
  // itself after the callback, the second limit would be lost and its counter would stay at 0.
  limit.Show(1, {kNoOwner, [&] { limit.Show(1, Counting(second)); }});
  StepSeconds(3);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(limit.activeSelf());
}

TEST_F(HudWidgetTest, ASkinsGradeIsNamedInThePlayersLanguage) {
  ClientData::Instance().ChangeLanguage(tables::DeviceLanguage::German);
  SkinAbilityUI& ability = Put<SkinAbilityUI>();
  for (const auto& [grade, key, english] :
       {std::tuple{0, "SkinGradeBasic", "BASIC GRADE"}, std::tuple{4, "SkinGradeUltimate", "ULTIMATE GRADE"}}) {
    ability.SetSkinAbility(grade);
    EXPECT_TRUE(ui::Driver::Shows(Etc(key))) << key;
    EXPECT_FALSE(ui::Driver::Shows(english)) << key;
  }
}

TEST_F(HudWidgetTest, PopupsTakeTurnsAndCompleteWhenDropped) {
  GamePlayerInfo3D& head = Put<GamePlayerInfo3D>();
  std::string ended;
  // The mark is captured by value because the callback runs after this helper has returned; the
  // order of the letters then records the order of completion.
  const auto note = [&](char mark) { return Action(kNoOwner, [&, mark] { ended += mark; }); };
  head.ShowAddCoin(5, 1, note('a'));
  head.ShowSetAP(15, 1, note('b'));
  head.ShowDamage(-4, 1, note('c'));
  // A change of 0 has nothing to show, so it completes at once, ahead of the three popups queued
  // before it.
  head.ShowAddHP(0, 0, note('0'));
  StepSeconds(0.4);
  EXPECT_TRUE(player.Shows("+5") && !player.Shows("=15"));
  StepSeconds(0.8);
  EXPECT_TRUE(player.Shows("=15") && !player.Shows("+5"));

  // Hiding the head completes whatever is still queued, in order, and a popup asked for while it
  // is hidden completes immediately. No caller is left waiting.
  head.SetActive(false);
  head.ShowAddMp(1, 1, note('d'));
  EXPECT_EQ(ended, "0abcd");

  head.SetActive(true);
  head.ShowAddMp(1, 1, note('x'));
  head.node()->Destroy();
  StepSeconds(2);
  EXPECT_EQ(ended, "0abcd") << "nothing goes on in a match that has been torn down";
}

TEST_F(HudWidgetTest, BalloonShowsTextLiterallyAndCompletesEachMessage) {
  SpeechBalloonUi& balloon = Put<SpeechBalloonUi>();
  int ended = 0;
  balloon.ShowMessage("first", 2, Counting(ended));
  StepSeconds(1.5);
  // Comes 1.5 seconds into the first message's 2. At the check 3 seconds have passed, so the first
  // message's end must have left the second one standing, with only one completion counted.
  balloon.ShowMessage("<b>second</b>", 2, Counting(ended));
  StepSeconds(1.5);
  EXPECT_TRUE(player.Shows("<b>second</b>"));
  EXPECT_EQ(ended, 1);

  // Hiding a parent completes the message too, and showing the parent again does not bring it
  // back.
  balloon.node()->parent()->SetActive(false);
  balloon.node()->parent()->SetActive(true);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(balloon.activeSelf());
}

TEST_F(HudWidgetTest, BailTakesOnePressOnceItHasAppearedAndIsAvailable) {
  BailButtonUi& bail = Put<BailButtonUi>();
  int paid = 0;
  for (const bool available : {false, true}) {
    bail.HideBailButton();
    bail.ShowBailButton(20);
    bail.EnableInteractableBailButton(available);
    bail.SetOnClickAction(Counting(paid));
    // Even an available button refuses taps this early; 3 seconds later only its availability
    // decides.
    StepSeconds(0.3);
    EXPECT_FALSE(player.CanTap("Bail"));
    StepSeconds(3);
    EXPECT_EQ(player.CanTap("Bail"), available);
  }
  player.Tap("Bail");
  player.Tap("Bail");
  EXPECT_EQ(paid, 1);
}

TEST_F(HudWidgetTest, EmotionsRestAfterOneIsSent) {
  EmotionUI& bar = Put<EmotionUI>();
  std::vector<int> sent;
  // The callback receives the position in this list, 0 for the first entry, and not the listed
  // number.
  bar.Initialize(std::vector<uint32_t>{40410100, 40410101}, {kNoOwner, [&](int index) { sent.push_back(index); }});
  const auto open = [&] {
    player.Tap("Emotion");
    StepSeconds(0.3);
  };
  open();
  player.Tap("Emoticon");
  EXPECT_EQ(sent, std::vector{0});
  open();
  // Opening the bar again does not end the rest after sending; only time does.
  EXPECT_FALSE(player.CanTap("Emoticon"));
  StepSeconds(2);
  EXPECT_TRUE(player.CanTap("Emoticon"));

  player.TapAt({5, 5});
  StepSeconds(0.3);
  EXPECT_FALSE(player.Shows("Emoticon"));
}

/// The lines that can be read, from the top.
std::string HistoryLines(const GameHistoryUi& history) {
  std::vector<ui::Label*> lines = history.node()->FindAllBelow<ui::Label>();
  // Height grows upwards, so the negated value sorts the topmost line first.
  StableSortBy(lines, [](const ui::Label* line) { return -line->node()->position().y; });
  std::string shown;
  for (const ui::Label* line : lines) {
    if (!line->text().empty() && line->color().a > 0) shown += line->text() + " ";
  }
  return shown;
}

TEST_F(HudWidgetTest, HistoryKeepsTheNewestLinesInOrder) {
  GameHistoryUi& history = Put<GameHistoryUi>();
  for (const char* line : {"one", "two", "three", "four", "five"}) history.AddMessage(line, kWhite);
  StepSeconds(3);
  // Four of the five lines remain, newest on top; the oldest has dropped out.
  EXPECT_EQ(HistoryLines(history), "five four three two ");
}

// The log is put away while its player is dead; what happens meanwhile is there when they are back, the line that was
// still waiting to move in included.
TEST_F(HudWidgetTest, HistoryKeepsTheLinesThatComeWhileItIsHidden) {
  GameHistoryUi& history = Put<GameHistoryUi>();
  history.AddMessage("one", kWhite);
  history.AddMessage("two", kWhite);
  history.SetActive(false);
  history.AddMessage("three", kWhite);
  StepSeconds(1);
  history.SetActive(true);
  // Too short for lines to move in one after another, so all three must be in place almost as soon
  // as the log returns.
  StepSeconds(0.05f);
  EXPECT_EQ(HistoryLines(history), "three two one ");
}

TEST_F(HudWidgetTest, OnlyAnAnimatedMessageStays) {
  GameMessageInformUi& message = Put<GameMessageInformUi>();
  for (const bool anim : {false, true, false}) {
    message.ShowMessage("Roll", anim, 1);
    StepSeconds(6);
    EXPECT_EQ(message.activeSelf(), anim);
  }
}

TEST_F(HudWidgetTest, AMessageWaitsItsFirstTimeBeforeItAppears) {
  GameMessageInformUi& message = Put<GameMessageInformUi>();
  const auto alpha = [&] {
    float seen = 1;
    for (const ui::Group* group : message.node()->FindAllBelow<ui::Group>(Search::kAll)) seen *= group->alpha();
    return seen;
  };
  message.ShowMessage("Roll", true, 2);
  StepSeconds(1.5);
  EXPECT_EQ(alpha(), 0);
  StepSeconds(1.6);
  EXPECT_EQ(alpha(), 1);

  message.ShowMessage("Roll", true, 2);
  StepSeconds(1);
  // Hidden after 1 of its 2 seconds of waiting; the steps that follow run past the moment when it
  // would have appeared.
  message.HideMessage();
  StepSeconds(4);
  EXPECT_FALSE(message.activeSelf()) << "hidden while it waited, it stays hidden";
}

TEST_F(HudWidgetTest, BlockedDiceAddUpAndSurviveAnOldHide) {
  InGameDiceInfoUi& dice = Put<InGameDiceInfoUi>();
  const auto faces = [&] { return dice.node()->FindAllBelow<ui::Image>().size(); };
  dice.Show({2});
  const size_t withOne = faces();
  dice.Show({2, 5, 7});
  // Three numbers bring just one more image, and the 2 that was already shown is not drawn twice.
  EXPECT_EQ(faces(), withOne + 1);

  dice.HideWithAnimation();
  StepSeconds(1);
  // The earlier hide must not close this new list, and the dice from before it must be gone,
  // leaving as many images as for a single die.
  dice.Show({6});
  StepSeconds(2);
  EXPECT_TRUE(dice.activeSelf());
  EXPECT_EQ(faces(), withOne);
}

TEST_F(HudWidgetTest, TrailingBarWrapsOnceOnItsWayToAHigherTarget) {
  Ref<FollowSlider> trail;
  Show([&](theme::Kit& ui) {
    trail = ui.ProgressBar().With<FollowSlider>();
    trail->targetSlider = ui.ProgressBar();
  });
  int wraps = 0;
  trail->onReverseFollow = Counting(wraps);
  trail->Get<ui::Slider>()->SetValue(0.3f);
  trail->targetSlider->SetValue(0.9f);
  StepSeconds(3);
  EXPECT_EQ(wraps, 1);
  // The comparison is exact: the trail has to land on the target's value, not merely near it.
  EXPECT_EQ(trail->FollowSliderValue(), 0.9f);
}

TEST_F(HudWidgetTest, ATutorialTipStaysUntilItsWordsCanBeReadEvenAtDoubleSpeed) {
  ClientTables::Instance().data().LoadTutorialTable();
  const std::vector<tables::TutorialTip>& tips = Tables().tutorialTable()->records_TutorialTip;
  const auto longest = std::ranges::max_element(tips, {}, [](const tables::TutorialTip& tip) {
    return Utf16Length(Etc(tip.titleId)) + Utf16Length(Etc(tip.descId));
  });
  const float reading = TutorialTipUi::ReadingSeconds(Etc(longest->titleId), Etc(longest->descId));
  ASSERT_GT(reading, 8) << "some tips take a while to read";

  TutorialTipUi& tip = Put<TutorialTipUi>();
  // If the tip counted scaled time, a reading time of 10 seconds would be over after 5. It must
  // still be up at 9 and gone at 11.
  AppClock().timeScale = 2;
  tip.ShowTipUI(&*longest);
  StepSeconds(reading - 1);
  EXPECT_TRUE(tip.activeSelf());
  StepSeconds(2);
  EXPECT_FALSE(tip.activeSelf());
  // The clock is shared, so the normal speed is restored for whatever runs next.
  AppClock().timeScale = 1;
}

}  // namespace
}  // namespace orvane::match
