#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct CharacterMessage;

/// The short lines that heroes say during a match.
class CharacterMessageTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(MessageType, int32_t, StartBattle, WinBattle, AttackPlayer, UseCharacterSkill1, UseCharacterSkill2,
                     UseCharacterSkill3, CatchPlayer, MoveToPrison, ExitPrison, FailToExitPrison, GetItem, LevelUp,
                     WinToAttackMonster, LoseToAttackMonster, None, EmotionHappy, EmotionAngry, EmotionSad,
                     EmotionThanks, EmotionJoke, EmotionSurrender);

  /// The key of a line and how long it is shown.
  struct Line {
    std::string textKey;
    uint32_t textTime = 0;
  };

  /// One of the hero's lines for the event. Never pass the match's generator: clients need not agree on it.
  Line GetTextKey(uint32_t heroId, MessageType messageType, IRandomNumbers& random) const;

  std::vector<CharacterMessage> records_CharacterMessage;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One line of a hero.
struct CharacterMessage {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "CharacterInfo.id");
  ORVANE_COLUMN(CharacterMessageTable::MessageType, message);
  ORVANE_COLUMN(std::string, textKey, .text = "HeroText");
  ORVANE_COLUMN(uint32_t, textViewTime);
};

/// One of a hero's lines as it is shown: in the current language, for so many seconds. Empty, for 0 s, when the hero
/// has none for the event.
struct CharacterMessageText {
  std::string text;
  uint32_t textTime = 0;
};
CharacterMessageText GetCharacterMessage(const DataTable& tables, uint32_t characterId,
                                         CharacterMessageTable::MessageType messageType, IRandomNumbers& random);

}  // namespace orvane::tables
