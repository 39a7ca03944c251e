/*
 * Trims, splits, joins and converts text. The case and white space helpers work on single bytes,
 * while the conversions handle whole code points. Text leaving UTF-8 is repaired first and then
 * converted in one go; text entering UTF-8 is checked unit by unit, with replacements made on the
 * way. The UTF-16 length and prefix build on these conversions, so they count a repaired sequence
 * by its replacement.
 */
#include "core/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace orvane::inline core {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Bytes outside A to Z pass unchanged, which keeps multi-byte UTF-8 sequences intact.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

std::string ValidUtf8(std::string_view text) {
  // Nearly every text is valid already, and copying it is far cheaper than the repair.
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
  // The repair takes a sequence that the end of the text cuts short for an error of its own; the padding ends it.
  std::string padded = std::string(text) + ' ';
  std::string valid;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  // Takes the padding off again; a space is one byte and is never merged into the replacement
  // before it.
  valid.pop_back();
  return valid;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of nothing but white space must stop here, as there is no first character to measure
  // from.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerAscii);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperAscii);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
  std::vector<std::string_view> pieces;
  // The bound includes the end of the text, so with `Keep` "a," gives "a" and "", and an empty
  // text gives one empty piece.
  for (size_t start = 0; start <= text.size();) {
    // When no separator is left, the search returns `npos`, and the minimum makes the piece run to
    // the end.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start || empty == EmptyPieces::Keep) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at the start forever without using up any text.
  if (from.empty()) return std::string(text);
  std::string result;
  // The search goes on behind each match and never rescans inserted text: replacing "aa" by "b" in
  // "aaa" gives "ba".
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::u16string ToUtf16(std::string_view text) {
  // The checked converter throws on malformed input, so the repair has to come first.
  const std::string valid = ValidUtf8(text);
  std::u16string result;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
  return result;
}

std::u32string ToUtf32(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  std::u32string result;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both halves must be converted together: D83D followed by DE00 is the single code point
    // U+1F600.
    if (IsLeadSurrogate(text[i]) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      utf8::utf16to8(text.data() + i, text.data() + i + 2, std::back_inserter(result));
      ++i;
    } else {
      // An ordinary unit is a code point by itself; a lone surrogate is replaced by the UTF-32
      // overload.
      result += ToUtf8(std::u32string(1, text[i]));
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t point : text) {
    // `utf8::append` throws for surrogates and for values above 10FFFF, so they are exchanged
    // beforehand.
    const bool isValid = point <= 0x10FFFF && !IsLeadSurrogate(point) && !IsTrailSurrogate(point);
    utf8::append(isValid ? point : kReplacementCharacter, std::back_inserter(result));
  }
  return result;
}

size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string Utf16Prefix(std::string_view text, size_t units) {
  std::u16string prefix = ToUtf16(text).substr(0, units);
  // The cut can split a pair. For "a" followed by U+1F600 and a limit of 2, the lead half is
  // dropped and "a" remains.
  if (!prefix.empty() && IsLeadSurrogate(prefix.back())) prefix.pop_back();
  return ToUtf8(prefix);
}

}  // namespace orvane::inline core
