/*
 * Puts the dealer's shop on an otherwise empty screen, taps its offers and sales as a player
 * would, and compares the deals that it reports. The fixture fills one basket, which a test may
 * alter before Open() shows it. The shop's callback appends each result to a list, which thus
 * tells what was dealt and how often.
 */
#include "match/hud/cards/cards_fixture.h"
#include "match/hud/cards/in_game_shop_ui.h"

namespace orvane::match {
namespace {

class DealerTest : public test::CardsTest {
 protected:
  struct Deal {
    std::vector<uint32_t> bought = {};
    rules::PlayerCardDataList sold = {};
    bool operator==(const Deal&) const = default;
  };

  DealerTest() {
    // With 4 coins, Cleave at 5 is too dear until a sale brings in more, Shield at 2 is not, and
    // One at 1 stays locked by its third value.
    basket.offers = {{Row(kCleave), 5}, {Row(kShield), 2}, {Row(kOne), 1, true}};
    basket.hand = {Card(kThree), Card(kOne)};
    basket.coins = 4;
    basket.handLimit = 3;
  }

  static Node* Slot(const char* name, size_t place) { return ui::Aim(name).Candidates().at(place); }

  void Open() {
    shop.Show(basket, {.buyLimitTime = 10},
              {kNoOwner, [this](const auto& bought, const auto& sold) { deals.push_back({bought, sold}); }});
    StepSeconds(0.5);
  }

  InGameShopUi& shop = Put<InGameShopUi>();
  DealerBasket basket;
  std::vector<Deal> deals;
};

TEST_F(DealerTest, ASaleMakesRoomAndCoinsForAPurchase) {
  Open();
  EXPECT_FALSE(player.CanTap("ShopConfirm"));
  EXPECT_FALSE(player.CanTap(Slot("ShopOffer", 0))) << "too dear";
  EXPECT_FALSE(player.CanTap(Slot("ShopOffer", 2))) << "locked";
  player.Tap(Slot("ShopOffer", 1));
  EXPECT_TRUE(player.Shows("3/3"));
  player.Tap(Slot("ShopOffer", 1));
  player.Tap(Slot("ShopSale", 0));
  player.Tap(Slot("ShopOffer", 0));
  player.Tap("ShopConfirm");

  // The confirmed deal stands: neither this late refusal nor the end of the 10 second limit may
  // add a second entry.
  shop.DecideNotToBuy();
  EXPECT_FALSE(player.CanTap("ShopLeave"));
  StepSeconds(15);
  EXPECT_EQ(deals, (std::vector<Deal>{{{kCleave}, {basket.hand[0]}}}));
  EXPECT_FALSE(shop.active());
}

TEST_F(DealerTest, AFullHandBuysNothingAndTakingASaleBackDropsThePurchase) {
  basket.handLimit = 2;
  Open();
  EXPECT_FALSE(player.CanTap(Slot("ShopOffer", 1)));
  player.Tap(Slot("ShopSale", 0));
  player.Tap(Slot("ShopOffer", 1));
  // Without the sale the hand is back at 2 of 2, so the picked Shield no longer fits.
  player.Tap(Slot("ShopSale", 0));
  EXPECT_FALSE(player.CanTap("ShopConfirm"));
}

TEST_F(DealerTest, LeavingOrRunningOutOfTimeDropsThePicks) {
  Open();
  player.Tap(Slot("ShopOffer", 1));
  player.Tap("ShopLeave");
  Open();
  player.Tap(Slot("ShopOffer", 1));
  StepSeconds(15);
  // Leaving and running out of time each report once, with nothing bought and nothing sold.
  EXPECT_EQ(deals, std::vector<Deal>(2));
}

}  // namespace
}  // namespace orvane::match
