#pragma once

#include "client/support/world_fixture.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "sim/match/played_match.h"

namespace orvane::test {

/// A logged-in client that is about to play the computer. Change `plan`, then call `StartMatch`.
class MatchTest : public WorldTest {
 protected:
  explicit MatchTest(double frameSeconds = App::kDefaultStep) : WorldTest(sim::MatchWorld(1, frameSeconds)) {}

  /// Runs the match until the local player has a card to choose.
  [[nodiscard]] testing::AssertionResult StartMatch() {
    played.Start(plan);
    if (played.PlayUntil([&] { return IsAskedFor(match::PlayerBehaviourState::SelectCardTurnStart); })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The first turn never came";
  }

  bool IsAskedFor(match::PlayerBehaviourState decision) const { return played.decision() == decision; }

  match::OrvaneGame& game() const { return *Ref(played.game()); }
  match::GamePlayer& me() const { return *game().GetLocalPlayer(); }
  match::GamePlayer& computer() const { return *me().GetEnemyPlayer(); }

  sim::Client& client = world.LogIn();
  sim::MatchPlan plan = sim::MatchPlan::Random(1);
  sim::PlayedMatch played{world, client, 1};
};

}  // namespace orvane::test
