/*
 * Shows the forts in the collection: their popup on each tab, the dialogs around crafting, and a
 * row of fort cells. Prepare gives the account its forts and workshops, then Craft and Deal add
 * running work or market goods, and only after that is the lobby entered and the popup opened. All
 * of it passes through the shared collection by way of server records, so later records override
 * earlier ones and the order of the calls matters.
 */
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/style.h"
#include "lobby/collection/fort_cell.h"
#include "lobby/collection/fort_craft.h"
#include "lobby/collection/fort_market.h"
#include "lobby/collection/fort_popup.h"
#include "protocol/records/collection.h"
#include "protocol/records/shop.h"
#include "sim/screens/screen_list.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::sim {
namespace fort_samples {
namespace {

using namespace lobby;

constexpr uint32_t kCamp = 10400001, kMine = 10400004, kCrypt = 10400002;
constexpr uint32_t kHeroes[] = {10100002, 10100003, 10100005};
constexpr int32_t kSkillTab = 0, kOptionTab = 1, kCraftTab = 2, kMarketTab = 3;
constexpr uint8_t kMaxGrade = 10;

void SetFort(uint32_t fortId, uint8_t grade, int32_t pieces) {
  MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = fortId, .grade = grade, .piece = pieces}});
}

/// A player of a few days whose forts stand at every grade, with pieces to spend.
void Prepare() {
  PlayForAFewDays();
  OwnEveryHeroAndFort();
  // Every fort with its workshop, as the server lists them.
  protocol::SC_UNIT_LIST units;
  // The list is built from what the collection already holds, so that applying it keeps the
  // present grades of heroes and forts. Each fort also gets a workshop entry with its three hero
  // places empty.
  for (const UserCharacterItemPtr& hero : MyCollection().charCollection) {
    units.chrList.push_back({hero->id, static_cast<uint8_t>(hero->grade)});
  }
  for (const UserBaseItemPtr& fort : MyCollection().baseCollection) {
    units.blockList.push_back({fort->id, static_cast<uint8_t>(fort->grade)});
    units.craftList.push_back({.baseId = fort->id, .equipChrList = {0, 0, 0}, .craftOptions = {1, 0, 0}});
  }
  // The record carries its counts beside the lists, so they are taken once the lists are complete.
  units.chrCount = static_cast<int16_t>(units.chrList.size());
  units.blockCount = static_cast<int16_t>(units.blockList.size());
  units.serverTime = ServerNow();
  UserData().ApplyProtocol(units);
  // Set after the unit list, which carries a grade for each fort and would otherwise override
  // these. The crypt, at grade 0, is the locked one.
  SetFort(kCamp, 3, 24);
  SetFort(kMine, 2, 12);
  SetFort(kCrypt, 0, 4);
}

/// The camp's three heroes at work since that many hours ago.
void Craft(double hoursAgo) {
  const std::vector<uint32_t> heroes(std::begin(kHeroes), std::end(kHeroes));
  // Turns the hours into a start time in the past: 0.2 places it 12 minutes ago, 3.5 three and a
  // half hours ago. The fraction is multiplied out before the cast, as casting the hours first
  // would turn 0.2 into 0.
  const auto since = ServerNow() - static_cast<int64_t>(hoursAgo * static_cast<double>(kTicksPerHour));
  MyCollection().ApplyProtocol(protocol::SC_BASE_CRAFT_START{kCamp, since, ServerNow(), kCamp, 7}, heroes);
  // Follows the start of the work and uses the same heroes, so that the search matches the craft
  // just recorded.
  MyCollection().BaseCraftFindEquipID(kCamp, heroes);
}

/// The mine's goods, some of them sold; all of them when `sold` reaches the count.
void Deal(int32_t sold) {
  protocol::BASE_SHOP_INFO market{.baseId = kMine, .season = 1, .resetTime = ServerNow() + 5 * kTicksPerHour};
  uint8_t slot = 1;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    // Takes only base market rows, in table order, and stops adding once the popup's cells are
    // full. Slots count from 1 and move on only when a row is taken, so skipped rows leave no
    // gaps.
    if (row.shopType != tables::ShopItemTable::ShopType::BaseMarket || slot > CollectionBasePopupShop::kCellCount) {
      continue;
    }
    market.baseShop.push_back({.slot = slot,
                               .shopId = row.shopId,
                               .itemId = row.buyItem,
                               .stack = row.buyCount,
                               .special = row.itemFlag == tables::ShopItemTable::FlagType::Best,
                               .status = slot > sold,
                               .price = static_cast<int32_t>(row.price)});
    ++slot;
  }
  market.baseShopCount = static_cast<uint8_t>(market.baseShop.size());
  // The leading 1 is the number of markets in the list and must agree with it.
  UserData().ApplyProtocol(protocol::SC_BASESHOP_INFO_ALL{1, {market}});
}

// `prepare` runs after the common setup, so it can override it, and before the lobby opens, so the
// popup finds the result. An empty function is skipped.
auto PopupAfter(uint32_t fortId, int32_t tab, std::function<void()> prepare = {}) {
  return [fortId, tab, prepare = std::move(prepare)](Stage& stage) {
    Prepare();
    if (prepare) prepare();
    EnterLobby(stage);
    CollectionBasePopup::DoModal(fortId, CraftState::Stop, tab);
    stage.Wait(1);
  };
}

/// A row of cells: a locked fort, an owned one, one at its last grade, a crafting one with its reward ready, a market.
void ShowCells(Stage& stage) {
  Prepare();
  SetFort(10400005, kMaxGrade, 40);
  Craft(2.5);
  Deal(0);
  EnterLobby(stage);
  // The cells stand on a shade over the lobby, clear of its buttons.
  stage.Show([](theme::Kit& ui) {
    ui.Scrim().Fill();
    ui.Row().Anchor(ui::kCenter).Gap(theme::kGap).Holds([&] {
      for (const uint32_t fort : {kCrypt, 10400003u, 10400005u, kCamp, kMine}) {
        const auto& forts = MyCollection().baseCollection;
        // The cell wants a position in the collection, not an ID: a fort found third gives 2. Each
        // fort named here must therefore be in the collection, or the position would lie past its
        // end.
        const auto at = std::ranges::find(forts, fort, &UserBaseItem::id);
        ui.Copy<CollectionBaseItem>(CollectionBaseItem::kPath)->SetItem(static_cast<int>(at - forts.begin()));
      }
    });
  });
  stage.Wait(1.5);
}

}  // namespace
}  // namespace fort_samples

ScreenList FortScreens() {
  using namespace fort_samples;
  return {
      {"fort_popup_locked", PopupAfter(kCrypt, kSkillTab)},
      {"fort_popup_owned", PopupAfter(kMine, kSkillTab)},
      {"fort_popup_maxed", PopupAfter(10400005, kSkillTab, [] { SetFort(10400005, kMaxGrade, 40); })},
      {"fort_options", PopupAfter(kCamp, kOptionTab)},
      {"fort_options_locked", PopupAfter(kCrypt, kOptionTab)},
      {"fort_craft_idle", PopupAfter(kCamp, kCraftTab)},
      {"fort_crafting", PopupAfter(kCamp, kCraftTab, [] { Craft(0.2); })},
      {"fort_crafting_stacked", PopupAfter(kCamp, kCraftTab, [] { Craft(3.5); })},
      {"fort_crafting_full", PopupAfter(kCamp, kCraftTab, [] { Craft(30); })},
      {"fort_market", PopupAfter(kMine, kMarketTab, [] { Deal(2); })},
      {"fort_market_sold_out", PopupAfter(kMine, kMarketTab, [] { Deal(CollectionBasePopupShop::kCellCount); })},
      {"fort_hero_list",
       [](Stage& stage) {
         // Runs the whole crafting screen first and opens the hero list over it, with one hero
         // chosen and the other two places empty.
         PopupAfter(kCamp, kCraftTab, [] { Craft(0.2); })(stage);
         BaseCraftHeroListDialog::DoModal({kHeroes[0], 0, 0});
         stage.Wait(1);
       }},
      {"fort_craft_reward",
       [](Stage& stage) {
         PopupAfter(kCamp, kCraftTab, [] { Craft(3.5); })(stage);
         // The rewards are handed over here and not worked out from the 3.5 hours; the count of 3
         // matches the three item rows.
         CollectionBaseCraftRewardDialog::DoModal(
             {.baseId = kCamp, .rewardCnt = 3, .rewardItem = {{40000001, 96, 96}, {10600004, 3, 3}, {10600005, 2, 2}}});
         stage.Wait(1);
       }},
      {"fort_cells", ShowCells},
  };
}

}  // namespace orvane::sim
