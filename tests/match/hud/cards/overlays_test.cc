/*
 * Plays the card presentations that cover the screen during a match, and checks how long they
 * take, what they show part way and that they clear away afterwards. A test embeds one widget,
 * starts a show with an end callback, steps the clock and reads the nodes. TimeOf() supplies that
 * callback where a length is measured or an end has to be awaited. One widget serves several shows
 * in a row, so what an earlier show leaves behind would be seen in the next.
 */
#include "match/hud/cards/cards_fixture.h"
#include "match/hud/cards/display_dice_list_to_select_ui.h"
#include "match/hud/cards/in_game_deck_setting_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"

namespace orvane::match {
namespace {

using CardOverlayTest = test::CardsTest;

TEST_F(CardOverlayTest, EachPresentationTakesItsTimeAndClearsTheScreen) {
  auto& peek = Put<InGamePeekCardUi>();
  const InGamePeekCardUi::CardRows two = {Row(kOne), Row(kCleave)};
  const InGamePeekCardUi::CardRows tooMany(20, Row(kOne));
  // Pairs the seconds until the end is reported with the call that starts the show. Among the
  // inputs are 20 cards at once, empty rows and null cards, and each of these shows must still end
  // on time.
  const std::pair<float, std::function<void(Action)>> presentations[] = {
      {3, [&](Action end) { peek.ShowPeekAnimation(tooMany, end); }},
      {2.32f, [&](Action end) { peek.ShowGiveChaosAnimation(two, end); }},
      {2.5f, [&](Action end) { peek.ShowBurnAnimation(two, end); }},
      {0.95f, [&](Action end) { peek.ShowExplodeAnimation({}, true, end); }},
      {3.8f, [&](Action end) { peek.ShowDrugAbuseAnimation(5, 3, two, two, end); }},
      {1.8f, [&](Action end) { peek.ShowDrugAbuseAnimationForAdd(3, {}, end); }},
      {5.32f, [&](Action end) { peek.ShowEgoRunawayAnimation(two, two, 2, Row(kThree), Row(kThree), end); }},
      {3, [&](Action end) { peek.ShowEgoRunawayAnimation(two, {}, 0, nullptr, nullptr, end); }},
  };
  for (const auto& [seconds, start] : presentations) {
    EXPECT_NEAR(TimeOf(start), seconds, 0.05);
    EXPECT_FALSE(peek.active());
  }
}

TEST_F(CardOverlayTest, APresentationSurvivesTheEndOfTheOneBefore) {
  auto& peek = Put<InGamePeekCardUi>();
  int ends = 0;
  // The second show is started from inside the end callback of the first. Whatever the first does
  // after that call must not hide or fade the second: at 2.3 seconds Three is on the screen at
  // full alpha.
  peek.ShowExplodeAnimation(
      {Row(kOne)}, false,
      {kNoOwner, [&] { peek.ShowIncompleteMoveAnimation({Row(kOne)}, Row(kThree), Counting(ends)); }});
  StepSeconds(2.3);
  EXPECT_TRUE(player.Shows("Three"));
  EXPECT_EQ(peek.Get<ui::Group>()->alpha(), 1);
  StepSeconds(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(CardOverlayTest, ABurningCardLosesItsNameFirstAndGetsItBackForTheNextShow) {
  auto& peek = Put<InGamePeekCardUi>();
  const auto name = [&] { return ui::Aim("Cleave").Candidates().at(0)->Get<ui::Label>(); };
  peek.ShowBurnAnimation({Row(kCleave)}, nullptr);
  StepSeconds(1.2);
  // At 1.2 seconds the name is already invisible, while its dissolve is still between start and
  // end.
  EXPECT_EQ(name()->alpha(), 0);
  EXPECT_GT(name()->dissolve(), 0.1f);
  EXPECT_LT(name()->dissolve(), 1);
  StepSeconds(2);
  // The next show has to reset both values at its start, as the burn left the name invisible and
  // dissolved.
  peek.ShowPeekAnimation({Row(kCleave)}, nullptr);
  StepFrames();
  EXPECT_EQ(name()->alpha(), 1);
  EXPECT_EQ(name()->dissolve(), 0);
}

TEST_F(CardOverlayTest, AShortDeckIsFilledUpAndBothSidesAreRevealed) {
  auto& deck = Put<InGameDeckSettingUi>();
  deck.BindActionCardIDs({kCleave, kShield, kThree});
  for (const auto side : {DeckSettingPlayer::LocalPlayer, DeckSettingPlayer::Enemy}) {
    TimeOf([&](Action onEnd) {
      deck.StartAnimation(onEnd, side);
      StepSeconds(1.5);
      // Three cards are bound, and two called Any Roll fill the deck up. The check runs inside the
      // timed call, while the show is still on.
      EXPECT_EQ(ui::Aim("Any Roll").Candidates().size(), 2u);
    });
    EXPECT_FALSE(deck.active());
  }
}

TEST_F(CardOverlayTest, ARevealedCardShowsTheBackOfItsKindWhoseverDeckItIs) {
  auto& deck = Put<InGameDeckSettingUi>();
  const uint32_t ids[] = {kCleave, kShield, kThree, kOne, kOne};
  deck.BindActionCardIDs({std::begin(ids), std::end(ids)});
  // Each card's back, by the card's place in the deck: its emblem and the colour of its edge.
  const auto backs = [&] {
    std::vector<std::pair<Sprite, Color>> seen;
    for (const PlayerActionCardUiMinor* card : deck.node()->FindAllBelow<PlayerActionCardUiMinor>()) {
      const std::vector<ui::Image*> images = card->node()->FindDescendant("CardBack")->FindAllBelow<ui::Image>();
      // The last image below a card's back holds the emblem, and the panel of the first has the
      // colour of the edge.
      seen.emplace_back(images.back()->sprite(), images.front()->panel->border);
    }
    return seen;
  };
  std::vector<std::pair<Sprite, Color>> sides[2];
  for (const auto side : {DeckSettingPlayer::LocalPlayer, DeckSettingPlayer::Enemy}) {
    TimeOf([&](Action onEnd) {
      deck.StartAnimation(onEnd, side);
      StepFrames();
      // The comparison serves as the index: false, or 0, for the local player and true, or 1, for
      // the enemy.
      sides[side == DeckSettingPlayer::Enemy] = backs();
    });
  }
  ASSERT_EQ(sides[0].size(), std::size(ids));
  EXPECT_EQ(sides[0], sides[1]);
  for (size_t i = 0; i < std::size(ids); ++i) {
    const tables::ActionCardData& card = *Row(ids[i]);
    EXPECT_EQ(sides[0][i].first, FindSprite(card.atlasName(), card.atlasNameCardBackImage())) << ids[i];
    EXPECT_NE(sides[0][i].second, theme::kOtherColor) << ids[i];
  }
  EXPECT_NE(sides[0][0].second, sides[0][2].second) << "an attack and a dice card have backs of their own";
}

TEST_F(CardOverlayTest, WinningNumbersThatACardCannotRollAreDimmed) {
  auto& list = Put<DisplayDiceListToSelectUi>(DisplayDiceListToSelectUi::Purpose::kPrison);
  const auto dimmed = [&] {
    return std::ranges::count_if(list.node()->FindAllBelow<ui::Image>(), [](auto* face) { return face->alpha() < 1; });
  };
  // Before a list is shown there is nothing to dim, and the call says so by returning false.
  EXPECT_FALSE(list.ShowDiceSelection(true, Row(kThree)));
  list.ShowDiceList({3, 5, 6});
  EXPECT_TRUE(list.ShowDiceSelection(true, Row(kThree)));
  // Of 3, 5 and 6 the card Three can roll one, so two faces are dimmed. Cleave can roll none of
  // them, so all three are. Switching the selection off brings them back.
  EXPECT_EQ(dimmed(), 2);
  list.ShowDiceSelection(true, Row(kCleave));
  EXPECT_EQ(dimmed(), 3);
  list.ShowDiceSelection(false, nullptr);
  EXPECT_EQ(dimmed(), 0);
  EXPECT_NEAR(TimeOf([&](Action onHide) { list.SelectDice(true, -3, {}, onHide); }), 1, 0.05);
}

}  // namespace
}  // namespace orvane::match
