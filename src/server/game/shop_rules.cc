/*
 * Keeps a player's shop state up to date and supplies the steps from which shop requests are
 * built. RenewShops belongs at the start of a request: it pays due buff days, drops what has
 * ended, restocks the daily offers, starts limited offers and lets the dealer leave. A purchase
 * then checks its counter, pays, counts and gives, all on the account held by the call.
 * DescribeShops and DescribeShopResets renew the same state before reporting it. Times are
 * absolute ticks, and an end time of 0 on a counter means that it does not reset.
 */
#include "server/game/shop_rules.h"

#include <algorithm>
#include <limits>

#include "core/lists.h"
#include "protocol/records/guild.h"
#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "server/game/inventory.h"
#include "server/game/journal_rules.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

using EventType = ShopItems::EventType;
using ResetType = ShopItems::BuyResetType;

constexpr int64_t kHalfDayTicks = kTicksPerDay / 2;
constexpr int64_t kWeekTicks = 7 * kTicksPerDay;
// Sales begin on Saturday and end with the week, at a daily reset, when the client reads the event information anew.
constexpr int64_t kSaleStartInWeek = 5 * kTicksPerDay;
// Of the daily rows, so many are on offer each day.
constexpr size_t kDailySlots = 4;

// Ticks count from the start of a Monday, so weeks end on Sunday night.
int64_t NextMultiple(int64_t period, DateTime now) { return (now.ticks / period + 1) * period; }

// A daily row of buy type Random offers any item of the kind that its own item is, drawn anew with each stock.
uint32_t DailyItemOf(Call& call, const tables::ShopList& row) {
  if (row.buyType != ShopItems::BuyType::Random) return row.buyItem;
  const auto& items = call.tables.iteminfoTable();
  const tables::ItemList* model = items.FindItem(row.buyItem);
  // Without a model there is no type to match, so the row's own item is offered.
  if (!model) return row.buyItem;

  std::vector<uint32_t> kin;
  for (const tables::ItemList& item : items.records_ItemList) {
    if (item.isEnable && item.type == model->type) kin.push_back(item.id);
  }
  // The row's own item stands in when no item of its type is enabled.
  return kin.empty() ? row.buyItem : DrawOne(call.world.random, kin);
}

}  // namespace

// Draws rows without putting them back, so a row appears once in a stock; with fewer rows than
// slots, all of them are offered. Purchase counters are left alone here: a refresh that should
// allow buying again has to clear them itself, before the old offers are replaced.
void StockDailyShop(Call& call) {
  ShopState& shop = call.account.shop;
  std::vector<const tables::ShopList*> rows;
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    if (row.EventType == EventType::Daily && row.Sell == 1) rows.push_back(&row);
  }

  shop.daily.clear();
  while (!rows.empty() && shop.daily.size() < kDailySlots) {
    const auto drawn = rows.begin() + DrawBetween(call.world.random, 0, Count(rows) - 1);
    // Refers to the table's record, not to the vector's element, so it stays valid after the erase
    // below.
    const tables::ShopList& row = **drawn;
    rows.erase(drawn);
    // Slots are numbered from 1, in the order drawn.
    const auto slot = static_cast<uint8_t>(shop.daily.size() + 1);
    shop.daily.push_back({slot, row.shopId, DailyItemOf(call, row)});
  }
}

namespace {

void GiveOffers(Call& call) {
  auto& offers = call.account.shop.offers;
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    // An offer starts when the player is first seen with it, and its entry stays after the end.
    // RenewShops must not drop ended offers as it does buffs, or this test would start them again.
    if (IsOffer(row) && !offers.contains(row.shopId)) {
      offers[row.shopId] = (call.now + TimeSpan::FromSeconds(row.cooltime)).ticks;
    }
  }
}

void LetDealerLeave(Call& call) {
  const GambleShop& dealer = call.account.shop.gamble;
  // Passes the time he was due to leave, not the present. If that was 10:00 and he stays away for
  // an hour, a player returning at 10:40 finds him due back at 11:00.
  if (dealer.isOpen && call.now.ticks >= dealer.closesAt) CloseDealer(call, dealer.closesAt);
}

template <class Map>
void DropEnded(Map& map, DateTime now, auto endOf) {
  std::erase_if(map, [&](const auto& entry) {
    const int64_t end = endOf(entry.second);
    // An end equal to now has passed already. An end of 0 keeps the entry for good, which is how a
    // counter without a reset period lasts.
    return end != 0 && end <= now.ticks;
  });
}

// The craft kind Event runs week by week.
std::vector<EVENT_CARD_CRAFT> RunningCrafts(const Call& call) {
  std::vector<EVENT_CARD_CRAFT> running;
  for (const tables::RandomCraftInfo& craft : call.tables.cardRandomCraftTable().records_RandomCraftInfo) {
    if (craft.craftType == tables::CardRandomCraftTable::CraftType::Event) {
      // Each craft of this kind is reported as running, with the end of the current week as its
      // end.
      running.push_back({PeriodEnd(ResetType::Weekly, call.now), craft.id});
    }
  }
  return running;
}

std::vector<BUY_INFO> CountersOf(const Account& account) {
  std::vector<BUY_INFO> counters;
  for (const auto& [category, counter] : account.shop.counters) counters.push_back({category, counter.count});
  return counters;
}

// The client replaces only the counters that it already holds, so a counter whose period has ended is answered as 0
// rather than left out; otherwise a bought-out chest would stay closed on the screen until the shop is loaded again.
std::vector<BUY_INFO> ResetCountersOf(const Call& call) {
  std::vector<BUY_INFO> counters = CountersOf(call.account);
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    // Neither kind needs a zero: a row without a category is not counted, and one without a period
    // does not reset.
    if (row.buyLimitCategory.empty() || PeriodEnd(row.buyResetType, call.now) == 0) continue;
    // The search includes zeros added in this loop, so several rows that share a category are
    // answered once.
    const bool isListed = std::ranges::find(counters, row.buyLimitCategory, &BUY_INFO::category) != counters.end();
    if (!isListed) counters.push_back({row.buyLimitCategory, 0});
  }
  return counters;
}

std::vector<SALE_SHOP> RunningSales(const Call& call) {
  std::vector<SALE_SHOP> sales;
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    if (auto sale = SaleOf(call, row)) sales.push_back(*sale);
  }
  return sales;
}

}  // namespace

// Days missed while away are mailed at the next request, even once the buff has ended.
void SendBuffRewards(Call& call) {
  ShopState& shop = call.account.shop;
  // Forgetting the paid days of a buff that is gone lets the same buff start again from its first
  // day when bought anew.
  std::erase_if(shop.buffDaysPaid, [&](const auto& paid) { return !shop.buffs.contains(paid.first); });
  for (const auto& [buffId, end] : shop.buffs) {
    const tables::BuffList* buff = call.tables.iteminfoTable().FindBuffItem(buffId);
    if (!buff || buff->functionType != tables::ItemInfoTable::FunctionType::DailyStamp || buff->rewardItem == 0)
      continue;
    // Only the end is stored, so the start is derived from the buff's length.
    const int64_t start = end - TimeSpan::FromDays(buff->durability).ticks;
    // The end itself no longer belongs to the buff. For a player who returns later, the count
    // stops at its last instant.
    const int64_t lastPaidInstant = std::min(call.now.ticks, end - 1);
    if (lastPaidInstant < start) continue;
    // Counts calendar days, not spans of 24 hours: a buff bought on Monday at 18:00 has its second
    // day due at midnight. Thirty such days touch 31 dates, so the count is capped at the buff's
    // length.
    const auto daysDue = static_cast<int32_t>(
        std::min<int64_t>(buff->durability, lastPaidInstant / kTicksPerDay - start / kTicksPerDay + 1));
    int32_t& paid = shop.buffDaysPaid[buffId];
    // Mails one reward for each day still owed. With 2 paid and 5 due, the mails carry the day
    // numbers 3, 4 and 5.
    for (; paid < daysDue; ++paid) {
      SendMail(call, buff->rewardMailTitle.empty() ? "MailMonthlyPackTitle" : buff->rewardMailTitle,
               buff->rewardMailMsg.empty() ? "MailMonthlyPackText" : buff->rewardMailMsg,
               {buff->rewardItem, buff->rewardCount}, {paid + 1});
    }
  }
}

std::optional<SALE_SHOP> SaleOf(const Call& call, const tables::ShopList& row) {
  if (row.plusCount <= 0 || row.Sell != 1) return std::nullopt;
  // Whole weeks since tick 0 give the start of this one. On its fourth day there is no sale yet;
  // on its sixth and seventh the sale runs until the next week begins.
  const int64_t weekStart = call.now.ticks / kWeekTicks * kWeekTicks;
  if (call.now.ticks < weekStart + kSaleStartInWeek) return std::nullopt;
  const int64_t end = weekStart + kWeekTicks;
  return SALE_SHOP{.endTime = end, .shopId = row.shopId, .bonus = row.plusCount, .newTypeEndTime = end};
}

const tables::BuffList* GuildBuffOf(const Call& call, tables::ItemInfoTable::GuildBuffType type) {
  if (type == tables::ItemInfoTable::GuildBuffType::None) return nullptr;
  // Read only: bringing the guild up to date belongs to the guild's own requests, which store it again.
  const std::optional<Guild> guild = call.world.store.GuildOf(call.account.code);
  if (!guild || guild->isClosed) return nullptr;
  const GuildMember* me =
      FindIf(guild->members, [&](const GuildMember& member) { return member.playerCode == call.account.code; });
  // An applicant who has not been admitted is listed among the members but gets no benefit from
  // the guild.
  if (!me || me->grade == ToUnderlying(GuildGrade::PENDING)) return nullptr;
  // Where the guild holds several running buffs of the type, the order of the table decides. A
  // buff counts from its start up to, but not including, its end.
  return FirstOrDefault(call.tables.iteminfoTable().FindGuildBuffList(type), [&](const tables::BuffList* buff) {
    return std::ranges::any_of(guild->buffs, [&](const GuildBuff& held) {
      return held.buffId == buff->id && held.startTime <= call.now.ticks && call.now.ticks < held.endTime;
    });
  });
}

void CloseDealer(Call& call, int64_t closedAt) {
  GambleShop& dealer = call.account.shop.gamble;
  // The waiting time depends on whether this visit was visible. Without a settings row it is 0,
  // and he may return at once.
  const tables::ShopGamble* settings = call.tables.shopItemTable().FindGambleItem(dealer.isVisible ? 1 : 0);
  dealer.isOpen = false;
  dealer.reopensAt = closedAt + int64_t{settings ? settings->reopenCoolTime : 0} * kTicksPerSecond;
  dealer.goods.clear();
}

// The end is always later than now: exactly at midnight, Daily gives the following midnight.
// Monthly follows the ladder's season instead of a fixed length, and types without a reset give 0.
int64_t PeriodEnd(ResetType type, DateTime now) {
  switch (type) {
    case ResetType::Daily: return NextMultiple(kTicksPerDay, now);
    case ResetType::HalfDaily: return NextMultiple(kHalfDayTicks, now);
    case ResetType::Weekly: return NextMultiple(kWeekTicks, now);
    case ResetType::Monthly: return SeasonAt(now).end.ticks;
    default: return 0;
  }
}

void RenewShops(Call& call) {
  ShopState& shop = call.account.shop;
  // Must run before ended buffs are dropped below, since the days still owed are worked out from
  // the buff's entry.
  SendBuffRewards(call);
  DropEnded(shop.counters, call.now, [](const BuyCounter& counter) { return counter.resetAt; });
  DropEnded(shop.coolTimes, call.now, [](int64_t end) { return end; });
  DropEnded(shop.buffs, call.now, [](int64_t end) { return end; });

  if (call.now.ticks >= shop.dailyUntil) {
    StockDailyShop(call);
    // A new day gives back the refreshes as well, so their price starts again at the first step.
    shop.dailyRefreshes = 0;
    shop.dailyUntil = PeriodEnd(ResetType::Daily, call.now);
  }
  if (call.now.ticks >= shop.craftsUntil) {
    shop.crafts.clear();
    shop.craftsUntil = PeriodEnd(ResetType::Daily, call.now);
  }
  GiveOffers(call);
  LetDealerLeave(call);
}

const tables::ShopList& ShopRowOf(const Call& call, uint32_t shopId) {
  const tables::ShopList* row = call.tables.shopItemTable().FindItem(shopId);
  Require(row != nullptr, "There is no such shop entry.");
  return *row;
}

uint8_t PurchasesOf(const Call& call, const tables::ShopList& row) {
  const auto& counters = call.account.shop.counters;
  const auto counter = counters.find(row.buyLimitCategory);
  // A category without an entry has not been bought from in its current period, because RenewShops
  // removes ended counters.
  return counter == counters.end() ? 0 : counter->second.count;
}

void RequireInStock(const Call& call, const tables::ShopList& row, int32_t extra) {
  // A limit of 0 means no limit. With a limit of 3 and 2 extra, the fifth purchase passes with 4
  // counted and the sixth is refused.
  Require(row.buyLimit == 0 || PurchasesOf(call, row) < row.buyLimit + extra, ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
}

BUY_INFO CountPurchase(Call& call, const tables::ShopList& row) {
  if (row.buyLimitCategory.empty()) return {};
  BuyCounter& counter = call.account.shop.counters[row.buyLimitCategory];
  // The first purchase fixes the period's end; later ones do not move it.
  if (counter.count == 0) counter.resetAt = PeriodEnd(row.buyResetType, call.now);
  // Stops at 255, as wrapping round to 0 would put a bought-out row on sale again.
  if (counter.count < std::numeric_limits<uint8_t>::max()) ++counter.count;
  return {row.buyLimitCategory, counter.count};
}

// Gold and gems are fields of the account, forts count their pieces, and everything else lies in
// the item map. An unknown item or one not held counts as 0.
int64_t HeldOf(const Call& call, uint32_t itemId) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(itemId);
  if (!item) return 0;
  if (item->type == tables::ItemType::Gold) return call.account.gold;
  if (item->type == tables::ItemType::Cash) return call.account.gems;
  if (item->type == tables::ItemType::Base) {
    const auto fort = call.account.forts.find(itemId);
    return fort == call.account.forts.end() ? 0 : fort->second.pieces;
  }
  const auto held = call.account.items.find(itemId);
  return held == call.account.items.end() ? 0 : held->second;
}

void Pay(Call& call, uint32_t itemId, int64_t amount, ErrorCode shortage) {
  // A negative amount would add to the purse instead of taking from it.
  Require(amount >= 0, "A price cannot be negative.");
  // Leaves before the item is looked up, so a free entry needs no valid pay item.
  if (amount == 0) return;
  Require(HeldOf(call, itemId) >= amount, shortage);

  // Holding a positive amount proves that the item is in the table and, for a fort, that the
  // account has it, so neither this lookup nor the one for the fort below can fail.
  const tables::ItemList& item = *call.tables.iteminfoTable().FindItem(itemId);
  if (item.type == tables::ItemType::Gold) {
    call.account.gold -= amount;
  } else if (item.type == tables::ItemType::Cash) {
    call.account.gems -= amount;
  } else if (item.type == tables::ItemType::Base) {
    Unit& fort = call.account.forts.at(itemId);
    fort.pieces -= static_cast<int32_t>(amount);
    call.Send(op::UnitInfo.Encode({FortInfo(itemId, fort)}));
  } else {
    int32_t& held = call.account.items[itemId];
    held -= static_cast<int32_t>(amount);
    // Forts and items are announced here, after the deduction. Gold and gems are not, so the reply
    // to the request has to carry them.
    call.Send(op::ItemInfo.Encode({{itemId, held}}));
  }
}

REWARD_ITEM Give(Call& call, uint32_t itemId, int32_t stack) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(itemId);
  if (item && item->type == tables::ItemType::HeroSkin) {
    // A skin is owned once: giving it again changes nothing on the account, though it is still
    // returned as a reward.
    if (!Contains(call.account.skins, itemId)) call.account.skins.push_back(itemId);
  } else {
    Grant(call, {itemId, stack});
  }
  return {itemId, stack};
}

bool IsOffer(const tables::ShopList& row) {
  switch (row.EventType) {
    case EventType::Bundle:
    case EventType::Season:
    case EventType::Trigger:
    case EventType::Skin:
    case EventType::Link:
    case EventType::BannerHalf:
    // For these rows cooltime is how long the offer runs, not a wait after buying, so a row
    // without one is no offer.
    case EventType::KingCatShop: return row.Sell == 1 && row.cooltime > 0;
    default: return false;
  }
}

void DescribeShops(Call& call, SC_EVENT_INFO& info) {
  RenewShops(call);
  const ShopState& shop = call.account.shop;
  info.buyList = CountersOf(call.account);
  for (const auto& [buffId, end] : shop.buffs) info.buffList.push_back({buffId, 0, end});
  for (const auto& [shopId, end] : shop.coolTimes) info.cooltimeShop.push_back({shopId, end});
  for (const DailyOffer& offer : shop.daily) info.randomShop.push_back({offer.slot, offer.shopId, offer.itemId});
  for (const auto& [shopId, end] : shop.offers) {
    const tables::ShopList* row = call.tables.shopItemTable().FindItem(shopId);
    // Ended offers remain in the account as a mark that they were given, and must be left out
    // here.
    if (end <= call.now.ticks || !row) continue;
    (row->EventType == EventType::Trigger ? info.triggerShop : info.eventShop).push_back({end, shopId, 0});
  }
  for (const auto& [craftId, count] : shop.crafts) {
    // Capped before the cast: a count of 255 would make 256, which an 8-bit field turns into 0.
    info.cardCraftInfo.push_back({craftId, static_cast<uint8_t>(std::min(count + 1, 255))});
  }
  info.eventCardCraft = RunningCrafts(call);
  info.shopRefreshCount = shop.dailyRefreshes;
  info.dailyShopResetTime = shop.dailyUntil;
  info.halfDailyShopResetTime = PeriodEnd(ResetType::HalfDaily, call.now);
  info.gambleShopInfo = GambleStateOf(call.account);
  info.saleShop = RunningSales(call);
}

void DescribeShopResets(Call& call, SC_EVENT_SYNC& sync) {
  RenewShops(call);
  // Ended periods are sent as zeros here, unlike in DescribeShops, because this updates counters
  // that the client already shows.
  sync.resetBuyList = ResetCountersOf(call);
  sync.halfDailyShopResetTime = PeriodEnd(ResetType::HalfDaily, call.now);
  sync.gambleShopInfo = GambleStateOf(call.account);
  sync.eventCardCraft = RunningCrafts(call);
  sync.saleShop = RunningSales(call);
}

GAMBLE_SHOP_INFO GambleStateOf(const Account& account) {
  const GambleShop& dealer = account.shop.gamble;
  // One time field serves both states: when he leaves while he is open, and when he may return
  // while he is not.
  return {dealer.isOpen, dealer.isVisible, dealer.isOpen ? dealer.closesAt : dealer.reopensAt};
}

}  // namespace orvane::server
