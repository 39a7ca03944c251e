/*
 * Plays matchmaking from the hero selection through the buttons, against a local server, and
 * checks which scene, mode and seats come out. The first tests let a battle begin by training,
 * with the computer, and between two players with a watcher. The next ones fail, cut or cancel the
 * search and ask IsBackAtChoosing whether anything is left of it. Several later tests skip the
 * buttons: they seat the local player with SeatAldric, hand a reply to the Sync functions and read
 * the room. The helpers read the current client's state, so a test with several clients has to
 * enter the one it means.
 */
#include "client/account/observ.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "lobby/selection/room_seats.h"
#include "lobby/selection/selection_fixture.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using ui::Driver;

class MatchingTest : public SelectionTest {
 protected:
  static GameMode mode() { return MainController::Instance().gameMode(); }
  // Reads the second seat, whoever sits there, so two players have to be seated. Where the local
  // player has index 1, this is the local player.
  static const PlayerInfo& opponent() { return *room().Players.at(1); }

  // The relay network has to exist already, since every step dereferences it; the caller waits for
  // InGame first.
  bool RelayGetsReady() {
    return world.RunUntil(
        [] { return NetworkManager::relayNetworkInstance()->netStatus() == RelayNetwork::NetworkStatus::Ready; });
  }

  // Fills the first seat without any tapping, which gives the Sync functions and
  // SeatWantedOpponent a room with one player to start from.
  static PlayerInfoPtr SeatAldric() {
    return lobby::SeatLocalPlayer(*Tables().characterSkinTable().FindCharacterSkin(kAldricsSkin), kCrypt);
  }
};

TEST_F(MatchingTest, ANewcomerTrainsWithTheirChoiceAgainstTheirTrainer) {
  Join();
  // Join sets 2 points so that nobody suggests training; with 1 the suggestion comes, and
  // PlayTraining can be tapped.
  UserData().UserRank.RankPoint = 1;
  // Left on as if from an earlier watch: the start of the training has to clear it, as is checked
  // below.
  Observ::Instance().OBSERV = true;
  Tap({"ChooseHero", HeroTile(kMorwen), "ClosePanel", "ChooseFort", "Fort10400002", "ClosePanel"});
  Tap({"StartBattle", "PlayTraining", HeroTile(kDwarf), "StartTraining"});

  ASSERT_TRUE(Reaches(SceneType::InGame));
  EXPECT_EQ(mode(), GameMode::Training);
  EXPECT_FALSE(Observ::Instance().OBSERV);
  const PlayerInfo& own = *room().FindLocalPlayer();
  EXPECT_EQ(std::tuple(own.characterId, own.baseId, own.playerNumber), std::tuple(kMorwen, kCrypt, 1u));
  EXPECT_EQ(std::tuple(opponent().characterId, opponent().aiPlayer, opponent().playerNumber),
            std::tuple(kDwarf, true, 2u));
  EXPECT_EQ(MyAccount().skinId, kMorwensSkin);
  EXPECT_TRUE(Sees("HandCard"));
}

// botWait stays as the server has it, unlike in the tests that raise it to a minute, so the
// computer takes the free seat.
TEST_F(MatchingTest, WithNobodyAroundTheComputerPlaysRanked) {
  Join();
  Tap({"StartBattle"});
  ASSERT_TRUE(Reaches(SceneType::InGame));
  EXPECT_EQ(mode(), GameMode::AI);
  EXPECT_TRUE(opponent().aiPlayer);
  EXPECT_TRUE(Sees("HandCard"));
}

TEST_F(MatchingTest, TwoPlayersMeetAndAThirdWatchesAndThenPlays) {
  // Keeps the computer from taking the second seat before the second player has joined.
  world.server().switches().botWait = 1min;
  std::vector<sim::Client*> clients;
  for (int player = 0; player < 2; ++player) {
    clients.push_back(&Join());
    Tap({"StartBattle"});
  }
  // The watcher needs a battle id to type, and the server has one only once the two have met.
  ASSERT_TRUE(world.RunUntil([&] { return !world.server().BattleIds().empty(); }));

  clients.push_back(&Join());
  Tap({"Watch"});
  world.Run(1);
  hand.Type("BattleId", world.server().BattleIds().front());
  Tap({"JoinBattle"});
  // The spectator's connection only joins the room: nobody searches on their behalf.
  bool searched = false;
  // The search would show only for a moment, so each step is sampled and one sighting is
  // remembered until the scene changes.
  ASSERT_TRUE(world.RunUntil([&] {
    searched |= Driver::Shows("CancelMatching");
    return scenes().currentSceneType() == SceneType::InGame;
  }));
  EXPECT_FALSE(searched);

  // Sets count the distinct values: all three clients must agree on one seed and board, while each
  // needs a relay id of its own.
  std::set<std::pair<int32_t, uint32_t>> boards;
  std::set<std::string> relayGuids;
  for (sim::Client* client : clients) {
    // Makes this client the current one until the end of the round; room(), Observ and
    // GameServer() below then answer for it.
    const auto in = client->Enter();
    ASSERT_TRUE(Reaches(SceneType::InGame));
    EXPECT_TRUE(RelayGetsReady());
    // Only the client that joined last, by its battle id, is a watcher.
    EXPECT_EQ(Observ::Instance().OBSERV, client == clients.back());
    EXPECT_EQ(room().PlayerCount(), 2);
    EXPECT_FALSE(opponent().aiPlayer);
    boards.emplace(room().RandomSeed, room().MapId);
    relayGuids.insert(GameServer().networkRequester().RelayGuid);
  }
  EXPECT_EQ(boards.size(), 1);
  EXPECT_EQ(relayGuids.size(), 3);

  // No client is entered any more, so the current one is again the last that joined: the watcher
  // leaves, and then plays a training.
  ASSERT_TRUE(Sees("HandCard"));
  Tap({"ShowHands", "Surrender", "Ok"});
  ASSERT_TRUE(Reaches(SceneType::Lobby));
  scenes().ChangeScene(SceneType::SelectCharacter);
  Tap({"Training", "StartTraining"});
  ASSERT_TRUE(Reaches(SceneType::InGame));
  // Being shown is not enough here, since the watcher saw the cards too: as a player they must be
  // able to tap them.
  EXPECT_TRUE(world.RunUntil([] { return Driver::CanTap("HandCard"); }));
}

TEST_F(MatchingTest, AnUnknownBattleIdLeavesThePlayerFreeToPlay) {
  Join();
  Tap({"Watch"});
  world.Run(1);
  EXPECT_FALSE(Driver::CanTap("JoinBattle")) << "without an id";
  hand.Type("BattleId", "NOSUCH");
  Tap({"JoinBattle"});
  EXPECT_TRUE(Sees(Etc("ObserverBattleidNone")));
  // A lock that stayed on after the refusal would keep the player from starting a battle of their
  // own.
  EXPECT_FALSE(Observ::Instance().LOCK);
  EXPECT_FALSE(Driver::CanTap("JoinBattle"));
  world.Run(0.2);

  hand.Back();
  ASSERT_TRUE(IsBackAtChoosing());
  Tap({"StartBattle"});
  EXPECT_TRUE(Reaches(SceneType::InGame));
}

// The register is the one step that the game server answers before any connection is made.
TEST_F(MatchingTest, AFailedRegisterFreesTheButtonsAndTheWatch) {
  // With half a second of delay, the register is still on its way 0.2 seconds after the tap, so
  // CancelRequestProcess meets a request that is under way.
  Join().link().quality = {.minDelaySeconds = 0.5, .maxDelaySeconds = 0.5};
  Tap({"StartBattle"});
  world.Run(0.2);
  GameServer().CancelRequestProcess();
  ASSERT_TRUE(IsBackAtChoosing());

  Tap({"Watch"});
  world.Run(1);
  hand.Type("BattleId", "ANYBATTLE");
  Tap({"JoinBattle"});
  world.Run(0.2);
  // Shows that the lock was really taken, without which the check that it is released would prove
  // nothing.
  ASSERT_TRUE(Observ::Instance().LOCK);
  GameServer().CancelRequestProcess();
  EXPECT_TRUE(Sees(Etc("ObserverBattleidNone")));
  EXPECT_FALSE(Observ::Instance().LOCK);
  world.Run(0.2);
  hand.Back();
  EXPECT_TRUE(IsBackAtChoosing());
}

TEST_F(MatchingTest, TheSearchCanBeCancelledAtAnyMomentAndBegunAgain) {
  world.server().switches().botWait = 1min;
  Join().link().quality = {.minDelaySeconds = 0.1, .maxDelaySeconds = 0.1};
  // The delay is 0.1 seconds as well, so the waits, which grow by tenths up to about 2.4 seconds,
  // let the cancel fall between different messages of the search.
  for (double wait = 0; wait < 2.5; wait += 0.1) {
    Tap({"StartBattle"});
    world.Run(wait);
    hand.Back();
    // A request that sets out during the tap takes the pointer away for a moment.
    while (Driver::Shows("CancelMatching")) Tap({"CancelMatching"});
    ASSERT_TRUE(IsBackAtChoosing()) << wait;
  }

  // The computer now comes at once, which shows that the many cancelled searches did not spoil the
  // next one.
  world.server().switches().botWait = 0s;
  Tap({"StartBattle"});
  EXPECT_TRUE(Reaches(SceneType::InGame));
}

TEST_F(MatchingTest, LosingTheMatchServerAtAnyMomentLeavesAMessageAndWorkingButtons) {
  world.server().switches().botWait = 1min;
  sim::Client& ann = Join();
  ann.link().quality = {.minDelaySeconds = 0.1, .maxDelaySeconds = 0.1};
  for (double wait = 0; wait < 2; wait += 0.1) {
    Tap({"StartBattle"});
    // The wait counts from the moment the match connection exists, as before that there is none to
    // cut.
    ASSERT_TRUE(world.RunUntil([] { return NetworkManager::matchNetworkInstance(); }));
    world.Run(wait);
    // Cuts only the way to the match server.
    ann.link().Cut(world.server().matchAddress());
    Tap({"Ok"});
    ASSERT_TRUE(IsBackAtChoosing()) << wait;
  }
}

TEST_F(MatchingTest, ARefusedSeatLeavesAMessageAndWorkingButtons) {
  Join();
  // The server knows better than to seat a hero in another's skin.
  MyCollection().FindCharacterItemWithID(kAldric)->equipSkinID = kMorwensSkin;
  // With a single hero in the draw, the seat can only go to Aldric, whose skin was just made
  // wrong.
  ClientData::Instance().RandomCharacters = {kAldric};
  Tap({"StartBattle", "Ok"});
  EXPECT_TRUE(IsBackAtChoosing());
}

class BoardlessMatchingTest : public SelectionTest {
 protected:
  // The edit reaches only the tables that the client reads; the server keeps its own, in which the
  // boards are unchanged.
  BoardlessMatchingTest()
      : SelectionTest({{"MapInfo", "id,trainingEnable\n10700001,false\n10700002,false\n10700003,false"}}) {}
};

TEST_F(BoardlessMatchingTest, WithoutABoardToPlayOnTheButtonsComeBack) {
  Join();
  Tap({"StartBattle"});
  EXPECT_TRUE(IsBackAtChoosing());
}

TEST_F(MatchingTest, ADeckWithAWithdrawnCardStaysAtHome) {
  Join();
  // One bad card is enough to hold the whole deck back.
  MyCollection().FindCharacterItemWithID(kAldric)->cardArray[0] = 999;
  Tap({"StartBattle", "Ok"});
  EXPECT_TRUE(IsBackAtChoosing());
}

TEST_F(MatchingTest, AReplyWithoutTwoPlayersSeatsNobody) {
  Join();
  // The next test shows that a missing relay also makes the Sync function return false, so a relay
  // is set up here to leave the members as the only reason.
  NetworkManager::Instance().RelayNetworkInit();
  const uint64_t me = MyAccount().playerCode;
  // Nobody, the player alone, the player twice, a stranger alone, and two members of whom neither
  // is the player.
  const std::vector<uint64_t> cases[] = {{}, {me}, {me, me}, {me + 1}, {me + 1, me + 1}};
  for (const std::vector<uint64_t>& codes : cases) {
    // Seats the player anew for each reply, so that a count of 1 means the refused reply changed
    // nothing.
    SeatAldric();
    protocol::SC_ARENA_MATCH_START reply;
    for (const uint64_t code : codes) reply.matchMembers.emplace_back().playerCode = code;
    EXPECT_FALSE(lobby::SyncPVPMatchRoomData(reply));
    EXPECT_FALSE(lobby::SyncTrainingMatchRoomData(reply));
    EXPECT_EQ(room().PlayerCount(), 1);
  }
}

TEST_F(MatchingTest, WithoutARelayThePlayersAreSeatedButTheMatchIsNotJoined) {
  Join();
  // Takes away the relay that joining the match needs; the rest of the reply is usable.
  NetworkManager::Instance().RelayNetworkReset();
  SeatAldric();
  const uint32_t board = room().MapId;
  const int32_t seed = room().RandomSeed;
  protocol::SC_ARENA_MATCH_START reply;
  reply.matchType = protocol::MatchType::VS;
  reply.playSeason = 12;
  // Differs from the board in the room, so that taking it over would be noticed.
  reply.mapId = board + 1;
  reply.matchMembers.resize(2);
  reply.matchMembers[0].playGuid = "ab";
  reply.matchMembers[1].playerCode = MyAccount().playerCode;
  reply.matchMembers[1].slot = 1;

  // False means only that the match was not joined: the seats, the season and the local index are
  // already set, while board and seed keep their old values.
  EXPECT_FALSE(lobby::SyncPVPMatchRoomData(reply));
  EXPECT_EQ(room().PlayerCount(), 2);
  EXPECT_EQ(room().PlaySeason, 12);
  EXPECT_EQ(room().LocalPlayerIdx, 1);
  EXPECT_EQ(std::pair(room().MapId, room().RandomSeed), std::pair(board, seed));
}

TEST_F(MatchingTest, AFriendlyMatchAtEqualLevelsOverridesTheServersGrades) {
  Join();
  NetworkManager::Instance().RelayNetworkInit();
  // The fixed stats are loaded before the reply is handled, as the seats take their level from
  // them.
  MainController::Instance().LoadFriendArenaFixedStatData();
  MainController::Instance().isFriendArenaOption = true;
  SeatAldric();
  protocol::SC_ARENA_MATCH_START reply;
  reply.matchType = protocol::MatchType::Friendship;
  reply.matchMembers.resize(2);
  reply.matchMembers[0].playGuid = "ab";
  reply.matchMembers[1].playGuid = "c";
  reply.matchMembers[1].playerCode = MyAccount().playerCode;
  reply.matchMembers[1].slot = 1;

  ASSERT_TRUE(lobby::SyncPVPMatchRoomData(reply));
  EXPECT_EQ(mode(), GameMode::Friend);
  // The seed is the sum of the character codes of both ids: 97 + 98 for "ab" and 99 for "c" make
  // 294.
  EXPECT_EQ(room().RandomSeed, 294);
  EXPECT_EQ(room().FindLocalPlayer()->playerNumber, 2);
  // The reply names no grades, so the 5 on both seats can only come from the fixed stats.
  for (const PlayerInfoPtr& seat : room().Players) EXPECT_EQ(seat->characterlevel, 5);
}

TEST_F(MatchingTest, AFriendWhoNeverComesSendsThePlayerBackToTheLobby) {
  Join(MatchSceneType::FriendMatch);
  EXPECT_TRUE(Observ::Instance().LOCK);
  EXPECT_FALSE(Driver::CanTap("StartBattle"));
  // The back key waits for the room's registration.
  ASSERT_TRUE(world.RunUntil([] { return !Loading::Instance().isShown(); }));
  hand.Back();
  EXPECT_TRUE(Sees(Etc("MainMenuRankFriendBattleExitUIText")));

  // After 50 seconds the player is still waiting here; the way to the lobby opens only later,
  // within the time that Reaches allows.
  world.Run(50);
  EXPECT_EQ(scenes().currentSceneType(), SceneType::SelectCharacter);
  EXPECT_TRUE(Reaches(SceneType::Lobby));
  // The question that the back key raised must not follow the player into the lobby.
  EXPECT_FALSE(Driver::Shows("Ok"));
  EXPECT_EQ(NetworkManager::matchNetworkInstance(), nullptr);
}

TEST_F(MatchingTest, TheWantedOpponentBringsTheirOwnBoard) {
  Join(MatchSceneType::WantedMatch);
  SeatAldric();
  // Nobody is wanted yet, so there is no opponent to seat.
  EXPECT_FALSE(lobby::SeatWantedOpponent());

  // Has to come before the next line, which reads the wanted table.
  ClientTables::Instance().data().LoadWantedTable();
  const tables::AIInfo& outlaw = Tables().wantedEventTable()->records_AIInfo.back();
  UserData().userEvent.WantedAIInfo = std::make_shared<tables::AIInfo>(outlaw);
  ASSERT_TRUE(lobby::SeatWantedOpponent());
  EXPECT_EQ(room().MapId, outlaw.MapID);
  EXPECT_EQ(std::tuple(opponent().characterId, opponent().aiPlayer, opponent().playerNumber),
            std::tuple(outlaw.HeroID, true, 2u));
}

}  // namespace
}  // namespace orvane::test
