/*
 * Gathers what a tutorial match fixes in advance: the stats and decks of the player's and the
 * opponent's heroes, and the property of each listed block. It is filled once on construction, and
 * the flow is then looked up by behaviour count.
 */
#include "rules/engine/tutorial_data.h"

#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::rules {
namespace {

// Without a row for this side the stats keep their defaults. The deck does not depend on the side:
// both heroes get the base cards in table order.
TutorialInGameCharacterData TutorialHero(const tables::DataTable& tables, tables::QuestInfoTable::DataType who) {
  TutorialInGameCharacterData hero;
  if (const auto* row = tables.questinfoTable().records_TutorialData.Find(who)) {
    hero.tutorialHP = row->heroHp;
    hero.tutorialAP = row->heroAp;
    hero.tutorialMaxHP = row->heroMaxHp;
    hero.tutorialMaxAP = row->heroMaxAp;
  }
  for (const tables::ActionCardData* card : tables.actionCardDataTable().BaseCardList)
    hero.tutorialCardDeck.push_back(card->id);
  return hero;
}

}  // namespace

TutorialInGameData::TutorialInGameData(const tables::DataTable& tables, const tables::TutorialTable& tutorialTable)
    : tutorialTable(tutorialTable),
      myCharacterData(TutorialHero(tables, tables::QuestInfoTable::DataType::NEWBI)),
      aiCharacterData(TutorialHero(tables, tables::QuestInfoTable::DataType::AI)) {
  // If two rows name the same block, the later one wins.
  for (const tables::TutorialBlock& row : tutorialTable.records_TutorialBlock)
    mapBlockPropertyIDs[row.blockID] = row.blockPropID;
}

const tables::TutorialFlow* TutorialInGameData::FindFlowDataWithBehaviourCount(uint32_t behaviourCount) const {
  return tutorialTable.FindFlowWithBehaviourCount(static_cast<int32_t>(behaviourCount));
}

}  // namespace orvane::rules
