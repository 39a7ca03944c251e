/*
 * Binds the guild sheets to their containers and answers lookups on them. Shop entries and emblems
 * are found by key, while the other lookups compare a field of the rows. The buff rows are put in
 * order by Initialize, which has to run after they are filled and before FindGuildBuffItem is
 * used.
 */
#include "tables/guild/guild_info_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void GuildInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("GuildCreateInfo", records_GuildCreateInfo);
  sheets.Add("GuildShop", records_GuildShop);
  sheets.Add("GuildMembers", records_GuildMembers);
  sheets.Add("GuildEmblem", records_GuildEmblem);
  sheets.Add("GuildLevel", records_GuildLevel);
  sheets.Add("GuildBuffInfo", records_GuildBuffInfo);
  sheets.Add("GuildBuffGroup", records_GuildBuffGroup);
}

// Sorting moves rows within the vector, so a pointer taken earlier may then show a different row.
// Rows of equal order stay as the sheet had them.
void GuildInfoTable::Initialize() { StableSortBy(records_GuildBuffInfo, &GuildBuffInfo::infoOrder); }

const GuildShop* GuildInfoTable::FindGuildShop(uint32_t shopId) const { return records_GuildShop.Find(shopId); }

const GuildShop* GuildInfoTable::FindGuildBuffShop(uint32_t buffId) const {
  return FindRow(records_GuildShop, &GuildShop::value, buffId);
}

Rows<GuildMembers> GuildInfoTable::GetGuildMembersList(uint32_t shopId) const {
  return RowsWith(records_GuildMembers, &GuildMembers::shopId, shopId);
}

const GuildMembers* GuildInfoTable::GetGuildMemberBuyMax(uint32_t shopId, int32_t memberMax) const {
  return FindRow(GetGuildMembersList(shopId), &GuildMembers::memberMax, memberMax);
}

Rows<GuildEmblem> GuildInfoTable::GetGuildEmblemList() const { return AllRows(records_GuildEmblem); }

const GuildEmblem* GuildInfoTable::FindGuildEmblem(uint32_t id) const { return records_GuildEmblem.Find(id); }

const GuildEmblem* GuildInfoTable::GetRandomGuildEmblem(IRandomNumbers& random) const {
  return PickRow(GetGuildEmblemList(), random);
}

const GuildBuffInfo* GuildInfoTable::FindGuildBuffItem(int32_t guildRank) const {
  // With rows for 10, 50 and 0, rank 30 fits the 50 row, while rank 80 and an unranked 0 fall back
  // to the 0 row. Rank 7 fits both 10 and 50, so there the row order decides.
  const GuildBuffInfo* ranked = FindRowIf(records_GuildBuffInfo, [&](const GuildBuffInfo& row) {
    return guildRank != 0 && row.guildRank != 0 && row.guildRank >= guildRank;
  });
  return ranked ? ranked : FindRow(records_GuildBuffInfo, &GuildBuffInfo::guildRank, 0);
}

Rows<GuildBuffGroup> GuildInfoTable::FindGuildBuffGroupList(uint32_t groupId) const {
  return RowsWith(records_GuildBuffGroup, &GuildBuffGroup::gorupId, groupId);
}

}  // namespace orvane::tables
