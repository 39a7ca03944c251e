/*
 * Separate helpers without shared state that format numbers, times and card lists, and read
 * colours and hexadecimal bytes. Unreadable colours fall back to defaults, while bad hexadecimal
 * text throws.
 */
#include "client/toolbox/conversions.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "core/parse.h"
#include "rules/events/player_card_data.h"

namespace orvane::inline client {

// A negative number brings its own minus, and 0 gets no sign.
std::string GetPlusOrMinusSignNumberString(int64_t number) {
  return fmt::format("{}{}", number > 0 ? "+" : "", number);
}

std::string GetEqualSignNumberString(int64_t number) { return fmt::format("={}", number); }

// The largest unit reached picks the format. A negative span falls through to the last line, where
// it shows as "0s".
std::string GetLeftTimeString(TimeSpan left) {
  if (left.ticks >= kTicksPerDay) return fmt::format("{} Day", left.Days());
  if (left.ticks >= kTicksPerHour) return fmt::format("{:02}:{:02}", left.Hours(), left.Minutes());
  if (left.ticks >= kTicksPerMinute) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
  return fmt::format("{}s", std::max(left.Seconds(), 0));
}

// Channels run from 0 to 255, and an unreadable one counts as 0. Without a fourth the colour is
// opaque: "255,0,0" gives 1, 0, 0, 1.
Color ParseColor(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, ",", EmptyPieces::Drop);
  if (pieces.size() < 3) return kClear;
  const auto channel = [&](size_t i) { return static_cast<float>(Parse<int32_t>(pieces[i]).value_or(0)) / 255; };
  return {channel(0), channel(1), channel(2), pieces.size() > 3 ? channel(3) : 1};
}

std::string HexStringToByteArray(std::string_view hexText) {
  if (hexText.size() % 2 != 0) {
    throw std::invalid_argument(fmt::format("The binary key cannot have an odd number of digits: {}", hexText));
  }
  std::string bytes;
  for (const char* pair = hexText.data(); pair != hexText.data() + hexText.size(); pair += 2) {
    uint8_t byte = 0;
    // Both characters must be used up: "4f" gives 0x4f, while "4g" stops after one and throws.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
      throw std::invalid_argument("Not a hexadecimal digit");
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

std::string PlayerCardDatasToString(const rules::PlayerCardDataList& cards) {
  if (cards.empty()) return "listEmpty";
  std::string text;
  for (const auto& card : cards) text += card ? card->ToDescString() : "[null]";
  return text;
}

}  // namespace orvane::inline client
