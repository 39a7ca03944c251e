// Times the game's own work, in processor time and without drawing, for each page and dialog of the shop, and for
// entering the rule book and the skin room from the lobby until their scene takes input.
#include <fmt/core.h>

#include <chrono>
#include <functional>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "core/thread_clock.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shop/card_craft_dialog.h"
#include "lobby/shop/gamble_shop_dialog.h"
#include "lobby/shop/king_cat_shop.h"
#include "lobby/shop/purchase_detail_dialog.h"
#include "lobby/shop/shop_ui.h"
#include "lobby/shop/transcendence_dialog.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "sim/bench/taught_lobby.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane {
namespace {

constexpr uint32_t kBenchSeed = 1;
constexpr uint32_t kSeasonPack = 60050001, kMorwen = 10100001, kCrimsonMorwen = 10500101;
constexpr double kPageLimitMs = 50, kRoomLimitMs = 1000;

double Milliseconds(ThreadClock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

bool SceneIsUp(SceneType scene) {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
}

/// The game's own work while it acts and until `done` holds: the processor time of the action and of the frames that
/// follow, less what OpenGL did in them. The frames' fixed waits cost nothing, since the world's clock is virtual.
double WorkUntil(sim::TaughtLobby& bench, const std::function<void()>& action, const std::function<bool()>& done) {
  const auto drawnByOpenGl = [&] { return bench.display().drawTime() - bench.display().drawListTime(); };
  const ThreadClock::time_point start = ThreadClock::now();
  const auto drawnBefore = drawnByOpenGl();
  action();
  bench.world().Step();
  if (!bench.world().RunUntil(done, 30)) throw std::runtime_error("It never came up");
  return Milliseconds(ThreadClock::now() - start -
                      std::chrono::duration_cast<ThreadClock::duration>(drawnByOpenGl() - drawnBefore));
}

/// The action and the one frame that lays out and fills what it opened.
double WorkWithItsFrame(sim::TaughtLobby& bench, const std::function<void()>& action) {
  return WorkUntil(bench, action, [] { return true; });
}

/// The cat with five covered goods beside its buy-all, and the king with every pack of the content on offer for a day,
/// so that their dialogs have all there is to show.
void StockTheDealers() {
  using EventType = tables::ShopItemTable::EventType;
  const tables::ShopItemTable& shop = Tables().shopItemTable();
  protocol::SC_GAMBLESHOP_ENTER cat{.gambleType = protocol::GambleType::Hero, .visible = true, .freeGamble = true};
  protocol::SC_EVENT_INFO king;
  king.serverTime = ServerNow();
  for (const tables::ShopList& row : shop.records_ShopList) {
    if (row.EventType == EventType::KingCatShop) {
      king.eventShop.push_back({.endTime = ServerNow() + kTicksPerDay, .shopId = row.shopId});
    }
    if (row.EventType != EventType::GambleVisible) continue;
    const auto slot = static_cast<uint8_t>(cat.gambleShop.size());
    const tables::ShopGambleTable& good = shop.records_ShopGambleTable.at(slot);
    cat.gambleShop.push_back({.slot = slot,
                              .shopId = row.shopId,
                              .itemId = slot == 0 ? 0 : good.itemId,
                              .stack = slot == 0 ? 0 : good.min,
                              .status = true,
                              .price = static_cast<int32_t>(row.price)});
  }
  cat.gambleShopCount = static_cast<uint8_t>(cat.gambleShop.size());
  king.eventShopCount = static_cast<uint8_t>(king.eventShop.size());
  UserData().userEvent.ApplyProtocol(cat);
  UserData().ApplyProtocol(king);
}

void Report(const char* what, double ms, double limitMs) {
  fmt::print("{:<44} {:8.2f} ms (under {:.0f})\n", what, ms, limitMs);
}

/// Offers the back key to the dialogs on top, one a second, until none is left.
void CloseDialogs(sim::World& world) {
  constexpr int kMostDialogs = 8;
  for (int dialog = 0; dialog < kMostDialogs && DialogManager::Instance().HideLastShownDialog(); ++dialog) {
    world.Run(1);
  }
}

void Run() {
  sim::TaughtLobby bench(kBenchSeed, "ShopTab");
  sim::World& world = bench.world();
  lobby::LobbyUi* menu = &lobby::Lobby::Current()->lobbyUi();
  StockTheDealers();
  Report("the shop page on its special tab",
         WorkWithItsFrame(bench, [&] { menu->ChangePage(lobby::LobbyTapMenu::Shop, true); }), kPageLimitMs);
  Report("its skin tab", WorkWithItsFrame(bench, [&] { menu->SelectMenuTab(1); }), kPageLimitMs);
  Report("its resource tab", WorkWithItsFrame(bench, [&] { menu->SelectMenuTab(2); }), kPageLimitMs);
  Report("back to the special tab", WorkWithItsFrame(bench, [&] { menu->SelectMenuTab(0); }), kPageLimitMs);

  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"a pack's detail", [] { lobby::PurchaseDetailDialog::DoModal(kSeasonPack, nullptr, false); }},
      {"the refresh of the daily offers",
       [] { lobby::ShopRefreshPopup::DoModal(nullptr, nullptr, 1, lobby::ShopRefreshPopup::PopupType::Daily); }},
      {"card crafting", [] { lobby::CardCraftDialog::DoModal(); }},
      {"a limit break", [] { lobby::TranscendenceDialog::DoModal(kMorwen, nullptr); }},
      {"the cat's shop", [] { lobby::GambleShopDialog::DoModal(true, true); }},
      {"the king's shop",
       [] {
         const auto offers = UserData().userEvent.GetEventShops(tables::ShopItemTable::EventType::KingCatShop);
         if (!offers.empty()) lobby::KingCatShopDialog::DoModal(offers.front());
       }},
  };
  for (const auto& [what, open] : dialogs) {
    Report(what, WorkWithItsFrame(bench, open), kPageLimitMs);
    CloseDialogs(world);
  }

  Report("entering the rule book", WorkUntil(bench, lobby::OpenRuleBook, [] { return SceneIsUp(SceneType::RuleBook); }),
         kRoomLimitMs);
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  world.RunUntil([] { return SceneIsUp(SceneType::Lobby); });
  world.Run(2);
  CloseDialogs(world);
  Report("entering the skin room",
         WorkUntil(
             bench, [] { lobby::OpenSkinRoom(kCrimsonMorwen, SceneType::Lobby); },
             [] { return SceneIsUp(SceneType::SkinRoom); }),
         kRoomLimitMs);
}

}  // namespace
}  // namespace orvane

int main() { orvane::Run(); }
