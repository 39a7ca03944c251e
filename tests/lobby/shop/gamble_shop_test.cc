/*
 * Checks what the cat's shop dialog shows for goods that lie open and for goods that are covered.
 * The fixture replaces two tables with small ones of its own, and Stock puts a server reply built
 * on their rows into the user data. Each test stocks the shop, opens the dialog over an empty
 * screen and lets time pass while the goods are dealt, before it looks at the result.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/support/screen_fixture.h"
#include "client/theme/sprites.h"
#include "engine/ui/image.h"
#include "lobby/shop/gamble_shop_dialog.h"
#include "lobby/shop/shop_templates.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

// The first two are the shopId values of the ShopList rows below and must stay equal to them.
constexpr uint32_t kBuyAll = 95000, kGood = 95001, kDealtHero = 10100003;

/// The open cat's shop, over a buy-all row and goods of one kind.
class GambleShopTest : public test::ScreenTest {
 protected:
  // ShopGamble has one row for each value of visible, and they differ only in buyallCostValue, 400
  // for the open shop and 500 for the covered one, so a test can tell which row was used.
  GambleShopTest()
      : ScreenTest(test::EditedTableFiles(
            {{"ShopList",
              "shopId,shopType,EventType,payType,payItem,price,priceAlias\n"
              "95000,Gamble,GambleVisible,Item,40000002,300,CatShopBuyAllButton\n"
              "95001,Gamble,GambleVisible,Item,40000002,100,CatShopBuyAllButton"},
             {"ShopGamble",
              "visible,renewCondition,buyallCostValue,renewCostValue,renewAddCost,renewMaxCost,adsCount,"
              "textDesc1,textDesc2,textDesc3,textDesc4\n"
              "1,1,400,10,10,30,1,CatShopTitle,CatShopTitle,CatShopTitle,CatFixShopPopup1Desc\n"
              "0,1,500,10,10,30,1,CatShopTitle,CatShopTitle,CatShopTitle,CatFixShopPopup1Desc"}})) {
    RegisterShop();
  }

  // The cast drops any part of a frame, so a time shorter than one step passes no frame at all.
  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep)); }

  /// The buy-all row and so many goods, as the server sends them.
  static void Stock(int goods, bool visible = true) {
    // Slot 0 is the buy-all row and the goods follow from slot 1, so Stock(2) sends three rows in
    // slots 0 to 2. The count is a single byte, which leaves room for at most 254 goods.
    protocol::SC_GAMBLESHOP_ENTER shop{.gambleType = protocol::GambleType::Hero, .visible = visible};
    shop.gambleShop.push_back({.slot = 0, .shopId = kBuyAll, .status = true, .price = 300});
    for (int good = 1; good <= goods; ++good) {
      shop.gambleShop.push_back({.slot = static_cast<uint8_t>(good),
                                 .shopId = kGood,
                                 .itemId = kDealtHero,
                                 .stack = 2,
                                 .status = true,
                                 .price = 100});
    }
    shop.gambleShopCount = static_cast<uint8_t>(shop.gambleShop.size());
    UserData().userEvent.ApplyProtocol(shop);
  }
};

TEST_F(GambleShopTest, RowsBeyondTheGoodsCellsAreLeftOut) {
  Stock(GambleShopDialog::kGoodsCells + 3);
  Show([](theme::Kit&) {});
  GambleShopDialog& dialog = *GambleShopDialog::DoModal(true, false);
  Pass(2);
  EXPECT_TRUE(ui::Driver::Shows("Gamble1"));
  EXPECT_TRUE(ui::Driver::Shows("Gamble" + std::to_string(GambleShopDialog::kGoodsCells)));
  EXPECT_FALSE(ui::Driver::Shows("Gamble" + std::to_string(GambleShopDialog::kGoodsCells + 1)));
  // The buy-all row and the rows that have no cell get no purchase effect.
  EXPECT_EQ(dialog.CellOfSlot(0), nullptr);
  // Slot numbers match cell numbers here, so the first slot after the last cell is the first to
  // have none.
  EXPECT_EQ(dialog.CellOfSlot(GambleShopDialog::kGoodsCells + 1), nullptr);
  EXPECT_NE(dialog.CellOfSlot(1), nullptr);
}

TEST_F(GambleShopTest, TheRandomShopHidesTheNamesOfItsCoveredGoodsAndTheOpenOneShowsThem) {
  const std::string hero = ItemNameReturn(kDealtHero);
  Show([](theme::Kit&) {});
  // Both goods are the same hero, so one uncovered cell is enough to show the name. The covered
  // shop comes first, and it is closed and given a moment before the open one is stocked.
  for (const bool visible : {false, true}) {
    Stock(2, visible);
    GambleShopDialog& dialog = *GambleShopDialog::DoModal(visible, false);
    Pass(0.6);
    EXPECT_EQ(ui::Driver::Shows(hero), visible) << "while the goods are dealt";
    Pass(2);
    EXPECT_EQ(ui::Driver::Shows(hero), visible);
    dialog.Close();
    Pass(0.1);
  }
}

// The covered shop with a free good hides the price asked, so the usual price beside "Buy all" must say its currency.
TEST_F(GambleShopTest, TheUsualPriceOfTheCoveredShopShowsTheCurrencyOfThePriceAsked) {
  Stock(2, false);
  // Stock says nothing of a free good, so the flag is set straight on the user data, before the
  // dialog opens.
  UserData().userEvent.GambleShopInfo.FreeItem = true;
  Show([](theme::Kit&) {});
  GambleShopDialog::DoModal(false, false);
  Pass(2);
  // 500 is the buyallCostValue of the covered shop's row. The open shop's row would give 400, and
  // the price asked in slot 0 is 300.
  EXPECT_TRUE(ui::Driver::Shows("500"));
  Node* currency = ui::Driver::Find("BuyAll/BuyAllUsualCurrency");
  ASSERT_NE(currency, nullptr);
  // This is the payItem of both ShopList rows, so the icon beside the usual price must be that
  // item's sprite.
  const tables::ItemList& gems = *Tables().iteminfoTable().FindItem(40000002);
  EXPECT_EQ(currency->Get<ui::Image>()->sprite(), SpriteOf(gems.atlasName, gems.atlasImageName));
}

}  // namespace
}  // namespace orvane::lobby
