#include <gmock/gmock.h>

#include "client/app/scene_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "lobby/support/lobby_fixture.h"
#include "match/scene/orvane_game.h"
#include "sim/match/online_match.h"

namespace orvane::lobby {
namespace {

using OnlineResultTest = test::LobbyTest;

// Whole clients, as `orvane-sim online` plays them: each goes on from the lobby to the match, and from its end to the
// result of its own outcome, which is there to be shown.
TEST_F(OnlineResultTest, BothPeopleOfAnOnlineMatchGoOnToTheResultOfTheirOwnOutcome) {
  sim::OnlineMatch match(world, 1);
  sim::PlayedMatch& ann = match.side(0);
  sim::PlayedMatch& bob = match.side(1);
  ASSERT_TRUE(match.PlayUntil([&] { return ann.decision() == match::PlayerBehaviourState::SelectCardTurnStart; }));
  const uint32_t seat = ann.game()->GetLocalPlayer()->PlayerNumber();
  ann.client().Do([&] { GameMessageSender::Surrender(seat); });
  ASSERT_TRUE(match.PlayToEnd());

  for (const auto& [side, result] : {std::pair{&ann, SceneType::ResultLose}, std::pair{&bob, SceneType::ResultWin}}) {
    EXPECT_EQ(side->nextScene(), result);
    const bool isShown = world.RunUntil([&] {
      return side->client().Do([&] {
        const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
        return scenes.currentSceneType() == result && !scenes.isChangingScene();
      });
    });
    EXPECT_TRUE(isShown) << EnumName(result);
  }
}

/// A match of whole clients with faults, as the simulation plays it from its seed.
class OnlineMatchWithFaultsTest : public test::LobbyTest {
 protected:
  static constexpr uint32_t kSeed = 9301605;

  OnlineMatchWithFaultsTest() : LobbyTest(sim::MatchWorld(kSeed)) {}

  sim::OnlineMatch match{world, kSeed};
};

// The hand on screen stays the rules' hand through a match of whole clients with faults. The seed was kept for a heal
// over time that a curse turned into a hit at a turn end, taken by a shield that came from a monster nest in the same
// turn, which its match, like hundreds of others, no longer comes to.
TEST_F(OnlineMatchWithFaultsTest, TheHandOnScreenLetsGoOfAShieldSpentOnAHealThatHurt) {
  match.AddWhims();
  match.AddFaults();
  ASSERT_TRUE(match.PlayToEnd());
  for (size_t side = 0; side < 2; ++side) {
    EXPECT_THAT(match.side(side).reports(),
                testing::Not(testing::Contains(match::OrvaneGame::ErrorSendType::CardDifference)))
        << "client " << side;
  }
}

}  // namespace
}  // namespace orvane::lobby
