/*
 * Handles requests about forts by checking them against the tables and then changing three maps of
 * the account, all keyed by fort id. `forts` holds grades and pieces, `workshops` holds heroes,
 * option levels and the start of the running period, and `markets` holds the current deal. A
 * market's option levels also live in `workshops`, and BoughtOption turns them into table rows for
 * crafting and dealing alike. A craft has to be started before it can be collected and stopped
 * before other heroes can start. A market has to be dealt, by Markets or RefreshMarket, before
 * anything can be bought there.
 */
#include "server/game/fort_operations.h"

#include <algorithm>
#include <array>

#include "core/lists.h"
#include "server/accounts/chests.h"
#include "server/draws.h"
#include "server/game/inventory.h"
#include "server/game/journal_operations.h"
#include "server/game/shop_rules.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/match/base_info_table.h"

// The forts of the collection: grade-ups, the workshops that craft with three heroes and stack a reward each tick, the
// options that improve them, and the markets that deal goods instead. A reward is paid only for ticks that have
// passed, and the period starts again from the last tick paid, so collecting twice pays nothing more.

namespace orvane::server {

using namespace protocol;

namespace {

using Workshops = tables::BaseCraftTable;
using Option = Workshops::CraftOption;

// Also the number of options of a workshop, so it sizes the option levels and bounds the option
// index as well.
constexpr size_t kCraftHeroes = 3;
constexpr int32_t kWhole = 100;  // Percent.
// The goods in a deal before the Quality option adds its own; a deal is smaller when fewer rows
// are for sale.
constexpr int32_t kMarketSlots = 6;

const tables::BaseInfo& FortRowOf(const Call& call, uint32_t fortId) {
  const tables::BaseInfo* row = call.tables.baseInfoTable().FindBaseInfo(fortId);
  // Require must not return when its condition is false, since the next line dereferences the row.
  // The handlers rely on this throughout.
  Require(row != nullptr, "There is no such fort.");
  return *row;
}

Unit& OwnedFort(Call& call, uint32_t fortId) {
  const auto fort = call.account.forts.find(fortId);
  // An entry of grade 0 does not count as owned: UpgradeFort can create one, and it holds pieces
  // until the first grade is bought.
  Require(fort != call.account.forts.end() && fort->second.grade > 0, "The account has no such fort.");
  return fort->second;
}

// The workshop or the market of an owned fort that has reached the grade that opens it.
const tables::BaseCraft& OpenWorkshopOf(Call& call, uint32_t fortId, Workshops::Type type, ErrorCode closed) {
  // The type is compared as well as the row, so a market's id cannot start a craft and a
  // workshop's id cannot open a market. The caller picks the code for a closed place, but a fort
  // that is not owned is refused by OwnedFort with its own message.
  const tables::BaseCraft* workshop = call.tables.baseCraftTable().FindBaseCraft(fortId);
  Require(workshop != nullptr && workshop->type == type, closed);
  Require(OwnedFort(call, fortId).grade >= FortRowOf(call, fortId).baseCraftStartLevel, closed);
  return *workshop;
}

// The position in this array is the position in the stored levels and the `optionIndex` of an
// upgrade request, so the order must stay as it is.
std::array<Option, kCraftHeroes> OptionsOf(const tables::BaseCraft& workshop) {
  return {workshop.option1, workshop.option2, workshop.option3};
}

// The row of the option at the level that the workshop has bought, if it names that option at all.
const tables::BaseCraftOption* BoughtOption(const Call& call, const tables::BaseCraft& workshop,
                                            const std::vector<uint8_t>& levels, Option option) {
  // Finds which slot the workshop gives to the option, then looks up the level stored in that
  // slot. If option2 is Extend and the levels are 0, 3, 1, the row returned is Extend at level 3.
  // The result is also null when the tables have no row for that level, so callers test it before
  // use.
  const auto options = OptionsOf(workshop);
  for (size_t slot = 0; slot < options.size(); ++slot) {
    if (options[slot] == option) return call.tables.baseCraftTable().FindCraftOption(option, ValueAt(levels, slot));
  }
  return nullptr;
}

}  // namespace

// A fort's upgrade takes the next grade's pieces and gold; the client's discount claim is refused, as no sale runs.
SC_UPGRADE_UNIT UpgradeFort(Call& call, const CS_TARGET_ITEM& request) {
  Require(!request.checkEvent, ErrorCode::DISCOUNT_EVENT_INACTIVE);
  // Called only for its check. It has to come before the lookup below, which creates an entry for
  // an id that the account does not have yet.
  FortRowOf(call, request.itemId);
  Unit& fort = call.account.forts[request.itemId];
  // The cost row is that of the grade to be reached: a fort at grade 4 looks up grade 5, and a new
  // entry at grade 0 looks up grade 1. No such row means that the fort is at its last grade.
  const tables::BaseUpgrade* next = call.tables.baseInfoTable().FindUpgradeCost(request.itemId, fort.grade + 1);
  Require(next != nullptr, ErrorCode::UPGRADE_UNIT_FINALITY);
  Require(fort.pieces >= next->usePiece, ErrorCode::UPGRADE_UNIT_SHORT_PIECE);
  Require(call.account.gold >= next->priceGold, ErrorCode::UPGRADE_UNIT_SHORT_GOLD);
  // Pieces and gold have both been checked by now, so neither is taken when the other falls short.
  fort.pieces -= next->usePiece;
  call.account.gold -= next->priceGold;
  ++fort.grade;
  CountProgress(call, tables::QuestInfoTable::CheckCode::UnitUpgrade, 1, request.itemId);
  return {.coin = call.account.gold, .updatedUnit = FortInfo(request.itemId, fort)};
}

namespace {

SC_UPGRADE_UNIT_OPTION UpgradeOption(Call& call, const CS_TARGET_UNIT_OPTION& request) {
  const tables::BaseCraft* workshop = call.tables.baseCraftTable().FindBaseCraft(request.itemId);
  // The index is checked here because it is used unchecked below, both in the levels and in the
  // array of options.
  Require(workshop != nullptr && request.optionIndex < kCraftHeroes, "The fort has no such option.");
  Unit& fort = OwnedFort(call, request.itemId);
  Require(fort.grade >= FortRowOf(call, request.itemId).baseCraftStartLevel, "The fort's workshop is still closed.");
  std::vector<uint8_t>& levels = call.account.workshops[request.itemId].options;
  // A workshop with no upgrades yet may have a shorter list. It is brought to full length before
  // the reference to one level is taken, as a later resize could leave that reference dangling.
  levels.resize(kCraftHeroes);
  uint8_t& level = levels[request.optionIndex];
  const tables::BaseCraftOption* next =
      call.tables.baseCraftTable().FindCraftOption(OptionsOf(*workshop)[request.optionIndex], level + 1);
  // The row is for the level after the present one, so a missing row means that the option is
  // fully upgraded. Unlike a grade-up, an option costs pieces but no gold.
  Require(next != nullptr, ErrorCode::UPGRADE_UNIT_FINALITY);
  Require(fort.pieces >= next->upgradePiece, ErrorCode::UPGRADE_UNIT_SHORT_PIECE);
  fort.pieces -= next->upgradePiece;
  ++level;
  return {FortInfo(request.itemId, fort), levels};
}

// Heroes at work in the other forts' workshops.
bool IsAtWorkElsewhere(const Call& call, uint32_t fortId, uint32_t heroId) {
  // The fort itself is left out, because StartCraft checks its own heroes separately.
  return std::ranges::any_of(call.account.workshops, [&](const auto& entry) {
    return entry.first != fortId && Contains(entry.second.heroes, heroId);
  });
}

SC_BASE_CRAFT_START Started(const Call& call, uint32_t fortId) {
  // The reply is read back from the stored workshop, so starting and stopping share it: after a
  // stop, `equipId` and `craftFlag` are both 0.
  const CRAFT_INFO info = WorkshopInfo(call.account, fortId);
  return {.baseId = fortId,
          .updateTime = info.updateTime,
          .serverTime = call.now.ticks,
          .equipId = info.equipId,
          .craftFlag = info.craftFlag};
}

// Three heroes start a craft; three zeros stop it, and whatever had stacked is lost with it.
SC_BASE_CRAFT_START StartCraft(Call& call, const CS_BASE_CRAFT_START& request) {
  OpenWorkshopOf(call, request.baseId, Workshops::Type::Craft, ErrorCode::BASE_CRAFT_START_EMPTY_HERO);
  FortCraft& craft = call.account.workshops[request.baseId];
  Require(request.heroSlot.size() <= kCraftHeroes, ErrorCode::BASE_CRAFT_START_OVER_HERO);
  // An empty list also counts as a stop, since all_of holds for an empty range. This comes before
  // the check for a running craft, which would otherwise refuse every stop.
  if (std::ranges::all_of(request.heroSlot, [](int32_t hero) { return hero == 0; })) {
    craft.heroes.clear();
    craft.gradeSum = 0;
    craft.since = call.now.ticks;
    return Started(call, request.baseId);
  }

  // Collecting leaves the heroes in place and the craft running, so changing heroes takes a stop
  // first.
  Require(craft.heroes.empty(), ErrorCode::BASE_CRAFT_START_ALREADY_CRAFT);
  Require(request.heroSlot.size() == kCraftHeroes, ErrorCode::BASE_CRAFT_START_EMPTY_HERO);
  std::vector<uint32_t> heroes;
  uint8_t gradeSum = 0;
  for (const int32_t slot : request.heroSlot) {
    const auto heroId = static_cast<uint32_t>(slot);
    const auto hero = call.account.heroes.find(heroId);
    // A zero among real heroes is refused here, as is a hero without a grade. A negative slot
    // becomes a large unsigned id and has to pass the same lookup.
    Require(heroId != 0 && hero != call.account.heroes.end() && hero->second.grade > 0,
            ErrorCode::BASE_CRAFT_START_EMPTY_HERO);
    // `heroes` holds the slots accepted so far, so this catches the same hero sent twice as well
    // as one busy in another fort.
    Require(!Contains(heroes, heroId) && !IsAtWorkElsewhere(call, request.baseId, heroId),
            ErrorCode::BASE_CRAFT_START_USED_HERO);
    heroes.push_back(heroId);
    gradeSum = static_cast<uint8_t>(gradeSum + hero->second.grade);
  }
  // The workshop is written only after all three heroes have passed, so a refusal leaves it idle.
  // DrawTick reads this stored sum, not the heroes' present grades: grades 5, 7 and 4 are kept as
  // 16.
  craft.heroes = heroes;
  craft.gradeSum = gradeSum;
  craft.since = call.now.ticks;
  return Started(call, request.baseId);
}

int64_t TickOf(const Call& call) {
  // The floor of one second keeps the tick above zero, as CollectCraft divides by it.
  return std::max(IntOf(call.tables, Constant::BASECRAFT_REWARD_TICK), 1) * kTicksPerSecond;
}

int32_t MaxStackOf(const Call& call, const tables::BaseCraft& workshop, const FortCraft& craft) {
  // The Extend option's `min` is a number of extra ticks, not a percentage: a limit of 10 with a
  // `min` of 2 gives 12.
  const tables::BaseCraftOption* extend = BoughtOption(call, workshop, craft.options, Option::Extend);
  return IntOf(call.tables, Constant::BASECRAFT_REWARD_MAXSTACK) + (extend ? extend->min : 0);
}

void AddReward(std::vector<REWARD_ITEM>& rewards, uint32_t itemId, int32_t stack) {
  // Drops empty rewards, so that the list holds only real items with a positive amount.
  if (itemId == 0 || stack <= 0) return;
  // Ticks that yield the same item are merged, so CollectCraft grants each item once with its
  // total.
  REWARD_ITEM* same = FindIf(rewards, [&](const REWARD_ITEM& reward) { return reward.itemId == itemId; });
  if (same) {
    same->stack += stack;
  } else {
    rewards.push_back({itemId, stack, stack});
  }
}

// An option that adds an item now and then: its rate in percent, and from `min` to `max` of the item.
void DrawBonus(Call& call, const tables::BaseCraftOption* bonus, uint32_t itemId, std::vector<REWARD_ITEM>& rewards) {
  // The draw runs from 1 to 100 and passes when it is no higher than the rate: a rate of 30 passes
  // on 1 to 30, and a rate of 0 never passes.
  if (!bonus || DrawBetween(call.world.random, 1, kWhole) > bonus->bonusRate) return;
  AddReward(rewards, itemId, DrawBetween(call.world.random, bonus->min, bonus->max));
}

// One tick's reward: a draw of the workshop's box, raised by the heroes' grade, and whatever the options add.
void DrawTick(Call& call, const tables::BaseCraft& workshop, const FortCraft& craft,
              std::vector<REWARD_ITEM>& rewards) {
  const auto& crafts = call.tables.baseCraftTable();
  // The grade row is found by the sum of the three grades; without one the box's amounts stay
  // unraised.
  const tables::BaseCraftGrade* grade = crafts.FindCraftGradeData(craft.gradeSum);
  const int32_t raise = grade ? grade->bonusPercent : 0;
  const auto* extra = BoughtOption(call, workshop, craft.options, Option::Bonus);
  // The Bonus option gives a second draw from the box, while the other bonus options below add an
  // item of their own.
  const int32_t draws = extra && DrawBetween(call.world.random, 1, kWhole) <= extra->bonusRate ? 2 : 1;
  const std::vector<tables::BaseCraftGachaTable>& box = crafts.records_BaseCraftGachaTable;
  for (int32_t i = 0; i < draws; ++i) {
    const auto* row = DrawByRate(call.world.random, box, [&](const tables::BaseCraftGachaTable& candidate) {
      return candidate.gachaCode == workshop.rewardBox3;
    });
    // Without a row for this box the draw yields nothing, but the bonus options still get their
    // turn.
    if (!row) continue;
    const int32_t stack = DrawBetween(call.world.random, row->min, row->max);
    // The raise is rounded down: a stack of 7 with a raise of 15 percent gives 7 + 105 / 100 = 8.
    AddReward(rewards, row->itemId, stack + stack * raise / kWhole);
  }
  DrawBonus(call, BoughtOption(call, workshop, craft.options, Option::BonusGold),
            ItemIdOf(call.tables, tables::ItemType::Gold), rewards);
  DrawBonus(call, BoughtOption(call, workshop, craft.options, Option::BonusGem),
            ItemIdOf(call.tables, tables::ItemType::Cash), rewards);
  DrawBonus(call, BoughtOption(call, workshop, craft.options, Option::BonusCrystal),
            ItemIdOf(call.tables, tables::ItemType::CraftCrystal), rewards);
}

// Pays every tick that has passed, up to the stack's limit, and starts the next period: from the last tick paid, or
// from now once the stack was full, since a full stack stacks no further.
SC_BASE_CRAFT_END CollectCraft(Call& call, const CS_BASE_CRAFT_END& request) {
  const tables::BaseCraft& workshop =
      OpenWorkshopOf(call, request.baseId, Workshops::Type::Craft, ErrorCode::BASE_CRAFT_END_NONE_START);
  FortCraft& craft = call.account.workshops[request.baseId];
  Require(!craft.heroes.empty(), ErrorCode::BASE_CRAFT_END_NONE_START);
  const int64_t tick = TickOf(call);
  // Whole ticks only, as the division drops the part of a tick still running.
  const int64_t passed = (call.now.ticks - craft.since) / tick;
  Require(passed >= 1, ErrorCode::BASE_CRAFT_END_COOLDOWN_TIME);
  const int32_t maxStack = MaxStackOf(call, workshop, craft);
  // The smaller of the two is taken in 64 bits before narrowing, so a very long absence cannot
  // overflow the count.
  const auto count = static_cast<int32_t>(std::min<int64_t>(passed, maxStack));

  std::vector<REWARD_ITEM> rewards;
  for (int32_t i = 0; i < count; ++i) DrawTick(call, workshop, craft, rewards);
  for (const REWARD_ITEM& reward : rewards) Grant(call, reward);
  // With a tick of 600 seconds and 1500 seconds gone, two ticks are paid and the start moves on by
  // 1200, so the remaining 300 count towards the next tick. With a limit of 10 and 12 ticks gone,
  // ten are paid and the period starts from now.
  craft.since = passed >= maxStack ? call.now.ticks : craft.since + count * tick;
  // Counts once for each collection, however many ticks it paid.
  CountProgress(call, tables::QuestInfoTable::CheckCode::BaseCraftCount);
  return {.baseId = request.baseId, .updateTime = craft.since, .craftFlag = craft.gradeSum, .rewardItem = rewards};
}

bool IsMarketGood(const tables::ShopList& row) { return row.shopType == ShopItems::ShopType::BaseMarket; }

int32_t DiscountOf(const Call& call, const tables::BaseCraft& market, const FortCraft& options) {
  const tables::BaseCraftOption* sale = BoughtOption(call, market, options.options, Option::Sale);
  // Kept between 0 and 100, so that a price can fall to zero but not below it.
  return sale ? std::clamp(sale->min, 0, kWhole) : 0;
}

// A new deal: goods drawn from the market rows without repeats, the special ones first, and the next refresh after
// the market's timer, which its cool-down option shortens by a percentage.
void Deal(Call& call, uint32_t fortId, const tables::BaseCraft& market) {
  // Looked up with find rather than by index, so that dealing does not create a workshop entry for
  // a market with no options bought.
  const auto bought = call.account.workshops.find(fortId);
  const FortCraft options = bought == call.account.workshops.end() ? FortCraft{} : bought->second;
  FortMarket& deal = call.account.markets[fortId];
  const tables::BaseCraftOption* quality = BoughtOption(call, market, options.options, Option::Quality);
  const int32_t slots = kMarketSlots + (quality ? quality->min : 0);
  std::vector<const tables::ShopList*> rows;
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    if (IsMarketGood(row) && row.Sell == 1) rows.push_back(&row);
  }
  // A deal draws from a generator of its own, so that dealing a market as the account logs in leaves the server's
  // draws, and with them every chest and match that follows, as they were.
  const auto seed =
      static_cast<uint32_t>((call.account.code * 2654435761u) ^ (fortId * 40503u) ^ static_cast<uint64_t>(deal.season) ^
                            static_cast<uint64_t>(call.now.ticks / kTicksPerSecond));
  // The seed mixes the account, the fort, the number of the last deal and the current second, so
  // two forts dealt in the same call are seeded differently.
  SeededRandom random(seed);
  deal.discount = DiscountOf(call, market, options);
  deal.goods.clear();
  while (!rows.empty() && std::ssize(deal.goods) < slots) {
    const auto drawn = rows.begin() + DrawBetween(random, 0, Count(rows) - 1);
    const tables::ShopList& row = **drawn;
    // Taking the row out of the list is what prevents repeats. The reference above stays valid,
    // since the list holds only pointers into the table.
    rows.erase(drawn);
    // Multiplied before dividing, and rounded down: 999 at a discount of 15 gives 999 * 85 / 100 =
    // 849. The price is fixed in the deal, so a Sale level bought later shows only in the next
    // one.
    const int64_t price = ToInt<int64_t>(row.price) * (kWhole - deal.discount) / kWhole;
    deal.goods.push_back({.shopId = row.shopId,
                          .itemId = row.buyItem,
                          .stack = std::max(row.buyCount, 1),
                          .price = static_cast<int32_t>(price),
                          .isSpecial = row.itemFlag == ShopItems::FlagType::Best});
  }
  StableSort(deal.goods, [](const ShopGood& a, const ShopGood& b) { return a.isSpecial > b.isSpecial; });
  // Slots are numbered from 1, and only after the sort, so they follow the order in which the
  // goods are shown.
  for (size_t i = 0; i < deal.goods.size(); ++i) deal.goods[i].slot = static_cast<uint8_t>(i + 1);
  const tables::BaseCraftOption* coolDown = BoughtOption(call, market, options.options, Option::CoolDown);
  // The cut stops at 99 percent, so the factor never reaches zero. A timer of 120 seconds with a
  // `min` of 25 becomes 120 * 75 / 100 = 90.
  const int64_t timer = IntOf(call.tables, Constant::BASECRAFT_MARKET_TIMER_DEFAULT) *
                        (kWhole - (coolDown ? std::clamp(coolDown->min, 0, kWhole - 1) : 0)) / kWhole;
  deal.refreshAt = call.now.ticks + timer * kTicksPerSecond;
  // The number goes up with each deal, which lets BuyFromMarket refuse a purchase meant for goods
  // that have since been replaced.
  ++deal.season;
}

BASE_SHOP_INFO MarketInfo(uint32_t fortId, const FortMarket& market) {
  BASE_SHOP_INFO info{
      .baseId = fortId, .discount = market.discount, .season = market.season, .resetTime = market.refreshAt};
  // Sold goods stay in the list with `forSale` false, so the slots of the others do not shift.
  for (const ShopGood& good : market.goods) {
    info.baseShop.push_back(
        {good.slot, good.shopId, good.itemId, good.stack, good.isSpecial, good.forSale, good.price});
  }
  return info;
}

// Every open market, each dealt its first goods when it is first asked for.
SC_BASESHOP_INFO_ALL Markets(Call& call) {
  SC_BASESHOP_INFO_ALL reply;
  for (const auto& [fortId, fort] : call.account.forts) {
    const tables::BaseCraft* market = call.tables.baseCraftTable().FindBaseCraft(fortId);
    const tables::BaseInfo* row = call.tables.baseInfoTable().FindBaseInfo(fortId);
    if (!market || !row || market->type != Workshops::Type::Market || fort.grade < 1 ||
        fort.grade < row->baseCraftStartLevel) {
      continue;
    }
    // Only a missing deal is made here. One whose refresh time has passed is shown as it is until
    // RefreshMarket replaces it. Dealing changes `markets` and not `forts`, so the loop over the
    // forts stays valid.
    if (!call.account.markets.contains(fortId)) Deal(call, fortId, *market);
    reply.baseShopInfo.push_back(MarketInfo(fortId, call.account.markets.at(fortId)));
  }
  return reply;
}

SC_BASESHOP_REFRESH RefreshMarket(Call& call, const CS_BASESHOP_REFRESH& request) {
  const tables::BaseCraft& market =
      OpenWorkshopOf(call, request.baseId, Workshops::Type::Market, ErrorCode::BASESHOP_NOT_OPEN);
  const auto held = call.account.markets.find(request.baseId);
  // A market that has never been dealt may be refreshed at once; otherwise the timer set by Deal
  // must have run out.
  Require(held == call.account.markets.end() || held->second.refreshAt <= call.now.ticks,
          ErrorCode::BASESHOP_REFRESH_INACTIVE);
  Deal(call, request.baseId, market);
  const BASE_SHOP_INFO info = MarketInfo(request.baseId, call.account.markets.at(request.baseId));
  return {info.baseId, info.discount, info.season, info.resetTime, 0, info.baseShop};
}

// A card already owned comes back as its refund, if the tables name one.
REWARD_ITEM DeliverCard(Call& call, uint32_t cardId) {
  if (!Contains(call.account.cards, cardId)) {
    call.account.cards.push_back(cardId);
    // A new card is also announced in a message of its own, apart from the purchase's reply.
    call.Send(op::CardInfo.Encode({{cardId, 1}}));
    return {cardId, 1, 1};
  }
  const tables::OverlapReward* refund = call.tables.actionCardDataTable().RefundActionCardData(cardId);
  if (refund) Give(call, refund->transItemId, refund->value);
  // The reply names the card even when it was already owned; the refund goes to the account and is
  // not listed.
  return {cardId, 1, 1};
}

std::vector<REWARD_ITEM> DeliverGood(Call& call, const ShopGood& good) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(good.itemId);
  Require(item != nullptr, "That good is not sold.");
  using Category = tables::ItemInfoTable::ItemCategory;
  switch (item->category) {
    case Category::Card: return {DeliverCard(call, good.itemId)};
    case Category::Box:
    case Category::SlotGacha: {
      // Boxes are opened on the spot: the account receives the contents, and the reply lists those
      // instead of the box.
      std::vector<REWARD_ITEM> contents = DrawChestContents(call.tables, call.world.random, good.itemId);
      for (const REWARD_ITEM& content : contents) Give(call, content.itemId, content.stack);
      CountProgress(call, tables::QuestInfoTable::CheckCode::OpenChest, 1, good.itemId);
      return contents;
    }
    default: return {Give(call, good.itemId, good.stack)};
  }
}

SC_BASESHOP_BUY_ITEM BuyFromMarket(Call& call, const CS_BASESHOP_BUY_ITEM& request) {
  OpenWorkshopOf(call, request.baseId, Workshops::Type::Market, ErrorCode::BASESHOP_NOT_OPEN);
  const auto held = call.account.markets.find(request.baseId);
  // The season has to match, because the same shop row can turn up in a later deal at another
  // price.
  Require(held != call.account.markets.end() && held->second.season == request.season,
          ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  ShopGood* good =
      FindIf(held->second.goods, [&](const ShopGood& candidate) { return candidate.shopId == request.shopId; });
  Require(good != nullptr, ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  Require(good->forSale, ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  const tables::ShopList& row = ShopRowOf(call, good->shopId);
  // The row supplies the currency, but the amount is the deal's own price with its discount.
  // Payment comes before the good is marked as sold, so a buyer who is short leaves it for sale.
  Pay(call, row.payItem, good->price, ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS);
  good->forSale = false;
  CountProgress(call, tables::QuestInfoTable::CheckCode::ShopItem, 1, good->shopId);
  const ShopGood bought = *good;
  // The goods first, since a box among them may hold gold or gems, which the reply's totals must include.
  std::vector<REWARD_ITEM> delivered = DeliverGood(call, bought);
  return {.baseId = request.baseId,
          .shopId = request.shopId,
          .coin = call.account.gold,
          .cash = call.account.gems,
          .buyItemList = std::move(delivered)};
}

}  // namespace

CRAFT_INFO WorkshopInfo(const Account& account, uint32_t fortId) {
  // The lists start as three zeros each, which is the answer for a fort with no workshop entry.
  CRAFT_INFO info{.baseId = fortId,
                  .equipChrList = std::vector<uint32_t>(kCraftHeroes),
                  .craftOptions = std::vector<uint8_t>(kCraftHeroes)};
  const auto workshop = account.workshops.find(fortId);
  if (workshop == account.workshops.end()) return info;
  const FortCraft& craft = workshop->second;
  // The fort's own id marks a running craft and 0 an idle one. The option levels below are filled
  // in either way.
  info.equipId = craft.heroes.empty() ? 0 : fortId;
  info.craftFlag = craft.gradeSum;
  info.updateTime = craft.since;
  if (!craft.heroes.empty()) info.equipChrList = craft.heroes;
  info.craftOptions = craft.options;
  // Levels never bought are sent as 0, so the list has its full length even before the first
  // upgrade.
  info.craftOptions.resize(kCraftHeroes);
  return info;
}

// Ties each request to its handler. Markets is the one registered with On, and the other five go
// through OnceOn.
void Operations::AddForts() {
  OnceOn(op::UpgradeCraftOption, UpgradeOption);
  OnceOn(op::ReqBaseCraftStart, StartCraft);
  OnceOn(op::ReqBaseCraftEnd, CollectCraft);
  On(op::GetBaseShopInfoAll, Markets);
  OnceOn(op::RefreshBaseShop, RefreshMarket);
  OnceOn(op::BuyBaseItem, BuyFromMarket);
}

}  // namespace orvane::server
