#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "engine/platform/preferences.h"
#include "sim/world/world.h"

namespace orvane::test {
namespace {

TEST(OnlineAccount, PushesReachTheModelOnceHoweverOftenTheLobbyOpens) {
  constexpr uint32_t kGold = 40000001, kTicket = 40000005, kCrystals = 40000006, kNoItem = 999;
  sim::World world;
  world.LogIn();
  int redraws = 0;
  LobbyHooks::Instance().RefreshViewModel = {kNoOwner, [&] { ++redraws; }};
  ClientData::Instance().NetworkCallbackInitialize();
  ClientData::Instance().NetworkCallbackInitialize();
  SocketNetworkListener& server = GameServer().networkListener();

  server.OnResourceInfo({{kGold, UserData().moneyData.gold + 300}});
  server.OnResourceInfo({{kNoItem, 1}});
  EXPECT_EQ(UserData().moneyData.ChangeGold, 300);
  EXPECT_EQ(redraws, 1);

  for (const protocol::ITEM_INFO item : {protocol::ITEM_INFO{kCrystals, 5}, {kCrystals, 8}, {kTicket, 3}, {kNoItem, 1}})
    server.OnItemInfo({item});
  EXPECT_EQ(MyCollection().GetCraftCrystalCount(), 8);
  EXPECT_EQ(MyAccount().eventModeTicketCount, 3);

  // There is no lobby to dim, which must not matter.
  server.OnPlayerLevel({.level = 5, .invenCount = 6});
  world.Run(1);
  EXPECT_EQ(MyAccount().level, 5);
  EXPECT_EQ(MyCollection().BoxData.invenCount, 6);
}

TEST(OnlineAccount, AChangeOfLanguageIsStoredAndLeavesNoOverlay) {
  sim::World world;
  world.LogIn();
  int changes = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ClientData::Instance().ChangeLanguage(tables::DeviceLanguage::German, {kNoOwner, [&] { ++changes; }});
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs().GetInt("SystemLanguage"), 15);
  EXPECT_TRUE(Loading::Instance().isShown());
  world.Run(3);
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST(OnlineAccount, EventsAreSyncedOnceAMinuteFromTheLobbyOn) {
  struct BareLobby final : GameScene {
    void OnSceneEnabled(const Entry& entry) override { Node::Create("Bare", entry.uiRootTm); }
  };
  sim::World world({.setUpClient = [] {
    AddTemplate("BareLobby", [](Node& root) { root.Add<BareLobby>(); });
    RegisterScene({SceneType::Lobby, "BareLobby"});
  }});
  world.LogIn();
  // Every sync sets this anew.
  int64_t& resetTime = UserData().userEvent.GambleShopResetTime;
  const auto syncsWithin = [&](double seconds) {
    resetTime = -1;
    return world.RunUntil([&] { return resetTime != -1; }, seconds);
  };
  ASSERT_TRUE(world.RunUntil([] {
    return OrvaneSceneManager::HasInstance() && OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby;
  }));
  EXPECT_TRUE(syncsWithin(1));
  EXPECT_FALSE(syncsWithin(58));
  EXPECT_TRUE(syncsWithin(3));
}

}  // namespace
}  // namespace orvane::test
