/*
 * Lists the passed blocks of a dice move less its two ends, filtering a copy so the record stays
 * whole.
 */
#include "rules/events/move_results.h"

#include "core/lists.h"

namespace orvane::rules {

std::vector<uint32_t> RollDiceMoveDoneElement::GetPassedBlockNumbersWithoutStartAndDest() const {
  std::vector<uint32_t> between = passedBlockNumbers;
  RemoveFirst(between, startBlockNumber);
  RemoveFirst(between, destBlockNumber);
  return between;
}

}  // namespace orvane::rules
