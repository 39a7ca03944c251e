#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "rules/fwd.h"
#include "tables/match/tutorial_table.h"

namespace orvane::rules {

/// The fixed stats and deck of a hero in the tutorial.
struct TutorialInGameCharacterData {
  int tutorialHP = 20;
  int tutorialAP = 10;
  int tutorialMaxHP = 99;
  int tutorialMaxAP = 99;
  std::vector<uint32_t> tutorialCardDeck;
};

/// The script that replaces chance, and the players' own data, in a tutorial match.
struct TutorialInGameData {
  TutorialInGameData(const tables::DataTable& tables, const tables::TutorialTable& tutorialTable);

  const tables::TutorialFlow* FindFlowDataWithBehaviourCount(uint32_t behaviourCount) const;

  const tables::TutorialTable& tutorialTable;
  /// The property that a block starts with, by block number.
  std::map<uint32_t, uint32_t> mapBlockPropertyIDs;
  TutorialInGameCharacterData myCharacterData;
  TutorialInGameCharacterData aiCharacterData;
};

}  // namespace orvane::rules
