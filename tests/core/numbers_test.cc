/*
 * Pins arithmetic and random draws to exact values, mostly at the edges: ties, overflow,
 * not-a-number and reversed ranges. The random tests rebuild generators from the same seed, so
 * that one can supply the values expected of another. They also compare draw counts, because a
 * function that takes one draw more or less shifts every later result. Sorting and the ordered
 * containers are checked for order and lookup.
 */
#include "core/numbers.h"

#include <gmock/gmock.h>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "core/random.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(Numbers, PercentIsRoundedAndBoundedByItsRule) {
  using enum DecimalPointType;
  const auto percent = [](int32_t value, DecimalPointType rule, MinMaxValueType bound = {}, int32_t limit = 0) {
    // 15 percent of 150 is 22.5, a tie that tells the rules apart; the negative value separates
    // Floor from Trunc and Ceiling from Round.
    return CalcUnit(value, 15, rule, bound, limit, CalcUnitType::Percent);
  };
  for (const auto [rule, positive, negative] :
       {std::tuple{Ceiling, 23, -22}, {Floor, 22, -23}, {Round, 23, -23}, {Trunc, 22, -22}}) {
    EXPECT_EQ(percent(150, rule), positive);
    EXPECT_EQ(percent(-150, rule), negative);
  }
  EXPECT_EQ(percent(150, Floor, MinMaxValueType::MinValue, 30), 30);
  EXPECT_EQ(percent(150, None, MinMaxValueType::MaxValue, 10), 23);
  EXPECT_EQ(GetShieldDefenseDmg(7, 50), 4);
  EXPECT_EQ(GetShieldDefenseDmg(7, 100), 0);
}

TEST(Numbers, ConversionsCannotOverflow) {
  EXPECT_EQ(ToInt(1e30), INT32_MAX);
  EXPECT_EQ(ToInt<int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(ToInt<uint32_t>(-3.0), 0u);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  // The true quotient, 2147483648, does not fit an int32_t, and a plain division would be
  // undefined.
  EXPECT_EQ(DivideOrZero(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
}

TEST(Random, GivesTheSequenceThatPeersExpect) {
  Well512Random one(1), zero(0);
  EXPECT_THAT((std::array{one.Next(), one.Next(), one.Next()}), ElementsAre(1949012718u, 3615474933u, 2539768312u));
  EXPECT_THAT((std::array{zero.Next(), zero.Next(), zero.Next()}), ElementsAre(4096331982u, 3753812469u, 996493688u));

  SeededRandom dice(1);
  for (const uint32_t face : {1, 4, 5, 1, 6, 1}) EXPECT_EQ(dice.GetRandomDiceNumber(), face);
  EXPECT_EQ(dice.GetRandomCount(), 6u);

  Well512Random fresh(1);
  EXPECT_EQ(fresh.count(), 0u);
  // The upper bound is exclusive, so 5 is the only possible result, yet it still costs a draw.
  EXPECT_EQ(fresh.Next(5, 6), 5);
  EXPECT_EQ(fresh.count(), 1u);
}

TEST(Random, RangesTakeOneDrawWhateverTheirBounds) {
  const int64_t first = Well512Random(1).Next();
  const auto drawn = [](int32_t min, int32_t max) { return Well512Random(1).Next(min, max); };
  // The remainder of the span is added to the first bound even when the bounds are reversed:
  // 1949012718 % 7 is 2, so (10, 3) gives 12 and (-3, 4) gives -1.
  EXPECT_EQ(drawn(10, 3), 10 + first % 7);
  // Equal bounds leave no span to divide by, so the whole draw is added.
  EXPECT_EQ(drawn(5, 5), static_cast<int32_t>(5 + first));
  EXPECT_EQ(drawn(-3, 4), -3 + first % 7);
  // Spans wider than 32 bits are taken whole.
  EXPECT_EQ(drawn(-2'000'000'000, 2'000'000'000), -2'000'000'000 + first % 4'000'000'000);
  EXPECT_EQ(drawn(INT32_MIN, INT32_MAX), INT32_MIN + first % UINT32_MAX);
  // 2147483647 + 1949012718 exceeds an int32_t, so the expected value is brought back by 2^32.
  EXPECT_EQ(drawn(INT32_MAX, INT32_MIN), INT32_MAX + first % UINT32_MAX - (int64_t{1} << 32));
  EXPECT_EQ(Well512Random(1).Next(0u), first);
}

TEST(Random, ForcingACountRepeatsTheSequenceFromAWholeRound) {
  const auto afterDraws = [](int drawn, uint32_t forced) {
    Well512Random random(1);
    for (int i = 0; i < drawn; ++i) random.Next();
    random.SetCountForce(forced);
    return std::pair{random.Next(), random.count()};
  };
  Well512Random reference(1);
  for (int i = 0; i < 3; ++i) reference.Next();
  const uint32_t fourth = reference.Next();
  EXPECT_EQ(afterDraws(0, 3), std::pair(fourth, 4u));
  // WELL512 steps through 16 words of state, one for each draw, so 16 draws bring the position
  // back to where it began.
  EXPECT_EQ(afterDraws(16, 3), std::pair(fourth, 4u));
  // The position is not set back, so peers that force a count mid-round agree only with each other.
  EXPECT_NE(afterDraws(1, 3).first, fourth);
  EXPECT_EQ(afterDraws(1, 3), afterDraws(1, 3));
}

TEST(Random, DrawsOnlyWhatItMust) {
  SeededRandom random(1);
  // A chance of 0 or less, or of 100 or more, is settled without a draw; the count below would
  // show one.
  for (const int32_t certain : {0, -5, 100, 250}) EXPECT_EQ(CheckPercentPassed(certain, random), certain > 0);
  EXPECT_EQ(random.GetRandomCount(), 0u);
  SeededRandom chance(1);
  EXPECT_EQ(CheckPercentPassed(30, chance), Well512Random(1).Next() % 100 < 30);
  EXPECT_EQ(chance.GetRandomCount(), 1u);
  std::vector list{'a', 'b', 'c'};
  Shuffle(list, random);
  EXPECT_THAT(list, ElementsAre('c', 'b', 'a'));
  // Three items need two draws, as the last one left has no choice of place.
  EXPECT_EQ(random.GetRandomCount(), 2u);

  SeededRandom again(1);
  EXPECT_THAT(PickRandom(std::vector{'a', 'b', 'c'}, 5, again), ElementsAre('a', 'b', 'c'));
  EXPECT_EQ(again.GetRandomCount(), 3u);
}

TEST(StableSort, KeepsEqualItemsInOrderAndSurvivesAContradictoryComparison) {
  std::vector<std::string> words{"bb", "a", "aa", "c", "ab"};
  StableSortBy(words, &std::string::size);
  EXPECT_THAT(words, ElementsAre("a", "c", "bb", "aa", "ab"));

  // Such a comparison breaks the ordering that `std::stable_sort` requires, so the order is left
  // open and only the loss or doubling of words would fail.
  StableSort(words, [](const auto&, const auto&) { return true; });
  EXPECT_THAT(words, testing::UnorderedElementsAre("a", "c", "bb", "aa", "ab"));
}

TEST(OrderedMap, KeepsInsertionOrderAfterARemoval) {
  OrderedMap<int, char> map{{9, 'a'}, {2, 'b'}, {7, 'c'}, {1, 'd'}};
  map.erase(2);
  *FindValue(map, 7) = 'x';
  EXPECT_THAT(map, ElementsAre(std::pair{9, 'a'}, std::pair{7, 'x'}, std::pair{1, 'd'}));
  EXPECT_EQ(ValueOr(map, 2, '-'), '-');

  MultiKeyDictionary<int, int, char> messages;
  messages.Add(1, 2, 'a');
  // A second Add under the same pair of keys replaces the first value.
  messages.Add(1, 2, 'b');
  EXPECT_EQ(messages.Item(1, 2), 'b');
  EXPECT_FALSE(messages.ContainsKey(1, 3));
  EXPECT_THROW(messages.Item(2, 2), std::out_of_range);
}

}  // namespace
}  // namespace orvane
