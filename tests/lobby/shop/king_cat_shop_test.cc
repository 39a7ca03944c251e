/*
 * Drives the king's pack dialog with simulated taps and frames, over two offers that arrive as an
 * event sync. The fixture applies the offers before anything is shown, because the dialog is
 * opened on an offer read back from the user data. Putting a pack away must outlast the dialog, so
 * a second one is opened at the end.
 */
#include "lobby/shop/king_cat_shop.h"

#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "lobby/shop/shop_templates.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kRoyalHeroes = 60080001, kRoyalForge = 60080002;

/// The king's two packs of the starter content, the first ending within the hour.
class KingCatShopTest : public test::ScreenTest {
 protected:
  KingCatShopTest() {
    RegisterShop();
    protocol::SC_EVENT_INFO events;
    events.serverTime = ServerNow();
    events.eventShop = {{.endTime = ServerNow() + kTicksPerHour, .shopId = kRoyalHeroes},
                        {.endTime = ServerNow() + kTicksPerDay, .shopId = kRoyalForge}};
    // The count travels apart from the list and has to match its two entries.
    events.eventShopCount = 2;
    UserData().ApplyProtocol(events);
  }

  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep)); }

  static std::vector<EventInfoEventShopPtr> Offers() {
    const auto offers = UserData().userEvent.GetEventShops(tables::ShopItemTable::EventType::KingCatShop);
    return {offers.begin(), offers.end()};
  }
};

TEST_F(KingCatShopTest, APackPutAwayIsShownNoMoreAndTheArrowsKeepToTheOthers) {
  Show([](theme::Kit&) {});
  KingCatShopDialog::DoModal(Offers().front());
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("PreviousPack"));
  player.Tap("NextPack");
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("NextPack"));
  player.Tap("PreviousPack");
  // Back to the first pack, since the check below applies to the pack in view.
  Pass(0.5);

  // Closing without the check asks nothing; with it, the pack is put away on this device.
  player.Tap("NotSeeAgain");
  player.Tap("KingCatShopDialog/Close");
  Pass(0.5);
  ASSERT_TRUE(ui::Driver::Shows(Etc("UiKingCatShopNotSeePopup")));
  player.Tap("OK");
  Pass(0.5);
  // Both packs are still listed in the user data; if the first were dropped, front and back would
  // be one offer and these two expectations would contradict each other.
  EXPECT_FALSE(KingCatOfferOpen(*Offers().front()));
  EXPECT_TRUE(KingCatOfferOpen(*Offers().back()));

  KingCatShopDialog::DoModal(Offers().back());
  Pass(0.5);
  EXPECT_FALSE(ui::Driver::Shows("PreviousPack")) << "the pack put away is not in the list";
  EXPECT_FALSE(ui::Driver::Shows("NextPack"));
}

}  // namespace
}  // namespace orvane::lobby
