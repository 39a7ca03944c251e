/*
 * Checks how the steps of a skill result turn into the queue that one avatar plays. Steps are
 * built from seat numbers and queued as the avatar of seat 1 sees them, so the same state can be
 * shown or dropped depending on who is caster and who is target. The later tests take entries out
 * by phase, merge them to find the skill to show, and let an entry decide between a blocked and a
 * landed blow.
 */
#include "match/avatar/skills/applied_skill_info.h"

#include "core/lists.h"
#include "match/board/board_fixture.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

using State = rules::AppliedStateType;
using Shown = AppliedSkillInfo::ProcessType;
using Phase = AppliedSkillInfo::ProcessTiming;

class AppliedSkills : public test::DealtBoardTest {
 protected:
  void SetUp() override { Deal(); }

  static rules::AppliedSkillPtr StepOf(State state, uint32_t caster, uint32_t target, uint32_t skillID = 0) {
    return rules::AppliedSkill::NewSkill(caster, target, skillID, state, nullptr, {});
  }

  /// As the first player's avatar sees them.
  AppliedSkillInfo Queue(rules::AppliedSkillList steps) const {
    const auto result = std::make_shared<rules::SkillResult>();
    result->appliedSkillInfoList = std::move(steps);
    AppliedSkillInfo queue;
    queue.SetInfo(heroes[0], result);
    return queue;
  }

  uint32_t SkillIn(uint32_t slot) const {
    const auto& skills = Tables().skillDataTable().records_SkillData;
    // The result is dereferenced without a check, so the first hero must have a skill in the slot
    // asked for. The comparison goes by value across signed and unsigned types, so a negative slot
    // number cannot match by wrapping round.
    return FindIf(skills,
                  [&](const auto& skill) {
                    return std::cmp_equal(heroes[0]->player->characterInfo->FindSkillSlotNumber(skill.id), slot);
                  })
        ->id;
  }
};

TEST_F(AppliedSkills, AnAvatarKeepsTheStepsThatItHasToShow) {
  // The avatar is seat 1. A missed attack is shown by its attacker and a heal by the one healed,
  // so swapping the seats turns either into None. Some states are kept even when seat 2 is both
  // caster and target.
  const struct {
    State state;
    uint32_t caster, target;
    Shown shown;
  } cases[] = {
      {State::BasicAttack, 2, 1, Shown::BaseAttack},
      {State::AttackNoHit, 1, 2, Shown::AttackNoHit},
      {State::AttackNoHit, 2, 1, Shown::None},
      {State::Heal, 2, 1, Shown::Heal},
      {State::Heal, 1, 2, Shown::None},
      {State::CastDebuf, 2, 1, Shown::CastDebuf},
      {State::CastDebuf, 2, 2, Shown::None},
      {State::Apply, 2, 2, Shown::Apply},
      {State::StatusEffectApply, 1, 1, Shown::None},
      {State::StatusEffectReplaceStack, 2, 2, Shown::Attack},
  };
  for (const auto& [state, caster, target, shown] : cases) {
    EXPECT_EQ(Queue({StepOf(state, caster, target)}).GetFirstProcessType(), shown)
        << static_cast<int>(state) << " by " << caster;
  }

  const rules::AppliedSkillPtr thorns = StepOf(State::Apply, 1, 2);
  // Damage that is returned changes the kind of the entry: this Apply step is queued as a
  // counterattack.
  thorns->skillCalc.returnDamage = 3;
  EXPECT_EQ(Queue({thorns}).GetFirstProcessType(), Shown::CounterAttack);
  EXPECT_FALSE(Queue({StepOf(State::Attack, 1, 2, 99)}).HasAppliedSkill()) << "an unknown skill";
}

TEST_F(AppliedSkills, AnEntryOfTheAttackHoldsUpTheHit) {
  AppliedSkillInfo queue = Queue({StepOf(State::Heal, 1, 1), StepOf(State::BasicAttack, 1, 2)});
  // Asking for the hit first yields nothing, as the heal belongs to the attack phase and is ahead
  // of it. Once the heal has been taken out, the same request returns the blow, and after that the
  // queue has nothing more for the hit.
  EXPECT_FALSE(queue.PopProcessInfoWithTiming(Phase::Hit));
  EXPECT_EQ(queue.PopProcessInfoWithTiming(Phase::Attack)->processType, Shown::Heal);
  EXPECT_EQ(queue.PopProcessInfoWithTiming(Phase::Hit)->processType, Shown::BaseAttack);
  EXPECT_FALSE(queue.PopProcessInfoWithTiming(Phase::Hit));
}

TEST_F(AppliedSkills, OfMergedSkillsTheFirstOfTheHighestSlotIsShown) {
  // Slot 3 beats slot 2, and of the two steps in slot 3 the earlier one wins, hence steps[1]. The
  // check compares pointers, so an equal but different step would not do.
  const rules::AppliedSkillList steps = {StepOf(State::Attack, 1, 2, SkillIn(2)),
                                         StepOf(State::Attack, 1, 2, SkillIn(3)),
                                         StepOf(State::Attack, 1, 2, SkillIn(3))};
  ProcessInfo merged;
  // The loop runs over a member of a temporary queue, which stays alive until the loop ends
  // because the range is bound to its data member directly.
  for (const ProcessInfoPtr& entry : Queue(steps).processInfos) AppendAll(merged.skillInfos, entry->skillInfos);
  EXPECT_EQ(merged.ExtractAttackerSkillInfo(heroes[0])->appliedSkill, steps[1]);
}

TEST_F(AppliedSkills, APlainShieldIsRaisedOnlyWhenItBlocks) {
  const auto& cards = Tables().actionCardDataTable().records_ActionCardData;
  const auto* row = FindIf(cards, [](const auto& card) { return card.action == tables::CardAction::Shield; });
  const auto card = std::make_shared<rules::PlayerCardData>(1, 0, row, nullptr, rules::CardStatus::None, false);
  ProcessInfo hit{.cardUseData = std::make_shared<rules::CardUseData>(rules::CardUseStatus::Success, card, 1)};
  int blocked = 0;
  int struck = 0;

  // The card was used with success, but the damage is not marked as blocked by it, so the blow
  // lands. No time is stepped here: the callback has to come within the call.
  hit.ProcessShieldCardBlock(heroes[0], Counting(blocked), Counting(struck));
  EXPECT_EQ(std::pair(blocked, struck), std::pair(0, 1));

  hit.damageBlockType = rules::DamageBlockType::BlockByCard;
  hit.ProcessShieldCardBlock(heroes[0], Counting(blocked), Counting(struck));
  // Raising the shield takes time, so the clock has to run before the count is read. The struck
  // counter keeps its 1 from the first call, which shows that the second did not add to it.
  StepSeconds(3);
  EXPECT_EQ(std::pair(blocked, struck), std::pair(1, 1));
}

}  // namespace
}  // namespace orvane::match
