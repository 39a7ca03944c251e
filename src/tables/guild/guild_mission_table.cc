/*
 * Binds the mission sheets to their containers and looks up levels, missions, slots and renewal
 * prices. A mission leads to its slots in two steps, from its numbered fields to an id and from
 * that id to a slot row. Renewal prices are instead found by the position of their row.
 */
#include "tables/guild/guild_mission_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void GuildMissionTable::ListSheets(SheetList& sheets) {
  sheets.Add("GuildMissionLevel", records_GuildMissionLevel);
  sheets.Add("GuildMissionGroup", records_GuildMissionGroup);
  sheets.Add("GuildMissionSlot", records_GuildMissionSlot);
  sheets.Add("GuildMissionRenewal", records_GuildMissionRenewal);
}

const GuildMissionLevel* GuildMissionTable::FindGuildMissionLevel(int32_t level) const {
  return FindRow(records_GuildMissionLevel, &GuildMissionLevel::missionLv, level);
}

const GuildMissionGroup* GuildMissionTable::FindGuildMission(uint32_t missionId) const {
  return records_GuildMissionGroup.Find(missionId);
}

std::vector<int32_t> GuildMissionTable::FindGuildMissionSlotList(uint32_t missionId) const {
  const GuildMissionGroup* row = FindGuildMission(missionId);
  if (!row) return {};
  // The order is what gives a slot index its meaning in FindGuildMissionSlot, so fields must not
  // be swapped or left out.
  return {row->slot1, row->slot2, row->slot3, row->slot4, row->slot5,
          row->slot6, row->slot7, row->slot8, row->slot9, row->slot10};
}

const GuildMissionSlot* GuildMissionTable::FindGuildMissionSlot(uint32_t missionId, int32_t slotIndex) const {
  // An unknown mission yields an empty list, in which no index exists.
  return FindGuildMissionSlot(ValueAt(FindGuildMissionSlotList(missionId), slotIndex));
}

const GuildMissionSlot* GuildMissionTable::FindGuildMissionSlot(int32_t slotId) const {
  return FindRow(records_GuildMissionSlot, &GuildMissionSlot::slotId, slotId);
}

std::vector<int32_t> GuildMissionTable::FindGuildMissionRenewal(int32_t level) const {
  // Level 1 is row 0. Level 0 would ask for row -1, and the check turns it away before the vector
  // is indexed.
  if (!HasIndex(records_GuildMissionRenewal, level - 1)) return {};
  const GuildMissionRenewal& row = records_GuildMissionRenewal[level - 1];
  return {row.renewalCount1, row.renewalCount2, row.renewalCount3, row.renewalCount4, row.renewalCount5,
          row.renewalCount6, row.renewalCount7, row.renewalCount8, row.renewalCount9, row.renewalCount10};
}

}  // namespace orvane::tables
