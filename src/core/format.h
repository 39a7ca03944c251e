#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/enum.h"
#include "core/time.h"

namespace orvane::inline core {

/// One value for `Format`.
class FormatArg {
 public:
  template <std::signed_integral T>
  FormatArg(T value) : m_value(static_cast<int64_t>(value)) {}
  template <std::unsigned_integral T>
  FormatArg(T value) : m_value(static_cast<uint64_t>(value)) {}
  template <NamedEnum E>
  FormatArg(E value) : m_value(EnumName(value)) {}
  FormatArg(bool value) : m_value(std::string(value ? "True" : "False")) {}
  FormatArg(float value) : m_value(value) {}
  FormatArg(double value) : m_value(value) {}
  FormatArg(DateTime value) : m_value(value) {}
  FormatArg(std::string value) : m_value(std::move(value)) {}
  FormatArg(std::string_view value) : m_value(std::string(value)) {}
  FormatArg(const char* value) : m_value(std::string(value)) {}

  std::string ToText(std::string_view style) const;

 private:
  std::variant<int64_t, uint64_t, float, double, DateTime, std::string> m_value;
};

/// A value as text, whatever the locale. Without a style a float takes its shortest form, never with an exponent.
/// Number styles are a letter with a count of digits (D3, F2, N0, P0, X2) or a picture of required (0) and optional (#)
/// digits with a point, a comma for groups, and any other characters as they stand: "00", "0.00", "#,###", "00:00".
/// Halves are rounded away from zero.
inline std::string ToText(const FormatArg& value, std::string_view style = {}) { return value.ToText(style); }

/// Fills the places "{0}", "{1:00}" or "{2,5}" (a width) of a text from the tables; "{{" and "}}" are braces.
/// A place that is malformed or has no value stays in the text as it is. Texts written in code use `fmt` instead.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

}  // namespace orvane::inline core
