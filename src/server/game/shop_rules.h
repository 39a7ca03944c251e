#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/records/events.h"
#include "protocol/records/shop.h"
#include "server/game/operations.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

// What the shops, the gamble dealer and the crafts share: the periods of their limits, payment, and delivery.

namespace orvane::server {

using ShopItems = tables::ShopItemTable;

/// When the period of that kind that runs at `now` ends; 0 for a limit that never starts again. Days begin at midnight
/// UTC, half days also at noon, weeks on Monday and months on the first.
int64_t PeriodEnd(ShopItems::BuyResetType type, DateTime now);

/// Brings the account's shops up to the time of the call: counters whose period has ended start again, the daily stock
/// is drawn anew each day, card crafts are counted from 0 each day, time-limited offers are given out, and the gamble
/// dealer leaves when its time is up. Every handler of the shops begins with it, so that a period never needs a timer.
void RenewShops(Call& call);

/// A buff that pays by the day, as the monthly pack does, mails its reward once for each day that it has run, counting
/// the day it was bought. Days begin at midnight UTC.
void SendBuffRewards(Call& call);

/// Draws the daily stock anew.
void StockDailyShop(Call& call);

/// Sends the gamble dealer away at `closedAt`, not to come back before its cool-down has passed.
void CloseDealer(Call& call, int64_t closedAt);

/// Lets the gamble dealer come by, with the chance in percent that the constant names, when it is away and may come.
void InviteDealer(Call& call, Constant chance);

/// The row of a shop id that a client has named; refuses an id that no row has.
const tables::ShopList& ShopRowOf(const Call& call, uint32_t shopId);

/// The purchases counted in the row's limit category in its current period.
uint8_t PurchasesOf(const Call& call, const tables::ShopList& row);
/// Refuses the row when its limit, raised by `extra`, is reached.
void RequireInStock(const Call& call, const tables::ShopList& row, int32_t extra = 0);
/// Counts one purchase of the row and answers its counter, which is empty for a row that counts nothing.
protocol::BUY_INFO CountPurchase(Call& call, const tables::ShopList& row);

/// What the account holds of an item that pays: gold, gems or a counted item.
int64_t HeldOf(const Call& call, uint32_t itemId);
/// Takes `amount` of the item, refusing with `shortage` when the account holds less. A counted item's new total is
/// pushed, since no reply carries it; gold and gems are in every reply.
void Pay(Call& call, uint32_t itemId, int64_t amount, protocol::ErrorCode shortage);

/// Gives one part of a purchase: money, pieces and items are pushed as `Grant` does, and a skin joins the collection
/// (the replies that sell skins name them). Answers what was given.
protocol::REWARD_ITEM Give(Call& call, uint32_t itemId, int32_t stack);

/// The sale of the row while one runs. Rows that give a bonus go on sale over each weekend, to the end of Sunday, and
/// the bonus is added to what they give.
std::optional<protocol::SALE_SHOP> SaleOf(const Call& call, const tables::ShopList& row);

/// The first buff row of the type that the caller's guild holds and that is running, as the client looks it up; none
/// outside a guild and for one who only asks to join.
const tables::BuffList* GuildBuffOf(const Call& call, tables::ItemInfoTable::GuildBuffType type);

/// Whether the row is a time-limited offer, which is given to each account once and then runs for `cooltime` seconds.
bool IsOffer(const tables::ShopList& row);

/// The shops' part of the event information, after renewing them.
void DescribeShops(Call& call, protocol::SC_EVENT_INFO& info);
/// What the event sync tells of the shops: every counter as it now stands, the dealer, and the running crafts.
void DescribeShopResets(Call& call, protocol::SC_EVENT_SYNC& sync);

protocol::GAMBLE_SHOP_INFO GambleStateOf(const Account& account);

}  // namespace orvane::server
