#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/theme/texts.h"
#include "engine/scene/scene.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/ruzu/hero_jack_load_ui.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/ruzu/ui/hero_jack_ui.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using namespace std::chrono_literals;
using modes::HeroJackManager;
using NetworkResultState = modes::VadoruvManagerBase::NetworkResultState;

HeroJackManager* RuzuMatch() { return Scene::Current().Find<HeroJackManager>(Search::kAll); }

/// A regular player who goes from the battle page into Ruzu Daza, four against four with seven computer seats, and
/// through the match to its result, by taps only.
class RuzuWalkTest : public test::LobbyTest {
 protected:
  RuzuWalkTest()
      : LobbyTest({.server = {.switches = {.botWait = 1s, .eventMode = {.mode = protocol::GameMode::HERO_JACK}}}}) {
    // The event modes open at an account level that a player of some weeks has; the client's own check meets it here.
    MyAccount().level = test::kSeasonedLevel;
  }

  /// The first die of the hand, picked up and played, whenever the local seat owes one and the hand takes taps: its
  /// jack, and its side's attack.
  void PlayADie() {
    HeroJackManager* match = RuzuMatch();
    const modes::HeroJackPlayer* local = match ? match->RuzuSeat(match->myJackIndex) : nullptr;
    auto* hand = Scene::Current().Find<modes::DidezovUrazCardUI>();
    if (!local || !hand || !match->isStateCardPlay) return;
    const bool owes = match->IsAttackTurn()
                          ? match->curCloseTeamIdx == match->myTeamIndex && !local->isDeath && !local->IsSendAttackDice
                          : !local->isSendCardJack;
    if (!owes) return;
    for (modes::JackActionCardUI* card : hand->CardsInRow()) {
      const tables::ActionCardData* data = card->cardData();
      if (!data || !data->isDiceCard() || !ui::Driver::CanTap(card)) continue;
      ann.hand().Tap(card);
      if (ui::Driver::CanTap(card)) ann.hand().Tap(card);
      if (match->IsAttackTurn()) ++attackDice;
      return;
    }
  }

  sim::Client& ann = Regular();
  int attackDice = 0;
};

TEST_F(RuzuWalkTest, FromTheBattlePagesEntryThroughTheLoadScreenToTheResultAndBack) {
  Lobby::Current()->RefreshViewModel();
  world.Step();
  Tap(ann, "EventModeEntry");
  ASSERT_TRUE(Sees(Etc("InfoSelectHero")));
  Tap(ann, "Hero" + std::to_string(MyCollection().SavedMobjackSkinId()));

  // The load screen lists the room in two lines of four, the person's half first.
  ASSERT_TRUE(world.RunUntil([] { return Scene::Current().Find<modes::HeroJackLoadUI>() != nullptr; }, 120));
  const auto* loading = Scene::Current().Find<modes::HeroJackLoadUI>();
  EXPECT_EQ(loading->ColumnShown(0).size() + loading->ColumnShown(1).size(), 8u);
  AwaitScene(SceneType::HeroJack);

  bool sawTarget = false;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        PlayADie();
        const HeroJackManager* match = RuzuMatch();
        const auto* hud = Scene::Current().Find<modes::HeroJackUI>();
        if (hud && hud->isTargetShown()) sawTarget = true;
        return match && match->isShowResult && match->netResultState == NetworkResultState::APPLY_RESULT;
      },
      2400));
  EXPECT_TRUE(sawTarget);
  EXPECT_GT(attackDice, 0) << "the person's side attacked with a die of the hand";
  EXPECT_GE(RuzuMatch()->victoryTeamIndex, 0) << "one side has fallen";
  EXPECT_EQ(MyAccount().eventModeTicketCount, 2) << "one ticket for the match";
  if (Scene::Current().Find<HeroJackManager>(Search::kAll)->isVictoryDefeat) {
    Tap(ann, "ResultRewards");
    ASSERT_TRUE(world.RunUntil([] { return Scene::Current().Find<DidezovUrazRewardDialog>() != nullptr; }));
    Tap(ann, "Confirm");
  } else {
    Tap(ann, "ResultLobby");
  }
  AwaitScene(SceneType::Lobby);
  EXPECT_FALSE(RuzuMatch());
}

}  // namespace
}  // namespace orvane::lobby
