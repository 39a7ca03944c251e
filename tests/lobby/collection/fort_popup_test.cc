/*
 * Opens the fort popup directly on a client whose fort has just been given a grade and a number of
 * pieces, then compares the colours it shows with the tables. Each test runs through its cases in
 * one world, so each case applies its record, opens the popup, reads it, closes it and steps the
 * world before the next.
 */
#include "lobby/collection/fort_popup.h"

#include "client/account/user_data_manager.h"
#include "client/theme/sprites.h"
#include "engine/ui/driver.h"
#include "engine/ui/image.h"
#include "lobby/shop/shop_common.h"
#include "lobby/support/lobby_fixture.h"
#include "protocol/records/collection.h"
#include "tables/color_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {
namespace {

using FortPopupTest = test::LobbyTest;

// A fort at a given grade, with the colours expected for its reward card and the glow behind it.
struct CraftColourCase {
  uint32_t fort;
  uint8_t grade;
  tables::ColorEnum card;
  tables::ColorEnum glow;
};

// The camp is green, the crypt purple, the fifth fort red; a locked fort shows the grey of the unlock row whatever its
// own colour.
TEST_F(FortPopupTest, CraftColoursFollowTheFortsColourTypeAndTurnGreyWhileLocked) {
  // Called for what it sets up; the client it returns is not needed here.
  Regular();
  using enum tables::ColorEnum;
  const CraftColourCase cases[] = {
      {10400001, 1, BASE_CARFT_COLOR_CARD_GREEN, BASE_CRAFT_COLOR_GLOW_GREEN},
      {10400002, 2, BASE_CRAFT_COLOR_CARD_PURPLE, BASE_CRAFT_COLOR_GLOW_PURPLE},
      {10400005, 0, BASE_CRAFT_COLOR_CARD_UNLOCK, BASE_CRAFT_COLOR_GLOW_UNLOCK},
  };
  for (const CraftColourCase& c : cases) {
    SCOPED_TRACE(c.fort);
    // Goes ahead of DoModal, as the popup must find the new grade when it works out its colours.
    MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = c.fort, .grade = c.grade, .piece = 0}});
    CollectionBasePopup* popup = CollectionBasePopup::DoModal(c.fort, CraftState::Stop, 0);
    EXPECT_EQ(popup->CraftRewardColor, ColorOf(c.card));
    EXPECT_EQ(popup->CraftRewardGlowColor, ColorOf(c.glow));
    Node* icon = ui::Driver::Find("FortReward0");
    ASSERT_NE(icon, nullptr);
    // The colour must also reach the icon that the player sees, not only the popup's own field.
    EXPECT_EQ(icon->Get<ui::Image>()->color(), ColorOf(c.card));
    popup->Close();
    // Lets the closed popup go before the next opens, so that a search by name does not meet the
    // old icon.
    world.Step();
  }
}

// At the top grade the boost is priced in the fort's pieces; without enough of them it does not look buyable.
TEST_F(FortPopupTest, TheBoostLooksBuyableOnlyWithEnoughPieces) {
  Regular();
  constexpr uint32_t kCamp = 10400001;
  const tables::BaseInfo& camp = *Tables().baseInfoTable().FindBaseInfo(kCamp);
  // The price is not in the fort's row, which only names the shop item that holds it.
  const tables::ShopList* boost = Tables().shopItemTable().FindItem(camp.boostShopId);
  ASSERT_NE(boost, nullptr);
  const auto price = static_cast<int32_t>(WholePrice(boost->price));
  // The two sides of the limit: one piece short, and exactly enough.
  for (const int32_t pieces : {price - 1, price}) {
    SCOPED_TRACE(pieces);
    MyCollection().ApplyProtocol(
        protocol::SC_UNIT_INFO{{.itemId = kCamp, .grade = static_cast<uint8_t>(camp.maxLevel), .piece = pieces}});
    CollectionBasePopup* popup = CollectionBasePopup::DoModal(kCamp, CraftState::Stop, 0);
    world.Step();
    Node* button = ui::Driver::Find("FortBoost");
    ASSERT_NE(button, nullptr);
    // White is the untinted look of a button that can be bought. The comparison covers both cases:
    // it must be false at one piece short and true at the exact price.
    EXPECT_EQ(button->GetOrAdd<ui::Group>()->color() == kWhite, pieces >= price);
    popup->Close();
    world.Step();
  }
}

}  // namespace
}  // namespace orvane::lobby
