/*
 * Tests single shop entries and their countdown without the shop page around them. Each test sets
 * up money, counters or a table row, puts the entry on an empty screen, and steps frames so that
 * timers and delayed taps can run. State lives in the shared user data, which the entries follow
 * while they are shown, so a test can change it under a visible entry.
 */
#include "lobby/shop/shop_entries.h"

#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/account/account_texts.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "lobby/shop/left_time_ui.h"
#include "lobby/shop/shop_box_data.h"
#include "lobby/shop/shop_common.h"
#include "lobby/shop/shop_templates.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kGemChest = 90001, kGold = 40000001, kGems = 40000002, kHero = 10100002;

/// Shop entries on their own, over one chest that costs gems and may be bought once a half day.
class ShopEntriesTest : public test::ScreenTest {
 protected:
  // The chest costs 50 of item 40000002, the gems, so the tests give 500 to afford it and 10 to
  // fall short.
  ShopEntriesTest()
      : ScreenTest(test::EditedTableFiles({{"ShopList",
                                            "shopId,shopType,EventType,Sell,payType,payItem,price,buyLimitCategory,"
                                            "buyLimit,nameAlias,color\n"
                                            "90001,Gacha,Gacha,1,Item,40000002,50,GemChest,1,ShopSectionChests,"
                                            "SHOP_GEM_CHEST_BOX_EFFECT_COLOR"}})) {
    RegisterShop();
  }

  // The cast rounds down, so a wait can end a step early; the waits therefore leave room, such as
  // 3 seconds for a reset due in 2.
  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep)); }

  ShopBoxData& ShowChest() {
    Node& screen = Show([](theme::Kit&) {});
    ShopBoxData& chest = *Instantiate<ShopBoxData>(ShopBoxData::kPath, &screen);
    chest.SetItem(*Tables().shopItemTable().FindItem(kGemChest));
    Pass(0.2);
    return chest;
  }

  // Purchases are counted by category, so the name has to equal the row's buyLimitCategory; a
  // count of 1 reaches its buyLimit of 1.
  static void SetBought(uint8_t count) { UserData().userEvent.ApplyProtocol(protocol::BUY_INFO{"GemChest", count}); }
};

TEST_F(ShopEntriesTest, ABoughtOutChestOpensOnceTheResetHasClearedItsCounter) {
  SetBought(1);
  UserData().userEvent.HalfDailyShopResetTime = ServerNow() + TimeSpan::FromSeconds(2).ticks;
  ShopBoxData& chest = ShowChest();
  EXPECT_EQ(chest.boxOpen(), ShopBoxData::BoxOpen::Close);

  // The countdown ends before the event sync has brought the reset.
  Pass(3);
  EXPECT_EQ(chest.boxOpen(), ShopBoxData::BoxOpen::Close);
  SetBought(0);
  // Nothing sets the item again here: the entry has to notice the cleared counter by itself within
  // this time.
  Pass(1.5);
  EXPECT_EQ(chest.boxOpen(), ShopBoxData::BoxOpen::Open);
  EXPECT_TRUE(ui::Driver::Shows(Etc("MainMenuSlotOpen") + " 1/1"));
}

TEST_F(ShopEntriesTest, ATapOnAnEntryThatGoesAwayStillTakesTheOverlayDown) {
  UserData().moneyData.ApplyData(0, 500);
  ShopBoxData& chest = ShowChest();
  player.Tap("ShopBox90001");
  ASSERT_TRUE(Loading::Instance().isShown());
  // The entry disappears between the tap and the purchase box, while the overlay raised by the tap
  // is still up.
  chest.SetActive(false);
  Pass(0.3);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_FALSE(ui::Driver::Shows(Etc("ShopPurchaseUi", "50 Gems")));

  // The same tap now runs to its end, which shows that the interrupted one left nothing behind to
  // block it.
  chest.SetActive(true);
  Pass(0.2);
  player.Tap("ShopBox90001");
  Pass(0.3);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_TRUE(ui::Driver::Shows(Etc("ShopPurchaseUi", "50 Gems")));
}

TEST_F(ShopEntriesTest, TooLittleMoneyOffersTheShopInsteadOfBuying) {
  UserData().moneyData.ApplyData(0, 10);
  ShowChest();
  player.Tap("ShopBox90001");
  Pass(0.3);
  // The lack of gems shows only after this OK, when the offer to visit the shop appears.
  player.Tap("OK");
  Pass(0.3);
  EXPECT_TRUE(ui::Driver::Shows(Etc("popupBoxBuySkin")));
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST_F(ShopEntriesTest, TheSoldBoxListsEveryItemWithItsStack) {
  EXPECT_EQ(BoughtItemsText({}), "");
  const std::vector<protocol::REWARD_ITEM> items{{kGold, 500}, {kGems, 20}, {kHero, 1}};
  // The names are looked up, so the expectation holds whatever the content calls these items.
  const std::string gold = ItemNameReturn(kGold), gems = ItemNameReturn(kGems), hero = ItemNameReturn(kHero);
  EXPECT_EQ(BoughtItemsText(items), gold + " x500 " + gems + " x20 " + hero + " x1");
}

/// The gold packs as the content has them: the sack gives a thousand more while it is on sale.
class ShopResourceTest : public test::ScreenTest {
 protected:
  ShopResourceTest() { RegisterShop(); }
};

TEST_F(ShopResourceTest, APackSaysHowMuchItHoldsAndItsBonusBesideTheirCurrency) {
  constexpr uint32_t kStack = 60020001, kSack = 60020002;
  Node& screen = Show([](theme::Kit&) {});
  for (const uint32_t shopId : {kStack, kSack}) {
    Instantiate<ShopResourceData>(ShopResourceData::kPath, &screen)
        ->SetItem(*Tables().shopItemTable().FindItem(shopId));
  }
  StepFrames(2);
  EXPECT_TRUE(ui::Driver::Shows("1,000"));
  EXPECT_TRUE(ui::Driver::Shows("5,000"));
  EXPECT_TRUE(ui::Driver::Shows("+1,000"));
  // The pack's own picture stands once; the figures are shown beside the coin, not beside the pack again.
  const tables::ShopList& sack = *Tables().shopItemTable().FindItem(kSack);
  EXPECT_EQ(sack.shopText1ImageNameInAtlas, "icon_gold");
  EXPECT_EQ(sack.shopText2ImageNameInAtlas, "icon_gold");
  // The stack has no bonus, so its second text names no picture.
  EXPECT_TRUE(Tables().shopItemTable().FindItem(kStack)->shopText2ImageNameInAtlas.empty());
}

TEST_F(ShopEntriesTest, ALeftTimeSaysEachSecondAndThatItIsOverOnce) {
  Ref<ui::Slider> bar;
  Node& screen = Show([&](theme::Kit& ui) { bar = ui.Slider(); });
  LeftTimeUi& timer = *screen.Add<LeftTimeUi>();
  timer.sliderUi = bar;
  std::vector<int32_t> seconds;
  int overs = 0;
  // Both callbacks are set before the start, so that the first report, 3, is recorded.
  timer.onRefreshTime = {kNoOwner, [&](int32_t left) { seconds.push_back(left); }};
  timer.onTimeOver = {kNoOwner, [&] { ++overs; }};
  timer.StartTimer(3);
  Pass(1.5);
  // After 1.5 of 3 seconds, 1.5 are left, of which the bar counts the whole one: 1/3 and not 1/2.
  EXPECT_FLOAT_EQ(bar->value(), 1.0f / 3) << "whole seconds, counted from the frame after the start";
  Pass(3);
  // By now 4.5 seconds have passed, well beyond the end. Zero is not reported as a second; the end
  // is told through onTimeOver alone, and not repeated.
  EXPECT_THAT(seconds, testing::ElementsAre(3, 2, 1));
  EXPECT_EQ(overs, 1);

  timer.StartTimer(5);
  Pass(1.5);
  // A negative time stops the running countdown without calling onTimeOver. The 5 seconds would
  // have ended within the 1.5 + 6 stepped here, so the count of 1 is still that of the first run.
  timer.StartTimer(-1);
  Pass(6);
  EXPECT_EQ(overs, 1) << "stopped before its end";
}

}  // namespace
}  // namespace orvane::lobby
