// Times the game's own work, in processor time and without drawing, for each page and dialog of the shop, and for
// entering the rule book and the skin room from the lobby until their scene takes input.
#include <fmt/core.h>

#include <chrono>
#include <functional>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/net/network_manager.h"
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
#include "lobby/templates.h"
#include "match/templates.h"
#include "sim/world/world.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane {
namespace {

constexpr uint32_t kSeasonPack = 60050001, kMorwen = 10100001, kCrimsonMorwen = 10500101;
constexpr double kPageLimitMs = 50, kRoomLimitMs = 1000;

double Milliseconds(ThreadClock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

bool SceneIsUp(SceneType scene) {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
}

/// The processor time of the action and of the frames that follow until `done` holds; the frames' fixed waits cost
/// nothing, since the world's clock is virtual.
double WorkUntil(sim::World& world, sim::Client& client, const std::function<void()>& action,
                 const std::function<bool()>& done) {
  const ThreadClock::time_point start = ThreadClock::now();
  {
    const auto in = client.Enter();
    action();
  }
  world.Step();
  if (!world.RunUntil(done, 30)) throw std::runtime_error("It never came up");
  return Milliseconds(ThreadClock::now() - start);
}

/// The action and the one frame that lays out and fills what it opened.
double WorkWithItsFrame(sim::World& world, sim::Client& client, const std::function<void()>& action) {
  return WorkUntil(world, client, action, [] { return true; });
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
void CloseDialogs(sim::World& world, sim::Client& client) {
  constexpr int kMostDialogs = 8;
  for (int dialog = 0; dialog < kMostDialogs; ++dialog) {
    {
      const auto in = client.Enter();
      if (!DialogManager::Instance().HideLastShownDialog()) return;
    }
    world.Run(1);
  }
}

void Run() {
  sim::World world({.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
    MainController::Instance().ShowHeroPassNotice = true;
  }});
  sim::Client& client = world.LogIn();
  world.RunUntil([] { return SceneIsUp(SceneType::Lobby); });
  bool cleared = false;
  {
    const auto in = client.Enter();
    GameServer().RequestTutorial({kNoOwner, [&cleared](const auto&) { cleared = true; }});
  }
  world.RunUntil([&] { return cleared; });
  client.Launch();
  world.RunUntil([] { return SceneIsUp(SceneType::Lobby); });
  world.Run(3);
  CloseDialogs(world, client);

  lobby::LobbyUi* menu = nullptr;
  {
    const auto in = client.Enter();
    menu = &lobby::Lobby::Current()->lobbyUi();
    StockTheDealers();
  }
  Report("the shop page on its special tab",
         WorkWithItsFrame(world, client, [&] { menu->ChangePage(lobby::LobbyTapMenu::Shop, true); }), kPageLimitMs);
  Report("its skin tab", WorkWithItsFrame(world, client, [&] { menu->SelectMenuTab(1); }), kPageLimitMs);
  Report("its resource tab", WorkWithItsFrame(world, client, [&] { menu->SelectMenuTab(2); }), kPageLimitMs);
  Report("back to the special tab", WorkWithItsFrame(world, client, [&] { menu->SelectMenuTab(0); }), kPageLimitMs);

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
    Report(what, WorkWithItsFrame(world, client, open), kPageLimitMs);
    CloseDialogs(world, client);
  }

  Report("entering the rule book",
         WorkUntil(world, client, lobby::OpenRuleBook, [] { return SceneIsUp(SceneType::RuleBook); }), kRoomLimitMs);
  {
    const auto in = client.Enter();
    OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  }
  world.RunUntil([] { return SceneIsUp(SceneType::Lobby); });
  world.Run(2);
  CloseDialogs(world, client);
  Report("entering the skin room",
         WorkUntil(
             world, client, [] { lobby::OpenSkinRoom(kCrimsonMorwen, SceneType::Lobby); },
             [] { return SceneIsUp(SceneType::SkinRoom); }),
         kRoomLimitMs);
}

}  // namespace
}  // namespace orvane

int main() { orvane::Run(); }
