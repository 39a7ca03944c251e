/*
 * Holds the rows that fix a tutorial match: steps keyed by behaviourCount, block properties keyed
 * by block id, and tips tied to a step and a timing. ListSheets names the container that takes
 * each sheet, and Initialize then parses the list columns of the steps, so those vectors stay
 * empty until it has run. The finders that return rows point into the containers, so their results
 * last only as long as the rows stay in place.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The table's containers name these row types, while the rows use the enums nested in the table,
// so the rows are declared here and defined after it.
struct TutorialBlock;
struct TutorialFlow;
struct TutorialTip;

/// The script of the tutorial match.
class TutorialTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(PlayerType, int32_t, Me, AI);
  ORVANE_NESTED_ENUM(OutputTiming, int32_t, None, BlockMonster, BlockAddHP, BlockPortal, BlockTrap, BlockGold,
                     BlockItemBox, BlockAttack, BlockMagic, LevelUp, TurnStart, TurnEnd, TurnStartInPrison, HitPlayer,
                     TakePlayer, DefeatMonster, UseShield, ArriveMyBase, ArriveEnemyBase, Victory);

  const TutorialFlow* FindFlowWithBehaviourCount(int32_t behaviourCount) const;
  /// 0 for a block that the script leaves alone.
  uint32_t FindBlockPropertyIDWithBlockID(uint32_t blockID) const;
  const TutorialTip* FindTipsWithBehaviourCountAndTiming(int32_t behaviourCount, OutputTiming timing) const;

  RowMap<int32_t, TutorialFlow> records_TutorialFlow;
  RowMap<uint32_t, TutorialBlock> records_TutorialBlock;
  // A plain vector, since tips are looked up by step and timing and not by their id.
  std::vector<TutorialTip> records_TutorialTip;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// Everything that would be left to chance in one step of the match.
struct TutorialFlow {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, behaviourCount, .key = true);
  ORVANE_COLUMN(int32_t, turn);
  ORVANE_COLUMN(TutorialTable::PlayerType, playerType);
  // The .row option names the column that this id refers to, here the id of ActionCardData.
  ORVANE_COLUMN(uint32_t, turnTakeCardID, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, turnUseCardID, .row = "ActionCardData.id");
  ORVANE_COLUMN(int32_t, turnUseDiceNumber);
  ORVANE_COLUMN(uint32_t, beforeBlockNum);
  ORVANE_COLUMN(uint32_t, afterBlockNum);
  ORVANE_COLUMN(uint32_t, afterBlockPropID, .row = "BlockProperty.id");
  // Kept as the sheet's text; Initialize parses it into listMonsterDiceNumbers.
  ORVANE_COLUMN(std::string, monsterDiceNumbers);
  ORVANE_COLUMN(uint32_t, monsterTakeCardID, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, monsterUseCardID, .row = "ActionCardData.id");
  ORVANE_COLUMN(int32_t, monsterUseDiceNumber);
  // Goes through ParseRequiredList, unlike the two dice columns, which use ParseLeadingList.
  ORVANE_COLUMN(std::string, monsterRewardCardIDs, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, itemBoxRewardItemID, .row = "ItemData.id");
  ORVANE_COLUMN(uint32_t, itemBoxRewardValue);
  ORVANE_COLUMN(std::string, jailDiceNumbers);
  ORVANE_COLUMN(uint32_t, magicCircleID, .row = "MagicData.id");
  ORVANE_COLUMN(int32_t, levelUpSlot);
  ORVANE_COLUMN(uint32_t, baseRewardCardID, .row = "ActionCardData.id");

  // Empty where the step fixes nothing.
  std::vector<int32_t> listJailDiceNumbers;
  std::vector<int32_t> listMonsterDiceNumbers;
  std::vector<uint32_t> listMonsterRewardCardIDs;
};

/// The property that a block starts with.
struct TutorialBlock {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, blockID, .key = true);
  ORVANE_COLUMN(uint32_t, blockPropID, .row = "BlockProperty.id");
};

/// An explanation shown at one moment of one step.
struct TutorialTip {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, id, .key = true);
  // Matches TutorialFlow::behaviourCount, and may repeat from tip to tip.
  ORVANE_COLUMN(int32_t, behaviourCount);
  ORVANE_COLUMN(std::string, tutorialAtlasName);
  // The .atlas option names the sibling column that holds the atlas of this image.
  ORVANE_COLUMN(std::string, tutorialImageName, .atlas = "tutorialAtlasName");
  ORVANE_COLUMN(std::string, titleId, .text = "TextData");
  ORVANE_COLUMN(std::string, descId, .text = "TextData");
  ORVANE_COLUMN(TutorialTable::OutputTiming, outputTiming);
};

}  // namespace orvane::tables
