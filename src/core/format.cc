/*
 * Fills patterns with values and writes numbers in a given style. `FormatList` walks the pattern
 * and hands each candidate place to `FillPlace`, which picks the argument, has it turned into text
 * by the `ValueText` overload for its held type, and pads it. A styled number first becomes plain
 * decimal text; its style becomes a picture through `PictureOf`, and `FillPicture` rounds the
 * digits and lays them into that picture. Rounding works on the text, so binary error in a double
 * does not decide a half.
 */
#include "core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvane::inline core {
namespace {

/// A number as decimal digits, so that it is rounded as it reads: 2.675 becomes 2.68.
struct Decimal {
  bool isNegative = false;
  std::string whole;
  std::string fraction;

  // "-12.5" gives the sign, the whole "12" and the fraction "5"; a number without a point has an
  // empty fraction.
  explicit Decimal(std::string_view text) : isNegative(text.starts_with('-')) {
    const auto parts = Split(text.substr(isNegative ? 1 : 0), ".");
    whole = parts[0];
    if (parts.size() > 1) fraction = parts[1];
  }

  // Multiplies by 100 by moving two digits across the point, with zeros where the fraction is
  // short: "0" and "5" become "050" and "". `Round` strips the leading zero afterwards.
  void ScaleToPercent() {
    fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  /// Leaves exactly `places` digits behind the point and no leading zero before it.
  void Round(size_t places) {
    // The first dropped digit alone decides the direction.
    bool carry = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    // The extra zero in front takes the last carry, so the loop below ends inside the string. 9.99
    // to one place: "099" becomes "100", which splits into "10" and "0".
    std::string digits = '0' + whole + fraction;
    for (auto digit = digits.rbegin(); carry; ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    fraction = digits.substr(digits.size() - places);
    whole = digits.substr(0, digits.size() - places);
    // A whole part of zero becomes empty here, so the picture decides whether it shows: "0" prints
    // a zero, "#" prints nothing.
    whole.erase(0, whole.find_first_not_of('0'));
    // A value that rounds to zero loses its sign: -0.004 with two places is 0.00.
    if (digits.find_first_not_of('0') == std::string::npos) isNegative = false;
  }
};

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

size_t CountDigitPlaces(std::string_view picture) { return std::ranges::count_if(picture, IsDigitPlace); }

/// Lays the digits into the picture from the right; the leftmost place takes all that remain.
std::string FillWhole(std::string_view picture, std::string digits) {
  // From the first 0 on, each place needs a digit, even a #: "0##" requires three.
  const size_t required = CountDigitPlaces(picture.substr(std::min(picture.find('0'), picture.size())));
  if (digits.size() < required) digits.insert(0, required - digits.size(), '0');
  const bool isGrouped = picture.find(',') != std::string_view::npos;

  std::string reversed;
  size_t written = 0;
  const auto writeDigit = [&] {
    // Groups are counted in digits from the right, wherever the comma stands in the picture.
    if (isGrouped && written > 0 && written % 3 == 0) reversed += ',';
    reversed += digits[digits.size() - ++written];
  };
  size_t placesLeft = CountDigitPlaces(picture);
  for (auto c = picture.rbegin(); c != picture.rend(); ++c) {
    if (!IsDigitPlace(*c)) {
      if (*c != ',') reversed += *c;
      continue;
    }
    if (written < digits.size()) writeDigit();
    // At the leftmost place the remaining digits are written together: 12345 in "00:00" becomes
    // "123:45".
    if (--placesLeft > 0) continue;
    while (written < digits.size()) writeDigit();
  }
  return {reversed.rbegin(), reversed.rend()};
}

std::string FillFraction(std::string_view picture, std::string digits) {
  // Places up to the last 0 keep their digit, and zeros beyond them are dropped: 1.5 in "0.0#"
  // ends in ".5". With no digits left the point goes too, so 3 in "0.##" is "3".
  const size_t required = CountDigitPlaces(picture.substr(0, picture.rfind('0') + 1));
  while (digits.size() > required && digits.back() == '0') digits.pop_back();

  std::string text = digits.empty() ? "" : ".";
  size_t written = 0;
  for (const char c : picture) {
    if (!IsDigitPlace(c)) {
      text += c;
    } else if (written < digits.size()) {
      text += digits[written++];
    }
  }
  return text;
}

std::string FillPicture(std::string_view picture, Decimal number) {
  const size_t point = std::min(picture.find('.'), picture.size());
  // A picture that starts with the point still shows the whole digits: 12.5 in ".00" is "12.50",
  // and 0.5 is ".50".
  const std::string_view wholePicture = point == 0 ? "#" : picture.substr(0, point);
  const std::string_view fractionPicture = picture.substr(std::min(point + 1, picture.size()));
  // Scaling comes before rounding, so that 0.125 in "0%" is rounded as 12.5 and gives "13%".
  if (picture.find('%') != std::string_view::npos) number.ScaleToPercent();
  number.Round(CountDigitPlaces(fractionPicture));
  return (number.isNegative ? "-" : "") + FillWhole(wholePicture, number.whole) +
         FillFraction(fractionPicture, number.fraction);
}

/// The count behind the letter of a style such as "N0".
std::optional<uint8_t> DigitCountOf(std::string_view style, uint8_t whenLeftOut) {
  // The style must not be empty, or `substr(1)` throws.
  return style.size() == 1 ? whenLeftOut : Parse<uint8_t>(style.substr(1));
}

/// The picture that a letter style stands for; any other style is a picture already.
std::string PictureOf(std::string_view style) {
  const std::string letter = ToUpper(style.substr(0, 1));
  const auto count = DigitCountOf(style, letter == "D" ? 1 : 2);
  if (!count) return std::string(style);

  const std::string zeros(*count, '0');
  // The # in front lets longer numbers through: D3 turns 7 into "007" and 1234 into "1234".
  if (letter == "D") return '#' + zeros;
  // With a count of 0 the picture ends in a bare point, which `FillFraction` leaves out.
  if (letter == "F") return "0." + zeros;
  if (letter == "N") return "#,0." + zeros;
  if (letter == "P") return "#,0." + zeros + '%';
  return std::string(style);
}

std::string StyleNumber(std::string plain, std::string_view style) {
  return style.empty() ? std::move(plain) : FillPicture(PictureOf(style), Decimal(plain));
}

template <std::integral T>
std::string ValueText(T value, std::string_view style) {
  if (style.starts_with('X') || style.starts_with('x')) {
    // The count is the least number of digits, filled with zeros: 10 in X2 is "0A".
    const std::string hex = fmt::format("{:0{}x}", value, DigitCountOf(style, 1).value_or(1));
    return style[0] == 'X' ? ToUpper(hex) : hex;
  }
  return StyleNumber(std::to_string(value), style);
}

template <std::floating_point T>
std::string ValueText(T value, std::string_view style) {
  // These have no digits for `Decimal` to split, so they are answered before any style applies.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::array<char, 400> buffer{};  // The longest double has 326 characters.
  // The value keeps its own type here: 0.1f gives "0.1", where a conversion to double would bring
  // out further digits.
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
  return StyleNumber({buffer.data(), end}, style);
}

std::string ValueText(DateTime value, std::string_view style) {
  return style.empty() ? value.ToString() : value.ToString(style);
}

std::string ValueText(const std::string& value, std::string_view) { return value; }

/// `place` is what stands between the braces: an index, then an optional ",width" and ":style".
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> args) {
  const size_t colon = std::min(place.find(':'), place.size());
  const auto numbers = Split(place.substr(0, colon), ",");
  const auto index = Parse<size_t>(numbers[0]);
  const auto width = numbers.size() > 1 ? Parse<int8_t>(numbers[1]) : int8_t{0};
  if (!index || *index >= args.size() || !width || numbers.size() > 2) return std::nullopt;

  // Without a colon the position is clipped to the end, and the style is empty.
  std::string text = args[*index].ToText(place.substr(std::min(colon + 1, place.size())));
  if (*width == 0) return text;
  // A positive width pads on the left and a negative one on the right: 42 gets three spaces for 5
  // or -5. Longer text is never cut.
  const std::string padding(std::max(std::abs(*width) - static_cast<int32_t>(Utf16Length(text)), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToText(std::string_view style) const {
  return std::visit([style](const auto& value) { return ValueText(value, style); }, m_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    // A filled value goes straight to the output and is not scanned again, so braces inside it
    // stay as they are.
    const auto filled = close == std::string_view::npos ? std::nullopt : FillPlace(pattern.substr(1, close - 1), args);
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern[0];
      // When no place was filled, one character is copied and scanning goes on behind it, or
      // behind both braces of a pair: "{{0}}" comes out as "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace orvane::inline core
