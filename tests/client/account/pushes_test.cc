#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "client/support/world_fixture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/template.h"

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

/// A logged-in client whose lobby has opened. A test plays the server's part through `server`.
struct AccountPushes : WorldTest {
  AccountPushes() {
    ClientData::Instance().NetworkCallbackInitialize();
    LobbyHooks::Instance().NoticeUIInit = {kNoOwner, [this] { ++dotUpdates; }};
  }

  sim::Client& client = world.LogIn();
  SocketNetworkListener& server = GameServer().networkListener();
  int dotUpdates = 0;
};

TEST_F(AccountPushes, MailsAndQuestsSetTheClockAndTheRedDots) {
  const size_t mails = UserData().mailListData.mailList.size();
  const int64_t tomorrow = ServerNow() + kTicksPerDay;
  server.OnMailSync({.totalCount = 50, .mailList = {{.index = 7}}, .serverTime = tomorrow});
  EXPECT_EQ(UserData().mailListData.mailList.size(), mails + 1);
  EXPECT_EQ(ServerNow(), tomorrow);

  server.OnQuestSync({.serverTime = tomorrow + kTicksPerDay});
  EXPECT_EQ(ServerNow(), tomorrow + kTicksPerDay);
  EXPECT_EQ(dotUpdates, 2);
}

TEST_F(AccountPushes, ACardIsAnnouncedUnlessADialogPresentsItItself) {
  std::vector<uint32_t> announced;
  LobbyHooks::Instance().OpenRewardPopup = {kNoOwner, [&](LobbyRewardQueue entry) {
                                              announced.push_back(entry.id);
                                              return Ref<Component>();
                                            }};
  const auto missing = Filter(MyCollection().cardCollection, [](const auto& card) { return !card->get; });
  ASSERT_GE(missing.size(), 2u);

  server.OnCardInfo({{missing[0]->id, 1}});
  ClientData::Instance().CardCraftGet = true;
  server.OnCardInfo({{missing[1]->id, 1}});
  world.Run(1);
  EXPECT_THAT(announced, testing::ElementsAre(missing[0]->id));
  EXPECT_TRUE(missing[0]->get && missing[1]->get);
  EXPECT_EQ(dotUpdates, 2);
}

TEST_F(AccountPushes, HeroesEquipmentAndGuildBuffsReachTheirRecords) {
  constexpr uint32_t kVampire = 10100001, kFang = 10600001;
  server.OnUnitInfo({{kVampire, 4, 11}});
  server.OnEquipInfo({{kFang, 2, 3, 5, kVampire}});
  server.OnGuildShopBuyBuffPack({.guildPoint = 70});
  EXPECT_EQ(MyCollection().FindCharacterItemWithID(kVampire)->numPiece, 11);
  EXPECT_EQ(MyCollection().FindEquipItemWithType(kFang)->numPiece, 5);
  EXPECT_EQ(UserData().userGuild.myGuildInfoAll.point, 70);
  EXPECT_EQ(dotUpdates, 2);
}

TEST_F(AccountPushes, AFailedStoneMiningEndsThePendingRequestAndSaysWhy) {
  server.OnStoneMiningResultNotice({{protocol::NFTErrorCode::Success}, 12});
  Outcome<protocol::SC_MAIL_LIST> pending;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestMailList(pending);

  server.OnStoneMiningResultNotice({{protocol::NFTErrorCode::Error, 4711}, 99});
  world.Run(1);
  EXPECT_TRUE(ui::Driver::Shows(Tables().GetNFTErrorText(4711)));
  EXPECT_EQ(UserData().UserWallet.Stone, 12);
  EXPECT_EQ(pending.calls, 1);
  EXPECT_FALSE(pending.response.ok());
  EXPECT_FALSE(Loading::Instance().isShown());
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
