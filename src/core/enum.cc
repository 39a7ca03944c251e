#include "core/enum.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane::inline core {
namespace {

/// The value of a member as C++ reads its literal: decimal, hexadecimal or octal, with an optional sign and suffix.
/// Anything else, such as `1 << 3` or `1'000`, would be misread as its first number, so it is refused.
int64_t MemberValue(std::string_view declaration) {
  const std::string literal(Trim(declaration));
  size_t end = 0;
  int64_t value = 0;
  try {
    value = std::stoll(literal, &end, 0);
  } catch (const std::logic_error&) {
    end = 0;
  }
  const bool isWhole = end > 0 && literal.find_first_not_of("uUlLzZ", end) == std::string::npos;
  if (!isWhole)
    throw std::logic_error("an enumeration member has a value that is not a plain integer literal: " + literal);
  return value;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view memberList) {
  int64_t next = 0;
  for (const std::string_view declaration : Split(memberList, ",")) {
    const size_t equals = declaration.find('=');
    const std::string_view name = Trim(declaration.substr(0, equals));
    if (name.empty()) continue;
    if (equals != std::string_view::npos) next = MemberValue(declaration.substr(equals + 1));
    m_members.push_back({name, next++});
  }
}

std::string_view EnumInfo::NameOf(int64_t value) const {
  const auto member = std::ranges::find(m_members, value, &Member::value);
  return member == m_members.end() ? std::string_view() : member->name;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(m_members, name, &Member::name);
  if (member == m_members.end()) return std::nullopt;
  return member->value;
}

}  // namespace orvane::inline core
