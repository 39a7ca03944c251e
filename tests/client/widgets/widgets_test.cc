/*
 * Checks the client's widgets by what a player would notice: canvas size, button sounds, pooled
 * rows, a carousel, list drags, a timer, relayed presses and links in text. The tests of input
 * build a layout with Show, act on it through `player` and compare what came back. Carousel and
 * HeldCard are small components that write down the calls they receive, so that a test can check
 * their order as well as their number.
 */
#include "client/account/server_clock.h"
#include "client/dialogs/message_dialog.h"
#include "client/support/screen_fixture.h"
#include "client/widgets/pointer_event_listener.h"
#include "client/widgets/resource_manager.h"
#include "client/widgets/scroll_ui.h"
#include "client/widgets/scroll_ui_manager.h"
#include "client/widgets/text_click_controller.h"
#include "client/widgets/ui_timer.h"
#include "engine/audio/sound_source.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace orvane {
namespace {

using WidgetTest = test::ScreenTest;

TEST_F(WidgetTest, TheRootFollowsTheShapeOfTheWindow) {
  using enum UIRoot::UIResType;
  // Windows narrower than 16:9 keep a canvas width of 1920 and gain height: 1024 by 768 gives 1920
  // * 768 / 1024 = 1440. Wider ones keep the height of 1080 and gain width, as 2400 by 1080 does.
  const std::tuple<Vec2, UIRoot::UIResType, Vec2> cases[] = {{{1920, 1080}, r16_9, {1920, 1080}},
                                                             {{2560, 1600}, r16_10, {1920, 1200}},
                                                             {{1024, 768}, r4_3, {1920, 1440}},
                                                             {{2400, 1080}, r19_9, {2400, 1080}}};
  for (const auto& [screen, type, canvas] : cases) {
    Screen::Current().size = screen;
    StepFrames();
    EXPECT_EQ(UIRoot::Instance().UIRestType(), type);
    EXPECT_LT(Distance(ui::Box::Of(*UIRoot::DialogPanel()).size(), canvas), 0.1f);
  }
}

TEST_F(WidgetTest, OnlyAUsableControlSounds) {
  Show([](theme::Kit& ui) {
    ui.Buttons([&] {
      ui.Button("Locked").Interactable(false);
      ui.Button("Open");
    });
  });
  const auto soundsOnPress = [this](std::string_view caption) {
    player.Press(ui::LocalToScreen(*ui::Aim(caption).Candidates().at(0)));
    // Read before the release, so the sound has to start with the press. Any playing source
    // counts, which is why the locked button is tried first: a sound left over from the open one
    // would spoil its check.
    const bool sounds = std::ranges::any_of(Scene::Current().FindAll<SoundSource>(), &SoundSource::isPlaying);
    player.Release();
    return sounds;
  };
  EXPECT_FALSE(soundsOnPress("Locked"));
  EXPECT_TRUE(soundsOnPress("Open"));
}

TEST_F(WidgetTest, PoolsReuseRowsEvenAfterTheyWereCleared) {
  AddTemplate("Row", [](Node&) {});
  ResourceManager& resources = ResourceManager::Instance();
  // With nothing in the pool, a last argument of 0 gives no row, while the 1 below lets one be
  // made.
  EXPECT_EQ(resources.GetObjectFromPool("Row", true, 0), nullptr);

  const Ref<Node> row = resources.GetObjectFromPool("Row", true, 1);
  row->SetParent(UIRoot::DefaultPanel());
  resources.ClearPoolData();
  StepFrames();
  resources.ReturnObjectToPool(row);
  // The second return must not put the row in the pool again, or two later requests would get the
  // same row. The loop below would catch that.
  resources.ReturnObjectToPool(row);
  EXPECT_FALSE(row->active());
  EXPECT_EQ(resources.GetObjectFromPool("Row"), row.Get());
  for (int i = 0; i < 3; ++i) {
    const Node* other = resources.GetObjectFromPool("Row");
    EXPECT_TRUE(other != row.Get() && other->active());
  }
}

// Keeps the reported indices in order, so repeated and missing reports both show.
struct Carousel : ScrollUIManager {
  void SendMessageFromButton(int index) override { reports.push_back(index); }

  std::vector<int> reports;
};

// The carousel first rests at 0, then goes one back and wraps to 3. Dragging 380 to the left, more
// than the 300 between two items, carries it over 0 to rest at 1. Passing 0 makes no report, hence
// 0, 3, 1.
TEST_F(WidgetTest, TheCarouselWrapsAndReportsEachRestOnce) {
  Ref<Carousel> carousel;
  Show([&](theme::Kit& ui) {
    carousel = ui.Area().Size(900, 300).At(0, 0).With<Carousel>().Holds([&] {
      ui.Area().Name("Panel").At(0, 0).Holds([&] {
        for (int i = 0; i < 4; ++i) ui.Portrait().At(300.0f * i, 0);
      });
    });
  });
  // The test fills in the panel and the buttons itself, and does so before SetDataBase.
  carousel->panel = ui::Box::Of(*carousel->node()->child(0));
  for (Node* item : carousel->panel->node()->children()) carousel->buttonList.emplace_back(ui::Box::Of(*item));
  carousel->SetDataBase();
  StepSeconds(1);
  carousel->GoToButton(false);
  StepSeconds(1);
  EXPECT_NEAR(carousel->buttonList[3]->worldCenter().x, 0, 0.01f);
  player.Drag(carousel, {-380, 0});
  StepSeconds(1);
  EXPECT_EQ(carousel->reports, (std::vector{0, 3, 1}));
}

// A drag of 15 still clicks and leaves the list where it was; one of 100 scrolls and does not
// click. The row is 900 high in a list of 400, which leaves 500 to scroll.
TEST_F(WidgetTest, AShortDragInAListStillClicks) {
  int clicks = 0;
  Ref<ScrollUi> list;
  Show([&](theme::Kit& ui) {
    list = ui.Scroll<ScrollUi>().Size(400, 400).Holds(
        [&] { ui.Button("Row").Height(900).OnClick(kNoOwner, [&] { ++clicks; }); });
  });
  player.Drag(list, {0, 15});
  EXPECT_EQ(std::pair(clicks, list->offset()), std::pair(1, 0.0f));
  player.Drag(list, {0, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list->offset(), 50);
}

// An end already past calls 'a' inside InitData. 'b' is replaced by 'c' before its time and is
// never heard, and 'c' is heard once in the five seconds. 'd' is dropped because the timer is
// disabled before its 2 seconds are over.
TEST_F(WidgetTest, ATimerCallsItsLatestActionOnceUnlessHidden) {
  Ref<UITimer> timer;
  Show([&](theme::Kit& ui) { timer = ui.Label(theme::kBody).With<UITimer>(); });
  std::string heard;
  const auto start = [&](int seconds, char mark) {
    timer->InitData(ServerNow() + seconds * kTicksPerSecond, {kNoOwner, [&heard, mark] { heard += mark; }});
  };
  start(-1, 'a');
  start(2, 'b');
  start(3, 'c');
  EXPECT_EQ(heard, "a");
  StepSeconds(5);
  EXPECT_EQ(timer->TimerText->text(), "00:00");
  start(2, 'd');
  timer->SetEnabled(false);
  StepSeconds(5);
  EXPECT_EQ(heard, "ac");
}

struct HeldCard : Component, IPointerEventListener {
  void OnPointerDown() override { heard += 'v'; }
  // Adds a dash only if the last mark is not one already, so a drag reads the same however many
  // frames it takes.
  void OnPointerDrag() override { heard += heard.ends_with('-') ? "" : "-"; }
  void OnPointerUp() override { heard += '^'; }

  std::string heard;
};

// The listener sits on the row and the card inside it gets the calls. The release still reaches
// the card, although the pointer has moved 300 away by then.
TEST_F(WidgetTest, ThePointerIsRelayedToWhatWasPressed) {
  Ref<HeldCard> card;
  Show([&](theme::Kit& ui) { ui.Row([&] { card = ui.GameCard().With<HeldCard>(); }).With<PointerEventListener>(); });
  player.Drag(card, {300, 0});
  EXPECT_EQ(card->heard, "v-^");
}

TEST_F(WidgetTest, OnlyTheGreenWordsOfADescriptionAreALink) {
  Ref<TextClickController> text;
  Show([&](theme::Kit& ui) {
    text = ui.Label(theme::kBody, "<color=yellow>Gives</color> <color=green>[Stun]</color> often")
               .At(0, 0)
               .With<TextClickController>();
  });
  // The first key of the text table will do, since the test only looks at whether a dialog opens.
  text->InitItemDescKey(Tables().textTable().records_TextData.begin()->keyString);
  const Vec2 middle = ui::LocalToScreen(*text->node());
  // The taps 60 to either side of the middle fall on the yellow word and on the plain one; the
  // middle itself is the green word.
  player.TapAt(middle - Vec2(60, 0));
  player.TapAt(middle + Vec2(60, 0));
  EXPECT_EQ(Scene::Current().Find<MessageDialog>(), nullptr);
  player.TapAt(middle);
  EXPECT_NE(Scene::Current().Find<MessageDialog>(), nullptr);
}

}  // namespace

}  // namespace orvane
