#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace orvane::inline client {

/// The emoticon packs that the player owns, and the one in use.
class UserEmoticon {
 public:
  uint32_t SelectedPackID = 0;

  void AddPack(uint32_t packID) { m_havePackIDs.insert(packID); }
  bool HasPack(uint32_t packID) const { return m_havePackIDs.contains(packID); }
  /// 0 selects the default pack.
  void SelectPack(uint32_t packID);
  /// The emoticons of the selected pack, its cover first.
  std::vector<uint32_t> GetUsingEmoticonPack() const;
  /// Counts from the first one after the cover; 0 outside the pack.
  uint32_t GetUsingEmoticons(int32_t index) const;

 private:
  std::set<uint32_t> m_havePackIDs;
};

/// The dice skins that the player owns, and the one in use.
class UserDiceSkin {
 public:
  uint32_t SelectedID = 0;

  void AddSkin(uint32_t id) { m_haveIDs.insert(id); }
  bool HasSkin(uint32_t id) const { return m_haveIDs.contains(id); }
  /// 0 selects the default dice.
  void SelectSkin(uint32_t id);

 private:
  std::set<uint32_t> m_haveIDs;
};

}  // namespace orvane::inline client
