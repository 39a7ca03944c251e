/*
 * Holds the kinds of installable objects and their presets as two sheets that refer to each other
 * by id. Loading fills the columns, and Initialize then derives the plain members from them: text
 * columns become id lists, and each object gets pointers to its presets. Before that step the
 * lists are empty, so the skill test and the preset lookup find nothing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// Declared ahead because the table holds these rows while their columns use the enums nested in
// the table, so the table has to be defined first.
struct BlockStuffData;
struct BlockStuffPresetData;

/// The objects that can be installed on blocks.
class BlockStuffDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(ActionType, int32_t, Bomb, RangeBomb, CardBomb, Firewall, CardFirewall, IceRoads, InfinityIceRoads,
                     Skull, Soul, HeatFire, EMP, Cube);
  ORVANE_NESTED_ENUM(BlockStuffType, int32_t, TrapDamage, MagicDamage, Debuff);
  ORVANE_NESTED_ENUM(InstallCountType, int32_t, DecreaseCount, RetainCount, MoveCount);
  ORVANE_NESTED_ENUM(InstallTimingType, int32_t, OnAttack, OnMoveDone, OnTargetExitBlock, OnTargetMoveBlock, OnUseCard,
                     OnApplyBaseSkill);
  ORVANE_NESTED_ENUM(CalcSourceType, int32_t, None, OwnerAPInstallTime, OwnerAPCurrent, TargetHP);
  ORVANE_NESTED_ENUM(ShareInstallCountType, int32_t, NoShareCount, BenchMark, AddAll);
  ORVANE_NESTED_ENUM(RemoveTimingType, int32_t, None, RemoveByCount, RemoveOnTargetEnterBlock, RemoveOnTargetExitBlock,
                     RemoveByDiceNumber, RemoveTurnCount);
  ORVANE_NESTED_ENUM(CalcUnitType, int32_t, Number, Percent, Multiply);
  ORVANE_NESTED_ENUM(ApplyTargetType, int32_t, PlayerBlock, EnemyBlock);
  ORVANE_NESTED_ENUM(PlayerEventType, int32_t, TurnStart, PrevMove, PostMove, ArriveBlock, AfterBaseSkill, MoveDone,
                     UseCard, UseCardForInstall, Hit, TurnEnd, Attack, AfterAttack, ApplyBaseSkill, ForceRemove);
  ORVANE_NESTED_ENUM(CheckTimingType, int32_t, EnterBlock, ExitBlock, MoveDone, TurnEnd, OnDestroy, OnRollDice,
                     OnBeforeMove);
  ORVANE_NESTED_ENUM(ModifyDiceType, int32_t, None, Plus, Minus);
  ORVANE_NESTED_ENUM(InstallFixBlockType, int32_t, CanInstallFixBlock, CannotInstallFixBlock, CanInstallPortal);

  const BlockStuffData* FindStuff(uint32_t id) const;

  RowMap<uint32_t, BlockStuffData> records_BlockStuffData;
  // Each object points into this vector, so it must keep its size and place once Initialize has
  // run.
  std::vector<BlockStuffPresetData> records_BlockStuffPresetData;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

using StuffAction = BlockStuffDataTable::ActionType;

/// One kind of installed object.
struct BlockStuffData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(BlockStuffDataTable::ActionType, actionType);
  ORVANE_COLUMN(BlockStuffDataTable::BlockStuffType, blockStuffType);
  // Kept as text as it stands in the sheet; code that needs the ids reads listReferenceIDs.
  ORVANE_COLUMN(std::string, referenceIDs, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(std::string, skillIDsForLevelup, .row = "SkillData.id");
  ORVANE_COLUMN(uint32_t, buffIconID, .row = "BuffIconData.ID");
  ORVANE_COLUMN(bool, canChangeBlockIfInstalled);
  ORVANE_COLUMN(BlockStuffDataTable::InstallFixBlockType, installFixBlockType);

  bool IsContainSkillIDForLevelUp(uint32_t skillID) const;
  // Searches this object's presets only, so the id of another object's preset is not found.
  const BlockStuffPresetData* FindPresetDataWithPresetID(uint32_t presetID) const;

  // Derived from the text columns once, during Initialize; a later change to those columns does
  // not reach these lists.
  std::vector<uint32_t> listReferenceIDs;
  std::vector<uint32_t> listSkillIDsForLevelup;
  // Refers to rows that the table owns, in the sense that this object neither copies nor frees
  // them.
  Rows<BlockStuffPresetData> presetDataList;
  // Null until Initialize picks the preset flagged isDefault from presetDataList.
  const BlockStuffPresetData* defaultPresetData = nullptr;
};

/// How an installed object looks to its owner and to the enemy.
struct BlockStuffPresetData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, presetID, .key = true);
  // Joins the preset to its object: Initialize collects the presets whose value here equals the
  // object's id.
  ORVANE_COLUMN(uint32_t, blockStuffID, .key = true, .row = "BlockStuffData.id");
  ORVANE_COLUMN(bool, isDefault);
  ORVANE_COLUMN(uint32_t, refPresetID);
  ORVANE_COLUMN(std::string, prefabFile_Me);
  ORVANE_COLUMN(std::string, prefabFile_Enemy);
  ORVANE_COLUMN(std::string, applyPrefabFile_Me);
  ORVANE_COLUMN(std::string, applyPrefabFile_Enemy);
  ORVANE_COLUMN(std::string, destroyEffectFile_Me);
  ORVANE_COLUMN(std::string, destroyEffectFile_Enemy);
  ORVANE_COLUMN(std::string, specialPrefabFile);
};

}  // namespace orvane::tables
