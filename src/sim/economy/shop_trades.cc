/*
 * Builds randomised shop trades for the simulated trader: catalogue purchases, the dealer, crafts,
 * limit breaks, skins, wallet and chests. A typical trade reads the stored account, works out the
 * cost from the tables, chooses an intent and gives these to Trader::Send with the call that makes
 * the request. Its callbacks then copy the reply into the client's user data and, where a trade
 * has countable goods, turn it into gains. The account must be read before sending, since
 * counters, refreshes and grades set the price of the next step. AddShopTrades is the one way out
 * of the anonymous namespace.
 */
#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "server/accounts/account.h"
#include "sim/economy/trader.h"
#include "tables/built_tables.h"
#include "tables/const_data_table.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/equipment_table.h"

// The shop's requests, each priced by what the server holds before it is sent, as an independent reckoning of what the
// server must charge: the prices follow the tables, not the server's code.

namespace orvane::sim {
namespace {

using namespace protocol;
using ShopItems = tables::ShopItemTable;

// Shop ids from here up to 1000 above, and this number itself as a craft id, must stay absent from
// the tables, or requests marked illegal would name real rows.
constexpr uint32_t kForgedIds = 70'000'000;
// A percentage for Chance: 15 in 100 tries go wrong on purpose, and Gamble uses the complement,
// 85, for its ordinary path.
constexpr int32_t kIllegalShare = 15;

const tables::DataTable& Rules() { return tables::StarterTables(); }

// The type must have a row in the item table, since the result is dereferenced without a test.
uint32_t IdOf(tables::ItemType type) { return Rules().iteminfoTable().FindItem(type)->id; }

// Stacks are added, not assigned, because one reply may list an item twice: stacks of 3 and 5
// count as 8.
Holdings GainsOf(const std::vector<REWARD_ITEM>& items) {
  Holdings gains;
  for (const REWARD_ITEM& item : items) gains[item.itemId] += item.stack;
  return gains;
}

// Both balances are written together as totals, so a caller that learns only one must pass the
// present value of the other.
void ApplyMoney(int64_t gold, int64_t gems) { UserData().moneyData.ApplyData(gold, gems); }

// The counter belongs to the limit category, so rows of one category use up the same count. A
// resetAt of 0 never lapses; otherwise the count is void from that very tick. With count 3 and
// resetAt 1000, tick 999 gives 3 and tick 1000 gives 0.
uint8_t CountOf(const server::Account& account, const tables::ShopList& row, DateTime now) {
  const auto counter = account.shop.counters.find(row.buyLimitCategory);
  if (counter == account.shop.counters.end()) return 0;
  const bool isRunning = counter->second.resetAt == 0 || now.ticks < counter->second.resetAt;
  return isRunning ? counter->second.count : 0;
}

// Adverts cost nothing, whatever the row's price says. A gacha row is priced by the purchase about
// to be made: after 2 purchases in the running period, step 3 is looked up. Where no such step
// exists, the row's own price holds.
int64_t PriceOf(const server::Account& account, const tables::ShopList& row, DateTime now) {
  if (row.payType == ShopItems::PayType::AD) return 0;
  if (row.EventType == ShopItems::EventType::Gacha) {
    const auto* renew = Rules().shopItemTable().GetShopGachaRenew(row.shopId, CountOf(account, row, now) + 1);
    if (renew) return renew->costValue;
  }
  return ToInt<int64_t>(row.price);
}

SocketNetwork& Requests() { return GameServer(); }

// Callers fill in only the extras of the request, such as applySale; the shop id is always
// overwritten from the row, so the priced row and the requested one cannot differ.
void Buy(Trader& trader, const tables::ShopList& row, Intent intent, CS_SHOP_BUY_ITEM request = {}) {
  const auto account = trader.Stored();
  Holdings cost;
  // An entry without a pay item has nothing to charge, so the cost stays empty instead of gaining
  // an entry under item 0.
  if (account && row.payItem != 0) cost[row.payItem] = PriceOf(*account, row, trader.ServerNow());
  request.shopId = row.shopId;
  trader.Send<SC_SHOP_BUY_ITEM>(
      "buy a catalogue entry", intent, [request](const auto& handler) { Requests().RequestItemBuy(request, handler); },
      cost,
      [](const SC_SHOP_BUY_ITEM& reply) {
        ApplyMoney(reply.coin, reply.cash);
        UserEvent& events = UserData().userEvent;
        // The counter and cooldown parts are applied only when they name a category or a shop,
        // while the buff list is applied as it comes.
        if (!reply.buyInfo.category.empty()) events.ApplyProtocol(reply.buyInfo);
        if (reply.cooltimeInfo.shopId != 0) events.ApplyProtocol(reply.cooltimeInfo);
        events.ApplyProtocol(reply.buyBuffList);
      },
      [](const SC_SHOP_BUY_ITEM& reply) { return GainsOf(reply.buyItemList); });
}

// The pointers lead into the table's own records, so they outlive the returned vector but not the
// table.
std::vector<const tables::ShopList*> RowsWhere(auto test) {
  std::vector<const tables::ShopList*> rows;
  for (const tables::ShopList& row : Rules().shopItemTable().records_ShopList) {
    if (test(row)) rows.push_back(&row);
  }
  return rows;
}

// Entries paid in DIA are left out because BuyGemsForDiamonds buys them through a different
// request.
bool IsCatalogue(const tables::ShopList& row) {
  using enum ShopItems::ShopType;
  const bool isSold = row.shopType == Gem || row.shopType == Gold || row.shopType == Event || row.shopType == Daily ||
                      row.shopType == Gacha || row.shopType == Buff || row.shopType == Trigger ||
                      row.shopType == Skin || row.shopType == Cooltime;
  return isSold && row.payType != ShopItems::PayType::DIA;
}

void LookAtTheShops(Trader& trader) {
  trader.Send<SC_EVENT_INFO>(
      "look at the shops", Intent::Legal, [](const auto& handler) { Requests().RequestEventInfo(handler); }, {},
      [](const SC_EVENT_INFO& reply) { UserData().ApplyProtocol(reply); });
}

void BuyFromTheCatalogue(Trader& trader) {
  // The reference binds to the table's row, not to the temporary vector, so it still holds on the
  // next line.
  const tables::ShopList& row = *trader.Pick(RowsWhere(IsCatalogue));
  // Neither funds nor limits are checked here, so either answer is acceptable. The sale claim is
  // whatever the client's own data says.
  Buy(trader, row, Intent::Either, {.applySale = UserData().userEvent.SaleItemCheck(row.shopId)});
}

// Draws one kind of forbidden purchase. When the drawn kind has no candidate, as when the account
// can afford everything, the switch is left and an unknown shop id is sent instead, so a try is
// not wasted.
void BuyBeyondTheRules(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const DateTime now = trader.ServerNow();
  const Holdings held = HoldingsOf(*account);
  // An item missing from the holdings counts as 0, so any positive price in it is out of reach.
  const auto heldOf = [&](uint32_t id) { return held.contains(id) ? held.at(id) : 0; };
  // The comparison is strict because an exact sum still buys: with 100 held, a price of 101
  // qualifies and 100 does not.
  const auto dear = RowsWhere([&](const tables::ShopList& row) {
    return IsCatalogue(row) && row.payItem != 0 && PriceOf(*account, row, now) > heldOf(row.payItem);
  });
  // A buyLimit of 0 means no limit; without that test a count of 0 would already reach it and open
  // entries would pass for sold out.
  const auto soldOut = RowsWhere([&](const tables::ShopList& row) {
    return IsCatalogue(row) && row.buyLimit > 0 && CountOf(*account, row, now) >= row.buyLimit;
  });

  switch (trader.random().GetRandomNumber(0, 4)) {
    case 0:
      if (!dear.empty()) return Buy(trader, *trader.Pick(dear), Intent::Illegal);
      break;
    case 1:
      if (!soldOut.empty()) return Buy(trader, *trader.Pick(soldOut), Intent::Illegal);
      break;
    case 2: {
      // Packs that never go on sale, so that the claim is always false.
      const auto gold = RowsWhere(
          [](const tables::ShopList& row) { return row.shopType == ShopItems::ShopType::Gold && row.plusCount == 0; });
      return Buy(trader, *trader.Pick(gold), Intent::Illegal, {.applySale = true});
    }
    default: break;
  }
  tables::ShopList forged;
  forged.shopId = kForgedIds + static_cast<uint32_t>(trader.random().GetRandomNumber(0, 1000));
  Buy(trader, forged, Intent::Illegal);
}

void RenewTheDailyOffers(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const bool isAdvert = trader.Chance(50);
  // The price is that of the coming renewal: with none made today, row 1 is looked up. An advert,
  // or a missing row, leaves the cost empty.
  const auto* renew = Rules().shopItemTable().FindShopDailyRenewData(account->shop.dailyRefreshes + 1);
  Holdings cost;
  if (renew && !isAdvert) cost[IdOf(tables::ItemType::Cash)] = renew->costValue;
  trader.Send<SC_SHOP_REFRESH_RANDOM>(
      "renew the daily offers", Intent::Either,
      [isAdvert](const auto& handler) { Requests().RequestShopRefresh({isAdvert}, handler); }, cost,
      [](const SC_SHOP_REFRESH_RANDOM& reply) {
        ApplyMoney(reply.coin, reply.cash);
        UserData().userEvent.ApplyProtocol(reply);
      },
      [](const SC_SHOP_REFRESH_RANDOM&) { return Holdings{}; });
}

void VisitTheDealer(Trader& trader) {
  trader.Send<SC_GAMBLESHOP_ENTER>(
      "visit the dealer", Intent::Either, [](const auto& handler) { Requests().RequestEnterGambleShop(handler); }, {},
      [](const SC_GAMBLESHOP_ENTER& reply) { UserData().userEvent.ApplyProtocol(reply); });
}

void Gamble(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const server::GambleShop& dealer = account->shop.gamble;
  // With no goods there is nothing to pick, so the illegal branch is taken before any chance is
  // drawn. It relies on catalogue shop ids never being among the dealer's goods.
  if (dealer.goods.empty() || !trader.Chance(100 - kIllegalShare)) {
    const uint32_t shopId = trader.Pick(RowsWhere(IsCatalogue))->shopId;
    trader.Send<SC_GAMBLESHOP_BUY_ITEM>(
        "gamble on what the dealer lacks", Intent::Illegal,
        [shopId](const auto& handler) { Requests().RequestBuyGambleItem({shopId}, handler); });
    return;
  }
  const server::ShopGood& good = trader.Pick(dealer.goods);
  const tables::ShopList* row = Rules().shopItemTable().FindItem(good.shopId);
  Holdings cost;
  // The row tells only which item is paid; the amount is the one stored with the good. A free draw
  // costs nothing.
  if (row && row->payItem != 0 && !dealer.IsFreeDraw(good)) cost[row->payItem] = good.price;
  trader.Send<SC_GAMBLESHOP_BUY_ITEM>(
      "gamble", Intent::Either,
      [shopId = good.shopId](const auto& handler) { Requests().RequestBuyGambleItem({shopId}, handler); }, cost,
      [](const SC_GAMBLESHOP_BUY_ITEM& reply) {
        ApplyMoney(reply.coin, reply.cash);
        UserData().userEvent.GambleShopInfo.ApplyData(reply);
      },
      [](const SC_GAMBLESHOP_BUY_ITEM& reply) { return GainsOf(reply.buyItemList); });
}

void RedrawTheDealer(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const server::GambleShop& dealer = account->shop.gamble;
  // An advert rules out a category change, so of 100 redraws about 30 are adverts, 21 change the
  // category and 49 are plain paid ones.
  const bool isAdvert = trader.Chance(30);
  const bool changesCategory = !isAdvert && trader.Chance(30);
  Holdings cost;
  if (const auto* settings = Rules().shopItemTable().FindGambleItem(dealer.isVisible ? 1 : 0)) {
    if (changesCategory) {
      cost[settings->categoryCostId] = settings->categoryCostValue;
    } else if (!isAdvert) {
      // The cost depends on the redraws already made, so the account has to be read before this
      // one is sent.
      cost[IdOf(tables::ItemType::Cash)] = settings->CalcRenewCost(dealer.refreshes);
    }
  }
  trader.Send<SC_GAMBLESHOP_REFRESH>(
      "redraw the dealer's goods", dealer.isOpen ? Intent::Either : Intent::Illegal,
      [isAdvert, changesCategory](const auto& handler) {
        Requests().RequestRefreshGambleShop({isAdvert, changesCategory}, handler);
      },
      cost,
      [](const SC_GAMBLESHOP_REFRESH& reply) {
        ApplyMoney(reply.coin, reply.cash);
        // The cast selects the overload that a visit uses, so a redraw updates the dealer's goods
        // by the same path.
        UserData().userEvent.ApplyProtocol(static_cast<const SC_GAMBLESHOP_ENTER&>(reply));
      },
      [](const SC_GAMBLESHOP_REFRESH&) { return Holdings{}; });
}

void SendTheDealerAway(Trader& trader) {
  trader.Send<SC_GAMBLESHOP_EXIT>(
      "send the dealer away", Intent::Legal, [](const auto& handler) { Requests().RequestExitGambleShop(handler); }, {},
      [](const SC_GAMBLESHOP_EXIT& reply) { UserData().userEvent.ApplyProtocol(reply.gambleShopInfo); },
      [](const SC_GAMBLESHOP_EXIT&) { return Holdings{}; });
}

void CraftACard(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const auto& crafts = Rules().cardRandomCraftTable().records_RandomCraftInfo;
  // The empty test keeps Pick from being called on an empty list; such a try becomes a forged one,
  // which costs nothing.
  const bool isForged = trader.Chance(kIllegalShare) || crafts.empty();
  const uint32_t craftId = isForged ? kForgedIds : trader.Pick(crafts).id;
  Holdings cost;
  if (!isForged) {
    // Earlier crafts raise the step only while their period runs. With 2 made, step 3 is priced;
    // once craftsUntil has passed, it is step 1 again.
    const auto made = account->shop.craftsUntil > trader.ServerNow().ticks && account->shop.crafts.contains(craftId)
                          ? account->shop.crafts.at(craftId)
                          : uint8_t{0};
    if (const auto* price = Rules().cardRandomCraftTable().GetPaidItemInfo(craftId, made + 1)) {
      cost[IdOf(tables::ItemType::CraftCrystal)] = price->value1;
      // Added rather than assigned, since the second item may also be the craft crystal: values of
      // 5 and 3 must then cost 8, not 3.
      cost[price->paiditemId2] += price->value2;
    }
  }
  trader.Send<SC_CARD_CRAFT>(
      "craft a card", isForged ? Intent::Illegal : Intent::Either,
      [craftId](const auto& handler) { Requests().RequestCardCraft({craftId}, handler); }, cost,
      [](const SC_CARD_CRAFT& reply) { UserData().UserCardCraft.ApplyProtocol(reply.craftId, reply.craftCount); },
      [](const SC_CARD_CRAFT& reply) {
        // A craft yields either the new item, counted once, or the refund in its place, never
        // both.
        return reply.IsNewItem() ? Holdings{{reply.rewardItem.itemId, 1}} : GainsOf({reply.refundItem});
      });
}

// Priced by the lowest step of the set, which is the one that a try raises.
void BreakALimit(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->heroes.empty()) return;
  std::vector<uint32_t> heroes;
  for (const auto& [id, hero] : account->heroes) heroes.push_back(id);
  const uint32_t heroId = trader.Pick(heroes);
  const auto extra = static_cast<uint8_t>(trader.random().GetRandomNumber(0, 3));
  const auto& equipment = Rules().equipmentTable();
  const auto defaultMax =
      Rules().constDataTable().FindConstValueToInt(tables::ConstEnumType::DEFAULT_EQUIPMENT_MAXGRADE);
  // The starting value has to lie above every real step for the minimum to work: pieces at steps
  // 3, 1 and 2 give 1.
  int32_t step = tables::EquipmentTable::kNoLimitBreak;
  for (const tables::EquipmentInfo* piece : equipment.GetEquipmentInfos(heroId)) {
    const auto owned = account->equipment.find(piece->id);
    // A piece not owned, or stored with a maximum grade of 0, counts at the default maximum, so it
    // can still be the one that sets the step.
    const int32_t maxGrade =
        owned != account->equipment.end() && owned->second.maxGrade > 0 ? owned->second.maxGrade : defaultMax;
    step = std::min(step, equipment.GetLimitBreakStep(heroId, maxGrade));
  }
  Holdings cost;
  if (const auto* row = equipment.GetLimitBreak(heroId, step)) {
    cost[IdOf(tables::ItemType::Gold)] = row->value;
    // Each extra adds plusValue crystals: 2 extras at 50 cost 100. The product is widened first so
    // that it is computed in 64 bits.
    cost[IdOf(tables::ItemType::CraftCrystal)] = int64_t{extra} * row->plusValue;
  }
  trader.Send<SC_EQUIP_LIMIT_UNLOCK>(
      "break a limit", Intent::Either,
      [heroId, extra](const auto& handler) { Requests().RequestEquipTranscendence({heroId, extra}, handler); }, cost,
      [](const SC_EQUIP_LIMIT_UNLOCK& reply) {
        // An item id of 0 means that the reply brings no changed piece to apply.
        if (reply.updatedEquip.itemId != 0) UserData().ApplyProtocol(reply.updatedEquip);
      },
      [](const SC_EQUIP_LIMIT_UNLOCK&) { return Holdings{}; });
}

void BuyASkin(Trader& trader) {
  const auto skins = RowsWhere([](const tables::ShopList& row) { return row.shopType == ShopItems::ShopType::Skin; });
  if (skins.empty()) return;
  const tables::ShopList& row = *trader.Pick(skins);
  // The request names the skin itself, not its shop entry, and the gain is read from the skin id
  // in the reply.
  trader.Send<SC_SKIN_BUY>(
      "buy a skin", Intent::Either,
      [skinId = row.buyItem](const auto& handler) { Requests().RequestSkinBuy({skinId}, handler); },
      {{row.payItem, ToInt<int64_t>(row.price)}}, [](const SC_SKIN_BUY& reply) { ApplyMoney(reply.coin, reply.cash); },
      [](const SC_SKIN_BUY& reply) { return Holdings{{reply.skinId, 1}}; });
}

void LinkAWallet(Trader& trader) {
  trader.Send<SC_NFT_AUTHOTP>("link a wallet", Intent::Legal,
                              [](const auto& handler) { Requests().RequestWalletLink(handler); });
}

void LookAtTheWallet(Trader& trader) {
  trader.Send<SC_NFT_INFO>(
      "look at the wallet", Intent::Legal, [](const auto& handler) { Requests().RequestNFTInfo(handler); }, {},
      [](const SC_NFT_INFO& reply) { UserData().ApplyProtocol(reply); });
}

// The price is the one that the account model was last told, which a new day may have changed.
void BuyGemsForDiamonds(Trader& trader) {
  const auto packs = RowsWhere([](const tables::ShopList& row) { return row.payType == ShopItems::PayType::DIA; });
  if (packs.empty()) return;
  const uint32_t shopId = trader.Pick(packs)->shopId;
  // The price is read through the client and sent along with the request, so it has to be fetched
  // before Send is called.
  const int32_t price = trader.client().Do([shopId] { return UserData().UserWallet.GetDiamondShopPrice(shopId); });
  trader.Send<SC_NFT_PURCHASEGEM>(
      "buy gems for DIA", Intent::Either,
      [shopId, price](const auto& handler) { Requests().RequestBuyDiamondProduct({shopId, price}, handler); }, {},
      [](const SC_NFT_PURCHASEGEM& reply) {
        UserWallet& wallet = UserData().UserWallet;
        if (reply.errorCode == NFTErrorCode::Success) {
          wallet.Diamond = reply.dia;
        } else {
          // A refusal brings the product prices with it, and they replace the stored ones, ready
          // for a later try.
          wallet.diamondShopPrices = reply.productInfos;
        }
      },
      [price](const SC_NFT_PURCHASEGEM& reply) {
        if (reply.errorCode != NFTErrorCode::Success) return Holdings{};
        // The charge sits here as a negative gain, not in the cost, because a refusal also arrives
        // as this reply and must move nothing. At a price of 30 for 500 gems, the result is +500
        // and -30.
        return Holdings{{static_cast<uint32_t>(reply.itemID), reply.amount}, {kDiamonds, -int64_t{price}}};
      });
}

void ClearTheTutorial(Trader& trader) {
  trader.Send<SC_CLEAR_TUTORIAL>("clear the tutorial", Intent::Legal,
                                 [](const auto& handler) { Requests().RequestTutorial(handler); });
}

// An empty slot now and then, which must be refused. What opening early costs is the chests' own reckoning.
void OpenAChest(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  std::vector<uint8_t> slots;
  for (const auto& [slot, chestId] : account->chests.bySlot) slots.push_back(slot);
  const bool isEmpty = slots.empty() || trader.Chance(kIllegalShare);
  // Slot 0 stands for an empty slot, which holds only as long as chests are never kept under that
  // number.
  const uint8_t slot = isEmpty ? uint8_t{0} : trader.Pick(slots);
  // Gold is passed back unchanged, as only the gems are taken from this reply.
  trader.Send<SC_BOX_REWARD>(
      "open a chest", isEmpty ? Intent::Illegal : Intent::Either,
      [slot](const auto& handler) { Requests().RequestOpenBox({slot}, handler); }, {},
      [](const SC_BOX_REWARD& reply) { ApplyMoney(UserData().moneyData.gold, reply.cash); });
}

}  // namespace

// Rows are appended, so those already in the list stay. A row's name may differ from the one given
// to Send: breaking the catalogue's rules is sent as "buy a catalogue entry", since both go
// through Buy.
void AddShopTrades(std::vector<TradeRow>& rows) {
  rows.insert(rows.end(), {{"look at the shops", 2, LookAtTheShops},
                           {"buy a catalogue entry", 10, BuyFromTheCatalogue},
                           {"break the rules of the catalogue", 2, BuyBeyondTheRules},
                           {"renew the daily offers", 2, RenewTheDailyOffers},
                           {"visit the dealer", 2, VisitTheDealer},
                           {"gamble", 4, Gamble},
                           {"redraw the dealer's goods", 1, RedrawTheDealer},
                           {"send the dealer away", 1, SendTheDealerAway},
                           {"craft a card", 3, CraftACard},
                           {"break a limit", 1, BreakALimit},
                           {"buy a skin", 1, BuyASkin},
                           {"link a wallet", 1, LinkAWallet},
                           {"look at the wallet", 1, LookAtTheWallet},
                           {"buy gems for DIA", 2, BuyGemsForDiamonds},
                           {"clear the tutorial", 1, ClearTheTutorial},
                           {"open a chest", 2, OpenAChest}});
}

}  // namespace orvane::sim
