/*
 * Plays a client against a test server to check forts that craft rewards over time, a market that
 * sells goods, the refusals of both, and a boost paid in pieces. Edited tables make grades and
 * goods cheap and craft yields fixed, so the expected gold and pieces can be worked out by hand.
 * The fixture gives each test a new world with one player whose camp and mine are already at grade
 * 3. Requests go over that player's link, and results are read from the reply or from a fresh
 * query. Tests advance the server's calendar instead of waiting.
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

namespace orvane::test {
namespace {

using namespace protocol;

constexpr uint32_t kCamp = 10400001;    // Crafts.
constexpr uint32_t kCrypt = 10400002;   // Crafts.
constexpr uint32_t kMine = 10400004;    // Trades.
constexpr uint32_t kChapel = 10400003;  // Its grade 2 costs more gold than a new account has.
constexpr uint32_t kForge = 10400005;   // Its grade 2 needs pieces.
// The fixture's four upgrades already take 4 * 50 = 200 gold. What is left must pay for at least
// one good but not for all that a deal offers, since the tests need both a purchase and an empty
// purse.
constexpr int32_t kGoodPrice = 200;
constexpr uint32_t kBox = 60110017;  // A chest among the market's goods, free here.
constexpr uint32_t kOpenThreeChests = 70040004;
constexpr uint32_t kCampBoost = 60120001;
constexpr uint32_t kGold = 40000001;
constexpr int64_t kTick = kTicksPerHour;

// Grades 2 and 3 of the camp, the crypt and the mine free of pieces, so that a new account's gold opens their
// workshops; every tick of the camp yields five of its own pieces, the first storeroom level is free, and every good of
// a market costs as much gold as the account has after two purchases of it.
std::string EditedGrades() {
  // The chapel's grade asks for gold and no pieces, so its refusal can only be about gold. The
  // forge has no row here, because its test needs the price in pieces to stay.
  std::string csv = "id,grade,usePiece,priceGold\n10400003,2,0,99999\n";
  for (const uint32_t fort : {kCamp, kCrypt, kMine}) csv += fmt::format("{0},2,0,50\n{0},3,0,50\n", fort);
  return csv;
}

std::string EditedGoods() {
  std::string csv = "shopId,payItem,price\n";
  // The loop stops before the box, giving 16 rows such as "60110001,40000001,200". The box gets
  // its own row at price 0 below, so a test can buy it whatever gold is left.
  for (uint32_t shopId = 60110001; shopId < kBox; ++shopId) csv += fmt::format("{},{},{}\n", shopId, kGold, kGoodPrice);
  return csv + fmt::format("{},{},0\n", kBox, kGold);
}

const tables::DataTable& FortTables() {
  // Built on the first call and then kept for the whole run, because every world holds a pointer
  // to these tables. The craft row has min and max both 5, which takes chance out of the yield.
  static const auto tables = EditedTables({
      {"BaseUpgrade", EditedGrades()},
      {"ShopList", EditedGoods()},
      {"BaseCraftGachaTable", "gachaCode,rewardIconNumber,itemId,min,max,rate\n10400001,5,10400001,5,5,1", true},
      {"BaseCraftOption", "option,level,upgradePiece\nExtend,1,0"},
      StartingWith({10100004, 10100005, 10100006, kCrypt, kMine, kChapel, kForge}),
  });
  return *tables;
}

struct Forts : testing::Test {
  // Two upgrades per fort lead through grade 2 to grade 3. The crypt is left at its starting grade
  // on purpose: the refusals use it as a fort whose workshop and market are closed.
  Forts() {
    for (const uint32_t fort : {kCamp, kCamp, kMine, kMine}) game->Ask(op::UpgradeUnit, {.itemId = fort});
  }

  // Three zeros in place of heroes stop a running craft. This expects an answer; use StartRequest
  // with Refusal where the server should decline.
  SC_BASE_CRAFT_START Start(uint32_t fort, std::vector<int32_t> heroes) {
    return game->Ask(op::ReqBaseCraftStart, {fort, std::move(heroes)});
  }
  SC_BASE_CRAFT_END Collect(uint32_t fort) { return game->Ask(op::ReqBaseCraftEnd, {fort}); }
  // Gives an empty record when the mine has no market, so callers that take a good by position
  // rely on the mine being open. The result is a copy and does not follow later purchases; ask
  // again to see them.
  BASE_SHOP_INFO Market() {
    const auto markets = game->Ask(op::GetBaseShopInfoAll).baseShopInfo;
    const auto mine = std::ranges::find(markets, kMine, &BASE_SHOP_INFO::baseId);
    return mine == markets.end() ? BASE_SHOP_INFO{} : *mine;
  }
  // The fort must be among the player's forts, as the search result is read without a check.
  int32_t PiecesOf(uint32_t fort) {
    const auto forts = player.Units().blockList;
    return std::ranges::find(forts, fort, &UNIT_INFO::itemId)->piece;
  }
  // Fractions count: 3.5 hours moves the calendar three and a half ticks.
  void PassHours(double hours) { world.server->calendar().Advance(TimeSpan::FromHours(hours)); }

  // Everything that these requests may change, as one text, so that a refusal can be shown to have changed nothing.
  std::string Holdings() {
    // Reads through fresh queries, so the text shows the server's state and not something
    // remembered by the client. A new kind of request in the refusal list may need its own lines
    // here, or its side effects go unnoticed.
    const SC_PLAYER_INFO info = player.Info();
    const SC_UNIT_LIST units = player.Units();
    std::string text = fmt::format("gold {} gems {}\n", info.coin, info.cash);
    for (const auto& fort : units.blockList)
      text += fmt::format("fort {} {} {}\n", fort.itemId, fort.grade, fort.piece);
    for (const auto& craft : units.craftList) {
      text += fmt::format("craft {} {} {} {} {}\n", craft.baseId, craft.equipId, craft.updateTime,
                          fmt::join(craft.equipChrList, ";"), fmt::join(craft.craftOptions, ";"));
    }
    for (const auto& card : units.cardList) text += fmt::format("card {}\n", card.itemId);
    const BASE_SHOP_INFO market = Market();
    text += fmt::format("market {} {}\n", market.season, market.resetTime);
    for (const auto& good : market.baseShop) text += fmt::format("good {} {}\n", good.shopId, good.status);
    return text;
  }

  // The order of these members matters. The world keeps its store in the folder, so the folder is
  // made first and removed last, and the two references need the world to exist.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &FortTables()}};
  TestPlayer& player = world.AddPlayer();
  // Refers to the optional and not to the link inside it, so after a reconnect the tests use
  // whichever link the player holds then.
  std::optional<TestLink>& game = player.game;
};

struct FortRefusal {
  const char* what;
  // May first bring the world into the state that the case needs, then returns the packet to be
  // refused without sending it.
  std::function<Packet(Forts&)> request;
  ErrorCode code;
};

Packet StartRequest(uint32_t fort, std::vector<int32_t> heroes) {
  return op::ReqBaseCraftStart.request.Encode({fort, std::move(heroes)});
}

TEST_F(Forts, EveryRefusalChangesNothing) {
  // The cases share one world and run in this order, so later ones build on earlier ones. The
  // craft begun in "a craft that runs already" is the one collected too early next, and the case
  // after that stops it. Take care when moving or inserting a case.
  const std::vector<FortRefusal> refusals{
      {"a grade without its pieces", [](Forts&) { return op::UpgradeUnit.request.Encode({.itemId = kForge}); },
       ErrorCode::UPGRADE_UNIT_SHORT_PIECE},
      {"a grade without its gold", [](Forts&) { return op::UpgradeUnit.request.Encode({.itemId = kChapel}); },
       ErrorCode::UPGRADE_UNIT_SHORT_GOLD},
      {"a discount that does not run",
       [](Forts&) { return op::UpgradeUnit.request.Encode({.itemId = kCamp, .checkEvent = true}); },
       ErrorCode::DISCOUNT_EVENT_INACTIVE},
      {"an option without its pieces",
       [](Forts&) { return op::UpgradeCraftOption.request.Encode({.itemId = kCamp, .optionIndex = 1}); },
       ErrorCode::UPGRADE_UNIT_SHORT_PIECE},
      {"an option that the fort lacks",
       [](Forts&) { return op::UpgradeCraftOption.request.Encode({.itemId = kCamp, .optionIndex = 3}); },
       ErrorCode::DEBUG_MESSAGE},
      {"a craft in a fort below its workshop's grade",
       [](Forts&) { return StartRequest(kCrypt, {10100001, 10100002, 10100003}); },
       ErrorCode::BASE_CRAFT_START_EMPTY_HERO},
      {"a craft in a market", [](Forts&) { return StartRequest(kMine, {10100001, 10100002, 10100003}); },
       ErrorCode::BASE_CRAFT_START_EMPTY_HERO},
      {"a craft with two heroes", [](Forts&) { return StartRequest(kCamp, {10100001, 10100002, 0}); },
       ErrorCode::BASE_CRAFT_START_EMPTY_HERO},
      {"a craft with four heroes", [](Forts&) { return StartRequest(kCamp, {10100001, 10100002, 10100003, 10100004}); },
       ErrorCode::BASE_CRAFT_START_OVER_HERO},
      {"a hero that does not exist", [](Forts&) { return StartRequest(kCamp, {10100001, 10100002, 99}); },
       ErrorCode::BASE_CRAFT_START_EMPTY_HERO},
      {"a hero twice", [](Forts&) { return StartRequest(kCamp, {10100001, 10100002, 10100001}); },
       ErrorCode::BASE_CRAFT_START_USED_HERO},
      {"a craft that runs already",
       [](Forts& forts) {
         forts.Start(kCamp, {10100001, 10100002, 10100003});
         return StartRequest(kCamp, {10100004, 10100005, 10100006});
       },
       ErrorCode::BASE_CRAFT_START_ALREADY_CRAFT},
      {"a collection before the first tick", [](Forts&) { return op::ReqBaseCraftEnd.request.Encode({kCamp}); },
       ErrorCode::BASE_CRAFT_END_COOLDOWN_TIME},
      {"a collection of a stopped craft",
       [](Forts& forts) {
         forts.Start(kCamp, {0, 0, 0});
         // Two full ticks pass, so the refusal comes from the stopped craft and not from too short
         // a wait. Two hours also stay below the eight after which the market may be refreshed,
         // which the next case depends on.
         forts.PassHours(2);
         return op::ReqBaseCraftEnd.request.Encode({kCamp});
       },
       ErrorCode::BASE_CRAFT_END_NONE_START},
      {"a refresh before the market's time", [](Forts&) { return op::RefreshBaseShop.request.Encode({kMine}); },
       ErrorCode::BASESHOP_REFRESH_INACTIVE},
      {"a market that is not open", [](Forts&) { return op::RefreshBaseShop.request.Encode({kCrypt}); },
       ErrorCode::BASESHOP_NOT_OPEN},
      {"a good of another deal",
       [](Forts& forts) {
         const BASE_SHOP_INFO market = forts.Market();
         // No refresh happens in this test, so the season is 1 and the request names season 0. The
         // good itself is on offer; the season alone is wrong.
         return op::BuyBaseItem.request.Encode({kMine, market.baseShop.front().shopId, market.season - 1});
       },
       ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE},
      {"a good that is not on sale",
       [](Forts& forts) { return op::BuyBaseItem.request.Encode({kMine, kCampBoost, forts.Market().season}); },
       ErrorCode::SHOP_BUY_ITEM_EVENT_INACTIVE},
      {"a good sold out",
       [](Forts& forts) {
         const BASE_SHOP_INFO market = forts.Market();
         // The first purchase succeeds and belongs to the setup. The same request then meets a
         // good whose single sale is used up.
         forts.game->Ask(op::BuyBaseItem, {kMine, market.baseShop[2].shopId, market.season});
         return op::BuyBaseItem.request.Encode({kMine, market.baseShop[2].shopId, market.season});
       },
       ErrorCode::SHOP_BUY_ITEM_BUYLIMIT},
      {"a good beyond the purse",
       [](Forts& forts) {
         const BASE_SHOP_INFO market = forts.Market();
         for (const BASE_SHOP& good : market.baseShop) {
           const Packet buy = op::BuyBaseItem.request.Encode({kMine, good.shopId, market.season});
           // A good already sold, such as the one from the previous case, would be refused as sold
           // out and hide the refusal wanted here.
           if (!good.status) continue;
           // Buys until the gold falls short of a price, then hands back that purchase unsent. The
           // free box can never be the one returned, since no purse is below 0.
           if (forts.player.Info().coin < good.price) return buy;
           forts.game->Send(buy);
           forts.game->Await(op::BuyBaseItem.reply);
         }
         // Reached if the player can afford the whole deal. Throwing fails the test, where any
         // packet returned here would check the wrong thing.
         throw std::logic_error("The purse holds out");
       },
       ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS},
      {"a boost without its pieces", [](Forts&) { return op::BuyItem.request.Encode({.shopId = kCampBoost}); },
       ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS},
  };
  for (const FortRefusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    // The request is built before the first snapshot, because building it may start crafts, pass
    // hours or buy goods. Taken earlier, the snapshot would blame those changes on the refusal.
    const Packet request = refusal.request(*this);
    const std::string before = Holdings();
    EXPECT_EQ(game->Refusal(request), refusal.code);
    EXPECT_EQ(Holdings(), before);
  }
}

TEST_F(Forts, ACraftStacksARewardEachTickUpToItsLimitAndPaysItOnceAcrossARestart) {
  const auto started = Start(kCamp, {10100001, 10100002, 10100003});
  EXPECT_EQ(started.equipId, kCamp);
  EXPECT_EQ(started.craftFlag, 3);
  EXPECT_EQ(started.updateTime, started.serverTime);

  PassHours(3.5);
  Packet collect = op::ReqBaseCraftEnd.request.Encode({kCamp});
  // The same packet with the same id is sent three times below. That lets the server know the
  // repeats and give its earlier answer instead of a second payment.
  CacheId::Set(collect, 7);
  game->Send(collect);
  const auto first = game->Await(op::ReqBaseCraftEnd.reply);
  ASSERT_EQ(first.rewardItem.size(), 1u);
  EXPECT_EQ(first.rewardItem.front().stack, 15) << "Three ticks of five pieces";
  EXPECT_EQ(first.updateTime, started.updateTime + 3 * kTick) << "The half tick goes on counting";

  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  game->Send(collect);
  EXPECT_EQ(game->Await(op::ReqBaseCraftEnd.reply).updateTime, first.updateTime) << "Answered again, not paid again";
  world.Restart();
  player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  game->Send(collect);
  EXPECT_EQ(game->Await(op::ReqBaseCraftEnd.reply).updateTime, first.updateTime) << "The restart forgot nothing";
  EXPECT_EQ(PiecesOf(kCamp), 15);

  // The storeroom keeps one more; a full stack stops stacking, and the next period starts when it is collected.
  game->Ask(op::UpgradeCraftOption, {.itemId = kCamp, .optionIndex = 0});
  // With the half hour left over, 30.5 ticks have passed, but the stack ends at 9. That pays 9 * 5
  // = 45 pieces, and with the 15 from before the camp has 60.
  PassHours(30);
  const auto full = Collect(kCamp);
  EXPECT_EQ(full.rewardItem.front().stack, 9 * 5);
  EXPECT_EQ(PiecesOf(kCamp), 60);
  EXPECT_EQ(player.Units().craftList.front().updateTime, full.updateTime);
}

TEST_F(Forts, AHeroWorksInOneFortAtATimeUntilItsCraftIsStopped) {
  // Brings the crypt to grade 3 as well, so that the refusal below can only be about the hero that
  // both crafts name.
  for (int grade = 0; grade < 2; ++grade) game->Ask(op::UpgradeUnit, {.itemId = kCrypt});
  Start(kCamp, {10100001, 10100002, 10100003});
  EXPECT_EQ(game->Refusal(StartRequest(kCrypt, {10100003, 10100004, 10100005})), ErrorCode::BASE_CRAFT_START_USED_HERO);

  const auto stopped = Start(kCamp, {0, 0, 0});
  EXPECT_EQ(stopped.equipId, 0u);
  EXPECT_EQ(Start(kCrypt, {10100003, 10100004, 10100005}).equipId, kCrypt);
  const auto crafts = player.Units().craftList;
  // A stopped craft stays in the list with its heroes set to 0, so the camp's entry is still
  // found.
  const auto camp = std::ranges::find(crafts, kCamp, &CRAFT_INFO::baseId);
  EXPECT_THAT(camp->equipChrList, testing::ElementsAre(0, 0, 0));
}

TEST_F(Forts, AMarketSellsEachGoodOnceAndDealsAgainWhenItsTimeHasCome) {
  const BASE_SHOP_INFO market = Market();
  ASSERT_EQ(market.baseShop.size(), 6u);
  EXPECT_EQ(market.season, 1);
  EXPECT_EQ(Market().resetTime, market.resetTime) << "A deal is made once";

  // Skips the free box, as the gold check below expects a price of 200.
  const BASE_SHOP& good =
      *std::ranges::find_if(market.baseShop, [](const BASE_SHOP& good) { return good.shopId != kBox; });
  const int64_t gold = player.Info().coin;
  const auto bought = game->Ask(op::BuyBaseItem, {kMine, good.shopId, market.season});
  EXPECT_EQ(bought.coin, gold - kGoodPrice);
  EXPECT_FALSE(bought.buyItemList.empty());
  const auto after = Market().baseShop;
  EXPECT_FALSE(std::ranges::find(after, good.shopId, &BASE_SHOP::shopId)->status);

  PassHours(8);
  const auto fresh = game->Ask(op::RefreshBaseShop, {kMine});
  EXPECT_EQ(fresh.season, 2);
  EXPECT_TRUE(std::ranges::all_of(fresh.baseShop, &BASE_SHOP::status));
  // The refresh has started a new waiting time, so a second one straight away is refused.
  EXPECT_EQ(game->Refusal(op::RefreshBaseShop.request.Encode({kMine})), ErrorCode::BASESHOP_REFRESH_INACTIVE);
}

TEST_F(Forts, ABoxFromAMarketIsOpenedAndTheReplyCountsWhatItHeld) {
  // Which goods a deal holds is left to chance, so this goes through up to 30 deals, eight hours
  // apart, until the box turns up.
  for (int deal = 0; deal < 30; ++deal) {
    const BASE_SHOP_INFO market = Market();
    if (std::ranges::find(market.baseShop, kBox, &BASE_SHOP::shopId) != market.baseShop.end()) {
      const auto bought = game->Ask(op::BuyBaseItem, {kMine, kBox, market.season});
      EXPECT_FALSE(bought.buyItemList.empty());
      const SC_PLAYER_INFO info = player.Info();
      // The chest's contents are credited during the purchase. The totals in the reply must
      // therefore equal those of a query made afterwards, not just the balance less the price.
      EXPECT_EQ(bought.coin, info.coin);
      EXPECT_EQ(bought.cash, info.cash);
      const SC_QUEST_LIST quests = game->Ask(op::GetQuestList);
      const auto loot = std::ranges::find(quests.questList, kOpenThreeChests, &QUEST_INFO::questId);
      ASSERT_NE(loot, quests.questList.end());
      EXPECT_EQ(loot->goalState, 1) << "a chest opened counts as one from a slot";
      return;
    }
    PassHours(8);
    game->Ask(op::RefreshBaseShop, {kMine});
  }
  FAIL() << "No deal brought the box";
}

TEST_F(Forts, ABoostIsPaidInTheFortsOwnPieces) {
  Start(kCamp, {10100001, 10100002, 10100003});
  // Eight ticks of five pieces give 40. The boost costs 30, which leaves the 10 checked below.
  PassHours(8);
  Collect(kCamp);
  game->TakeEvents();
  const auto boost = game->Ask(op::BuyItem, {.shopId = kCampBoost});
  ASSERT_EQ(boost.buyBuffList.size(), 1u);
  EXPECT_EQ(boost.buyBuffList.front().endTime - boost.buyBuffList.front().startTime, kTicksPerDay);
  EXPECT_EQ(PiecesOf(kCamp), 40 - 30);
  // The 10 pieces left would not pay for a second boost either, so this also shows that a running
  // boost is reported ahead of the missing pieces.
  EXPECT_EQ(game->Refusal(op::BuyItem.request.Encode({.shopId = kCampBoost})), ErrorCode::SHOP_BUY_ITEM_DUPLICATE_BUFF);
}

}  // namespace
}  // namespace orvane::test
