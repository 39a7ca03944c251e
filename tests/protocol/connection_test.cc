/*
 * Drives the game, match and relay clients against a recording server, with no sockets and no real
 * waiting. The fixture connects the client and takes the first "OnConnect", so a test sees just
 * the calls that come later. Run moves the shared clock and ticks both ends; events then show up
 * as text in the listener, and requests as packets in server.requests. The tests compare those two
 * records, so time has to be run between an action and its check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/operations/numbering.h"
#include "protocol/support/recording_listeners.h"
#include "protocol/support/recording_server.h"
#include "protocol/support/sample_packets.h"
#include "protocol/transport/memory_network.h"

namespace orvane::protocol {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client and a server on a memory network and a virtual clock.
template <class Interface, class Listener>
struct ConnectionTest : testing::Test {
  void SetUp() override {
    Connect();
    Run();
    ASSERT_THAT(listener.TakeCalls(), ElementsAre("OnConnect"));
  }

  void Connect() { client->Connect(server.host.address(), "name"); }

  // Both ends tick before the clock moves, so the default 300ms gives three rounds, at 0, 100 and
  // 200ms from the start. The client is tested for null in each round because a listener may
  // destroy it during its own tick.
  void Run(Milliseconds duration = 300ms) {
    for (const Milliseconds end = now + duration; now < end; now += 100ms) {
      if (client) client->Tick();
      server.host.Tick();
    }
  }

  // All events are sent before time moves, so they reach the client as one batch. It needs a live
  // connection, since server.client is null after a disconnect.
  std::vector<std::string> CallsFor(const std::vector<Packet>& events) {
    for (const Packet& event : events) server.client->Send(event);
    Run();
    return listener.TakeCalls();
  }

  // Members are built in this order: the clock reads now, and the network, server and client take
  // the clock. The client comes last so that it is destroyed first, while the network and listener
  // it was given still exist.
  Milliseconds now{};
  Clock clock = [this] { return now; };
  MemoryNetwork network{clock};
  RecordingServer server{network, clock};
  Listener listener;
  std::unique_ptr<Interface> client = std::make_unique<Interface>(network, clock, listener);
};

struct GameConnection : ConnectionTest<GameInterface, RecordingGameListener> {
  // Sends a preset of one card and reads the id from the newest request the server holds. Equal
  // cards make equal requests, which is how the test below repeats a request.
  std::optional<uint8_t> CacheIdOfPreset(uint32_t card) {
    client->UpdateCardPreset({7, {card}});
    Run();
    return CacheId::Of(server.requests.back());
  }
};
using MatchConnection = ConnectionTest<MatchInterface, RecordingMatchListener>;
using RelayConnection = ConnectionTest<RelayInterface, RecordingRelayListener>;

TEST_F(GameConnection, EveryEventReachesItsOwnListenerFunction) {
  // Each event travels alone, so a call made by the wrong event cannot hide among the others.
  for (const auto& [function, event] : GameEvents()) EXPECT_THAT(CallsFor({event}), ElementsAre(function));
  EXPECT_THAT(CallsFor({{250, {{0, uint8_t{25}}, {1, uint8_t{2}}}}}), ElementsAre("OnRequestUpdatePartyNotice"));
}

TEST_F(GameConnection, ErrorsUnknownOpsAndMalformedEvents) {
  // Seven events give four calls. The third has op 2 but lacks key 2 and is dropped without a
  // call, and the connection lives on to deliver OnDeleteAccount.
  const std::vector<Packet> events{{2, {{1, 80}, {2, 100}, {3, "unread"}}},
                                   {2, {{1, 1}, {2, 21}, {3, "why"}}},
                                   {2, {{1, 80}}},
                                   {233, {}},
                                   {251, {{0, uint8_t{1}}}},
                                   {30, {}},
                                   {34, {}}};
  EXPECT_THAT(CallsFor(events), ElementsAre("OnError SHOP_BUY_ITEM_SHORT_GOODS PK_SHOP_BUY_ITEM", "OnDebugError why",
                                            "OnUnknownOperation PK_FRIEND_MATCH", "OnDeleteAccount"));
}

TEST_F(GameConnection, AnUnansweredRequestKeepsItsCacheIdAcrossAReconnect) {
  EXPECT_EQ(CacheIdOfPreset(1), std::nullopt);
  // Key 10 lists op codes, 69 being that of UpdateCardPreset. Until this event arrives its
  // requests carry no id.
  CallsFor({{25, {{1, uint8_t{0}}, {2, false}, {10, Bytes{69, 250}}}}});
  EXPECT_EQ(CacheIdOfPreset(1), 1);

  network.Cut(server.host.address());
  Run();
  Connect();
  Run();
  // Neither packet settles the preset request: a reply to another operation does not match it, and
  // after this refusal the same preset still goes out with id 1. A different preset takes the next
  // id, 2.
  CallsFor({op::RequestEventModeInfo.reply.Encode(), Refusal(server.requests.back(), ErrorCode::CARD_REFUND)});
  EXPECT_EQ(CacheIdOfPreset(1), 1);
  EXPECT_EQ(CacheIdOfPreset(2), 2);

  // The real reply settles it, so the same preset now counts as a new request and gets 3.
  CallsFor({op::UpdateCardPreset.reply.Encode()});
  EXPECT_EQ(CacheIdOfPreset(2), 3);
  // These 252 presets use up ids 4 to 255. The next one wraps to 1, so 0 is skipped.
  for (uint32_t card = 4; card <= 255; ++card) CacheIdOfPreset(card);
  EXPECT_EQ(CacheIdOfPreset(0), 1);

  client->RequestEventModeInfo();
  // The same event without key 10 turns the ids off again.
  CallsFor({{25, {{1, uint8_t{0}}, {2, false}}}});
  EXPECT_TRUE(op::RequestEventModeInfo.request.Decode(server.requests.back()));
  EXPECT_EQ(CacheIdOfPreset(0), std::nullopt);
}

// The server cannot see what a broken connection carried; the client's next connections tell it.
TEST_F(GameConnection, LaterConnectionsShowTheServerHowManyEventsTheOnesBeforeCarried) {
  const auto connectAgain = [&] {
    network.Cut(server.host.address());
    Run();
    Connect();
    Run();
    return server.client->hello();
  };
  // Taken before the cut, because server.client stands for the current connection.
  const uint64_t first = server.client->hello().connection;
  CallsFor({op::DeleteAccount.reply.Encode(), op::DeleteAccount.reply.Encode()});
  // An hour of delay holds the third event in transit: the server counts it as sent, but the
  // client has not received it when the connection is cut.
  network.delay = [](const std::string&) { return 1h; };
  server.client->Send(op::DeleteAccount.reply.Encode());
  EXPECT_EQ(server.client->sent(), 3);
  // Lifted before reconnecting, or the new connection's own traffic would be held back too.
  network.delay = nullptr;

  const Hello second = connectAgain();
  EXPECT_NE(second.connection, first);
  EXPECT_THAT(second.receipts, ElementsAre(Receipt{first, 2})) << "the third was lost";
  EXPECT_THAT(connectAgain().receipts, ElementsAre(Receipt{first, 2}, Receipt{second.connection, 0}));
}

TEST_F(GameConnection, AConnectWhileDisconnectingWaitsUnlessCalledOff) {
  // IsConnected turns false at once, while OnDisconnect waits for a tick. A Connect made in
  // between is kept until then, and a second Disconnect drops it.
  client->Disconnect();
  EXPECT_FALSE(client->IsConnected());
  EXPECT_FALSE(client->GetPlayerInfo());
  Connect();
  Run();
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect", "OnConnect"));

  client->Disconnect();
  Connect();
  client->Disconnect();
  Run();
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect"));
  EXPECT_EQ(server.client, nullptr);
}

TEST_F(GameConnection, IdlingKeepsItAliveAndAStallEndsIt) {
  Run(60s);
  EXPECT_THAT(listener.TakeCalls(), IsEmpty());

  network.delay = [](const std::string&) { return 1h; };
  // One second past the limit leaves several ticks in which both ends can notice the silence.
  Run(kSilenceTimeout + 1s);
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect"));
  EXPECT_EQ(server.client, nullptr);
}

TEST_F(GameConnection, TheLastWordsOfTheServerArriveBeforeTheDisconnect) {
  server.client->Send(op::DeleteAccount.reply.Encode());
  server.client->Close();
  // The server ticks alone first, so it has dealt with its close before the client's next tick.
  server.host.Tick();
  Run();
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDeleteAccount", "OnDisconnect"));
}

TEST_F(MatchConnection, Events) {
  const std::vector<Packet> events{{174, {{1, "guid"}, {2, "name"}, {3, "address"}, {4, uint8_t{0}}}},
                                   {177, {}},
                                   {250, {{0, uint8_t{4}}, {1, uint8_t{9}}, {2, "unread"}}},
                                   {250, {{0, uint8_t{2}}}},
                                   {171, {}}};
  // Five events give four calls. Result 9 under key 1 leaves key 2 unread, hence the empty text
  // after OnMatchingResult.
  EXPECT_THAT(CallsFor(events), ElementsAre("OnStartGame address", "OnEnterGame", "OnMatchingResult ",
                                            "OnUnknownOperation PK_JOIN_SQUAD"));
}

TEST_F(MatchConnection, AFailedConnectIsADisconnect) {
  client = std::make_unique<MatchInterface>(network, clock, listener);
  client->Connect("nowhere:1", "name");
  // True from the call to Connect on, before anything has answered. The failure then comes as
  // OnDisconnect with no OnConnect before it.
  EXPECT_TRUE(client->IsConnected());
  Run();
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect"));
  EXPECT_FALSE(client->IsConnected());
}

TEST_F(MatchConnection, AListenerMayDestroyIt) {
  struct Quitter : RecordingMatchListener {
    std::unique_ptr<MatchInterface>* connection = nullptr;
    // Destroys the connection while it is still delivering a batch. The ReadyGame event behind
    // this one must then reach nobody, and the client must not touch its own members again.
    void OnEnterGame() override { connection->reset(); }
  } quitter;
  quitter.connection = &client;
  client = std::make_unique<MatchInterface>(network, clock, quitter);
  Connect();
  Run();
  CallsFor({op::EnterGame.reply.Encode(), op::ReadyGame.reply.Encode()});
  EXPECT_THAT(quitter.calls, ElementsAre("OnConnect"));
}

TEST_F(RelayConnection, RelayedEventsComeOnceAndInOrder) {
  // Key 0 numbers ops 16, 12 and 15 in one sequence. After 1 and 2, the second 2 is a repeat, 4
  // skips a number and the packet without a number has no place, so all three are dropped; 3 is
  // then still accepted. The 7 of op 18 is the acknowledged message and does not move the
  // sequence.
  const std::vector<Packet> events{{16, {{0, 1}}}, {12, {{0, 2}}}, {16, {{0, 2}}},         {16, {{0, 4}}},
                                   {16, {}},       {18, {{0, 7}}}, {15, {{0, 3}, {1, 9}}}, {14, {}}};
  EXPECT_THAT(CallsFor(events), ElementsAre("OnRelayMessage 1", "OnJoinRoomTimeout", "OnRelayMessageAck 7",
                                            "OnTestRelayMessage 9", "OnUnknownOperation PK_RELAY_MESSAGE_SYNC"));

  client->RealyMessage(7, {{1, "move"}});
  Run();
  EXPECT_THAT(server.requests, ElementsAre(Packet{16, {{1, "move"}, {255, 7}}}));
}

TEST_F(RelayConnection, ReportsAndReconnectsUntilItIsClosed) {
  CallsFor({{16, {{0, 1}}}});
  Run(6s);
  network.Cut(server.host.address());
  Run(6s);
  // Each six seconds bring one report of the last number received. The second shows that this
  // number outlives the cut, and that the client reconnected without a call to Connect.
  const Packet report{14, {{0, 1}}};
  EXPECT_THAT(server.requests, ElementsAre(report, report));
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect", "OnConnect"));

  client->Disconnect();
  Run(12s);
  EXPECT_THAT(listener.TakeCalls(), ElementsAre("OnDisconnect"));
  EXPECT_EQ(server.requests.size(), 2u);
}

}  // namespace
}  // namespace orvane::protocol
