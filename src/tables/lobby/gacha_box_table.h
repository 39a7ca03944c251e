/*
 * Describes chests from drop to reveal. A win's rank leads through BoxDropTable to a BoxList row,
 * whose boxId leads to the pools in BoxRewardTable, and a pool's gachaCode leads to the items in
 * GachaTable. Selection boxes go a shorter way, straight from box to item through SelectionTable.
 * GachaEffect stands apart from these links and is searched by kind and amount.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// Declared ahead because BoxRewardTable and GachaEffect use enums nested in the class and so must
// be defined after it.
struct BoxDropTable;
struct BoxList;
struct BoxRewardTable;
struct GachaEffect;
struct GachaTable;
struct SelectionTable;

/// The chests, what they can hold and how their opening is shown.
class GachaBoxTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(gachaEffectType, int32_t, None, Gold, Cash, Character, Base, ActionCard, EquipItem, KeySaver,
                     Ticket, CraftCrystal);
  ORVANE_NESTED_ENUM(GachaCode, int32_t, BoxGold, BoxGem, BoxHero, BoxHeroBeginner, BoxBase, BoxBaseBeginner,
                     BoxEquipment, BoxCrystal, BoxHeroTent, BoxBaseTent, BoxEquipmentTent, BoxHeroCoffin, BoxBaseCoffin,
                     BoxEquipmentCoffin, BoxHeroCathedral, BoxBaseCathedral, BoxEquipmentCathedral, BoxHeroGoldMine,
                     BoxBaseGoldMine, BoxEquipmentGoldMine, BoxHeroFireGuild, BoxBaseFireGuild, BoxEquipmentFireGuild,
                     BoxHeroEternalTree, BoxBaseEternalTree, BoxEquipmentEternalTree, BoxHeroWindSanctuary,
                     BoxBaseWindSanctuary, BoxEquipmentWindSanctuary, BoxHeroGlacial, BoxBaseGlacial,
                     BoxEquipmentGlacial, BoxHeroCommand, BoxBaseCommand, BoxEquipmentCommand, BoxBaseStarter, Gold,
                     Cash, Character, Base, ActionCard, EquipItem, MailingGold, MailingGem, KeyProtection, EventTicket,
                     CodeReward1, CodeReward2, CodeReward3, CodeReward4, CodeReward5, CodeReward6, CodeReward7,
                     CodeReward8, CodeReward9, CodeReward10, CodeReward11, CodeReward12, CodeReward13, CraftCrystal,
                     BoxEquipmentWeapon, BoxEquipmentArmor, BoxEquipmentAccessory);

  // Takes the item id of a chest, since boxId is also an ItemList.id.
  const BoxList* FindBoxInfo(uint32_t boxId) const;
  const BoxDropTable* FindBoxDropInfo(uint32_t boxId) const;
  // Gives each pool of the chest as a row of its own, with the pool's code still to be resolved in
  // GachaTable.
  Rows<BoxRewardTable> FindBoxRewardInfo(uint32_t boxId) const;
  const GachaTable* FindGachaTable(uint32_t itemId) const;
  const GachaEffect* FindGachaEffect(gachaEffectType type, int32_t amount) const;
  Rows<SelectionTable> FindSelectTableList(uint32_t boxId) const;

  std::vector<BoxList> records_BoxList;
  std::vector<BoxDropTable> records_BoxDropTable;
  std::vector<BoxRewardTable> records_BoxRewardTable;
  // No finder searches this sheet by gachaCode; code that needs a whole pool has to filter these
  // rows itself.
  std::vector<GachaTable> records_GachaTable;
  std::vector<GachaEffect> records_GachaEffect;
  std::vector<SelectionTable> records_SelectionTable;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One chest.
struct BoxList {
  ORVANE_RECORD();
  // The chest and its item share one id, so a chest held as an item needs no translation to find
  // its row here.
  ORVANE_COLUMN(uint32_t, boxId, .key = true, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, openDelay);  // In seconds.
  ORVANE_COLUMN(int32_t, gachaCount);
  ORVANE_COLUMN(int32_t, gachaGrade);  // Chooses its look.
  ORVANE_COLUMN(uint32_t, leagueGrade);
  ORVANE_COLUMN(int32_t, victorykeyRate);
  ORVANE_COLUMN(uint32_t, bonusGacha);
  // The three image columns of this struct all name gachaAtlasName as their atlas, so the images
  // of one chest must lie in the same atlas.
  ORVANE_COLUMN(std::string, iconName, .atlas = "gachaAtlasName");
  ORVANE_COLUMN(std::string, iconNameLock, .atlas = "gachaAtlasName");
  ORVANE_COLUMN(std::string, gachaAtlasName);
  ORVANE_COLUMN(std::string, gachaIconName, .atlas = "gachaAtlasName");
  ORVANE_COLUMN(std::string, boxName, .text = "TextData");
};

/// A chest that a win at one rank may drop, with its weight.
struct BoxDropTable {
  ORVANE_RECORD();
  // Neither rankId nor boxId is marked as a key: a rank can list several chests, and a chest can
  // appear under several ranks.
  ORVANE_COLUMN(uint32_t, rankId, .row = "Rank.rankId");
  ORVANE_COLUMN(uint32_t, boxId, .row = "BoxList.boxId");
  // A weight counts against the other rows of the same rank: rates of 30 and 70 give the first
  // chest 30 in 100, and 3 and 7 give the same odds.
  ORVANE_COLUMN(int32_t, rate);
};

/// A pool that a chest draws from, with the amount and the weight.
struct BoxRewardTable {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, boxId, .row = "BoxList.boxId");
  // An enum here but text in GachaTable, so the two sides of this link cannot be compared without
  // a conversion. A new pool needs an enumerator as well as its rows.
  ORVANE_COLUMN(GachaBoxTable::GachaCode, gachaCode, .row = "GachaTable.gachaCode");
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
};

/// One item of a pool.
struct GachaTable {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, gachaCode);
  // The same item may stand in several pools, each time with its own amounts and weight.
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");
};

/// How grandly a range of amounts is revealed.
struct GachaEffect {
  ORVANE_RECORD();
  ORVANE_COLUMN(GachaBoxTable::gachaEffectType, itemType);
  ORVANE_COLUMN(int32_t, valueMin);
  ORVANE_COLUMN(int32_t, valueMax);
  ORVANE_COLUMN(int32_t, effectGrade);  // 2 is legendary; 4 also serves every amount above its range.
};

/// One choice of a selection box.
struct SelectionTable {
  ORVANE_RECORD();
  // Refers to ItemList and not to BoxList, so a selection box needs no BoxList row.
  ORVANE_COLUMN(uint32_t, boxId, .row = "ItemList.id");
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value);
};

}  // namespace orvane::tables
