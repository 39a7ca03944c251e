#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct CardDeck;
struct NotAvailableCard;
struct TeamBossInfo;

/// The bosses of the team battles, their decks, and the cards that players may not bring.
class TeamBattleEventTable final : public LoadableTable {
 public:
  const CardDeck* GetCardDeck(uint32_t cardDeckID) const;
  bool IsNotAvaliableCard(uint32_t cardId) const;

  std::vector<TeamBossInfo> records_TeamBossInfo;
  std::vector<CardDeck> records_CardDeck;
  std::vector<NotAvailableCard> records_NotAvailableCard;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// A boss, which grows every `incTurn` turns and casts every `magicTurn` turns.
struct TeamBossInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, eventID, .key = true);
  ORVANE_COLUMN(uint32_t, bossID, .key = true);
  ORVANE_COLUMN(uint32_t, heroID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, skinID, .row = "CharacterSkin.skinid");
  ORVANE_COLUMN(bool, skillChanged);
  ORVANE_COLUMN(uint32_t, magicID, .row = "MagicData.id");
  ORVANE_COLUMN(uint32_t, cardDeckID, .row = "CardDeck.cardDeckID");
  ORVANE_COLUMN(int32_t, skillLV1);
  ORVANE_COLUMN(int32_t, skillLV2);
  ORVANE_COLUMN(int32_t, skillLV3);
  ORVANE_COLUMN(int32_t, startHP);
  ORVANE_COLUMN(int32_t, startAP);
  ORVANE_COLUMN(int32_t, startCOIN);
  ORVANE_COLUMN(int32_t, maxHP);
  ORVANE_COLUMN(int32_t, maxAP);
  ORVANE_COLUMN(int32_t, incHP);
  ORVANE_COLUMN(int32_t, incAP);
  ORVANE_COLUMN(int32_t, incCOIN);
  ORVANE_COLUMN(int32_t, incTurn);
  ORVANE_COLUMN(int32_t, magicTurn);
  ORVANE_COLUMN(uint32_t, mapID, .row = "MapInfo.id");
  ORVANE_COLUMN(uint32_t, diceSkinID, .row = "DiceSkin.id");
  ORVANE_COLUMN(std::string, nameText, .text = "TextData");
};

/// A boss's deck.
struct CardDeck {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, cardDeckID, .key = true);
  ORVANE_COLUMN(std::string, cardID, .row = "ActionCardData.id");

  std::vector<uint32_t> deckCardIdList;
};

/// A card that is barred from team battles.
struct NotAvailableCard {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, itemID, .key = true, .row = "ActionCardData.id");
};

}  // namespace orvane::tables
