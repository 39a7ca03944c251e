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

  Well512Random forced(1);
  forced.SetCountForce(3);
  EXPECT_EQ(forced.Next(), one.Next());
  EXPECT_EQ(Well512Random(1).Next(5, 5), 1949012723);
}

TEST(Random, DrawsOnlyWhatItMust) {
  SeededRandom random(1);
  EXPECT_FALSE(CheckPercentPassed(0, random));
  EXPECT_TRUE(CheckPercentPassed(100, random));
  std::vector list{'a', 'b', 'c'};
  Shuffle(list, random);
  EXPECT_THAT(list, ElementsAre('c', 'b', 'a'));
  EXPECT_EQ(random.GetRandomCount(), 2u);

  SeededRandom again(1);
  EXPECT_THAT(PickRandom(std::vector{'a', 'b', 'c'}, 5, again), ElementsAre('a', 'b', 'c'));
  EXPECT_EQ(again.GetRandomCount(), 3u);
}

TEST(StableSort, KeepsEqualItemsInOrderAndSurvivesAContradictoryComparison) {
  std::vector<std::string> words{"bb", "a", "aa", "c", "ab"};
  StableSortBy(words, &std::string::size);
  EXPECT_THAT(words, ElementsAre("a", "c", "bb", "aa", "ab"));

  StableSort(words, [](const auto&, const auto&) { return true; });
  EXPECT_THAT(words, testing::UnorderedElementsAre("a", "c", "bb", "aa", "ab"));
}

TEST(OrderedMap, KeepsInsertionOrderAfterARemoval) {
  OrderedMap<int, char> map{{9, 'a'}, {2, 'b'}, {7, 'c'}, {1, 'd'}};
  map.erase(2);
  *FindValue(map, 7) = 'x';
  EXPECT_THAT(map, ElementsAre(std::pair{9, 'a'}, std::pair{7, 'x'}, std::pair{1, 'd'}));
  EXPECT_EQ(ValueOr(map, 2, '-'), '-');
}

}  // namespace
}  // namespace orvane
