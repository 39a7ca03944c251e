/*
 * Keeps the skills that a player has learnt and lets them act when a moment is offered. m_skills
 * owns them, while m_skillsApplyOrder points at the same objects in the order set by the
 * character, and is rebuilt when a skill is learnt. CheckSkills walks that order; for a skill that
 * answers with a record, ProcessSkillSpecificLogic carries out the job and its status effects, and
 * FollowChain may then let one more skill act. ApplyStatusEffect leads back into CheckSkills, so
 * skills can answer status effects as well.
 */
#include "rules/skills/player_skill.h"

#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "rules/player/player.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "rules/skills/skill_run.h"
#include "tables/data_table.h"

// The learnt skills, and the loop that lets them act.
namespace orvane::rules {
namespace {

// A property with one of these jobs gets no effect from AddStatusEffectFromInfo. The heat jobs,
// for example, already give theirs through GiveHeat, and would otherwise give it twice.
bool GivesItsOwnStatusEffect(SkillJob job) {
  using enum SkillJob;
  constexpr SkillJob kJobs[] = {AddStatusEffectEx, CheckTarget, RangerAroundMonster, FoxAddStatusEffectHeat,
                                FoxAddStatusEffectOverHeat};
  return Contains(kJobs, job);
}

// The status effect that a property gives besides its job.
void AddStatusEffectFromInfo(SkillRun& run, Player& caster, const SkillInfo& skill, const tables::SkillPropTuple& tuple,
                             Player& target) {
  const tables::SkillProp& prop = *tuple.skillProp;
  if (prop.statusEffectID == 0 || GivesItsOwnStatusEffect(prop.job)) return;
  int stack = tuple.skillChangableData.statusEffectStackCount;
  // For this job the stack is the number of installed groups of the object named by the second
  // assist value: two groups give a stack of 2, and none means no effect at all.
  if (prop.job == SkillJob::AddStatusEffectWithBlockStuffStack) {
    stack = caster.playerBlockStuffController.GetNumInstalledBlockStuffGroups(prop.GetJobAssist2ToUInt());
    if (stack == 0) return;
  }
  const auto values = VariableData::Create(skill.CalcValue(&target, run.result.get(), tuple, run.timing),
                                           skill.CalcValue2(&target, run.result.get(), tuple, run.timing), stack);
  const auto* effect = run.game.Tables().statusEffectTable().FindEffectDataWithID(prop.statusEffectID);
  const AppliedSkillPtr record = target.playerStatusEffectController.AddStatusEffect(
      caster, effect, StatusEffectSource::Skill, skill.id(), RefPresetIDOf(prop, caster), values, *run.result);
  if (record) record->addStatusEffectTiming = prop.addStatusEffectTiming;
}

}  // namespace

const SkillInfo* PlayerSkill::FindSkill(uint32_t skillID) const {
  return FindIf(m_skills, [&](const SkillInfo& skill) { return skill.id() == skillID; });
}

// The cast only takes back the const that FindSkill adds; this method is not const and may change
// m_skills anyway.
SkillInfo* PlayerSkill::Find(uint32_t skillID) { return const_cast<SkillInfo*>(FindSkill(skillID)); }

const SkillInfo* PlayerSkill::FindSkillBySlot(uint32_t slot) const {
  return FindSkill(m_owner.characterInfo->FindSkillIdBySlot(slot));
}

const SkillInfo* PlayerSkill::FindSkillByType(tables::SkillDataTable::SkillType type) const {
  return FindIf(m_skills, [&](const SkillInfo& skill) { return skill.curSkillData->skillType == type; });
}

const tables::SkillPropTuple* PlayerSkill::FindSkillPropTupleWithPredicate(const SkillInfo::PropTest& test) const {
  // The first match in acting order wins. The pointer leads into the skill's own data, so copy the
  // tuple if the skill's level may change while it is in use.
  for (const SkillInfo* skill : m_skillsApplyOrder) {
    if (const auto* tuple = skill->FindPropTupleByPredicate(test)) return tuple;
  }
  return nullptr;
}

const tables::SkillPropTuple* PlayerSkill::FindSkillPropTupleWithJobType(SkillJob job) const {
  return FindSkillPropTupleWithPredicate([&](const auto& tuple) { return tuple.skillProp->job == job; });
}

std::vector<const tables::SkillPropTuple*> PlayerSkill::FindSkillPropTuplesWithJobType(SkillJob job) const {
  std::vector<const tables::SkillPropTuple*> found;
  for (const SkillInfo* skill : m_skillsApplyOrder) {
    for (const tables::SkillPropTuple& tuple : skill->tuples()) {
      if (tuple.skillProp->job == job) found.push_back(&tuple);
    }
  }
  return found;
}

uint32_t PlayerSkill::OpenSlotCount() const {
  return Clamp(m_owner.characterUpgrade->enableSkillSlot, 0, kSkillSlotCount);
}

bool PlayerSkill::CanAddSkill(uint32_t skillID) const {
  const tables::SkillData* data = m_owner.characterInfo->FindSkillData(skillID);
  // A skill can be learnt once, and only if it has properties. A required id of 0 means no
  // condition; any other id must belong to a skill already learnt.
  if (!data || data->properties.empty() || FindSkill(skillID)) return false;
  return data->requiredSkillIdToActivate == 0 || FindSkill(data->requiredSkillIdToActivate);
}

bool PlayerSkill::CanLevelupSkillSlot(uint32_t slot) const {
  const SkillInfo* learnt = FindSkillBySlot(slot);
  return learnt ? learnt->CanLevelUp() : CanAddSkill(m_owner.characterInfo->FindSkillIdBySlot(slot));
}

std::vector<uint32_t> PlayerSkill::GetSkillSlotNumbersToLevelup() const {
  std::vector<uint32_t> slots;
  for (uint32_t slot = 1; slot <= OpenSlotCount(); ++slot) {
    if (CanLevelupSkillSlot(slot)) slots.push_back(slot);
  }
  return slots;
}

// The slots are gathered in rising order, so the first one is the lowest that can go up.
uint32_t PlayerSkill::GetSkillSlotNumberToLevelup() const { return ValueAt(GetSkillSlotNumbersToLevelup(), 0); }

uint32_t PlayerSkill::GetSkillSlotNumberToLeveldown() const {
  // Searches from the highest open slot down, the reverse of levelling up. The loop ends when slot
  // reaches 0, before the unsigned count could wrap, and 0 is also the answer for no slot.
  for (uint32_t slot = OpenSlotCount(); slot >= 1; --slot) {
    const SkillInfo* skill = FindSkillBySlot(slot);
    if (skill && skill->CanLevelDown()) return slot;
  }
  return 0;
}

SkillInfo* PlayerSkill::AddSkill(uint32_t skillID) {
  if (!CanAddSkill(skillID)) return nullptr;
  // Adding at the end of a deque leaves references to its other elements valid. The pointers in
  // the acting order and the skill that CheckSkills is working on depend on this.
  SkillInfo& skill = m_skills.emplace_back(*m_owner.characterInfo->FindSkillData(skillID), m_owner);
  ReorderSkills();
  return &skill;
}

void PlayerSkill::ReorderSkills() {
  m_skillsApplyOrder.clear();
  // The character's list may hold null entries and skills not yet learnt, and both are passed
  // over. A learnt skill that is absent from the list is not offered any moment by CheckSkills.
  for (const tables::SkillData* data : m_owner.characterInfo->reorderedSkillData) {
    if (SkillInfo* skill = data ? Find(data->id) : nullptr) m_skillsApplyOrder.push_back(skill);
  }
}

SkillInfo* PlayerSkill::LevelUpSkill(uint32_t skillID) {
  SkillInfo* skill = Find(skillID);
  if (!skill || !skill->CanLevelUp()) return nullptr;
  skill->SetLevel(skill->currentLevel + 1);
  return skill;
}

SkillInfo* PlayerSkill::LevelDownSkill(uint32_t skillID) {
  SkillInfo* skill = Find(skillID);
  if (!skill || !skill->CanLevelDown()) return nullptr;
  skill->SetLevel(skill->currentLevel - 1);
  return skill;
}

bool PlayerSkill::CheckSkills(SkillRun& run, Player* assignedPlayer, const SkillTrigger& trigger) {
  return CheckSkills(run, assignedPlayer, [&](SkillInfo& skill) { return skill.ProcessEvent(run, trigger); });
}

bool PlayerSkill::CheckSkills(SkillRun& run, Player* assignedPlayer, const SkillEventResultFunc& offer) {
  // Prison is tested once, before the first skill; the loop does not ask again if a job changes
  // it.
  if (m_owner.IsInPrison()) return false;
  bool acted = false;
  // By index, because a job that steals a level can teach a new skill and rebuild the order.
  for (size_t i = 0; i < m_skillsApplyOrder.size(); ++i) {
    SkillInfo& skill = *m_skillsApplyOrder[i];
    const SkillInfoEventResult event = offer(skill);
    if (!event.appliedSkill) continue;
    // Each skill that acts overwrites the answer: if the first job succeeds and the second cannot
    // be carried out, the result is false. A skill that does not react leaves it alone.
    acted = ProcessSkillSpecificLogic(run, skill, event, assignedPlayer);
    if (acted) FollowChain(run, skill, event, assignedPlayer);
    run.result->totalCalcData.changedLVUP = event.appliedSkill->skillCalc.changedLVUP;
    run.result->totalCalcData.prison = event.appliedSkill->skillCalc.prison;
  }
  return acted;
}

bool PlayerSkill::ProcessSkillSpecificLogic(SkillRun& run, SkillInfo& skill, const SkillInfoEventResult& event,
                                            Player* assignedPlayer) {
  const tables::SkillPropTuple* tuple = skill.FindPropTupleWithTiming(event.timingType);
  if (!tuple) return false;
  Player& target = *m_gameData.FindPlayer(event.appliedSkill->targetPlayerNumber);
  // The status steps below run whatever the job answers. AddStatusEffect relies on this: with
  // "Remove" it answers false to lose its record, yet its effect is still given.
  const bool done = ApplySkillJobAction({run, m_owner, &target, assignedPlayer, skill, *tuple, event.appliedSkill});

  AddStatusEffectFromInfo(run, m_owner, skill, *tuple, target);
  if (const uint32_t ended = tuple->skillProp->removeTargetStatusEffectID) {
    target.playerStatusEffectController.RemoveStatusEffect(ended, CheckDestroyConditionType::DoNotCheckCondition,
                                                           *run.result);
  }
  return done;
}

void PlayerSkill::FollowChain(SkillRun& run, const SkillInfo& skill, const SkillInfoEventResult& event,
                              Player* assignedPlayer) {
  const AppliedSkill& record = *event.appliedSkill;
  const bool isSwitch =
      record.appliedState == AppliedStateType::Activate || record.appliedState == AppliedStateType::Deactivate;
  // Switching a skill on or off starts no chain, nor does a record without a property or an owner
  // who has died.
  if (!record.skillProp || isSwitch || run.IsDead(m_owner)) return;
  SkillInfo* chained = Find(record.skillProp->chainSkillIDToApply);
  if (!chained || !chained->FindPropTupleWithTiming(SkillTiming::OnApplySkill)) return;
  // The chance belongs to the property that has just acted, not to the chained skill.
  if (!CheckPercentPassed(skill.FindPropTupleWithTiming(event.timingType)->skillChangableData.chainProbability,
                          m_gameData))
    return;
  const SkillInfoEventResult next = chained->ProcessEvent(run, {SkillTiming::OnApplySkill, assignedPlayer, skill.id()});
  // The chained skill goes straight to its job and not through CheckSkills, so its own chain is
  // not followed. If A chains to B and B to C, A's action can bring in B but not C.
  if (next.appliedSkill) ProcessSkillSpecificLogic(run, *chained, next, assignedPlayer);
}

void PlayerSkill::ApplyStatusEffect(SkillRun& run, StatusTiming timing, Player* assignedPlayer) {
  PlayerStatusEffectController& effects = m_owner.playerStatusEffectController;
  // Looked up before the effects act, because its caster and id are needed afterwards. Several
  // effects may share the timing, but only this first one is named to the skills, and they stay
  // silent if its caster has died.
  const PlayerStatusEffectElementPtr first = effects.FindStatusEffectElemWithApplyTimingType(timing);
  if (!first) return;
  effects.ApplyStatusEffects(timing, *run.result, &run.delta);
  if (run.IsDead(*first->statusCaster)) return;
  CheckSkills(run, assignedPlayer, {SkillTiming::OnApplyStatusEffect, assignedPlayer, first->ID()});
}

}  // namespace orvane::rules
