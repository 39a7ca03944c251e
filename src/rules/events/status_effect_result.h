/*
 * Records what happened to players' status effects as shared entries that other code can gather
 * and search. Each record ties the effect's live element to its table rows, the seats involved and
 * the kind of change. A result keeps the records in one list, and its lookups go through that list
 * and answer shared pointers, so what a caller finds is the record itself and not a copy.
 */
#pragma once

#include "rules/events/record_lists.h"
#include "rules/fwd.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {

/// One change to a player's status effects: added, overlapped, restacked, applied or removed.
struct ProcessStatusEffect {
  enum class ProcessType { None, Activate, Modified, ReplaceStack, Apply, Deactivate };

  static ProcessStatusEffectPtr NewProcess(PlayerStatusEffectElementPtr element,
                                           const tables::StatusEffectData* tableData,
                                           const tables::StatusEffectPresetData* presetData, uint32_t ownerNumber,
                                           uint32_t casterNumber, uint32_t chainSkillID, int stackCount, int applyValue,
                                           bool isHideStackValueForce, ProcessType processType,
                                           tables::StatusTiming applyTimingType);

  // Needs tableData to be set first: it starts as null and is read here without a check.
  uint32_t statusEffectID() const { return tableData->ID; }

  // Shared ownership keeps the element alive for readers of this record even after the player has
  // lost the effect.
  PlayerStatusEffectElementPtr element;
  uint32_t ownerNumber = 0;
  uint32_t casterNumber = 0;
  uint32_t chainSkillID = 0;
  int remainStackValue = 0;
  bool isHideStackValueForce = false;
  int applyValue = 0;
  ProcessType processType = ProcessType::None;
  StatusEffectJobArgPtr jobArgument;
  // The record does not own these rows, so the tables must outlive it.
  const tables::StatusEffectData* tableData = nullptr;
  const tables::StatusEffectPresetData* presetData = nullptr;
  tables::StatusTiming applyTimingType{};
};

/// The status-effect changes of one step, in order.
struct StatusEffectResult {
  void CombineResult(const StatusEffectResultPtr& other);
  ProcessStatusEffectPtr AddProcessStatusEffect(ProcessStatusEffectPtr process);
  void RemoveProcessStatusEffect(const ProcessStatusEffectPtr& process);

  // The first match in list order wins when several records fit, and null means that none does.
  ProcessStatusEffectPtr FindProcessStatusEffect(std::predicate<const ProcessStatusEffect&> auto matches) const {
    return FindFirst(processStatusEffectList, matches);
  }
  ProcessStatusEffectList FindProcessStatusEffectAll(std::predicate<const ProcessStatusEffect&> auto matches) const {
    return FindAll(processStatusEffectList, matches);
  }
  ProcessStatusEffectPtr FindProcessStatusEffectWithID(uint32_t statusEffectID) const;
  ProcessStatusEffectPtr FindProcessStatusEffectWithJob(tables::StatusJob jobType) const;
  bool HasProcessStatusEffectWithID(uint32_t id) const { return FindProcessStatusEffectWithID(id) != nullptr; }
  bool HasAnyProcessStatusEffect() const { return !processStatusEffectList.empty(); }

  ProcessStatusEffectList processStatusEffectList;
};

}  // namespace orvane::rules
