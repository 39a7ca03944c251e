/*
 * Checks the plain data that the rules hand around, without a match: damage parts, combined
 * results, skill steps, card order and skill conditions. Inputs are built by hand and hold little
 * beyond the values under test. Most expectations fix which entries count and which are passed
 * over, such as a blow on oneself or a second die.
 */
#include <gtest/gtest.h>

#include "core/lists.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/move_results.h"
#include "rules/events/player_card_data.h"
#include "rules/events/skill_conditions.h"

namespace orvane::rules {
namespace {

// The caster comes first here but last in the real call. The fields passed as zero or null play no
// part in these tests.
AppliedSkillPtr AddStep(SkillResult& result, uint32_t caster, uint32_t target, AppliedStateType state,
                        SkillCalcData numbers) {
  return result.AddAppliedSkillInfo(target, 0, state, nullptr, numbers, nullptr, caster);
}

// Damage is taken from the parts in order, and what one part cannot cover goes on to the next.
// Taking 7 from {5, -1, 5} empties the first part and takes 2 from the third. A negative part is
// skipped unchanged, and an amount of 99 stops at zero.
TEST(DamageData, IsReducedPartByPart) {
  const std::pair<int, DamageData> cases[] = {{3, {2, -1, 5}}, {7, {0, -1, 3}}, {99, {0, -1, 0}}};
  for (const auto& [amount, left] : cases) {
    DamageData damage{5, -1, 5};
    damage.SubtractDamage(amount);
    EXPECT_EQ(damage, left) << amount;
  }
}

// The sum is built in a new object: first still has one step while the combined result has two.
// The steps bring their used MP along, -2 and -3 making -5, and the attack data is the first
// side's own object. With nothing on the left, the right side is returned as it is.
TEST(BehaviourResult, CombiningLeavesBothSidesAlone) {
  const auto make = [](int hp) {
    auto result = std::make_shared<BehaviourResult>(
        BehaviourResult{.attackData = std::make_shared<AttackData>(), .addHP = hp, .addMP = 1});
    result->skillResult = SkillResult::Create(1, 0, 0, 0);
    AddStep(*result->skillResult, 1, 1, AppliedStateType::Heal, {.changedHP = hp});
    result->skillResult->AddPlayerUsedResData(1, {.MP = -hp});
    return result;
  };
  const BehaviourResultPtr first = make(2);
  const BehaviourResultPtr both = BehaviourResult::Combine(first, make(3));
  EXPECT_EQ(both->addHP, 5);
  EXPECT_EQ(both->addMP, 0);
  EXPECT_EQ(both->attackData, first->attackData);
  EXPECT_EQ(both->skillResult->GetAppliedSkillCount(), 2);
  EXPECT_EQ(both->skillResult->GetUsedResValue(1, UsedResType::MP), -5);
  EXPECT_EQ(first->skillResult->GetAppliedSkillCount(), 1);
  EXPECT_EQ(BehaviourResult::Combine(nullptr, first), first);
}

// With just a heal on another player and a blow on oneself there is no attack, so the result is
// null and not an attack of zero.
TEST(SkillResult, TellsBlowsOnOthersFromEverythingElse) {
  SkillResult result;
  AddStep(result, 1, 2, AppliedStateType::Heal, {.damage = {1}});
  AddStep(result, 1, 1, AppliedStateType::Attack, {.damage = {50}});
  EXPECT_FALSE(result.CalculateAttackData(1));
  EXPECT_EQ(result.GetLatestAttackDamage(1), 0);

  // The blow on player 2 is worth 4 + 2 = 6. The total of 7 fits that blow plus the 1 on the
  // earlier heal step, and the 50 on oneself stays out. For the counter, the latest hit is its
  // returnDamage of 3 and not its damage of 9.
  AddStep(result, 1, 2, AppliedStateType::BasicAttack, {.damage = {4, 2}});
  AddStep(result, 2, 1, AppliedStateType::CounterAttack, {.damage = {9}, .returnDamage = 3});
  EXPECT_EQ(result.CalculateAttackData(1)->attackPoint, 7);
  EXPECT_EQ(result.GetLatestAttackDamage(1), 6);
  EXPECT_EQ(result.GetLatestHitDamage(1), 3);
}

TEST(PlayerCardData, SortsByPriorityThenAgeAndDescribesItsMarks) {
  tables::ActionCardData common;
  common.sortPriority = 5;
  common.cheatKeyword = "Attack";
  tables::ActionCardData rare;
  rare.sortPriority = 9;
  const auto card = [](int uniqueNumber, const tables::ActionCardData& row) {
    return std::make_shared<PlayerCardData>(uniqueNumber, 0, &row, nullptr, CardStatus::None, true);
  };
  std::vector<PlayerCardDataPtr> hand{card(3, common), card(1, rare), card(2, common)};
  // The higher priority comes first, so card 1 leads with 9. Cards 2 and 3 share priority 5, and
  // the lower unique number, the older card, goes ahead.
  StableSort(hand, PlayerCardDataComparer());
  EXPECT_EQ((std::vector{hand[0]->uniqueNumber, hand[1]->uniqueNumber, hand[2]->uniqueNumber}), (std::vector{1, 2, 3}));

  // The marks are set in the opposite order to the one printed, which shows that the text has a
  // fixed order of its own.
  hand[1]->SetStatus(CardStatus::Instable, true);
  hand[1]->SetStatus(CardStatus::Freezed, true);
  EXPECT_EQ(hand[1]->ToDescString(), "(2:[Attack]-F-U)");
  EXPECT_EQ(hand[0]->ToDescString(), "(1:[])");
  // Both cards come from the same row, yet they are two cards: the row does not decide identity.
  EXPECT_FALSE(hand[1]->IsSameCard(*hand[2]));
  EXPECT_TRUE(hand[1]->IsSameCard(*hand[1]));
}

// A list without a die fails the condition. The sign of a die is ignored, so -4 satisfies a wanted
// 4.
TEST(SkillConditions, AskOnlyTheFirstSourceOfTheirType) {
  using Table = tables::SkillDataTable;
  tables::SkillCondition wantsFour;
  wantsFour.specialConditionType = Table::SpecialConditionType::DiceNumber;
  wantsFour.specialConditionCheckType = Table::SpecialConditionValueCheckType::TestBySrcType;
  wantsFour.specialConditionValues = {4};
  EXPECT_FALSE(SkillConditionSrcList{}.CheckCondition(wantsFour));
  EXPECT_TRUE(SkillConditionSrcList::Of<SkillSpecialCondSrcElem_DiceNumber>(-4).CheckCondition(wantsFour));

  // The first die, 3, settles the answer. The matching 4 behind it is not looked at.
  auto twoDice = SkillConditionSrcList::Of<SkillSpecialCondSrcElem_DiceNumber>(3);
  twoDice.Add<SkillSpecialCondSrcElem_DiceNumber>(4);
  EXPECT_FALSE(twoDice.CheckCondition(wantsFour));
}

}  // namespace
}  // namespace orvane::rules
