/*
 * Decides whether a skill property may act at its timing. CheckSkillCondition picks the condition
 * rows for that timing, and one passing row is enough, whereas within a row every test that
 * applies has to pass. ConditionRowCheck binds one row to the run, the players and the level
 * values, and reads them without keeping anything afterwards. Most fields have a neutral setting
 * that makes their test pass, so a row only restricts what it names.
 */
#include "rules/skills/skill_condition_check.h"

#include <algorithm>
#include <optional>

#include "core/lists.h"
#include "core/parse.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/cube.h"
#include "rules/player/player.h"
#include "rules/skills/skill_run.h"
#include "rules/skills/skill_values.h"

namespace orvane::rules {
namespace {

using SkillTable = tables::SkillDataTable;

// The left side is what the player has and the right side what the table asks: GreaterOrEqual with
// 2 held and 3 asked fails. An unlisted type passes any amount.
bool CompareValues(SkillTable::IntCompareType type, int lhs, int rhs) {
  using enum SkillTable::IntCompareType;
  switch (type) {
    case Equal: return lhs == rhs;
    case NotEqual: return lhs != rhs;
    case Greater: return lhs > rhs;
    case GreaterOrEqual: return lhs >= rhs;
    case Less: return lhs < rhs;
    case LessOrEqual: return lhs <= rhs;
    default: return true;
  }
}

// The tests of one condition row.
struct ConditionRowCheck {
  // The members are references, so a check must not outlive the objects it was built from; it is
  // used as a temporary.
  const tables::SkillCondition& row;
  const SkillRun& run;
  const Player& caster;
  const Player& target;
  const SkillInfo& skill;
  const tables::SkillProp& prop;
  const tables::SkillChangableData& values;
  // This initializer reads caster, so the member has to stay below it. It is null when there is no
  // enemy, and each test that uses it has to allow for that.
  const Player* enemy = caster.GetEnemyPlayer();

  bool CheckCondition() const {
    // A level-up can come at any position and with any stock, so range and resources are not asked
    // then.
    const bool isLevelUp = row.applyTimingType == SkillTiming::OnSkillLevelUp;
    if (!isLevelUp && !(CheckApplyRange() && CheckRequiredResource())) return false;
    return CheckCastedSkills() && CheckCasterStatus() && CheckTargetStatus() && CheckPrisonOfEnemy() &&
           CheckMoveOfTarget() && CheckRequiredBlockStuff() && CheckSkillProp() && CheckSpecialSkillCondition() &&
           CheckEtcCondition() && CheckUniqueCondition();
  }

  bool CheckApplyRange() const {
    using enum SkillTable::ApplyRangeSource;
    if (row.applyRangeSource == None || row.applyRangeType == SkillTable::ApplyRangeType::None) return true;
    // The range type says which blocks count, and the source says who has to stand on one of them.
    // Any source other than caster or enemy means the target. Without an enemy, a row that tests
    // the enemy fails.
    const Player* tested = &target;
    if (row.applyRangeSource == CasterPlayer) tested = &caster;
    if (row.applyRangeSource == EnemyPlayer) tested = enemy;
    return tested &&
           Contains(skill.GetApplyRangeWithType(row.applyRangeType, values.applyRangeValue), tested->BlockNumber);
  }

  // No value means that the amount cannot be told, which is different from 0 and fails the row.
  std::optional<int> Resource() const {
    switch (row.requiredResType) {
      case SkillEntity::HP: return caster.HP.Value();
      case SkillEntity::MP:
        // MP already noted as used in this run is included, so skills of one run do not count the
        // same MP twice. With 5 MP and a used value of -2, the row is compared with 3. HP has no
        // such correction.
        return caster.MP.Value() + run.result->GetUsedResValue(caster.PlayerNumber, UsedResType::MP);
      case SkillEntity::CasterAllCardNumber: return caster.cardHand.totalOwnCardCount();
      case SkillEntity::CasterDiceCardNumber: return caster.cardHand.normalCardCount();
      case SkillEntity::CasterMagicCardNumber: return caster.cardHand.specialCardCount();
      case SkillEntity::TargetMagicCardNumber: return target.cardHand.specialCardCount();
      case SkillEntity::CasterTurnCountNoDamaged: return static_cast<int>(caster.turnCountNoDamaged);
      case SkillEntity::CasterBlockStuffNumber: {
        // An unreadable ID must not count as 0 objects, since 0 would pass a row that asks for
        // fewer than 1.
        const std::optional<uint32_t> id = Parse<uint32_t>(row.requiredResAssistValue);
        if (!id) return std::nullopt;
        return caster.playerBlockStuffController.GetNumInstalledBlockStuffGroups(*id);
      }
      default: return std::nullopt;
    }
  }

  bool CheckRequiredResource() const {
    if (row.requiredResType == SkillEntity::None) return true;
    const std::optional<int> amount = Resource();
    return amount && CompareValues(row.requiredResCompare, *amount, values.requiredResValue);
  }

  // Only steps of the current run are searched, not earlier moments. When a subID is asked for, a
  // step without a property, such as an activation, does not match; without a subID it does.
  bool HasCast(uint32_t skillID, std::optional<uint32_t> subID) const {
    return nullptr != run.result->FindAppliedSkillInfo([&](const AppliedSkill& step) {
      if (step.casterPlayerNumber != caster.PlayerNumber || step.skillID != skillID) return false;
      return !subID || (step.skillProp && step.skillProp->subID == *subID);
    });
  }

  bool CheckCastedSkills() const {
    const auto& required = row.requiredCastedSkillTupleID;
    if (required && !HasCast(required->first, required->second)) return false;
    // ID 0 forbids nothing. Otherwise any step of that skill by this caster in the run fails the
    // row, whichever property made it.
    return row.requiredNoCastedSkillID == 0 || !HasCast(row.requiredNoCastedSkillID, std::nullopt);
  }

  bool CheckCasterStatus() const {
    using enum SkillTable::DebuffConditionType;
    const PlayerStatusEffectController& effects = caster.playerStatusEffectController;
    if (row.requiredCasterHaveStatusID != 0 && !effects.FindStatusEffectElemWithID(row.requiredCasterHaveStatusID))
      return false;
    if (row.requiredCasterDebuff == None) return true;
    const bool hasDebuff = effects.FindStatusEffectElem(&PlayerStatusEffectElement::IsDebuff) != nullptr;
    // Any setting other than None and MustHaveDebuff asks for the opposite, a caster without
    // debuffs.
    return hasDebuff == (row.requiredCasterDebuff == MustHaveDebuff);
  }

  bool CheckTargetStatus() const {
    const auto& carried = target.playerStatusEffectController.statusEffectsList();
    const auto isRequired = [&](const PlayerStatusEffectElementPtr& effect) {
      // The stack and the ID have to match on the same effect: with 3 stacks required, a listed
      // effect at 2 does not count. A requirement below 1 asks for no stack.
      const bool hasStack = values.requiredStack < 1 || effect->GetCurrentStackValue() >= values.requiredStack;
      return hasStack && Contains(row.requiredTargetHaveStatusIDList, effect->ID());
    };
    const auto isForbidden = [&](const PlayerStatusEffectElementPtr& effect) {
      return Contains(row.requiredTargetNoHaveStatusIDList, effect->ID());
    };
    // One of the required effects is enough, but a single forbidden one fails the row, whatever
    // its stack. Empty lists restrict nothing.
    return (row.requiredTargetHaveStatusIDList.empty() || std::ranges::any_of(carried, isRequired)) &&
           std::ranges::none_of(carried, isForbidden);
  }

  bool CheckPrisonOfEnemy() const {
    using enum SkillTable::RequiredTargetPrisonType;
    // Once a prison state is asked for, a missing enemy fails the row, even if the enemy should be
    // free.
    return row.requiredEnemyPrison == None || (enemy && enemy->IsInPrison() == (row.requiredEnemyPrison == InPrison));
  }

  bool CheckMoveOfTarget() const {
    using enum SkillTable::MoveConditionType;
    // As with prison, any setting that is neither None nor MustMove asks for a target that has not
    // moved.
    return row.requiredTargetMoveType == None ||
           target.inBehaviourStatus.moved == (row.requiredTargetMoveType == MustMove);
  }

  bool StandsOnCastersObject(const Player& player) const {
    const BlockInfo* block = run.game.mapData().FindBlock(player.BlockNumber);
    // Without an ID there is nothing to stand on, so the test passes even when the block was not
    // found.
    return row.requiredBlockStuffIdToApply == 0 ||
           (block && block->IsInstalledBlockStuff(caster, row.requiredBlockStuffIdToApply));
  }

  bool CheckRequiredBlockStuff() const {
    using enum SkillTable::RequiredBlockStuffType;
    if (row.requiredCasterNoHaveBlockStuff) {
      const BlockInfo* block = run.game.mapData().FindBlock(caster.BlockNumber);
      // Only objects of other owners fail the row; the caster's own may lie on its block.
      if (block && block->FindBlockStuffElement([&](const BlockStuffElement& stuff) { return stuff.owner != &caster; }))
        return false;
    }
    switch (row.requiredBlockStuffTypeToApply) {
      case CasterInCasterBlockStuff: return StandsOnCastersObject(caster);
      case TargetInCasterBlockStuff: return StandsOnCastersObject(target);
      case CasterBlockStuffInstalled:
        return std::ranges::any_of(
            caster.playerBlockStuffController.FindBlockStuffElementsWithID(row.requiredBlockStuffIdToApply),
            [&](const BlockStuffElementPtr& stuff) {
              // An object made during the current behaviour does not count yet. At behaviour 7,
              // one created at 6 passes and one created at 7 does not.
              return stuff->createdBehaviourCount < run.game.currentBehaviourCount();
            });
      default: return true;
    }
  }

  bool CheckSkillProp() const {
    using enum SkillProcessTiming;
    // A self-hit can only be meant for the caster, so any other target rules the property out.
    if (prop.applyProcess == SkillTable::ApplyProcessType::SelfHit && &caster != &target) return false;
    // Damage can only be returned when a player dealt it.
    constexpr SkillProcessTiming kPlayerHits[] = {AttackPlayer, TurnStart, TurnEnd, MoveDone};
    if (prop.job == SkillJob::ReturnDamage && !Contains(kPlayerHits, run.timing)) return false;
    constexpr SkillEntity kCardCounts[] = {SkillEntity::CasterAllCardNumber, SkillEntity::CasterDiceCardNumber,
                                           SkillEntity::CasterMagicCardNumber, SkillEntity::CasterSpecificCardNumber,
                                           SkillEntity::TargetSpecificCardNumber};
    // A property whose value rests on a card count needs a count above 0, or it would act with
    // nothing behind it.
    return !Contains(kCardCounts, prop.entity) || GetEntityValue(prop, caster, &target, run.result.get()) > 0;
  }

  bool CheckSpecialSkillCondition() const {
    return row.specialConditionType == SkillTable::SpecialConditionType::None || run.conditions.CheckCondition(row);
  }

  bool CheckEtcCondition() const {
    using enum SkillTable::EtcConditionType;
    switch (row.etcCondition) {
      case AnyPlayerTeleported:
        // The caster's own teleport is enough here, even without an enemy. The two base settings
        // below both fail without one, so they are not exact opposites.
        return caster.inBehaviourStatus.teleported || (enemy && enemy->inBehaviourStatus.teleported);
      case BlockEnemyBase: return enemy && enemy->BlockBaseStatus.IsOn;
      case NotBlockEnemyBase: return enemy && !enemy->BlockBaseStatus.IsOn;
      default: return true;
    }
  }

  // The engineer stands in the zone of one of its own cubes.
  bool CheckUniqueCondition() const {
    if (row.uniqueConditionType != SkillTable::UniqueConditionType::EngineerSuitEnhanceAddSE) return true;
    // The cube's object ID comes from the property that installs it, so a caster without such a
    // property fails.
    const auto* cubeSkill =
        caster.playerSkill.FindSkillPropTupleWithJobType(SkillJob::InstallBSToCasterNumberLimitInLine);
    if (caster.characterInfo->careerData != tables::CharacterInfoTable::CareerDataType::Engineer || !cubeSkill)
      return false;
    return std::ranges::any_of(
        caster.playerBlockStuffController.FindBlockStuffElementsWithID(cubeSkill->skillProp->blockStuffInstallID),
        [&](const BlockStuffElementPtr& stuff) {
          // An object with that ID which is not a cube is passed over.
          const auto cube = As<BlockStuffElement_Cube>(stuff);
          return cube && cube->CheckCubeInside(caster.BlockNumber);
        });
  }
};

}  // namespace

// A property whose timing has no condition row at all never passes, so every property that is
// meant to act needs at least one row, even a neutral one.
bool CheckSkillCondition(const SkillRun& run, const Player& caster, const Player& target, const SkillInfo& skill,
                         const tables::SkillPropTuple& tuple) {
  return std::ranges::any_of(skill.curSkillData->skillConditions, [&](const tables::SkillCondition* row) {
    return row->applyTimingType == tuple.skillProp->applyTimingType &&
           ConditionRowCheck{*row, run, caster, target, skill, *tuple.skillProp, tuple.skillChangableData}
               .CheckCondition();
  });
}

}  // namespace orvane::rules
