/*
 * Puts up the shop, its dialogs and the lobby's shop icons with made-up offers. The helpers write
 * into the shared account, UserData and MyCollection, mostly by applying the same protocol
 * messages that a server would send, with times relative to ServerNow. The usual order is
 * PlayForAFewDays, then the offers, then EnterLobby, and only then taps or a dialog, so that the
 * lobby opens on an account that is already stocked. Shop rows are looked up in the table by their
 * section, which lets the recipes follow changes to its ids.
 */
#include <stdexcept>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "lobby/shop/card_craft_dialog.h"
#include "lobby/shop/gamble_shop_dialog.h"
#include "lobby/shop/king_cat_shop.h"
#include "lobby/shop/purchase_detail_dialog.h"
#include "lobby/shop/shop_common.h"
#include "lobby/shop/shop_ui.h"
#include "lobby/shop/transcendence_dialog.h"
#include "sim/screens/screen_list.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::sim {
namespace shop_samples {
namespace {

using namespace lobby;
using tables::ShopItemTable;
using EventType = ShopItemTable::EventType;

constexpr uint32_t kGold = 40000001, kGems = 40000002, kHero = 10100002, kCrystal = 40000006;
constexpr uint32_t kVampire = 10100001, kDwarf = 10100003, kFort = 10400003, kFang = 10600001, kCloak = 10600002;

/// The rows of one section of the shop table.
std::vector<const tables::ShopList*> RowsOf(EventType type) {
  // The pointers lead into the table itself, so they hold only as long as its rows stay where they
  // are. Table order is kept, which is what makes the first row of a section a steady choice.
  std::vector<const tables::ShopList*> rows;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    if (row.EventType == type) rows.push_back(&row);
  }
  return rows;
}

// Gives 0 for a section without rows, from which Buy makes the name Buy0.
uint32_t FirstOf(EventType type) {
  const auto rows = RowsOf(type);
  return rows.empty() ? 0 : rows.front()->shopId;
}

/// Gives the account the offers of the day: every daily row, the time-limited packs with an hour or days to go, and
/// the resets of the day and the half day ahead.
void StockShop() {
  protocol::SC_EVENT_INFO events;
  events.serverTime = ServerNow();
  events.regularSeason = 1;
  events.dailyShopResetTime = ServerNow() + 9 * kTicksPerHour + 12 * kTicksPerMinute;
  events.halfDailyShopResetTime = ServerNow() + 5 * kTicksPerHour + 3 * kTicksPerMinute;
  events.shopRefreshCount = 1;
  // Slots count from 1 in table order.
  uint8_t slot = 1;
  for (const tables::ShopList* row : RowsOf(EventType::Daily)) {
    events.randomShop.push_back({.slot = slot++, .shopId = row->shopId, .itemId = row->buyItem});
  }
  // The time left runs on across the four sections and is not reset between them. It starts at 40
  // minutes; the second row gets 9 times that plus 3 days, which is 3 days and 6 hours, and the
  // third 32 days and 6 hours. The pictures thus show countdowns of very different lengths.
  int64_t ends = 40 * kTicksPerMinute;
  for (const EventType type : {EventType::Season, EventType::Link, EventType::BannerHalf, EventType::Bundle}) {
    for (const tables::ShopList* row : RowsOf(type)) {
      events.eventShop.push_back({.endTime = ServerNow() + ends, .shopId = row->shopId});
      ends = ends * 9 + 3 * kTicksPerDay;
    }
  }
  // The counts travel beside the lists and are set once these are full. They are cast to one byte,
  // so neither list may grow beyond 255 rows.
  events.randomShopCount = static_cast<uint8_t>(events.randomShop.size());
  events.eventShopCount = static_cast<uint8_t>(events.eventShop.size());
  UserData().ApplyProtocol(events);
  UserData().userEvent.ShopSkinDataInit();
  UserData().moneyData.ApplyData(1250, 80);
}

/// Every daily offer bought up, the free chest cooling down and the paid chests bought out.
void SellOut() {
  UserEvent& shop = UserData().userEvent;
  // Meant to run after StockShop, which puts up the offers that this uses up. A row can get both
  // marks: one that costs nothing is given three hours to cool down, and one with a limit category
  // is recorded as bought as often as its limit allows. A paid row without a category stays for
  // sale.
  for (const EventType type : {EventType::Daily, EventType::Gacha}) {
    for (const tables::ShopList* row : RowsOf(type)) {
      if (row->price < 1) shop.ApplyProtocol(protocol::COOLTIME_SHOP{row->shopId, ServerNow() + 3 * kTicksPerHour});
      if (!row->buyLimitCategory.empty()) {
        shop.ApplyProtocol(protocol::BUY_INFO{row->buyLimitCategory, static_cast<uint8_t>(row->buyLimit)});
      }
    }
  }
}

// Indexed by the tab number. The first entry only keeps the places right, since ShopAfter does not
// tap tab 0, the one the shop opens on.
constexpr const char* kTabKeys[] = {"MainMenuShopSpecial", "MainMenuSelectTitleSkinroom", "MainMenuShopGem"};

/// Opens the lobby on a tab of the shop, and taps these in turn.
auto ShopAfter(int tab, std::vector<std::string> taps = {}, std::function<void()> prepare = StockShop) {
  // Everything is captured by value because the recipe outlives this call. An empty `prepare` is
  // allowed and leaves the shop unstocked, as shop_special_empty does by passing nullptr.
  // Otherwise it runs after PlayForAFewDays and before the lobby opens, so its changes come last
  // and are there from the first frame.
  return [tab, taps = std::move(taps), prepare = std::move(prepare)](Stage& stage) {
    PlayForAFewDays();
    if (prepare) prepare();
    EnterLobby(stage);
    stage.player.Tap("ShopTab");
    stage.Wait(0.5);
    // The tab is found by its label, which is looked up as the recipe runs and so is in the
    // language chosen for that run.
    if (tab != 0) stage.player.Tap(Etc(kTabKeys[tab]));
    stage.Wait(0.5);
    for (const std::string& name : taps) {
      // An item outside the visible part of the list cannot be tapped, so the list is scrolled to
      // it first. The skin tab has a list of its own name; the other two share one. Names that can
      // already be tapped, such as buttons, skip this.
      if (!ui::Driver::CanTap(name)) stage.player.ScrollTo(tab == 1 ? "ShopSkinList" : "ShopItemList", name);
      stage.player.Tap(name);
      stage.Wait(0.5);
    }
  };
}

// Names the button of a section's first row. It reads the shop table, so the recipes call it
// inside their lambdas, when the screen is opened, and not while the list of screens is being
// built.
std::string Buy(EventType type) { return "Buy" + std::to_string(FirstOf(type)); }

/// The first gem pack that is paid for in DIA.
std::string FirstDiaPack() {
  // The first match in table order wins. Without one the name comes back empty.
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    if (row.shopType == ShopItemTable::ShopType::Gem && row.payType == ShopItemTable::PayType::DIA)
      return "Buy" + std::to_string(row.shopId);
  }
  return {};
}

/// The cat's goods: the buy-all row first, then a hero, a fort and equipment; some already bought.
void StockGambleShop(bool visible, int32_t sold) {
  // Needs two rows at best: the first stands for buying everything, and the second lends its shop
  // id to all five goods, which differ by item, slot and price. With a single row both use that
  // one, and with none the id is 0.
  const auto rows = RowsOf(EventType::GambleVisible);
  protocol::SC_GAMBLESHOP_ENTER shop{.gambleType = protocol::GambleType::Hero, .visible = visible, .freeGamble = true};
  const uint32_t buyAll = rows.empty() ? 0 : rows.front()->shopId;
  const uint32_t good = rows.size() > 1 ? rows[1]->shopId : buyAll;
  shop.gambleShop.push_back({.slot = 0, .shopId = buyAll, .status = true, .price = 300});
  const uint32_t items[] = {kDwarf, kFort, kFang, kHero, kCloak};
  uint8_t slot = 1;
  for (const uint32_t item : items) {
    // The first `sold` slots count as bought. With `sold` at 3, slots 1 to 3 get a false status
    // while 4 and 5 stay true; with 0 all five are left. Prices rise with the slot, from 80 to
    // 400. The buy-all row in slot 0 is not affected by `sold`.
    shop.gambleShop.push_back(
        {.slot = slot, .shopId = good, .itemId = item, .stack = 5, .status = slot > sold, .price = 80 * slot});
    ++slot;
  }
  shop.gambleShopCount = static_cast<uint8_t>(shop.gambleShop.size());
  UserData().userEvent.ApplyProtocol(shop);
}

void OpenGambleShop(Stage& stage, bool visible, int32_t sold) {
  PlayForAFewDays();
  StockShop();
  EnterLobby(stage);
  // Stocked once the lobby is up and right before the dialog opens, so that these are the goods it
  // finds.
  StockGambleShop(visible, sold);
  GambleShopDialog::DoModal(visible, true);
  stage.Wait(2.5);
}

/// The king's packs on offer, the first ending within the hour.
void OfferKingsPacks() {
  protocol::SC_EVENT_INFO events;
  events.serverTime = ServerNow();
  events.regularSeason = 1;
  // The first pack has 71 hours left and each further one two days more, so the second has 119
  // hours and the third 167.
  int64_t ends = 71 * kTicksPerHour;
  for (const tables::ShopList* row : RowsOf(EventType::KingCatShop)) {
    events.eventShop.push_back({.endTime = ServerNow() + ends, .shopId = row->shopId});
    ends += 2 * kTicksPerDay;
  }
  events.eventShopCount = static_cast<uint8_t>(events.eventShop.size());
  UserData().ApplyProtocol(events);
}

/// A hero who owns two pieces at the cap of the first step.
void ReadyForALimitBreak() {
  // Both pieces stand at grade 5 of at most 5 and are worn by kVampire, the hero for whom
  // shop_limit_break opens its dialog. The two ids have to stay the same for the pieces to show
  // there.
  for (const uint32_t piece : {kFang, kCloak}) {
    MyCollection().ApplyProtocol(protocol::EQUIP_INFO{.itemId = piece, .grade = 5, .maxGrade = 5, .equipId = kVampire});
  }
  MyCollection().AddItemData(kCrystal, 120);
  UserData().moneyData.ApplyData(12500, 80);
}

/// The same, scrolled down to the chests.
auto ChestsAfter(std::function<void()> prepare) {
  return [prepare = std::move(prepare)](Stage& stage) {
    // Builds on ShopAfter without taps, then turns the wheel far enough to get from the top of the
    // list to the chests. `prepare` is copied and not moved, so the recipe can be opened again.
    ShopAfter(0, {}, prepare)(stage);
    stage.player.Wheel("ShopItemList", -40);
    stage.Wait(1);
  };
}

}  // namespace
}  // namespace shop_samples

// Plain states come straight from ShopAfter with a tab, taps and a way to prepare. Recipes that
// need a row's id, or steps after the shop has opened, wrap it in a lambda. Names must be unique,
// as each becomes the file name of its picture.
ScreenList ShopScreens() {
  using namespace shop_samples;
  return {
      {"shop_special", ShopAfter(0)},
      {"shop_special_empty", ShopAfter(0, {}, nullptr)},
      {"shop_special_sold_out", ShopAfter(0, {},
                                          [] {
                                            StockShop();
                                            SellOut();
                                          })},
      {"shop_special_chests", ChestsAfter(StockShop)},
      {"shop_special_chests_sold_out", ChestsAfter([] {
         StockShop();
         SellOut();
       })},
      {"shop_refresh_used_up", ShopAfter(0, {"DailyRefresh"},
                                         [] {
                                           StockShop();
                                           // Set after StockShop, whose message carries a refresh
                                           // count of its own.
                                           UserData().userEvent.dailyRefreshCount = 6;
                                         })},
      {"shop_skin", ShopAfter(1)},
      {"shop_resource", ShopAfter(2)},
      {"shop_resource_wallet", ShopAfter(2, {},
                                         [] {
                                           StockShop();
                                           UserData().UserWallet.IsLinked = true;
                                         })},
      {"shop_resource_wallet_packs",
       [](Stage& stage) {
         ShopAfter(2, {}, [] {
           StockShop();
           UserData().UserWallet.IsLinked = true;
         })(stage);
         // ScrollTo brings the first such pack into view, and the small turn of the wheel moves
         // the list a little further the same way as in ChestsAfter.
         stage.player.ScrollTo("ShopItemList", FirstDiaPack());
         stage.player.Wheel("ShopItemList", -2);
         stage.Wait(0.5);
       }},
      {"shop_refresh_popup", ShopAfter(0, {"DailyRefresh"})},
      {"shop_package_detail", [](Stage& stage) { ShopAfter(0, {Buy(EventType::Season)})(stage); }},
      {"shop_purchase_gold", [](Stage& stage) { ShopAfter(2, {Buy(EventType::Gold)})(stage); }},
      {"shop_short_of_gems",
       [](Stage& stage) {
         ShopAfter(0)(stage);
         OfferShop("popupBoxBuySkin");
         stage.Wait(0.5);
       }},
      {"shop_sold_box",
       [](Stage& stage) {
         ShopAfter(0)(stage);
         // The box is given its text directly, so nothing has to be bought and the account does
         // not change.
         const std::vector<protocol::REWARD_ITEM> items{{kGold, 5500}, {kGems, 20}, {kHero, 1}};
         ShowSoldBox(BoughtItemsText(items));
         stage.Wait(0.5);
       }},
      {"shop_gamble_open", [](Stage& stage) { OpenGambleShop(stage, true, 0); }},
      {"shop_gamble_random", [](Stage& stage) { OpenGambleShop(stage, false, 0); }},
      {"shop_gamble_sold_out", [](Stage& stage) { OpenGambleShop(stage, true, 3); }},
      {"shop_king_cat",
       [](Stage& stage) {
         PlayForAFewDays();
         OfferKingsPacks();
         EnterLobby(stage);
         const auto offers = UserData().userEvent.GetEventShops(EventType::KingCatShop);
         // Happens when the table has no rows for this section. Throwing makes the screen count as
         // failed, where `front` on an empty list would be undefined.
         if (offers.empty()) throw std::runtime_error("The king's packs are not on offer");
         KingCatShopDialog::DoModal(offers.front());
         stage.Wait(1);
       }},
      {"shop_card_craft",
       [](Stage& stage) {
         PlayForAFewDays();
         MyCollection().AddItemData(kCrystal, 40);
         EnterLobby(stage);
         CardCraftDialog::DoModal();
         stage.Wait(3.5);
       }},
      {"shop_card_craft_short",
       [](Stage& stage) {
         PlayForAFewDays();
         // The steps are those of shop_card_craft with 15 of kCrystal added in place of 40. This
         // has to show in the picture, or the command reports the two as looking alike.
         MyCollection().AddItemData(kCrystal, 15);
         EnterLobby(stage);
         CardCraftDialog::DoModal();
         stage.Wait(3.5);
       }},
      {"shop_card_craft_candidates",
       [](Stage& stage) {
         PlayForAFewDays();
         EnterLobby(stage);
         CardCraftDialog::DoModal();
         stage.Wait(2.5);
         stage.player.Tap("Candidates");
         stage.Wait(0.5);
       }},
      {"shop_limit_break",
       [](Stage& stage) {
         PlayForAFewDays();
         // Has to come before the dialog, which opens for the hero that is made ready here.
         ReadyForALimitBreak();
         EnterLobby(stage);
         TranscendenceDialog::DoModal(kVampire, nullptr);
         stage.Wait(0.5);
         stage.player.Tap("ChanceUp");
         stage.Wait(0.5);
       }},
      {"lobby_shop_icons",
       [](Stage& stage) {
         PlayForAFewDays();
         OfferKingsPacks();
         UserEvent& events = UserData().userEvent;
         // The fields are set directly, with no goods behind them, since only the lobby's icons
         // are shown and the gamble shop is not opened. All of it is in place before EnterLobby,
         // so the icons are there as the lobby comes up.
         events.GambleShopActive = true;
         events.GambleShopVisibleType = true;
         events.GambleShopResetTime = ServerNow() + 47 * kTicksPerMinute;
         protocol::SC_QUEST_LIST list{.serverTime = ServerNow(), .season = 1};
         list.questList = {{70060002, 1, true}};
         UserData().questListData.ApplyProtocol(list);
         EnterLobby(stage);
         stage.Wait(1.5);
       }},
      {"shop_refresh_popup_gamble",
       [](Stage& stage) {
         ShopAfter(0)(stage);
         // Opened directly over the shop with the Gamble type, while shop_refresh_popup reaches
         // its popup by tapping DailyRefresh.
         ShopRefreshPopup::DoModal(nullptr, nullptr, 40, ShopRefreshPopup::PopupType::Gamble);
         stage.Wait(0.5);
       }},
  };
}

}  // namespace orvane::sim
