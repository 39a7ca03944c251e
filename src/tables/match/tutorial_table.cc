/*
 * Registers the three tutorial sheets, unpacks the number lists of the flow rows, and answers
 * lookups by step, by block, and by step plus timing.
 */
#include "tables/match/tutorial_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void TutorialTable::ListSheets(SheetList& sheets) {
  sheets.Add("TutorialFlow", records_TutorialFlow);
  sheets.Add("TutorialBlock", records_TutorialBlock);
  sheets.Add("TutorialTip", records_TutorialTip);
}

void TutorialTable::Initialize() {
  // The loop takes a mutable reference because the parsed lists are stored in the row itself, next
  // to the text they come from.
  for (TutorialFlow& step : records_TutorialFlow) {
    step.listJailDiceNumbers = ParseLeadingList<int32_t>(step.jailDiceNumbers);
    step.listMonsterDiceNumbers = ParseLeadingList<int32_t>(step.monsterDiceNumbers);
    step.listMonsterRewardCardIDs = ParseRequiredList<uint32_t>(step.monsterRewardCardIDs);
  }
}

const TutorialFlow* TutorialTable::FindFlowWithBehaviourCount(int32_t behaviourCount) const {
  return records_TutorialFlow.Find(behaviourCount);
}

uint32_t TutorialTable::FindBlockPropertyIDWithBlockID(uint32_t blockID) const {
  const TutorialBlock* block = records_TutorialBlock.Find(blockID);
  // A row whose blockPropID is 0 gives the same answer as a missing row.
  return block ? block->blockPropID : 0;
}

const TutorialTip* TutorialTable::FindTipsWithBehaviourCountAndTiming(int32_t behaviourCount,
                                                                      OutputTiming timing) const {
  // The key of a tip is its id, so several tips can share a step; the timing tells them apart.
  return FindRow(records_TutorialTip, &TutorialTip::behaviourCount, behaviourCount, &TutorialTip::outputTiming, timing);
}

}  // namespace orvane::tables
