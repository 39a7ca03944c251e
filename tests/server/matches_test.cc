/*
 * Plays whole matches between simulated clients and a test server, on a clock that moves by Pass
 * and by the helpers that wait. A player queues on the match server, learns of the match through
 * StartMatch, joins the relay, speaks there and reports a result over the game connection. The
 * relay numbers what it passes on, and Heard shows that number before the text, so most
 * expectations are lists of numbered lines. Joins take numbers too, which is why the first words
 * spoken in a full room carry 3.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "core/text.h"
#include "protocol/operations/numbering.h"
#include "server/rooms/relay_server.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Two players on a server that gives them a minute to find each other.
struct Matches : testing::Test {
  // Both queue before either asks for the start, because StartMatch waits for an opponent: asked
  // too early, it would sit out the minute and return a match against the computer.
  void Pair() {
    ann.Queue();
    bob.Queue();
    start = ann.StartMatch();
    bob.StartMatch();
  }

  // Leaves both seated on the relay with their two joins, numbers 1 and 2, still unread.
  void PairAndJoin() { start = world.Seat(ann, bob); }

  // Takes what has arrived since the last call, so a bare call serves to discard the joins before
  // the part that a test is about.
  std::vector<std::string> Heard(TestPlayer& player) { return world.Heard(player); }

  // Declared before the players, since members are initialised in order and both players come from
  // it.
  TestWorld world{{.switches = {.botWait = 60s}}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
  // Filled by Pair and PairAndJoin; tests that use neither assign it themselves if they need it.
  SC_ARENA_MATCH_START start;
};

TEST_F(Matches, TwoWhoWaitAreToldTheSameMatch) {
  ann.Queue();
  // Half of the 60 s wait, so ann is still in the queue when bob arrives.
  world.Pass(30s);
  bob.Queue();
  start = ann.StartMatch();

  // Comparing the encoded replies covers the whole message at once; the checks below then need
  // only one copy.
  EXPECT_EQ(op::ArenaMatchStart.reply.Encode(start), op::ArenaMatchStart.reply.Encode(bob.StartMatch()));
  EXPECT_EQ(start.matchType, MatchType::VS);
  ASSERT_EQ(start.matchMembers.size(), 2u);
  // Members stand in the order in which they queued, and bob at index 1 also has slot 1.
  EXPECT_EQ(start.matchMembers[0].playGuid, ann.playGuid);
  EXPECT_EQ(start.matchMembers[1].playGuid, bob.playGuid);
  EXPECT_EQ(start.matchMembers[1].slot, 1);
  EXPECT_EQ(start.matchMembers[1].cardList.size(), 5u);
}

TEST_F(Matches, APlayerAloneMeetsTheComputerAfterTheWaitAndNeverOneWhoHasCancelled) {
  bob.Queue();
  // Closing the match connection is how a player cancels. Bob queued first, so an entry left
  // behind would pair ann with him as VS.
  bob.match.reset();
  ann.Queue();
  const Milliseconds since = world.now;
  start = ann.StartMatch();

  EXPECT_GE(world.now - since, 60s);
  EXPECT_EQ(start.matchType, MatchType::AI);
  EXPECT_NE(start.matchMembers.at(1).chrInfo.skinId, 0u);
  EXPECT_NE(start.matchMembers.at(1).playerCode, start.matchMembers[0].playerCode);
  // A match against the computer is not listed among the battles.
  EXPECT_THAT(world.server->BattleIds(), testing::IsEmpty());

  // Alone on the relay, ann hears her own join and nothing for the computer's seat: no second join
  // and no time-out.
  ann.JoinRelay();
  world.Pass(60s);
  EXPECT_THAT(Heard(ann), ElementsAre("1 JOIN_ROOM_PLAYER"));
}

TEST_F(Matches, TheComputerStandsInForOneWhoCancelsAfterThePairing) {
  ann.Queue();
  bob.Queue();
  // The reply proves that the pairing has been made. Without this wait, bob might leave while
  // still queued, which is the case of the test before.
  bob.match->Await(op::ReadyGame.reply);
  bob.match.reset();

  EXPECT_EQ(ann.match->Await(op::ExitRoomMember).playerCode, bob.Info().playerCode);
  EXPECT_EQ(ann.StartMatch().matchType, MatchType::AI);
  EXPECT_EQ(bob.Info().arenaScore, 1);
}

TEST_F(Matches, APlayerDoesNotMeetTheirOwnDeadConnection) {
  ann.Queue();
  TestPlayer& again = world.AddPlayer();
  // The same login makes this the same account on a second connection, while ann's entry still
  // stands in the queue. Pairing the two would give VS instead of AI.
  again.loginGuid = ann.loginGuid;
  again.Reconnect(world.server->gameAddress(), RegisterType::Load);
  again.Queue();
  EXPECT_EQ(again.StartMatch().matchType, MatchType::AI);
}

TEST_F(Matches, NobodyPlaysWithWhatIsNotTheirs) {
  const CS_ARENA_MATCH_READY own = ann.LineUp();
  // Each line-up departs from ann's own in a single field, so a refusal can be laid to that field.
  for (const CS_ARENA_MATCH_READY& lineUp :
       std::initializer_list<CS_ARENA_MATCH_READY>{{MatchType::VS, 1, own.fortId, own.chrSkinId},
                                                   {MatchType::VS, own.chrId, 1, own.chrSkinId},
                                                   {MatchType::VS, own.chrId, own.fortId, own.chrSkinId + 1},
                                                   {MatchType::VS, own.chrId, own.fortId, own.chrSkinId, 200},
                                                   {MatchType::None, own.chrId, own.fortId, own.chrSkinId}}) {
    ann.game->Refusal(op::ArenaMatchReady.request.Encode(lineUp));
  }

  // The unaltered line-up is accepted, which shows that the refusals above came from the changes.
  ann.game->Ask(op::ArenaMatchReady, own);
  bob.ConnectToMatchServer();
  // The match server keeps an order: entering before joining is refused, and after the join so are
  // a ready with an identifier that was never given out and a start without a ready.
  bob.match->Refusal(op::EnterGame.request.Encode());
  bob.match->Ask(op::JoinRandom, {ann.Info().playerCode});
  bob.match->Refusal(op::ReadyGame.request.Encode({"guess"}));
  bob.match->Refusal(op::StartGame.request.Encode());

  TestLink relay(world.wiring(), world.server->relayAddress());
  EXPECT_EQ(relay.Refusal(op::RegisterRoomPlayer.request.Encode({RegisterType::Load, "guess"})),
            ErrorCode::RELAY_UNABLE_REGISTRATION);

  Pair();
  // The first report names the opponent's identifier, the second bob's own but with no result;
  // both are refused.
  bob.game->Refusal(op::ArenaMatchResult.request.Encode({.playGuid = ann.playGuid, .result = MatchResult::Lose}));
  bob.game->Refusal(op::ArenaMatchResult.request.Encode({.playGuid = bob.playGuid, .result = MatchResult::None}));
}

TEST_F(Matches, TrainingSeatsATrainerRemembersTheChoiceAndPaysNothing) {
  const auto units = ann.Units();
  const UNIT_INFO hero = units.chrList.back();
  // Training needs neither queue nor match server: the game connection answers at once with the
  // whole match.
  start = ann.game->Ask(op::ArenaMatchStart,
                        {MatchType::Training, hero.itemId, units.blockList.back().itemId, hero.skinId});

  EXPECT_EQ(start.matchType, MatchType::Training);
  EXPECT_EQ(start.matchMembers.at(0).chrInfo.itemId, hero.itemId);
  EXPECT_EQ(start.matchMembers.at(1).slot, 1);
  EXPECT_EQ(ann.Info().chrId, hero.itemId);
  // The identifier is the one just handed out, yet a win reported under it is refused, so training
  // earns nothing.
  ann.game->Refusal(op::ArenaMatchResult.request.Encode({start.matchMembers[0].playGuid, 0, 0, 0, MatchResult::Win}));
}

TEST_F(Matches, EveryoneHearsEachMessageOnceInOneOrder) {
  PairAndJoin();
  ann.Say(1, "a");
  bob.Say(1, "b");
  // Repeats ann's number 1, so the relay drops it. Numbers count for each sender, which is why
  // bob's own 1 is passed on. After the two joins the three messages that remain become 3, 4 and
  // 5.
  ann.Say(1, "a");
  ann.Say(2, "c");

  const auto all = ElementsAre("1 JOIN_ROOM_PLAYER", "2 JOIN_ROOM_PLAYER", "3 a", "4 b", "5 c");
  EXPECT_THAT(Heard(ann), all);
  EXPECT_THAT(Heard(bob), all);
}

TEST_F(Matches, NobodySpeaksUnderTheOpponentsSlot) {
  PairAndJoin();
  Heard(ann);
  // Sender 0 is ann's slot, while bob sits in slot 1.
  Packet forged{static_cast<uint8_t>(Type::PK_RELAY_MESSAGE), {{kRelaySenderKey, int32_t{0}}}};
  SendNumber::Set(forged, 1);
  bob.relay->Refusal(forged);
  EXPECT_THAT(Heard(ann), testing::IsEmpty());

  // The very same packet passes when ann sends it, so the refusal rested on who sent it.
  ann.relay->Send(forged);
  EXPECT_EQ(bob.relay->Await(Type::PK_RELAY_MESSAGE).parameters.at(kRelaySenderKey), Value(int32_t{0}));
}

TEST_F(Matches, APlayerWhoComesBackHearsAllSinceTheLastReport) {
  PairAndJoin();
  ann.Say(1, "a");
  // Bob reports having heard up to 2, the two joins. Message 3 was sent before he left but never
  // reported, so it must come again.
  bob.relay->Send(op::RelayMessageSync.Encode({2}));
  Heard(ann);
  bob.relay.reset();
  EXPECT_THAT(Heard(ann), ElementsAre("DISCONNECT_ROOM_PLAYER"));

  ann.Say(2, "b");
  // The 8 s away and the 25 s after make 33, more than the 31 s after which a player who stays
  // away is out. That ann hears no exit shows that the return stopped the countdown.
  world.Pass(8s);
  bob.JoinRelay(RegisterType::Attach);
  world.Pass(25s);
  EXPECT_THAT(Heard(bob), ElementsAre("3 a", "4 b"));
  EXPECT_THAT(Heard(ann), ElementsAre("4 b"));
}

TEST_F(Matches, RegisteringAgainOnTheSameConnectionResendsNothing) {
  PairAndJoin();
  ann.Say(1, "a");
  Heard(ann);
  // Neither way of registering resends old messages or announces a join, and no number is used up:
  // bob's next words carry 4, right after ann's 3.
  for (const RegisterType type : {RegisterType::Load, RegisterType::Attach}) {
    ann.relay->Ask(op::RegisterRoomPlayer, {type, ann.playGuid});
  }
  EXPECT_THAT(Heard(ann), testing::IsEmpty());

  bob.Say(1, "b");
  EXPECT_THAT(Heard(ann), ElementsAre("4 b"));
}

TEST_F(Matches, APlayerWhoComesBackIsToldOfAnOpponentWhoIsStillAway) {
  PairAndJoin();
  Heard(ann);
  bob.relay.reset();
  ann.relay.reset();  // Nobody is left to hear of it.
  world.Pass(4s);

  bob.JoinRelay(RegisterType::Attach);
  const auto notice = op::DisconnectRoomPlayer.Decode(bob.relay->Await(op::DisconnectRoomPlayer.route)).value();
  EXPECT_EQ(notice.playGuid, ann.playGuid);
  // The notice gives the time that is left in milliseconds, not the full patience: ann has been
  // away for 4 s of it.
  EXPECT_NEAR(notice.expireDelay, (server::RelayServer::kPatienceAfterClose - 4s).count(), 200);

  ann.JoinRelay(RegisterType::Attach);
  EXPECT_THAT(Heard(ann), testing::Not(testing::Contains("DISCONNECT_ROOM_PLAYER")));
}

TEST_F(Matches, ANewConnectionTakesOverTheSeatWithoutAlarmingTheOpponent) {
  PairAndJoin();
  Heard(ann);
  // Bob's old link is still open here, so the relay has two connections claiming one seat and
  // keeps the newer.
  TestLink newer(world.wiring(), bob.relayAddress);
  newer.Ask(op::RegisterRoomPlayer, {RegisterType::Attach, bob.playGuid});

  // The old link has been cut, and ann hears neither the change nor the stale words.
  EXPECT_THROW(bob.Say(1, "stale"), LinkLost);
  EXPECT_THAT(Heard(ann), testing::IsEmpty());
}

TEST_F(Matches, APlayerWhoStaysAwayIsOutAndCannotClaimTheWin) {
  PairAndJoin();
  Heard(ann);
  bob.relay.reset();
  world.Pass(31s);

  // The disconnect notice carries no number, as it is outside the numbered sequence; the exit is
  // part of it and takes 3.
  EXPECT_THAT(Heard(ann), ElementsAre("DISCONNECT_ROOM_PLAYER", "3 EXIT_ROOM_PLAYER"));
  EXPECT_THROW(bob.JoinRelay(RegisterType::Attach), std::runtime_error);
  // The absent player's claim to a win is turned into a loss, while a draw reported by the one who
  // stayed becomes a win.
  EXPECT_EQ(bob.Report(MatchResult::Win).result, MatchResult::Lose);
  EXPECT_EQ(ann.Report(MatchResult::Draw).result, MatchResult::Win);
}

// A client that was closed says so as its connection ends, and the opponent need not wait as for a line that may come
// back; a line that falls silent is noticed only when its time-out runs out, and then kept as long again.
TEST(LostOpponents, OneWhoseClientClosedIsOutSoonerThanOneWhoseLineFellSilent) {
  struct Case {
    bool closes;
    // The time from the loss of the line to the notice that the opponent gets; the patience counts
    // from there.
    Milliseconds noticedAfter;
    Milliseconds patience;
  };
  for (const auto& [closes, noticedAfter, patience] : {Case{true, 0s, server::RelayServer::kPatienceAfterClose},
                                                       Case{false, kSilenceTimeout, server::RelayServer::kPatience}}) {
    SCOPED_TRACE(closes ? "closed" : "silent");
    TestWorld world{{.switches = {.botWait = 60s}}};
    TestPlayer& ann = world.AddPlayer();
    TestPlayer& bob = world.AddPlayer();
    world.Seat(ann, bob);
    world.Heard(ann);
    if (closes) bob.relay.reset();
    // In the silent case the link stays open but goes quiet, so only the time-out can reveal the
    // loss.
    bob.isRelaySilent = !closes;
    world.Pass(noticedAfter);

    const auto notice = op::DisconnectRoomPlayer.Decode(ann.relay->Await(op::DisconnectRoomPlayer.route)).value();
    EXPECT_NEAR(notice.expireDelay, patience.count(), 1'000);
    // Brackets the moment of the exit: nothing a second before the patience ends, and the exit
    // once that second has passed.
    world.Pass(patience - 1s);
    EXPECT_THAT(world.Heard(ann), testing::IsEmpty());
    world.Pass(1s);
    EXPECT_THAT(world.Heard(ann), ElementsAre("3 EXIT_ROOM_PLAYER"));
  }
}

// A line that a router resets ends at the relay as one that its client closed, while the client may hear nothing of
// it until its own line falls silent; it tries again at once then, and finds its seat kept.
TEST(LostOpponents, OneWhoLearnsOfItsClosedLineOnlyByItsSilenceKeepsItsSeat) {
  TestWorld world{{.switches = {.botWait = 60s}}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
  world.Seat(ann, bob);
  world.Heard(ann);
  bob.relay.reset();
  // The seat must outlast the client's silence time-out by at least these 2 s, so the patience
  // after a close may not be cut below that.
  world.Pass(kSilenceTimeout + 2s);

  bob.JoinRelay(RegisterType::Attach);
  world.Pass(server::RelayServer::kPatience);
  // Matches the ending only, since an exit line begins with its number.
  EXPECT_THAT(world.Heard(ann), testing::Not(testing::Contains(testing::EndsWith("EXIT_ROOM_PLAYER"))));
}

TEST_F(Matches, NobodyWaitsForOneWhoIsBackInTheLobby) {
  PairAndJoin();
  // A request that belongs to the lobby tells the server that bob has left the match, so ann hears
  // the exit without any patience running out.
  bob.game->Ask(op::RequestEventModeInfo);
  EXPECT_THAT(Heard(ann), testing::Contains("3 EXIT_ROOM_PLAYER"));
  EXPECT_EQ(bob.Report(MatchResult::Win).result, MatchResult::Lose);
}

TEST_F(Matches, AnOpponentWhoNeverComesTimesOutOnce) {
  Pair();
  ann.JoinRelay();
  world.Pass(70s);
  // The exact list also rules out a second time-out.
  EXPECT_THAT(Heard(ann), ElementsAre("1 JOIN_ROOM_PLAYER", "2 JOIN_ROOM_TIMEOUT"));
}

TEST_F(Matches, OnlyOneOfTwoWinsAndAWalkOverNeedsAnAbsentOpponent) {
  PairAndJoin();
  EXPECT_EQ(ann.Report(MatchResult::Win).result, MatchResult::Win);
  // Both claim the win, and the first report stands.
  EXPECT_EQ(bob.Report(MatchResult::Win).result, MatchResult::Lose);

  PairAndJoin();
  // With bob still there, a draw counts as a loss; the same report becomes a win when the opponent
  // is out.
  EXPECT_EQ(ann.Report(MatchResult::Draw).result, MatchResult::Lose);
}

TEST_F(Matches, ASpectatorHearsAllFromTheStartUnnoticedAndToTheEnd) {
  PairAndJoin();
  ann.Say(1, "a");
  Heard(ann);
  TestPlayer& guest = world.AddPlayer();
  guest.ConnectToMatchServer();
  EXPECT_EQ(guest.match->Refusal(op::JoinRoom.request.Encode({"NOWHERE"})), ErrorCode::OBSERVER_JOIN_NOTEXISTS_ROOM);

  // The identifier is given in lower case, so finding the battle may not depend on case.
  const auto watched = guest.Watch(ToLower(world.server->BattleIds().at(0)));
  EXPECT_EQ(watched.matchType, MatchType::Friendship);
  EXPECT_EQ(watched.matchMembers.at(1).playGuid, bob.playGuid);
  guest.JoinRelay();
  // A spectator's words reach nobody, and neither does its join.
  guest.Say(1, "heckle");
  EXPECT_THAT(Heard(ann), testing::IsEmpty());

  ann.Report(MatchResult::Win);
  bob.Report(MatchResult::Lose);
  ann.relay.reset();
  bob.relay.reset();
  world.Pass(60s);
  // The guest came after message 3 and still hears everything from 1. The players' leaving adds
  // nothing once both have reported.
  EXPECT_THAT(Heard(guest), ElementsAre("1 JOIN_ROOM_PLAYER", "2 JOIN_ROOM_PLAYER", "3 a"));
  guest.game->Ask(op::FriendMatchResult);
  EXPECT_THAT(world.server->BattleIds(), testing::IsEmpty());
}

TEST_F(Matches, SpectatorsWhoTurnBackAtTheDoorLeaveRoomForOthers) {
  PairAndJoin();
  const std::string battleId = world.server->BattleIds().at(0);
  for (int visit = 0; visit < 40; ++visit) {
    // The link is a temporary that closes at the end of the statement. If each visit kept its
    // place, forty of them would use up any smaller limit and the last spectator would be turned
    // away.
    TestLink(world.wiring(), world.server->matchAddress()).Ask(op::JoinRoom, {battleId});
  }
  EXPECT_EQ(world.AddPlayer().Watch(battleId).matchMembers.size(), 2u);
}

/// The battle id and a play identifier of the first match between two people on a server started on the store.
std::pair<std::string, std::string> FirstBattleOn(const std::filesystem::path& store) {
  // The fixed seed makes two starts alike except for what the store holds, so a difference between
  // their names must come from the store.
  TestWorld world{{.store = store, .seed = 7, .switches = {.botWait = 60s}}};
  TestPlayer& ann = world.AddPlayer();
  world.Seat(ann, world.AddPlayer());
  // The world ends with this return, so the next start on the same store does not run beside it.
  return {world.server->BattleIds().at(0), ann.playGuid};
}

TEST(BattleIds, AServerStartedAgainOnItsStoreNamesNoBattleAsAnEarlierStartDid) {
  const TemporaryFolder folder;
  const auto first = FirstBattleOn(folder / "db");
  const auto again = FirstBattleOn(folder / "db");
  EXPECT_NE(again.first, first.first);
  EXPECT_NE(again.second, first.second);

  const TemporaryFolder elsewhere;
  EXPECT_EQ(FirstBattleOn(elsewhere / "db"), first) << "The first start on a store is as its seed makes it";
}

TEST_F(Matches, GarbageCostsOnlyItsOwnConnection) {
  PairAndJoin();
  for (const auto& address : {world.server->gameAddress(), world.server->matchAddress(), ann.relayAddress}) {
    for (const Bytes& garbage : {Bytes{0, 0, 0, 2, 9, 9}, Bytes{0xff, 0xff, 0xff, 0xff, 2}}) {
      // A raw stream sends the bytes as they stand, without the packing that a TestLink would do.
      const auto stream = world.network.Connect(address);
      world.Pass(100ms);
      stream->Write(garbage);
      world.Pass(100ms);
      stream->Read();
      EXPECT_EQ(stream->state(), StreamState::Closed);
    }
  }
  // The match goes on: ann can still speak, and bob's win is accepted as in any running match.
  ann.Say(1, "a");
  EXPECT_EQ(bob.Report(MatchResult::Win).result, MatchResult::Win);
}

TEST_F(Matches, AFloodCannotSinkTheRoom) {
  PairAndJoin();
  const auto flood = [&] {
    // Each number is new, so no message is dropped as a repeat. The loop could send 199 times
    // 60,000 characters, nearly 12 million, but must be stopped by the error before its end.
    for (uint32_t number = 1; number < 200; ++number) ann.Say(number, std::string(60'000, 'x'));
  };
  EXPECT_THAT(flood, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
  // The flood ends the speaker's part, not the room: bob can register and speak.
  bob.JoinRelay();
  bob.Say(1, "still here");
}

}  // namespace
}  // namespace orvane::test
