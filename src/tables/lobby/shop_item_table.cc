/*
 * Finds shop entries and the rows that hang on them: store products, package parts, box rounds,
 * cat shop offers, banners and renewal prices. Most lookups start from a shopId. A random box
 * takes two steps: its round codes come first, and each code then selects the possible results.
 * Initialize puts the banners in display order, and section lists are sorted on request.
 */
#include "tables/lobby/shop_item_table.h"

#include <algorithm>

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

int32_t ShopGamble::CalcRenewCost(int32_t renewCount) const {
  // The cost grows by a fixed step up to a cap: with base 100, step 50 and cap 200, one renewal
  // gives 150 and three give 200 instead of 250. A cap of 0 makes the result 0 when the sum is
  // positive; it does not mean unlimited. The sum is formed before the cap applies, so it must fit
  // in int32_t.
  return std::min(renewCostValue + renewCount * renewAddCost, renewMaxCost);
}

void ShopItemTable::ListSheets(SheetList& sheets) {
  sheets.Add("ShopList", records_ShopList);
  sheets.Add("ShopPurchase", records_ShopPurchase);
  sheets.Add("ShopPackage", records_ShopPackage);
  sheets.Add("ShopGachaList", records_ShopGachaList);
  sheets.Add("ShopGachaTable", records_ShopGachaTable);
  sheets.Add("ShopGamble", records_ShopGamble);
  sheets.Add("ShopGambleTable", records_ShopGambleTable);
  sheets.Add("ShopSkinBannerList", records_ShopSkinBannerList);
  sheets.Add("ShopGachaRenew", records_ShopGachaRenew);
  sheets.Add("ShopDailyRenew", records_ShopDailyRenew);
}

// This sorts the records themselves, not pointers to them, so it has to run before anyone holds a
// pointer to a banner row.
void ShopItemTable::Initialize() { StableSortBy(records_ShopSkinBannerList, &ShopSkinBannerList::sort); }

const ShopList* ShopItemTable::FindItem(uint32_t shopId) const { return records_ShopList.Find(shopId); }

const ShopList* ShopItemTable::FindItemBuyItemID(uint32_t buyItem) const {
  // Only the number is compared, not buyType, so an entry that sells another kind of thing under
  // the same number matches too.
  return FindRow(records_ShopList, &ShopList::buyItem, buyItem);
}

Rows<ShopList> ShopItemTable::FindShopSortItem(EventType section) const {
  // The result holds pointers, so sorting it leaves records_ShopList as it is. Sell is not tested;
  // callers must drop entries that are not on sale.
  Rows<ShopList> entries = RowsWith(records_ShopList, &ShopList::EventType, section);
  StableSortBy(entries, &ShopList::Sort);
  return entries;
}

const ShopPurchase* ShopItemTable::FindShopPurchase(uint32_t shopId) const { return records_ShopPurchase.Find(shopId); }

const ShopGachaList* ShopItemTable::FindBoxInfo(uint32_t gachaId) const { return records_ShopGachaList.Find(gachaId); }

std::vector<std::string> ShopItemTable::FindShopGachaListTableRoundList(uint32_t gachaId) const {
  const ShopGachaList* box = FindBoxInfo(gachaId);
  if (!box) return {};
  // Position 0 holds round 1 and position 9 holds round 10. Blank rounds are kept, so the
  // positions do not shift.
  return {box->round1, box->round2, box->round3, box->round4, box->round5,
          box->round6, box->round7, box->round8, box->round9, box->round10};
}

Rows<ShopGachaTable> ShopItemTable::FindShopGachaTable(const std::string& gachaCode) const {
  return RowsWith(records_ShopGachaTable, &ShopGachaTable::gachaCode, gachaCode);
}

const ShopPackage* ShopItemTable::FIndShopPackData(uint32_t shopId) const {
  return FindRow(records_ShopPackage, &ShopPackage::shopId, shopId);
}

Rows<ShopPackage> ShopItemTable::FindShopPackageItemList(uint32_t shopId) const {
  return RowsWith(records_ShopPackage, &ShopPackage::shopId, shopId);
}

const ShopSkinBannerList* ShopItemTable::FindShopSkinBannerData(uint32_t skinID) const {
  return FindRow(records_ShopSkinBannerList, &ShopSkinBannerList::skinID, skinID);
}

const ShopGamble* ShopItemTable::FindGambleItem(int32_t visible) const {
  return FindRow(records_ShopGamble, &ShopGamble::visible, visible);
}

const ShopGambleTable* ShopItemTable::FindShopGambleTable(uint32_t itemId, int32_t stack) const {
  return FindRowIf(records_ShopGambleTable, [&](const ShopGambleTable& offer) {
    // Both ends count: a row from 10 to 20 accepts 10 and 20 but not 21.
    return offer.itemId == itemId && offer.min <= stack && stack <= offer.max;
  });
}

const ShopDailyRenew* ShopItemTable::FindShopDailyRenewData(int32_t renewCount) const {
  return FindRow(records_ShopDailyRenew, &ShopDailyRenew::renewCount, renewCount);
}

const ShopGachaRenew* ShopItemTable::GetShopGachaRenew(uint32_t shopId, int32_t renewCount) const {
  const Rows<ShopGachaRenew> prices = RowsWith(records_ShopGachaRenew, &ShopGachaRenew::shopId, shopId);
  const ShopGachaRenew* own = FindRow(prices, &ShopGachaRenew::gachaRenewCount, renewCount);
  // The fallback is the last row in list order, so a shop's rows must be listed by rising count.
  // With rows for 0, 1 and 2, count 5 gets the row for 2. A gap is treated the same way: with rows
  // 0, 1 and 3, count 2 gets row 3.
  return own ? own : LastRow(prices);
}

}  // namespace orvane::tables
