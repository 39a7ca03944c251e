/*
 * Creates status effect process entries and manages the list that collects them. An entry is made
 * by NewProcess, added to a result, and later found by effect ID or by job, or merged into another
 * result.
 */
#include "rules/events/status_effect_result.h"

#include "core/lists.h"

namespace orvane::rules {

ProcessStatusEffectPtr ProcessStatusEffect::NewProcess(PlayerStatusEffectElementPtr element,
                                                       const tables::StatusEffectData* tableData,
                                                       const tables::StatusEffectPresetData* presetData,
                                                       uint32_t ownerNumber, uint32_t casterNumber,
                                                       uint32_t chainSkillID, int stackCount, int applyValue,
                                                       bool isHideStackValueForce, ProcessType processType,
                                                       tables::StatusTiming applyTimingType) {
  // Designated initializers need ProcessStatusEffect to stay an aggregate with its fields declared
  // in this order; adding a constructor or reordering them breaks the build. Note that stackCount
  // lands in remainStackValue.
  return std::make_shared<ProcessStatusEffect>(ProcessStatusEffect{
      .element = std::move(element),
      .ownerNumber = ownerNumber,
      .casterNumber = casterNumber,
      .chainSkillID = chainSkillID,
      .remainStackValue = stackCount,
      .isHideStackValueForce = isHideStackValueForce,
      .applyValue = applyValue,
      .processType = processType,
      .tableData = tableData,
      .presetData = presetData,
      .applyTimingType = applyTimingType,
  });
}

// A null other leaves the list unchanged.
void StatusEffectResult::CombineResult(const StatusEffectResultPtr& other) {
  if (other) AppendAll(processStatusEffectList, other->processStatusEffectList);
}

// Returns the stored element because process itself is empty after the move, so the caller can go
// on filling in the entry that the list holds.
ProcessStatusEffectPtr StatusEffectResult::AddProcessStatusEffect(ProcessStatusEffectPtr process) {
  return processStatusEffectList.emplace_back(std::move(process));
}

// Goes by the entry's pointer, not by its effect ID.
void StatusEffectResult::RemoveProcessStatusEffect(const ProcessStatusEffectPtr& process) {
  RemoveFirst(processStatusEffectList, process);
}

ProcessStatusEffectPtr StatusEffectResult::FindProcessStatusEffectWithID(uint32_t statusEffectID) const {
  return FindProcessStatusEffect(
      [&](const ProcessStatusEffect& entry) { return entry.statusEffectID() == statusEffectID; });
}

// Reads the job through tableData, so listed entries must have a non-null table row.
ProcessStatusEffectPtr StatusEffectResult::FindProcessStatusEffectWithJob(tables::StatusJob jobType) const {
  return FindProcessStatusEffect([&](const ProcessStatusEffect& entry) { return entry.tableData->job == jobType; });
}

}  // namespace orvane::rules
