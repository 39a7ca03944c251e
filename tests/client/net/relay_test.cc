/*
 * Drives the relay connection of a match from both ends: two simulated clients play through real
 * servers, and a lone client faces a relay whose answers the test writes. The duel fixture queues
 * both players, waits for the pairing, then builds each one's room and an initialised relay that
 * has not yet been started. Tests start it by taking a seat, send choices and compare what each
 * side heard. The scripted fixture starts registration itself and counts packets at the relay, so
 * attempts, resends and acknowledgements can be checked against simulated time.
 */
#include <numeric>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/relay_network.h"
#include "client/net/scripted_server.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "core/version.h"
#include "protocol/operations/numbering.h"
#include "tables/data_match_table.h"

namespace orvane {
namespace {

namespace op = protocol::op;
using protocol::MatchType;
using protocol::NoFields;
using RelayStatus = RelayNetwork::NetworkStatus;

// Dereferences the current instance without a check, so it needs a live relay; a test that expects
// the relay to be gone must compare the instance pointer itself.
RelayNetwork& Relay() { return *Ref<RelayNetwork>(NetworkManager::relayNetworkInstance()); }

/// Two players whom the real servers have paired.
class Duel : public test::WorldTest {
 protected:
  // The relay handler bound in EnterRoom keeps a reference to its Player and appends to heard, so
  // a Player must stay at the same address once its room is entered.
  struct Player {
    sim::Client* client = nullptr;
    test::Outcome<NoFields> paired;
    protocol::MATCH_MEMBER member;
    std::vector<NetMessagePtr> heard;
  };

  void SetUp() override {
    world.server().switches().botWait = std::chrono::minutes(1);
    for (Player& player : players) Queue(player);
    // Both players have to be queued before this wait, because neither is told of a pairing until
    // there is an opponent.
    ASSERT_TRUE(world.RunUntil([&] { return players[0].paired.calls && players[1].paired.calls; }));
    for (Player& player : players) EnterRoom(player);
  }

  void Queue(Player& player) {
    player.client = &world.LogIn();
    const auto server = Ask<protocol::SC_ARENA_MATCH_REGISTER>([](auto& handler) {
                          GameServer().RequestArenaMatchRegister({}, handler);
                        }).reply;
    MatchNetwork& match = NetworkManager::Instance().MatchNetworkInit();
    match.Initialize(server, MatchSceneType::RandomMatch, nullptr, nullptr);

    protocol::CS_JOIN_RANDOM join;
    join.playerCode = MyAccount().playerCode;
    join.appVersion = kAppVersion;
    join.bundleVersion = Tables().dataMatch().Version;
    join.season = server.season;
    match.RequestJoinRandom(join, nullptr);
    ASSERT_TRUE(Ask<NoFields>([&](auto& handler) { match.RequestMatchEnterGame(handler); }).ok());

    const auto ready = Ask<protocol::SC_ARENA_MATCH_READY>([](auto& handler) {
      GameServer().RequestArenaMatchReady(
          {MatchType::VS, MyAccount().characterID, MyAccount().baseID, MyAccount().skinId}, handler);
    });
    // The outcome is left pending in the player instead of being awaited: the first player's
    // answer depends on the second, who has not been queued yet.
    match.RequestMatchReady(ready.reply.playGuid, player.paired);
  }

  void EnterRoom(Player& player) {
    const auto in = player.client->Enter();
    MatchNetwork& match = *NetworkManager::matchNetworkInstance();
    const auto game = Ask<protocol::SC_START_GAME>([&](auto& handler) { match.RequestMatchStartGame(handler); }).reply;
    protocol::CS_ARENA_MATCH_START request{
        MatchType::VS, MyAccount().characterID, MyAccount().baseID, MyAccount().skinId, 0, 0, {}};
    // The members are copied into the request before the reset below, since they are read from the
    // match network that it discards.
    for (const auto& [code, member] : match.joinRoomMember()) request.roomMembers.push_back(member);
    NetworkManager::Instance().MatchNetworkReset();
    const auto start = Ask<protocol::SC_ARENA_MATCH_START>([&](auto& handler) {
                         GameServer().RequestArenaMatchStart(request, handler);
                       }).reply;

    RoomInfo& room = MainController::Instance().roomInfo;
    for (const protocol::MATCH_MEMBER& member : start.matchMembers) {
      room.AddPlayer({})->SetMemberData(member);
      // The answer lists both players, and the account's code picks out which entry, and so which
      // slot, is this client's own.
      if (member.playerCode == MyAccount().playerCode) player.member = member;
    }
    ASSERT_EQ(room.PlayerCount(), 2);
    room.LocalPlayerIdx = player.member.slot;
    MainController::Instance().GameModeChange(GameMode::Pvp);
    GameNetwork::Instance().BindRelayMessageEvent(
        nullptr, {kNoOwner, [&player](int32_t, const NetMessagePtr& message) { player.heard.push_back(message); }});
    GameNetwork::Instance().ResetSendIDCount();

    // The relay is only prepared here. TakeSeat starts it, which lets a test decide who arrives
    // first and how long the other stays away.
    RelayNetwork& relay = NetworkManager::Instance().RelayNetworkInit();
    relay.Initialize(game.relayServerAddr, game.relayServerName);
    relay.PvpMatchDataInit(player.member);
  }

  void TakeSeat(Player& player) {
    const auto in = player.client->Enter();
    Relay().StartSquence();
    ASSERT_TRUE(world.RunUntil([] { return Relay().netStatus() == RelayStatus::Ready; }));
  }

  static void Choose(const Player& sender, const Player& speaksFor, int32_t step) {
    // Slots count from 0 and player numbers from 1, so the player in slot 0 speaks as number 1.
    // The step comes back as behaviourCount, which is how StepsHeard recognises the choice.
    sender.client->Do([&] { GameMessageSender::SkillUp(speaksFor.member.slot + 1, step, 0); });
  }

  /// The steps at which the listener has heard of a choice for this player.
  static std::vector<int32_t> StepsHeard(const Player& listener, const Player& of) {
    std::vector<int32_t> steps;
    for (const NetMessagePtr& message : listener.heard) {
      if (message->playerNumber == of.member.slot + 1U) steps.push_back(message->behaviourCount);
    }
    return steps;
  }

  // Declared ahead of ann and bob, which are only references into it.
  std::array<Player, 2> players;
  Player& ann = players[0];
  Player& bob = players[1];
};

TEST_F(Duel, AThousandMessagesCrossABadLineNoneLostDoubledOrOutOfOrder) {
  std::vector<int32_t> steps(500);
  std::iota(steps.begin(), steps.end(), 0);
  for (Player& player : players) TakeSeat(player);
  for (Player& player : players) {
    player.client->link().quality = {.maxDelaySeconds = 0.1, .stallChance = 0.005, .dropChance = 0.01};
    for (const int32_t step : steps) Choose(player, player, step);
  }

  // Each listener hears its own 500 choices as well as the opponent's 500, hence 1000.
  ASSERT_TRUE(world.RunUntil([&] { return ann.heard.size() >= 1000 && bob.heard.size() >= 1000; }, 1200));
  // The wait above ends at the thousandth message, so a late duplicate would go unseen without
  // this extra time.
  world.Run(15);
  for (Player& player : players) {
    EXPECT_EQ(StepsHeard(player, ann), steps);
    EXPECT_EQ(StepsHeard(player, bob), steps);
    // Proves that the line really was cut repeatedly, so that the order did not hold merely
    // because nothing went wrong.
    EXPECT_GE(player.client->link().cutCount(), 5);
  }
  // The checks above compare each sender's steps separately; this one compares how the two senders
  // interleave, so both clients must have heard one common sequence.
  EXPECT_TRUE(std::ranges::equal(ann.heard, bob.heard, {}, &NetMessage::playerNumber, &NetMessage::playerNumber));
}

TEST_F(Duel, MessagesWaitForTheOpponentAndKeepTheirOrder) {
  TakeSeat(ann);
  Choose(ann, ann, 1);
  Choose(ann, ann, 2);
  world.Run(1);
  // Even the sender does not hear its own choices until the opponent is seated.
  EXPECT_TRUE(ann.heard.empty());

  TakeSeat(bob);
  Choose(ann, ann, 3);
  world.Run(1);
  for (Player& player : players) EXPECT_EQ(StepsHeard(player, ann), (std::vector{1, 2, 3}));
}

TEST_F(Duel, NobodyDecidesForAPlayerWhoIsStillThere) {
  for (Player& player : players) TakeSeat(player);
  Choose(ann, bob, 1);
  ann.client->Do([&] {
    GameMessageSender::Surrender(bob.member.slot + 1);
    const protocol::Bytes cutShort = {0x08, 0x80};
    GameNetwork::Instance().OnRelayMessageRecvEvent({{1, 2103}, {2, 0}, {3, cutShort}});
    GameMessageSender::TurnEnd(bob.member.slot + 1, 2, ann.member.slot, 0);
  });
  world.Run(1);
  // Of all that ann sent in bob's name, only the turn end with step 2 arrives; her choice of step
  // 1 is missing even from her own list.
  for (Player& player : players) EXPECT_EQ(StepsHeard(player, bob), std::vector{2});

  bob.client->Close();
  ASSERT_TRUE(world.RunUntil([&] { return Relay().HasLeft(bob.member.playGuid); }, 180));
  // Once the relay counts bob as gone, the same kind of choice that was dropped as step 1 is
  // accepted as step 3.
  Choose(ann, bob, 3);
  world.Run(1);
  EXPECT_EQ(StepsHeard(ann, bob), (std::vector{2, 3}));
}

/// A player on the way to a relay that the test plays.
class ScriptedRelay : public test::WorldTest {
 protected:
  void SetUp() override {
    MainController::Instance().GameModeChange(GameMode::AI);
    NetworkManager::Instance().RelayNetworkInit().Initialize(relay.host.address(), "relay");
    Relay().StartSquence();
    world.Run(0.5);
    ASSERT_EQ(relay.CountOf(protocol::Type::PK_REGISTER_ROOM_PLAYER), 1);
  }

  void Answer(const protocol::Packet& event) {
    relay.client->Send(event);
    // Gives the client time to handle the packet before the test looks at the result.
    world.Run(0.2);
  }
  void Seat(protocol::RegisterType type) { Answer(op::RegisterRoomPlayer.reply.Encode({type})); }
  // Counts sendings, not distinct messages, so a resend raises it too.
  int sent() const { return relay.CountOf(protocol::Type::PK_RELAY_MESSAGE); }

  sim::Client& ann = world.LogIn();
  test::ScriptedServer relay{world};
};

TEST_F(ScriptedRelay, SixSilentAttemptsEndTheMatchAndTheWinStreak) {
  MyAccount().winSteak = 2;
  // Attempts come about ten seconds apart. With the half second from SetUp this reaches 58.5
  // seconds, after the sixth attempt but before its time runs out, and the message must follow
  // within 3 more.
  world.Run(58);
  EXPECT_EQ(relay.CountOf(protocol::Type::PK_REGISTER_ROOM_PLAYER), 6);
  EXPECT_TRUE(Sees(Etc("MsgDisconnectInfo"), 3));
  EXPECT_EQ(NetworkManager::relayNetworkInstance(), nullptr);
  EXPECT_EQ(MyAccount().winSteak, 0);
}

TEST_F(ScriptedRelay, APatchEndsTheMatch) {
  Seat(protocol::RegisterType::Patch);
  EXPECT_TRUE(Sees(Etc("MsgDisconnectPatch"), 1));
}

TEST_F(ScriptedRelay, ASeatOfAnUnknownKindIsNoAnswerAndTheNextAttemptFollows) {
  Seat(static_cast<protocol::RegisterType>(7));
  // SetUp and the answer have used 0.7 seconds, so this stops at 9.7, just short of the second
  // attempt, and the next second passes it.
  world.Run(9);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
  EXPECT_EQ(relay.CountOf(protocol::Type::PK_REGISTER_ROOM_PLAYER), 1);
  world.Run(1);
  EXPECT_EQ(relay.CountOf(protocol::Type::PK_REGISTER_ROOM_PLAYER), 2);
  Seat(protocol::RegisterType::Attach);
  EXPECT_EQ(Relay().netStatus(), RelayStatus::Ready);
}

TEST_F(ScriptedRelay, ARefusedSeatIsLeftForTheMatchToExplain) {
  Answer(protocol::Refusal(relay.requests[0], protocol::ErrorCode::RELAY_UNABLE_REGISTRATION));
  Relay().RelayMessage(1, {});
  world.Run(1);
  EXPECT_EQ(Relay().netStatus(), RelayStatus::CannotJoinRoom);
  EXPECT_EQ(sent(), 0);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
}

TEST_F(ScriptedRelay, OnlyItsOwnAcknowledgementEndsAMessage) {
  Seat(protocol::RegisterType::Load);
  for (const uint32_t id : {1, 2, 3}) Relay().RelayMessage(id, {});
  Answer(op::RelayMessageAck.Encode({1}));
  // The repeated acknowledgement finds message 2 under way and must not end it. One message is out
  // at a time: the first answer releases 2, this one releases nothing, and the acknowledgement of
  // 2 releases 3.
  Answer(op::RelayMessageAck.Encode({1}));
  EXPECT_EQ(sent(), 2);
  Answer(op::RelayMessageAck.Encode({2}));
  EXPECT_EQ(sent(), 3);
}

TEST_F(ScriptedRelay, AMessageIsResentSixTimesOfWhichAnOutageUsesNone) {
  Seat(protocol::RegisterType::Load);
  ann.link().SetOffline(true);
  world.Step();
  Relay().RelayMessage(1, {});
  // The outage outlasts the 60 seconds in which all six sendings are later made, so if it used up
  // attempts, fewer than six would reach the relay.
  world.Run(95);
  ann.link().SetOffline(false);
  world.Run(60);
  EXPECT_EQ(sent(), 6);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
  EXPECT_TRUE(Sees(Etc("MsgDisconnectInfo"), 10));
  // Still six: the match ends without a seventh sending.
  EXPECT_EQ(sent(), 6);
}

}  // namespace
}  // namespace orvane
