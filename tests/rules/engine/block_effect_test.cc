/*
 * Plays the effects of blocks, monsters, prisons, counter cards, the dealer and the death match
 * through a whole test match. A test sets the board, the hand or edited sheets, sends a request or
 * calls a shared rule, and checks both the response and the players' state. A response can lead to
 * further arrivals, which ArrivalsAfterBlock and ArrivalsAfterCapture work out from it. Blocks,
 * Capture, Attacks and Dealer are one fixture under several names, so they differ only in how the
 * tests are grouped. Tests that need their own sheets build a TestMatch instead.
 */
#include "rules/effects/shared_rules.h"
#include "rules/engine/engine_fixture.h"

namespace orvane::rules {
namespace {

using namespace test;
using tables::BlockType;
using testing::ElementsAre;
using Blocks = EngineTest;
using Capture = EngineTest;
using Attacks = EngineTest;
using Dealer = EngineTest;

// The heal of 10 grows by the blessed rate of 25 percent to 12.5 and gives 12, while the blessed
// trap costs 1 hit point. Either use turns the block back into a basic one.
TEST_F(Blocks, ABlessingRoundsAHealDownAndATrapUp) {
  for (const auto& [type, hp] : {std::pair(BlockType::AddHP, 62), {BlockType::Trap, 49}}) {
    match.SetBlock(3, type);
    match.board().FindBlock(3)->BlessBlock(1);
    UseBlock(p1, 3);
    EXPECT_EQ(p1.HP.Value(), hp);
    EXPECT_TRUE(match.board().FindBlock(3)->Is(BlockType::Basic));
  }
}

// The arrival at the far portal carries PortalBlockUsed. Handing that flag back with the next
// request keeps block 19 from acting; without it the player could be sent straight on again.
TEST_F(Blocks, APortalCarriesOnce) {
  const Arrivals next = ArrivalsAfterBlock(*UseBlock(p1, 7));
  EXPECT_EQ(p1.BlockNumber, 19u);
  ASSERT_THAT(next, ElementsAre(Arrival{1, ForceMoveType::NoForceMove, PrevStateOption::PortalBlockUsed}));
  BlockEffectRequestEvent request;
  request.prevStateOption = next[0].prevStateOption;
  EXPECT_FALSE(UseBlock(p1, 19, request)->didProcessedBlockEffect);
  EXPECT_EQ(p1.BlockNumber, 19u);
}

// The player on the block asks to strike player 2, but since player 2 holds the block, the 10
// damage falls on the asker.
TEST_F(Blocks, ACapturedAttackBlockStrikesForItsCaptor) {
  match.SetBlock(3, BlockType::Attack);
  match.board().FindBlock(3)->CaptureBlock(2);
  BlockEffectRequestEvent request;
  request.targetPlayerNumber = 2;
  UseBlock(p1, 3, request);
  EXPECT_EQ(p1.HP.Value(), 40);
  EXPECT_EQ(p2.HP.Value(), 50);
}

// Needs the first player to stand on the monster's block with the arrival already settled, since
// the arrival rolls the winning faces. The unique number picks out the card just given, even if
// the hand holds another of its kind.
std::shared_ptr<PlayerBlockEffectSpecialArg_Monster> Fight(TestMatch& match, TestCard card) {
  BlockEffectRequestEvent request;
  request.monsterBattleStatus = MonsterBattleStatus::UseCard;
  request.playerCardID = card;
  request.playerCardUniqueNumber = match.Give(match.p1(), card)->uniqueNumber;
  return As<PlayerBlockEffectSpecialArg_Monster>(match.Ask(request)->specialArg);
}

// A count of 9 is capped at the six faces of a die. With no winning face the fight is lost and
// costs the monster's ap, 50 - 6 = 44; with six, no roll can lose.
TEST(Monsters, FallToAWinningFaceAndNeverHaveMoreThanSix) {
  for (const auto& [count, faces] : {std::pair("0", 0u), {"9", 6u}}) {
    TestMatch match(EngineSetup({{"CharacterInfo", std::string("id,ap,winDiceCount\n10150011,6,") + count}}));
    match.SetBlock(3, BlockType::MonsterNest);
    match.board().FindBlock(3)->blockMonsterId = 10150011;
    match.p1().BlockNumber = 3;
    match.TakeDraws();
    EXPECT_EQ(match.Ask<MoveDoneRequestEvent>()->monsterDiceNumbers->winDiceNumbers.size(), faces);
    EXPECT_EQ(match.TakeDraws(), 5u + 1u) << "the shuffle of a die, and the count";
    EXPECT_EQ(Fight(match, kDie4)->isMonsterBattleWin, faces > 0);
    EXPECT_EQ(match.p1().HP.Value(), faces > 0 ? 50 : 44);
  }
}

TEST(Monsters, AddWinningFacesUntilTheNextTurnAndDrawNothingForAnUnknownMonster) {
  TestMatch match;
  MonsterAttackDiceNumber& dice = match.game().playerAttackDiceNumber();
  // Drops the draws made in setting up, so that the zero below speaks for these calls alone.
  match.TakeDraws();
  EXPECT_THAT(dice.GenerateDiceNumberWithCount(3)->winDiceNumbers, ElementsAre(1, 2, 3)) << "not shuffled yet";
  // Faces add up over calls, 3 + 2 = 5, until the reset clears them.
  EXPECT_EQ(dice.GenerateDiceNumberWithCount(2)->winDiceNumbers.size(), 5u);
  dice.ResetDiceNumber();
  EXPECT_TRUE(dice.GenerateDiceNumberWithMonsterID(404)->winDiceNumbers.empty());
  EXPECT_EQ(match.game().magicBookStack().SelectRandomMagic(9), 0u) << "no magic of that level";
  EXPECT_EQ(match.TakeDraws(), 0u);
  EXPECT_NE(match.game().magicBookStack().SelectRandomMagic(1), 0u);
  EXPECT_EQ(match.TakeDraws(), 1u);
}

TEST_F(Blocks, RefillingTheHandKeepsTheMonsterForARematch) {
  match.SetBlock(3, BlockType::MonsterNest);
  match.Give(p1, kGreatLuck);
  EXPECT_EQ(Arrive(p1, 3)->monsterDiceNumbers->winDiceNumbers.size(), 5u);
  // The card's row has an action value of 2, which is the number of cards added. The battle is
  // left open: the nest stays and no hit points are lost.
  const auto battle = Fight(match, kGenDice);
  EXPECT_TRUE(battle->isRematchMonster);
  EXPECT_EQ(battle->addCardsUsingSpecialCard.size(), 2u);
  EXPECT_TRUE(match.board().FindBlock(3)->Is(BlockType::MonsterNest));
  EXPECT_EQ(p1.HP.Value(), 50);
}

// The item's value 6 leads to the usage row 6, ItemBoxLv3, and that pile holds only card 19100005,
// kTriple. The die in ShopSlot1 is there to show a wrong choice of pile.
TEST(ItemBoxes, ACardItemDrawsFromThePileThatItsValueNames) {
  TestMatch match(EngineSetup(
      {{"ItemData", "id,blockLevel,itemType,itemValue\n1,1,Card,6", true},
       {"UsageTypeInfo", "id,usageType\n6,ItemBoxLv3", true},
       {"MapDeckSetInfo", "id,cardId,usageType\n10700001,19100001,ShopSlot1\n10700001,19100005,ItemBoxLv3", true}}));
  match.SetBlock(3, BlockType::ItemBox);
  match.p1().BlockNumber = 3;
  BlockEffectRequestEvent request;
  request.playerNumber = 1;
  const auto found = match.Ask(request);
  EXPECT_EQ(found->itemID, 1u);
  ASSERT_NE(found->playerCardData, nullptr);
  EXPECT_EQ(found->playerCardData->id(), kTriple);
}

// Player 1 catches player 2 on block 5 and the prisoner is moved to block 1. As the prisoner
// misses a turn, player 1 is next again.
TEST_F(Capture, WhoWalksInCatches) {
  p2.BlockNumber = 5;
  EXPECT_TRUE(UseBlock(p1, 5)->didProcessedBlockEffect);
  EXPECT_EQ(p2.prisonStatusType(), PrisonStatusType::InPrisonEnemyBase);
  EXPECT_EQ(p2.BlockNumber, 1u);
  EXPECT_EQ(match.NextTurn()->playerNumber, 1u) << "the prisoner rests a turn";
}

// A forced move reverses the roles: the one who lands on the occupied block goes to prison, on
// block 13.
TEST_F(Capture, WhoIsThrownInIsCaught) {
  p2.BlockNumber = 5;
  BlockEffectRequestEvent request;
  request.forceMoveType = ForceMoveType::ForceMoveByMagic;
  EXPECT_FALSE(UseBlock(p1, 5, request)->didProcessedBlockEffect);
  EXPECT_TRUE(p1.IsInPrison());
  EXPECT_EQ(p1.BlockNumber, 13u);
}

// The card sends player 2 to block 13 and is spent. The second capture therefore meets only the
// blockade, which still moves player 2 to block 1 but without imprisonment.
TEST_F(Capture, ACardOrABlockadeKeepsTheCaughtOutOfPrison) {
  const Arrival freed{2, ForceMoveType::NoForceMove, PrevStateOption::PrisonBreaked};
  p2.BlockNumber = 5;
  match.Give(p2, kAvoidPrison);
  EXPECT_THAT(ArrivalsAfterCapture(*UseBlock(p1, 5), match.game()), ElementsAre(freed));
  EXPECT_EQ(p2.BlockNumber, 13u);

  p2.BlockNumber = 5;
  p1.EnableBlockBase(2);
  EXPECT_THAT(ArrivalsAfterCapture(*UseBlock(p1, 5), match.game()), ElementsAre(freed));
  EXPECT_EQ(p2.BlockNumber, 1u);
  EXPECT_FALSE(p2.IsInPrison());
}

TEST_F(Capture, OnlyAPlayerWhoStayedFreeArrivesAgain) {
  using enum MoveToPrisonResultType;
  const Arrival freed{2, ForceMoveType::NoForceMove, PrevStateOption::PrisonBreaked};
  // The responses are built by hand so that results can be tried without playing them. Seat 7
  // belongs to nobody and must give no arrival, even with a result that means freedom.
  const std::pair<MoveToPrisonResultType, uint32_t> cases[] = {
      {EscapedByKeyCard, 2}, {AvoidedByCard, 2}, {NoPrisonInByBlockBase, 2},
      {PrisonIn, 2},         {Unknown, 2},       {AvoidedByCard, 7}};
  for (const auto& [result, seat] : cases) {
    BlockEffectResponseEvent response;
    response.prisonProcessBeforeBlockEffect = std::make_shared<ProcessBlockEffectPrison>();
    response.prisonProcessBeforeBlockEffect->moveToPrisonData = std::make_shared<MoveToPrisonData>();
    response.prisonProcessBeforeBlockEffect->moveToPrisonData->resultType = result;
    response.prisonProcessBeforeBlockEffect->moveToPrisonData->playerNumberMoveToPrison = seat;
    const bool arrives = seat == 2 && result != PrisonIn && result != Unknown;
    EXPECT_EQ(ArrivalsAfterCapture(response, match.game()), arrives ? Arrivals{freed} : Arrivals{})
        << static_cast<int>(result) << ' ' << seat;
  }
  EXPECT_TRUE(ArrivalsAfterCapture(BlockEffectResponseEvent{}, match.game()).empty());
}

TEST_F(Capture, CounterJailThrowsTheCatcherOntoThePrisonersFort) {
  p2.BlockNumber = 5;
  match.Give(p2, kCounterJail);
  EXPECT_THAT(ArrivalsAfterCapture(*UseBlock(p1, 5), match.game()), ElementsAre(Arrival{1}));
  EXPECT_EQ(p1.BlockNumber, 13u);
}

// One pass of the loop takes two turns, the opponent's and then the prisoner's own, and adds a
// face to those that open the prison, from 3 to 4. Roll acts for the current player, so it has to
// follow the prisoner's turn.
TEST_F(Capture, ThePrisonOpensWiderEachTurn) {
  match.Play(match.Give(p1, kSelfJail));
  UseBlock(p1, 13);
  EXPECT_FALSE(p1.IgnoreTurnStatus.IsOn) << "who comes willingly does not rest";
  for (const auto& [faces, bail] : {std::pair(3u, BailState::BailAvailable), {4u, BailState::CannotBail}}) {
    match.NextTurn();
    const auto turn = match.NextTurn();
    EXPECT_EQ(turn->prisonExitNumbers.size(), faces);
    EXPECT_EQ(turn->bailState, bail);
  }
  const auto roll = Roll(kDie4, 0);
  EXPECT_FALSE(roll->isEscapedPrison);
  EXPECT_EQ(roll->totalMoveCount, 0);
}

// Bail costs the whole purse of 20 and makes all six faces open the prison, so the 4 both frees
// the player and counts as the move.
TEST_F(Capture, BailTakesEveryCoinForATurnInWhichAnyDieFrees) {
  UseBlock(p1, 13);
  match.Ask<EscapePrisonWithBailRequestEvent>();
  EXPECT_EQ(p1.Coin, 0);
  const auto turn = match.NextTurn();
  EXPECT_TRUE(turn->isEnablePrisonBail);
  EXPECT_EQ(turn->prisonExitNumbers.size(), 6u);
  EXPECT_EQ(Roll(kDie4, 4)->totalMoveCount, 4);
  EXPECT_FALSE(p1.IsInPrison());
}

// Player 2 counters the attack, player 1 counters that, and player 2 counters once more. Player 1
// has no card left and takes the 10 damage.
TEST_F(Attacks, CountersAnswerCountersUntilOneSideHasNone) {
  match.Give(p1, kCounter);
  match.Give(p2, kCounter);
  match.Give(p2, kCounter);
  EXPECT_EQ(DirectAttackToPlayer(p1, &p2, nullptr, 1)->attackResultType, DirectAttackResultType::AttackFailedWithCard);
  EXPECT_EQ(p1.HP.Value(), 40);
  EXPECT_EQ(p2.HP.Value(), 50);
  EXPECT_EQ(p1.cardHand.totalOwnCardCount() + p2.cardHand.totalOwnCardCount(), 0);
}

// Half of 5 is 2.5 and becomes 2, half of 7 is 3.5 and becomes 4. A full discount still leaves a
// price of 1, but a card without a price stays at 0.
TEST_F(Dealer, DiscountsRoundHalvesToEvenAndNeverReachZero) {
  const auto& cards = match.tables().actionCardDataTable();
  EXPECT_EQ(CalculateDiscountedCardPrice(cards.FindCard(kDie4), 50), 2);
  EXPECT_EQ(CalculateDiscountedCardPrice(cards.FindCard(kStrike), 50), 4);
  EXPECT_EQ(CalculateDiscountedCardPrice(cards.FindCard(kStrike), 100), 1);
  EXPECT_EQ(CalculateDiscountedCardPrice(cards.FindCard(kDouble), 0), 0);
}

// The die sells for 3 and kCostly costs 24 against a purse of 20. Listed twice, the die would
// bring 26 if it were counted twice; counted once it brings 23, so the deal is refused and hand
// and coins stay as they were.
TEST_F(Dealer, ADealBeyondThePurseChangesNothing) {
  const PlayerCardDataPtr die = match.Give(p1, kDie4);
  const std::vector<uint32_t> wanted{kCostly};
  EXPECT_FALSE(BuyCardFromShop(p1, wanted, {die, die}, 0, DealCardSourceType::Card)) << "a card sells only once";
  EXPECT_THAT(p1.cardHand.GenerateAllCardsList(), ElementsAre(die));
  EXPECT_EQ(p1.Coin, 20);
  EXPECT_EQ(match.TakeDraws(), 0u);

  // At the fort the die brings 6, so the purse reaches 26 and the change is 6 - 24 = -18.
  EXPECT_EQ(BuyCardFromShop(p1, wanted, {die}, 0, DealCardSourceType::BaseSkill)->addCoin, -18) << "a fort pays double";
  EXPECT_EQ(p1.Coin, 2);
}

// One slot is free. The unknown card 12345 neither costs anything nor takes the slot, kStrike
// fills it for 7, and kCostly no longer fits and is not charged.
TEST_F(Dealer, ChargesOnlyForWhatFitsInTheHand) {
  while (p1.cardHand.GetLeftCardSlotCount() > 1) match.Give(p1, kDouble);
  const std::vector<uint32_t> wanted{12345, kStrike, kCostly};
  EXPECT_EQ(BuyCardFromShop(p1, wanted, {}, 0, DealCardSourceType::Card)->addCoin, -7);
}

// There is no pile for the first slot, so the two offers belong to slots 2 and 3. Activating two
// covers slots 1 and 2, which leaves the second offer inactive. Three visits use up the three
// cards of slot 2.
TEST(PublicPiles, HandOutEveryCardBeforeAnyRepeatsAndKeepTheirSlots) {
  TestMatch match(EngineSetup({{"MapDeckSetInfo",
                                "id,cardId,usageType\n10700001,19100001,ShopSlot2\n10700001,19100002,"
                                "ShopSlot2\n10700001,19100003,ShopSlot2\n10700001,19100008,ShopSlot3",
                                true}}));
  DealerSellListRequestEvent request;
  request.numActivateCards = 2;
  std::vector<uint32_t> offered;
  for (int visit = 0; visit < 3; ++visit) {
    const auto offers = match.Ask(request)->sellItemIDs;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(offers[0].isActive);
    EXPECT_FALSE(offers[1].isActive);
    offered.push_back(offers[0].cardID);
  }
  EXPECT_THAT(offered, testing::UnorderedElementsAre(kDie4, kDouble, kReverse));
  EXPECT_EQ(match.TakeDraws(), 0u);
  // The fourth visit finds that pile used up; shuffling its three cards again takes two draws, and
  // the single card of slot 3 needs none.
  match.Ask(request);
  EXPECT_EQ(match.TakeDraws(), 2u);
}

// The sheet sets the change for turn 2, so the second call to NextTurn brings it. The set holds
// only traps, yet block 5, where player 2 stands, becomes basic.
TEST(DeathMatch, RebuildsTheBoardAroundThePlayersWhenItsRoundBegins) {
  TestMatch match(EngineSetup({{"DeathMatchBlockSet", "setID,blockIDList\n900,10200091"},
                               {"DeathMatchTurnData", "mapID,turn,setIds\n10700001,2,900", true}}));
  match.p2().BlockNumber = 5;
  EXPECT_FALSE(match.NextTurn()->isChangeAllBlocksForDeathMatch);
  EXPECT_TRUE(match.NextTurn()->isChangeAllBlocksForDeathMatch);
  EXPECT_EQ(match.board().GetCountBlocksWithType(BlockType::Trap), 19);
  EXPECT_TRUE(match.board().FindBlock(5)->Is(BlockType::Basic));
}

}  // namespace
}  // namespace orvane::rules
