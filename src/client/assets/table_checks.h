#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// For checking references against the tables that this client has downloaded. The content's sources, with their
// pictures and maps, are checked by `orvane-content check`.

namespace orvane::inline client {

/// Answers whether the loaded tables hold what a reference names.
class ICheckTableExtension {
 public:
  bool CheckText(const std::string& alias) const;
  bool CheckCharacterId(uint32_t id) const;
  bool CheckMonsterId(uint32_t id) const;
  bool CheckSkillId(uint32_t id) const;
  bool CheckActionCardId(uint32_t id) const;
  bool CheckBlockProperty(uint32_t id) const;
  bool CheckBlockStuffId(uint32_t id) const;
  bool CheckMagicId(uint32_t id) const;
  bool CheckItemId(uint32_t id) const;
  bool CheckShopItem(uint32_t id) const;
};

/// Writes the findings of such a check to the log, each as one marked line.
class ILogExtension {
 public:
  using Parts = std::initializer_list<std::string_view>;

  void Log(Parts msg) const;
  void LogWarning(Parts msg) const;
  void LogError(Parts msg) const;
};

}  // namespace orvane::inline client
