#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace orvane::inline core {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  int64_t ticks = 0;

  static constexpr TimeSpan FromMilliseconds(double count) { return {ToInt<int64_t>(count * kTicksPerMillisecond)}; }
  static constexpr TimeSpan FromSeconds(double count) { return {ToInt<int64_t>(count * kTicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double count) { return {ToInt<int64_t>(count * kTicksPerMinute)}; }
  static constexpr TimeSpan FromHours(double count) { return {ToInt<int64_t>(count * kTicksPerHour)}; }
  static constexpr TimeSpan FromDays(double count) { return {ToInt<int64_t>(count * kTicksPerDay)}; }

  // The parts as a clock shows them; each has the sign of the whole.
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks / kTicksPerDay); }
  constexpr int32_t Hours() const { return static_cast<int32_t>(ticks / kTicksPerHour % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks / kTicksPerMinute % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return {-ticks}; }
  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
};

/// A moment as a calendar and a clock show it.
struct CivilTime {
  int32_t year = 1;
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

/// A moment in ticks of 100 ns since the start of the year 1, which is how the servers send it. The current time comes
/// from the App's clock, never from here.
struct DateTime {
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;

  static DateTime FromCivil(const CivilTime& civil);
  static constexpr DateTime FromUnixSeconds(int64_t seconds) { return {kUnixEpochTicks + seconds * kTicksPerSecond}; }
  /// The moment that a reading of the system's clock stands for; the fraction below a tick is dropped.
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
  /// Reads "2030-01-31", optionally followed by "17:05" or "17:05:09".
  static std::optional<DateTime> Parse(std::string_view text);

  /// Moments outside the years 1 to 9999 show as the nearest one inside.
  CivilTime ToCivil() const;
  constexpr int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }
  /// The start of the day.
  constexpr DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  constexpr TimeSpan TimeOfDay() const { return {ticks % kTicksPerDay}; }
  /// 0 is Sunday.
  constexpr int32_t DayOfWeek() const { return static_cast<int32_t>((ticks / kTicksPerDay + 1) % 7); }

  /// Fills in runs of y, M, d, H, h (twelve hours), m, s and f (fractions of a second); the rest is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
};

}  // namespace orvane::inline core
