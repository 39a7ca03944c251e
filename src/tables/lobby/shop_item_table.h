/*
 * Declares the shop's row types and the table that owns and searches them. ShopList is the centre:
 * purchases, package parts and box renewal prices refer to it by shopId, while boxes, cat shops
 * and skin banners have numbers of their own. The table stores rows by value and returns pointers
 * into its containers, so these must stay unchanged while a result is in use. Single lookups give
 * null when nothing matches, and list lookups give an empty list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The rows are defined after the table because several of them use its nested enums. Here the
// names are enough for the pointers and container members below.
struct ShopDailyRenew;
struct ShopGachaList;
struct ShopGachaRenew;
struct ShopGachaTable;
struct ShopGamble;
struct ShopGambleTable;
struct ShopList;
struct ShopPackage;
struct ShopPurchase;
struct ShopSkinBannerList;

/// Everything that the lobby sells.
class ShopItemTable final : public LoadableTable {
 public:
  // ShopType and EventType share many names, such as Gem and Gacha, but they are separate types
  // with different lists. FindShopSortItem selects by EventType, not by ShopType.
  ORVANE_NESTED_ENUM(ShopType, int32_t, Gem, Gold, Event, Daily, Gacha, Buff, Trigger, Skin, Cooltime, Random,
                     DungeonPass, Emoticon, Gamble, GambleVisible, DirectBuy, DiceSkin, BaseMarket);
  ORVANE_NESTED_ENUM(EventType, int32_t, Gem, Gold, Event, Daily, Bundle, Season, Gacha, Buff, None, Trigger, Skin,
                     DungeonPass, Link, Emoticon, Gamble, GambleVisible, BannerHalf, KingCatShop, EventBuff, CardCraft,
                     WhiteCatShop, BlackCatShop, DiceSkin, BaseMarket, Boost);
  ORVANE_NESTED_ENUM(PayType, int32_t, Purchase, AD, Item, DIA);
  ORVANE_NESTED_ENUM(BuyType, int32_t, Package, Gacha, Item, Skin, Random, Hero, Base, Equipment, None, BaseMarket);
  ORVANE_NESTED_ENUM(BuyResetType, int32_t, None, Daily, Weekly, Monthly, HalfDaily);
  ORVANE_NESTED_ENUM(PackageType, int32_t, Item, Buff);
  ORVANE_NESTED_ENUM(FlagType, int32_t, None, Popular, Best);

  const ShopList* FindItem(uint32_t shopId) const;
  // Searches the entries by what they sell. The number need not be unique, and only one entry is
  // returned.
  const ShopList* FindItemBuyItemID(uint32_t buyItem) const;
  /// The entries of one section, in display order.
  Rows<ShopList> FindShopSortItem(EventType section) const;
  // Null for an entry that has no row in the purchase sheet.
  const ShopPurchase* FindShopPurchase(uint32_t shopId) const;
  const ShopGachaList* FindBoxInfo(uint32_t gachaId) const;
  /// The codes of all ten rounds; empty for an unknown box.
  std::vector<std::string> FindShopGachaListTableRoundList(uint32_t gachaId) const;
  // Takes one of the codes from FindShopGachaListTableRoundList and returns all the results listed
  // under that code.
  Rows<ShopGachaTable> FindShopGachaTable(const std::string& gachaCode) const;
  // Gives a single part of a package, enough to tell whether the entry has any.
  // FindShopPackageItemList gives all the parts.
  const ShopPackage* FIndShopPackData(uint32_t shopId) const;
  Rows<ShopPackage> FindShopPackageItemList(uint32_t shopId) const;
  const ShopSkinBannerList* FindShopSkinBannerData(uint32_t skinID) const;
  const ShopGamble* FindGambleItem(int32_t visible) const;
  // Finds the offer whose range from min to max contains the stack. The gambleId is not part of
  // the search.
  const ShopGambleTable* FindShopGambleTable(uint32_t itemId, int32_t stack) const;
  // Needs an exact row for the count and gives null beyond the table, unlike GetShopGachaRenew,
  // which falls back to a last row.
  const ShopDailyRenew* FindShopDailyRenewData(int32_t renewCount) const;
  /// The entry's last row prices every renewal beyond the table.
  const ShopGachaRenew* GetShopGachaRenew(uint32_t shopId, int32_t renewCount) const;

  // The maps serve FindItem, FindShopPurchase and FindBoxInfo by key. The vectors are searched
  // column by column, and some of them hold many rows for one id.
  RowMap<uint32_t, ShopList> records_ShopList;
  RowMap<uint32_t, ShopPurchase> records_ShopPurchase;
  std::vector<ShopPackage> records_ShopPackage;
  RowMap<uint32_t, ShopGachaList> records_ShopGachaList;
  std::vector<ShopGachaTable> records_ShopGachaTable;
  std::vector<ShopGamble> records_ShopGamble;
  std::vector<ShopGambleTable> records_ShopGambleTable;
  // Sorted by the sort column once Initialize has run, so code that walks it gets display order.
  std::vector<ShopSkinBannerList> records_ShopSkinBannerList;
  std::vector<ShopGachaRenew> records_ShopGachaRenew;
  std::vector<ShopDailyRenew> records_ShopDailyRenew;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// One entry of a shop.
struct ShopList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, shopId, .key = true);
  ORVANE_COLUMN(ShopItemTable::ShopType, shopType);
  // The column has the same name as its enum. Inside this struct the plain name means the column,
  // so the type has to be written with ShopItemTable in front.
  ORVANE_COLUMN(ShopItemTable::EventType, EventType);  // The section that shows it.
  // FindShopSortItem orders a section by rising values; entries with equal values keep their
  // relative order.
  ORVANE_COLUMN(int32_t, Sort);
  ORVANE_COLUMN(int32_t, Sell);  // Only 1 is on sale.
  ORVANE_COLUMN(bool, eventSkinEnable);
  ORVANE_COLUMN(ShopItemTable::PayType, payType);
  ORVANE_COLUMN(uint32_t, eventId);
  ORVANE_COLUMN(uint32_t, payItem, .row = "ItemList.id");
  ORVANE_COLUMN(float, price);
  ORVANE_COLUMN(std::string, priceAlias, .text = "TextData");
  ORVANE_COLUMN(uint32_t, salePer);
  ORVANE_COLUMN(ShopItemTable::BuyType, buyType);
  // Unlike payItem, this column is tied to no single sheet. Read it together with buyType, because
  // the same number can stand under different types.
  ORVANE_COLUMN(uint32_t, buyItem);
  ORVANE_COLUMN(int32_t, buyCount);
  ORVANE_COLUMN(int32_t, plusCount);
  ORVANE_COLUMN(uint32_t, addBuff, .row = "BuffList.id");
  ORVANE_COLUMN(int32_t, cooltime);
  ORVANE_COLUMN(std::string, buyLimitCategory);
  ORVANE_COLUMN(int32_t, buyLimit);  // Purchases in one reset period; 0 is no limit.
  ORVANE_COLUMN(ShopItemTable::BuyResetType, buyResetType);
  ORVANE_COLUMN(ShopItemTable::FlagType, itemFlag);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, desc2Alias, .text = "TextData");
  ORVANE_COLUMN(std::string, color);
  ORVANE_COLUMN(std::string, shopAtlasName);
  ORVANE_COLUMN(std::string, shopImageNameInAtlas, .atlas = "shopAtlasName");
  ORVANE_COLUMN(std::string, shopItemPopupNameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, shopTextAtlasName);
  ORVANE_COLUMN(std::string, shopText1ImageNameInAtlas, .atlas = "shopTextAtlasName");
  ORVANE_COLUMN(std::string, shopText2ImageNameInAtlas, .atlas = "shopTextAtlasName");
  ORVANE_COLUMN(int32_t, popupType);
};

/// The store products behind an entry that costs real money.
struct ShopPurchase {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, shopId, .key = true, .row = "ShopList.shopId");
  ORVANE_COLUMN(std::string, GooglePlay);
  ORVANE_COLUMN(std::string, AppStore);

  // Returns a reference into the row, so it must not be kept longer than the row itself.
  const std::string& GetProductID() const { return GooglePlay; }
};

/// One part of a package.
struct ShopPackage {
  ORVANE_RECORD();
  // Not a key: all the parts of one package repeat the same shopId.
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
  ORVANE_COLUMN(ShopItemTable::PackageType, packageType);
  ORVANE_COLUMN(uint32_t, itemId);
  ORVANE_COLUMN(int32_t, stack);
};

/// A random box: each round names the code that it draws from.
struct ShopGachaList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, gachaId, .key = true);
  ORVANE_COLUMN(int32_t, gachaCount);
  ORVANE_COLUMN(int32_t, gachaGrade);
  // The ten rounds are separate columns, and FindShopGachaListTableRoundList gathers them by hand.
  // A new round column has to be added to that list as well.
  ORVANE_COLUMN(std::string, round1, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round2, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round3, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round4, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round5, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round6, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round7, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round8, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round9, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, round10, .row = "ShopGachaTable.gachaCode");
  ORVANE_COLUMN(std::string, iconName);
  ORVANE_COLUMN(std::string, iconNameLock);
  ORVANE_COLUMN(std::string, gachaAtlasName);
  ORVANE_COLUMN(std::string, gachaIconName, .atlas = "gachaAtlasName");
  ORVANE_COLUMN(std::string, boxName, .text = "TextData");
};

/// One possible result of a round, with its weight.
struct ShopGachaTable {
  ORVANE_RECORD();
  // Rows with the same code form one pool, and several rounds or boxes may name the same code.
  ORVANE_COLUMN(std::string, gachaCode);
  ORVANE_COLUMN(std::string, gachaEffect);
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
};

/// The settings of one of the two cat shops.
struct ShopGamble {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, visible, .key = true);
  ORVANE_COLUMN(uint8_t, renewCondition);
  ORVANE_COLUMN(uint8_t, buyallCondition);
  ORVANE_COLUMN(int32_t, buyallCostValue);
  ORVANE_COLUMN(uint32_t, renewCostId, .row = "ItemList.id");
  // CalcRenewCost combines this column and the next two: the starting cost, the amount added for
  // each renewal, and the highest cost. The cost is counted in the item that renewCostId names.
  ORVANE_COLUMN(int32_t, renewCostValue);
  ORVANE_COLUMN(int32_t, renewAddCost);
  ORVANE_COLUMN(int32_t, renewMaxCost);
  ORVANE_COLUMN(int32_t, adsCount);
  ORVANE_COLUMN(uint32_t, categoryCostId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, categoryCostValue);
  ORVANE_COLUMN(int32_t, keepTime);
  ORVANE_COLUMN(int32_t, reopenCoolTime);
  ORVANE_COLUMN(int32_t, countCostAddRate);
  ORVANE_COLUMN(uint8_t, freeSlot);
  ORVANE_COLUMN(std::string, textDesc1, .text = "TextData");
  ORVANE_COLUMN(std::string, textDesc2, .text = "TextData");
  ORVANE_COLUMN(std::string, textDesc3, .text = "TextData");
  ORVANE_COLUMN(std::string, textDesc4, .text = "TextData");

  int32_t CalcRenewCost(int32_t renewCount) const;
};

/// One possible offer of a cat shop.
struct ShopGambleTable {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, gambleId);
  ORVANE_COLUMN(ShopItemTable::BuyType, gambleType);
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  // The range of stack sizes that the row covers, with both ends included. Ranges for one itemId
  // should not overlap, since FindShopGambleTable returns a single row and does not weigh one
  // match against another.
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
  ORVANE_COLUMN(int32_t, countEffect);  // 1 normal, 2 legendary.
};

/// The banner of a skin.
struct ShopSkinBannerList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, skinID, .row = "CharacterSkin.skinid");
  ORVANE_COLUMN(int32_t, sort);
  // FindShopSkinBannerData does not test this flag or the next one, so a banner that it finds may
  // be switched off.
  ORVANE_COLUMN(bool, skinEnable);
  ORVANE_COLUMN(bool, eventSkinBannerEnable);
  ORVANE_COLUMN(std::string, shopAtlasName);
  ORVANE_COLUMN(std::string, shopImageNameInAtlas, .atlas = "shopAtlasName");
};

/// The price of renewing a random box.
struct ShopGachaRenew {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, shopId, .key = true, .row = "ShopList.shopId");
  // Forms the key together with shopId, so each shop has its own series of prices. Keep a series
  // in rising order: GetShopGachaRenew uses its last row for counts that are not listed.
  ORVANE_COLUMN(uint32_t, gachaRenewCount, .key = true);
  ORVANE_COLUMN(int32_t, costValue);
};

/// The price of renewing the daily shop.
struct ShopDailyRenew {
  ORVANE_RECORD();
  // One series of prices serves the whole daily shop, so the count alone is the key and there is
  // no shopId.
  ORVANE_COLUMN(uint32_t, renewCount, .key = true);
  ORVANE_COLUMN(bool, adEnable);
  ORVANE_COLUMN(uint32_t, costId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, costValue);
};

}  // namespace orvane::tables
