#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/parse.h"

/// Declares an `enum class` that knows the names of its members. Values are integer literals or left out.
///
///     ORVANE_ENUM(Suit, int32_t, None = 0, Hearts = 1, Spades = 2);
#define ORVANE_ENUM(Name, Underlying, ...) ORVANE_DECLARE_ENUM([[maybe_unused]] inline, Name, Underlying, __VA_ARGS__)

/// `ORVANE_ENUM` for use inside a class.
#define ORVANE_NESTED_ENUM(Name, Underlying, ...) ORVANE_DECLARE_ENUM(friend, Name, Underlying, __VA_ARGS__)

#define ORVANE_DECLARE_ENUM(Linkage, Name, Underlying, ...)                     \
  enum class Name : Underlying { __VA_ARGS__ };                                 \
  Linkage constexpr const char* EnumMemberListOf(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace orvane::inline core {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumMemberListOf(value); };

/// The members of one enumeration, in the order of their declaration.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int64_t value;
  };

  /// `memberList` is the text between the braces of the declaration, and must outlive this object.
  explicit EnumInfo(std::string_view memberList);

  std::span<const Member> Members() const { return m_members; }
  /// Empty for a value that no member has.
  std::string_view NameOf(int64_t value) const;
  /// Names match by case.
  std::optional<int64_t> ValueOf(std::string_view name) const;

 private:
  std::vector<Member> m_members;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(EnumMemberListOf(E{}));
  return info;
}

template <class E>
  requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

/// The member's name, or the number when no member has this value.
template <NamedEnum E>
std::string EnumName(E value) {
  const std::string_view name = EnumInfoOf<E>().NameOf(static_cast<int64_t>(value));
  return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

template <NamedEnum E>
bool IsEnumMember(E value) {
  return !EnumInfoOf<E>().NameOf(static_cast<int64_t>(value)).empty();
}

/// Reads a member's name or any number that fits the enumeration.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  if (const auto value = EnumInfoOf<E>().ValueOf(Trim(text))) return static_cast<E>(*value);
  if (const auto number = Parse<std::underlying_type_t<E>>(text)) return static_cast<E>(*number);
  return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

/// As `ParseStringToPrimitiveValues`, for members given by name or number.
template <NamedEnum E>
bool ParseStringToPrimitiveValuesEnum(std::string_view text, std::vector<E>& result) {
  return detail::AppendParsed(text, result, &ParseEnum<E>);
}

}  // namespace orvane::inline core
