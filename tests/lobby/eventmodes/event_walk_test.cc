#include <algorithm>
#include <string>
#include <vector>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/theme/texts.h"
#include "engine/platform/phone_services.h"
#include "engine/scene/scene.h"
#include "lobby/eventmodes/event_mode_ui.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "server/accounts/account.h"
#include "server/server.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using namespace std::chrono_literals;
using modes::DidezovUrazManager;
using NetworkResultState = modes::VadoruvManagerBase::NetworkResultState;

DidezovUrazManager* Match() { return Scene::Current().Find<DidezovUrazManager>(Search::kAll); }

/// A regular player who goes from the battle page into Didezov Uraz and through a match alone, by taps only.
class EventWalkTest : public test::LobbyTest {
 protected:
  explicit EventWalkTest(uint32_t seed = 1) : LobbyTest({.seed = seed, .server = {.switches = {.botWait = 1s}}}) {
    // The event modes open at an account level that a player of some weeks has; the client's own check meets it here.
    MyAccount().level = test::kSeasonedLevel;
  }

  void Refresh() {
    Lobby::Current()->RefreshViewModel();
    world.Step();
  }

  /// The first die of the hand, picked up and played, once the step is open and the hand takes taps.
  void PlayADie() {
    DidezovUrazManager* match = Match();
    const modes::VadOruvPlayer* local = match ? match->LocalSeat() : nullptr;
    auto* hand = Scene::Current().Find<modes::DidezovUrazCardUI>();
    if (!local || !hand || !match->isStateCardPlay || local->isSendCardJack) return;
    for (modes::JackActionCardUI* card : hand->CardsInRow()) {
      const tables::ActionCardData* data = card->cardData();
      if (!data || !data->isDiceCard() || !ui::Driver::CanTap(card)) continue;
      ann.hand().Tap(card);
      if (ui::Driver::CanTap(card)) ann.hand().Tap(card);
      return;
    }
  }

  /// From the open entry into a match alone, played by taps until its result is applied.
  void PlayAMatchAlone() {
    Tap(ann, "EventModeEntry");
    ASSERT_TRUE(Sees(Etc("InfoSelectHero")));
    Tap(ann, "Hero" + std::to_string(MyCollection().SavedMobjackSkinId()));
    AwaitScene(SceneType::DidezovUraz);
    ASSERT_TRUE(world.RunUntil(
        [&] {
          PlayADie();
          const DidezovUrazManager* match = Match();
          return match && match->isShowResult && match->netResultState == NetworkResultState::APPLY_RESULT;
        },
        1800));
  }

  sim::Client& ann = Regular();
  UserEvent& event = UserData().userEvent;
};

TEST_F(EventWalkTest, FromTheComingEntryThroughAMatchAloneToItsRewardsAndBack) {
  // Not open yet: the entry counts down, and a tap only tells that the mode is coming.
  event.EventModeStartTime = ServerNow() + 90 * kTicksPerSecond;
  Refresh();
  EXPECT_FALSE(ui::Driver::Shows("3/1"));
  Tap(ann, "EventModeEntry");
  ASSERT_TRUE(Sees(Etc("EventModeComingSoonDesc")));
  Tap(ann, "Ok");

  world.Run(92);
  ASSERT_TRUE(ui::Driver::Shows("3/1")) << "open once the countdown has run out";
  ASSERT_NO_FATAL_FAILURE(PlayAMatchAlone());
  EXPECT_EQ(MyAccount().eventModeTicketCount, 2) << "one ticket for the match";
  const bool isVictory = Match()->isVictoryDefeat;
  if (isVictory) {
    Tap(ann, "ResultRewards");
    ASSERT_TRUE(world.RunUntil([] { return Scene::Current().Find<DidezovUrazRewardDialog>() != nullptr; }));
    Tap(ann, "Confirm");
  } else {
    Tap(ann, "ResultLobby");
  }
  AwaitScene(SceneType::Lobby);
  Refresh();
  EXPECT_TRUE(ui::Driver::Shows("2/1"));

  event.EventModeEndTime = ServerNow();
  Refresh();
  EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeClosedText")));
}

/// A world whose seed wins the match alone.
class EventAdvertWalkTest : public EventWalkTest {
 protected:
  EventAdvertWalkTest() : EventWalkTest(2) {}
};

TEST_F(EventAdvertWalkTest, AnAdvertWatchedAfterAWinHighlightsOneRewardAndPaysItAgain) {
  AdvertService::Instance().hasAdverts = true;
  AdvertService::Instance().Load();
  const uint64_t code = MyAccount().playerCode;
  ASSERT_NO_FATAL_FAILURE(PlayAMatchAlone());
  ASSERT_TRUE(Match()->isVictoryDefeat) << "this world's seed wins the match";
  Tap(ann, "ResultRewards");
  ASSERT_TRUE(world.RunUntil([] { return Scene::Current().Find<DidezovUrazRewardDialog>() != nullptr; }));

  const std::vector<server::EventReward> paid = world.server().FindAccount(code)->lastEventPayment.rewards;
  ASSERT_FALSE(paid.empty());

  Tap(ann, "RewardAds");
  const std::string bonus = Etc("EventModeBonusRewardText") + " x2";
  ASSERT_TRUE(Sees(bonus, 30)) << "the highlight stops on the reward paid again";
  world.Run(3);
  EXPECT_FALSE(ui::Driver::Shows("RewardAds")) << "one advert a match";
  EXPECT_TRUE(world.server().FindAccount(code)->lastEventPayment.isAdvertPaid);
  const bool isOneDoubled = std::ranges::any_of(
      paid, [](const server::EventReward& reward) { return ui::Driver::Shows(std::to_string(2 * reward.stack)); });
  EXPECT_TRUE(isOneDoubled) << "the bonus is counted up on the cell of a listed reward";

  Tap(ann, "Confirm");
  AwaitScene(SceneType::Lobby);
}

}  // namespace
}  // namespace orvane::lobby
