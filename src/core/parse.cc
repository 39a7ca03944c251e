/*
 * Reads table text as typed values; the list overloads share one split-and-append loop and differ
 * only in how a piece is converted.
 */
#include "core/parse.h"

namespace orvane::inline core {

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

bool ParseStringToPrimitiveValues(std::string_view text, std::vector<int32_t>& result) {
  return detail::AppendParsed(text, result, &Parse<int32_t>);
}

bool ParseStringToPrimitiveValues(std::string_view text, std::vector<uint32_t>& result) {
  // Refuses only a zero-length text; "," has no pieces left after the split, so it still answers
  // true and adds nothing.
  return !text.empty() && detail::AppendParsed(text, result, &Parse<uint32_t>);
}

bool ParseStringToPrimitiveValues(std::string_view text, std::vector<std::string>& result) {
  // The plus turns the lambda into a plain function pointer, without which the template argument
  // could not be deduced.
  return detail::AppendParsed(text, result, +[](std::string_view piece) { return std::optional<std::string>(piece); });
}

}  // namespace orvane::inline core
