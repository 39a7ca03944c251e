/*
 * Checks which cards a computer player picks for a move or a battle and what it buys from a
 * dealer. The choices are random, so a test makes the same one many times, gathers the distinct
 * answers in a set and compares that with the full set it expects. This catches both a forbidden
 * answer and a permitted one that never comes. The state behind a choice is shaped beforehand, by
 * dealing cards and changing blocks on the test table.
 */
#include "match/avatar/behaviour/ai_choices.h"

#include <set>

#include "engine/support/app_fixture.h"
#include "rules/support/test_match.h"

namespace orvane::match {
namespace {

using rules::CardUsingTiming;
using tables::BlockType;
using CardIDs = std::set<uint32_t>;

constexpr uint32_t kOne = 30300001;
constexpr uint32_t kTwo = 30300002;
constexpr uint32_t kSix = 30300006;
constexpr uint32_t kLowRoll = 30300008;
constexpr uint32_t kBackOne = 30300020;
constexpr uint32_t kAttack = 30301001;

class AiChoicesTest : public test::AppTest {
 protected:
  void Hold(std::initializer_list<uint32_t> cards) {
    for (const uint32_t id : cards) table.Give(ai, id);
  }

  /// Every answer that a choice gives when it is made many times; 0 is no card.
  static CardIDs Outcomes(const auto& choose) {
    CardIDs ids;
    // Enough for a permitted answer to turn up almost surely: if three cards were equally likely,
    // one of them would stay away for 60 tries about three times in a hundred billion.
    for (int attempt = 0; attempt < 60; ++attempt) {
      const rules::PlayerCardDataPtr card = choose();
      ids.insert(card ? card->id() : 0);
    }
    return ids;
  }
  CardIDs Moves(bool isStupid = false) {
    return Outcomes([&] { return FindMoveCard(ai, isStupid); });
  }

  test::TestMatch table;
  // Refers into the table, which therefore has to be declared before it.
  rules::Player& ai = table.p1();
};

TEST_F(AiChoicesTest, ADieThatMightEndBadlyIsPlayedOnlyWhenAllMight) {
  Hold({kTwo, kLowRoll, kBackOne});
  // From block 1 the two leads onto this trap and the low roll may do so, which leaves the step
  // back.
  table.SetBlock(3, BlockType::Trap);
  EXPECT_EQ(Moves(), CardIDs{kBackOne});

  // One step back from block 1 is block 24. Now no card is without risk, so all of them are in
  // play again.
  table.SetBlock(24, BlockType::Trap);
  EXPECT_EQ(Moves(), (CardIDs{kTwo, kLowRoll, kBackOne}));
}

TEST_F(AiChoicesTest, ALoneDieIsPlayedWhereverItLeads) {
  Hold({kTwo});
  table.SetBlock(3, BlockType::Trap);
  EXPECT_EQ(Moves(), CardIDs{kTwo});
}

TEST_F(AiChoicesTest, OnlyTheEnemysFortIsAvoided) {
  Hold({kOne, kTwo});
  table.SetBlock(2, BlockType::Trap);
  // From 24 a one leads round to block 1, the player's own fort, and a two onto the trap at 2.
  // From 12 a one leads to 13, the enemy's fort, so the two is preferred.
  ai.BlockNumber = 24;
  EXPECT_EQ(Moves(), CardIDs{kOne});
  ai.BlockNumber = 12;
  EXPECT_EQ(Moves(), CardIDs{kTwo});
}

TEST_F(AiChoicesTest, AStupidPlayerShunsAttackBlocks) {
  Hold({kOne, kTwo});
  table.SetBlock(2, BlockType::Attack);
  table.SetBlock(3, BlockType::Trap);
  EXPECT_EQ(Moves(), CardIDs{kOne});
  EXPECT_EQ(Moves(/*isStupid=*/true), (CardIDs{kOne, kTwo}));
}

TEST_F(AiChoicesTest, SpecialCardsGetTheirTurnWithoutADrawFromTheMatch) {
  EXPECT_EQ(Moves(), CardIDs{0});
  Hold({kAttack});
  EXPECT_EQ(Moves(), CardIDs{kAttack});
  Hold({kOne});
  // Throws away the draws counted so far, so that the check below counts just those made by the
  // choices.
  table.TakeDraws();
  EXPECT_EQ(Moves(), (CardIDs{kOne, kAttack}));
  EXPECT_EQ(table.TakeDraws(), 0u);
}

TEST_F(AiChoicesTest, TheFirstNumberThatADieShowsDecidesABattle) {
  Hold({kOne, kTwo, kSix, kAttack});
  // No card shows a five, so the six decides, although the one would match the last number. When
  // no number can be met, as below, any die will do, but not the attack card.
  EXPECT_EQ(Outcomes([&] { return FindCorrectCard(ai, CardUsingTiming::MonsterAttack, {5, 6, 1}); }), CardIDs{kSix});
  EXPECT_EQ(Outcomes([&] { return FindCorrectCard(ai, CardUsingTiming::MonsterAttack, {5}); }),
            (CardIDs{kOne, kTwo, kSix}));
}

TEST_F(AiChoicesTest, ABattleWithoutItsNumbersIsFoughtWithTheCardOfAnOrdinaryTurn) {
  Hold({kTwo, kLowRoll, kBackOne});
  table.SetBlock(3, BlockType::Trap);
  // A null list and an empty one differ: null falls back on the choice for a move, which avoids
  // the trap, while an empty list lets any die through.
  EXPECT_EQ(Outcomes([&] { return FindBattleCard(ai, nullptr, false); }), CardIDs{kBackOne});
  const std::vector<int> none;
  EXPECT_EQ(Outcomes([&] { return FindBattleCard(ai, &none, false); }), (CardIDs{kTwo, kLowRoll, kBackOne}));
}

TEST_F(AiChoicesTest, ItBuysOnlyWhatIsForSaleAndWithinItsMeans) {
  const DealerVisit visit{.offers = {{kOne, false}, {kTwo, true}}};
  const auto purchases = [&] {
    std::set<std::vector<uint32_t>> bought;
    for (int attempt = 0; attempt < 30; ++attempt) bought.insert(ChoosePurchase(ai, visit));
    return bought;
  };
  // Buying nothing is a valid outcome even when the player can pay.
  EXPECT_EQ(purchases(), (std::set<std::vector<uint32_t>>{{}, {kTwo}}));
  ai.Coin = 0;
  EXPECT_EQ(purchases(), (std::set<std::vector<uint32_t>>{std::vector<uint32_t>()}));
}

}  // namespace
}  // namespace orvane::match
