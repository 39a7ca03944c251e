/*
 * Declares the records of the Wanted mode and the table that owns them. They form a chain: a level
 * in EventInfo names a group of AIInfo rows, and each of those names its cards in CardInfo by
 * cardGroupId. Loading does not resolve the `.row` links, so code follows them by searching for
 * the id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The vectors below may name these types before they are defined, but their members can be used
// only once the record is complete.
struct AIInfo;
struct CardInfo;
struct EventInfo;
struct WantedConfig;

/// The scripted opponents of the Wanted mode.
class WantedEventTable final : public LoadableTable {
 public:
  const CardInfo* GetCardInfo(uint32_t groupId) const;
  const WantedConfig& config() const;

  std::vector<EventInfo> records_EventInfo;
  std::vector<AIInfo> records_AIInfo;
  std::vector<CardInfo> records_CardInfo;
  std::vector<WantedConfig> records_WantedConfig;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// One level of a Wanted event: its opponents and the magic that strikes the board.
struct EventInfo {
  // A column is numbered by its distance from this line, eventId being 1 and overMagicId 8, so
  // each needs a line of its own, less than 100 below.
  ORVANE_RECORD();
  // Key together with level: event 7 may have rows for levels 1 and 2, but not two for level 1.
  ORVANE_COLUMN(uint32_t, eventId, .key = true);
  ORVANE_COLUMN(uint32_t, level, .key = true);
  ORVANE_COLUMN(uint32_t, groupId, .row = "AIInfo.groupId");
  ORVANE_COLUMN(uint32_t, magicTurn);
  ORVANE_COLUMN(uint32_t, magicId, .row = "MagicData.id");
  ORVANE_COLUMN(int32_t, magicDamage);
  ORVANE_COLUMN(uint32_t, overMagicTurn);
  ORVANE_COLUMN(uint32_t, overMagicId, .row = "MagicData.id");
};

/// One opponent. The `Heroadd` values replace the hero's usual prizes.
struct AIInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, groupId);
  ORVANE_COLUMN(int32_t, HeroHP);
  ORVANE_COLUMN(int32_t, HeroAP);
  ORVANE_COLUMN(int32_t, HeroCoin);
  ORVANE_COLUMN(int32_t, HeroaddHP);
  ORVANE_COLUMN(int32_t, HeroaddAP);
  ORVANE_COLUMN(int32_t, HeroaddCoin);
  ORVANE_COLUMN(uint32_t, HeroID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, HeroGrade);
  ORVANE_COLUMN(int32_t, activeSkillSlot);
  ORVANE_COLUMN(bool, SkillChanged);
  ORVANE_COLUMN(uint32_t, DiceSkinID, .row = "DiceSkin.id");
  ORVANE_COLUMN(uint32_t, HeroSkinID, .row = "CharacterSkin.skinid");
  ORVANE_COLUMN(uint32_t, BaseID, .row = "BaseInfo.id");
  ORVANE_COLUMN(int32_t, BaseGrade);
  ORVANE_COLUMN(uint32_t, MapID, .row = "MapInfo.id");
  ORVANE_COLUMN(uint32_t, cardGroupId, .row = "CardInfo.groupId");
  // Each of these five holds one card id, whereas cardGroupId leads to whole lists.
  ORVANE_COLUMN(uint32_t, CardDeckID1, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, CardDeckID2, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, CardDeckID3, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, CardDeckID4, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, CardDeckID5, .row = "ActionCardData.id");
  ORVANE_COLUMN(std::string, NameTextId, .text = "TextData");
};

/// The cards that an opponent shows and those it plays.
struct CardInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, groupId, .key = true);
  ORVANE_COLUMN(std::string, viewCardIds, .row = "ActionCardData.id");
  ORVANE_COLUMN(std::string, deckCardIds, .row = "ActionCardData.id");

  // Not columns: both lists stay empty after loading until Initialize fills them from the texts
  // above.
  std::vector<uint32_t> ViewCardIdList;
  std::vector<uint32_t> DeckCardIdList;
};

/// The mode's one row of settings.
struct WantedConfig {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, overMagicDamage);
};

}  // namespace orvane::tables
