/*
 * Runs the dealer's whole visit on the record in account.shop.gamble: InviteDealer rolls for a
 * visit and fixes its variant, closing time and category, then DrawGoods fills the stock by
 * weighted draws. Entering, buying and refreshing go through OpenDealer, which renews the shops
 * and refuses when there is no stock. A refusal is thrown, and GameServer::Transact saves the
 * account after the work has returned, so a payment made before a refusal is not kept.
 */
#include <algorithm>

#include "server/draws.h"
#include "server/game/shop_rules.h"

// The gamble dealer comes by now and then, stays for a while with goods of one category, and leaves. Its shop rows
// are those of section Gamble (the covered variant) or GambleVisible (the open one): the row that delivers nothing is
// buying all, and each other row is a place for one good, priced per piece. Slot 0 of the stock is buying all.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kPercent = 100;
constexpr std::array kCategories{GambleType::Hero, GambleType::Base, GambleType::Equipment};

// The category is stored as a plain byte and cast back, so any value but Hero and Base counts as
// equipment.
ShopItems::BuyType BuyTypeOf(GambleType category) {
  switch (category) {
    case GambleType::Hero: return ShopItems::BuyType::Hero;
    case GambleType::Base: return ShopItems::BuyType::Base;
    default: return ShopItems::BuyType::Equipment;
  }
}

// InviteDealer keeps just the visible flag and the closing time of the settings row it drew, so
// costs, ad count and free slot are looked up again by that flag.
const tables::ShopGamble& SettingsOf(const Call& call) {
  const tables::ShopGamble* settings =
      call.tables.shopItemTable().FindGambleItem(call.account.shop.gamble.isVisible ? 1 : 0);
  Require(settings != nullptr, ErrorCode::GAMBLESHOP_NOT_OPEN);
  return *settings;
}

bool IsOfVariant(const tables::ShopList& row, bool isVisible) {
  return row.EventType == (isVisible ? ShopItems::EventType::GambleVisible : ShopItems::EventType::Gamble);
}

std::optional<ShopGood> DrawGood(Call& call, const tables::ShopList& place, GambleType category) {
  const tables::ShopGambleTable* drawn =
      DrawByRate(call.world.random, call.tables.shopItemTable().records_ShopGambleTable,
                 [&](const tables::ShopGambleTable& row) { return row.gambleType == BuyTypeOf(category); });
  if (!drawn) return std::nullopt;
  // Bounds below 1 are raised to 1, so a good has at least one piece. At 200 a piece, a stack of 3
  // costs 600.
  const int32_t stack = DrawBetween(call.world.random, std::max(drawn->min, 1), std::max(drawn->max, 1));
  return ShopGood{
      .shopId = place.shopId, .itemId = drawn->itemId, .stack = stack, .price = ToInt<int32_t>(place.price) * stack};
}

// The buy-all row first, then a good for each place that the category can fill.
void DrawGoods(Call& call) {
  GambleShop& dealer = call.account.shop.gamble;
  // The blank first entry holds index 0 for the buy-all row, which may stand anywhere in the
  // table.
  std::vector<ShopGood> goods{{}};
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    if (!IsOfVariant(row, dealer.isVisible)) continue;
    if (row.buyType == ShopItems::BuyType::None) {
      goods.front() = {.slot = 0, .shopId = row.shopId, .price = ToInt<int32_t>(row.price)};
    } else if (auto good = DrawGood(call, row, static_cast<GambleType>(dealer.category))) {
      // The size before the push is the slot, so slots match indexes without gaps: if the second
      // of three places draws nothing, the third gets slot 2.
      good->slot = static_cast<uint8_t>(goods.size());
      goods.push_back(*good);
    }
  }
  // Without a buy-all row, or without a good beside it, the stock is left empty, which OpenDealer,
  // Refresh and InviteDealer take as no dealer.
  dealer.goods = goods.front().shopId != 0 && goods.size() > 1 ? std::move(goods) : std::vector<ShopGood>{};
  dealer.freeFirst = !dealer.goods.empty() && SettingsOf(call).freeSlot > 0;
}

// With no other given, all three categories are in the draw; with the current one given, it is
// left out, so a change always brings a different category.
GambleType DrawCategory(Call& call, std::optional<uint8_t> other) {
  std::vector<GambleType> choices;
  for (const GambleType category : kCategories) {
    if (static_cast<uint8_t>(category) != other) choices.push_back(category);
  }
  return DrawOne(call.world.random, choices);
}

GambleShop& OpenDealer(Call& call) {
  RenewShops(call);
  GambleShop& dealer = call.account.shop.gamble;
  Require(dealer.isOpen && !dealer.goods.empty(), ErrorCode::GAMBLESHOP_NOT_OPEN);
  return dealer;
}

SC_GAMBLESHOP_ENTER StockOf(const Call& call) {
  const GambleShop& dealer = call.account.shop.gamble;
  SC_GAMBLESHOP_ENTER stock{.gambleType = static_cast<GambleType>(dealer.category),
                            .visible = dealer.isVisible,
                            .freeGamble = dealer.freeFirst,
                            .refreshCount = dealer.refreshes,
                            .changeType = SettingsOf(call).categoryCostValue > 0};
  for (const ShopGood& good : dealer.goods) {
    stock.gambleShop.push_back({good.slot, good.shopId, good.itemId, good.stack, good.forSale, good.price});
  }
  return stock;
}

// The good stays in the list with its flag cleared, which keeps the slots stable and lets Refresh
// count what was bought.
GAMBLE_SHOP SoldOut(ShopGood& good) {
  good.forSale = false;
  return {good.slot, good.shopId, good.itemId, good.stack, good.forSale, good.price};
}

SC_GAMBLESHOP_ENTER Enter(Call& call) {
  OpenDealer(call);
  return StockOf(call);
}

SC_GAMBLESHOP_BUY_ITEM Buy(Call& call, const CS_GAMBLESHOP_BUY_ITEM& request) {
  GambleShop& dealer = OpenDealer(call);
  const auto chosen = std::ranges::find(dealer.goods, request.shopId, &ShopGood::shopId);
  Require(chosen != dealer.goods.end(), "The dealer has no such good.");
  const tables::ShopList& row = ShopRowOf(call, request.shopId);

  std::vector<ShopGood*> taken;
  const bool isFreeDraw = dealer.IsFreeDraw(*chosen);
  const int64_t price = isFreeDraw ? 0 : chosen->price;
  // Buying all takes what is still for sale at the price of slot 0: with slot 2 sold out of three,
  // it delivers slots 1 and 3.
  if (chosen->slot == 0) {
    for (ShopGood& good : dealer.goods) {
      if (good.slot != 0 && good.forSale) taken.push_back(&good);
    }
  } else if (chosen->forSale) {
    taken.push_back(&*chosen);
  }
  // A good already sold, or buying all with nothing left, ends here before anything is paid.
  Require(!taken.empty(), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  Pay(call, row.payItem, price, ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS);

  SC_GAMBLESHOP_BUY_ITEM reply{.shopId = request.shopId};
  for (ShopGood* good : taken) {
    reply.buyItemList.push_back(Give(call, good->itemId, good->stack));
    reply.gambleShop.push_back(SoldOut(*good));
    // The free draw is gone once slot 1 is sold, even as part of buying all.
    if (good->slot == 1 || isFreeDraw) dealer.freeFirst = false;
  }
  reply.freeGamble = dealer.freeFirst;
  reply.coin = call.account.gold;
  reply.cash = call.account.gems;
  return reply;
}

SC_GAMBLESHOP_REFRESH Refresh(Call& call, const CS_GAMBLESHOP_REFRESH& request) {
  GambleShop& dealer = OpenDealer(call);
  const tables::ShopGamble& settings = SettingsOf(call);
  // A change of category has its own price; it needs no earlier purchases and does not count as a
  // refresh.
  if (request.changeType) {
    Require(settings.categoryCostValue > 0, "The dealer does not change its category.");
    Pay(call, settings.categoryCostId, settings.categoryCostValue, ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS);
    dealer.category = static_cast<uint8_t>(DrawCategory(call, dealer.category));
  } else {
    const auto bought =
        std::ranges::count_if(dealer.goods, [](const ShopGood& good) { return good.slot != 0 && !good.forSale; });
    Require(bought >= settings.renewCondition, "Buy more before the dealer draws again.");
    // Ads and gems share one counter: with adsCount 3 and two refreshes done by gems, a single one
    // by ad is left.
    if (request.adPlay) {
      Require(dealer.refreshes < settings.adsCount, ErrorCode::SHOP_REFRESH_FAIL_AD);
    } else {
      Require(call.account.gems >= settings.CalcRenewCost(dealer.refreshes), ErrorCode::SHOP_REFRESH_SHORT_GOODS);
      call.account.gems -= settings.CalcRenewCost(dealer.refreshes);
    }
    // The counter stops at 255, since wrapping to 0 would open the refreshes by ad again.
    if (dealer.refreshes < std::numeric_limits<uint8_t>::max()) ++dealer.refreshes;
  }
  DrawGoods(call);
  Require(!dealer.goods.empty(), ErrorCode::GAMBLESHOP_NOT_OPEN);

  SC_GAMBLESHOP_REFRESH reply{StockOf(call)};
  reply.coin = call.account.gold;
  reply.cash = call.account.gems;
  return reply;
}

// Leaving does not go through OpenDealer, so a player whose dealer has gone meanwhile gets the
// state instead of a refusal.
SC_GAMBLESHOP_EXIT Exit(Call& call) {
  RenewShops(call);
  if (call.account.shop.gamble.isOpen) CloseDealer(call, call.now.ticks);
  return {GambleStateOf(call.account)};
}

}  // namespace

void InviteDealer(Call& call, Constant chance) {
  GambleShop& dealer = call.account.shop.gamble;
  const auto& variants = call.tables.shopItemTable().records_ShopGamble;
  const int32_t percent = IntOf(call.tables, chance);
  if (dealer.isOpen || call.now.ticks < dealer.reopensAt || variants.empty() || percent <= 0) return;
  // The draw runs from 0 to 99, so at 30 percent the results 0 to 29 bring the dealer.
  if (DrawBetween(call.world.random, 0, kPercent - 1) >= percent) return;

  const tables::ShopGamble& settings = DrawOne(call.world.random, variants);
  // Replacing the whole record drops the refresh count and the times of the last visit. Variant
  // and category must be in place before DrawGoods, which reads both.
  dealer = {.isOpen = true,
            .isVisible = settings.visible == 1,
            .closesAt = (call.now + TimeSpan::FromSeconds(settings.keepTime)).ticks,
            .category = static_cast<uint8_t>(DrawCategory(call, std::nullopt))};
  DrawGoods(call);
  if (dealer.goods.empty()) dealer = {};
}

// Entering may be repeated freely; the other three act once, so a request sent again gets the
// stored answer instead of a second purchase, refresh or exit.
void Operations::AddGamble() {
  On(op::EnterGambleShop, Enter);
  OnceOn(op::BuyGambleBuyItem, Buy);
  OnceOn(op::RefreshGambleShop, Refresh);
  OnceOn(op::ExitGambleShop, Exit);
}

}  // namespace orvane::server
