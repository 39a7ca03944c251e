#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case and white space mean ASCII only, so that nothing depends on the locale.

namespace orvane::inline core {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class EmptyPieces { Keep, Drop };

/// Cuts at each of the characters in `separators`. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Invalid bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
/// Unpaired surrogates and values that are no code points become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Name limits, and the servers, count in UTF-16 units.
size_t Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units and ends on a whole code point.
std::string Utf16Prefix(std::string_view text, size_t units);

}  // namespace orvane::inline core
