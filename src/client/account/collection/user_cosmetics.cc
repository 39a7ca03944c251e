/*
 * Resolves the player's chosen emoticon pack and dice skin, with 0 standing for the default from
 * the constants table.
 */
#include "client/account/collection/user_cosmetics.h"

#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "tables/const_data_table.h"
#include "tables/lobby/emoticon_table.h"

namespace orvane::inline client {

namespace {

uint32_t PackOrDefault(uint32_t packID) {
  return packID != 0 ? packID
                     : Tables().constDataTable().FindConstValueToUint(tables::ConstEnumType::DEFAULT_EMOTICON_ID);
}

}  // namespace

void UserEmoticon::SelectPack(uint32_t packID) { SelectedPackID = PackOrDefault(packID); }

std::vector<uint32_t> UserEmoticon::GetUsingEmoticonPack() const {
  // Resolved again here, so the default pack is also used before SelectPack was ever called.
  return Tables().emotionTable().GetPackEmoticonIDs(PackOrDefault(SelectedPackID));
}

// Entry 0 is the cover, so index 0 reads entry 1.
uint32_t UserEmoticon::GetUsingEmoticons(int32_t index) const { return ValueAt(GetUsingEmoticonPack(), index + 1); }

void UserDiceSkin::SelectSkin(uint32_t id) {
  SelectedID =
      id != 0 ? id : Tables().constDataTable().FindConstValueToUint(tables::ConstEnumType::DEFAULT_DICESKIN_ID);
}

}  // namespace orvane::inline client
