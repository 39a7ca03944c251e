#pragma once

#include <cstdint>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct BaseSkillBalanceData;
struct GameBalanceData;

/// Skills go from level 1 to this.
inline constexpr int32_t kMaxSkillLevel = 3;

/// A tuned value at each skill level, with a second set for the Wanted and team-battle modes.
struct BalanceDataBase {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, ID, .key = true);  // Keep it large: a literal that equals it is read as this row.
  ORVANE_COLUMN(int32_t, level1);
  ORVANE_COLUMN(int32_t, level2);
  ORVANE_COLUMN(int32_t, level3);
  ORVANE_COLUMN(int32_t, level1_wanted);
  ORVANE_COLUMN(int32_t, level2_wanted);
  ORVANE_COLUMN(int32_t, level3_wanted);

  /// -1 for a level that does not exist.
  int32_t GetValueWithLevel(int64_t level, bool isWanted) const;
  bool IsAllLevelValueSame(bool isWanted) const;
};

/// The tuning numbers of hero and fort skills, shared by the rules and the descriptions.
class GameBalanceTable final : public LoadableTable {
 public:
  const GameBalanceData* FindGameBalanceDataWithID(int32_t id) const;
  const BaseSkillBalanceData* FindBaseSkillBalanceDataWithID(int32_t id) const;
  const GameBalanceData* FindBalanceDataWithCharacterID(uint32_t characterID, int32_t slot, int32_t dataNumber) const;
  const BaseSkillBalanceData* FindBalanceDataWithBaseSkillID(uint32_t baseSkillID, int32_t dataNumber) const;

  // The row that a `ref` column names. Null means that the column is itself the value.
  const GameBalanceData* FindGameBalanceData(int32_t ref, int32_t defaultValue) const;
  const BaseSkillBalanceData* FindBaseSkillBalanceData(int32_t ref, int32_t defaultValue) const;

  std::vector<GameBalanceData> records_GameBalanceData;
  std::vector<BaseSkillBalanceData> records_BaseSkillBalanceData;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// A tuned value of a hero's skill.
struct GameBalanceData : BalanceDataBase {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, skillSlotNumber);
  ORVANE_COLUMN(int32_t, skillSlotDataNumber);
  ORVANE_COLUMN(uint32_t, characterID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, equipSlot);  // The equipment that changes it in descriptions.

  using InheritedColumns = BalanceDataBase;
};

/// A tuned value of a fort's skill.
struct BaseSkillBalanceData : BalanceDataBase {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, dataNumber);
  ORVANE_COLUMN(int32_t, levelB);  // The value while the fort is boosted.
  ORVANE_COLUMN(uint32_t, baseSkillID, .row = "BaseSkillData.id");

  using InheritedColumns = BalanceDataBase;
};

}  // namespace orvane::tables
