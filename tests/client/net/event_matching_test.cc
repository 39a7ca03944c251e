/*
 * Takes a client through matchmaking while the test plays the match server and the relay. A search
 * connects to the match server, a found room starts a job on the client, and the room's
 * acknowledgement names the relay on which the client then takes its seat. The tests cut
 * connections, cancel or reset at different points on that path, and check whether the client
 * enters again, tells the player or stays silent. Calls must follow this order, since a scripted
 * server can answer only after the client has connected to it.
 */
#include "client/account/observ.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/rooms/relay_network.h"
#include "client/net/scripted_server.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "support/logged_problems.h"

namespace orvane {
namespace {

using protocol::ModeErrorCode;

/// A player who looks for an event room on a match server and a relay that the test plays.
class EventMatching : public test::WorldTest {
 protected:
  // Hands the starter the reply to a party request, as though the game server had just named the
  // match server. The half second gives the client time to connect and send its search.
  void Search(const std::string& address) {
    starter.onSearchStarted.Add(kNoOwner, [this](bool) { isSearching = true; });
    starter.onSearchEnded.Add(kNoOwner, [this](bool) { isSearching = false; });
    starter.OnRequestPVEModeParty({SocketResultType::Success, {ModeErrorCode::Success, address, "match", "c"}});
    world.Run(0.5);
  }

  // Needs a search that has reached the match server, because the answer goes out over that
  // connection.
  void AnswerSearch(ModeErrorCode code) {
    matcher.client->Send(protocol::op::RequestMatching.reply.Encode({code, "room"}));
  }

  void FindRoom() {
    Search(matcher.host.address());
    AnswerSearch(ModeErrorCode::Success);
    ASSERT_TRUE(world.RunUntil([] { return GameServer().jobProcess().IsPlayingJob(); }));
    // With the line to the game server cut, the acknowledgement handed over below is the one the
    // client goes by.
    ann.link().Cut(world.server().gameAddress());

    std::vector<protocol::MODE_MEMBER_GAMEDATA> members(2);
    members[0].playGuid = "ab";
    members[0].isAIPlayer = true;
    // This is the identifier that the search was started with, so the second member is the local
    // player.
    members[1].playGuid = "c";
    const test::LoggedProblems noSceneToOpen;
    GameServer().networkListener().OnRequestEnterRoomAck(
        {ModeErrorCode::Success, relay.host.address(), "relay", 7, members});
    world.Run(3);
  }

  sim::Client& ann = world.LogIn();
  test::ScriptedServer matcher{world};
  test::ScriptedServer relay{world};
  // Members are initialized in the order of their declaration, so the client is logged in before
  // its starter is fetched.
  MatchingStarter& starter = MatchingStarter::Instance();
  bool isSearching = false;
};

TEST_F(EventMatching, FillsTheRoomAndTakesASeatThatALateReturnLoses) {
  FindRoom();
  const RoomInfo& room = MainController::Instance().roomInfo;
  EXPECT_FALSE(isSearching);
  // The seed adds up the characters of the members' identifiers, here 97 + 98 + 99 = 294.
  EXPECT_EQ(room.RandomSeed, 'a' + 'b' + 'c');
  EXPECT_EQ(room.LocalPlayerIdx, 1);
  EXPECT_EQ(room.FindPlayer(0)->playModeType(), PlayModeType::AI);
  // Player numbers count from 1 and indexes from 0.
  EXPECT_EQ(room.FindLocalPlayer()->playerNumber, 2);

  starter.ConnectRelayEnterGameRoom();
  world.Run(0.5);
  relay.client->Send(protocol::op::EnterGameRoom.reply.Encode({ModeErrorCode::Success}));
  // The time for keeping the seat runs from this mark. The first cut comes after 50 s and leads to
  // a second entry, while the next comes after 65 s, past the minute, and ends in the message.
  NetworkManager::relayNetworkInstance()->SetLastConnectingTime();
  world.Run(50);
  ann.link().Cut();
  world.Run(15);
  EXPECT_EQ(relay.CountOf(protocol::Type::PK_PVEMODE), 2);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));

  ann.link().Cut();
  EXPECT_TRUE(Sees(Etc("MsgDisconnectInfo"), 3));
}

// Before the first turn the seat is kept for a minute from the entry, however long the game had run before.
TEST_F(EventMatching, ASeatLostBeforeTheFirstTurnIsTakenAgain) {
  // More than the minute for which a seat is kept, so counting from the start of the game would
  // refuse the return.
  world.Run(70);
  FindRoom();
  starter.ConnectRelayEnterGameRoom();
  world.Run(0.5);
  relay.client->Send(protocol::op::EnterGameRoom.reply.Encode({ModeErrorCode::Success}));
  world.Run(5);
  // Cuts the line to the relay alone and leaves the other connections up.
  ann.link().Cut(relay.host.address());
  world.Run(15);
  EXPECT_EQ(relay.CountOf(protocol::Type::PK_PVEMODE), 2) << "entered again";
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
}

// The relay let go on purpose, as when the match closes, takes its unanswered entry with it, and says nothing.
TEST_F(EventMatching, AnEntryThatTheRelayResetCancelsShowsNothing) {
  FindRoom();
  starter.ConnectRelayEnterGameRoom();
  world.Run(0.5);
  // The entry has been sent and not answered, so it is still waiting when its connection goes
  // away.
  NetworkManager::Instance().RelayNetworkReset();
  world.Run(1);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
}

using FriendMatching = EventMatching;

TEST_F(FriendMatching, IsConnectedOnlyOnceItHasEnteredThePartysRoom) {
  GameServer().partyData.partyGuid = "party";
  bool isConnected = false;
  NetworkManager::Instance().MatchNetworkInit().Initialize({matcher.host.address(), "match", 1},
                                                           MatchSceneType::FriendMatch,
                                                           {kNoOwner, [&] { isConnected = true; }}, nullptr);
  world.Run(0.5);
  // The join must be the first request on the new connection.
  const auto join = protocol::op::JoinRandom.request.Decode(matcher.requests.at(0)).value();
  EXPECT_EQ(join.partyGuid, "party");
  EXPECT_EQ(join.partyMemberCount, 2);

  matcher.client->Send(protocol::op::JoinRandom.reply.Encode({.roomGuid = "room"}));
  world.Run(0.5);
  EXPECT_EQ(Observ::Instance().roomGuid, "room");
  // Being given a room is not enough, as the callback waits for the reply to the entry that
  // follows.
  EXPECT_FALSE(isConnected);

  matcher.client->Send(protocol::op::EnterGame.reply.Encode());
  world.Run(0.5);
  EXPECT_TRUE(isConnected);
}

TEST_F(EventMatching, AnUnreachableMatchServerEndsIt) {
  Search("127.0.0.1:1");
  EXPECT_TRUE(Sees(GenericErrorText("ConnectFailed_Matchnetwork"), 1));
  EXPECT_EQ(NetworkManager::matchNetworkInstance(), nullptr);
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST_F(EventMatching, ALostConnectionEndsTheSearch) {
  Search(matcher.host.address());
  EXPECT_TRUE(isSearching);
  ann.link().Cut(matcher.host.address());
  EXPECT_TRUE(Sees(Etc("MsgDisconnectInfo"), 1));
  EXPECT_FALSE(isSearching);
}

TEST_F(EventMatching, ACancelWinsEvenOverARoomThatWasJustFound) {
  Search(matcher.host.address());
  // The cancel is asked for before the room arrives, so the successful answer must end in the
  // cancel text and start no job.
  starter.RequestCancelMatching();
  AnswerSearch(ModeErrorCode::Success);
  EXPECT_TRUE(Sees(Tables().GetEventModeText(ModeErrorCode::CancelMatching), 1));
  EXPECT_FALSE(isSearching);
  EXPECT_FALSE(GameServer().jobProcess().IsPlayingJob());
}

}  // namespace
}  // namespace orvane
