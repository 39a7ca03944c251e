#pragma once

#include <string>
#include <string_view>

#include "core/format.h"
#include "tables/text_table.h"

namespace orvane::inline client {

/// A text in the player's language. A key that the table lacks is logged and reads as empty; so does, silently, an
/// empty key.
std::string TextOf(tables::TextDataType section, std::string_view key);

/// The same with its places filled: `Etc("LevelFormat", level)`.
template <class... Args>
std::string Etc(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(args) == 0) {
    return TextOf(tables::TextDataType::Etc, key);
  } else {
    return Format(Etc(key), args...);
  }
}

inline std::string HeroText(std::string_view key) { return TextOf(tables::TextDataType::Hero, key); }
inline std::string BaseText(std::string_view key) { return TextOf(tables::TextDataType::Base, key); }
inline std::string EquipText(std::string_view key) { return TextOf(tables::TextDataType::Equip, key); }
inline std::string QuestText(std::string_view key) { return TextOf(tables::TextDataType::Achievement, key); }

}  // namespace orvane::inline client
