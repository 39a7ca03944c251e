/*
 * Drives whole turns through the engine: who may ask for what, who plays next, and what happens
 * when a turn ends. Player 1 opens each match, and NextTurn finishes the running turn and returns
 * the answer that starts the following one. Tests that look at the end of a turn ask for
 * TurnEndRequestEvent directly, before anybody else becomes the current player. Draws are counted
 * in many places because a refused, skipped or scripted step must not move the random generator.
 */
#include "rules/engine/engine_fixture.h"

namespace orvane::rules {
namespace {

using namespace test;
using Requests = EngineTest;
using Turns = EngineTest;
using TurnEnd = EngineTest;

// A known player out of turn and an unknown player are reported differently. The first refusal
// carries the number of the player whose turn it is, here 1, and the second carries the number
// that was asked for, here 9.
TEST_F(Requests, OfTheWrongPlayerAreRefusedWithoutADraw) {
  TurnInfoRequestEvent turn;
  turn.playerNumber = 2;
  EXPECT_FALSE(match.Ask(turn));
  ASSERT_TRUE(match.refusal);
  EXPECT_EQ(match.refusal->errorType, RuleEventErrorType::InvalidTurnPlayer);
  EXPECT_EQ(match.refusal->errorValue, 1);
  EXPECT_EQ(match.refusal->errorDesc, "reqPN:2 curPN:1");

  MoveDoneRequestEvent arrival;
  arrival.playerNumber = 9;
  EXPECT_FALSE(match.Ask(arrival));
  ASSERT_TRUE(match.refusal);
  EXPECT_EQ(match.refusal->errorValue, 9);
  EXPECT_EQ(match.TakeDraws(), 0u);
}

TEST_F(Requests, ForACardThatIsNotHeldAreRefused) {
  UsePlayerCardRequestEvent request;
  request.cardID = kStrike;
  request.cardUniqueNumber = 77;
  EXPECT_FALSE(match.Ask(request));
  ASSERT_TRUE(match.refusal);
  EXPECT_EQ(match.refusal->errorType, RuleEventErrorType::InvalidPlayerCard);
  // Only the start of the text is compared, as the list of held cards follows it.
  EXPECT_THAT(match.refusal->errorDesc, testing::StartsWith("reqCardID:19100008 reqCardUID:77 ownCards:"));
}

// The request is valid and gets an answer, but the strike hits nobody and the HP stay at 50.
TEST_F(Requests, ToAimACardAtOneselfFindNoTarget) {
  UsePlayerCardRequestEvent request;
  request.cardID = match.Give(p1, kStrike)->id();
  request.targetPlayerNumber = 1;
  EXPECT_TRUE(match.Ask(request));
  EXPECT_EQ(p1.HP.Value(), 50);
}

// A request that does not belong to the current state returns null and leaves refusal empty,
// unlike one with wrong contents.
TEST_F(Requests, OfAnotherStateGetNoAnswer) {
  EXPECT_FALSE(match.Ask<SelectFirstTurnRequestEvent>());
  EXPECT_FALSE(match.Ask<GameResultRequestEvent>());
  EXPECT_FALSE(match.refusal);

  // With player 1 at 0 HP, finishing the turn moves the match to its end. From then on the result
  // is answered and the turn request no longer is.
  p1.HP.SetBase(0);
  const auto finish = match.Ask<TurnFinishRequestEvent>();
  EXPECT_TRUE(finish->gameEnd);
  EXPECT_EQ(finish->deadPlayerNumber, 1u);
  EXPECT_FALSE(match.Ask<TurnInfoRequestEvent>());
  EXPECT_EQ(match.Ask<GameResultRequestEvent>()->winPlayerNumber, 2u);
}

TEST_F(Requests, ToTeleportOffTheBoardMoveNobody) {
  MoveBlockFromCardRequestEvent byCard;
  // The board has 24 blocks, so 25 is the first number past it. The skill case uses the largest
  // unsigned value to cover the far end of the range.
  byCard.targetBlockNumber = 25;
  EXPECT_FALSE(match.Ask(byCard)->teleportResult);
  MoveBlockFromSkillRequestEvent bySkill;
  bySkill.targetBlockNumber = 0xffffffff;
  EXPECT_FALSE(match.Ask(bySkill)->teleportResult);
  EXPECT_EQ(p1.BlockNumber, 1u);
}

// The round number rises when the opener plays again, so it reads 1, 1, 2 over three turns, while
// the behaviour count rises with each turn and reaches 3.
TEST_F(Turns, AlternateAndCountRoundsByTheOpener) {
  EXPECT_EQ(p1.cardHand.totalOwnCardCount(), 0) << "the opener draws nothing in the first turn";
  const auto second = match.NextTurn();
  EXPECT_EQ(second->playerNumber, 2u);
  EXPECT_EQ(second->currentTurnCount, 1u);
  EXPECT_EQ(second->appendCardDatas.size(), 1u);
  const auto third = match.NextTurn();
  EXPECT_EQ(third->playerNumber, 1u);
  EXPECT_EQ(third->currentTurnCount, 2u);
  EXPECT_EQ(third->currentBehaviourCount, 3u);
}

// Both ways give player 1 another turn, but only the granted one goes without a card. The round
// stays at 1 throughout because player 2 has not played yet.
TEST_F(Turns, AnExtraTurnDrawsNothingAndARestingEnemyGivesOneThatDoes) {
  match.game().oneMorePlayerTurn = true;
  const auto granted = match.NextTurn();
  EXPECT_EQ(granted->playerNumber, 1u);
  EXPECT_EQ(granted->drawState, StartTurnDrawState::CannotDrawOneMoreTurn);

  // One rest is enough for one pass: player 2 is skipped here and plays at the last call of the
  // test.
  p2.IgnoreTurnStatus.SetStatusOn(1);
  const auto unopposed = match.NextTurn();
  EXPECT_EQ(unopposed->playerNumber, 1u);
  EXPECT_TRUE(unopposed->oneMoreTurn);
  EXPECT_EQ(unopposed->drawState, StartTurnDrawState::CanDraw);
  EXPECT_EQ(unopposed->currentTurnCount, 1u);
  EXPECT_EQ(match.NextTurn()->playerNumber, 2u);
}

// The stun is spent on the turn that was granted, so play moves on to player 2.
TEST_F(Turns, AStunCancelsAnExtraTurn) {
  match.Afflict(p1, tables::StatusJob::SkipTurn, 0, 1);
  match.game().oneMorePlayerTurn = true;
  EXPECT_EQ(match.NextTurn()->playerNumber, 2u);
}

// The search for the next player must end even though neither rest count would run out for a
// thousand turns.
TEST_F(Turns, SomebodyPlaysEvenWhenEverybodyRestsForEver) {
  p1.IgnoreTurnStatus.SetStatusOn(1000);
  p2.IgnoreTurnStatus.SetStatusOn(1000);
  EXPECT_EQ(match.NextTurn()->playerNumber, 1u);
}

// The skips alternate, beginning with player 2, so after 100 of them each player has used 50 and
// 950 of 1000 remain. The hundredth falls on player 1, which makes player 2 the next candidate.
TEST_F(Turns, StunsPassTheTurnOnAHundredTimesAtMost) {
  match.Afflict(p1, tables::StatusJob::SkipTurn, 0, 1000);
  match.Afflict(p2, tables::StatusJob::SkipTurn, 0, 1000);
  const auto turn = match.NextTurn();
  const ProcessStatusEffectList skips = turn->seResultDeterminePlayer->FindProcessStatusEffectAll(
      [](const ProcessStatusEffect& effect) { return effect.tableData->job == tables::StatusJob::SkipTurn; });
  // This has to be an assertion that stops the test, because front and back need a list that is
  // not empty.
  ASSERT_EQ(skips.size(), 100u) << "not just once round the table";
  EXPECT_EQ(skips.front()->ownerNumber, 2u);
  EXPECT_EQ(skips.back()->remainStackValue, 950);
  EXPECT_EQ(turn->playerNumber, 2u) << "the candidate after the last skip plays";
  EXPECT_EQ(match.TakeDraws(), 0u);
}

TEST_F(Turns, RunningOutOfTimeCostsACardAndTheNextDraw) {
  match.Give(p1, kDie4);
  // Player 1 loses the only card at once. The missed draw shows when player 1 is next to play, and
  // finishing that turn in time sets the skip count back to 0.
  match.NextTurn(TurnSkipType::TimeOver);
  EXPECT_EQ(p1.cardHand.totalOwnCardCount(), 0);
  const auto next = match.NextTurn();
  EXPECT_EQ(next->drawState, StartTurnDrawState::CannotDrawPenalty);
  EXPECT_EQ(next->turnSkipCount, 1);
  match.NextTurn();
  EXPECT_EQ(p1.skipCount, 0);
}

TEST_F(Turns, TheFinalMagicOfABossWinsOverTheRepeatingOne) {
  using enum TurnInfoResponseEvent::WantedMagic;
  // Player 2 counts only its own turns. The second and sixth call for the repeating magic, and the
  // fourth is a multiple of 2 but calls for the final one. The second expectation in the loop
  // covers player 1, who has no magic.
  p2.TurnMagic = TurnMagic{.repeatMagicTurn = 2, .overMagicTurn = 4};
  for (const auto due : {None, Repeat, None, Final, None, Repeat}) {
    EXPECT_EQ(match.NextTurn()->wantedMagicFlag, due);
    EXPECT_EQ(match.NextTurn()->wantedMagicFlag, None);
  }
}

// The row is keyed to behaviour 2, so it takes effect in the turn after the opening one. It fixes
// the card, the die of 2, the monster dice and the magic circle. No fixture is used because the
// script and the tutorial flag must be in the setup before the match is built.
TEST(Tutorial, TheScriptTakesThePlaceOfEveryDraw) {
  MatchSetup setup = EngineSetup(
      {{"TutorialFlow",
        "behaviourCount,turnTakeCardID,turnUseDiceNumber,monsterDiceNumbers,magicCircleID\n2,19100001,2,1;6,77",
        true}});
  setup.isTutorial = true;
  TestMatch match(setup);
  const auto turn = match.NextTurn();
  ASSERT_EQ(turn->appendCardDatas.size(), 1u);
  EXPECT_EQ(turn->appendCardDatas[0]->id(), kDie4);
  EXPECT_EQ(match.Play(turn->appendCardDatas[0])->diceResult->baseDiceNumber, 2);
  EXPECT_EQ(match.Ask<SelectMagicIDRequestEvent>()->magicID, 77u);
  EXPECT_EQ(match.TakeDraws(), 0u);

  match.SetBlock(3, tables::BlockType::MonsterNest);
  match.p2().BlockNumber = 3;
  // Starts the count afresh, so that the last expectation covers the arrival alone.
  match.TakeDraws();
  EXPECT_THAT(match.Ask<MoveDoneRequestEvent>()->monsterDiceNumbers->winDiceNumbers, testing::ElementsAre(1, 6));
  EXPECT_EQ(match.TakeDraws(), 0u);
}

// The end of the turn in which the bomb came leaves player 1 at 50. At the next end it costs 3,
// plus 2 for each of the two strikes, so 43 remain. The die is no special card and survives.
TEST_F(TurnEnd, AFoxBombWaitsATurnAndThenBurnsTheSpecialCards) {
  for (const TestCard card : {kFoxBomb, kStrike, kStrike, kDie4}) match.Give(p1, card);
  match.NextTurn();
  EXPECT_EQ(p1.HP.Value(), 50);
  match.NextTurn();
  match.Ask<TurnEndRequestEvent>();
  EXPECT_EQ(p1.HP.Value(), 50 - (3 + 2 * 2));
  EXPECT_EQ(p1.cardHand.specialCardCount(), 0);
  EXPECT_TRUE(p1.cardHand.HasPlayerCardWithID(kDie4));
  EXPECT_TRUE(p1.playerStatusEffectController.HasSkipTurnStatusEffect());
}

// With 7 coins the loss is 6 HP, and with none, as in the last test here, it is 20. Both fit 2 HP
// for each coin missing from a toll of 10.
TEST_F(TurnEnd, AnUnpaidTollHurtsByWhatIsMissing) {
  match.Give(p1, kPirateToll);
  p2.Coin = 7;
  match.Ask<TurnEndRequestEvent>();
  EXPECT_EQ(p2.HP.Value(), 44);
}

// The hit of 10 becomes 20 and all 20 come back. Were it returned before the doubling, player 1
// would end at 40.
TEST_F(TurnEnd, RiskDoublesTheDamageBeforeItIsReturned) {
  match.Give(p2, kRisk);
  match.Give(p2, kReturnDamage);
  match.Play(match.Give(p1, kStrike));
  match.Ask<TurnEndRequestEvent>();
  EXPECT_EQ(p2.HP.Value(), 30);
  EXPECT_EQ(p1.HP.Value(), 30);
}

TEST_F(TurnEnd, WaitsForTheEndOfAnExtraTurn) {
  match.Give(p1, kPirateToll);
  match.Give(p1, kWindShoes);
  p2.Coin = 0;
  // The turn ends that follow are not the last of player 1, so neither the shoes nor the toll may
  // act yet, although the turn end is still answered.
  match.game().oneMorePlayerTurn = true;
  EXPECT_FALSE(match.Ask<ActionDoneRequestEvent>()->windShoesCardUseData);
  const auto end = match.Ask<TurnEndRequestEvent>();
  EXPECT_TRUE(end->behaviourResult);
  EXPECT_EQ(p2.HP.Value(), 50);

  // This starts the extra turn and the next call finishes it. Only then do the held cards act: the
  // shoes bring a die and the unpaid toll takes 20 HP.
  match.Ask<TurnInfoRequestEvent>();
  match.NextTurn();
  EXPECT_TRUE(p1.cardHand.HasPlayerCardWithID(kDie4)) << "the shoes reward standing still";
  EXPECT_EQ(p2.HP.Value(), 30);
}

}  // namespace
}  // namespace orvane::rules
