#include <gmock/gmock.h>

#include <set>

#include "core/random.h"
#include "core/time.h"
#include "server/draws.h"
#include "server/game/event_mode_operations.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Players of Didezov Uraz on a server that gives them a minute to find each other.
struct EventModes : testing::Test {
  uint32_t SkinOf(TestPlayer& player) { return player.Units().chrList.front().skinId; }

  SC_MODE_REQUEST_PVEMODE Enter(TestPlayer& player, CS_MODE_REQUEST_PVEMODE request = {}) {
    if (request.mode == GameMode::NONE) request.mode = GameMode::MONSTER_JACK;
    if (request.difficulty == ModeDifficulty::NONE) request.difficulty = ModeDifficulty::NORMAL;
    if (request.heroSkinID == 0) request.heroSkinID = SkinOf(player);
    return player.game->Ask(op::RequestPVEMode, request);
  }

  /// Enters and starts to wait for the room.
  void Search(TestPlayer& player) {
    const auto entered = Enter(player);
    ASSERT_EQ(entered.modeErrorCode, ModeErrorCode::Success);
    player.playGuid = entered.playGuid;
    player.match.emplace(player.wiring, entered.matchServerAddr);
    player.match->Send(op::RequestMatching.request.Encode({.cancel = false, .playGuid = entered.playGuid}));
  }

  std::string RoomKeyOf(TestPlayer& player) {
    const auto found = player.match->Await(op::RequestMatching.reply);
    EXPECT_EQ(found.modeErrorCode, ModeErrorCode::Success);
    return found.gameRoomKey;
  }

  SC_MODE_REQUEST_ENTERROOM EnterRoom(TestPlayer& player, const std::string& key) {
    const auto room = player.game->Ask(op::RequestEnterRoom, {key});
    player.relayAddress = room.relayServerAddr;
    return room;
  }

  void EnterRelay(TestPlayer& player, const std::string& key) {
    player.relay.emplace(player.wiring, player.relayAddress);
    EXPECT_EQ(player.relay->Ask(op::EnterGameRoom, {key, player.playGuid}).modeErrorCode, ModeErrorCode::Success);
  }

  /// Two people and two computer seats, both people at the relay.
  std::string PlayInPair() {
    Search(ann);
    Search(bob);
    world.Pass(61s);
    const std::string key = RoomKeyOf(ann);
    EXPECT_EQ(RoomKeyOf(bob), key);
    for (TestPlayer* player : {&ann, &bob}) {
      EnterRoom(*player, key);
      EnterRelay(*player, key);
    }
    return key;
  }

  SC_MODE_REQUEST_PVEMODE_FINISH Finish(TestPlayer& player, const std::string& key) {
    return player.game->Ask(op::RequestPVEModeFinish, {key, player.playGuid});
  }

  ModeErrorCode GameOver(TestPlayer& player, bool win) {
    return player.relay->Ask(op::GameOver, {.win = win, .monsterID = 1}).modeErrorCode;
  }

  std::vector<std::string> Heard(TestPlayer& player) { return world.Heard(player); }

  TestWorld world{{.switches = {.botWait = 60s}}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
};

TEST_F(EventModes, FourPeopleShareARoomInTheOrderOfTheirArrival) {
  std::vector<TestPlayer*> players{&ann, &bob, &world.AddPlayer(), &world.AddPlayer()};
  for (TestPlayer* player : players) Search(*player);
  const std::string key = RoomKeyOf(ann);
  for (TestPlayer* player : std::span(players).subspan(1)) EXPECT_EQ(RoomKeyOf(*player), key);

  const auto room = EnterRoom(ann, key);
  EXPECT_GE(room.seed, 0);
  ASSERT_EQ(room.memberGameData.size(), 4u);
  for (size_t index = 0; index < players.size(); ++index) {
    EXPECT_EQ(room.memberGameData[index].playGuid, players[index]->playGuid);
    EXPECT_FALSE(room.memberGameData[index].isAIPlayer);
  }
  EXPECT_EQ(room.memberGameData[1].chrSkinID, SkinOf(bob));
}

TEST_F(EventModes, TheComputerTakesTheSeatsThatNobodyTakesWithinAMinute) {
  Search(ann);
  world.Pass(59s);
  EXPECT_TRUE(ann.match->TakeEvents().empty());
  world.Pass(2s);
  const auto room = EnterRoom(ann, RoomKeyOf(ann));
  ASSERT_EQ(room.memberGameData.size(), 4u);
  EXPECT_EQ(room.memberGameData[0].playGuid, ann.playGuid);
  for (size_t seat = 1; seat < 4; ++seat) {
    EXPECT_TRUE(room.memberGameData[seat].isAIPlayer);
    EXPECT_NE(room.memberGameData[seat].chrSkinID, 0u);
  }
}

TEST_F(EventModes, RuzuDazaPutsStrangersOnBothSidesAndFillsEachSideToFour) {
  world.server->switches().eventMode.mode = GameMode::HERO_JACK;
  for (TestPlayer* player : {&ann, &bob}) {
    const auto entered = Enter(*player, {.mode = GameMode::HERO_JACK});
    ASSERT_EQ(entered.modeErrorCode, ModeErrorCode::Success);
    player->playGuid = entered.playGuid;
    player->match.emplace(player->wiring, entered.matchServerAddr);
    player->match->Send(op::RequestMatching.request.Encode({.cancel = false, .playGuid = entered.playGuid}));
  }
  world.Pass(61s);
  const auto room = EnterRoom(ann, RoomKeyOf(ann));
  ASSERT_EQ(room.memberGameData.size(), 8u);
  // Each side is a half of the room, in order: the load screen shows the halves as the sides.
  EXPECT_EQ(room.memberGameData[0].playGuid, ann.playGuid);
  EXPECT_EQ(room.memberGameData[4].playGuid, bob.playGuid) << "the two people meet";
  std::set<std::string> names;
  for (size_t index = 0; index < room.memberGameData.size(); ++index) {
    EXPECT_EQ(room.memberGameData[index].teamNumber, index / 4) << index;
    EXPECT_EQ(room.memberGameData[index].isAIPlayer, index != 0 && index != 4) << index;
    names.insert(room.memberGameData[index].nickname);
  }
  EXPECT_EQ(names.size(), 8u) << "two seats of one name";
}

// Seven computer seats beside a person: their names are drawn one by one, and never one that the room has.
TEST(EventRoomNames, NoTwoSeatsOfARoomShareANameWhateverTheSeed) {
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    SeededRandom random(seed);
    std::vector<std::string> names = {server::DrawNickname(random)};
    for (int32_t seat = 1; seat < 8; ++seat) names.push_back(server::DrawNickname(random, names));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << "seed " << seed;
  }
}

TEST_F(EventModes, TicketsAreTakenOnceTheRoomIsKnownAndOnlyOnce) {
  const int before = ann.Info().eventModeTicket;
  ASSERT_GT(before, 0);
  Search(ann);
  ann.match->Send(op::RequestMatching.request.Encode({.cancel = true, .playGuid = ann.playGuid}));
  EXPECT_EQ(ann.match->Await(op::RequestMatching.reply).modeErrorCode, ModeErrorCode::CancelMatching);
  EXPECT_EQ(ann.Info().eventModeTicket, before);

  Search(ann);
  world.Pass(61s);
  const std::string key = RoomKeyOf(ann);
  EnterRoom(ann, key);
  EnterRoom(ann, key);
  EXPECT_EQ(ann.Info().eventModeTicket, before - 1);

  // The room of an earlier entry is not paid for again, nor is another's room entered with it.
  EXPECT_EQ(ann.game->Ask(op::RequestEnterRoom, {"elsewhere"}).modeErrorCode, ModeErrorCode::NoGameRoomInfo);
  EXPECT_EQ(bob.game->Ask(op::RequestEnterRoom, {key}).modeErrorCode, ModeErrorCode::NoGameRoomInfo);
}

TEST_F(EventModes, GemsBuyTicketsAndAdvertsGiveThem) {
  const auto before = ann.Info();
  const auto bought = ann.game->Ask(op::RequestGainTicket, {.isFree = false, .difficulty = ModeDifficulty::NORMAL});
  ASSERT_EQ(bought.modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(bought.ticketCount, before.eventModeTicket + 5);
  EXPECT_EQ(bought.cash, before.cash - 20);
  const auto watched = ann.game->Ask(op::RequestGainTicket, {.isFree = true, .difficulty = ModeDifficulty::NORMAL});
  EXPECT_EQ(watched.ticketCount, bought.ticketCount + 1);
  EXPECT_EQ(watched.cash, bought.cash);

  // The same request again after an attach is the one that the client resends, and gives nothing more.
  ann.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  EXPECT_EQ(ann.game->Ask(op::RequestGainTicket, {.isFree = true, .difficulty = ModeDifficulty::NORMAL}).ticketCount,
            watched.ticketCount);
  EXPECT_EQ(ann.Info().eventModeTicket, watched.ticketCount);
  // A client that shows it had the answer has sent the same request anew.
  ann.Reconnect(world.server->gameAddress(), RegisterType::Attach, true);
  EXPECT_EQ(ann.game->Ask(op::RequestGainTicket, {.isFree = true, .difficulty = ModeDifficulty::NORMAL}).ticketCount,
            watched.ticketCount + 1);

  ann.game->Ask(op::RequestGainTicket, {.isFree = false});
  EXPECT_EQ(ann.game->Ask(op::RequestGainTicket, {.isFree = false}).modeErrorCode,
            ModeErrorCode::InsufficientTicketCost);
  EXPECT_EQ(ann.Info().cash, 10);
}

// A request that arrives together with the end of its connection is carried out, but its answer can no longer go out:
// the client has taken all that was sent on that connection, and still has not had the answer.
TEST_F(EventModes, ARequestWhoseConnectionClosesBehindItIsAnsweredAgainWhenSentAgain) {
  const CS_MODE_GAIN_TICKET advert{.isFree = true, .difficulty = ModeDifficulty::NORMAL};
  const auto watched = ann.game->Ask(op::RequestGainTicket, advert);
  ann.game->Send(op::RequestGainTicket.request.Encode(advert));
  ann.Reconnect(world.server->gameAddress(), RegisterType::Attach, true);
  EXPECT_EQ(ann.game->Ask(op::RequestGainTicket, advert).ticketCount, watched.ticketCount + 1);
  EXPECT_EQ(ann.Info().eventModeTicket, watched.ticketCount + 1);
}

TEST_F(EventModes, GemsBuyTicketsWhileTheWantedModeRuns) {
  world.server->switches().eventMode.mode = GameMode::WANTED;
  const auto before = ann.Info();
  const auto bought = ann.game->Ask(op::RequestGainTicket, {.isFree = false, .difficulty = ModeDifficulty::NORMAL});
  ASSERT_EQ(bought.modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(bought.ticketCount, before.eventModeTicket + 5);
  EXPECT_EQ(bought.cash, before.cash - 20);
}

TEST_F(EventModes, EntriesThatTheServerRefuses) {
  const uint32_t skin = SkinOf(ann);
  struct Case {
    const char* what;
    CS_MODE_REQUEST_PVEMODE request;
    ModeErrorCode code;
  };
  const std::vector<Case> cases{
      {"another mode than the running one", {.mode = GameMode::HERO_JACK}, ModeErrorCode::NoSeason},
      {"the board game", {.mode = GameMode::ARENA}, ModeErrorCode::InvalidModeType},
      {"a party", {.partyGuid = "party"}, ModeErrorCode::NoPartyInfo},
      {"a skin not owned", {.heroSkinID = skin + 999}, ModeErrorCode::FailedToGetMemberInfo},
  };
  for (const Case& each : cases) EXPECT_EQ(Enter(ann, each.request).modeErrorCode, each.code) << each.what;

  const int64_t tomorrow = world.utc().ticks + kTicksPerDay;
  world.server->switches().eventMode.start = tomorrow;
  EXPECT_EQ(Enter(ann).modeErrorCode, ModeErrorCode::NoSeason) << "before the window";
  const auto info = ann.game->Ask(op::RequestEventModeInfo);
  EXPECT_EQ(info.eventModePeriod, GameMode::MONSTER_JACK);
  EXPECT_EQ(info.eventModeStartTime, tomorrow);
  world.server->switches().eventMode.start = 0;

  while (ann.Info().eventModeTicket > 0) {
    Search(ann);
    world.Pass(61s);
    EnterRoom(ann, RoomKeyOf(ann));
  }
  EXPECT_EQ(Enter(ann).modeErrorCode, ModeErrorCode::NoTicket);
}

TEST_F(EventModes, TheModesTakeTurnsByTheCalendarEachInItsOwnWindow) {
  world.server->switches().eventMode.turns = true;
  std::vector<GameMode> turns;
  for (int turn = 0; turn < 4; ++turn) {
    const auto info = ann.game->Ask(op::RequestEventModeInfo);
    const int64_t now = ann.game->Ask(op::GetEventInfo).serverTime;
    SCOPED_TRACE(EnumName(info.eventModePeriod));
    EXPECT_LE(info.eventModeStartTime, now);
    EXPECT_LT(now, info.eventModeEndTime);
    EXPECT_EQ(info.eventModeEndTime - info.eventModeStartTime, server::kEventTurnDays * kTicksPerDay);
    for (const GameMode jack : {GameMode::MONSTER_JACK, GameMode::HERO_JACK}) {
      if (jack != info.eventModePeriod) EXPECT_EQ(Enter(ann, {.mode = jack}).modeErrorCode, ModeErrorCode::NoSeason);
    }
    turns.push_back(info.eventModePeriod);
    world.server->calendar().Advance(TimeSpan{info.eventModeEndTime - now});
  }
  EXPECT_EQ(std::set(turns.begin(), turns.begin() + 3),
            (std::set{GameMode::MONSTER_JACK, GameMode::HERO_JACK, GameMode::WANTED}));
  EXPECT_EQ(turns[3], turns[0]) << "the round begins again";
}

TEST_F(EventModes, TheRelayTellsEveryoneEverythingInOneOrder) {
  PlayInPair();
  // Only the people are announced, each once, and Bob, who came second, hears of Ann first.
  EXPECT_THAT(Heard(ann), ElementsAre("1 JOIN_ROOM_PLAYER", "2 JOIN_ROOM_PLAYER"));
  bob.relay->Send(op::EnterGameRoom.request.Encode({"elsewhere", bob.playGuid}));
  EXPECT_EQ(bob.relay->Await(op::EnterGameRoom.reply).modeErrorCode, ModeErrorCode::InvalidRoomKey);
  const auto first = bob.relay->Await(op::JoinRoomPlayer);
  EXPECT_EQ(first.playGuid, ann.playGuid);
  EXPECT_EQ(bob.relay->Await(op::JoinRoomPlayer).playGuid, bob.playGuid);

  bob.Say(1, "choice of bob");
  ann.Say(1, "choice of ann");
  EXPECT_THAT(Heard(ann), ElementsAre("3 choice of bob", "4 choice of ann"));
  EXPECT_THAT(Heard(bob), ElementsAre("3 choice of bob", "4 choice of ann"));
}

TEST_F(EventModes, OneWhoLosesTheRelayIsAwaitedAndThenSeenOff) {
  const std::string key = PlayInPair();
  Heard(ann);
  bob.relay.reset();
  EXPECT_THAT(Heard(ann), ElementsAre("DISCONNECT_ROOM_PLAYER"));

  bob.relay.emplace(bob.wiring, bob.relayAddress);
  bob.relay->Send(op::EnterGameRoom.request.Encode({key, bob.playGuid}));
  EXPECT_EQ(bob.relay->Await(op::RegisterRoomPlayer.reply).regType, RegisterType::Attach);
  // Bob too hears that he is back, after what he missed: until then his match counts itself cut off.
  for (TestPlayer* player : {&ann, &bob}) {
    const auto back = player->relay->Await(op::RequestEnterGameRoomNotice);
    EXPECT_EQ(std::pair(back.playGuid, back.gameState), std::pair(bob.playGuid, uint8_t{1}));
  }

  bob.relay.reset();
  world.Pass(31s);
  EXPECT_THAT(Heard(ann), ElementsAre("DISCONNECT_ROOM_PLAYER", "3 EXIT_ROOM_PLAYER"));
  bob.relay.emplace(bob.wiring, bob.relayAddress);
  EXPECT_EQ(bob.relay->Ask(op::EnterGameRoom, {key, bob.playGuid}).modeErrorCode, ModeErrorCode::AlreadyLeavePlayer);
}

// One whose game closed mid-match never asks for the result, yet is in a match for friends only while the room may
// still take it back; after that it can be invited again.
TEST_F(EventModes, OneWhoLeftAMatchIsNoLongerInItForFriends) {
  ann.game->Ask(op::FriendRequest, {bob.Info().playerCode});
  bob.game->Ask(op::FriendAccept, {ann.Info().playerCode});
  const auto bobsStatus = [&] {
    const auto sync = ann.game->Ask(op::FriendSync);
    const auto found = std::ranges::find(sync.friendSocialInfo, bob.Info().playerCode, &SOCIAL_INFO::playerCode);
    return found == sync.friendSocialInfo.end() ? PlayerStatus::Logoff : found->connStat;
  };
  const std::string key = PlayInPair();
  EXPECT_EQ(bobsStatus(), PlayerStatus::Play);

  bob.relay.reset();
  world.Pass(31s);
  ASSERT_EQ(GameOver(ann, false), ModeErrorCode::Success);
  ASSERT_EQ(Finish(ann, key).modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(bobsStatus(), PlayerStatus::Logon);
  const SC_PARTY_CREATE party = ann.game->Ask(op::CreateParty);
  ann.game->Ask(op::InviteParty,
                {party.partyGuid, party.partyRegion, bob.Info().playerCode, 0, GameMode::MONSTER_JACK});
  EXPECT_EQ(bob.game->Await(op::RecvInviteParty).partyGuid, party.partyGuid);
}

// A search given up, by its cancel or by closing the connection, leaves the player free for friends to invite.
TEST_F(EventModes, OneWhoGivesUpTheSearchIsNotInAMatch) {
  ann.game->Ask(op::FriendRequest, {bob.Info().playerCode});
  bob.game->Ask(op::FriendAccept, {ann.Info().playerCode});
  const auto bobsStatus = [&] {
    const auto sync = ann.game->Ask(op::FriendSync);
    const auto found = std::ranges::find(sync.friendSocialInfo, bob.Info().playerCode, &SOCIAL_INFO::playerCode);
    return found == sync.friendSocialInfo.end() ? PlayerStatus::Logoff : found->connStat;
  };
  Search(bob);
  world.Pass(1s);
  EXPECT_EQ(bobsStatus(), PlayerStatus::Play);
  bob.match->Send(op::RequestMatching.request.Encode({.cancel = true, .playGuid = bob.playGuid}));
  EXPECT_EQ(bob.match->Await(op::RequestMatching.reply).modeErrorCode, ModeErrorCode::CancelMatching);
  EXPECT_EQ(bobsStatus(), PlayerStatus::Logon);

  Search(bob);
  world.Pass(1s);
  EXPECT_EQ(bobsStatus(), PlayerStatus::Play);
  bob.match.reset();
  world.Pass(1s);
  EXPECT_EQ(bobsStatus(), PlayerStatus::Logon);
}

// Each client begins at a moment of its own, so one who never comes to the relay is told to everyone as an exit, in the
// room's one order, and cannot come afterwards.
TEST_F(EventModes, OneWhoNeverComesToTheRelayIsSeenOffInTheRoomsOrder) {
  Search(ann);
  Search(bob);
  world.Pass(61s);
  const std::string key = RoomKeyOf(ann);
  EnterRoom(ann, key);
  EnterRelay(ann, key);
  EnterRoom(bob, key);
  ann.Say(1, "choice of ann");
  world.Pass(31s);
  EXPECT_THAT(Heard(ann), ElementsAre("1 JOIN_ROOM_PLAYER", "2 choice of ann", "3 EXIT_ROOM_PLAYER"));
  bob.relay.emplace(bob.wiring, bob.relayAddress);
  EXPECT_EQ(bob.relay->Ask(op::EnterGameRoom, {key, bob.playGuid}).modeErrorCode, ModeErrorCode::AlreadyLeavePlayer);
}

// The relay may not have seen the old connection close when the new one takes the seat: the player must hear that it
// is back all the same, and the others, who were told of no absence, hear nothing.
TEST_F(EventModes, OneWhoReturnsBeforeTheRelaySawItGoIsToldThatItIsBack) {
  const std::string key = PlayInPair();
  Heard(ann);
  TestLink second(bob.wiring, bob.relayAddress);
  second.Send(op::EnterGameRoom.request.Encode({key, bob.playGuid}));
  EXPECT_EQ(second.Await(op::RegisterRoomPlayer.reply).regType, RegisterType::Attach);
  EXPECT_EQ(second.Await(op::RequestEnterGameRoomNotice).playGuid, bob.playGuid);
  EXPECT_THAT(Heard(ann), testing::IsEmpty());
}

TEST_F(EventModes, AVictoryIsPaidOnceAndItsAdvertRepeatsOneReward) {
  const std::string key = PlayInPair();
  EXPECT_EQ(Finish(ann, key).modeErrorCode, ModeErrorCode::NoGameOver);
  ASSERT_EQ(GameOver(ann, true), ModeErrorCode::Success);
  EXPECT_EQ(GameOver(ann, false), ModeErrorCode::Success) << "heard, but the first report stands";
  const auto paid = Finish(ann, key);
  ASSERT_EQ(paid.modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(paid.rewardCount, paid.rewardItems.size());
  EXPECT_EQ(paid.rewardCount, 3);
  EXPECT_EQ(Finish(ann, key).modeErrorCode, ModeErrorCode::AlreadyPayReward);

  const auto extra = ann.game->Ask(op::RequestADExtraReward, {key});
  ASSERT_EQ(extra.modeErrorCode, ModeErrorCode::Success);
  EXPECT_TRUE(std::ranges::any_of(paid.rewardItems, [&](const REWARD_ITEM& item) {
    return item.itemId == extra.rewardItem.itemId && item.stack == extra.rewardItem.stack;
  }));
  EXPECT_EQ(ann.game->Ask(op::RequestADExtraReward, {key}).modeErrorCode, ModeErrorCode::AlreadyPayReward);

  // Bob was in the room but not in Ann's match record; his own defeat pays nothing, and his advert finds nothing.
  EXPECT_EQ(bob.game->Ask(op::RequestPVEModeFinish, {key, ann.playGuid}).modeErrorCode, ModeErrorCode::NoGameRoomInfo);
  ASSERT_EQ(GameOver(bob, false), ModeErrorCode::Success);
  const auto lost = Finish(bob, key);
  EXPECT_EQ(lost.modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(lost.rewardCount, 0);
  EXPECT_EQ(bob.game->Ask(op::RequestADExtraReward, {key}).modeErrorCode, ModeErrorCode::NoGameRoomInfo);
}

}  // namespace
}  // namespace orvane::test
