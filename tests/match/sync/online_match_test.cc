#include "sim/match/online_match.h"

#include "client/support/world_fixture.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

class OnlineMatchTest : public test::WorldTest {
 protected:
  OnlineMatchTest() : WorldTest(sim::MatchWorld(1)) {}

  bool PlayUntilTurn(int32_t turn) {
    return match.PlayUntil([&] { return ann.game() && ann.game()->BehaviourCount >= turn; });
  }

  sim::OnlineMatch match{world, 1};
  sim::PlayedMatch& ann = match.side(0);
  sim::PlayedMatch& bob = match.side(1);
};

TEST_F(OnlineMatchTest, TheClientsKeepInStepAndReportAnExtraDraw) {
  ASSERT_TRUE(PlayUntilTurn(3));
  EXPECT_EQ(match.CountDesyncs(), 0);
  EXPECT_TRUE(ann.game()->sentErrorMails().empty());

  bob.game()->GetRandomNumber(0, 2);
  const auto hasReported = [&] {
    return Contains(ann.game()->sentErrorMails(), OrvaneGame::ErrorSendType::RandomSeedCount);
  };
  EXPECT_TRUE(match.PlayUntil(hasReported));
  EXPECT_GT(match.CountDesyncs(), 0);
}

TEST_F(OnlineMatchTest, TheComputerPlaysOnForAnOpponentWhoVanishes) {
  ASSERT_TRUE(PlayUntilTurn(2));
  bob.client().Close();
  ASSERT_TRUE(PlayUntilTurn(5));
  EXPECT_EQ(ann.client().Do(CurrentGameMode), GameMode::AI);
}

}  // namespace
}  // namespace orvane::match
