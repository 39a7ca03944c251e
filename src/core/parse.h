#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/text.h"

namespace orvane::inline core {

/// Reads a decimal number, whatever the locale. White space around it and a sign are allowed; anything else, or a
/// number that does not fit `T`, yields nothing.
template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Appends the values of a table cell, which commas, semicolons or line feeds separate. Stops at the first piece that
/// is no number and answers false; what came before it stays in `result`. An empty cell is a success, except for the
/// unsigned form, whose callers use the answer to tell "no ids".
bool ParseStringToPrimitiveValues(std::string_view text, std::vector<int32_t>& result);
bool ParseStringToPrimitiveValues(std::string_view text, std::vector<uint32_t>& result);
bool ParseStringToPrimitiveValues(std::string_view text, std::vector<std::string>& result);

namespace detail {

template <class T>
bool AppendParsed(std::string_view text, std::vector<T>& result, std::optional<T> (*parse)(std::string_view)) {
  for (const std::string_view piece : Split(text, ",;\n", EmptyPieces::Drop)) {
    std::optional<T> value = parse(piece);
    if (!value) return false;
    result.push_back(std::move(*value));
  }
  return true;
}

}  // namespace detail
}  // namespace orvane::inline core
