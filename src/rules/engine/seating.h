#pragma once

#include <cstdint>
#include <vector>

#include "rules/fwd.h"
#include "rules/player/account_own_data.h"

namespace orvane::rules {

/// What an ordinary seat brings into a match, by table ids.
struct SeatLoadout {
  uint32_t heroID = 0;
  int heroLevel = 1;
  uint32_t skinID = 0;  // 0 is the hero's default skin.
  uint32_t fortID = 0;
  int fortLevel = 1;
  bool isFortBoosted = false;
  std::vector<AccountOwnData::GradeData> equipment;
  std::vector<uint32_t> deck;  // Dealt together with the basic deck. An id of 0 is a random die.
};

/// An upgrade row that the tables lack stays null, and the seat is then refused.
AccountOwnData MakeAccountOwnData(const tables::DataTable& tables, const SeatLoadout& loadout);
/// Null, with nobody seated, when the tables lack a row that the loadout names.
Player* SeatPlayer(RuleManager& game, uint32_t playerNumber, const SeatLoadout& loadout,
                   const TutorialInGameCharacterData* tutorialData = nullptr);

}  // namespace orvane::rules
