/*
 * Builds the two status effect records whose constructors do more than store their arguments: one
 * wraps an escape type in a data object of its own, the other turns a job into the die faces it
 * blocks.
 */
#include "rules/events/status_effect_args.h"

namespace orvane::rules {
namespace {

// A job without a case of its own gets the odd faces 1, 3 and 5, so a new dice job needs its own
// case here.
std::vector<int> FacesBlockedBy(tables::StatusJob job) {
  switch (job) {
    case tables::StatusJob::BlockEvenDice: return {2, 4, 6};
    case tables::StatusJob::BlockHighDice: return {4, 5, 6};
    case tables::StatusJob::BlockLowDice: return {1, 2, 3};
    case tables::StatusJob::BlockDiceCard: return {1, 2, 3, 4, 5, 6};
    default: return {1, 3, 5};
  }
}

}  // namespace

// The escape type is not kept as a field; it goes into a freshly allocated EscapePrisonData, whose
// other fields keep their defaults.
StatusEffectJobArg_TurnStartInJail::StatusEffectJobArg_TurnStartInJail(ProcessStatusEffect* processSE,
                                                                       StatusEffectTiming timing, bool isEscapeByKey,
                                                                       EscapeType escapeType,
                                                                       CardUseDataPtr escapeCardUseData)
    : StatusEffectJobArg(tables::StatusJob::TurnStartInJail, processSE, timing),
      isEscapeByKey(isEscapeByKey),
      escapeCardUseData(std::move(escapeCardUseData)),
      escapePrisonData(std::make_shared<EscapePrisonData>(EscapePrisonData{.escapeType = escapeType})) {}

StatusEffectJobArg_BlockDice::StatusEffectJobArg_BlockDice(tables::StatusJob jobType, ProcessStatusEffect* processSE,
                                                           StatusEffectTiming timing)
    : StatusEffectJobArg(jobType, processSE, timing), blockDiceNumbers(FacesBlockedBy(jobType)) {}

}  // namespace orvane::rules
