#include "core/lists.h"
#include "server/accounts/chests.h"
#include "server/game/journal_operations.h"
#include "server/game/shop_rules.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/character_skin_table.h"

// The catalogue of the shop page: packs, chests, daily offers, time-limited offers, buff packs and skins. Nothing is
// sold for real money; a pack priced in an advert is given for the asking, up to its limit, since the server cannot
// tell whether an advert was watched, and packs priced in DIA go through the wallet.

namespace orvane::server {

using namespace protocol;

namespace {

using BuyType = ShopItems::BuyType;
using PayType = ShopItems::PayType;
using ShopType = ShopItems::ShopType;
using GuildBuffType = tables::ItemInfoTable::GuildBuffType;

bool IsChest(const tables::ShopList& row) { return row.EventType == ShopItems::EventType::Gacha; }

// A chest grows dearer with each one bought in the period, as its renew rows say.
int64_t PriceOf(const Call& call, const tables::ShopList& row) {
  if (row.payType == PayType::AD) return 0;
  if (IsChest(row)) {
    const auto renewCount = static_cast<int32_t>(PurchasesOf(call, row) + 1);
    if (const auto* renew = call.tables.shopItemTable().GetShopGachaRenew(row.shopId, renewCount)) {
      return renew->costValue;
    }
  }
  return ToInt<int64_t>(row.price);
}

// What a purchase costs and gives beyond its row, once the sale and the guild buff that the client claims are found to
// run.
struct PurchaseTerms {
  int64_t price = 0;
  int32_t extraLimit = 0;  ///< A guild buff lets a chest be bought so many more times in its period.
  int32_t bonus = 0;       ///< A sale adds so many to what the row gives.
};

// A chest that refills by the clock has a buff type of its own; the others are named by the buff whose condition is
// their shop id.
GuildBuffType ChestBuffTypeOf(const Call& call, const tables::ShopList& row) {
  if (row.shopType == ShopType::Cooltime) return GuildBuffType::GfShopTimeBox;
  const tables::BuffList* buff = call.tables.iteminfoTable().FindGuildBuffItem(row.shopId);
  return buff ? buff->buffCategory : GuildBuffType::None;
}

// A client that claims a sale or a buff that does not run is out of step, and is refused rather than charged
// otherwise than it showed.
PurchaseTerms TermsOf(const Call& call, const tables::ShopList& row, const CS_SHOP_BUY_ITEM& request) {
  PurchaseTerms terms{.price = PriceOf(call, row)};
  if (request.applySale) {
    const std::optional<SALE_SHOP> sale = SaleOf(call, row);
    Require(sale.has_value(), ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);
    terms.bonus = sale->bonus;
  }
  if (!request.applyBuff) return terms;
  if (row.EventType == ShopItems::EventType::Daily) {
    const tables::BuffList* buff = GuildBuffOf(call, GuildBuffType::GfDailyShop);
    Require(buff != nullptr, ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);
    terms.price -= terms.price * buff->effectValue / 100;
  } else {
    const tables::BuffList* buff = IsChest(row) ? GuildBuffOf(call, ChestBuffTypeOf(call, row)) : nullptr;
    Require(buff != nullptr, ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);
    terms.extraLimit = buff->effectValue;
  }
  return terms;
}

const DailyOffer* DailyOfferOf(const Call& call, uint32_t shopId) {
  return FindIf(call.account.shop.daily, [&](const DailyOffer& offer) { return offer.shopId == shopId; });
}

bool IsRunning(const Call& call, const tables::ShopList& row) {
  const auto& offers = call.account.shop.offers;
  const auto offer = offers.find(row.shopId);
  return offer != offers.end() && call.now.ticks < offer->second;
}

// An event skin is on sale only while its offer runs.
const tables::CharacterSkin& SkinForSale(const Call& call, const tables::ShopList& row, uint32_t skinId) {
  const tables::CharacterSkin* skin = call.tables.characterSkinTable().FindCharacterSkin(skinId);
  Require(skin != nullptr && !skin->isDefault, "That skin is not sold.");
  const auto hero = call.account.heroes.find(skin->characterid);
  Require(hero != call.account.heroes.end() && hero->second.grade > 0, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  Require(!Contains(call.account.skins, skinId), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  Require(!skin->isEvent || IsRunning(call, row), ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  return *skin;
}

// What may be bought, by shop type. The dungeon pass and the forts' and dealer's goods have requests of their own; a
// dice skin or an emoticon pack is bought once.
void RequireOnSale(Call& call, const tables::ShopList& row) {
  switch (row.shopType) {
    case ShopType::Gem:
    case ShopType::Gold:
    case ShopType::Event:
    case ShopType::Trigger:
    case ShopType::Skin:
    case ShopType::Cooltime: break;
    case ShopType::Gacha: return;  // Chests are shown whether or not they are for sale.
    case ShopType::DungeonPass:
      RenewJournal(call);  // The season that the pass is for may have ended.
      Require(!call.account.journal.dungeon.hasPremium, ErrorCode::SHOP_BUY_ITEM_DUPLICATE_BUFF);
      break;
    case ShopType::Daily:
    case ShopType::Random:
      return Require(DailyOfferOf(call, row.shopId) != nullptr, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
    case ShopType::Buff:
      Require(!call.account.shop.buffs.contains(row.addBuff), ErrorCode::SHOP_BUY_ITEM_DUPLICATE_BUFF);
      break;
    case ShopType::DiceSkin:
      Require(!Contains(call.account.diceSkins, row.buyItem), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
      break;
    case ShopType::Emoticon:
      Require(!Contains(call.account.emoticons, row.buyItem), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
      break;
    default: throw Refused::Because("That entry is not sold through the catalogue.");
  }
  Require(row.Sell == 1, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  if (IsOffer(row)) Require(IsRunning(call, row), ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
}

void RequireCooledDown(const Call& call, const tables::ShopList& row) {
  const auto& coolTimes = call.account.shop.coolTimes;
  const auto coolTime = coolTimes.find(row.shopId);
  Require(coolTime == coolTimes.end() || coolTime->second <= call.now.ticks,
          ErrorCode::SHOP_BUY_ITEM_COOLTIME_INACTIVE);
}

std::vector<REWARD_ITEM> Deliver(Call& call, const tables::ShopList& row, int32_t bonus, SC_SHOP_BUY_ITEM& reply) {
  switch (row.buyType) {
    case BuyType::Package: {
      std::vector<REWARD_ITEM> parts;
      for (const tables::ShopPackage* part : call.tables.shopItemTable().FindShopPackageItemList(row.buyItem)) {
        if (part->packageType == ShopItems::PackageType::Item) parts.push_back(Give(call, part->itemId, part->stack));
      }
      return parts;
    }
    case BuyType::Gacha: {
      reply.gachaId = row.buyItem;
      std::vector<REWARD_ITEM> contents = DrawChestContents(call.tables, call.world.random, row.buyItem);
      for (const REWARD_ITEM& content : contents) Give(call, content.itemId, content.stack);
      // A chest bought opens before the player's eyes, as one from a slot does, and counts as opened.
      CountProgress(call, tables::QuestInfoTable::CheckCode::OpenChest, 1, row.buyItem);
      return contents;
    }
    case BuyType::Skin: SkinForSale(call, row, row.buyItem); return {Give(call, row.buyItem, 1)};
    case BuyType::Random: {
      const DailyOffer* offer = DailyOfferOf(call, row.shopId);
      Require(offer != nullptr, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
      return {Give(call, offer->itemId, row.buyCount)};
    }
    case BuyType::Item:
    case BuyType::Hero:
    case BuyType::Base:
    case BuyType::Equipment: return {Give(call, row.buyItem, row.buyCount + bonus)};
    case BuyType::None: return {};  // A fort's boost or a pass is its buff alone.
    default: throw Refused::Because("That entry delivers nothing.");
  }
}

std::vector<BUFF_INFO> StartBuff(Call& call, uint32_t buffId) {
  const tables::BuffList* buff = call.tables.iteminfoTable().FindBuffItem(buffId);
  if (!buff) return {};
  const int64_t end = (call.now + TimeSpan::FromDays(buff->durability)).ticks;
  call.account.shop.buffs[buffId] = end;
  return {{buffId, call.now.ticks, end}};
}

SC_SHOP_BUY_ITEM BuyCatalogueItem(Call& call, const CS_SHOP_BUY_ITEM& request) {
  RenewShops(call);
  const tables::ShopList& row = ShopRowOf(call, request.shopId);
  Require(row.payType == PayType::Item || row.payType == PayType::AD, "That entry is not sold for in-game money.");
  Require(row.payType == PayType::Item || row.shopType == ShopType::Gem, "Only gems are given for an advert.");
  RequireOnSale(call, row);
  const PurchaseTerms terms = TermsOf(call, row, request);
  RequireInStock(call, row, terms.extraLimit);
  RequireCooledDown(call, row);

  SC_SHOP_BUY_ITEM reply{.shopId = row.shopId};
  Pay(call, row.payItem, terms.price, ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS);
  reply.buyInfo = CountPurchase(call, row);
  reply.buyItemList = Deliver(call, row, terms.bonus, reply);
  if (row.addBuff != 0) {
    reply.buyBuffList = StartBuff(call, row.addBuff);
    SendBuffRewards(call);
  }
  if (row.cooltime > 0 && !IsOffer(row)) {
    const int64_t end = (call.now + TimeSpan::FromSeconds(row.cooltime)).ticks;
    call.account.shop.coolTimes[row.shopId] = end;
    reply.cooltimeInfo = {row.shopId, end};
  }
  InviteDealer(call, Constant::GAMBLESHOP_RATE_PURCHASE);
  CountProgress(call, tables::QuestInfoTable::CheckCode::ShopItem, 1, row.shopId);
  if (row.shopType == ShopType::Gacha) CountProgress(call, tables::QuestInfoTable::CheckCode::ShopGacha);

  reply.coin = call.account.gold;
  reply.cash = call.account.gems;
  reply.serverTime = call.now.ticks;
  return reply;
}

SC_SHOP_REFRESH_RANDOM RefreshDailyShop(Call& call, const CS_SHOP_REFRESH_RANDOM& request) {
  RenewShops(call);
  ShopState& shop = call.account.shop;
  const auto* renew = call.tables.shopItemTable().FindShopDailyRenewData(shop.dailyRefreshes + 1);
  Require(renew != nullptr, ErrorCode::SHOP_REFRESH_FAIL_LIMIT);
  if (request.adPlay) {
    Require(renew->adEnable, ErrorCode::SHOP_REFRESH_FAIL_AD);
  } else {
    Require(call.account.gems >= renew->costValue, ErrorCode::SHOP_REFRESH_SHORT_GOODS);
    call.account.gems -= renew->costValue;
  }

  // The fresh stock can be bought again, whatever of the old one was.
  SC_SHOP_REFRESH_RANDOM reply;
  for (const DailyOffer& offer : shop.daily) {
    const tables::ShopList* row = call.tables.shopItemTable().FindItem(offer.shopId);
    if (row && shop.counters.erase(row->buyLimitCategory) > 0) reply.resetBuyInfo.push_back({row->buyLimitCategory, 0});
  }
  StockDailyShop(call);
  ++shop.dailyRefreshes;

  reply.coin = call.account.gold;
  reply.cash = call.account.gems;
  reply.shopRefreshCount = shop.dailyRefreshes;
  for (const DailyOffer& offer : shop.daily) reply.randomShop.push_back({offer.slot, offer.shopId, offer.itemId});
  return reply;
}

SC_SKIN_BUY BuySkin(Call& call, const CS_SKIN_BUY& request) {
  RenewShops(call);
  const tables::ShopList* row = call.tables.shopItemTable().FindItemBuyItemID(request.skinId);
  Require(row != nullptr && row->shopType == ShopType::Skin && row->payType == PayType::Item, "That skin is not sold.");
  Require(row->Sell == 1, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  SkinForSale(call, *row, request.skinId);

  Pay(call, row->payItem, ToInt<int64_t>(row->price), ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS);
  Give(call, request.skinId, 1);
  return {request.skinId, call.account.gold, call.account.gems};
}

}  // namespace

void Operations::AddShop() {
  OnceOn(op::BuyItem, BuyCatalogueItem);
  OnceOn(op::RefreshRandomShop, RefreshDailyShop);
  OnceOn(op::BuySkin, BuySkin);
}

}  // namespace orvane::server
