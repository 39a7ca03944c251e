#pragma once

#include <memory>
#include <utility>

#include "rules/effects/status/status_effect_element.h"

// The families of status effects that act. Each answers null for a job that is not its own.

namespace orvane::rules {

PlayerStatusEffectElementPtr CreateCombatStatus(tables::StatusJob job);
PlayerStatusEffectElementPtr CreateDrainStatus(tables::StatusJob job);
PlayerStatusEffectElementPtr CreateMovementStatus(tables::StatusJob job);
PlayerStatusEffectElementPtr CreateHandStatus(tables::StatusJob job);
PlayerStatusEffectElementPtr CreateTurnStatus(tables::StatusJob job);

/// Ends a job by adding its details to the step's report.
template <class Arg, class... Details>
ProcessJobResult ReportJob(const JobParameters& step, Details&&... details) {
  step.processSE.jobArgument = std::make_shared<Arg>(&step.processSE, step.timing, std::forward<Details>(details)...);
  return ProcessJobResult::ProcessComplete;
}

inline StatusEffectSpecialResult RemoveIf(bool isOver) {
  return isOver ? StatusEffectSpecialResult::Remove : StatusEffectSpecialResult::Keep;
}

}  // namespace orvane::rules
