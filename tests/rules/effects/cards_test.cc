/*
 * Plays cards and magics in small two-player matches and compares both heroes before and after.
 * Most card tests build a table row with RowOf, run it through Dispatch or ApplyCard, and read the
 * outcome with StandingOf; others go through match.Play or match.Ask to include the surrounding
 * rules. Magics are applied directly with ApplyMagicBookEffect. Many tests also count random
 * draws, because an effect can reach the right result and still use the wrong number of them.
 * TakeDraws resets that count, so its place in a test decides what is measured.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rules/effects/effect_registry.h"
#include "rules/events/card_args.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_stat_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/events/move_results.h"
#include "rules/events/player_card_data.h"
#include "rules/support/test_match.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/magic_data_table.h"

namespace orvane::rules {
namespace {

using tables::BlockType;
using tables::CardAction;
using test::TestMatch;

// The card used to fill hands; SmallChaos counts it as a die.
constexpr uint32_t kOne = 30300001;

/// What a card or magic can change about a hero. The defaults are those of the plain hero.
struct Standing {
  int hp = 50;
  int ap = 10;
  int coins = 20;
  uint32_t block = 0;  ///< 0 is the hero's own fort.
  int cards = 0;

  bool operator==(const Standing&) const = default;
  // GoogleTest finds this overload by the type of its argument and prints the named values, not
  // raw bytes, when a comparison fails.
  friend void PrintTo(const Standing& s, std::ostream* out) {
    *out << fmt::format("hp {} ap {} coins {} block {} cards {}", s.hp, s.ap, s.coins, s.block, s.cards);
  }
};

// Folds a hero's own fort into 0, so that a default Standing fits both heroes although their forts
// are 1 and 13. A hero on the other's fort keeps the real number.
Standing StandingOf(const Player& player) {
  return {player.HP.Value(), player.AP.Value(), player.Coin,
          player.BlockNumber == player.BasecampBlockId ? 0 : player.BlockNumber, player.cardHand.totalOwnCardCount()};
}

void Arrange(TestMatch& match, Player& player, const Standing& standing) {
  player.HP.SetBase(standing.hp);
  player.AP.SetBase(standing.ap);
  player.Coin = standing.coins;
  if (standing.block != 0) player.BlockNumber = standing.block;
  // Adds to the hand without emptying it, so the hero must start with no cards for the count to
  // match the Standing.
  for (int i = 0; i < standing.cards; ++i) match.Give(player, kOne);
}

tables::ActionCardData RowOf(CardAction action, std::vector<int> values = {}, std::vector<int> values2 = {}) {
  tables::ActionCardData row;
  row.category = tables::CardCategory::SpecialNormal;
  row.action = action;
  // The number lists are filled directly and the text fields stay empty. A test whose effect reads
  // the text, such as actionValues2, has to set it on the row.
  row.listActionIntValues = std::move(values);
  row.listAction2IntValues = std::move(values2);
  return row;
}

/// Runs the registry for a card of this row, played by player 1 at player 2. The row must outlive the match.
UsePlayerCardResponseEvent Dispatch(TestMatch& match, const tables::ActionCardData& row,
                                    CardUseStatus status = CardUseStatus::Success) {
  UsePlayerCardResponseEvent response;
  const PlayerCardDataPtr card = match.p1().cardHand.AddPlayerCard(row);
  // A played card has left the hand when its effect runs. If it stayed, every hand count and the
  // limit of eight would be off by one.
  match.p1().cardHand.RemovePlayerCard(card);
  response.cardUseData = std::make_shared<CardUseData>(status, card, 1);
  // Drops the draws made while the match was arranged, so the next TakeDraws counts the effect
  // alone.
  match.TakeDraws();
  if (status == CardUseStatus::Success)
    UsePlayerCard(response, *response.cardUseData, match.p1(), &match.p2(), match.game());
  else
    UsePlayerCard_FailedProbability(response, *response.cardUseData, match.p1(), &match.p2(), match.game());
  return response;
}

/// Applies the effect of a card with these values, from player 1 at player 2, and answers the draws it made.
uint32_t ApplyCard(TestMatch& match, CardAction action, std::vector<int> values = {}, std::vector<int> values2 = {}) {
  const tables::ActionCardData row = RowOf(action, std::move(values), std::move(values2));
  Dispatch(match, row);
  return match.TakeDraws();
}

/// Rows that take every special card out of the reach of a transmutation.
std::string WithoutCreateGrades() {
  const TestMatch starter;
  std::string rows;
  // Writes one line of the form "id,0" for each special card and no header; the caller puts the
  // column names in front.
  for (const tables::ActionCardData* card : starter.tables().actionCardDataTable().FunctionCardList)
    rows += fmt::format("{},0\n", card->id);
  return rows;
}

// The user is player 1 and the target is player 2.
struct Sides {
  Standing user;
  Standing target;
};

struct CardCase {
  CardAction action;
  std::vector<int> values;
  Sides before;
  Sides after;
  uint32_t draws = 0;
  // Last and with a default, so cases without second values can leave it out.
  std::vector<int> values2 = {};
};

void CheckCards(std::initializer_list<CardCase> cases) {
  // The same action appears in several cases, so the number tells them apart in a failure message.
  int number = 0;
  for (const CardCase& each : cases) {
    SCOPED_TRACE(fmt::format("case {}: {}", ++number, EnumName(each.action)));
    // A new match for each case keeps the stats, hands and draws of one case out of the next.
    TestMatch match;
    Arrange(match, match.p1(), each.before.user);
    Arrange(match, match.p2(), each.before.target);
    EXPECT_EQ(ApplyCard(match, each.action, each.values, each.values2), each.draws);
    EXPECT_EQ(StandingOf(match.p1()), each.after.user);
    EXPECT_EQ(StandingOf(match.p2()), each.after.target);
  }
}

// Percentages are taken from the user's attack of 10: 150 gives 15 damage and 300 gives 30.
// HalfLife rounds up, so 5 becomes 3 and a hero at 1 survives. Bloodsucker heals for its damage of
// 10, but gives nothing when the target dies of it.
TEST(Cards, DealTheirDamage) {
  using enum CardAction;
  // CardCountAttack hits whoever holds more cards, and both on a tie, for 2 a card: 4 against 2
  // costs the user 8. Robbery takes the whole purse when it covers the price of 10; a purse of 7
  // is left alone and the missing 3 are dealt as damage. NinjaAssassin works from two blocks away
  // but not from four, and leaves the target at least 1 health.
  CheckCards({
      {MultipleAttack, {150}, {}, {{}, {.hp = 35}}},
      {BurnBlade, {2}, {{}, {.cards = 3}}, {{}, {.hp = 40, .cards = 1}}, 2},
      {GoldenSword, {4}, {{}, {.coins = 5}}, {{}, {.hp = 40, .coins = 0}}},
      {WeaponBreak, {300, 6}, {}, {{.ap = 6}, {.hp = 20}}},
      {ThunderStorm, {18}, {{.hp = 18}}, {{.hp = 0}}},
      {CardCountAttack, {2}, {{.cards = 3}, {.cards = 3}}, {{.hp = 44, .cards = 3}, {.hp = 44, .cards = 3}}},
      {CardCountAttack, {2}, {{.cards = 4}, {.cards = 2}}, {{.hp = 42, .cards = 4}, {.cards = 2}}},
      {HalfLife, {}, {{.hp = 5}, {.hp = 1}}, {{.hp = 3}, {.hp = 1}}},
      {Bloodsucker, {}, {}, {{.hp = 60}, {.hp = 40}}},
      {Bloodsucker, {}, {{}, {.hp = 10}}, {{}, {.hp = 0}}},
      {SpentAllGoldAndAttack, {3}, {{.coins = 5}}, {{.coins = 0}, {.hp = 49}}, 0, {10}},
      {SpentAllGoldAndAttack, {0}, {}, {}, 0, {10}},
      {Robbery, {10}, {{}, {.coins = 7}}, {{}, {.hp = 47, .coins = 7}}},
      {Robbery, {10}, {{}, {.coins = 12}}, {{.coins = 32}, {.coins = 0}}},
      {NinjaAssassin, {100}, {{.block = 11}, {.hp = 5}}, {{.block = 11}, {.hp = 1}}},
      {NinjaAssassin, {50}, {{.block = 9}}, {{.block = 9}}},
      {ChainSickle, {6}, {{.block = 4}}, {{.block = 4}, {.hp = 44, .block = 5}}},
  });
}

// Peers compute these in single precision, so the last bit shows.
TEST(Cards, RoundAsSinglePrecisionDoes) {
  using enum CardAction;
  // Berserk turns a share of health into attack, rounded down: 30 percent of 9 is 2.7, so 2 points
  // move. For 10 percent of 10 nothing moves, because the single-precision result stays below 1.
  CheckCards({
      {Berserk, {10}, {{.hp = 10}}, {{.hp = 10}}},
      {Berserk, {30}, {{.hp = 9}}, {{.hp = 7, .ap = 12}}},
      {Gangsta, {900}, {}, {{.coins = 22}, {.hp = 41, .coins = 18}}},
  });
}

// A hand holds eight cards at most and the surplus is lost. GenDice still makes its three draws
// with room for one card, and a CardSteal by a full hand takes two cards from the target without
// adding any.
TEST(Cards, ChangeStatsAndHandsWithTheirDraws) {
  using enum CardAction;
  // AddAPWithCoins buys at 3 coins a point: 10 coins give 3 attack and leave 1.
  // ChangeOneCardToSpecialCard makes two draws when it has a card to change, and none with an
  // empty hand.
  CheckCards({
      {AddHp, {7}, {}, {{.hp = 57}}, 1},
      {AddAPWithCoins, {3}, {{.coins = 10}}, {{.ap = 13, .coins = 1}}},
      {GambleCoin, {0, 2, 3}, {}, {{.coins = 40}}, 0, {0, 30}},
      {GambleCoin, {2, 2}, {}, {{.coins = 40}}, 1, {1, 1}},
      {ChangeCoins, {}, {{.coins = 7}, {.coins = 0}}, {{.coins = 0}, {.coins = 7}}},
      {APChange, {}, {{.ap = 3}}, {{}, {.ap = 3}}},
      {HPChange, {}, {{.hp = 3}}, {{}, {.hp = 3}}},
      {ChangeHands, {}, {{}, {.cards = 3}}, {{.cards = 3}}},
      {CardSteal, {2}, {{}, {.cards = 1}}, {{.cards = 1}}, 1},
      {CardSteal, {2}, {{.cards = 8}, {.cards = 3}}, {{.cards = 8}, {.cards = 1}}, 2},
      {CopyEnemyOneCard, {}, {{}, {.cards = 1}}, {{.cards = 1}, {.cards = 1}}},
      {GenDice, {3}, {{.cards = 7}}, {{.cards = 8}}, 3},
      {GenDiceReverse, {}, {{.cards = 7}}, {{.cards = 8}}, 1},
      {GiveCards, {kOne, kOne, kOne}, {{}, {.cards = 6}}, {{}, {.cards = 8}}},
      {MakePill, {1}, {{}, {.cards = 6}}, {{}, {.cards = 8}}, 2},
      {ChangeOneCardToSpecialCard, {}, {{.cards = 2}}, {{.cards = 2}}, 2},
      {ChangeOneCardToSpecialCard, {}, {}, {}},
      {EgoDuel, {kOne, kOne}, {{}, {.cards = 8}}, {{.cards = 1}, {.cards = 8}}},
      {CharityTrip, {}, {}, {{.coins = 0}, {.coins = 40}}},
      {EgoRunaway, {kOne}, {{}, {.cards = 2}}, {{}, {.cards = 8}}, 0, {kOne}},
      {RussianRoulette, {}, {}, {{.block = 13, .cards = 8}, {.block = 1, .cards = 8}}},
  });
}

TEST(Cards, EveryDieOnlyRollsOneOfItsFaces) {
  using enum CardAction;
  for (const CardAction action :
       {RollDice, RollDiceDouble, RollDiceReverse, RollDiceDnR, RollDiceTriple, RollDicePlus}) {
    SCOPED_TRACE(EnumName(action));
    TestMatch match;
    // Both faces are 4, so the result is known whichever one is drawn, while the draw itself still
    // happens and can be counted.
    const tables::ActionCardData row = RowOf(action, {4, 4});
    const UsePlayerCardResponseEvent played = Dispatch(match, row);
    ASSERT_TRUE(played.diceResult);
    EXPECT_EQ(played.diceResult->baseDiceNumber, 4);
    EXPECT_EQ(match.TakeDraws(), 1u);
    // Playing the die reports the roll without moving the hero, so the standing must be unchanged.
    EXPECT_EQ(StandingOf(match.p1()), Standing{});
  }
}

TEST(Cards, PassiveCardsAndFailedRollsActOnlyWhereTheRulesSaySo) {
  // Passive cards do nothing here except InvSword, which strikes for 10. A failed roll does
  // nothing either, except for EgoSword, which hands the enemy a card unless it is passive.
  const struct {
    CardAction action;
    tables::CardCategory category;
    CardUseStatus status;
    Sides after;
  } cases[] = {
      {CardAction::NormalAttack, tables::CardCategory::Passive, CardUseStatus::Success, {}},
      {CardAction::InvSword, tables::CardCategory::Passive, CardUseStatus::Success, {{}, {.hp = 40}}},
      {CardAction::NormalAttack, tables::CardCategory::SpecialNormal, CardUseStatus::FailWithCardProbability, {}},
      {CardAction::EgoSword,
       tables::CardCategory::SpecialNormal,
       CardUseStatus::FailWithCardProbability,
       {{}, {.cards = 1}}},
      {CardAction::EgoSword, tables::CardCategory::Passive, CardUseStatus::FailWithCardProbability, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(
        fmt::format("{} {} {}", EnumName(each.action), EnumName(each.category), static_cast<int>(each.status)));
    TestMatch match;
    tables::ActionCardData row = RowOf(each.action);
    row.category = each.category;
    Dispatch(match, row, each.status);
    EXPECT_EQ(StandingOf(match.p1()), each.after.user);
    EXPECT_EQ(StandingOf(match.p2()), each.after.target);
  }
}

TEST(Cards, BothCleansingsNameTheCardThatWasPlayed) {
  for (const CardAction action : {CardAction::RemoveMyStatusEffectsAll, CardAction::RemoveMyStatusEffectsAllPill}) {
    TestMatch match;
    const tables::ActionCardData row = RowOf(action);
    const auto record = As<PlayerActionCardSpecialArg>(Dispatch(match, row).specialArg);
    ASSERT_TRUE(record) << EnumName(action);
    // Both actions answer with the same record type, so the record has to name the card that was
    // played and not a fixed one.
    EXPECT_EQ(record->actionType, action);
  }
}

TEST(Cards, ADieWithNothingToTurnIntoCostsOneDraw) {
  TestMatch match({.edits = {{"ActionCardData", "id,createGrade\n" + WithoutCreateGrades()}}});
  match.Give(match.p1(), kOne);
  EXPECT_EQ(ApplyCard(match, CardAction::ChangeOneCardToSpecialCard), 1u);
  // With every special card at grade 0 there is nothing to turn into. The die is lost all the
  // same, and the second draw, which would pick its replacement, is not made.
  EXPECT_EQ(match.p1().cardHand.totalOwnCardCount(), 0);
}

TEST(Cards, ASpotCheckConfiscatesUpToItsLimitWithADrawForEach) {
  // A limit of 0 means no limit: from a hand of five, 0 and 9 both take five cards and 2 takes
  // two.
  for (const auto& [limit, taken] : {std::pair(2, 2), {0, 5}, {9, 5}}) {
    SCOPED_TRACE(limit);
    TestMatch match;
    for (int i = 0; i < 5; ++i) match.Give(match.p2(), CardAction::NormalAttack);
    tables::ActionCardData row = RowOf(CardAction::SuddenCheck, {limit});
    // The replacement card is read from the text field, which RowOf does not fill.
    row.actionValues2 = std::to_string(kOne);
    const auto check = As<PlayerActionCardSpecialArg_SuddenCheck>(Dispatch(match, row).specialArg);
    ASSERT_TRUE(check);
    EXPECT_EQ(match.TakeDraws(), static_cast<uint32_t>(taken));
    EXPECT_EQ(std::ssize(check->removedCards), taken);
    EXPECT_EQ(std::ssize(check->addedCards), taken);
    EXPECT_EQ(check->addAP, -taken);
    // Each confiscated card costs the target 1 attack and is replaced, so the hand stays at five.
    // The target also ends up on the user's fort.
    EXPECT_EQ(StandingOf(match.p2()), (Standing{.ap = 10 - taken, .block = match.p1().BasecampBlockId, .cards = 5}));
  }
}

// The blocks form a ring of 24. MovedBlock pulls the target the shorter way towards the user and
// stops there: from 20 it goes up to 23, from 5 down to 2, and from 23 it halts at 1 although a
// step is left.
TEST(Cards, MoveTheHeroes) {
  using enum CardAction;
  // MovePortal goes to the nearer portal: from 23 that is 19, four blocks back, and not 7, eight
  // blocks ahead. From block 1 both are six away and 7 is taken.
  CheckCards({
      {Swap, {}, {{.block = 4}, {.block = 9}}, {{.block = 9}, {.block = 4}}},
      {MovedBlock, {3}, {{}, {.block = 20}}, {{}, {.block = 23}}},
      {MovedBlock, {3}, {{}, {.block = 5}}, {{}, {.block = 2}}},
      {MovedBlock, {3}, {{}, {.block = 23}}, {{}, {.block = 1}}},
      {MovedBlock, {3}, {{}, {.block = 4}}, {{}, {.block = 1}}},
      {MovedBlock, {0}, {{}, {.block = 20}}, {{}, {.block = 20}}},
      {MovePortal, {}, {}, {{.block = 7}}},
      {MovePortal, {}, {{.block = 23}}, {{.block = 19}}},
      {IncompleteMove, {kOne}, {{}, {.cards = 2}}, {{}, {.block = 19, .cards = 2}}},
      {ShadowMove, {}, {}, {{.block = 12}}},
      {BrokenJail, {}, {}, {{.coins = 40, .block = 13}, {.coins = 0}}},
      {ChaseHunt, {}, {}, {}},
      {TimeControl, {}, {{.block = 4}, {.block = 9}}, {}},
  });
}

TEST(Cards, AShieldStopsWhatFollowsFromAHit) {
  for (const CardAction action : {CardAction::BurnBlade, CardAction::GoldenSword, CardAction::WeaponBreak,
                                  CardAction::Bloodsucker, CardAction::Gangsta, CardAction::ChainSickle}) {
    TestMatch match;
    match.Give(match.p2(), CardAction::Shield);
    match.Give(match.p2(), kOne);
    // One set of values serves all six cards; 100 would be a full hit for the cards that read it
    // as a percentage of attack.
    ApplyCard(match, action, {100, 6});
    EXPECT_EQ(StandingOf(match.p1()), Standing{}) << EnumName(action);
    // The target held two cards, and the one left shows that the shield was spent. Cards, coins,
    // attack, health and position must otherwise be as at the start.
    EXPECT_EQ(StandingOf(match.p2()), Standing{.cards = 1}) << EnumName(action);
  }
}

TEST(Cards, ABlackOutOpensThePrisonAndLastsAsLongForBoth) {
  TestMatch match;
  // The hero is put on the enemy's fort first, since that is where a prisoner sits.
  match.p1().BlockNumber = match.p2().BasecampBlockId;
  match.p1().SetToPrison(/*isResetCount=*/true);
  match.Play(match.Give(match.p1(), CardAction::BlackOut));
  EXPECT_FALSE(match.p1().IsInPrison());
  match.NextTurn();
  EXPECT_EQ(match.NextTurn()->playerNumber, 2u);
  // Equal counts would also hold for two blockades that have both ended, so this makes sure that
  // one is still running.
  EXPECT_TRUE(match.p1().BlockBaseStatus.IsOn);
  EXPECT_EQ(match.p1().BlockBaseStatus.Count, match.p2().BlockBaseStatus.Count);
}

TEST(Cards, CleansingKeepsOnlyWhatItShould) {
  using enum tables::StatusJob;
  // Damage is harmful and EnemyHeal helpful to its bearer. DebuffOff removes the first, keeps the
  // second and adds ImmuneDebuff; the other card clears both and adds no protection. One flag
  // therefore serves both checks.
  for (const auto& [action, keepsBuff] :
       {std::pair(CardAction::DebuffOff, true), {CardAction::RemoveMyStatusEffectsAll, false}}) {
    TestMatch match;
    match.Afflict(match.p1(), Damage, 3, 3);
    match.Afflict(match.p1(), EnemyHeal, 3, 3);
    match.Play(match.Give(match.p1(), action));
    const PlayerStatusEffectController& effects = match.p1().playerStatusEffectController;
    EXPECT_FALSE(effects.FindStatusEffectElemWithJob(Damage));
    EXPECT_EQ(effects.FindStatusEffectElemWithJob(EnemyHeal) != nullptr, keepsBuff);
    EXPECT_EQ(effects.FindStatusEffectElemWithJob(ImmuneDebuff) != nullptr, keepsBuff);
  }
}

TEST(Cards, StatusCardsHoldBackWhereTheyShould) {
  // The id of a status effect row, which the cards below name through referenceID.
  constexpr uint32_t kSlow = 30100016;
  using enum CardAction;
  {
    SCOPED_TRACE("frost bite against a hand of passive cards");
    TestMatch match;
    // A shield is a passive card, so the hand is not empty and still offers nothing to freeze.
    match.Give(match.p2(), Shield);
    tables::ActionCardData row = RowOf(FrostBite);
    row.referenceID = kSlow;
    const auto frost = As<PlayerActionCardSpecialArg_FrostBite>(Dispatch(match, row).specialArg);
    ASSERT_TRUE(frost);
    EXPECT_EQ(frost->numFrostBitePossibleCards, 0);
    EXPECT_FALSE(frost->seResult);
  }
  {
    SCOPED_TRACE("a status effect taken in jail");
    TestMatch match;
    match.p1().BlockNumber = match.p2().BasecampBlockId;
    match.p1().SetToPrison(/*isResetCount=*/true);
    tables::ActionCardData row = RowOf(TakeStatusEffect);
    row.referenceID = kSlow;
    EXPECT_FALSE(Dispatch(match, row).seResult);
  }
  {
    SCOPED_TRACE("a cleansing whose protection the table lacks");
    TestMatch match;
    match.Afflict(match.p1(), tables::StatusJob::Damage, 3, 3);
    // RowOf leaves referenceID unset, so there is no protection to grant and no special record.
    // The harmful effect must go nevertheless.
    const tables::ActionCardData row = RowOf(DebuffOff);
    EXPECT_FALSE(Dispatch(match, row).specialArg);
    EXPECT_FALSE(match.p1().playerStatusEffectController.FindStatusEffectElemWithJob(tables::StatusJob::Damage));
  }
}

TEST(Cards, ABlockadeFreesItsUserFromTheEnemysJail) {
  TestMatch match;
  match.p1().BlockNumber = match.p2().BasecampBlockId;
  match.p1().SetToPrison(/*isResetCount=*/true);
  tables::ActionCardData row = RowOf(CardAction::BlockBase);
  // Becomes the count of the blockade on the enemy's fort, checked at the end.
  row.statusStackValue = 2;
  const UsePlayerCardResponseEvent played = Dispatch(match, row);
  const auto blockade = As<PlayerActionCardSpecialArg_BlockBase>(played.specialArg);
  ASSERT_TRUE(blockade && blockade->escapePrisonData);
  EXPECT_EQ(blockade->escapePrisonData->escapeType, EscapeType::EscapeByKey);
  // The escape has to refer to the very use of the card that opened the jail, so the shared
  // pointers are compared.
  EXPECT_EQ(blockade->escapePrisonData->escapeCardUseData, played.cardUseData);
  EXPECT_FALSE(match.p1().IsInPrison());
  EXPECT_TRUE(match.p2().BlockBaseStatus.IsOn);
  EXPECT_EQ(match.p2().BlockBaseStatus.Count, 2);
}

TEST(Cards, TrapsSpareTheFortsAndAWallOfFireStartsUnderItsVictim) {
  TestMatch match;
  match.p2().BlockNumber = 9;
  // Collects the blocks in the order the game reports them, which lets the checks below pin the
  // order too.
  const auto blocksOf = [&](CardAction action) {
    std::vector<uint32_t> numbers;
    const auto played = match.Play(match.Give(match.p1(), action));
    for (const auto& install : played->blockStuffInstallResults) numbers.push_back(install->targetBlockNumber);
    return numbers;
  };
  // The user stands on their own fort, so the mine under the user is left out.
  EXPECT_THAT(blocksOf(CardAction::DamageTrap), testing::ElementsAre(9u));
  // Moves the victim away from the mine on 9, so the wall starts on free blocks.
  match.p2().BlockNumber = 15;
  EXPECT_THAT(blocksOf(CardAction::FirewallTrap), testing::ElementsAre(15u, 16u, 17u));
}

TEST(Cards, MinesNeedBothHeroesOnTheBoardAndLieOnlyOffTheForts) {
  const struct {
    uint32_t userBlock;
    uint32_t targetBlock;
    // A mine goes under each hero who is off the forts at 1 and 13. Block 99 is not on the board,
    // and then nothing is laid, not even under the user on 4.
    std::vector<uint32_t> mined;
  } cases[] = {
      {4, 9, {4, 9}}, {1, 9, {9}}, {4, 13, {4}}, {1, 13, {}}, {4, 99, {}},
  };
  for (const CardAction action : {CardAction::DamageTrap, CardAction::FoxTrap}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(fmt::format("{} from {} at {}", EnumName(action), each.userBlock, each.targetBlock));
      TestMatch match;
      match.p1().BlockNumber = each.userBlock;
      match.p2().BlockNumber = each.targetBlock;
      std::vector<uint32_t> mined;
      for (const auto& install : match.Play(match.Give(match.p1(), action))->blockStuffInstallResults)
        mined.push_back(install->targetBlockNumber);
      EXPECT_EQ(mined, each.mined);
    }
  }
}

TEST(Cards, DoomsdayDrawsOneBoardAndLeavesTheOccupiedBlocks) {
  // The ids are in board order from block 1, so index 4 is block 5 and index 12 is block 13.
  const auto layout = [](TestMatch& match) {
    std::vector<uint32_t> ids;
    for (const BlockInfo* block : match.board().FindBlocksWithPredicate([](const BlockInfo&) { return true; }))
      ids.push_back(block->blockProp->id);
    return ids;
  };
  TestMatch match;
  match.p1().BlockNumber = 5;
  const std::vector<uint32_t> before = layout(match);
  EXPECT_EQ(ApplyCard(match, CardAction::DeathBlocks), 1u);
  const std::vector<uint32_t> after = layout(match);
  EXPECT_NE(after, before);
  EXPECT_EQ(after[4], before[4]) << "the user's block";
  EXPECT_EQ(after[12], before[12]) << "the enemy's fort";

  // These tables keep their header and no rows. With no set to choose from, the card makes no draw
  // and leaves the board as it was.
  TestMatch withoutSets({.edits = {{"DeathMatchBlockSet", "setID,blockIDList", true},
                                   {"DeathMatchTurnData", "mapID,turn,setIds", true}}});
  const std::vector<uint32_t> plain = layout(withoutSets);
  EXPECT_EQ(ApplyCard(withoutSets, CardAction::DeathBlocks), 0u);
  EXPECT_EQ(layout(withoutSets), plain);
}

TEST(Cards, TheGhostSwordWaitsUntilTheEnemyIsOnTheSameSide) {
  // The sword's owner stands on 9, on the side between the corners 7 and 13. Block 11 is on that
  // side and 4 is not.
  for (const auto& [enemyBlock, strikes] : {std::pair(11u, true), {4u, false}}) {
    TestMatch match;
    match.p1().BlockNumber = enemyBlock;
    match.p2().BlockNumber = 9;
    match.Give(match.p2(), CardAction::InvSword);
    EXPECT_EQ(match.NextTurn()->playerInvSwordCardData != nullptr, strikes);
  }
}

TEST(Cards, AFollowUpRepeatsAnAttackOnce) {
  TestMatch match;
  match.Give(match.p1(), CardAction::ContinuousAttack);
  match.Give(match.p1(), CardAction::ContinuousAttack);
  // Nothing has been attacked yet, so holding the card must not start a strike.
  EXPECT_FALSE(match.Ask<ActionDoneRequestEvent>()->contAttackCardUseData);
  match.Play(match.Give(match.p1(), CardAction::NormalAttack));
  match.Ask<ActionDoneRequestEvent>();
  // The attack and its repeat take 10 each. One of the two follow-up cards is spent and the other
  // stays, since a repeat is not repeated in turn.
  EXPECT_EQ(match.p2().HP.Value(), 30);
  EXPECT_EQ(match.p1().cardHand.totalOwnCardCount(), 1);
}

TEST(Cards, RebuildOnlyFreeBlocks) {
  TestMatch match;
  // The user stands on 3, which keeps that block from being rebuilt, while the free block 4 is
  // rebuilt and keeps its level of 3 without a draw.
  match.p1().BlockNumber = 3;
  match.SetBlock(3, BlockType::AddHP, 2);
  match.SetBlock(4, BlockType::AddHP, 3);
  // Of the 20 blocks between the corners, 18 are plain and need a level drawn.
  EXPECT_EQ(ApplyCard(match, CardAction::SummonMonsters), 18u);
  EXPECT_TRUE(match.board().FindBlock(3)->Is(BlockType::AddHP));
  EXPECT_EQ(match.board().FindBlock(4)->blockProp->level, 3u);
  // The 20 blocks between the corners minus the occupied one.
  EXPECT_EQ(match.board().GetCountBlocksWithType(BlockType::MonsterNest), 19);

  ApplyCard(match, CardAction::Demolition, {2});
  EXPECT_EQ(match.board().GetCountBlocksWithType(BlockType::MonsterNest), 15);
  // Four nests were torn down at 2 coins each, so 20 coins become 28.
  EXPECT_EQ(match.p1().Coin, 28);
}

TEST(Cards, EachDoesNothingHarmfulWithoutATarget) {
  const TestMatch starter;
  for (const tables::ActionCardData* card : starter.tables().actionCardDataTable().FunctionCardList) {
    TestMatch match;
    UsePlayerCardRequestEvent request;
    request.cardID = card->id;
    request.cardUniqueNumber = match.Give(match.p1(), card->id)->uniqueNumber;
    // No player has this number. The game may answer or refuse, but the other hero must keep all
    // 50 health.
    request.targetPlayerNumber = 99;
    EXPECT_TRUE(match.Ask(request) || match.refusal) << card->id;
    EXPECT_EQ(match.p2().HP.Value(), 50) << card->id;
  }
}

TEST(Magics, ChangeTheirTarget) {
  using enum tables::MagicDataTable::MagicType;
  // Balance evens out health and coins and rounds up: 5 and 8 give 7 each, 3 and 0 give 2 each.
  // Meteor burns a card with one draw, but a target killed by the hit keeps the hand and no draw
  // is made. Block 25 is past the end of the board, so the moves to it do nothing.
  const struct {
    tables::MagicDataTable::MagicType magic;
    uint32_t block;
    Sides before;
    Sides after;
    uint32_t draws = 0;
  } cases[] = {
      {Meteor, 0, {{}, {.cards = 2}}, {{}, {.hp = 41, .cards = 1}}, 1},
      {Meteor, 0, {{}, {.hp = 9, .cards = 2}}, {{}, {.hp = 0, .cards = 2}}},
      {Balance, 0, {{.hp = 5, .coins = 3}, {.hp = 8, .coins = 0}}, {{.hp = 7, .coins = 2}, {.hp = 7, .coins = 2}}},
      {Chaos, 0, {{}, {.cards = 2}}, {{}, {.cards = 8}}},
      {Teleport, 5, {}, {{}, {.block = 5}}},
      {Teleport, 25, {}, {}},
      {Blink, 25, {}, {}},
      {Telekinesis, 25, {}, {}},
      {StartingPoint, 0, {{.block = 4}, {.block = 9}}, {}},
      {Blizzard, 0, {}, {{}, {.hp = 41}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(EnumName(each.magic));
    TestMatch match;
    Arrange(match, match.p1(), each.before.user);
    Arrange(match, match.p2(), each.before.target);
    tables::MagicData row;
    row.magic = each.magic;
    row.magicIntValues = {9};

    // The same match is used for a target that does not exist and then for the real one. Any
    // change or draw made by the first call would show in the checks after the second.
    EXPECT_TRUE(As<MagicSpecialArg_Empty>(ApplyMagicBookEffect(row, match.p1(), 99, each.block, 0, match.game())));
    ApplyMagicBookEffect(row, match.p1(), 2, each.block, 0, match.game());
    EXPECT_EQ(match.TakeDraws(), each.draws);
    EXPECT_EQ(StandingOf(match.p1()), each.after.user);
    EXPECT_EQ(StandingOf(match.p2()), each.after.target);
  }
}

tables::MagicData MagicOf(tables::MagicType magic, std::vector<int> values = {}, int magicValue = 0) {
  tables::MagicData row;
  // The map-specific row in the next test refers to this id.
  row.id = 77;
  row.magic = magic;
  row.magicValue = magicValue;
  row.magicIntValues = std::move(values);
  return row;
}

TEST(Magics, AMapsOwnStrengthHoldsEvenAtZeroAndOnlyDamageTakesACustomAmount) {
  using enum tables::MagicType;
  const test::MatchSetup setup{
      .edits = {{"MapSpecificData", "mapID,targetType,targetID,level,value\n10700001,Magic,77,1,0", true}}};
  const struct {
    tables::MagicType magic;
    int customDamage;
    Standing target;
  } cases[] = {
      {Fireball, 0, {}},
      {Fireball, 5, {.hp = 45}},
      {Alchemy, 5, {}},
      {AddAP, 5, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(each.magic), each.customDamage));
    TestMatch match(setup);
    // The edited row applies to this map, so on another one the cases would prove nothing.
    ASSERT_EQ(match.board().mapInfo->id, 10700001u);
    const tables::MagicData row = MagicOf(each.magic, {}, 9);
    ApplyMagicBookEffect(row, match.p1(), 2, 0, each.customDamage, match.game());
    EXPECT_EQ(StandingOf(match.p2()), each.target);
  }
}

TEST(Magics, AStormThatIsBlockedLaysNoStatusEffect) {
  for (const bool shielded : {false, true}) {
    TestMatch match;
    if (shielded) match.Give(match.p2(), CardAction::Shield);
    const tables::MagicData row = MagicOf(tables::MagicType::Blizzard, {9, 30100016, 2, 2, 30100005, 2, 0, 2});
    const auto storm =
        As<MagicSpecialArg_DamageAndStatusEffect>(ApplyMagicBookEffect(row, match.p1(), 2, 0, 0, match.game()));
    ASSERT_TRUE(storm);
    // The storm answers with the same record type in both runs; a shield leaves its status result
    // empty and the health at 50, where an open hit costs 9.
    EXPECT_EQ(storm->seResult == nullptr, shielded);
    EXPECT_EQ(match.p2().HP.Value(), shielded ? 50 : 41);
  }
}

TEST(Magics, NobodyIsSentHomeFromAJailAndAJailedHeroCannotBeLifted) {
  TestMatch match;
  match.p1().BlockNumber = match.p2().BasecampBlockId;
  match.p1().SetToPrison(/*isResetCount=*/true);
  match.p2().BlockNumber = 9;
  const tables::MagicData home = MagicOf(tables::MagicType::StartingPoint);
  const auto sent = As<MagicSpecialArg_StartingPoint>(ApplyMagicBookEffect(home, match.p1(), 2, 0, 0, match.game()));
  ASSERT_TRUE(sent);
  // The jailed user holds back the whole magic: the enemy on 9 is free, yet is not sent home
  // either.
  EXPECT_FALSE(sent->myTeleportResult || sent->enemyTeleportResult);
  EXPECT_EQ(match.p2().BlockNumber, 9u);

  const tables::MagicData lift = MagicOf(tables::MagicType::Telekinesis);
  // Here the free hero is the caster and the prisoner is the target; block 5 is valid, so the jail
  // is what stops the move.
  const auto lifted = As<MagicSpecialArg_Teleport>(ApplyMagicBookEffect(lift, match.p2(), 1, 5, 0, match.game()));
  ASSERT_TRUE(lifted);
  EXPECT_FALSE(lifted->teleportResult);
  EXPECT_EQ(match.p1().BlockNumber, match.p2().BasecampBlockId);
}

TEST(Magics, ChaosReplacesTheDiceOrTheWholeHandWithPlainDice) {
  for (const auto& [magic, removed, added] :
       {std::tuple(tables::MagicType::SmallChaos, 3, 3), {tables::MagicType::Chaos, 5, 8}}) {
    SCOPED_TRACE(EnumName(magic));
    TestMatch match;
    for (int i = 0; i < 3; ++i) match.Give(match.p2(), kOne);
    for (int i = 0; i < 2; ++i) match.Give(match.p2(), CardAction::NormalAttack);
    const tables::MagicData row = MagicOf(magic);
    const auto chaos = As<MagicSpecialArg_Chaos>(ApplyMagicBookEffect(row, match.p1(), 2, 0, 0, match.game()));
    ASSERT_TRUE(chaos);
    EXPECT_EQ(std::ssize(chaos->removeCards), removed);
    EXPECT_EQ(std::ssize(chaos->addCards), added);
    EXPECT_EQ(match.p2().cardHand.totalOwnCardCount(), 5 - removed + added);
    // The new dice are fixed and not picked at random, so neither magic may use a draw.
    EXPECT_EQ(match.TakeDraws(), 0u);
  }
}

}  // namespace
}  // namespace orvane::rules
