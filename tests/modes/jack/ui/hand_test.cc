/*
 * Plays one hand of cards on a simulated screen and checks how its row is sorted, touched, changed
 * and closed up. The fixture builds the hand with displays for two seats, and the hand's callbacks
 * write into `used`, `ended` and `described`, which the tests read back. A test deals, acts by
 * touch or by calling the hand as the rules would, and then steps simulated time so that the
 * motion ends before it reads positions or callbacks. Checks placed before a step pin down what
 * must already hold when the call returns.
 */
#include "client/support/screen_fixture.h"
#include "engine/ui/widget.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using IDs = std::vector<uint32_t>;
using tables::ActionCardData;

constexpr uint32_t kOne = 30300001;
constexpr uint32_t kThree = 30300003;
constexpr uint32_t kSix = 30300006;
constexpr uint32_t kShieldCard = 30301006;
constexpr uint32_t kPotionCard = 30301008;
// The fixture gives displays to seat 3 and seat 0. Seat 2 has none, which one test relies on.
constexpr int32_t kLocalSeat = 3;

class JackHandTest : public test::ScreenTest {
 protected:
  // The event mode table is loaded before the widgets are built, and the hand gets its callbacks
  // before its displays.
  JackHandTest() {
    ClientTables::Instance().data().LoadEventModeTable();
    Show([&](theme::Kit& ui) {
      hand = ui.Embed<DidezovUrazCardUI>();
      display = ui.Embed<match::SelectedPlayerCardUi>(true);
      teammateDisplay = ui.Embed<match::SelectedPlayerCardUi>(false);
    });
    // The callbacks copy ids and numbers rather than keep the card, so a record can still be read
    // after its card has left the hand.
    hand->Initialize(
        {.onUseActionCard = {kNoOwner,
                             [this](JackCardView& card) {
                               used.emplace_back(card.cardData()->id, card.UniqueNumber());
                             }},
         .onEndCardAction = {kNoOwner,
                             [this](const ActionCardData& card, int32_t seat) { ended.emplace_back(card.id, seat); }},
         .onPressCard = {kNoOwner, [this](const ActionCardData&, const std::string& text) { described = text; }}},
        4);
    hand->SetSelectedPlayerCardUI(kLocalSeat, display.Get());
    hand->SetSelectedPlayerCardUI(0, teammateDisplay.Get());
  }

  // The lookup is dereferenced unchecked, so an id passed here must have a row in the action card
  // table.
  static const ActionCardData& Row(uint32_t id) { return *Tables().actionCardDataTable().FindCard(id); }

  // Three seconds let the opening draw finish. Without the wait a test could touch cards that are
  // still being drawn.
  void Deal(const IDs& ids) {
    hand->InitializeDrawFirst(ids);
    StepSeconds(3);
  }

  /// The cards of the row from left to right, as id and copy number.
  std::vector<std::pair<uint32_t, int32_t>> Row() const {
    std::vector<std::pair<uint32_t, int32_t>> row;
    for (const JackActionCardUI* card : hand->CardsInRow()) row.emplace_back(card->CardID, card->UniqueNumber());
    return row;
  }

  // The index counts from the left of the row as it is now, so after a card is played, drawn or
  // destroyed the same index can name another card. An index past the row is not checked.
  JackActionCardUI& Card(int32_t index) const { return *hand->CardAt(index); }

  // The wait after the release lets the card settle, so two calls in a row are two separate taps.
  void Tap(int32_t index) {
    player.Tap(&Card(index));
    StepSeconds(0.4);
  }

  // The offset is in pixels, counted from the point on the card where the press begins.
  void Drag(int32_t index, Vec2 pixels) {
    player.Drag(&Card(index), pixels);
    StepSeconds(0.4);
  }

  Ref<DidezovUrazCardUI> hand;
  Ref<match::SelectedPlayerCardUi> display;
  Ref<match::SelectedPlayerCardUi> teammateDisplay;
  // Card id and copy number of each card the player played by hand. Plays made by calling the hand
  // directly are not expected here.
  std::vector<std::pair<uint32_t, int32_t>> used;
  // Card id and seat, not copy number, for each card whose showing at a display has ended.
  std::vector<std::pair<uint32_t, int32_t>> ended;
  std::string described;
};

TEST_F(JackHandTest, TheOpeningHandIsSortedNumbersItsCopiesAndComesUpCentred) {
  Deal({kThree, kShieldCard, kThree, kOne});
  const std::vector<std::pair<uint32_t, int32_t>> expected = {{kShieldCard, 0}, {kThree, 0}, {kThree, 1}, {kOne, 0}};
  ASSERT_EQ(Row().size(), 4u);
  // Dice of one priority keep the order of the deal; the shield ranks above every die.
  EXPECT_EQ(Row().front(), expected.front());
  EXPECT_TRUE(hand->isUpCard());
  EXPECT_TRUE(hand->EnableUseInput());
  EXPECT_FALSE(hand->IsDrawingCards());
  const float left = Card(0).node()->localPosition().x;
  const float right = Card(3).node()->localPosition().x;
  // The row is centred on x = 0, so its outermost cards mirror each other.
  EXPECT_NEAR(left, -right, 0.5f);
  // Counts the Threes met from the left, so the first must bear number 0 and the second number 1.
  // The check after the loop makes sure that both were met.
  int32_t threes = 0;
  for (const auto& [id, number] : Row()) {
    if (id == kThree) EXPECT_EQ(number, threes++);
    EXPECT_TRUE(player.Shows(&*hand->CardAt(0)));
  }
  EXPECT_EQ(threes, 2);
  // The deal was Three, Shield, Three, One. With the shield moved to the front the others keep
  // their order, so the second Three stands at index 2.
  EXPECT_EQ(hand->FindCard(kThree, 1), static_cast<JackCardView*>(hand->CardAt(2)));
}

TEST_F(JackHandTest, ASecondTapOrADragOutOfTheHandPlaysACardAndADragBackDoesNot) {
  Deal({kOne, kThree, kSix});
  Tap(0);
  // The tap on card 0 only marked it, and this one moves the mark to card 1, so nothing is played
  // until card 1 is tapped again.
  Tap(1);
  EXPECT_TRUE(used.empty());
  Tap(1);
  ASSERT_EQ(used.size(), 1u);
  // Reporting a play does not take the card out of the row, so index 1 still names the played card
  // and index 2 still exists for the drags below.
  EXPECT_EQ(used.back().first, Card(1).CardID);

  // The move is about 45 pixels long, well past the 8 that start a drag, so it is the place of
  // release that keeps the card from being played.
  Drag(2, {40, 20});
  EXPECT_EQ(used.size(), 1u) << "a drag that ends inside the hand puts the card back";
  EXPECT_NEAR(Card(2).node()->localPosition().y, 0, 1);
  Drag(2, {0, 400});
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used.back().first, Card(2).CardID);
}

// The 8 pixels that make a press a drag are counted from the press, so that a finger that trembles on a card still
// taps it, wherever the last touch let go.
TEST_F(JackHandTest, OnlyAMoveOfEightPixelsFromThePressAfterTheCardHasRisenIsADrag) {
  struct Case {
    const char* what;
    // Time between the press and the move. At 0 the card has had no time to rise.
    float holdSeconds;
    Vec2 move;
    bool isTap;
  };
  // The tremble is 5 pixels long, under the limit of 8. The flick is far over it but comes before
  // the card has risen, so it still counts as a tap. The last case is both late and long enough to
  // be a drag.
  for (const Case& c :
       {Case{"a tremble", 0.4f, {3, 4}, true}, Case{"a flick before the card has risen", 0, {0, 400}, true},
        Case{"a drag that ends in the hand", 0.4f, {40, 20}, false}}) {
    SCOPED_TRACE(c.what);
    used.clear();
    Deal({kOne, kThree, kSix});
    // Card 0 takes the mark first, so the touch on card 1 has to move the mark for the later tap
    // to play it.
    Tap(0);
    const Vec2 at = ui::Driver::PointOn(&Card(1));
    player.Press(at);
    StepSeconds(c.holdSeconds);
    player.MoveTo(at + c.move);
    player.Release();
    StepSeconds(0.4);
    EXPECT_TRUE(used.empty());
    // This tap tells the two outcomes apart. After a tap, card 1 is already marked and gets
    // played; after a drag it is unmarked, so this tap just marks it and `used` stays empty.
    Tap(1);
    EXPECT_EQ(used.size(), c.isTap ? 1u : 0u) << "a tap marks the card, and the next one plays it";
    // Each case deals afresh, so the row is emptied here and no mark or card carries over.
    hand->RemoveCardAll();
    hand->DownCards();
  }
}

TEST_F(JackHandTest, OutOfTurnATouchShakesAndSaysSoAndAPassiveCardIsNeverPlayedByHand) {
  Deal({kShieldCard, kOne});
  // Lowering the hand puts it out of turn: a touch then brings up the error text instead of
  // marking a card.
  hand->DownCards();
  StepSeconds(0.5);
  Tap(1);
  EXPECT_TRUE(used.empty());
  EXPECT_TRUE(hand->isCardTextShown());
  EXPECT_EQ(hand->cardTextShown(), Etc("EventModeTurnErrorText"));
  StepSeconds(2);
  EXPECT_FALSE(hand->isCardTextShown());

  hand->UpCards();
  StepSeconds(0.5);
  // The shield is sorted to index 0. Two taps or a drag out would play an ordinary card, so both
  // ways are tried on the passive one while the hand is raised.
  Tap(0);
  Tap(0);
  Drag(0, {0, 400});
  EXPECT_TRUE(used.empty());
  EXPECT_FALSE(Card(0).isUsableLook());
}

// A card bears the name that the mode gives it over its picture, and says what it does when it is held.
TEST_F(JackHandTest, ACardBearsTheNameOfItsModeRowAndAPressDescribesItsValue) {
  Deal({kPotionCard, kOne});
  EXPECT_TRUE(player.Shows(Etc(Tables().eventModeTable()->GetActionCard(kPotionCard)->nameAlias)));
  EXPECT_TRUE(player.Shows("One"));
  EXPECT_FALSE(player.Shows("Heal 15.")) << "its face bears no words of what it does";
  EXPECT_FALSE(player.Shows("Rolls a 1."));
  EXPECT_FALSE(player.Shows(Etc(Row(kOne).descAlias))) << "nor those of the board";
  // The description arrives with the press itself, so it is checked before the release. The potion
  // stands left of the die.
  player.Press(ui::Driver::PointOn(&Card(0)));
  EXPECT_EQ(described, "Heal 15.");
  player.Release();
  player.Press(ui::Driver::PointOn(&Card(1)));
  EXPECT_EQ(described, "Rolls a 1.") << "a die held up says what it rolls";
  player.Release();

  // Seat 0 has the teammate's display, so the Six appears there while the One stays in the hand.
  hand->ExecuteDiceCardEvent(Row(kSix), 0, 6);
  StepSeconds(1);
  EXPECT_TRUE(player.Shows("One"));
  EXPECT_TRUE(player.Shows("Six")) << "on a teammate's display";
  EXPECT_FALSE(player.Shows(Etc(Row(kSix).cardInfoAlias))) << "the die beside it tells what it rolled";
  EXPECT_FALSE(player.Shows(Etc(Row(kOne).descAlias))) << "a die moves nobody in this mode";
  EXPECT_FALSE(player.Shows(Etc(Row(kSix).descAlias)));
}

TEST_F(JackHandTest, NewCardsFindTheirPlaceByPriorityAndNoneIsShownPastTheLastWidget) {
  Deal({kOne, kThree});
  bool done = false;
  // The second list holds the copy numbers, which the hand takes as given: the Six keeps number 4
  // although no other Six is there.
  hand->AddPlayerCards({&Row(kShieldCard), &Row(kSix), &Row(kOne)}, {0, 4, 1}, true, CardAddStatus::NormalDraw,
                       {kNoOwner, [&] { done = true; }});
  StepSeconds(5);
  EXPECT_TRUE(done);
  // Each goes before the card of the highest priority below its own, or else to the right end.
  const std::vector<std::pair<uint32_t, int32_t>> expected = {
      {kShieldCard, 0}, {kSix, 4}, {kThree, 0}, {kOne, 0}, {kOne, 1}};
  EXPECT_EQ(Row(), expected);

  // The row had five cards. Afterwards each widget holds a One, numbered from 0 on the left,
  // whatever was there before.
  hand->GreatChaos(0.5f, Row(kOne), {});
  StepSeconds(1);
  ASSERT_EQ(Row().size(), size_t{DidezovUrazCardUI::kCardWidgetCount});
  for (int32_t i = 0; i < DidezovUrazCardUI::kCardWidgetCount; ++i) EXPECT_EQ(Row()[i], std::pair(kOne, i));

  done = false;
  // With no widget free the Six is not shown, but its callback must still run, or whatever waits
  // for the draw would hang.
  hand->AddPlayerCards({&Row(kSix)}, {0}, false, CardAddStatus::QuickDraw, {kNoOwner, [&] { done = true; }});
  StepSeconds(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(Row().size(), size_t{DidezovUrazCardUI::kCardWidgetCount});
}

TEST_F(JackHandTest, ADiceChaosChangesOnlyTheDiceAndADestroyedCardClosesTheRow) {
  Deal({kShieldCard, kThree, kSix, kPotionCard});
  bool shown = false;
  hand->GiveChaosHandCards(Row(kOne), 0.5f, {kNoOwner, [&] { shown = true; }});
  // Input closes within the call and opens again once the dice have changed, so no card can be
  // played halfway through.
  EXPECT_FALSE(hand->EnableUseInput());
  EXPECT_FALSE(shown) << "what follows on the hand waits for the new dice";
  StepSeconds(1);
  EXPECT_TRUE(hand->EnableUseInput());
  EXPECT_TRUE(shown);
  // The Three and the Six become One 0 and One 1, while the shield and the potion keep their ids
  // and numbers.
  const std::vector<std::pair<uint32_t, int32_t>> chaos = {{kShieldCard, 0}, {kPotionCard, 0}, {kOne, 0}, {kOne, 1}};
  EXPECT_EQ(Row(), chaos);

  bool destroyed = false;
  hand->DestroyHandCardOne(*hand->FindCard(kPotionCard, 0), {kNoOwner, [&] { destroyed = true; }});
  EXPECT_EQ(hand->GetHandCardNum(), 3) << "the row closes at once";
  StepSeconds(2);
  EXPECT_TRUE(destroyed);
  const std::vector<std::pair<uint32_t, int32_t>> left = {{kShieldCard, 0}, {kOne, 0}, {kOne, 1}};
  EXPECT_EQ(Row(), left);
}

TEST_F(JackHandTest, APlayedCardGoesToItsSeatsDisplayAndEndsThereOnce) {
  Deal({kOne, kThree, kPotionCard});
  hand->UseActionCardLocal(kLocalSeat, *hand->FindCard(kPotionCard, 0), 0);
  EXPECT_FALSE(hand->EnableUseInput());
  StepSeconds(4);
  // The whole list is compared, so a second end for the same card would fail here.
  EXPECT_EQ(ended, (std::vector<std::pair<uint32_t, int32_t>>{{kPotionCard, kLocalSeat}}));
  EXPECT_EQ(hand->GetHandCardNum(), 2);
  EXPECT_EQ(hand->FindCard(kPotionCard, 0), nullptr);

  // These calls show cards at other seats and leave the local hand alone. Seat 0 has a display and
  // adds one end; seat 2 has none and adds nothing.
  hand->ExecuteCardEvent(Row(kPotionCard), 0);
  hand->ExecuteDiceCardEvent(Row(kSix), 2, 6);
  StepSeconds(4);
  EXPECT_EQ(ended.size(), 2u) << "a seat without a display shows nothing and never ends";
  EXPECT_EQ(ended.back(), std::pair(kPotionCard, 0));
}

// Whether the player plays a card, the rules play a shield from the hand lowered in another seat's turn, held or
// failed, or the timer plays a die that is shown at the seat without flying there, the cards beside it close up as it
// leaves.
TEST_F(JackHandTest, TheCardsBesideAPlayedOneCloseItsGapAndStayCentred) {
  // The first two go through the seat's display, by different calls for a shield that holds and
  // one that fails. The last just takes the card out of the row.
  enum class Leaves : uint8_t { Flying, FlyingFailed, TakenOut };
  struct Case {
    const char* what;
    uint32_t played;
    bool isLowered;
    Leaves leaves;
  };
  const Case cases[] = {
      {"a die played from the raised hand", kThree, false, Leaves::Flying},
      {"a shield that holds, from the lowered hand", kShieldCard, true, Leaves::Flying},
      {"a shield that fails, from the lowered hand", kShieldCard, true, Leaves::FlyingFailed},
      {"a die that the timer plays, from the raised hand", kThree, false, Leaves::TakenOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal({kOne, kThree, kSix, kShieldCard});
    // A deal leaves the hand raised, so it is lowered afterwards for the cases that need it.
    if (c.isLowered) hand->DownCards();
    StepSeconds(1);
    JackCardView& card = *hand->FindCard(c.played, 0);
    switch (c.leaves) {
      case Leaves::Flying: hand->UseActionCardLocal(kLocalSeat, card, 0); break;
      case Leaves::FlyingFailed: hand->UseFailedShieldCardLocal(kLocalSeat, card); break;
      case Leaves::TakenOut: hand->TakeOutOfRow(card); break;
    }
    StepSeconds(4);
    ASSERT_EQ(hand->GetHandCardNum(), 3);
    const float left = Card(0).node()->localPosition().x;
    const float middle = Card(1).node()->localPosition().x;
    const float right = Card(2).node()->localPosition().x;
    // Three cards spaced d apart and centred stand at -d, 0 and d. A gap left open would make one
    // distance larger than the other.
    EXPECT_NEAR(middle, 0, 0.5f);
    EXPECT_NEAR(left, -right, 0.5f);
    EXPECT_NEAR(middle - left, right - middle, 0.5f) << "no gap where the played card was";
    hand->RemoveCardAll();
    // The lowered cases leave the hand down, so it is raised again for the next deal.
    hand->UpCards();
    StepSeconds(1);
  }
}

TEST_F(JackHandTest, APassiveCardThatTheRulesPlayLeavesTheHandLookingUsable) {
  Deal({kShieldCard, kOne});
  JackActionCardUI& shield = *hand->CardAt(0);
  EXPECT_FALSE(shield.isUsableLook());
  // The shield is marked disabled on top of its passive look, so the call below has to undo both.
  shield.MarkDisabledUse();
  hand->UseActionCardLocal(kLocalSeat, shield, 0);
  // Read before any time passes: the look changes as the card is played, not when it arrives at
  // the display.
  EXPECT_TRUE(shield.isUsableLook());
  StepSeconds(4);
  EXPECT_EQ(ended, (std::vector<std::pair<uint32_t, int32_t>>{{kShieldCard, kLocalSeat}}));
  EXPECT_EQ(hand->FindCard(kShieldCard, 0), nullptr);
}

}  // namespace
}  // namespace orvane::modes
