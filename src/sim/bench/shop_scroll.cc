/*
 * Fills the shop page with 200 daily offers and measures the work of filling it and of each frame
 * while it scrolls. The offers come in a reply built here from the content's own daily rows, which
 * is stored in the account and then shown by the page. The fill is timed around those two calls
 * alone, and the scroll is tallied by a handler on the world's step.
 */
#include "sim/bench/shop_scroll.h"

#include <stdexcept>

#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/widgets/ui_root.h"
#include "core/thread_clock.h"
#include "engine/ui/scroll_view.h"
#include "lobby/shop/shop_ui.h"
#include "protocol/records/shop.h"
#include "sim/bench/taught_lobby.h"
#include "sim/match/match_series.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::sim {
namespace {

constexpr int kScrolledEntries = 200;
/// Enough turns of the wheel for any page, should one not reach its end.
constexpr int kMostNotches = 2000;

/// A refresh of the daily offers that lists many more than a day holds, cycling through the daily rows.
protocol::SC_SHOP_REFRESH_RANDOM ManyDailyOffers() {
  protocol::SC_SHOP_REFRESH_RANDOM reply;
  const auto rows = Tables().shopItemTable().FindShopSortItem(tables::ShopItemTable::EventType::Daily);
  // The row for a slot is found modulo the number of rows, which must not be zero.
  if (rows.empty()) throw std::runtime_error("The content has no daily offers");
  for (int slot = 1; slot <= kScrolledEntries; ++slot) {
    // Slots count from 1 and rows from 0: with 6 rows, slot 6 takes row 5 and slot 7 starts again
    // at row 0.
    const tables::ShopList& row = *rows[static_cast<size_t>(slot - 1) % rows.size()];
    reply.randomShop.push_back({static_cast<uint8_t>(slot % 256), row.shopId, row.buyItem});
  }
  // The count has 8 bits: 200 fits, but 256 entries would be sent as 0.
  reply.randomShopCount = static_cast<uint8_t>(reply.randomShop.size() % 256);
  return reply;
}

}  // namespace

ShopScrollFigures MeasureShopScroll(uint32_t seed) {
  TaughtLobby lobby(seed, "ShopTab");
  World& world = lobby.world();
  Client& client = lobby.client();
  client.hand().Tap("ShopTab");
  if (!world.RunUntil([] { return ui::Driver::CanTap("ShopItemList"); })) throw std::runtime_error("No shop page");

  ShopScrollFigures figures{.entries = kScrolledEntries};
  auto* shop = UIRoot::DefaultPanel()->FindBelow<lobby::ShopUi>();
  if (!shop) throw std::runtime_error("No shop page");
  const ThreadClock::time_point fillStart = ThreadClock::now();
  UserData().userEvent.ApplyProtocol(ManyDailyOffers());
  // Takes no offers itself, so they must be stored before it is called.
  shop->ChangeDailyShop();
  figures.fillMs = std::chrono::duration<double, std::milli>(ThreadClock::now() - fillStart).count();
  // Gives the filled page a second of frames before the handler is added, so that they do not
  // count as scrolling.
  world.Run(1);

  MatchTally tally;
  world.onStep.Add(kNoOwner, [&] { tally.CountFrame(world.options().stepSeconds, lobby.frameWork()); });
  const Ref<ui::ScrollView> list = ui::Driver::Find("ShopItemList")->FindBelow<ui::ScrollView>();
  for (int notch = 0; notch < kMostNotches && list && list->offset() < list->maxOffset(); ++notch) {
    client.hand().Wheel("ShopItemList", -1);
  }
  if (!list || list->offset() < list->maxOffset()) throw std::runtime_error("The shop never scrolled to its end");
  figures.work = tally.FrameSpreadMs();
  return figures;
}

}  // namespace orvane::sim
