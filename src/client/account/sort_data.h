#pragma once

#include <cstdint>
#include <string>

#include "core/enum.h"

namespace orvane::inline client {

/// The orders in which a list can be shown. `CardCostUp` starts with the dearest card, `Yet` with the oldest mail.
ORVANE_ENUM(SortData, int32_t, Default, Name, Grade, New, Yet, Add, Missing, Attack, Health, Level, Percent, CardCostUp,
            CardCostDown, CardGradeUp);

/// The label of a sort button.
std::string SortText(SortData type);

}  // namespace orvane::inline client
