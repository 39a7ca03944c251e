#include <gmock/gmock.h>

#include "client/support/screen_fixture.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/platform/device.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/journal_templates.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kGoldForGems = 60020001;  // Priced "10", in gems.

/// The notices' widgets on their own, with no lobby and no server.
class EventNoticeTest : public test::ScreenTest {
 protected:
  EventNoticeTest() {
    RegisterJournal();
    Device::Current().linkOpener = {kNoOwner, [this](const std::string& link) { opened.push_back(link); }};
  }

  void TapPictureWithLink(const std::string& link) {
    auto* picture = Instantiate<EventNoticeImage>(EventNoticeImage::kPath, UIRoot::DefaultPanel());
    picture->SetData(SpriteOf("Reward", "icon_gem"), 0, link, nullptr);
    StepFrames();
    player.Tap(picture);
    picture->node()->Destroy();
    StepFrames();
  }

  std::vector<std::string> opened;
};

TEST_F(EventNoticeTest, APictureOpensOnlyAWebLink) {
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "mailto:someone@example.org",
                           "ftp://example.org/x", "; rm -rf ~", "example.org"}) {
    TapPictureWithLink(link);
  }
  EXPECT_THAT(opened, IsEmpty());
  TapPictureWithLink("https://example.org/event");
  TapPictureWithLink("http://example.org/old");
  EXPECT_THAT(opened, ElementsAre("https://example.org/event", "http://example.org/old"));
}

// The title names the price and the currency of the row's payment, not an item that happens to share the shop's id.
TEST_F(EventNoticeTest, APurchaseIsConfirmedWithItsPriceAndCurrency) {
  const tables::ShopList* gemsForGold = nullptr;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    if (row.shopId == kGoldForGems) gemsForGold = &row;
  }
  ASSERT_NE(gemsForGold, nullptr);
  EXPECT_EQ(NoticePurchaseTitle(*gemsForGold), Etc("ShopPurchaseUi", "10 Gems"));
}

}  // namespace
}  // namespace orvane::lobby
