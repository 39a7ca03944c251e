/*
 * Gives status effects to players, lifts them, and reports the outcome on the skill's record. The
 * giving jobs meet in AddStatusEffectFromSkill, which gathers what was removed and what was added
 * in one result; the cleansing jobs build a similar result and mostly pass it to RewardCleanse.
 * AddStatusEffect is the exception: it touches no player here and only decides whether the record
 * stays.
 */
#include "rules/board/map_data_file.h"
#include "rules/events/status_effect_result.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "tables/data_table.h"

// Jobs that give and lift status effects.
namespace orvane::rules::jobs {
namespace {

constexpr auto kUnchecked = CheckDestroyConditionType::DoNotCheckCondition;

// Removal comes first, so the effect to be replaced is gone before the new one arrives. Both steps
// write to the same result, which lets one report show them together. When the table has no effect
// for statusEffectID, only the removal takes place.
StatusEffectResultPtr AddStatusEffectFromSkill(const SkillJobCall& call, Player& target, const VariableData& values) {
  const tables::SkillProp& prop = call.prop();
  auto result = std::make_shared<StatusEffectResult>();
  target.playerStatusEffectController.RemoveStatusEffect(prop.removeTargetStatusEffectID, kUnchecked, *result);
  if (const auto* effect = call.run.game.Tables().statusEffectTable().FindEffectDataWithID(prop.statusEffectID)) {
    const auto* preset = effect->FindPresetDataWithPresetID(RefPresetIDOf(prop, call.owner));
    target.playerStatusEffectController.AddStatusEffect(call.owner, effect, StatusEffectSource::Skill, prop.id, preset,
                                                        values, *result);
  }
  return result;
}

bool GiveAndReport(const SkillJobCall& call, Player* target, std::vector<int> applyValues) {
  if (!target) return false;
  const auto values = VariableData::Create(std::move(applyValues), call.values().statusEffectStackCount);
  call.Report<PlayerSkillJobArg_AddStatusEffectEx>(call.prop().job, call.owner.PlayerNumber,
                                                   AddStatusEffectFromSkill(call, *target, values));
  return true;
}

// Heat's values are the bonus to attacks, the length of the burning trail and the trail's damage.
bool GiveHeat(const SkillJobCall& call, const tables::SkillChangableData& heat, int trailFactor) {
  call.record->isQuestMarked = true;
  return GiveAndReport(call, call.target, {heat.skillValue, heat.skillValue2 * trailFactor, heat.jobValue});
}

StatusEffectResultPtr LiftAllDebuffs(Player& player) {
  auto result = std::make_shared<StatusEffectResult>();
  player.playerStatusEffectController.RemoveStatusEffectsOnlyDebuffAll(*result, kUnchecked, {.debuffOff = true});
  return result;
}

// AP is gained only when something was lifted.
template <class Arg>
bool RewardCleanse(const SkillJobCall& call, const StatusEffectResultPtr& lifted) {
  const int addedAP = lifted->HasAnyProcessStatusEffect() ? call.owner.AddAp(call.values().skillValue) : 0;
  call.Report<Arg>(&call.owner, lifted, addedAP);
  call.record->isQuestMarked = true;
  return true;
}

}  // namespace

// The effect itself is given after the job, like that of any property. "Remove" only hides the skill's record.
bool AddStatusEffect(const SkillJobCall& call) { return call.prop().jobAssist != "Remove"; }

bool AddStatusEffectEx(const SkillJobCall& call) {
  // Aims at the owner's enemy, whoever the call's target is. Without an enemy GiveAndReport
  // answers false.
  return GiveAndReport(call, call.owner.GetEnemyPlayer(), {call.values().skillValue, call.values().skillValue2});
}

bool FoxAddStatusEffectHeat(const SkillJobCall& call) { return GiveHeat(call, call.values(), 1); }

bool FoxAddStatusEffectOverHeat(const SkillJobCall& call) {
  // Overheat borrows the values of the learnt heat property, and its own skillValue serves only as
  // the trail factor. The stack count still comes from overheat's own values. Without a learnt
  // heat property there is nothing to give, and the job answers false.
  const auto* heat = call.owner.playerSkill.FindSkillPropTupleWithJobType(SkillJob::FoxAddStatusEffectHeat);
  return heat && GiveHeat(call, heat->skillChangableData, call.values().skillValue);
}

// The strongest monster next to the target lends the effect its level as a stack.
bool RangerAroundMonster(const SkillJobCall& call) {
  if (!call.target || call.target->IsInPrison()) return false;
  const BlockNumbers neighbours = call.board().GetBlockNumbersNearByRange(
      call.target->BlockNumber, 1, {.changeableOnly = true, .exceptTarget = true, .exceptPlayers = true});
  BlockInfo* nest = nullptr;
  int level = 0;
  for (BlockInfo* block : call.board().FindBlocks(neighbours)) {
    // Only a strictly higher level replaces the choice, so among levels 2, 3 and 3 the first 3
    // found wins. Since the search starts from 0, a nest of level 0 is never chosen.
    if (!block->Is(BlockType::MonsterNest) || static_cast<int>(block->blockProp->level) <= level) continue;
    nest = block;
    level = block->blockProp->level;
  }
  if (!nest) return false;
  const StatusEffectResultPtr given =
      AddStatusEffectFromSkill(call, *call.target, VariableData::CreateOnlyStack(level));
  call.Report<PlayerSkillJobArg_RangerAroundMonster>(call.target->PlayerNumber, nest, given, call.preset());
  return true;
}

bool RemoveOneDebuffAndAddAP(const SkillJobCall& call) {
  const auto lifted = std::make_shared<StatusEffectResult>();
  call.owner.playerStatusEffectController.RemoveStatusEffectOnlyDebuffOne(*lifted, kUnchecked, {.debuffOff = true});
  return RewardCleanse<PlayerSkillJobArg_RemoveOneDebuffAndAddAP>(call, lifted);
}

bool RemoveAllDebuff(const SkillJobCall& call) {
  call.Report<PlayerSkillJobArg_RemoveAllDebuff>(&call.owner, LiftAllDebuffs(call.owner));
  return true;
}

bool RemoveAllDebuffAndAddAP(const SkillJobCall& call) {
  return RewardCleanse<PlayerSkillJobArg_RemoveAllDebuffAndAddAP>(call, LiftAllDebuffs(call.owner));
}

bool PrisonerFreedomWill(const SkillJobCall& call) {
  // Two or more debuffs are too many for this job, and none is lifted. With exactly one it is
  // lifted and rewarded; with none the job still reports, but without AP.
  if (call.owner.playerStatusEffectController.FindStatusEffectElemsForDebuffOff().size() > 1) return false;
  return RewardCleanse<PlayerSkillJobArg_PrisonerFreedomWill>(call, LiftAllDebuffs(call.owner));
}

}  // namespace orvane::rules::jobs
