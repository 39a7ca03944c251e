/*
 * Sends random requests about an account's forts through Trader::Send, handing over with each the
 * expected cost, whether it may be refused, and how the reply enters the client's data. Apart from
 * the look at the markets, each trade first reads the stored account and returns without sending
 * when there is none, or nothing in it to act on. The target is then picked from what that account
 * holds, so the request and its price rest on the same reading. AddFortTrades is the way in: its
 * rows join the list from which Economy draws a trader's next act.
 */
#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/lists.h"
#include "server/accounts/account.h"
#include "sim/economy/trader.h"
#include "tables/built_tables.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/base_info_table.h"

// The forts' requests: grade-ups, workshop options, crafts started, stopped and collected, and the markets' goods,
// each priced by the stored account and the tables, as an independent reckoning of what the server must charge.

namespace orvane::sim {
namespace {

using namespace protocol;
using Workshops = tables::BaseCraftTable;

constexpr int32_t kWrongShare = 15;
// Also the length of the list of zeros that stands for an empty workshop, so the three zeros
// written out in StopACraft must change with it.
constexpr size_t kCrafters = 3;

const tables::DataTable& Content() { return tables::StarterTables(); }

SocketNetwork& Server() { return GameServer(); }

// Adds up stacks of the same item, since a reply may list one twice: stacks of 2 and 3 count as 5,
// where plain assignment would keep only the 3.
Holdings RewardsOf(const std::vector<REWARD_ITEM>& items) {
  Holdings gains;
  for (const REWARD_ITEM& item : items) gains[item.itemId] += item.stack;
  return gains;
}

/// The owned forts whose workshop or market is open.
std::vector<uint32_t> OpenForts(const server::Account& account, Workshops::Type type) {
  std::vector<uint32_t> forts;
  for (const auto& [id, fort] : account.forts) {
    const tables::BaseCraft* workshop = Content().baseCraftTable().FindBaseCraft(id);
    const tables::BaseInfo* row = Content().baseInfoTable().FindBaseInfo(id);
    // The grade is tested against zero as well, because a start level of 0 would otherwise let in
    // a fort of grade 0. With a start level of 3, grade 2 is left out and grade 3 is in.
    if (workshop && row && workshop->type == type && fort.grade > 0 && fort.grade >= row->baseCraftStartLevel) {
      forts.push_back(id);
    }
  }
  return forts;
}

// Unlike OpenForts this keeps forts of grade 0 and those without a workshop, so upgrades and
// options are tried on them too.
std::vector<uint32_t> FortsOf(const server::Account& account) {
  std::vector<uint32_t> forts;
  for (const auto& [id, fort] : account.forts) forts.push_back(id);
  return forts;
}

void UpgradeAFort(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->forts.empty()) return;
  const uint32_t fortId = trader.Pick(FortsOf(*account));
  const server::Unit& fort = account->forts.at(fortId);
  Holdings cost;
  // The row is that of the grade to be reached: a fort at grade 4 is priced by the row for 5.
  // Without such a row the cost stays empty, and the request is sent all the same.
  if (const auto* next = Content().baseInfoTable().FindUpgradeCost(fortId, fort.grade + 1)) {
    cost[Content().iteminfoTable().FindItem(tables::ItemType::Gold)->id] = next->priceGold;
    // A fort's pieces are held under the fort's own id, so that id is both the target and a key of
    // the cost.
    cost[fortId] = next->usePiece;
  }
  // Either, because nothing here compares the price with what the account holds. The lambda copies
  // the id, as the request can still be under way when this function has returned.
  trader.Send<SC_UPGRADE_UNIT>(
      "upgrade a fort", Intent::Either,
      [fortId](const auto& handler) { Server().RequestUpgradeUnit({.itemId = fortId}, handler); }, cost,
      [](const SC_UPGRADE_UNIT& reply) {
        UserData().ApplyProtocol(reply);
        UserData().moneyData.gold = reply.coin;
      },
      [](const SC_UPGRADE_UNIT&) { return Holdings{}; });
}

void RaiseAnOption(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->forts.empty()) return;
  const uint32_t fortId = trader.Pick(FortsOf(*account));
  // The slot must stay within 0 to 2, since options.at throws beyond the third option.
  const auto slot = static_cast<uint8_t>(trader.random().GetRandomNumber(0, 3));
  Holdings cost;
  const tables::BaseCraft* workshop = Content().baseCraftTable().FindBaseCraft(fortId);
  if (workshop) {
    const auto held = account->workshops.find(fortId);
    // A fort with no stored workshop counts as level 0, so its first raise is priced by the row
    // for level 1.
    const int32_t level = held == account->workshops.end() ? 0 : ValueAt(held->second.options, slot);
    const std::array options{workshop->option1, workshop->option2, workshop->option3};
    if (const auto* next = Content().baseCraftTable().FindCraftOption(options.at(slot), level + 1)) {
      cost[fortId] = next->upgradePiece;
    }
  }
  trader.Send<SC_UPGRADE_UNIT_OPTION>(
      "raise a workshop option", Intent::Either,
      [fortId, slot](const auto& handler) { Server().RequestCraftUpgrade({fortId, slot}, handler); }, cost,
      [](const SC_UPGRADE_UNIT_OPTION& reply) { MyCollection().ApplyProtocol(reply); },
      [](const SC_UPGRADE_UNIT_OPTION&) { return Holdings{}; });
}

// Three heroes, now and then one that works elsewhere or one twice, which must then be refused.
void StartACraft(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const std::vector<uint32_t> forts = OpenForts(*account, Workshops::Type::Craft);
  if (forts.empty()) return;
  const uint32_t fortId = trader.Pick(forts);
  std::vector<uint32_t> owned;
  for (const auto& [id, hero] : account->heroes) {
    if (hero.grade > 0) owned.push_back(id);
  }
  // With fewer than three different heroes the loop below could fill the list only by repeating
  // one.
  if (owned.size() < kCrafters) return;
  std::vector<int32_t> heroes;
  while (heroes.size() < kCrafters) {
    const auto hero = static_cast<int32_t>(trader.Pick(owned));
    // A repeated hero is dropped and drawn again unless the chance lets it stay: draws of 7, 7, 9,
    // 4 normally give 7, 9, 4, but 7, 7, 9 when the second 7 is kept.
    if (!Contains(heroes, hero) || trader.Chance(kWrongShare)) heroes.push_back(hero);
  }
  trader.Send<SC_BASE_CRAFT_START>(
      "start a craft", Intent::Either,
      [fortId, heroes](const auto& handler) { Server().RequestSupplyStart({fortId, heroes}, handler); }, {},
      [heroes](const SC_BASE_CRAFT_START& reply) {
        // An equipId of 0 in the reply puts three zeros in place of the heroes. The parentheses
        // matter: braces around kCrafters would make a list holding the single number 3.
        const std::vector<uint32_t> list =
            reply.equipId != 0 ? std::vector<uint32_t>(heroes.begin(), heroes.end()) : std::vector<uint32_t>(kCrafters);
        MyCollection().ApplyProtocol(reply, list);
      },
      [](const SC_BASE_CRAFT_START&) { return Holdings{}; });
}

// Stopping is a start with zeros for heroes. It is marked legal without a look at whether a craft
// is running, so an idle workshop must accept it too.
void StopACraft(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const std::vector<uint32_t> forts = OpenForts(*account, Workshops::Type::Craft);
  if (forts.empty()) return;
  const uint32_t fortId = trader.Pick(forts);
  trader.Send<SC_BASE_CRAFT_START>(
      "stop a craft", Intent::Legal,
      [fortId](const auto& handler) { Server().RequestSupplyStart({fortId, {0, 0, 0}}, handler); }, {},
      [](const SC_BASE_CRAFT_START& reply) { MyCollection().ApplyProtocol(reply, std::vector<uint32_t>(kCrafters)); },
      [](const SC_BASE_CRAFT_START&) { return Holdings{}; });
}

void CollectACraft(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const std::vector<uint32_t> forts = OpenForts(*account, Workshops::Type::Craft);
  if (forts.empty()) return;
  const uint32_t fortId = trader.Pick(forts);
  // Whether a craft is finished is not looked at, hence Either; the gains are read from the reply
  // itself.
  trader.Send<SC_BASE_CRAFT_END>(
      "collect a craft", Intent::Either,
      [fortId](const auto& handler) { Server().RequestSupplyEnd({fortId}, handler); }, {},
      [](const SC_BASE_CRAFT_END& reply) { MyCollection().ApplyProtocol(reply); },
      [](const SC_BASE_CRAFT_END& reply) { return RewardsOf(reply.rewardItem); });
}

void LookAtTheMarkets(Trader& trader) {
  trader.Send<SC_BASESHOP_INFO_ALL>(
      "look at the markets", Intent::Legal, [](const auto& handler) { Server().RequestBaseShopInfoAll(handler); }, {},
      [](const SC_BASESHOP_INFO_ALL& reply) { UserData().ApplyProtocol(reply); });
}

// A good of the current deal, or now and then one of the last deal, which must be refused.
void BuyFromAMarket(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->markets.empty()) return;
  std::vector<uint32_t> markets;
  for (const auto& [id, market] : account->markets) {
    // Markets without goods are left out, so that the pick of a good below has at least one to
    // choose from.
    if (!market.goods.empty()) markets.push_back(id);
  }
  if (markets.empty()) return;
  const uint32_t fortId = trader.Pick(markets);
  const server::FortMarket& market = account->markets.at(fortId);
  const server::ShopGood& good = trader.Pick(market.goods);
  // A stale purchase names the season before the stored one, 11 when the market stands at 12, with
  // a shop id from the current goods.
  const bool isStale = trader.Chance(kWrongShare);
  const tables::ShopList* row = Content().shopItemTable().FindItem(good.shopId);
  Holdings cost;
  // The amount comes from the stored good and the currency from the table; without a table row the
  // cost stays empty.
  if (row) cost[row->payItem] = good.price;
  trader.Send<SC_BASESHOP_BUY_ITEM>(
      "buy from a market", isStale || !good.forSale ? Intent::Illegal : Intent::Either,
      [fortId, shopId = good.shopId, season = market.season - (isStale ? 1 : 0)](const auto& handler) {
        Server().RequestBaseShopBuyItem({fortId, shopId, season}, handler);
      },
      cost, [](const SC_BASESHOP_BUY_ITEM& reply) { UserData().moneyData.ApplyData(reply.coin, reply.cash); },
      [](const SC_BASESHOP_BUY_ITEM& reply) { return RewardsOf(reply.buyItemList); });
}

void RefreshAMarket(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const std::vector<uint32_t> forts = OpenForts(*account, Workshops::Type::Market);
  if (forts.empty()) return;
  const uint32_t fortId = trader.Pick(forts);
  // No cost and no gains are named here, so a refresh is expected to leave the holdings as they
  // were.
  trader.Send<SC_BASESHOP_REFRESH>(
      "refresh a market", Intent::Either,
      [fortId](const auto& handler) { Server().RequestBaseShopRefresh({fortId}, handler); }, {},
      [](const SC_BASESHOP_REFRESH& reply) { UserData().ApplyProtocol(reply); },
      [](const SC_BASESHOP_REFRESH&) { return Holdings{}; });
}

}  // namespace

// The number in each row is its weight in Economy::Draw. These add up to 16, and a craft is
// started three times as often as one is stopped.
void AddFortTrades(std::vector<TradeRow>& rows) {
  rows.push_back({"upgrade a fort", 2, UpgradeAFort});
  rows.push_back({"raise a workshop option", 2, RaiseAnOption});
  rows.push_back({"start a craft", 3, StartACraft});
  rows.push_back({"stop a craft", 1, StopACraft});
  rows.push_back({"collect a craft", 3, CollectACraft});
  rows.push_back({"look at the markets", 1, LookAtTheMarkets});
  rows.push_back({"buy from a market", 3, BuyFromAMarket});
  rows.push_back({"refresh a market", 1, RefreshAMarket});
}

}  // namespace orvane::sim
