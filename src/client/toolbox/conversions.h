#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/time.h"
#include "engine/scene/color.h"
#include "rules/fwd.h"

namespace orvane::inline client {

/// "+5", "0", "-3".
std::string GetPlusOrMinusSignNumberString(int64_t number);
std::string GetEqualSignNumberString(int64_t number);

/// "2 Day", hours and minutes as "01:05", minutes and seconds likewise, or "59s".
std::string GetLeftTimeString(TimeSpan left);
inline std::string GetLeftTimeString(int64_t seconds) { return GetLeftTimeString(TimeSpan{seconds * kTicksPerSecond}); }

/// Reads "255,128,0", with an alpha as a fourth number if there is one. Fewer than three give transparent black.
Color ParseColor(std::string_view text);

/// Throws `std::invalid_argument` for anything but pairs of hexadecimal digits.
std::string HexStringToByteArray(std::string_view hexText);

/// For diagnostics.
std::string PlayerCardDatasToString(const rules::PlayerCardDataList& cards);

}  // namespace orvane::inline client
