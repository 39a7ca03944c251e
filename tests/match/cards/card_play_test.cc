#include <gmock/gmock.h>

#include "match/avatar/avatar_fixture.h"
#include "match/avatar/behaviour/game_player_ai.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"

namespace orvane::test {
namespace {

using match::GamePlayer;
using tables::CardAction;

/// Makes either seat play a card of the test's choosing, in a running match.
class CardPlayTest : public MatchTest {
 protected:
  static const tables::ActionCardData* CardOf(CardAction action) {
    return FindIf(Tables().actionCardDataTable().records_ActionCardData,
                  [&](const auto& card) { return card.action == action; });
  }

  /// A full hand gives up a card for it.
  rules::PlayerCardDataPtr Deal(GamePlayer& seat, CardAction action) {
    rules::PlayerActionCardHand& hand = seat.player->cardHand;
    if (hand.HasCardMaxCount())
      EXPECT_TRUE(Shows([&](Action done) { seat.RemovePlayerCard(hand.RemovePlayerCardLowestSortPriority(), done); }));
    const rules::PlayerCardDataPtr card = hand.AddPlayerCard(*CardOf(action));
    EXPECT_TRUE(Shows([&](Action done) { seat.AddPlayerCard(card, match::CardAddStatus::NormalAdd, done); }));
    return card;
  }

  bool Shows(const std::function<void(Action)>& presentation) {
    const auto isDone = std::make_shared<bool>(false);
    presentation({kNoOwner, [isDone] { *isDone = true; }});
    return world.RunUntil([&] { return *isDone; }, 15);
  }

  static bool IsChoosing(const GamePlayer& seat) {
    return seat.behaviourState() == match::PlayerBehaviourState::SelectCardTurnStart;
  }

  /// False when the match ends first.
  bool AwaitTurnOf(GamePlayer& seat) {
    if (!played.PlayUntil([&] { return played.game() && IsChoosing(seat); })) return false;
    // The computer has begun to think of a card of its own.
    if (!seat.isLocalPlayer) seat.StopRoutines();
    return true;
  }

  /// Until either seat has a card to choose again. False when the match ends first.
  bool Play(GamePlayer& seat, const rules::PlayerCardDataPtr& card) {
    match::GamePlayerAI(seat, 0).SendCard(card, SelectCardState::Normal);
    EXPECT_TRUE(world.RunUntil([&] { return !IsChoosing(seat); }, 5));
    return played.PlayUntil([&] { return played.game() && (IsChoosing(me()) || IsChoosing(computer())); });
  }

  void ExpectViewToMatchRules() {
    for (const GamePlayer* seat : {&me(), &computer()}) {
      SCOPED_TRACE(seat->isLocalPlayer ? "Own seat" : "Other seat");
      EXPECT_EQ(seat->PlayerInfo2D->HPValue(), seat->player->HP.Value());
      EXPECT_EQ(seat->PlayerInfo2D->CoinValue(), seat->player->Coin);
      EXPECT_EQ(seat->currentBlockNum, seat->player->BlockNumber);
      EXPECT_EQ(seat->IsInPrison(), seat->player->IsInPrison());
    }
    std::vector<uint32_t> held;
    for (const auto& card : me().player->cardHand.GenerateAllCardsList()) held.push_back(card->id());
    EXPECT_TRUE(game().gameUi->ViewUi->HandOf(&me()).CheckCards(held))
        << me().GetInGameCardLog() << " is shown for " << me().GetRuleManagerCardLog();
  }

  /// Whether the rules would take the card from the seat now, as the hand and the computer ask them first.
  static bool MayPlay(const GamePlayer& seat, const rules::PlayerCardDataPtr& card) {
    return seat.player->cardHand.CheckOwnCardUsable(rules::CardUsingTiming::TurnNormal, *card->tableData);
  }

  /// Both seats play the card in turn, each against a hand that `prepare` may have changed. A seat stops when the
  /// card may not be played, as after the first seat's Cut Off has landed it in the other's fort.
  void PlayFromBothSeats(CardAction action, const std::function<void(GamePlayer& user)>& prepare = {}) {
    for (GamePlayer* seat : isComputerFirst ? std::array{&computer(), &me()} : std::array{&me(), &computer()}) {
      SCOPED_TRACE(seat->isLocalPlayer ? "Played by the own seat" : "Played by the other seat");
      if (!AwaitTurnOf(*seat) || seat->player->IsInPrison()) break;
      if (prepare) prepare(*seat);
      const rules::PlayerCardDataPtr card = Deal(*seat, action);
      if (!MayPlay(*seat, card) || !Play(*seat, card)) break;
      ExpectViewToMatchRules();
    }
    EXPECT_FALSE(played.IsStuck());
    // A refused request ends the match with a report rather than a failure of its own.
    EXPECT_THAT(played.reports(), testing::IsEmpty()) << played.ReadLogs();
  }

  bool isComputerFirst = false;
};

struct CardCase {
  CardAction action;
  bool isComputerFirst;
};

void PrintTo(const CardCase& cardCase, std::ostream* out) { *out << EnumName(cardCase.action); }

class EveryCardTest : public CardPlayTest, public testing::WithParamInterface<CardCase> {};

TEST_P(EveryCardTest, EndsWithTheViewShowingWhatTheRulesHold) {
  const tables::ActionCardData* card = CardOf(GetParam().action);
  if (!card || card->isPassiveCard()) return;
  isComputerFirst = GetParam().isComputerFirst;
  ASSERT_TRUE(StartMatch());
  PlayFromBothSeats(card->action, [&](GamePlayer& user) {
    // Nothing that could stop the card, and something for it to steal or burn.
    for (GamePlayer* seat : {&me(), &computer()}) {
      const auto passive = seat->player->cardHand.RemovePlayerCardsByPredicate(
          [](const auto& held) { return held.tableData->isPassiveCard(); });
      EXPECT_TRUE(Shows([&](Action done) { seat->RemovePlayerCards(passive, done); }));
    }
    Deal(*user.GetEnemyPlayer(), CardAction::AddHp);
  });
}

std::vector<CardCase> AllCardCases() {
  using enum CardAction;
  std::vector<CardCase> cases;
  for (int action = 0; action <= static_cast<int>(EgoDuel); ++action) cases.push_back({CardAction{action}, false});
  // After these the other seat is in no state to answer in kind.
  for (const CardAction action : {SuddenCheck, RussianRoulette, Swap, Jail, MoveOut}) cases.push_back({action, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cards, EveryCardTest, testing::ValuesIn(AllCardCases()), [](const auto& info) {
  return std::string(EnumName(info.param.action)) + (info.param.isComputerFirst ? "ByComputer" : "");
});

TEST_F(CardPlayTest, ACardThatAnotherCardStopsLeavesBothHandsRight) {
  ASSERT_TRUE(StartMatch());
  for (const CardAction blocker : {CardAction::BlockUseCard, CardAction::CardMagicianTrick, CardAction::RiskNeck}) {
    SCOPED_TRACE(EnumName(blocker));
    PlayFromBothSeats(CardAction::AddHp, [&](GamePlayer& user) {
      Deal(blocker == CardAction::RiskNeck ? user : *user.GetEnemyPlayer(), blocker);
    });
  }
}

TEST_F(CardPlayTest, AHeldTollIsCollectedAtTheEndOfTheTurn) {
  ASSERT_TRUE(StartMatch());
  Deal(me(), CardAction::PirateToll);
  computer().player->Coin = 100;
  ASSERT_TRUE(Play(me(), nullptr));
  EXPECT_LT(computer().player->Coin, 100);
  ExpectViewToMatchRules();
}

TEST_F(CardPlayTest, ANinjaThrowsAStarWithItsOwnMotion) {
  plan.local = {.heroID = Tables().characterInfoTable().FindPlayerCharacterInfo(GamePlayer::CareerDataType::Ninja)->id,
                .fortID = plan.local.fortID,
                .equipment = {},
                .deck = plan.local.deck};
  ASSERT_TRUE(StartMatch());
  PlayFromBothSeats(CardAction::Shuriken);
}

TEST_F(CardPlayTest, ACardThatIsNotHeldCostsTheTurn) {
  ASSERT_TRUE(StartMatch());
  ASSERT_TRUE(Play(me(), nullptr));
  EXPECT_TRUE(IsChoosing(computer()));
  ExpectViewToMatchRules();
}

TEST_F(CardPlayTest, RemovalsThatOverlapEachEndOnce) {
  ASSERT_TRUE(StartMatch());
  const rules::PlayerCardDataList hand = me().player->cardHand.GenerateAllCardsList();
  std::array<int, 2> ends{};
  for (const size_t i : {0, 1})
    me().RemovePlayerCard(hand[i], {kNoOwner, [&ends, i] { ++ends[i]; }}, match::RemoveCardReason::BySteal);
  world.RunUntil([] { return false; }, 5);
  EXPECT_EQ(ends, (std::array{1, 1}));
}

TEST_F(CardPlayTest, ChangesThatOverlapEachEndOnce) {
  ASSERT_TRUE(StartMatch());
  rules::PlayerActionCardHand& hand = me().player->cardHand;
  const std::array before{hand.RemovePlayerCardLowestSortPriority(), hand.RemovePlayerCardLowestSortPriority()};
  std::array<int, 2> ends{};
  for (const size_t i : {0, 1}) {
    me().ChangePlayerCards({before[i]}, {hand.AddPlayerCard(*CardOf(CardAction::RollDiceDouble))},
                           {kNoOwner, [&ends, i] { ++ends[i]; }});
  }
  world.RunUntil([] { return false; }, 5);
  EXPECT_EQ(ends, (std::array{1, 1}));
  ExpectViewToMatchRules();
}

}  // namespace
}  // namespace orvane::test
