/*
 * Runs whole simulated clients and checks that what the server pushes ends up in their account
 * records. Some tests call the client's listener directly in the server's place; others log in two
 * clients and let a real exchange with the simulated server take place. State is read through
 * global accessors that answer for one client at a time, so with two clients the work is done
 * inside that client's `Do`. A push needs time to travel, which is why many tests run the world a
 * little longer before they look at the records. The guild tests also check that a reply to one's
 * own request is not confused with news of another member's.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "authoring/support/edited_tables.h"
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
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"

namespace orvane::test {
namespace {

TEST(OnlineAccount, PushesReachTheModelOnceHoweverOftenTheLobbyOpens) {
  constexpr uint32_t kGold = 40000001, kTicket = 40000005, kCrystals = 40000006, kNoItem = 999;
  sim::World world;
  world.LogIn();
  int redraws = 0;
  LobbyHooks::Instance().RefreshViewModel = {kNoOwner, [&] { ++redraws; }};
  // Called twice, as happens when the lobby opens again. If the handlers were added a second time,
  // the one gold push below would redraw twice and `redraws` would be 2.
  ClientData::Instance().NetworkCallbackInitialize();
  ClientData::Instance().NetworkCallbackInitialize();
  SocketNetworkListener& server = GameServer().networkListener();

  // The push carries the new total and not the gain, so ChangeGold has to be worked out as the
  // difference, 300. The resource with the unknown id that follows must neither alter that figure
  // nor cause a redraw.
  server.OnResourceInfo({{kGold, UserData().moneyData.gold + 300}});
  server.OnResourceInfo({{kNoItem, 1}});
  EXPECT_EQ(UserData().moneyData.ChangeGold, 300);
  EXPECT_EQ(redraws, 1);

  // Item counts are totals as well: crystals at 5 and then at 8 leave 8, not 13. The unknown item
  // comes last and must do no harm.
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
  // The members below are initialised first, so the client is already logged in when this body
  // registers the handlers, as the opening lobby would do.
  AccountPushes() {
    ClientData::Instance().NetworkCallbackInitialize();
    LobbyHooks::Instance().NoticeUIInit = {kNoOwner, [this] { ++dotUpdates; }};
  }

  sim::Client& client = world.LogIn();
  // Must stay below `client`: members are initialised in the order they are declared, and the
  // connection is looked up after the login.
  SocketNetworkListener& server = GameServer().networkListener();
  int dotUpdates = 0;
};

TEST_F(AccountPushes, MailsAndQuestsSetTheClockAndTheRedDots) {
  const size_t mails = UserData().mailListData.mailList.size();
  const int64_t tomorrow = ServerNow() + kTicksPerDay;
  // One mail arrives although totalCount says 50, so the list grows by one. The server time in the
  // message also moves the client's clock a day ahead.
  server.OnMailSync({.totalCount = 50, .mailList = {{.index = 7}}, .serverTime = tomorrow});
  EXPECT_EQ(UserData().mailListData.mailList.size(), mails + 1);
  EXPECT_EQ(ServerNow(), tomorrow);

  // Carries no quests at all, but still sets the clock and refreshes the dots, which makes the
  // second of the two updates.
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
  // The test needs two cards the account does not have yet, because a card is announced when it is
  // first obtained.
  const auto missing = Filter(MyCollection().cardCollection, [](const auto& card) { return !card->get; });
  ASSERT_GE(missing.size(), 2u);

  server.OnCardInfo({{missing[0]->id, 1}});
  // With this set, the next card is still collected and still refreshes the dots, but the popup is
  // left to the dialog that crafted it. So `announced` holds just the first card.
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
  // Three pushes but two dot updates: one of the three changes its record without refreshing the
  // dots.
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
  // Puts a request in flight that has nothing to do with the mining, with the overlay up, so that
  // the failure below has something to end.
  GameServer().RequestMailList(pending);

  // The 99 that comes with the error must be ignored: the wallet keeps the 12 from the successful
  // notice. The error number selects the text shown to the player.
  server.OnStoneMiningResultNotice({{protocol::NFTErrorCode::Error, 4711}, 99});
  world.Run(1);
  EXPECT_TRUE(ui::Driver::Shows(Tables().GetNFTErrorText(4711)));
  EXPECT_EQ(UserData().UserWallet.Stone, 12);
  EXPECT_EQ(pending.calls, 1);
  EXPECT_FALSE(pending.response.ok());
  EXPECT_FALSE(Loading::Instance().isShown());
}

/// Two leaders of one guild, which they found cheaply and which has coin to spend.
struct GuildLeaders : WorldTest {
  // The tables go to the base class, which is built before the members, so the world has them
  // before either client logs in. This body then runs with both logged in: Ann founds the guild,
  // Bea joins it, and Ann raises her.
  GuildLeaders() : WorldTest(CheapGuilds()) {
    // Read inside Bea's `Do`, because MyAccount() answers for the client that is running. Ann
    // needs this code further down to name Bea as the target.
    const uint64_t beaCode = bea.Do([] { return MyAccount().playerCode; });
    guildCode = ann.Do([&] {
      return Ask<protocol::SC_GUILD_CREATE>([](auto& outcome) {
               GameServer().RequestGuildCreate({.guildName = "Night Owls", .notice = "Hi", .emblem = kEmblem}, outcome);
             })
          .reply.guildCode;
    });
    bea.Do([&] {
      Ask<protocol::SC_GUILD_JOIN>([&](auto& outcome) { GameServer().RequestGuildJoin({guildCode}, outcome); });
    });
    ann.Do([&] {
      // Bea is raised in two requests, to MEMBER and then to SUBMASTER. The tests below have both
      // players spend or act for the guild.
      for (const protocol::GuildGrade grade : {protocol::GuildGrade::MEMBER, protocol::GuildGrade::SUBMASTER}) {
        Ask<protocol::SC_GUILD_UPDATE_MEMBER>([&](auto& outcome) {
          GameServer().RequestGuildUpdateMember({.targetCode = beaCode, .grade = grade}, outcome);
        });
      }
    });
  }

  // The options keep only a raw pointer to the tables, so the tables are static: they are built
  // once and outlive every world that uses them. The mission's completeTime of 30 is in minutes,
  // which is what RunTheMission relies on.
  static sim::WorldOptions CheapGuilds() {
    // One mission of two slots: the first free to anyone, the second for ten gems.
    static const auto tables = EditedTables({
        {"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,200\nGUILD_COIN_DEFAULT,500"},
        {"GuildMissionLevel", "missionLv,missionGroup,countMin,countMax,addCost\n1,1,1,1,0", true},
        {"GuildMissionGroup",
         "missionId,groupId,slot1,slot2,completeTime,rewardId,rewardCount,pointCount,giveupCost,giveupDecreaseGP\n"
         "61100001,1,1,11,30,40190001,,20,10,5",
         true},
    });
    sim::WorldOptions options;
    options.server.tables = tables.get();
    return options;
  }

  // Each loads the guild, with its missions, as the office does when it opens.
  void LoadTheGuild() {
    // Each client keeps its own guild record, so each has to ask for itself. Changes made by the
    // other member are later applied on top of what was loaded here.
    for (sim::Client* each : {&ann, &bea}) {
      each->Do([&] {
        UserData().userGuild.SetMyGuildInfoData(Ask<protocol::SC_GUILD_INFO_ALL>([&](auto& outcome) {
                                                  GameServer().RequestGuildInfoAll({guildCode}, outcome);
                                                }).reply);
      });
    }
  }

  // Both take a slot, which fills the mission, and its time runs out.
  void RunTheMission() {
    // Slot 0 is free and slot 1 costs gems, so the last argument, which marks a paid join, is true
    // for Bea alone.
    for (auto [each, slot] : {std::pair{&ann, 0}, std::pair{&bea, 1}}) {
      each->Do([&] {
        const auto joined = Ask<protocol::SC_GUILD_JOIN_MISSION>([&](auto& outcome) {
          GameServer().RequestGuildMissionJoin({kMissionId, static_cast<uint8_t>(slot), slot == 1}, outcome);
        });
        ASSERT_TRUE(joined.ok());
      });
    }
    // Moves the server's calendar 31 minutes on, one more than the mission takes, without
    // simulating that time step by step.
    world.server().calendar().Advance(TimeSpan::FromMinutes(31));
  }

  // Throws when the mission is absent because it has to return a reference; the ASSERT macros of
  // GoogleTest work only in functions that return void.
  static const GuildMissionData& MissionIn(const UserGuildInfoAll& guild) {
    const auto mission =
        std::ranges::find_if(guild.GuildMission, [](const auto& one) { return one->MissionId == kMissionId; });
    if (mission == guild.GuildMission.end()) throw std::runtime_error("The guild record has no such mission");
    return **mission;
  }

  static constexpr uint32_t kEmblem = 40600001;
  static constexpr uint32_t kVictoryBuff = 61000101;
  static constexpr uint32_t kMissionId = 61100001;
  // Logs in the two clients in this order, before the constructor body uses them. `guildCode`
  // stays 0 until that body has founded the guild.
  sim::Client& ann = world.LogIn();
  sim::Client& bea = world.LogIn();
  uint64_t guildCode = 0;
};

// Both choose the same buff, so that nothing in the pack itself tells one purchase from the other.
TEST_F(GuildLeaders, TwoWhoBuyAPackAtOnceEachHearTheirOwnAnswer) {
  Outcome<protocol::SC_GUILDSHOP_BUY_BUFFPACK> annBuys;
  Outcome<protocol::SC_GUILDSHOP_BUY_BUFFPACK> beaBuys;
  // Sent without waiting for an answer, so that both purchases are under way together. `Ask` would
  // have finished the first before the second began.
  ann.Do([&] { GameServer().RequestGuildBuffBuy({{kVictoryBuff}}, annBuys); });
  bea.Do([&] { GameServer().RequestGuildBuffBuy({{kVictoryBuff}}, beaBuys); });
  ASSERT_TRUE(world.RunUntil([&] { return annBuys.calls > 0 && beaBuys.calls > 0; }));
  // The extra second gives a wrong second callback time to show up in `calls`, and lets the news
  // of the sale reach the one who was refused.
  world.Run(1);

  // The guild holds one pack at a time, so the server sells it to whichever asked first and refuses the other.
  EXPECT_EQ(annBuys.calls, 1);
  EXPECT_EQ(beaBuys.calls, 1);
  ASSERT_NE(annBuys.response.ok(), beaBuys.response.ok()) << "one purchase is sold and the other refused";
  // Nothing here fixes who is served first, so the winner is read from the answers and the
  // remaining checks are written for either outcome.
  const bool annWon = annBuys.response.ok();
  const auto& sold = (annWon ? annBuys : beaBuys).response;
  const auto& refused = (annWon ? beaBuys : annBuys).response;
  ASSERT_TRUE(refused.error.has_value());
  EXPECT_EQ(refused.error->code, protocol::ErrorCode::GUILDSHOP_BUFFPACK_LIMIT);
  ASSERT_EQ(sold.reply.addBuffList.size(), 1U);

  // The one refused has the other's pack in the guild record all the same, once, with the guild's coin after it.
  sim::Client& other = annWon ? bea : ann;
  other.Do([&] {
    const UserGuildInfoAll& record = UserData().userGuild.myGuildInfoAll;
    EXPECT_EQ(std::ranges::count_if(
                  record.GuildBuffList,
                  [&](const GuildBuffItem& buff) { return buff.BuffID == sold.reply.addBuffList[0].buffId; }),
              1);
    EXPECT_EQ(record.point, sold.reply.guildPoint);
  });
}

// Both take a slot of the one mission at once: each hears its own answer, and the other's join fills the guild record.
TEST_F(GuildLeaders, TwoWhoJoinAMissionAtOnceEachHearTheirOwnAnswer) {
  constexpr uint32_t kMission = 61100001;
  const uint64_t annCode = ann.Do([] { return MyAccount().playerCode; });
  const uint64_t beaCode = bea.Do([] { return MyAccount().playerCode; });
  // The records are loaded before anyone joins, so that the news of a join finds the mission it
  // has to update.
  for (sim::Client* each : {&ann, &bea}) {
    each->Do([&] {
      UserData().userGuild.SetMyGuildInfoData(Ask<protocol::SC_GUILD_INFO_ALL>([&](auto& outcome) {
                                                GameServer().RequestGuildInfoAll({guildCode}, outcome);
                                              }).reply);
    });
  }
  Outcome<protocol::SC_GUILD_JOIN_MISSION> annJoins;
  Outcome<protocol::SC_GUILD_JOIN_MISSION> beaJoins;
  // The two ask for different slots, Ann the free one and Bea the paid one, so here both can
  // succeed. The joinerCode in each reply then tells whose join it reports.
  ann.Do([&] { GameServer().RequestGuildMissionJoin({kMission, 0, false}, annJoins); });
  bea.Do([&] { GameServer().RequestGuildMissionJoin({kMission, 1, true}, beaJoins); });
  ASSERT_TRUE(world.RunUntil([&] { return annJoins.calls > 0 && beaJoins.calls > 0; }));
  world.Run(1);

  EXPECT_EQ(annJoins.calls, 1);
  EXPECT_EQ(beaJoins.calls, 1);
  ASSERT_TRUE(annJoins.response.ok());
  ASSERT_TRUE(beaJoins.response.ok());
  EXPECT_EQ(annJoins.response.reply.joinerCode, annCode);
  EXPECT_EQ(beaJoins.response.reply.joinerCode, beaCode) << "not the other's join, pushed meanwhile";
  EXPECT_TRUE(beaJoins.response.reply.paidJoin);
  // The second to ask has the whole mission in its answer, and the first has it from the other's news.
  EXPECT_EQ(beaJoins.response.reply.updatedMission.memberCount, 2);
  ann.Do([&] {
    const auto& missions = UserData().userGuild.myGuildInfoAll.GuildMission;
    const auto mission = std::ranges::find_if(missions, [&](const auto& one) { return one->MissionId == kMission; });
    ASSERT_NE(mission, missions.end());
    EXPECT_EQ((*mission)->MemberCount, 2);
  });
}

// The other member's guild record takes each change that the master makes to the missions, as the master's does.
TEST_F(GuildLeaders, AMissionClosedByAnotherMemberIsClosedInTheGuildRecord) {
  LoadTheGuild();
  RunTheMission();
  // Taken from Bea's own record before the close. The close reports a gain, addScore, so her new
  // score can only be checked against the old one.
  const int64_t score = bea.Do([] { return UserData().userGuild.myGuildInfoAll.MissionScore; });
  const auto cleared = ann.Do([&] {
    return Ask<protocol::SC_GUILD_CLEAR_MISSION>(
        [&](auto& outcome) { GameServer().RequestGuildMissionClear({kMissionId}, outcome); });
  });
  ASSERT_TRUE(cleared.ok());
  // Ann has her answer already; this is for the news to reach Bea.
  world.Run(1);

  bea.Do([&] {
    const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
    EXPECT_EQ(MissionIn(guild).Status, protocol::GuildMissionStatus::Clear);
    EXPECT_EQ(guild.MissionScore, score + cleared.reply.addScore);
  });
}

TEST_F(GuildLeaders, AMissionGivenUpByAnotherLeaderIsGivenUpInTheGuildRecord) {
  LoadTheGuild();
  const auto gaveUp = ann.Do([&] {
    return Ask<protocol::SC_GUILD_GIVEUP_MISSION>(
        [&](auto& outcome) { GameServer().RequestGuildMissionGiveUp({kMissionId}, outcome); });
  });
  ASSERT_TRUE(gaveUp.ok());
  world.Run(1);

  bea.Do([&] {
    const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
    EXPECT_EQ(MissionIn(guild).Status, protocol::GuildMissionStatus::Giveup);
    // Unlike the addScore of a close, these two values in the reply are totals, so Bea's record
    // has to equal them without any sum.
    EXPECT_EQ(guild.point, gaveUp.reply.point);
    EXPECT_EQ(guild.MissionScore, gaveUp.reply.missionScore);
  });
}

TEST_F(GuildLeaders, MissionsRenewedByAnotherLeaderAreRenewedInTheGuildRecord) {
  LoadTheGuild();
  // Giving the mission up first puts it in a state other than Recruit, so the Recruit status found
  // at the end can come only from the renewal.
  const auto gaveUp = ann.Do([&] {
    return Ask<protocol::SC_GUILD_GIVEUP_MISSION>(
        [&](auto& outcome) { GameServer().RequestGuildMissionGiveUp({kMissionId}, outcome); });
  });
  const auto renewed = ann.Do([&] {
    return Ask<protocol::SC_GUILD_RESET_MISSION>(
        [&](auto& outcome) { GameServer().RequestGuildMissionReset(outcome); });
  });
  ASSERT_TRUE(gaveUp.ok());
  ASSERT_TRUE(renewed.ok());
  world.Run(1);

  bea.Do([&] {
    const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
    EXPECT_EQ(guild.MissionResetCount, 1);
    // The starting point is the coin left after giving up. If Bea's client applied the renewal
    // twice, its price would be missing twice.
    EXPECT_EQ(guild.point, gaveUp.reply.point - renewed.reply.usePoint) << "the price is taken once";
    EXPECT_EQ(MissionIn(guild).Status, protocol::GuildMissionStatus::Recruit);
  });
}

// Both collect the reward at once: the mission closes once, and the one refused does not take the other's close for
// its own, which would tell it that it had been paid; it has the other's close in its guild record instead.
TEST_F(GuildLeaders, TwoWhoCloseAMissionAtOnceEachHearTheirOwnAnswer) {
  LoadTheGuild();
  RunTheMission();
  const int64_t score = ann.Do([] { return UserData().userGuild.myGuildInfoAll.MissionScore; });
  const uint64_t annCode = ann.Do([] { return MyAccount().playerCode; });
  Outcome<protocol::SC_GUILD_CLEAR_MISSION> annClears;
  Outcome<protocol::SC_GUILD_CLEAR_MISSION> beaClears;
  ann.Do([&] { GameServer().RequestGuildMissionClear({kMissionId}, annClears); });
  bea.Do([&] { GameServer().RequestGuildMissionClear({kMissionId}, beaClears); });
  ASSERT_TRUE(world.RunUntil([&] { return annClears.calls > 0 && beaClears.calls > 0; }));
  world.Run(1);

  EXPECT_EQ(annClears.calls, 1);
  EXPECT_EQ(beaClears.calls, 1);
  ASSERT_NE(annClears.response.ok(), beaClears.response.ok()) << "one closes the mission and the other is refused";
  const bool annWon = annClears.response.ok();
  const auto& closed = (annWon ? annClears : beaClears).response;
  const auto& refused = (annWon ? beaClears : annClears).response;
  // Holds for either winner: the code in the successful reply is Ann's exactly when Ann won.
  EXPECT_EQ(closed.reply.clearerCode == annCode, annWon);
  ASSERT_TRUE(refused.error.has_value());
  EXPECT_EQ(refused.error->code, protocol::ErrorCode::GUILD_MISSION_REWARD_RECEIVED);
  (annWon ? bea : ann).Do([&] {
    const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
    EXPECT_EQ(MissionIn(guild).Status, protocol::GuildMissionStatus::Clear);
    // `score` came from Ann's record, but both clients loaded the same guild before anything was
    // closed, so it serves for Bea too. The gain must appear once, whichever of them was refused.
    EXPECT_EQ(guild.MissionScore, score + closed.reply.addScore);
  });
}

TEST(OnlineAccount, AChangeOfLanguageIsStoredAndLeavesNoOverlay) {
  sim::World world;
  world.LogIn();
  int changes = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The first pass changes the language and calls back; the second asks for the language already
    // in use and must not call back, so `changes` ends at 1.
    ClientData::Instance().ChangeLanguage(tables::DeviceLanguage::German, {kNoOwner, [&] { ++changes; }});
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs().GetInt("SystemLanguage"), 15);
  EXPECT_TRUE(Loading::Instance().isShown());
  world.Run(3);
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST(OnlineAccount, EventsAreSyncedOnceAMinuteFromTheLobbyOn) {
  // The least a lobby can be: a scene that puts one node under the UI root. It keeps the other
  // parts of a lobby out of the timing measured here.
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
  // Writes -1 as a mark and waits for a sync to overwrite it. It returns at once when that
  // happens, or false when the time is up, so each call's window begins where the previous one
  // ended.
  const auto syncsWithin = [&](double seconds) {
    resetTime = -1;
    return world.RunUntil([&] { return resetTime != -1; }, seconds);
  };
  ASSERT_TRUE(world.RunUntil([] {
    return OrvaneSceneManager::HasInstance() && OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby;
  }));
  // The first call ends at a sync, and the next 58 seconds must bring none. One has to follow
  // within 3 more, so the interval lies between 58 and 61 seconds, which fits one a minute.
  EXPECT_TRUE(syncsWithin(1));
  EXPECT_FALSE(syncsWithin(58));
  EXPECT_TRUE(syncsWithin(3));
}

}  // namespace
}  // namespace orvane::test
