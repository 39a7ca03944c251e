#pragma once

#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/hand_changes.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/support/match_fixture.h"

namespace orvane::test {

/// A match that rests at the local player's first choice, so that a test can have the avatars present what it likes.
class AvatarTest : public MatchTest {
 protected:
  explicit AvatarTest(double frameSeconds = App::kDefaultStep) : MatchTest(frameSeconds) {}

  void SetUp() override {
    ASSERT_TRUE(StartMatch());
    me().StopTurnTimer();
  }

  /// Runs a presentation, which must call its completion once and long before any guard would.
  [[nodiscard]] testing::AssertionResult Presents(const std::function<void(Action)>& presentation) {
    const auto calls = std::make_shared<int>(0);
    presentation({kNoOwner, [calls] { ++*calls; }});
    if (!world.RunUntil([&] { return *calls > 0; }, 15)) return testing::AssertionFailure() << "It never ended";
    if (world.RunUntil([&] { return *calls > 1; }, 2)) return testing::AssertionFailure() << "It ended twice";
    return testing::AssertionSuccess();
  }

  [[nodiscard]] testing::AssertionResult StandsOn(const match::GamePlayer& seat, uint32_t blockNumber) const {
    const float distance = Distance(seat.node()->position(), game().mapLoader->FindBlock(blockNumber)->GetTopPos());
    if (seat.currentBlockNum == blockNumber && distance < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "It is at block " << seat.currentBlockNum << ", " << distance << " away";
  }

  /// A card of that kind, dealt to the local hand on screen and in the rules.
  rules::PlayerCardDataPtr Deal(tables::CardAction action) {
    rules::PlayerActionCardHand& hand = me().player->cardHand;
    if (hand.HasCardMaxCount()) {
      const rules::PlayerCardDataPtr spare = hand.RemovePlayerCardLowestSortPriority();
      EXPECT_TRUE(Presents([&](Action done) { me().RemovePlayerCard(spare, done); }));
    }
    const auto& rows = Tables().actionCardDataTable().records_ActionCardData;
    const rules::PlayerCardDataPtr card =
        hand.AddPlayerCard(*FindIf(rows, [=](const auto& row) { return row.action == action; }));
    EXPECT_TRUE(Presents([&](Action done) { me().AddPlayerCard(card, match::CardAddStatus::NormalAdd, done); }));
    return card;
  }

  static int ShownHP(const match::GamePlayer& seat) { return seat.PlayerInfo2D->HPValue(); }
};

}  // namespace orvane::test
