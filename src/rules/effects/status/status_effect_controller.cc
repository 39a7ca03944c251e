/*
 * Keeps the list of status effects that one player carries, and turns each change to it into a
 * reported step. A step is made in three stages: the element is described as it now stands, the
 * description goes into the caller's result, and the element's job runs and may have it withdrawn.
 * Adding, applying and removing each exist twice, for a StatusEffectResult and for a SkillResult,
 * but both paths share the same list and the same list of IDs barred from coming back. Removal
 * takes the element off the list before its job runs, while adding puts it on the list first.
 */
#include "rules/effects/status/status_effect_controller.h"

#include "core/lists.h"
#include "rules/effects/effect_steps.h"
#include "rules/engine/game_data.h"
#include "rules/events/record_lists.h"
#include "rules/events/skill_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

using tables::StatusEffectTable;
using ProcessType = ProcessStatusEffect::ProcessType;

/// A report of the effect as it is now.
ProcessStatusEffectPtr Describe(const PlayerStatusEffectElementPtr& element, ProcessType type,
                                const tables::StatusEffectPresetData* preset,
                                tables::StatusTiming applyTiming = tables::StatusTiming::None) {
  // A removed effect is reported without stacks, whatever the element still holds: with 3 stacks
  // left it shows 3 on Apply but 0 on Deactivate, and the hiding flag is forced to false.
  const bool isGone = type == ProcessType::Deactivate;
  return ProcessStatusEffect::NewProcess(element, element->data, preset, element->statusOwner->PlayerNumber,
                                         element->statusCaster->PlayerNumber, element->GetChainSkillID(),
                                         isGone ? 0 : element->GetCurrentStackValue(), element->GetCurrentApplyValue(),
                                         !isGone && element->GetHidingStackNumberForce(), type, applyTiming);
}

// The cast goes by number, so a value inserted into just one of the enumerations would give jobs
// the wrong step without a compile error.
JobParameters StepOf(ProcessStatusEffect& process, const SpecialParameterList& special) {
  // The two enumerations name the same steps in the same order.
  return {static_cast<StatusEffectTiming>(process.processType), process.applyTimingType, process, special};
}

/// Reports a step and runs its job; null when the job withdraws the report.
ProcessStatusEffectPtr RunStep(const ProcessStatusEffectPtr& process, StatusEffectResult& result,
                               const SpecialParameterList& special) {
  // The report goes in before the job runs, so the job finds it in the result it is handed.
  // Withdrawing takes out that report alone: what was done to the carried list beforehand stays
  // done, so a null step does not prove that nothing changed.
  result.AddProcessStatusEffect(process);
  const ProcessJobResult outcome = process->element->OnProcessJobOrdinary({StepOf(*process, special), result});
  if (outcome == ProcessJobResult::ProcessComplete) return process;
  result.RemoveProcessStatusEffect(process);
  return nullptr;
}

AppliedSkillPtr RunStep(const ProcessStatusEffectPtr& process, AppliedStateType state, uint32_t casterNumber,
                        SkillResult& result, const SpecialParameterList& special) {
  AppliedSkillPtr applied = result.AddAppliedSkillInfo(process->ownerNumber, process->chainSkillID, state, nullptr, {},
                                                       nullptr, casterNumber);
  // Linked before the job runs, because the job receives this entry. Later readers, such as the
  // immunity test in AddStatusEffect, also reach the process through it without a null check.
  applied->processStatusEffect = process;
  const ProcessJobResult outcome =
      process->element->OnProcessJobFromSkill({StepOf(*process, special), result, *applied});
  if (outcome == ProcessJobResult::ProcessComplete) return applied;
  result.RemoveAppliedSkillInfo(applied);
  return nullptr;
}

// The process type has to be tested too, because the steps of ApplyStatusEffects include the
// Deactivate steps of effects that were used up. An immunity whose application was withdrawn is
// not among those steps, and so repels nothing.
bool IsImmunityAtWork(const ProcessStatusEffect& process) {
  return process.processType == ProcessType::Apply && process.tableData->job == tables::StatusJob::ImmuneDebuff;
}

// Either setting is enough: an effect with another destroy timing still ends on its first
// completed application when the flag is set.
bool IsUsedUpByApplying(const tables::StatusEffectData& data) {
  return data.destroyTiming == StatusEffectTable::DestroyTiming::OnApply || data.destoryAtApply;
}

// Matters only for a cleanse. Other removals take such an effect like any other.
bool WithstandsCleanse(const PlayerStatusEffectElement& element) {
  return element.data->specialFunction == StatusEffectTable::SpecialFunction::NoRemoveIfDebuffOff;
}

// Must run before the step is described, so that the report carries the changed stack: if the
// change takes it from 2 to 1, the Apply step says 1.
void StepStackOnApply(PlayerStatusEffectElement& element) {
  if (element.data->changeStackTiming == StatusEffectTable::ChangeStackTiming::OnApply) element.ChangeStackValue();
}

// The second strength is the only one that overheat alters. Heat values of 10, 4 and 7 with an
// overheat value of 3 give 10, 12 and 7.
std::vector<int> OverheatStrengths(const tables::SkillChangableData& heat, const tables::SkillChangableData& overheat) {
  return {heat.skillValue, heat.skillValue2 * overheat.skillValue, heat.jobValue};
}

/// The strengths of the effect that a skill gives at its present level; none for overheat without heat.
std::vector<int> StrengthsFromSkill(const Player& carrier, const SkillInfo& skill, const tables::SkillPropTuple& tuple,
                                    SkillProcessTiming timing) {
  using Job = tables::SkillJob;
  const tables::SkillChangableData& values = tuple.skillChangableData;
  // The number of strengths depends on the job: two for ordinary effects, three for heat and
  // overheat. The named jobs take their table values directly, while the others let the skill
  // calculate them.
  switch (tuple.skillProp->job) {
    case Job::AddStatusEffectEx: return {values.skillValue, values.skillValue2};
    case Job::FoxAddStatusEffectHeat: return {values.skillValue, values.skillValue2, values.jobValue};
    case Job::FoxAddStatusEffectOverHeat: {
      const auto* heatTuple = carrier.playerSkill.FindSkillPropTupleWithJobType(Job::FoxAddStatusEffectHeat);
      // Overheat has no full set of numbers of its own, so the heat skill is looked up among the
      // carrier's skills. The empty answer tells the caller to leave the effect's present
      // strengths alone.
      return heatTuple ? OverheatStrengths(heatTuple->skillChangableData, values) : std::vector<int>{};
    }
    default: {
      const int first = skill.CalcValue(nullptr, nullptr, tuple, timing);
      return {first, skill.CalcValue2(nullptr, nullptr, tuple, timing)};
    }
  }
}

// Keeps null steps, from refused removals or withdrawn reports, out of the lists, so that readers
// can dereference each entry.
template <class Step>
void AppendIfAny(std::vector<Step>& steps, Step step) {
  if (step) steps.push_back(std::move(step));
}

}  // namespace

// Ends in one of three ways: null for a refusal, a Modified step for an effect already carried, or
// an Activate step for a new one. It only describes the step; the calling AddStatusEffect reports
// it and runs the job.
ProcessStatusEffectPtr PlayerStatusEffectController::AddStatusEffectInternal(const tables::StatusEffectData& data,
                                                                             const StatusEffectOrigin& origin,
                                                                             const VariableData& values) {
  // Comes first, so a player in this state is refused changes to carried effects as well as new
  // ones.
  if (IsJailedInEnemyFort(m_owner)) return nullptr;
  // The default fills in for the report alone. The element receives the origin just as the caller
  // gave it, even when that names no preset.
  const auto* preset = origin.presetData ? origin.presetData : data.defaultPresetData;
  if (const ElementPtr carried = FindStatusEffectElemWithID(data.ID)) {
    // Changing the carried element in place keeps the list to one element per ID and leaves its
    // position, and so its turn in later loops, as it was.
    carried->ModifyInfo(origin, values);
    return Describe(carried, ProcessType::Modified, preset);
  }
  if (Contains(m_cannotInstallIDList, data.ID)) return nullptr;

  const ElementPtr element = CreateStatusEffectElement(data.job);
  element->Initialize(m_gameData, m_owner, data, origin, values);
  // The element is fully initialized before it joins the list, and it is already carried when its
  // Activate job runs.
  m_elements.push_back(element);
  return Describe(element, ProcessType::Activate, preset);
}

ProcessStatusEffectPtr PlayerStatusEffectController::AddStatusEffect(
    Player& caster, const tables::StatusEffectData* data, StatusEffectSource source, uint32_t sourceID,
    const tables::StatusEffectPresetData* preset, const VariableData& values, StatusEffectResult& result) {
  if (!data) return nullptr;
  // Immunity is tried before anything is installed or modified. The test applies everything that
  // waits for this timing, so those effects may change stacks or be used up even if the new effect
  // is refused afterwards for another reason.
  if (data->effectTarget == StatusEffectTable::EffectTargetType::Enemy &&
      FindFirst(ApplyStatusEffects(tables::StatusTiming::OnActivateDebuff, result), IsImmunityAtWork)) {
    return nullptr;
  }
  ProcessStatusEffectPtr added = AddStatusEffectInternal(*data, {&caster, source, sourceID, preset}, values);
  if (!added || !RunStep(added, result, {})) return nullptr;

  // Asked after the new effect's job has completed. The new element is on the list by then, so it
  // can be asked about its own arrival, and a mere modification raises the event too.
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventAddAnyDebuff(*added->element); });
  RemoveStatusEffects(ended, result, Check::DoNotCheckCondition);
  return added;
}

AppliedSkillPtr PlayerStatusEffectController::AddStatusEffect(Player& caster, const tables::StatusEffectData* data,
                                                              StatusEffectSource source, uint32_t sourceID,
                                                              uint32_t presetID, const VariableData& values,
                                                              SkillResult& result) {
  if (!data) return nullptr;
  const auto repels = [](const AppliedSkill& step) { return IsImmunityAtWork(*step.processStatusEffect); };
  if (data->effectTarget == StatusEffectTable::EffectTargetType::Enemy &&
      FindFirst(ApplyStatusEffects(tables::StatusTiming::OnActivateDebuff, result, nullptr), repels)) {
    return nullptr;
  }
  // Read only after the null check on the data. If the lookup yields no preset, the report falls
  // back to the default one.
  const StatusEffectOrigin origin{&caster, source, sourceID, data->FindPresetDataWithPresetID(presetID)};
  const ProcessStatusEffectPtr added = AddStatusEffectInternal(*data, origin, values);
  if (!added) return nullptr;
  // The internal add returns only Activate or Modified steps, so anything that is not an
  // activation is a change to a carried effect.
  const auto state =
      added->processType == ProcessType::Activate ? AppliedStateType::Activate : AppliedStateType::StatusEffectModified;
  AppliedSkillPtr applied = RunStep(added, state, caster.PlayerNumber, result, {});
  if (!applied) return nullptr;

  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventAddAnyDebuff(*added->element); });
  // The hook's answer is not enough here: an effect whose destroy condition is not yet met stays
  // carried.
  RemoveStatusEffects(ended, result, Check::CheckCondition);
  return applied;
}

ProcessStatusEffectPtr PlayerStatusEffectController::AddStatusEffectFromDefaultData(
    Player& caster, const tables::StatusEffectData* data, StatusEffectSource source, uint32_t sourceID,
    StatusEffectResult& result) {
  // The called overload has the same check, but it would come too late, since the arguments below
  // already read the data.
  if (!data) return nullptr;
  return AddStatusEffect(caster, data, source, sourceID, data->defaultPresetData, VariableData::CreateDefault(*data),
                         result);
}

ProcessStatusEffectList PlayerStatusEffectController::ApplyStatusEffects(tables::StatusTiming timing,
                                                                         StatusEffectResult& result,
                                                                         const SpecialParameterList& special) {
  ProcessStatusEffectList steps;
  // The matching effects are gathered before the first one runs, so removals inside the loop do
  // not disturb it, and an effect that a job adds waits for the next call.
  for (const ElementPtr& element : FindStatusEffectElemsWithApplyTimingType(timing)) {
    // An emptied effect can still be carried, since an empty stack removes nothing by itself. The
    // test precedes the stack change, so an application that takes the last stack still goes
    // through, and the effect is passed over the next time.
    const bool hasRunOut = element->data->destroyCondition == StatusEffectTable::DestroyConditionType::StackEmpty &&
                           element->IsDestroyAvailable();
    // Life is checked again for each effect, because the job of an earlier one may have ended it.
    if (!m_owner.IsAlive() || hasRunOut) continue;
    StepStackOnApply(*element);
    const auto applied = RunStep(Describe(element, ProcessType::Apply, element->presetData, timing), result, special);
    if (!applied) continue;
    steps.push_back(applied);
    // Reached only when the job completed, so a withdrawn application does not use up the effect.
    // The removal step directly follows its application in the answer.
    if (IsUsedUpByApplying(*element->data)) {
      AppendIfAny(steps, RemoveStatusEffect(element->ID(), Check::DoNotCheckCondition, result));
    }
  }
  return steps;
}

AppliedSkillList PlayerStatusEffectController::ApplyStatusEffects(tables::StatusTiming timing, SkillResult& result,
                                                                  RealTimeDeltaStatCache* deltaStat) {
  AppliedSkillList steps;
  for (const ElementPtr& element : FindStatusEffectElemsWithApplyTimingType(timing)) {
    StepStackOnApply(*element);
    const ProcessStatusEffectPtr process = Describe(element, ProcessType::Apply, nullptr, timing);
    const AppliedSkillPtr applied = RunStep(process, AppliedStateType::StatusEffectApply, 0, result, {});
    if (!applied) continue;
    steps.push_back(applied);
    // The index is looked up after the job has run, because the job has access to the result and
    // may have changed the list. It comes before the removal below, which reports a step of its
    // own.
    applied->CalculateRealTimeDeltaStat(deltaStat, IndexOf(result.appliedSkillInfoList, applied));
    if (IsUsedUpByApplying(*element->data)) {
      AppendIfAny(steps, RemoveStatusEffect(element->ID(), Check::DoNotCheckCondition, result));
    }
  }
  return steps;
}

// The reference must not point into the controller's own list: the element is read again after it
// is taken out, when that slot would hold a neighbour or nothing. Callers pass elements from
// copies or fresh lookups.
bool PlayerStatusEffectController::RemoveStatusEffectElement(const ElementPtr& element, Check check) {
  if (!element || (check == Check::CheckCondition && !element->IsDestroyAvailable())) return false;
  // Fails for an element that has already left, for instance through another effect's job while a
  // list of removals is being worked through. This prevents a second Deactivate step for the same
  // effect.
  if (!RemoveFirst(m_elements, element)) return false;
  // Barred only after a real removal, and until ClearCannotInstallIDList is called. Meanwhile
  // AddStatusEffectInternal refuses the ID.
  if (element->data->specialFunction == StatusEffectTable::SpecialFunction::NoInstallAtRemoveSession) {
    m_cannotInstallIDList.push_back(element->ID());
  }
  return true;
}

// The job of the removed effect already sees the player without it. Null can mean that the removal
// was refused, or that it happened and the job withdrew the report.
ProcessStatusEffectPtr PlayerStatusEffectController::Remove(const ElementPtr& element, Check check,
                                                            const tables::StatusEffectPresetData* preset,
                                                            StatusEffectResult& result,
                                                            const SpecialParameterList& special) {
  if (!RemoveStatusEffectElement(element, check)) return nullptr;
  return RunStep(Describe(element, ProcessType::Deactivate, preset), result, special);
}

AppliedSkillPtr PlayerStatusEffectController::Remove(const ElementPtr& element, Check check, SkillResult& result,
                                                     const SpecialParameterList& special) {
  if (!RemoveStatusEffectElement(element, check)) return nullptr;
  // The step names the carrier as its caster, while the process inside still holds the number of
  // the player who gave the effect.
  return RunStep(Describe(element, ProcessType::Deactivate, nullptr), AppliedStateType::Deactivate,
                 m_owner.PlayerNumber, result, special);
}

// An ID that is not carried gives null and reports nothing. The step names no preset, whereas
// removals by list pass the element's own.
ProcessStatusEffectPtr PlayerStatusEffectController::RemoveStatusEffect(uint32_t id, Check check,
                                                                        StatusEffectResult& result,
                                                                        const SpecialParameterList& special) {
  return Remove(FindStatusEffectElemWithID(id), check, nullptr, result, special);
}

AppliedSkillPtr PlayerStatusEffectController::RemoveStatusEffect(uint32_t id, Check check, SkillResult& result,
                                                                 const SpecialParameterList& special) {
  return Remove(FindStatusEffectElemWithID(id), check, result, special);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the list may be this controller's own.
ProcessStatusEffectList PlayerStatusEffectController::RemoveStatusEffects(ElementList elements,
                                                                          StatusEffectResult& result, Check check,
                                                                          const SpecialParameterList& special) {
  ProcessStatusEffectList steps;
  for (const ElementPtr& element : elements) {
    // Passed over before the removal is tried, so an effect that resists a cleanse leaves no step
    // and its job does not run.
    if (special.debuffOff && WithstandsCleanse(*element)) continue;
    AppendIfAny(steps, Remove(element, check, element->presetData, result, special));
  }
  return steps;
}

// The effects are picked once, before the first removal, so one that a job installs with the same
// timing outlives this call.
ProcessStatusEffectList PlayerStatusEffectController::RemoveStatusEffects(StatusEffectTable::DestroyTiming timing,
                                                                          StatusEffectResult& result, Check check,
                                                                          const SpecialParameterList& special) {
  return RemoveStatusEffects(FindStatusEffectElemsWithDestroyTimingType(timing), result, check, special);
}

ProcessStatusEffectList PlayerStatusEffectController::RemoveStatusEffects(StatusEffectTable::SpecialFunction function,
                                                                          StatusEffectResult& result, Check check,
                                                                          const SpecialParameterList& special) {
  return RemoveStatusEffects(FindStatusEffectElemsWithSpecialFunction(function), result, check, special);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the list may be this controller's own.
AppliedSkillList PlayerStatusEffectController::RemoveStatusEffects(ElementList elements, SkillResult& result,
                                                                   Check check, const SpecialParameterList& special) {
  AppliedSkillList steps;
  // The cleanse flag only travels on to the jobs here; no effect is passed over because of it.
  for (const ElementPtr& element : elements) AppendIfAny(steps, Remove(element, check, result, special));
  return steps;
}

AppliedSkillList PlayerStatusEffectController::RemoveStatusEffects(StatusEffectTable::DestroyTiming timing,
                                                                   SkillResult& result, Check check,
                                                                   const SpecialParameterList& special) {
  return RemoveStatusEffects(FindStatusEffectElemsWithDestroyTimingType(timing), result, check, special);
}

ProcessStatusEffectList PlayerStatusEffectController::RemoveStatusEffectsAll(StatusEffectResult& result, Check check,
                                                                             const SpecialParameterList& special) {
  // Some effects may remain: those that resist when the removal is a cleanse, and those whose
  // condition is unmet when it is checked. Of three effects with one resisting, a cleanse tries to
  // remove two.
  return RemoveStatusEffects(m_elements, result, check, special);
}

ProcessStatusEffectList PlayerStatusEffectController::RemoveStatusEffectsOnlyDebuffAll(
    StatusEffectResult& result, Check check, const SpecialParameterList& special) {
  return RemoveStatusEffects(FindStatusEffectElems(&Element::IsDebuff), result, check, special);
}

ProcessStatusEffectPtr PlayerStatusEffectController::RemoveStatusEffectOnlyDebuffOne(
    StatusEffectResult& result, Check check, const SpecialParameterList& special) {
  // A cleanse narrows the choice before the draw, so the draw cannot be wasted on a debuff that
  // resists.
  const ElementList debuffs =
      special.debuffOff ? FindStatusEffectElemsForDebuffOff() : FindStatusEffectElems(&Element::IsDebuff);
  if (debuffs.empty()) return nullptr;
  // A single candidate is taken without a draw, which leaves the random sequence untouched. With
  // three debuffs the call receives 0 and 3, and its answer is used as an index, so it must lie
  // from 0 to 2.
  const ElementPtr& chosen = debuffs[debuffs.size() == 1 ? 0 : m_gameData.GetRandomNumber(0, Count(debuffs))];
  // If the chosen debuff fails the condition check, the answer is null and no other is tried.
  return Remove(chosen, check, chosen->presetData, result, special);
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElemsForDebuffOff() const {
  return FindAll(m_elements, [](const Element& element) { return element.IsDebuff() && !WithstandsCleanse(element); });
}

void PlayerStatusEffectController::ChangeStackValues(StatusEffectTable::ChangeStackTiming timing,
                                                     StatusEffectResult& result) {
  // The list is walked directly, without a copy, because this loop only reports and runs no jobs
  // that could add or remove effects.
  for (const ElementPtr& element : m_elements) {
    if (element->data->changeStackTiming != timing) continue;
    element->ChangeStackValue();
    const ProcessStatusEffectPtr process = Describe(element, ProcessType::ReplaceStack, element->presetData);
    // Replaces the count that Describe filled in, so the report carries the stack value meant for
    // showing.
    process->remainStackValue = element->ShownStackValue();
    result.AddProcessStatusEffect(process);
  }
}

void PlayerStatusEffectController::CheckAndUnlockStackChange() {
  for (const ElementPtr& element : m_elements) element->UnlockChangeStackValue();
}

void PlayerStatusEffectController::ModifyStatusEffectAtChangeSkillLevel(Player& skillOwner, StatusEffectResult& result,
                                                                        const SkillInfo& skill,
                                                                        const tables::SkillPropTuple& tuple,
                                                                        SkillProcessTiming timing) {
  // FindGivenBy reads the skill properties without a check of its own, so this must come first.
  if (!tuple.skillProp) return;
  ElementPtr element = FindGivenBy(skillOwner, tuple);
  std::vector<int> strengths;
  if (element) {
    strengths = StrengthsFromSkill(m_owner, skill, tuple, timing);
  } else if (tuple.skillProp->job == tables::SkillJob::FoxAddStatusEffectHeat) {
    // Overheat stands in for heat, and is made of the heat's new numbers.
    const auto* overheat =
        skillOwner.playerSkill.FindSkillPropTupleWithJobType(tables::SkillJob::FoxAddStatusEffectOverHeat);
    if (overheat && overheat->skillProp) element = FindGivenBy(skillOwner, *overheat);
    if (element) strengths = OverheatStrengths(tuple.skillChangableData, overheat->skillChangableData);
  }
  // Without strengths the effect keeps its old ones instead of losing them, as happens for
  // overheat when the carrier has no heat skill.
  if (!element || strengths.empty()) return;
  // Only the strengths are replaced, and before the report is made, so that it can show the new
  // ones. No job runs for this change.
  element->variableData.applyValues = strengths;
  result.AddProcessStatusEffect(Describe(element, ProcessType::Modified, nullptr));
}

// The ID alone is not proof, since another player, or a source other than a skill, can give the
// same effect. A change of skill level must not touch those.
PlayerStatusEffectElementPtr PlayerStatusEffectController::FindGivenBy(const Player& caster,
                                                                       const tables::SkillPropTuple& tuple) const {
  using enum StatusEffectTable::EffectTargetType;
  // Zero marks a skill that gives no status effect.
  if (tuple.skillProp->statusEffectID == 0) return nullptr;
  const ElementPtr element = FindStatusEffectElemWithID(tuple.skillProp->statusEffectID);
  // The target must fit the carrier: an effect on the caster has to be aimed at Me, and one on
  // another player at Enemy. Any other target kind never matches.
  const bool matches = element && element->statusCaster == &caster &&
                       element->data->effectTarget == (&caster == &m_owner ? Me : Enemy) &&
                       element->sourceType == StatusEffectSource::Skill && element->sourceID == tuple.skillProp->id;
  return matches ? element : nullptr;
}

}  // namespace orvane::rules
