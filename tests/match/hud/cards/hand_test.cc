/*
 * Drives the player's own hand of cards through taps, drags and direct calls, and checks which
 * cards it offers to be played and how the row looks afterwards. The hand is a part of a CardEvent
 * hub; its selection callback writes each offered card to `chosen` and answers with
 * `isChoiceOpen`. Tests that need a settled hand in the player's turn start with BeginTurn(), then
 * act, and compare `chosen` or the resting row. Two further tests look at the display of a played
 * card alone.
 */
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/cards_fixture.h"
#include "match/hud/cards/selected_player_card_ui.h"

namespace orvane::match {
namespace {

using IDs = std::vector<uint32_t>;

class HandTest : public test::CardsTest {
 protected:
  HandTest() {
    seat.isLocalPlayer = true;
    hand.Init(&seat);
    // The id is recorded before the answer is given, so a card that is refused by `false` stands
    // in `chosen` as well.
    hand.onSelectCard = {kNoOwner, [this](const rules::PlayerCardDataPtr& card) {
                           chosen.push_back(card->id());
                           return isChoiceOpen;
                         }};
    hand.SetStartCards(cards);
  }

  // The two seconds let the opening deal finish. Before Turn() a card dragged out of the hand is
  // not played.
  void BeginTurn() {
    StepSeconds(2);
    hand.Turn();
  }

  void Tap(int place) {
    player.Tap(hand.playerHands()[place]);
    StepSeconds(0.4);
  }

  void Drag(int place, Vec2 pixels) {
    player.Drag(hand.playerHands()[place], pixels);
    StepSeconds(0.4);
  }

  /// Exactly these cards are to be seen, whole, in a row and at rest.
  void ExpectAtRest(const IDs& ids) {
    StepSeconds(0.4);
    EXPECT_EQ(hand.GetCardIDList(), ids);
    // Counts the views that hang below the node, not the hand's own list, so that a view left
    // behind by a removed card is noticed.
    EXPECT_EQ(hand.node()->FindAllBelow<PlayerActionCardUi>().size(), ids.size());
    // Starts below any position, so the first card passes; each later one must stand more than 100
    // units to the right of the one before.
    float left = -ui::kUnlimited;
    for (const auto& card : hand.playerHands()) {
      const Node& node = *card->node();
      EXPECT_EQ(card->actionCardData(), card->playerCardData()->tableData);
      EXPECT_GT(node.localPosition().x, left + 100);
      EXPECT_NEAR(node.localPosition().y, 0, 0.01);
      EXPECT_FLOAT_EQ(node.localScale().x, ActionCardUI::kRestingScale);
      EXPECT_EQ(node.FindBelow<ui::Group>()->alpha(), 1);
      EXPECT_TRUE(ui::Driver::CanTap(card));
      left = node.localPosition().x;
    }
  }

  GamePlayer& seat = Hero();
  CardEvent& hub = Put<CardEvent>();
  GamePlayerInfoActionCardUi& hand = *hub.node()->FindChild("OwnHand")->Get<GamePlayerInfoActionCardUi>();
  rules::PlayerCardDataList cards = {Card(kThree), Card(kShield), Card(kCleave)};
  // The hand sorts what it is given: `cards` goes in as Three, Shield, Cleave and is laid out in
  // this order. The places used by Tap() and Drag() count along it from 0.
  const IDs dealt = {kShield, kCleave, kThree};
  IDs chosen;
  bool isChoiceOpen = true;
};

// Raising another card cancels the first tap: places 1, 2, 1 play nothing, and the fourth tap,
// again on 1, plays Cleave. The two taps on Three that follow add nothing, as the choice of this
// turn has been made.
TEST_F(HandTest, TheSecondTapOnTheSameCardPlaysIt) {
  BeginTurn();
  Tap(1);
  Tap(2);
  Tap(1);
  EXPECT_EQ(chosen, IDs{});
  Tap(1);
  Tap(2);
  Tap(2);
  EXPECT_EQ(chosen, IDs{kCleave});
}

TEST_F(HandTest, ADragPlaysACardOnlyOutOfTheHand) {
  BeginTurn();
  // This drag ends within the hand, so the card slides back into the row; the 300 pixels of the
  // next one carry Three out of it.
  Drag(1, {90, 10});
  ExpectAtRest(dealt);
  Drag(2, {0, 300});
  EXPECT_EQ(chosen, IDs{kThree});
}

TEST_F(HandTest, NothingIsPlayedOutOfTurnOrThatFiresByItself) {
  StepSeconds(2);
  Drag(1, {0, 300});
  hand.Turn();
  // Place 0 holds Shield, which cannot be played by hand even in the player's turn.
  Drag(0, {0, 300});
  // One tap raises Cleave. The end of the turn has to forget that, or the next tap would count as
  // the second and play it.
  Tap(1);
  hand.TurnEnd();
  Tap(1);
  EXPECT_EQ(chosen, IDs{});
  ExpectAtRest(dealt);
}

TEST_F(HandTest, ARefusedCardGoesBackAndCanBePlayedAgain) {
  BeginTurn();
  isChoiceOpen = false;
  Drag(1, {0, 300});
  ExpectAtRest(dealt);
  isChoiceOpen = true;
  Drag(1, {0, 300});
  EXPECT_EQ(chosen, (IDs{kCleave, kCleave}));
}

// Of Shield, Cleave and Three, the last that can be played is Three. Once Three and Cleave are
// removed, Shield alone is left, and the call returns false as there is nothing to play.
TEST_F(HandTest, TheTimeOutPlaysTheLastUsableCardIfThereIsOne) {
  BeginTurn();
  EXPECT_TRUE(hand.UseLastUsableCard());
  EXPECT_EQ(chosen, IDs{kThree});
  hand.PlayerCardsRemoved({cards[0], cards[2]}, RemoveCardReason::None, {});
  EXPECT_FALSE(hand.UseLastUsableCard());
}

TEST_F(HandTest, APlayedCardIsShownAndANewOneGivesAnotherGo) {
  BeginTurn();
  Drag(1, {0, 300});
  // `cards[2]` is the Cleave that has just been dragged out from place 1, so the hand must close
  // up to Shield and Three.
  const auto use = std::make_shared<rules::CardUseData>(rules::CardUseStatus::Success, cards[2], 1);
  SelectedPlayerCardUi& display = *hub.FindSelectedPlayerCardUI(&seat);
  TimeOf([&](Action onEnd) { hub.PlayerCardsUsed(&seat, {.cardUseData = use, .onEnd = onEnd}); });
  EXPECT_TRUE(display.active());
  ExpectAtRest({kShield, kThree});
  TimeOf([&](Action onEnd) { display.PostAnimSelectedCard(rules::CardUseStatus::InterfereWithSkill, onEnd); });
  EXPECT_FALSE(display.active());

  // One is added with `true` and sorted in at place 2, behind Shield and Three. It can then be
  // played in the same turn, although Cleave has already been chosen.
  TimeOf([&](Action onEnd) { hand.PlayerCardsAdded({Card(kOne)}, true, CardAddStatus::NormalDraw, onEnd); });
  Drag(2, {0, 300});
  EXPECT_EQ(chosen, (IDs{kCleave, kOne}));
}

TEST_F(HandTest, EveryWayOfComingAndGoingLeavesATidyRow) {
  BeginTurn();
  const std::pair<CardAddStatus, RemoveCardReason> ways[] = {
      {CardAddStatus::NormalDraw, RemoveCardReason::ByCreamtionMagic},
      {CardAddStatus::QuickDraw, RemoveCardReason::BySteal},
      {CardAddStatus::NormalAdd, RemoveCardReason::ByExplode},
      {CardAddStatus::NormalAddNoSort, RemoveCardReason::ByConsume},
      {CardAddStatus::NormalAddSameTime, RemoveCardReason::None},
  };
  // Twice, so that every view is used again.
  for (int round = 0; round < 2; ++round) {
    for (const auto& way : ways) {
      SCOPED_TRACE(ToUnderlying(way.first));
      const rules::PlayerCardDataList more = {Card(kOne), Card(kCleave)};
      TimeOf([&](Action onEnd) { hand.PlayerCardsAdded(more, false, way.first, onEnd); });
      ExpectAtRest({kShield, kCleave, kCleave, kThree, kOne});
      // The removal names the added objects themselves, as the ids could not tell the added Cleave
      // from the dealt one.
      TimeOf([&](Action onEnd) { hand.PlayerCardsRemoved(more, way.second, onEnd); });
      ExpectAtRest(dealt);
    }
  }
}

TEST_F(HandTest, ChangedCardsAreSortedInAgainEvenWhileTheHandIsHidden) {
  BeginTurn();
  TimeOf([&](Action onEnd) {
    // Three and Shield turn into Cleave and One, beside the Cleave that stays. The hand is hidden
    // as soon as the change has begun, and the change must still report its end.
    hand.PlayerCardChanged({cards[0], cards[1]}, {Card(kCleave), Card(kOne)}, onEnd);
    hub.HideAllPlayerCardSlot();
  });
  hub.ShowAllPlayerCardSlot();
  ExpectAtRest({kCleave, kCleave, kOne});
}

TEST_F(HandTest, CardsAddedDuringTheDealArriveAfterItAndOnlyOnce) {
  // Nothing waits for the deal here, so it is still running. Three is already a part of it and
  // must not come twice; One is new and is sorted in last.
  TimeOf([&](Action onEnd) { hand.PlayerCardsAdded({cards[0], Card(kOne)}, false, CardAddStatus::NormalDraw, onEnd); });
  ExpectAtRest({kShield, kCleave, kThree, kOne});
}

// `many` takes up every view that the hand has, so the new One needs a view that the steal is
// giving back. The steal must still report exactly once, and the row must end with One alone.
TEST_F(HandTest, AViewThatIsStillLeavingCanTakeANewCard) {
  rules::PlayerCardDataList many;
  while (many.size() < hand.CardUis.size()) many.push_back(Card(kThree));
  StepSeconds(2);
  hand.SetStartCards(many);
  StepSeconds(5);
  int removals = 0;
  hand.PlayerCardsRemoved(many, RemoveCardReason::BySteal, Counting(removals));
  StepSeconds(1.5);
  TimeOf([&](Action onEnd) { hand.PlayerCardsAdded({Card(kOne)}, false, CardAddStatus::QuickDraw, onEnd); });
  EXPECT_EQ(removals, 1);
  ExpectAtRest({kOne});
}

// A die that rolls shows its name over the faces it can roll, and the die beside it what it rolled; a card that does
// something else, or a die that failed, says what it does.
using PlayedCardTest = test::CardsTest;

TEST_F(PlayedCardTest, APlayedCardSaysWhatItDoesUnlessItIsADieThatRolls) {
  struct Case {
    uint32_t id;
    rules::CardUseStatus status;
    bool isDescribed;
  };
  auto& display = Put<SelectedPlayerCardUi>(true);
  for (const auto& [id, status, isDescribed] : {Case{kOne, rules::CardUseStatus::Success, false},
                                                Case{kOne, rules::CardUseStatus::FailWithCardProbability, true},
                                                Case{kCleave, rules::CardUseStatus::Success, true}}) {
    SCOPED_TRACE(id);
    display.SetSelectedCard(Row(id), 1, status, UseCardSituation::SelectedInTurnStart, {});
    StepSeconds(0.5);
    EXPECT_TRUE(player.Shows(Etc(Row(id)->nameAlias)));
    EXPECT_EQ(player.Shows(Etc(Row(id)->descAlias)), isDescribed);
    // Hides the display, so that the next case cannot find the words of this one.
    display.DeactivateObject();
  }
}

// Without the words, a rolling die's card is its name over the faces it can roll, and those stand in the middle of
// the face under the name rather than over an empty box.
TEST_F(PlayedCardTest, TheFacesOfADieThatRollsStandInTheMiddleOfItsCard) {
  auto& display = Put<SelectedPlayerCardUi>(true);
  display.SetSelectedCard(Row(kOne), 1, rules::CardUseStatus::Success, UseCardSituation::SelectedInTurnStart, {});
  StepSeconds(0.5);
  const theme::GameCard& face = *display.node()->FindBelow<theme::GameCard>();
  const auto onScreen = [](const ui::Box& box) {
    return Rect::FromCorners(ui::LocalToScreen(*box.node(), box.rect().min()),
                             ui::LocalToScreen(*box.node(), box.rect().max()));
  };
  const Rect card = onScreen(face.frame->box());
  const Rect band = onScreen(face.band->box());
  const Rect faces = onScreen(face.picture->box());
  // Takes the room between the band and the card's far edge, whichever end the band is at. On a
  // card from 0 to 200, a band from 0 to 40 leaves 40 to 200, with its middle at 120; a band from
  // 160 to 200 leaves 0 to 160, with its middle at 80. The faces may be off by 4% of the height,
  // here 8.
  const float under = (band.y < card.y + card.height / 2) ? band.max().y : band.y;
  const float room = (band.y < card.y + card.height / 2) ? card.max().y : card.y;
  EXPECT_NEAR(faces.center().y, (under + room) / 2, card.height * 0.04f);
  EXPECT_FALSE(face.description->activeAndEnabled());
}

}  // namespace
}  // namespace orvane::match
