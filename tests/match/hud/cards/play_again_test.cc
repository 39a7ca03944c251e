/*
 * Runs a whole match and checks that a card which lets the player play again really opens a second
 * choice. For each such card the test waits for the player's choice, deals the card to the rules
 * and the view alike, plays it with two taps, and then plays a die the same way. The player's
 * behaviour state tells when a choice is open and when a card has been accepted.
 */
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/player_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/support/match_fixture.h"

namespace orvane::match {
namespace {

/// Cards that let the player play again, played by taps in a running match.
class PlayAgainTest : public test::MatchTest {
 protected:
  static const tables::ActionCardData* CardOf(tables::CardAction action) {
    return FindIf(Tables().actionCardDataTable().records_ActionCardData,
                  [&](const auto& card) { return card.action == action; });
  }

  bool Shows(const std::function<void(Action)>& presentation) {
    // The flag is shared with the callback, which may still be called after the 15 seconds have
    // run out and this function has returned.
    const auto isDone = std::make_shared<bool>(false);
    presentation({kNoOwner, [isDone] { *isDone = true; }});
    return world.RunUntil([&] { return *isDone; }, 15);
  }

  void Deal(tables::CardAction action) {
    rules::PlayerActionCardHand& hand = me().player->cardHand;
    // A full hand first gives up its card of lowest sort priority. Rules and view change together
    // here, and each animation is awaited, so that the view shows what the rules hold.
    if (hand.HasCardMaxCount())
      EXPECT_TRUE(Shows([&](Action done) { me().RemovePlayerCard(hand.RemovePlayerCardLowestSortPriority(), done); }));
    const rules::PlayerCardDataPtr card = hand.AddPlayerCard(*CardOf(action));
    EXPECT_TRUE(Shows([&](Action done) { me().AddPlayerCard(card, CardAddStatus::NormalAdd, done); }));
  }

  Node* ViewOf(const std::function<bool(const tables::ActionCardData&)>& test) {
    for (Node* card : ui::Aim("HandCard").Candidates()) {
      const auto* row = card->Get<PlayerActionCardUi>()->actionCardData();
      // A view without a card, or one that cannot be tapped at the moment, is passed over.
      if (row && test(*row) && ui::Driver::CanTap(card)) return card;
    }
    return nullptr;
  }

  bool IsChoosing() const { return me().behaviourState() == PlayerBehaviourState::SelectCardTurnStart; }
};

TEST_F(PlayAgainTest, AfterAPlayAgainCardTheHandTakesTheNextCard) {
  using tables::CardAction;
  ASSERT_TRUE(StartMatch());
  const auto in = client.Enter();
  for (const CardAction action : {CardAction::PaladinShield, CardAction::Coins, CardAction::Berserk}) {
    SCOPED_TRACE(EnumName(action));
    ASSERT_TRUE(played.PlayUntil([&] { return IsChoosing() && !me().player->IsInPrison(); }));
    Deal(action);
    Node* card = ViewOf([&](const auto& row) { return row.action == action; });
    ASSERT_TRUE(card);
    client.hand().Tap(card);
    client.hand().Tap(card);
    // Leaving the choosing state shows that the card was accepted; coming back to it is the second
    // go.
    ASSERT_TRUE(world.RunUntil([&] { return !IsChoosing(); }, 3));
    ASSERT_TRUE(world.RunUntil([&] { return IsChoosing(); }, 20)) << "no second go";
    // Gives the hand time to settle before a die is looked for, since ViewOf() finds tappable
    // cards only.
    world.Run(3);
    Node* die = ViewOf([&](const auto& row) { return row.isDiceCard(); });
    ASSERT_TRUE(die) << me().GetInGameCardLog();
    client.hand().Tap(die);
    client.hand().Tap(die);
    EXPECT_TRUE(world.RunUntil([&] { return !IsChoosing(); }, 3)) << "the second card was refused";
  }
}

}  // namespace
}  // namespace orvane::match
