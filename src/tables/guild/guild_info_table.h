/*
 * Keeps the rows of the guild sheets and offers lookups by id, group or rank. The table owns the
 * rows, and lookups of a single one return a pointer that the caller must not delete. Columns of a
 * sheet are matched by name with the record fields declared below the class, so renaming a field
 * cuts it off from its column.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

// Declared ahead because GuildShop uses enums nested in the table, which therefore has to be
// defined before its records.
struct GuildBuffGroup;
struct GuildBuffInfo;
struct GuildCreateInfo;
struct GuildEmblem;
struct GuildLevel;
struct GuildMembers;
struct GuildShop;

/// The guilds' grades, shop, emblems, levels and buffs.
class GuildInfoTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(ShopType, int32_t, GuildItem, GuildEmblem, GuildBuff);
  ORVANE_NESTED_ENUM(PayType, int32_t, Item);
  ORVANE_NESTED_ENUM(ShopItemType, int32_t, GuildMembers, GuildName, GuildEmblem, GuildMissionLevel, GuildBuff);

  const GuildShop* FindGuildShop(uint32_t shopId) const;
  // Compares the id with the `value` of the shop entries, not with their `shopId`.
  const GuildShop* FindGuildBuffShop(uint32_t buffId) const;
  Rows<GuildMembers> GetGuildMembersList(uint32_t shopId) const;
  /// Null once the member slots are sold out.
  const GuildMembers* GetGuildMemberBuyMax(uint32_t shopId, int32_t memberMax) const;
  Rows<GuildEmblem> GetGuildEmblemList() const;
  const GuildEmblem* FindGuildEmblem(uint32_t id) const;
  const GuildEmblem* GetRandomGuildEmblem(IRandomNumbers& random) const;
  // The rank may be 0 for an unranked guild, which gets the row whose `guildRank` is 0.
  const GuildBuffInfo* FindGuildBuffItem(int32_t guildRank) const;
  Rows<GuildBuffGroup> FindGuildBuffGroupList(uint32_t groupId) const;

  std::vector<GuildCreateInfo> records_GuildCreateInfo;
  // The key comes from the column that the sheet itself names, and its cells must be of the map's
  // key type. A repeated key makes loading throw.
  RowMap<uint32_t, GuildShop> records_GuildShop;
  // A vector, as one `shopId` has a row for each member limit and a map would refuse the repeats.
  std::vector<GuildMembers> records_GuildMembers;
  RowMap<uint32_t, GuildEmblem> records_GuildEmblem;
  // The key type has to follow the type of `level`; changing one alone makes loading throw.
  RowMap<int32_t, GuildLevel> records_GuildLevel;
  std::vector<GuildBuffInfo> records_GuildBuffInfo;
  // One row for each buff, so a group's id may repeat.
  std::vector<GuildBuffGroup> records_GuildBuffGroup;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// A grade of member and what it may do.
struct GuildCreateInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, level);
  ORVANE_COLUMN(std::string, levelName);
  ORVANE_COLUMN(int32_t, rank);
  ORVANE_COLUMN(std::string, rankName, .text = "TextData");
  ORVANE_COLUMN(int32_t, permission);
  ORVANE_COLUMN(std::string, permissionName);
};

/// One entry of the guild's shop.
struct GuildShop {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, shopId, .key = true);
  ORVANE_COLUMN(GuildInfoTable::ShopType, shopType);
  ORVANE_COLUMN(uint32_t, sort);
  ORVANE_COLUMN(GuildInfoTable::ShopItemType, shopItemType);
  ORVANE_COLUMN(GuildInfoTable::PayType, payType);
  ORVANE_COLUMN(uint32_t, payItem, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, cost);
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(int32_t, value);  // For a buff, its id.
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, AtlasName);
  // `.atlas` refers to the field above by its name, so the two must be renamed together.
  ORVANE_COLUMN(std::string, ImageName, .atlas = "AtlasName");
};

/// The surcharge for one more member slot at a given size.
struct GuildMembers {
  ORVANE_RECORD();
  // Only together with `memberMax` does this pick out a single row.
  ORVANE_COLUMN(uint32_t, shopId, .key = true, .row = "GuildShop.shopId");
  ORVANE_COLUMN(int32_t, memberMax, .key = true);
  ORVANE_COLUMN(int32_t, cost);
};

/// One emblem.
struct GuildEmblem {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(bool, enable);
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameAtlas, .atlas = "collectionAtlasName");
};

/// One level of a guild.
struct GuildLevel {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, level, .key = true);
  ORVANE_COLUMN(int32_t, exp);
  ORVANE_COLUMN(int32_t, totalExp);
  ORVANE_COLUMN(int32_t, maxMember);
  ORVANE_COLUMN(int32_t, totalMaxMember);
};

/// The buffs offered to the guilds ranked up to `guildRank`; 0 serves all others.
struct GuildBuffInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, guildRank, .key = true);
  ORVANE_COLUMN(int32_t, slotCount);
  ORVANE_COLUMN(uint32_t, fixGroup, .row = "GuildBuffGroup.gorupId");
  ORVANE_COLUMN(uint32_t, randomGroup, .row = "GuildBuffGroup.gorupId");
  ORVANE_COLUMN(int32_t, randomCount);
  ORVANE_COLUMN(std::string, rankDesc, .text = "TextData");
  // The sort key of Initialize. It matters beyond display, since it settles which row serves a
  // rank that several rows would fit.
  ORVANE_COLUMN(int32_t, infoOrder);
};

/// One buff of a group.
struct GuildBuffGroup {
  ORVANE_RECORD();
  // The spelling is that of the sheet's column and of the `.row` references in GuildBuffInfo, so
  // it has to change in all of them or in none.
  ORVANE_COLUMN(uint32_t, gorupId);
  ORVANE_COLUMN(uint32_t, buffId, .row = "BuffList.id");
};

}  // namespace orvane::tables
