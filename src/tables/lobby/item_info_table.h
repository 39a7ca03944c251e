/*
 * Declares the item catalogue that other tables refer to by ItemList.id, together with the buffs.
 * Both sheets are maps keyed by id, and the remaining finders select rows by type, function or
 * guild category. An item also knows which text section holds its name, which it derives from its
 * type. The rows are defined after the class because their columns use its nested enums.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tables/format/loadable_table.h"
#include "tables/text_table.h"

namespace orvane::tables {

// The names alone suffice for the finders' return types and the two map members below.
struct BuffList;
struct ItemList;

/// The catalogue of everything that an account can own, and of its buffs.
class ItemInfoTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(ItemCategory, int32_t, Character, Block, Resource, Card, Box, Equipment, Account, HeroSkin,
                     Passive, Active, Emoticon, Emblem, SlotGacha, UnitGrade, DiceSkin, SummonItem);
  ORVANE_NESTED_ENUM(ItemType, int32_t, None, Base, Gold, Cash, Money, ActionCard, Default, MatchResult, WinCrystal,
                     LoseCrystal, TimeCrystal, DiceCard, Key, EquipItem, Character, Tutorial, BronzeChest, SilverChest,
                     GoldChest, PlatinumChest, LegendChest, GemChest, HeroSkin, Title, Icon, KeySaver, Emoticon,
                     GuildCoin, GuildEmblem, Ticket, GuildMissionPoint, CraftCrystal, SelectionBox, HeroGrade,
                     BaseGrade, EquipGrade, DiceSkin, SummonItem, EmblemEffect);
  // These Gf names recur in FunctionType at other positions, so convert between the two enums by
  // name and not by casting the number.
  ORVANE_NESTED_ENUM(GuildBuffType, int32_t, None, GfVictoryBox, GfDailyShop, GfVictoryKey, GfShopPremiumBox,
                     GfShopRoyalBox, GfShopHeroBox, GfShopGearBox, GfShopBaseBox, GfShopTimeBox, GfVictoryPlatinumBox,
                     GfVictoryLegendBox, GfVictoryLegendCrystal, GfLegendHero, GfRandomRpBonus, GfArenaGold);
  // Has one Gf entry without a counterpart in GuildBuffType, GfShopPaidBox.
  ORVANE_NESTED_ENUM(FunctionType, int32_t, DailyStamp, DungeonPremium, EventModeUnlimited, GuildMissionAutoRefresh,
                     GuildMissionTime, GuildMissionTimePercent, BaseBoost, HeroPassPremium, GfVictoryBox, GfDailyShop,
                     GfVictoryKey, GfShopPremiumBox, GfShopRoyalBox, GfShopHeroBox, GfShopGearBox, GfShopBaseBox,
                     GfShopTimeBox, GfVictoryPlatinumBox, GfVictoryLegendBox, GfVictoryLegendCrystal, GfLegendHero,
                     GfRandomRpBonus, GfArenaGold, GfShopPaidBox);
  ORVANE_NESTED_ENUM(EffectType, int32_t, Absolute, Percentage, None);
  ORVANE_NESTED_ENUM(DurationType, int32_t, Common, DailyStamp, DungeonPass);

  // Takes ids from any table whose columns refer to ItemList.id, such as rewardItem in BuffList.
  const ItemList* FindItem(uint32_t id) const;
  const ItemList* FindItem(ItemType type) const;
  const BuffList* FindBuffItem(uint32_t id) const;
  // Selects by functionType, whereas FindGuildBuffList selects by buffCategory. They are separate
  // columns of the same row, so a new guild buff needs both filled in.
  Rows<BuffList> FindBuffList(FunctionType functionType) const;
  Rows<BuffList> FindGuildBuffList(GuildBuffType buffCategory) const;
  const BuffList* FindGuildBuffItem(uint32_t conditionMin) const;

  RowMap<uint32_t, ItemList> records_ItemList;
  RowMap<uint32_t, BuffList> records_BuffList;

 private:
  void ListSheets(SheetList& sheets) override;
};

using ItemType = ItemInfoTable::ItemType;

/// The section that names items of a type; None for the types that a row of another table names.
TextDataType GetTextDataTypeWithItemType(ItemType type);

/// One kind of item. A hero, fort, card or skin is also an item, under the same id.
struct ItemList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  // Neither FindItem checks this flag, so a caller that must not offer disabled items has to test
  // it.
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(ItemInfoTable::ItemCategory, category);
  // Drives GetTextDataType, so changing an item's type can also change the section where its name
  // is looked up.
  ORVANE_COLUMN(ItemInfoTable::ItemType, type);
  // Wider than the 32-bit counts in the other columns, such as rewardCount, so keep sums and
  // comparisons with it in 64 bits.
  ORVANE_COLUMN(int64_t, maxStack);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, atlasName);
  // Has meaning only together with atlasName, the column that its attribute points to.
  ORVANE_COLUMN(std::string, atlasImageName, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, categoryTextId, .text = "TextData");
  ORVANE_COLUMN(std::string, titleTextId, .text = "TextData");
  ORVANE_COLUMN(std::string, descTextId, .text = "TextData");

  /// The section that holds `nameAlias`.
  TextDataType GetTextDataType() const;
};

/// A lasting advantage of an account or a guild.
struct BuffList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(std::string, category);
  ORVANE_COLUMN(ItemInfoTable::FunctionType, functionType);
  ORVANE_COLUMN(std::string, function);
  ORVANE_COLUMN(ItemInfoTable::GuildBuffType, buffCategory);
  // FindGuildBuffItem uses this as an exact search value, so two buffs with the same minimum
  // cannot be told apart by that finder.
  ORVANE_COLUMN(uint32_t, conditionMin);
  ORVANE_COLUMN(uint32_t, conditionMax);
  ORVANE_COLUMN(ItemInfoTable::EffectType, effectType);
  // Read it together with effectType, which separates absolute amounts from percentages: 10 can be
  // ten units or ten percent.
  ORVANE_COLUMN(int32_t, effectValue);
  ORVANE_COLUMN(uint32_t, rewardItem, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardCount);
  ORVANE_COLUMN(ItemInfoTable::DurationType, durationType);
  ORVANE_COLUMN(int32_t, durationTime);
  ORVANE_COLUMN(int32_t, durability);
  ORVANE_COLUMN(std::string, rewardMailTitle, .text = "ServerTextData");
  ORVANE_COLUMN(std::string, rewardMailMsg, .text = "ServerTextData");
  ORVANE_COLUMN(std::string, itemImageAtlas1);
  // Each image pairs with the atlas of the same number; the second pair has its own atlas and may
  // differ from the first.
  ORVANE_COLUMN(std::string, itemAtlasImageName1, .atlas = "itemImageAtlas1");
  ORVANE_COLUMN(std::string, itemImageAtlas2);
  ORVANE_COLUMN(std::string, itemAtlasImageName2, .atlas = "itemImageAtlas2");
  ORVANE_COLUMN(bool, isBuffPack);
};

}  // namespace orvane::tables
