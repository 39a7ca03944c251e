/*
 * Plays a solo match through the real client and checks that the hand on screen holds the same
 * card copies as the seat's own pile at each turn the test plays. The fixture registers the match
 * and a bare lobby, Enter logs in and starts the match, and the test then steps the world until
 * the hand is ready, compares, and lets the turn end. Odd turns run out on the timer and even
 * turns are played by pointer, so both ways of losing a card precede a later comparison. Queries
 * look up the current scene afresh instead of keeping pointers between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/net/rooms/matching_starter.h"
#include "client/support/world_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/inform/descriptions.h"
#include "match/hud/widgets/time_slider.h"
#include "match/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/vadoruv_ai.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "modes/uraz/ui/didezov_uraz_ui.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using namespace std::chrono_literals;
using Pairs = std::vector<std::pair<uint32_t, int32_t>>;

class LobbyStandIn final : public GameScene {
 private:
  void OnSceneEnabled(const Entry& /*entry*/) override {}
};

// Null when the current scene has no T, which is normal before the match has loaded or once it is
// gone.
template <class T>
T* Find() {
  return Scene::Current().Find<T>(Search::kAll);
}

/// A person alone with three computer seats, who plays by pointer on the real hand of the match.
class UrazHandPlayTest : public test::WorldTest {
 protected:
  UrazHandPlayTest()
      : WorldTest({.server = {.switches = {.botWait = 1s}}, .setUpClient = [] {
                     match::RegisterMatch();
                     RegisterUraz();
                     AddTemplate("Test/Lobby", [](Node& root) { root.Add<LobbyStandIn>(); });
                     // Enter waits for a current scene of type Lobby, so this type has to lead to
                     // the template added just above.
                     RegisterScene({.sceneType = SceneType::Lobby, .sceneObjPath = "Test/Lobby"});
                   }}) {}

  void Enter() {
    ann = &world.LogIn();
    ASSERT_TRUE(world.RunUntil([] {
      const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
      return scenes.currentSceneType() == SceneType::Lobby && !scenes.isChangingScene();
    }));
    MatchingStarter::Instance().RequestPVEModeSolo(MyCollection().SavedMobjackSkinId(), {}, false);
    ASSERT_TRUE(world.RunUntil(
        [] { return Find<DidezovUrazManager>() && Find<DidezovUrazManager>()->isStartedGameInit; }, 120));
  }

  // A missing manager counts as over, so the loop stops before anything dereferences it.
  static bool IsOver() {
    const DidezovUrazManager* mode = Find<DidezovUrazManager>();
    return !mode || mode->isShowResult;
  }

  /// The hand is up for the person's choice and has shown all that the turn dealt it.
  static bool IsReadyToPlay() {
    // Local is null whenever mode is, so testing local first in the chain below also guards each
    // use of mode.
    const DidezovUrazManager* mode = Find<DidezovUrazManager>();
    const DidezovUrazCardUI* hand = Find<DidezovUrazCardUI>();
    const VadOruvPlayer* local = mode ? mode->LocalSeat() : nullptr;
    return local && hand && mode->isStateCardPlay && !local->isSendCardJack && hand->isUpCard() &&
           hand->EnableUseInput() && !hand->IsDrawingCards() && !mode->IsSeatPresenting(mode->myJackIndex);
  }

  // Call only while IsReadyToPlay holds, since the hand is dereferenced unchecked; the same goes
  // for the manager and seat in Held.
  static Pairs Shown() {
    Pairs shown;
    for (const JackActionCardUI* card : Find<DidezovUrazCardUI>()->CardsInRow()) {
      shown.emplace_back(card->CardID, card->UniqueNumber());
    }
    // Sorting drops the order of the row but keeps duplicates: copies (7, 2) and (7, 1) become (7,
    // 1), (7, 2), while showing (7, 1) twice would still differ from that.
    std::ranges::sort(shown);
    return shown;
  }

  static Pairs Held() {
    Pairs held;
    for (const JackCardControl::CardData& card : Find<DidezovUrazManager>()->LocalSeat()->CardCtrl->HandCardPile()) {
      held.emplace_back(card.cardId, card.uniqueNumber);
    }
    std::ranges::sort(held);
    return held;
  }

  /// The panel of the held card's description.
  static Node* DescriptionShown() {
    const auto* description = Find<match::BlockDescriptionUi>();
    return description->node()->FindBelow<ui::Group>(Search::kAll)->node();
  }

  sim::Client* ann = nullptr;
};

TEST_F(UrazHandPlayTest, TheHandShowsTheSeatsOwnCopiesWhetherThePersonOrTheTimerPlays) {
  Enter();
  int timerWhileDrawing = 0;
  // Counted on every step, because an overlap of drawing and timer could begin and end between two
  // of the loop's own checks.
  world.onStep.Add(kNoOwner, [&] {
    ann->Do([&] {
      const DidezovUrazCardUI* hand = Find<DidezovUrazCardUI>();
      const DidezovUrazUI* hud = Find<DidezovUrazUI>();
      if (hand && hud && hand->IsDrawingCards() && hud->timeSlider().isPlaying()) ++timerWhileDrawing;
    });
  });

  int turns = 0;
  int timeOvers = 0;
  while (turns < 6 && !ann->Do(IsOver)) {
    // A wait that runs out ends the loop without failing here; the minimum counts at the end catch
    // a match that stopped too early.
    if (!world.RunUntil([&] { return ann->Do([] { return IsOver() || IsReadyToPlay(); }); }, 120)) break;
    if (ann->Do(IsOver)) break;
    ++turns;
    ann->Do([&] { EXPECT_EQ(Shown(), Held()) << "turn " << turns; });
    ann->Do([&] {
      const DidezovUrazManager& mode = *Find<DidezovUrazManager>();
      const bool isAnyShown = std::ranges::any_of(mode.Seats(), [](const VadOruvPlayer* seat) {
        // A computer seat counts as shown once its AI has no show left, or when it has no AI at
        // all; the person's seat counts once its card is sent.
        return seat->isAI ? !seat->VadoruvAI || !seat->VadoruvAI->HasShowLeft() : seat->isSendCardJack;
      });
      if (isAnyShown) return;
      // Nobody's card of this turn has been shown yet, so no seat's display shows one, nor one of an earlier turn.
      for (const auto* display : Scene::Current().FindAll<match::SelectedPlayerCardUi>(Search::kAll)) {
        EXPECT_FALSE(display->node()->active()) << "turn " << turns;
      }
    });
    // Every other turn the person lets the time run out, and the timer plays a card for it.
    if (turns % 2 == 1) {
      ++timeOvers;
      // Waiting for the hand to stop being ready keeps the next pass from counting this same turn
      // twice.
      ASSERT_TRUE(world.RunUntil([&] { return ann->Do([] { return IsOver() || !IsReadyToPlay(); }); }, 30));
      continue;
    }
    ann->Do([&] {
      const DidezovUrazCardUI& hand = *Find<DidezovUrazCardUI>();
      const std::vector<JackActionCardUI*> row = hand.CardsInRow();
      const auto die = std::ranges::find_if(row, [](const JackActionCardUI* card) { return card->IsBaseCard(); });
      ASSERT_NE(die, row.end());
      // The point is taken once, so both presses land on the same spot even if the card moves
      // after the first.
      const Vec2 at = ui::Driver::PointOn(*die);
      for (int tap = 0; tap < 2; ++tap) {
        ann->hand().Press(at);
        world.Run(0.6);
        EXPECT_TRUE(ann->Do([] { return DescriptionShown()->active(); })) << "held, the card is described";
        ann->hand().Release();
        world.Run(0.2);
      }
    });
    // The two taps must have ended the choice by now, or the wait fails.
    ASSERT_TRUE(world.RunUntil([&] { return ann->Do([] { return IsOver() || !IsReadyToPlay(); }); }, 30));
    // The description that the presses put up has gone with the card.
    world.Run(1.5);
    EXPECT_FALSE(ann->Do([] { return DescriptionShown()->active(); })) << "turn " << turns;
  }
  // Two turns are the least that cover both ways: turn 1 goes to the timer and turn 2 to the
  // pointer. A full run of six gives three of each.
  EXPECT_GE(turns, 2);
  EXPECT_GE(timeOvers, 1);
  EXPECT_EQ(timerWhileDrawing, 0) << "the timer waits for the hand to show what it was dealt";
}

}  // namespace
}  // namespace orvane::modes
