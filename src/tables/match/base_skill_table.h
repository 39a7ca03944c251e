#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"
#include "tables/match/game_balance_table.h"

namespace orvane::tables {

struct BaseSkillData;
struct BaseSkillProp;

/// The forts' skills.
class BaseSkillTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(JobType, int32_t, None, FlameGuild, Coffin, CommandCenter, GoldMine, ElmTree, BreezyBastion, Tent,
                     FrostTower, Cathedral, Shop, TeslaCoil, CurseTotem, PoliceOffice, DiceFactory);
  ORVANE_NESTED_ENUM(ApplyConditionType, int32_t, None, PassBase, ArriveBase, ForceMoveDone, PrisonBreakFail, TurnEnd);

  const BaseSkillData* FindSkill(uint32_t id) const;
  const BaseSkillData* FindSkillWithJob(JobType job) const;
  Rows<BaseSkillData> FindSkillAll(const RowTest<BaseSkillData>& accepts) const;

  RowMap<uint32_t, BaseSkillData> records_BaseSkillData;
  std::vector<BaseSkillProp> records_BaseSkillProp;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
  void InitializePost(const DataTable& tables) override;
};

using FortJob = BaseSkillTable::JobType;
using FortCondition = BaseSkillTable::ApplyConditionType;

/// The numbers of a fort skill's property at one level.
struct BaseSkillChangableData {
  std::vector<int32_t> skillValues;
};

/// A property with the numbers that hold for one fort.
struct BaseSkillPropTuple {
  const BaseSkillProp* prop = nullptr;
  const BaseSkillChangableData* changableData = nullptr;
};

/// One fort skill.
struct BaseSkillData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(FortJob, job);
  ORVANE_COLUMN(std::string, targetEffectPath);
  ORVANE_COLUMN(float, targetEffectTime);  // Seconds that the match waits for the effect.
  ORVANE_COLUMN(std::string, subEffectPath);
  ORVANE_COLUMN(std::string, sub2EffectPath);

  const BaseSkillProp* FindSkillProperty(const RowTest<BaseSkillProp>& accepts) const;
  Rows<BaseSkillProp> FindSkillPropertiesAll(const RowTest<BaseSkillProp>& accepts) const;

  Rows<BaseSkillProp> skillProperties;
};

/// What a fort skill does on one event.
struct BaseSkillProp {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "BaseSkillData.id");
  ORVANE_COLUMN(FortCondition, applyCondition);
  ORVANE_COLUMN(std::string, refSkillValues);  // Each a value or the ID of a balance row.
  ORVANE_COLUMN(std::string, fixedSkillValues);
  ORVANE_COLUMN(uint32_t, statusEffectID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(uint32_t, blockStuffID, .row = "BlockStuffData.id");

  /// The Wanted mode knows no boost. Nothing for a level that does not exist.
  std::optional<BaseSkillPropTuple> GenerateTuple(int64_t level, bool isBoosted, bool isWanted) const;
  const BaseSkillChangableData* FindChangableDataByLevel(int64_t level, bool isWanted) const;

  std::array<BaseSkillChangableData, kMaxSkillLevel> changableDatas;
  std::array<BaseSkillChangableData, kMaxSkillLevel> wantedSkillDatas;
  BaseSkillChangableData boostedData;
};

}  // namespace orvane::tables
