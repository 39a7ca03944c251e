#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "sim/screens/screen_list.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::sim {
namespace {

constexpr uint32_t kVampireDefault = 10500001, kCrimsonVampire = 10500201, kFrostVampire = 10500202;
constexpr uint32_t kGildedElfin = 10500212;

void AwaitScene(Stage& stage) {
  do {
    stage.Wait(0.5);
  } while (OrvaneSceneManager::Instance().isChangingScene());
}

/// The skin room on a skin, for a player who owns every hero, the crimson look of the first among them, and an
/// event sale that ends in three days.
auto SkinRoomOn(uint32_t skinId, const std::vector<std::string>& taps = {}) {
  return [skinId, taps](Stage& stage) {
    OwnEveryHeroAndFort();
    MyCollection().ApplyMailedSkin(kCrimsonVampire);
    protocol::SC_EVENT_INFO events;
    events.serverTime = ServerNow();
    const tables::ShopList* sale = Tables().shopItemTable().FindItemBuyItemID(kGildedElfin);
    events.eventShop.push_back({.endTime = ServerNow() + 3 * kTicksPerDay + 5 * kTicksPerHour, .shopId = sale->shopId});
    events.eventShopCount = 1;
    UserData().ApplyProtocol(events);
    UserData().moneyData.ApplyData(4200, 150);
    lobby::OpenSkinRoom(skinId, SceneType::Lobby);
    AwaitScene(stage);
    stage.Wait(1.5);
    for (const std::string& name : taps) {
      stage.player.Tap(name);
      stage.Wait(1);
    }
  };
}

}  // namespace

ScreenList RoomScreens() {
  return {
      {"skinroom_owned", SkinRoomOn(kVampireDefault)},
      {"skinroom_bought", SkinRoomOn(kCrimsonVampire)},
      {"skinroom_buyable", SkinRoomOn(kFrostVampire)},
      {"skinroom_event_sale", SkinRoomOn(kGildedElfin)},
      {"skinroom_confirm", SkinRoomOn(kFrostVampire, {"BuySkin"})},
      {"skinroom_next_hero", SkinRoomOn(kVampireDefault, {"NextHero"})},
  };
}

}  // namespace orvane::sim
