/*
 * Converts between tick counts, calendar fields and text, without applying a time zone. Calendar
 * arithmetic is left to `std::chrono`, which counts days from 1970, so a fixed day offset is added
 * on the way to ticks and subtracted on the way back. Parsing checks the fields before it builds a
 * moment from them; formatting first breaks the moment into fields and then fills in the pattern
 * run by run.
 */
#include "core/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace orvane::inline core {
namespace {

// The division is exact: 719162 days lie between the start of year 1 and 1970.
constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / kTicksPerDay;
constexpr int64_t kLastTickOfYear9999 = 3'155'378'975'999'999'999;

std::chrono::year_month_day CalendarDayOf(const CivilTime& civil) {
  return std::chrono::year(civil.year) / civil.month / civil.day;
}

std::string TimeField(char letter, size_t width, const CivilTime& civil, int64_t fractionTicks) {
  const auto padded = [width](int32_t value) { return fmt::format("{:0{}}", value, width); };
  switch (letter) {
    // One or two letters show the year within its century, so 2030 becomes "30"; longer runs pad
    // the full year with zeros.
    case 'y': return padded(width <= 2 ? civil.year % 100 : civil.year);
    case 'M': return padded(civil.month);
    case 'd': return padded(civil.day);
    case 'H': return padded(civil.hour);
    // Maps 0 to 12 and 13 to 1, while 12 stays 12.
    case 'h': return padded((civil.hour + 11) % 12 + 1);
    case 'm': return padded(civil.minute);
    case 's': return padded(civil.second);
    // Digits are cut, not rounded: 1230000 ticks under "fff" give "123". A run beyond seven
    // letters still gives seven digits.
    case 'f': return fmt::format("{:07}", fractionTicks).substr(0, width);
    default: return std::string(width, letter);
  }
}

}  // namespace

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  return {kUnixEpochTicks + std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count()};
}

DateTime DateTime::FromCivil(const CivilTime& civil) {
  const int64_t day = std::chrono::sys_days(CalendarDayOf(civil)).time_since_epoch().count() + kUnixEpochDay;
  return {day * kTicksPerDay + civil.hour * kTicksPerHour + civil.minute * kTicksPerMinute +
          civil.second * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::array<uint32_t, 6> kLargest = {9999, 12, 31, 23, 59, 59};
  const auto pieces = Split(Trim(text), "-/.: T", EmptyPieces::Drop);
  // A date may stand alone, leaving midnight, but an hour without minutes makes four pieces and is
  // refused.
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;

  std::array<int32_t, 6> fields{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The qualifier is needed because `DateTime::Parse` hides the free function here.
    const auto field = core::Parse<uint32_t>(pieces[i]);
    if (!field || *field > kLargest[i]) return std::nullopt;
    fields[i] = static_cast<int32_t>(*field);
  }
  const CivilTime civil{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  // The calendar check catches a zero month or day and dates such as February 30. It accepts year
  // 0, which lies before tick 0 and is therefore tested separately.
  if (civil.year == 0 || !CalendarDayOf(civil).ok()) return std::nullopt;
  return FromCivil(civil);
}

CivilTime DateTime::ToCivil() const {
  const TimeSpan sinceStart{Clamp(ticks, 0, kLastTickOfYear9999)};
  const std::chrono::year_month_day date(std::chrono::sys_days(std::chrono::days(sinceStart.Days() - kUnixEpochDay)));
  return {static_cast<int32_t>(date.year()),
          static_cast<int32_t>(static_cast<unsigned>(date.month())),
          static_cast<int32_t>(static_cast<unsigned>(date.day())),
          sinceStart.Hours(),
          sinceStart.Minutes(),
          sinceStart.Seconds()};
}

std::string DateTime::ToString(std::string_view pattern) const {
  const CivilTime civil = ToCivil();
  std::string text;
  while (!pattern.empty()) {
    // A run is one character repeated: "yyyy-MM" is taken as 4, 1 and 2 characters.
    const size_t width = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    // `CivilTime` has no fraction, so it comes from the ticks, with negative moments raised to 0
    // as in `ToCivil`.
    text += TimeField(pattern[0], width, civil, std::max<int64_t>(ticks, 0) % kTicksPerSecond);
    pattern.remove_prefix(width);
  }
  return text;
}

}  // namespace orvane::inline core
