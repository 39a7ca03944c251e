#include "core/enum.h"

#include <algorithm>

namespace orvane::inline core {

EnumInfo::EnumInfo(std::string_view memberList) {
  int64_t next = 0;
  for (const std::string_view declaration : Split(memberList, ",")) {
    const size_t equals = declaration.find('=');
    const std::string_view name = Trim(declaration.substr(0, equals));
    if (name.empty()) continue;
    if (equals != std::string_view::npos) next = std::stoll(std::string(declaration.substr(equals + 1)), nullptr, 0);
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
