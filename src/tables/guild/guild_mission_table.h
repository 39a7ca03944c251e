/*
 * Keeps the rows behind the guild's missions and the lookups that join them. Missions are held by
 * key, the other sheets as plain vectors in which rows are found by a field or, for renewals, by
 * position. The numbered slot and price fields of a record are handed out as lists, so callers can
 * use an index instead of a field name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The class needs no more than these names, as its containers may be declared with row types that
// are completed further down.
struct GuildMissionGroup;
struct GuildMissionLevel;
struct GuildMissionRenewal;
struct GuildMissionSlot;

/// The missions of the guild's office.
class GuildMissionTable final : public LoadableTable {
 public:
  // Searches by the `missionLv` of the rows, so unlike the renewal prices it does not depend on
  // their order.
  const GuildMissionLevel* FindGuildMissionLevel(int32_t level) const;
  const GuildMissionGroup* FindGuildMission(uint32_t missionId) const;
  /// All ten slot ids; empty for an unknown mission.
  std::vector<int32_t> FindGuildMissionSlotList(uint32_t missionId) const;
  // The index is a place in the mission's list of slots, not a slot id.
  const GuildMissionSlot* FindGuildMissionSlot(uint32_t missionId, int32_t slotIndex) const;
  // Takes the id of the slot row itself, as stored in `slot1` to `slot10`; a mission id does not
  // belong here.
  const GuildMissionSlot* FindGuildMissionSlot(int32_t slotId) const;
  /// The ten renewal prices; empty for an unknown level.
  std::vector<int32_t> FindGuildMissionRenewal(int32_t level) const;

  std::vector<GuildMissionLevel> records_GuildMissionLevel;
  // Loading throws when two rows share a key, so a mission can have only one row.
  RowMap<uint32_t, GuildMissionGroup> records_GuildMissionGroup;
  std::vector<GuildMissionSlot> records_GuildMissionSlot;
  // Must stay in the order of the sheet: sorting it, or dropping a row, would give levels the
  // prices of others.
  std::vector<GuildMissionRenewal> records_GuildMissionRenewal;

 private:
  // The bindings hold references to the containers above, so the table must stay in place for as
  // long as the list is in use.
  void ListSheets(SheetList& sheets) override;
};

/// One level of the office and the price of reaching it.
struct GuildMissionLevel {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, missionLv, .key = true);
  ORVANE_COLUMN(int32_t, missionGroup);
  ORVANE_COLUMN(int32_t, countMin);
  ORVANE_COLUMN(int32_t, countMax);
  ORVANE_COLUMN(int32_t, addCost);
};

/// One mission, with up to ten hero slots.
struct GuildMissionGroup {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, missionId, .key = true);
  ORVANE_COLUMN(int32_t, groupId);
  ORVANE_COLUMN(int32_t, serverEnabled);
  ORVANE_COLUMN(int32_t, maxCount);
  // The ten slot fields are copied one by one into the list of FindGuildMissionSlotList; another
  // slot needs a field here and an entry there.
  ORVANE_COLUMN(int32_t, slot1, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot2, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot3, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot4, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot5, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot6, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot7, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot8, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot9, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, slot10, .row = "GuildMissionSlot.slotId");
  ORVANE_COLUMN(int32_t, completeTime);
  // Refers to a sheet that is not among those this table lists, so the reward cannot be resolved
  // from here alone.
  ORVANE_COLUMN(int32_t, rewardId, .row = "ShopGachaList.gachaId");
  ORVANE_COLUMN(int32_t, rewardCount);
  ORVANE_COLUMN(int32_t, specialRewardId, .row = "ShopGachaList.gachaId");
  ORVANE_COLUMN(int32_t, specialRewardCount);
  ORVANE_COLUMN(int32_t, pointCount);
  ORVANE_COLUMN(std::string, titleTextId, .text = "TextData");
  ORVANE_COLUMN(std::string, descTextId, .text = "TextData");
  ORVANE_COLUMN(std::string, atlasName);
  // Names `atlasName` as a string, which the compiler will not check when that field is renamed.
  ORVANE_COLUMN(std::string, atlasImageName, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, mailTitle);
  ORVANE_COLUMN(std::string, mailMsg);
  ORVANE_COLUMN(int32_t, guildMissionGrade);
  ORVANE_COLUMN(int32_t, giveupCost);
  ORVANE_COLUMN(int32_t, giveupDecreaseGP);
};

/// What a hero needs to take a slot.
struct GuildMissionSlot {
  ORVANE_RECORD();
  // Matched by a search through the vector, so unlike a map key a repeated id does not stop the
  // load.
  ORVANE_COLUMN(int32_t, slotId, .key = true);
  ORVANE_COLUMN(int32_t, duplicateEntry);
  ORVANE_COLUMN(int32_t, conditionId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, conditionGrade);
  ORVANE_COLUMN(int32_t, conditionEquip1Id, .row = "EquipmentInfo.id");
  ORVANE_COLUMN(int32_t, conditionEquip1Lv);
  ORVANE_COLUMN(int32_t, conditionEquip2Id, .row = "EquipmentInfo.id");
  ORVANE_COLUMN(int32_t, conditionEquip2Lv);
  ORVANE_COLUMN(int32_t, conditionEquip3Id, .row = "EquipmentInfo.id");
  ORVANE_COLUMN(int32_t, conditionEquip3Lv);
  ORVANE_COLUMN(int32_t, conditionSkin);
  ORVANE_COLUMN(int32_t, conditionCount);
  ORVANE_COLUMN(uint32_t, slotCostType, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, slotCost);
};

/// The prices of renewing the board. Row n serves level n, whatever its `missionLv`.
struct GuildMissionRenewal {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, missionLv);
  // The price fields are returned in this order, so `renewalCount1` is at index 0 and
  // `renewalCount10` at index 9.
  ORVANE_COLUMN(int32_t, renewalCount1);
  ORVANE_COLUMN(int32_t, renewalCount2);
  ORVANE_COLUMN(int32_t, renewalCount3);
  ORVANE_COLUMN(int32_t, renewalCount4);
  ORVANE_COLUMN(int32_t, renewalCount5);
  ORVANE_COLUMN(int32_t, renewalCount6);
  ORVANE_COLUMN(int32_t, renewalCount7);
  ORVANE_COLUMN(int32_t, renewalCount8);
  ORVANE_COLUMN(int32_t, renewalCount9);
  ORVANE_COLUMN(int32_t, renewalCount10);
  ORVANE_COLUMN(int32_t, renewalRewardId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, renewalRewardCount);
  ORVANE_COLUMN(std::string, renewalMailTitle);
  ORVANE_COLUMN(std::string, renewalMailMsg);
};

}  // namespace orvane::tables
