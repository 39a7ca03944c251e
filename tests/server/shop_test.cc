/*
 * Buys, crafts and renews through a test server and checks prices, limits, periods and what a
 * repeated request does. The edited tables keep prices within a new account's means, so most tests
 * begin by buying with the starting gold and gems. Time passes by advancing the server's calendar,
 * which ends daily limits, cooldowns, offers and sales. Contents arrive as pushed events beside
 * the replies, so tests drain the events before a step whose pushes they count. The last tests
 * send a purchase again after cuts and restarts, to tell an answer given again from a new
 * purchase.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "protocol/operations/numbering.h"
#include "server/support/test_world.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::test {
namespace {

using namespace protocol;

// Brings 5 gems a time, three times a day.
constexpr uint32_t kAdvertGems = 60010001;
// Refused by BuyItem; the wallet request sells it.
constexpr uint32_t kDiamondGems = 60010002;
// Also the purchase that tests use to bring the dealer and to raise gold for chests and a guild.
constexpr uint32_t kGoldPack = 60020001;
constexpr uint32_t kDearGoldPack = 60020003;
constexpr uint32_t kFreeChest = 60030001;
constexpr uint32_t kSilverChest = 60030002;
constexpr uint32_t kSeasonPack = 60050001;
constexpr uint32_t kKingCatShort = 60080001;
constexpr uint32_t kKingCatLong = 60080002;
constexpr uint32_t kMonthlyPack = 60060001;
constexpr uint32_t kEmberSkin = 10500101;
constexpr uint32_t kEmberHero = 10100004;
constexpr uint32_t kDefaultSkin = 10500001;
// A daily offer of 20 crystals for 100 gold. It is not in stock every day, so the craft test has
// to wait for it.
constexpr uint32_t kCrystalsForGold = 60040005;
constexpr uint32_t kCrystal = 40000006;
constexpr uint32_t kHero = 10100001;
// The item on sale at the weekend, 5000 gold for 45 gems.
constexpr uint32_t kSackOfGold = 60020002;
constexpr uint32_t kGem = 40000002;
constexpr uint32_t kDailyShopBuff = 61000103;
constexpr uint32_t kOpenThreeChests = 70040004;
// Bought from the guild shop; through the BuffList edit below it allows a fourth silver chest.
constexpr uint32_t kVictoryBuff = 61000101;

// The starter content with prices that a new account's 500 gold and 50 gems can pay, crafting open from the first
// level, and a limit break that the first hero's untouched equipment may try for certain.
const tables::DataTable& ShopTables() {
  // Kept until the program ends, as worlds hold a pointer to it and tests read prices from it.
  static const auto tables = EditedTables({
      {"ShopList",
       "shopId,price\n60050001,20\n60080001,5\n60060001,5\n60070001,20\n60040005,100\n60090001,10\n60090011,10"},
      {"ConstDataValue",
       "constEnum,constValue\nCARD_CRAFT_ACCOUNT_LEVEL_LIMIT,1\nDEFAULT_EQUIPMENT_MAXGRADE,0\nGUILD_CREATE_LEVEL,1\n"
       "GUILD_CREATE_COST,300\nGUILD_COIN_DEFAULT,500"},
      // The victory buff, which a new guild can buy, also stands for the silver chest's buff.
      {"BuffList", "id,conditionMin\n60900001,60030002"},
      {"LimitBreak",
       "heroId,step,maxLevel,nextMaxLevel,chance,itemId,value,plusChance,plusItemId,plusValue\n"
       "10100001,1,0,2,100,40000001,100,10,40000006,5\n10100001,2,2,4,100,40000001,100,10,40000006,5",
       true},
      StartingWith({kEmberHero}),
  });
  return *tables;
}

struct Shop : testing::Test {
  SC_SHOP_BUY_ITEM Buy(uint32_t shopId) { return game->Ask(op::BuyItem, {.shopId = shopId}); }
  // Returns the code of the refusal, so that tests can tell a limit from a closed offer or a lack
  // of money.
  ErrorCode RefuseBuy(uint32_t shopId) { return game->Refusal(op::BuyItem.request.Encode({.shopId = shopId})); }
  SC_EVENT_INFO Events() { return game->Ask(op::GetEventInfo); }
  // Takes fractions, as some limits end after half a day.
  void PassDays(double days) { world.server->calendar().Advance(TimeSpan::FromDays(days)); }
  // Days count from a Monday, and sales run on the last two of the week.
  void PassToTheWeekend() {
    // Ticks since the week began on Monday.
    const int64_t inWeek = Events().serverTime % (7 * kTicksPerDay);
    // Moves to the start of day 5, Saturday. The added week keeps the difference from going
    // negative: from Tuesday (1) it is 4 days, from Sunday (6) it is (5 - 6 + 7) % 7 = 6, which is
    // the next Saturday. At the very start of a Saturday it moves nothing.
    world.server->calendar().Advance(TimeSpan{(5 * kTicksPerDay - inWeek + 7 * kTicksPerDay) % (7 * kTicksPerDay)});
  }
  void FoundGuildWithBuff(TestPlayer& founder, uint32_t buffPack) {
    // The buff's id is part of the name, so two guilds founded in one world with different buffs
    // do not share a name. Founding costs 300 gold, and the guild starts with 500 coins of its own
    // for the buff.
    founder.game->Ask(op::GuildCreate, {.guildName = fmt::format("Guild {}", buffPack), .emblem = 40600001});
    founder.game->Ask(op::GuildShopBuyBuffPack, {{buffPack}});
  }

  // Everything that a purchase may change, as one text, so that a refusal can be shown to have changed nothing.
  std::string Holdings() {
    // These are requests to the server, so the text shows what a client would be told and not what
    // the server holds inside.
    const SC_PLAYER_INFO info = player.Info();
    const SC_UNIT_LIST units = player.Units();
    const SC_EVENT_INFO events = Events();
    std::string text = fmt::format("gold {} gems {}\n", info.coin, info.cash);
    for (const auto& item : units.extraItemList) text += fmt::format("item {} {}\n", item.itemId, item.stack);
    for (const auto& hero : units.chrList) text += fmt::format("hero {} {}\n", hero.itemId, hero.piece);
    for (const auto& piece : units.equipList)
      text += fmt::format("gear {} {} {}\n", piece.itemId, piece.piece, piece.maxGrade);
    for (const auto& card : units.cardList) text += fmt::format("card {}\n", card.itemId);
    for (const int32_t skin : units.skinList) text += fmt::format("skin {}\n", skin);
    for (const auto& counter : events.buyList) text += fmt::format("bought {} {}\n", counter.category, counter.counter);
    // The cooltime is the moment at which the wait ends, not the time left, so two readings of an
    // unchanged shop agree.
    for (const auto& cool : events.cooltimeShop) text += fmt::format("cool {} {}\n", cool.shopId, cool.cooltime);
    for (const auto& offer : events.randomShop) text += fmt::format("daily {} {}\n", offer.shopId, offer.itemId);
    return text + fmt::format("refreshes {} dealer {}\n", events.shopRefreshCount, events.gambleShopInfo.active);
  }

  // Declared before the world, whose store lies in it, so that it is removed last.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &ShopTables()}};
  TestPlayer& player = world.AddPlayer();
  std::optional<TestLink>& game = player.game;
};

struct Refusal {
  const char* what;
  // A function and not a finished packet, because some cases must first read the stock or bring
  // the shop into the right state.
  std::function<Packet(Shop&)> request;
  ErrorCode code;
};

TEST_F(Shop, EveryRefusalChangesNothing) {
  // The cases share one world and run in this order, so what one prepares stays for the next. The
  // case that brings the dealer comes last, as an earlier one needs the dealer to be away.
  const std::vector<Refusal> refusals{
      {"a forged shop id", [](Shop&) { return op::BuyItem.request.Encode({.shopId = 99}); }, ErrorCode::DEBUG_MESSAGE},
      {"too few gems", [](Shop&) { return op::BuyItem.request.Encode({.shopId = kDearGoldPack}); },
       ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS},
      {"a sale that does not run",
       [](Shop&) { return op::BuyItem.request.Encode({.shopId = kGoldPack, .applySale = true}); },
       ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE},
      {"a guild buff that the player lacks",
       [](Shop&) { return op::BuyItem.request.Encode({.shopId = kGoldPack, .applyBuff = true}); },
       ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE},
      {"a DIA pack through the catalogue", [](Shop&) { return op::BuyItem.request.Encode({.shopId = kDiamondGems}); },
       ErrorCode::DEBUG_MESSAGE},
      {"a daily offer not in today's stock",
       [](Shop& shop) {
         const auto stock = shop.Events().randomShop;
         // The stock holds four of these six ids, so there is one to find. The throw marks a
         // change of the tables that would make this case meaningless.
         for (uint32_t shopId = 60040001; shopId <= 60040006; ++shopId) {
           if (std::ranges::find(stock, shopId, &RANDOM_SHOP::shopId) == stock.end()) {
             return op::BuyItem.request.Encode({.shopId = shopId});
           }
         }
         throw std::logic_error("Every daily offer is in stock");
       },
       ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE},
      {"the dealer's goods through the catalogue",
       [](Shop&) { return op::BuyItem.request.Encode({.shopId = 60090002}); }, ErrorCode::DEBUG_MESSAGE},
      {"a gamble while the dealer is away", [](Shop&) { return op::BuyGambleBuyItem.request.Encode({60090002}); },
       ErrorCode::GAMBLESHOP_NOT_OPEN},
      {"a skin that is not sold", [](Shop&) { return op::BuySkin.request.Encode({kDefaultSkin}); },
       ErrorCode::DEBUG_MESSAGE},
      {"a craft that is not offered", [](Shop&) { return op::RequestCardCraft.request.Encode({.craftId = 99}); },
       ErrorCode::UNLOCK_CARD_NOT_USE},
      {"a craft without crystals", [](Shop&) { return op::RequestCardCraft.request.Encode({.craftId = 1}); },
       ErrorCode::UNLOCK_CARD_SHORT_GOODS},
      {"a limit break of a hero without its steps",
       [](Shop&) { return op::UnlockEquipLimit.request.Encode({.itemId = 10100006}); },
       ErrorCode::EQUIP_LIMIT_INACTIVE},
      {"a limit break beyond a certain chance",
       [](Shop&) { return op::UnlockEquipLimit.request.Encode({.itemId = kHero, .plusChanceCount = 1}); },
       ErrorCode::EQUIP_LIMIT_CHANCE_FINALITY},
      {"a renewal paid by an advert that cannot pay it",
       [](Shop& shop) {
         // The stock renews for an advert twice a day; these two use that up, and the third is the
         // request under test.
         shop.game->Ask(op::RefreshRandomShop, {.adPlay = true});
         shop.game->Ask(op::RefreshRandomShop, {.adPlay = true});
         return op::RefreshRandomShop.request.Encode({.adPlay = true});
       },
       ErrorCode::SHOP_REFRESH_FAIL_AD},
      {"a redraw of the dealer's goods before one is bought",
       [](Shop& shop) {
         // A purchase brings the dealer, so the refusal is due to no good having been bought yet
         // and not to the dealer's absence.
         shop.Buy(kGoldPack);
         return op::RefreshGambleShop.request.Encode({.adPlay = true});
       },
       ErrorCode::DEBUG_MESSAGE},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    // Built before the holdings are read, as building it may itself buy or renew something, which
    // must not look like an effect of the refusal.
    const Packet request = refusal.request(*this);
    const std::string before = Holdings();
    EXPECT_EQ(game->Refusal(request), refusal.code);
    EXPECT_EQ(Holdings(), before);
  }
}

TEST_F(Shop, ARequestSentTwiceActsOnceAndALimitHoldsUntilItsPeriodEnds) {
  Packet advert = op::BuyItem.request.Encode({.shopId = kAdvertGems});
  // The id marks both sendings as the same request, so the server can answer the second without
  // acting again.
  CacheId::Set(advert, 11);
  game->Send(advert);
  const auto first = game->Await(op::BuyItem.reply);
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  game->Send(advert);
  EXPECT_EQ(game->Await(op::BuyItem.reply).cash, first.cash);
  // 50 gems at the start and 5 from the advert, given once although the request was sent twice.
  EXPECT_EQ(player.Info().cash, 55);

  // The counter goes to 2 and not 3: the request sent again was not counted.
  EXPECT_EQ(Buy(kAdvertGems).buyInfo.counter, 2);
  // Three adverts in all make 50 + 3 * 5 = 65, and the fourth is over the day's limit.
  EXPECT_EQ(Buy(kAdvertGems).cash, 65);
  EXPECT_EQ(RefuseBuy(kAdvertGems), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  PassDays(1);
  EXPECT_EQ(Buy(kAdvertGems).buyInfo.counter, 1);
}

// A refusal comes under no listed op, so the client gives a request refused once the same id when it sends it anew.
// Sent again after a cut, it is answered with the refusal; sent anew once it has become sound, it is carried out.
TEST_F(Shop, ARequestRefusedOnceIsCarriedOutWhenSentAnewWithTheSameIdOnceItIsSound) {
  // Uses up the day's limit of three, so that the request below is refused at first.
  for (int advert = 0; advert < 3; ++advert) Buy(kAdvertGems);
  Packet advert = op::BuyItem.request.Encode({.shopId = kAdvertGems});
  CacheId::Set(advert, 12);
  EXPECT_EQ(game->Refusal(advert), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  // The request would be accepted from here on, which is what makes the remembered refusal below
  // visible.
  PassDays(1);
  EXPECT_EQ(game->Refusal(advert), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT) << "sent again after a cut";

  const int64_t gems = player.Info().cash;
  // The same packet for the third time, now without a reconnect before it: it counts as new and is
  // carried out, as the first purchase of the new day.
  game->Send(advert);
  EXPECT_EQ(game->Await(op::BuyItem.reply).buyInfo.counter, 1);
  EXPECT_GT(player.Info().cash, gems);
}

TEST_F(Shop, ChestsGrowDearerUntilTheHalfDayEndsAndTheFreeOneCoolsDown) {
  for (int packs = 0; packs < 4; ++packs) Buy(kGoldPack);
  // Drops the pushes of the gold packs, so that the check below sees those of the chest.
  game->TakeEvents();
  const auto first = Buy(kSilverChest);
  EXPECT_EQ(first.gachaId, 40100002u);
  EXPECT_FALSE(first.buyItemList.empty());
  EXPECT_FALSE(game->TakeEvents().empty()) << "The contents are pushed before the reply";
  const auto second = Buy(kSilverChest);
  int64_t goldInside = 0;
  for (const REWARD_ITEM& content : second.buyItemList) goldInside += content.itemId == 40000001 ? content.stack : 0;
  // The price is found from two balances. The chest may hold gold itself, so that is added back:
  // going from 2000 to 1350 with 100 gold inside means a price of 2000 + 100 - 1350 = 750.
  EXPECT_EQ(first.coin + goldInside - second.coin, 750);
  EXPECT_EQ(Buy(kSilverChest).buyInfo.counter, 3);
  EXPECT_EQ(RefuseBuy(kSilverChest), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  // A chest bought is opened at once, and the journal counts it as the one from a slot.
  const SC_QUEST_LIST quests = game->Ask(op::GetQuestList);
  const auto loot = std::ranges::find(quests.questList, kOpenThreeChests, &QUEST_INFO::questId);
  ASSERT_NE(loot, quests.questList.end());
  // Three silver chests were bought and no slot was opened, so the quest's count of 3 comes from
  // the shop alone.
  EXPECT_EQ(loot->goalState, 3);
  PassDays(0.5);
  // The client keeps a counter until the sync names it, so a counter that has started again is named with 0.
  const auto reset = game->Ask(op::GetEventSync).resetBuyList;
  const auto chests = std::ranges::find(reset, std::string{"GoldChest"}, &BUY_INFO::category);
  ASSERT_NE(chests, reset.end());
  EXPECT_EQ(chests->counter, 0);
  EXPECT_EQ(Buy(kSilverChest).buyInfo.counter, 1);

  const auto free = Buy(kFreeChest);
  // The reply names the moment at which the chest is free again, so the server's time is taken off
  // to get the wait.
  EXPECT_EQ(free.cooltimeInfo.cooltime - free.serverTime, 4 * kTicksPerHour);
  EXPECT_EQ(RefuseBuy(kFreeChest), ErrorCode::SHOP_BUY_ITEM_COOLTIME_INACTIVE);
  // Exactly the four hours, so the chest must be open again at the very end of its wait.
  world.server->calendar().Advance(TimeSpan::FromHours(4));
  EXPECT_EQ(Buy(kFreeChest).shopId, kFreeChest);
}

TEST_F(Shop, OffersAreGivenOnceAndEndForGood) {
  const auto given = Events();
  const auto offer = std::ranges::find(given.eventShop, kKingCatLong, &EVENT_SHOP::shopId);
  ASSERT_NE(offer, given.eventShop.end());
  // The time runs from when the account was given the offer, five days in this case.
  EXPECT_EQ(offer->endTime - given.serverTime, 5 * kTicksPerDay);

  EXPECT_EQ(Buy(kKingCatShort).buyItemList.size(), 3u);
  EXPECT_EQ(RefuseBuy(kKingCatShort), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  PassDays(5);
  // The offer was never bought, so it is the end of its time that refuses it, and not a limit as
  // for the short one above.
  EXPECT_EQ(RefuseBuy(kKingCatLong), ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE);
  EXPECT_EQ(std::ranges::count(Events().eventShop, kKingCatLong, &EVENT_SHOP::shopId), 0);

  EXPECT_EQ(Buy(kSeasonPack).buyItemList.size(), 3u);
  const auto monthly = Buy(kMonthlyPack);
  ASSERT_EQ(monthly.buyBuffList.size(), 1u);
  EXPECT_EQ(monthly.buyBuffList[0].endTime - monthly.serverTime, 30 * kTicksPerDay);
  // The pack's buff still runs, and it cannot be bought a second time until it ends.
  EXPECT_EQ(RefuseBuy(kMonthlyPack), ErrorCode::SHOP_BUY_ITEM_DUPLICATE_BUFF);
}

TEST_F(Shop, TheDailyStockRenewsForAnAdvertThenForGemsAndAnewEachDay) {
  const auto stock = Events().randomShop;
  ASSERT_EQ(stock.size(), 4u);
  const uint32_t bought = stock[0].shopId;
  Buy(bought);
  // A daily offer can be bought once until the stock renews.
  EXPECT_EQ(RefuseBuy(bought), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);

  const int64_t gems = player.Info().cash;
  const auto first = game->Ask(op::RefreshRandomShop, {.adPlay = true});
  EXPECT_EQ(first.shopRefreshCount, 1);
  EXPECT_EQ(first.cash, gems);
  // One offer had been bought, so one counter starts again.
  EXPECT_THAT(first.resetBuyInfo, testing::SizeIs(1));
  game->Ask(op::RefreshRandomShop, {.adPlay = true});
  // The adverts are used up, so this renewal costs 30 gems. The 50 that an account starts with
  // cannot pay that twice, which leads to the refusal below.
  EXPECT_EQ(game->Ask(op::RefreshRandomShop).cash, gems - 30);
  EXPECT_EQ(game->Refusal(op::RefreshRandomShop.request.Encode()), ErrorCode::SHOP_REFRESH_SHORT_GOODS);
  PassDays(1);
  const auto nextDay = Events();
  EXPECT_EQ(nextDay.shopRefreshCount, 0);
  // The stock resets at the turn of a day, whatever time of day it is now.
  EXPECT_EQ(nextDay.dailyShopResetTime % kTicksPerDay, 0);
  EXPECT_GT(nextDay.dailyShopResetTime, nextDay.serverTime);
}

TEST_F(Shop, TheDealerComesWithAPurchaseSellsOnceAndLeaves) {
  Buy(kGoldPack);
  const auto state = game->Ask(op::GetEventSync).gambleShopInfo;
  ASSERT_TRUE(state.active);
  const auto stock = game->Ask(op::EnterGambleShop);
  ASSERT_GE(stock.gambleShop.size(), 3u);
  EXPECT_TRUE(stock.freeGamble);

  const int64_t gold = player.Info().coin;
  // Index 0 is the offer of everything at once, so the single goods begin at index 1.
  const auto free = game->Ask(op::BuyGambleBuyItem, {stock.gambleShop[1].shopId});
  EXPECT_EQ(free.coin, gold);
  // The free draw is spent by this purchase.
  EXPECT_FALSE(free.freeGamble);
  EXPECT_EQ(game->Refusal(op::BuyGambleBuyItem.request.Encode({stock.gambleShop[1].shopId})),
            ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  const auto all = game->Ask(op::BuyGambleBuyItem, {stock.gambleShop[0].shopId});
  // Buying everything leaves out the offer itself and the good already bought: with 6 entries, 4
  // are handed out.
  EXPECT_EQ(all.gambleShop.size(), stock.gambleShop.size() - 2);
  EXPECT_EQ(game->Refusal(op::BuyGambleBuyItem.request.Encode({stock.gambleShop[0].shopId})),
            ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  // The dealer does not sell what belongs to the catalogue, just as the catalogue refuses the
  // dealer's goods.
  EXPECT_EQ(game->Refusal(op::BuyGambleBuyItem.request.Encode({kGoldPack})), ErrorCode::DEBUG_MESSAGE);

  // Accepted now that goods have been bought; the same request before a purchase is among the
  // refusals above.
  const auto redrawn = game->Ask(op::RefreshGambleShop, {.adPlay = true});
  EXPECT_EQ(redrawn.refreshCount, 1);
  EXPECT_TRUE(redrawn.gambleShop.at(1).status);
  const auto left = game->Ask(op::ExitGambleShop).gambleShopInfo;
  EXPECT_FALSE(left.active);
  // A purchase brought the dealer at first, but one made right after the dealer has left does not.
  Buy(kGoldPack);
  EXPECT_EQ(game->Refusal(op::EnterGambleShop.request.Encode()), ErrorCode::GAMBLESHOP_NOT_OPEN);
}

// One variant of the dealer alone, so that the dealer who comes is that one, with goods of a gem or a gold a piece.
const tables::DataTable& OneDealerTables(bool isVisible) {
  // Both variants are built on the first call, whichever is asked for, and kept for the worlds
  // that point to them.
  static const auto open = EditedTables({
      {"ShopGamble",
       "visible,renewCondition,buyallCondition,buyallCostValue,adsCount,keepTime,reopenCoolTime,freeSlot\n"
       "1,1,0,150,2,10800,21600,1",
       true},
      {"ShopList", "shopId,price\n60090012,1\n60090013,1\n60090014,1\n60090015,1\n60090016,1"},
  });
  static const auto covered = EditedTables({
      {"ShopGamble",
       "visible,renewCondition,buyallCondition,buyallCostValue,adsCount,keepTime,reopenCoolTime,freeSlot\n"
       "0,1,0,250,1,10800,21600,1",
       true},
      {"ShopList", "shopId,price\n60090002,1\n60090003,1\n60090004,1\n60090005,1\n60090006,1"},
  });
  return isVisible ? *open : *covered;
}

// A client shows the open dealer's goods in their order and the covered dealer's shuffled, offering the one it shows
// first free: so the open dealer's first good is free whenever it is bought, and the covered dealer's first draw.
TEST(ShopDealer, TheOpenDealersFirstGoodAndTheCoveredDealersFirstDrawAreFree) {
  // The places in the stock that are bought first and second, and whether the first of them is the
  // free one. The open dealer's place 2 is paid and place 1 free; the covered dealer's place 5 is
  // free as the first draw and place 2 then paid.
  struct Case {
    bool isVisible;
    size_t first, second;
    bool isFirstFree;
  };
  for (const Case& each : {Case{true, 2, 1, false}, Case{false, 5, 2, true}}) {
    SCOPED_TRACE(each.isVisible ? "the open dealer" : "the covered dealer");
    // A new folder and world for each dealer, so that the second case does not meet the purchases
    // of the first.
    TemporaryFolder folder;
    TestWorld world{{.store = folder / "db", .tables = &OneDealerTables(each.isVisible)}};
    TestPlayer& player = world.AddPlayer();
    player.game->Ask(op::BuyItem, {.shopId = kGoldPack});
    const auto stock = player.game->Ask(op::EnterGambleShop);
    ASSERT_EQ(stock.visible, each.isVisible);
    // Five goods and, in front of them, the offer of all at once.
    ASSERT_EQ(stock.gambleShop.size(), 6u);
    ASSERT_TRUE(stock.freeGamble);

    // The open dealer sells for gems, the covered one for gold.
    const auto money = [&](int64_t coin, int64_t cash) { return each.isVisible ? cash : coin; };
    const SC_PLAYER_INFO info = player.Info();
    const int64_t before = money(info.coin, info.cash);
    const GAMBLE_SHOP& first = stock.gambleShop[each.first];
    const auto bought = player.game->Ask(op::BuyGambleBuyItem, {first.shopId});
    const int64_t paidFirst = each.isFirstFree ? 0 : first.price;
    EXPECT_EQ(money(bought.coin, bought.cash), before - paidFirst);
    // The free good is still to be had if the first purchase was paid for.
    EXPECT_EQ(bought.freeGamble, !each.isFirstFree);
    const GAMBLE_SHOP& second = stock.gambleShop[each.second];
    const auto next = player.game->Ask(op::BuyGambleBuyItem, {second.shopId});
    // Exactly one of the two purchases has been paid by now, the first with the open dealer and
    // the second with the covered one.
    EXPECT_EQ(money(next.coin, next.cash), before - paidFirst - (each.isFirstFree ? second.price : 0));
    EXPECT_FALSE(next.freeGamble);
  }
}

TEST_F(Shop, ACraftPaysOnceAndAnOwnedCardComesBackAsCrystals) {
  constexpr int kDaysToWait = 20;
  // The stock changes from day to day, so the test moves on until the crystals are offered. It
  // gives up after twenty days, and the purchase below then fails.
  for (int day = 0; day < kDaysToWait; ++day) {
    const auto stock = Events().randomShop;
    if (std::ranges::find(stock, kCrystalsForGold, &RANDOM_SHOP::shopId) != stock.end()) break;
    PassDays(1);
  }
  Buy(kCrystalsForGold);
  game->TakeEvents();
  const auto crafted = game->Ask(op::RequestCardCraft, {.craftId = 1});
  EXPECT_EQ(crafted.craftCount, 2);
  EXPECT_NE(crafted.rewardItem.itemId, 0u);
  // 100 for the crystals and 200 for the craft.
  EXPECT_EQ(player.Info().coin, 500 - 100 - 200);
  const auto items = player.Units().extraItemList;
  const auto crystals = std::ranges::find(items, kCrystal, &ITEM_INFO::itemId);
  ASSERT_NE(crystals, items.end());
  // 20 crystals were bought and 10 spent. A card already owned gives 5 back, so 10 or 15 are left,
  // depending on what the craft drew.
  EXPECT_EQ(crystals->stack, 20 - 10 + (crafted.IsNewItem() ? 0 : 5));
}

TEST_F(Shop, ALimitBreakRaisesOnePieceAndThenTheRestOfTheSet) {
  const auto raised = game->Ask(op::UnlockEquipLimit, {.itemId = kHero});
  // The first step lifts the piece from 0 to 2 with a chance of 100, so the outcome is certain; it
  // costs 100 gold.
  EXPECT_EQ(raised.updatedEquip.maxGrade, 2);
  EXPECT_EQ(player.Info().coin, 400);
  const auto second = game->Ask(op::UnlockEquipLimit, {.itemId = kHero});
  // The tables have a second step, from 2 to 4, but the next break goes to another piece that is
  // still at 0, and not to the one just raised.
  EXPECT_NE(second.updatedEquip.itemId, raised.updatedEquip.itemId);
  EXPECT_EQ(second.updatedEquip.maxGrade, 2);
}

TEST_F(Shop, SkinsAreSoldOnceToWhoeverHasTheHero) {
  const auto bought = game->Ask(op::BuySkin, {kEmberSkin});
  // 50 gems less the skin's 20. The hero it belongs to is among those the tables give at the
  // start.
  EXPECT_EQ(bought.cash, 30);
  EXPECT_THAT(player.Units().skinList, testing::Contains(static_cast<int32_t>(kEmberSkin)));
  EXPECT_EQ(game->Refusal(op::BuySkin.request.Encode({kEmberSkin})), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
}

TEST_F(Shop, AWalletPaysTheDayPriceAndAStalePriceIsAnsweredWithTheNewOne) {
  EXPECT_FALSE(game->Ask(op::RequestNFTInfo).linkedWallet);
  EXPECT_EQ(game->Ask(op::RequestNFTPurchaseGem, {kDiamondGems, 10}).error, 1003);
  // Once the password has been asked for, the next look at the wallet finds it linked.
  EXPECT_EQ(game->Ask(op::RequestAuthOTP).otp.size(), 6u);
  const auto wallet = game->Ask(op::RequestNFTInfo);
  ASSERT_TRUE(wallet.linkedWallet);
  // The price of the day, which the purchase must name; a different one is answered with an error
  // and the current prices.
  const int32_t price = wallet.productInfos.at(kDiamondGems);

  // Clears earlier pushes, so that the balance awaited below is the one from this purchase.
  game->TakeEvents();
  const auto bought = game->Ask(op::RequestNFTPurchaseGem, {kDiamondGems, price});
  EXPECT_EQ(bought.errorCode, NFTErrorCode::Success);
  EXPECT_EQ(bought.dia, wallet.diamond - price);
  EXPECT_EQ(game->Await(op::ResourceInfo).updatedResource.point, 50 + 60);

  // The same purchase again is a second one, but not when it comes again after an attach.
  EXPECT_EQ(game->Ask(op::RequestNFTPurchaseGem, {kDiamondGems, price}).dia, bought.dia - price);
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  // The balance is one price below the first purchase, not two: after an attach the same request
  // is taken for the previous one sent again.
  EXPECT_EQ(game->Ask(op::RequestNFTPurchaseGem, {kDiamondGems, price}).dia, bought.dia - price);

  PassDays(1);
  // Read after the day has passed, as the turn of the day itself changes the daily stock.
  const std::string before = Holdings();
  const auto stale = game->Ask(op::RequestNFTPurchaseGem, {kDiamondGems, price});
  EXPECT_EQ(stale.errorCode, NFTErrorCode::Error);
  EXPECT_EQ(stale.error, 1001);
  EXPECT_NE(stale.productInfos.at(kDiamondGems), price);
  EXPECT_EQ(Holdings(), before);
  // The diamonds are as the second purchase left them, so the stale request took nothing.
  EXPECT_EQ(game->Ask(op::RequestNFTInfo).diamond, bought.dia - price);
}

TEST_F(Shop, ASaleRunsOverTheWeekendAndAddsItsBonusToWhatIsBought) {
  PassToTheWeekend();
  // The weekend was reached at its very start, so two days lead exactly to the start of Monday.
  PassDays(2);  // To the Monday after, when no sale runs.
  const auto refuseSale = [&] {
    return game->Refusal(op::BuyItem.request.Encode({.shopId = kSackOfGold, .applySale = true}));
  };
  EXPECT_EQ(refuseSale(), ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);
  EXPECT_THAT(Events().saleShop, testing::IsEmpty());

  PassToTheWeekend();
  const auto events = Events();
  ASSERT_EQ(events.saleShop.size(), 1u);
  EXPECT_EQ(events.saleShop[0].shopId, kSackOfGold);
  EXPECT_EQ(events.saleShop[0].endTime % (7 * kTicksPerDay), 0) << "It ends with the week";
  EXPECT_LE(events.saleShop[0].endTime - events.serverTime, 2 * kTicksPerDay);
  EXPECT_THAT(game->Ask(op::GetEventSync).saleShop, testing::SizeIs(1));
  const auto bought = game->Ask(op::BuyItem, {.shopId = kSackOfGold, .applySale = true});
  ASSERT_EQ(bought.buyItemList.size(), 1u);
  // 5000 gold and a fifth more for the sale; the price stays at 45 gems.
  EXPECT_EQ(bought.buyItemList[0].stack, 5000 + 1000);
  EXPECT_EQ(bought.cash, 50 - 45);
  EXPECT_EQ(player.Info().coin, 500 + 6000);

  // Again the start of Monday, this time after a sale that did run.
  PassDays(2);
  EXPECT_EQ(refuseSale(), ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);
}

TEST_F(Shop, AGuildBuffLowersTheDailyPriceAndLetsAChestBeBoughtMoreOften) {
  const auto stock = Events().randomShop;
  ASSERT_FALSE(stock.empty());
  const uint32_t daily = stock[0].shopId;
  EXPECT_EQ(game->Refusal(op::BuyItem.request.Encode({.shopId = daily, .applyBuff = true})),
            ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE);

  // Raises the gold before the guild takes 300 of it, so that enough is left for the daily offer.
  Buy(kGoldPack);
  FoundGuildWithBuff(player, kDailyShopBuff);
  // Read after the guild has been paid for, so that the difference below is the price of the offer
  // alone.
  const SC_PLAYER_INFO before = player.Info();
  const auto bought = game->Ask(op::BuyItem, {.shopId = daily, .applyBuff = true});
  const tables::ShopList& row = *ShopTables().shopItemTable().FindItem(daily);
  const int64_t price = ToInt<int64_t>(row.price);
  // The 5 percent is rounded down before it is taken off: a price of 150 loses 7 and costs 143.
  const int64_t paid = price - price * 5 / 100;
  // The offer in stock differs, so the table decides whether the price was paid in gold or gems.
  const bool isGold = row.payItem == 40000001;
  EXPECT_EQ(isGold ? before.coin - bought.coin : before.cash - bought.cash, paid);
  EXPECT_EQ(game->Refusal(op::BuyItem.request.Encode({.shopId = kSackOfGold, .applyBuff = true})),
            ErrorCode::SHOP_BUY_ITEM_CLOSED_SALE)
      << "A guild buff lowers no other price";

  // A second founder, whose guild has the chest's buff in place of the one for the daily shop.
  TestPlayer& other = world.AddPlayer();
  FoundGuildWithBuff(other, kVictoryBuff);
  for (int pack = 0; pack < 4; ++pack) other.game->Ask(op::BuyItem, {.shopId = kGoldPack});
  for (int chest = 0; chest < 3; ++chest) other.game->Ask(op::BuyItem, {.shopId = kSilverChest, .applyBuff = true});
  // The limit of three holds again as soon as the request does not ask for the buff; with it, the
  // fourth chest below is sold.
  EXPECT_EQ(other.game->Refusal(op::BuyItem.request.Encode({.shopId = kSilverChest})),
            ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  const auto fourth = other.game->Ask(op::BuyItem, {.shopId = kSilverChest, .applyBuff = true});
  EXPECT_EQ(fourth.buyInfo.counter, 4);
}

TEST_F(Shop, TheMonthlyPackMailsItsGiftOnceADayForThirtyDays) {
  int64_t mailed = 0;
  // Gifts come with the shop's requests; the event sync asks often enough.
  const auto gifts = [&] {
    game->Ask(op::GetEventSync);
    for (const Packet& event : game->TakeEvents()) {
      const auto sync = op::MailSync.Decode(event);
      if (!sync) continue;
      mailed += std::ranges::count_if(
          sync->mailList, [](const MAIL_INFO& mail) { return mail.itemId == kGem && mail.itemStack == 20; });
    }
    return mailed;
  };
  Buy(kMonthlyPack);
  EXPECT_EQ(gifts(), 1) << "The day of the purchase is paid at once";
  EXPECT_EQ(gifts(), 1);
  PassDays(1);
  EXPECT_EQ(gifts(), 2);
  PassDays(45);
  // 1 + 1 + 45 would be 47 days, but the pack ends at 30 gifts.
  EXPECT_EQ(gifts(), 30) << "Days missed are paid, but no more than the pack runs";
  // Accepted because the first pack has run out; while it ran, this would be refused as a
  // duplicate.
  Buy(kMonthlyPack);
  EXPECT_EQ(gifts(), 31) << "Bought again, it pays again";
}

// The gift of the day comes with the purchase as a mail sync, which adds its mails to the client's list. Sent again
// after a restart, the purchase is answered as before, but without the account's pushes: the reload has listed the
// mail already.
TEST_F(Shop, APurchaseSentAgainAfterAReloadDoesNotMailItsGiftAgain) {
  // Told by item and amount, as other mails may arrive in the same sync.
  const auto isGift = [](const MAIL_INFO& mail) { return mail.itemId == kGem && mail.itemStack == 20; };
  Packet purchase = op::BuyItem.request.Encode({.shopId = kMonthlyPack});
  CacheId::Set(purchase, 5);
  game->Send(purchase);
  const auto bought = game->Await(op::BuyItem.reply);
  // The pushes of the first answer are dropped, as if lost in the cut, so that those sent again
  // can be counted.
  game->TakeEvents();

  // Sent again after a cut to the server as it runs.
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  game->Send(purchase);
  // The same server time as before shows that the stored answer came back and no second purchase
  // was made.
  EXPECT_EQ(game->Await(op::BuyItem.reply).serverTime, bought.serverTime);
  const auto mailSyncs = [&] {
    return std::ranges::count_if(game->TakeEvents(), [&](const Packet& event) {
      const auto sync = op::MailSync.Decode(event);
      return sync && std::ranges::any_of(sync->mailList, isGift);
    });
  };
  EXPECT_EQ(mailSyncs(), 1) << "Without a reload, the client has not heard of the mail";

  world.Restart();
  // The client asks to attach but is told to load, as the server has started anew since.
  ASSERT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load);
  EXPECT_EQ(std::ranges::count_if(game->Ask(op::GetMailList).mailList, isGift), 1);
  // The last list of a reload; once it has been asked for, the reload can count as complete.
  game->Ask(op::GetRivalRankingList);
  game->TakeEvents();
  game->Send(purchase);
  EXPECT_EQ(game->Await(op::BuyItem.reply).serverTime, bought.serverTime);
  const auto pushes = game->TakeEvents();
  // Looks for pushes of any kind in the range that carries the account's state, not just for the
  // mail.
  EXPECT_FALSE(std::ranges::any_of(pushes, [](const Packet& event) {
    return OpCodeOf(event) >= Type::PK_ITEM_INFO && OpCodeOf(event) <= Type::PK_PLAYER_LEVEL;
  })) << "The reload has given the account as the purchase left it";
}

// A cut may come in the midst of the reload after a restart, or take the answer given again. The attach after the
// first loads the account again, as the lists asked so far leave the rest as it stood before the restart, until the
// client is known to have had the last of them; and the
// purchase, sent again after either, comes without the pushes of what the reload has listed, until a new request.
TEST_F(Shop, ACutDuringTheReloadOrAfterTheAnswerGivenAgainLoadsTheAccountWholeAndMailsNoGiftAgain) {
  // Counts the account's pushes and takes them away, so a later call starts from nothing.
  const auto pushes = [&] {
    return std::ranges::count_if(game->TakeEvents(), [](const Packet& event) {
      return OpCodeOf(event) >= Type::PK_ITEM_INFO && OpCodeOf(event) <= Type::PK_PLAYER_LEVEL;
    });
  };
  const auto sendAgain = [&](const Packet& purchase, const SC_SHOP_BUY_ITEM& bought) {
    // Clears what came before, so that a following count holds just what accompanies the answer
    // given again.
    game->TakeEvents();
    game->Send(purchase);
    EXPECT_EQ(game->Await(op::BuyItem.reply).serverTime, bought.serverTime);
  };
  Packet purchase = op::BuyItem.request.Encode({.shopId = kMonthlyPack});
  CacheId::Set(purchase, 5);
  game->Send(purchase);
  const auto bought = game->Await(op::BuyItem.reply);

  world.Restart();
  ASSERT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load);
  // One of the reload's lists and no more, so the next attach finds the reload unfinished.
  game->Ask(op::GetPlayerInfo);
  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load)
      << "The reload was cut short";
  game->Ask(op::GetMailList);
  game->Ask(op::GetRivalRankingList);
  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load)
      << "The rivals may have been lost on their way";
  game->Ask(op::GetRivalRankingList);
  // The last argument tells the server that the client received the final list. Without it, the
  // attach above had to load again although the same list had been asked for.
  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach, true), RegisterType::Attach)
      << "The client shows that it had them";
  sendAgain(purchase, bought);
  EXPECT_EQ(pushes(), 0);
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  sendAgain(purchase, bought);
  EXPECT_EQ(pushes(), 0) << "The answer given again was lost; the account is still as the reload gave it";

  // A new request with an id of its own ends the state in which pushes are held back, so its
  // answer brings them when it is given again.
  Packet next = op::BuyItem.request.Encode({.shopId = kGoldPack});
  CacheId::Set(next, 6);
  game->Send(next);
  const auto nextBought = game->Await(op::BuyItem.reply);
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  sendAgain(next, nextBought);
  EXPECT_GT(pushes(), 0) << "The client has not heard of the new purchase";
}

}  // namespace
}  // namespace orvane::test
