#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "lobby/shop/king_cat_shop.h"
#include "lobby/shop/shop_special_data.h"
#include "lobby/shop/shop_templates.h"
#include "lobby/shop/shop_ui.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kRoyalHeroes = 60080001, kRoyalForge = 60080002;

/// The shop page and the king's dialog over the starter content, with the king's two packs, the first ending within the
/// hour.
class ShopOffersTest : public test::ScreenTest {
 protected:
  ShopOffersTest() {
    RegisterShop();
    protocol::SC_EVENT_INFO events;
    events.serverTime = ServerNow();
    events.eventShop = {{.endTime = ServerNow() + kTicksPerHour, .shopId = kRoyalHeroes},
                        {.endTime = ServerNow() + kTicksPerDay, .shopId = kRoyalForge}};
    events.eventShopCount = 2;
    UserData().ApplyProtocol(events);
  }

  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep)); }

  static std::vector<EventInfoEventShopPtr> Offers() {
    const auto offers = UserData().userEvent.GetEventShops(tables::ShopItemTable::EventType::KingCatShop);
    return {offers.begin(), offers.end()};
  }
};

TEST_F(ShopOffersTest, APackPutAwayIsShownNoMoreAndTheArrowsKeepToTheOthers) {
  Show([](theme::Kit&) {});
  KingCatShopDialog::DoModal(Offers().front());
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("PreviousPack"));
  player.Tap("NextPack");
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("NextPack"));
  player.Tap("PreviousPack");
  Pass(0.5);

  // Closing without the check asks nothing; with it, the pack is put away on this device.
  player.Tap("NotSeeAgain");
  player.Tap("KingCatShopDialog/Close");
  Pass(0.5);
  ASSERT_TRUE(ui::Driver::Shows(Etc("UiKingCatShopNotSeePopup")));
  player.Tap("OK");
  Pass(0.5);
  EXPECT_FALSE(KingCatOfferOpen(*Offers().front()));
  EXPECT_TRUE(KingCatOfferOpen(*Offers().back()));

  KingCatShopDialog::DoModal(Offers().back());
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("PreviousPack")) << "the pack put away is not in the list";
  EXPECT_FALSE(ui::Driver::Shows("NextPack"));
}

TEST_F(ShopOffersTest, TheDailyRefreshesCountDownToNoneAndThenSayThatTheDayIsUsedUp) {
  UserEvent& events = UserData().userEvent;
  events.dailyShop = {{.slot = 1, .shopId = 60040001, .itemId = 10100001}};
  events.DailyResetTime = ServerNow() + kTicksPerHour;
  events.dailyRefreshCount = 1;
  Node& screen = Show([](theme::Kit&) {});
  ShopUi& shop = *Instantiate<ShopUi>(ShopUi::kPath, &screen);
  ASSERT_TRUE(shop.OnSelectTab(0));
  Pass(0.5);
  EXPECT_TRUE(ui::Driver::Shows("5/5"));

  events.dailyRefreshCount = 6;
  shop.OnSelectTab(0);
  EXPECT_TRUE(ui::Driver::Shows("5/5")) << "the tab that is shown is not filled again";
  shop.ChangeDailyShop();
  Pass(0.5);
  EXPECT_TRUE(ui::Driver::Shows("0/5"));
  player.Tap("DailyRefresh");
  Pass(0.5);
  EXPECT_TRUE(ui::Driver::Shows(Etc("PopupDailyshopRenewFail")));
}

// A piece of equipment names its hero on a line of its own; the price beside it still lines up with the others.
TEST_F(ShopOffersTest, TheDailyOffersKeepTheirPricesInOneRow) {
  constexpr uint32_t kHeroPieces = 60040001, kEquipmentPieces = 60040003, kSilverFang = 10600001;
  UserEvent& events = UserData().userEvent;
  events.dailyShop = {{.slot = 1, .shopId = kHeroPieces, .itemId = 10100001},
                      {.slot = 2, .shopId = kEquipmentPieces, .itemId = kSilverFang}};
  events.DailyResetTime = ServerNow() + kTicksPerHour;
  Node& screen = Show([](theme::Kit&) {});
  ShopUi& shop = *Instantiate<ShopUi>(ShopUi::kPath, &screen);
  ASSERT_TRUE(shop.OnSelectTab(0));
  Pass(0.5);
  std::vector<float> bottoms;
  for (const uint32_t shopId : {kHeroPieces, kEquipmentPieces}) {
    const Node* buy = screen.FindDescendant("Buy" + std::to_string(shopId));
    ASSERT_TRUE(buy) << shopId;
    bottoms.push_back(ui::LocalToScreen(*buy, buy->Get<ui::Box>()->rect().max()).y);
  }
  ASSERT_EQ(bottoms.size(), 2u);
  EXPECT_FLOAT_EQ(bottoms[0], bottoms[1]);
  // The first offer stands under the section's heading, at the page's edge, as every section's first card does.
  const Node& page = *screen.FindDescendant("ShopItemList");
  const Node& first = *screen.FindDescendant("Buy" + std::to_string(kHeroPieces))->FindAbove<ShopSpecialData>()->node();
  EXPECT_NEAR(ui::LocalToScreen(first, first.Get<ui::Box>()->rect().min()).x,
              ui::LocalToScreen(page, page.Get<ui::Box>()->rect().min()).x, 0.5f);
}

// The season's and the week's offers keep their price buttons inside their cards, clear of the lower edge, as the
// daily offers do.
TEST_F(ShopOffersTest, AnOffersButtonStandsClearOfItsCardsLowerEdge) {
  using EventType = tables::ShopItemTable::EventType;
  protocol::SC_EVENT_INFO events;
  events.serverTime = ServerNow();
  std::vector<uint32_t> offers;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    if (row.EventType != EventType::Season && row.EventType != EventType::BannerHalf) continue;
    events.eventShop.push_back({.endTime = ServerNow() + kTicksPerDay, .shopId = row.shopId});
    offers.push_back(row.shopId);
  }
  events.eventShopCount = static_cast<uint8_t>(events.eventShop.size());
  UserData().ApplyProtocol(events);
  Node& screen = Show([](theme::Kit&) {});
  ShopUi& shop = *Instantiate<ShopUi>(ShopUi::kPath, &screen);
  ASSERT_TRUE(shop.OnSelectTab(0));
  Pass(0.5);

  ASSERT_FALSE(offers.empty());
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  const Rect page = onScreen(*screen.FindDescendant("ShopItemList"));
  std::map<EventType, float> leftmost;
  for (const uint32_t shopId : offers) {
    const Node* buy = screen.FindDescendant("Buy" + std::to_string(shopId));
    ASSERT_TRUE(buy) << shopId;
    const ShopSpecialData* entry = buy->FindAbove<ShopSpecialData>();
    ASSERT_TRUE(entry) << shopId;
    const Rect button = onScreen(*buy), card = onScreen(*entry->node());
    // Half the card's padding at least, whatever the scale of the screen.
    const float margin = 9 * card.width / entry->node()->Get<ui::Box>()->rect().width;
    EXPECT_GE(button.y - card.y, margin) << shopId;
    EXPECT_GE(card.max().y - button.max().y, margin) << shopId;
    EXPECT_GE(card.x, page.x - 0.5f) << shopId << " keeps within the page";
    EXPECT_LE(card.max().x, page.max().x + 0.5f) << shopId << " keeps within the page";
    float& left = leftmost[entry->eventType()];
    left = left == 0 ? card.x : std::min(left, card.x);
  }
  // Each section's cards begin where its heading does, so that the sections line up under each other.
  ASSERT_EQ(leftmost.size(), 2u);
  EXPECT_FLOAT_EQ(leftmost[EventType::Season], leftmost[EventType::BannerHalf]);
}

}  // namespace
}  // namespace orvane::lobby
