/*
 * Tests how friends invite each other to a party over the game connection and go on from there
 * into a friendly match or a shared mode. The fixture makes ann and bob friends and leaves cid a
 * stranger. An invitation is made by creating a party and then inviting a friend to it; the other
 * side hears of each step as an event, which the tests take with Await. The party's identifier
 * then brings both players together, and going in, or an invitation that could not be shown, uses
 * it up.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "server/game/social_rules.h"
#include "server/population/population.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using server::Population;

// The constructor body runs after all members are initialised, so the codes below are already
// known when the friendship is made.
struct Parties : testing::Test {
  Parties() {
    ann.game->Ask(op::FriendRequest, {bobCode});
    bob.game->Ask(op::FriendAccept, {annCode});
    // Both take their sync event here. Left unread, it would spoil the later checks that no event
    // has arrived.
    bob.game->Await(op::RecvFriendSync);
    ann.game->Await(op::RecvFriendSync);
  }

  // Each call creates a new party and returns it, because its identifier is needed to enter a room
  // or to invite again. Both steps must be answered without a refusal.
  SC_PARTY_CREATE Invite(TestPlayer& from, uint64_t to, GameMode mode = GameMode::ARENA, uint8_t option = 0) {
    const SC_PARTY_CREATE party = from.game->Ask(op::CreateParty);
    from.game->Ask(op::InviteParty, {party.partyGuid, party.partyRegion, to, option, mode});
    return party;
  }

  // Both come to the party's room and get ready there, as the hero selection does.
  void MeetAndGetReady(TestPlayer& player, const std::string& partyGuid) {
    player.ConnectToMatchServer();
    // Both name the same party and a count of two, which is what brings them into one room.
    // Joining must come before entering.
    player.match->Ask(op::JoinRandom, {.playerCode = CodeOf(player), .partyGuid = partyGuid, .partyMemberCount = 2});
    player.match->Ask(op::EnterGame);
  }

  // The play identifier comes from the game server and is then shown to the match server, so the
  // order is fixed. The ready is only sent: its reply is taken later, when both players are ready.
  void Ready(TestPlayer& player) {
    CS_ARENA_MATCH_READY lineUp = player.LineUp();
    lineUp.matchType = MatchType::Friendship;
    const SC_ARENA_MATCH_READY ticket = player.game->Ask(op::ArenaMatchReady, lineUp);
    EXPECT_EQ(ticket.matchType, MatchType::Friendship);
    player.playGuid = ticket.playGuid;
    player.match->Send(op::ReadyGame.request.Encode({player.playGuid}));
  }

  uint64_t CodeOf(TestPlayer& player) { return player.Info().playerCode; }

  // Declared before the world, so that it is destroyed after it and the store is not removed under
  // a running server.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db"}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
  TestPlayer& cid = world.AddPlayer();
  // Asked from the server, so the codes have to follow the players in the order of the members.
  uint64_t annCode = CodeOf(ann);
  uint64_t bobCode = CodeOf(bob);
  uint64_t cidCode = CodeOf(cid);
};

TEST_F(Parties, TwoFriendsPlayAFriendlyMatchThatLeavesTheirRankedStandingAlone) {
  const int32_t scoreBefore = world.server->FindAccount(annCode)->score;
  // The option of 2 is an arbitrary choice that must reach bob unchanged.
  const SC_PARTY_CREATE party = Invite(ann, bobCode, GameMode::ARENA, 2);
  const auto invitation = bob.game->Await(op::RecvInviteParty);
  EXPECT_EQ(invitation.playerCode, annCode);
  EXPECT_EQ(invitation.partyGuid, party.partyGuid);
  EXPECT_EQ(invitation.option, 2);
  EXPECT_EQ(invitation.mode, GameMode::ARENA);

  EXPECT_EQ(bob.game->Ask(op::AcceptParty, {annCode}).targetCode, annCode);
  EXPECT_EQ(ann.game->Await(op::RecvAcceptParty).playerCode, bobCode);

  MeetAndGetReady(ann, party.partyGuid);
  MeetAndGetReady(bob, party.partyGuid);
  // Ann hears of each arrival, her own included: the list holds one member, then two.
  EXPECT_EQ(ann.match->Await(op::JoinRoomMember).memberList.size(), 1);
  EXPECT_EQ(ann.match->Await(op::JoinRoomMember).memberList.size(), 2);
  // A stranger who waits for a ranked match is not paired with either of them.
  cid.Queue();
  Ready(ann);
  // Ann is ready and cid is waiting for the whole of this time, which gives a wrong pairing the
  // chance to show.
  world.Pass(std::chrono::seconds(30));
  Ready(bob);

  for (TestPlayer* player : {&ann, &bob}) {
    // One more member list precedes the ready reply, and both must have come before the start is
    // asked for.
    player->match->Await(op::JoinRoomMember);
    player->match->Await(op::ReadyGame.reply);
    player->relayAddress = player->match->Ask(op::StartGame).relayServerAddr;
    const SC_ARENA_MATCH_START start = player->game->Ask(op::ArenaMatchStart, {.matchType = MatchType::Friendship});
    EXPECT_EQ(start.matchType, MatchType::Friendship);
    ASSERT_EQ(start.matchMembers.size(), 2);
    // Either order is accepted, as the test does not depend on who sits first.
    EXPECT_THAT((std::vector{start.matchMembers[0].playerCode, start.matchMembers[1].playerCode}),
                testing::UnorderedElementsAre(annCode, bobCode));
  }
  // The win is counted between the friends, while the ranked score stays as it was and no match is
  // left open on the account.
  EXPECT_EQ(ann.game->Ask(op::FriendMatchResult, {bobCode, MatchResult::Win}).winCnt, 1);
  EXPECT_EQ(world.server->FindAccount(annCode)->score, scoreBefore);
  EXPECT_TRUE(world.server->FindAccount(annCode)->openMatch.playGuid.empty());
  // The party has gone into its match, so either may be invited again.
  Invite(bob, annCode);
  EXPECT_EQ(ann.game->Await(op::RecvInviteParty).playerCode, bobCode);
}

TEST_F(Parties, TwoFriendsEnterDidezovUrazTogetherAndShareARoom) {
  const SC_PARTY_CREATE party = Invite(ann, bobCode, GameMode::MONSTER_JACK);
  EXPECT_EQ(bob.game->Await(op::RecvInviteParty).mode, GameMode::MONSTER_JACK);
  bob.game->Ask(op::AcceptParty, {annCode});
  ann.game->Await(op::RecvAcceptParty);

  std::vector<std::string> roomKeys;
  for (TestPlayer* player : {&ann, &bob}) {
    const uint32_t skin = player->Units().chrList.at(0).skinId;
    const auto other = player == &ann ? bobCode : annCode;
    // Each names the common party and the other's code; the skin is the player's own.
    const auto entered = player->game->Ask(
        op::RequestPVEMode, {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, skin, party.partyGuid, other});
    ASSERT_EQ(entered.modeErrorCode, ModeErrorCode::Success);
    player->match.emplace(player->wiring, entered.matchServerAddr);
    // Both requests go out before either reply is awaited, since the reply carries the key of the
    // room that they share.
    player->match->Send(op::RequestMatching.request.Encode({.cancel = false, .playGuid = entered.playGuid}));
  }
  world.Pass(std::chrono::seconds(1));
  const std::string roomKey = ann.match->Await(op::RequestMatching.reply).gameRoomKey;
  EXPECT_EQ(bob.match->Await(op::RequestMatching.reply).gameRoomKey, roomKey);
  const auto room = ann.game->Ask(op::RequestEnterRoom, {roomKey});
  // The room has four seats. The friends take the first two, so the member at index 1 is a person
  // and the one at index 2 is the computer.
  ASSERT_EQ(room.memberGameData.size(), 4u);
  EXPECT_FALSE(room.memberGameData[1].isAIPlayer);
  EXPECT_TRUE(room.memberGameData[2].isAIPlayer);

  // The party has gone in, so its identifier enters nobody any more.
  const uint32_t skin = cid.Units().chrList.at(0).skinId;
  EXPECT_EQ(cid.game->Ask(op::RequestPVEMode, {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, skin, party.partyGuid})
                .modeErrorCode,
            ModeErrorCode::NoPartyInfo);
}

TEST_F(Parties, DeclinedAndWithdrawnInvitationsAreHeardByTheOtherSide) {
  Invite(ann, bobCode);
  bob.game->Await(op::RecvInviteParty);
  bob.game->Ask(op::RejectParty, {annCode});
  EXPECT_EQ(ann.game->Await(op::RecvRejectParty).playerCode, bobCode);
  // The invitation is answered, so a second answer finds nothing.
  EXPECT_EQ(bob.game->Refusal(op::AcceptParty.request.Encode({annCode})), ErrorCode::DEBUG_MESSAGE);
  // Withdrawing an invitation that was already declined is answered like any other withdrawal.
  ann.game->Ask(op::CancelParty, {bobCode});

  Invite(ann, bobCode);
  bob.game->Await(op::RecvInviteParty);
  // Now the withdrawal comes first: bob hears of it, and his acceptance finds nothing.
  ann.game->Ask(op::CancelParty, {bobCode});
  EXPECT_EQ(bob.game->Await(op::RecvCancelParty).playerCode, annCode);
  EXPECT_EQ(bob.game->Refusal(op::AcceptParty.request.Encode({annCode})), ErrorCode::DEBUG_MESSAGE);
}

// An invitation that the friend's client could not show comes back with its reason: the leader is told that, not of a
// refusal, and its party ends; one that was withdrawn meanwhile is let go without an error.
TEST_F(Parties, AnInvitationThatCouldNotBeShownEndsWithItsReason) {
  const SC_PARTY_CREATE party = Invite(ann, bobCode);
  bob.game->Await(op::RecvInviteParty);
  // The error code beside ann's code is what sets this apart from a refusal; without it she would
  // get RecvRejectParty.
  bob.game->Ask(op::RejectParty, {annCode, ErrorCode::INVITE_PARTY_TARGET_BUSY});
  const SC_PARTY_INVALID_NOTICE notice = ann.game->Await(op::RecvInvalidParty);
  EXPECT_EQ(notice.playerCode, bobCode);
  EXPECT_EQ(notice.errCode, ErrorCode::INVITE_PARTY_TARGET_BUSY);
  // The same identifier worked for the first invitation, so this refusal shows that the party is
  // over.
  EXPECT_EQ(ann.game->Refusal(
                op::InviteParty.request.Encode({party.partyGuid, party.partyRegion, bobCode, 0, GameMode::ARENA})),
            ErrorCode::DEBUG_MESSAGE);

  Invite(ann, bobCode);
  bob.game->Await(op::RecvInviteParty);
  ann.game->Ask(op::CancelParty, {bobCode});
  bob.game->Await(op::RecvCancelParty);
  // The answer crosses with a withdrawal. Ask demands that it be accepted, and the check below
  // that ann is not bothered with it.
  bob.game->Ask(op::RejectParty, {annCode, ErrorCode::INVITE_PARTY_TARGET_BUSY});
  EXPECT_TRUE(ann.game->TakeEvents().empty());
}

TEST_F(Parties, InvitationsThatCannotBeMadeAreRefused) {
  // The resident has been asked but has not answered, so for the server this is not yet a friend.
  ann.game->Ask(op::FriendRequest, {Population::kFirstCode});
  const SC_PARTY_CREATE party = ann.game->Ask(op::CreateParty);
  const auto invite = [&](uint64_t target, GameMode mode, const std::string& guid) {
    return ann.game->Refusal(op::InviteParty.request.Encode({guid, party.partyRegion, target, 0, mode}));
  };
  // Each case spoils one part of an invitation that would otherwise be good, and the text names
  // the case if it fails.
  const struct {
    const char* what;
    uint64_t target;
    GameMode mode;
    std::string guid;
  } cases[] = {
      {"oneself", annCode, GameMode::ARENA, party.partyGuid},
      {"no friend", cidCode, GameMode::ARENA, party.partyGuid},
      {"an unknown code", 999'999, GameMode::ARENA, party.partyGuid},
      {"a resident whose request is unanswered", Population::kFirstCode, GameMode::ARENA, party.partyGuid},
      {"a mode without parties", bobCode, GameMode::WANTED, party.partyGuid},
      {"another's party", bobCode, GameMode::ARENA, "nothing"},
  };
  for (const auto& bad : cases) EXPECT_EQ(invite(bad.target, bad.mode, bad.guid), ErrorCode::DEBUG_MESSAGE) << bad.what;

  // An offline friend cannot be invited.
  bob.game.reset();
  world.Pass(std::chrono::seconds(1));
  EXPECT_EQ(invite(bobCode, GameMode::ARENA, party.partyGuid), ErrorCode::DEBUG_MESSAGE);
  EXPECT_TRUE(ann.game->TakeEvents().empty());
}

// Residents cannot follow a client into a match, so one that is invited declines once it has thought about it.
TEST_F(Parties, AResidentDeclinesAfterAWhile) {
  // Twenty are asked because the test needs one that both accepts and is online.
  for (uint64_t code = Population::kFirstCode; code < Population::kFirstCode + 20; ++code) {
    ann.game->Ask(op::FriendRequest, {code});
  }
  // Moves the calendar one second past the thinking time, so that the requests are answered.
  world.server->calendar().Advance(TimeSpan::FromSeconds(server::kResidentThinkingSeconds + 1));
  const auto sync = ann.game->Ask(op::FriendSync);
  // The answer is spread over two lists: one tells who is online, the other whether the friendship
  // was accepted. They are matched by player code, and IsResident leaves out bob.
  const auto online = std::ranges::find_if(sync.friendSocialInfo, [&](const SOCIAL_INFO& info) {
    const auto simple = std::ranges::find(sync.friendInfo, info.playerCode, &FRIEND_SIMPLE::playerCode);
    return Population::IsResident(info.playerCode) && info.connStat == PlayerStatus::Logon &&
           simple != sync.friendInfo.end() && simple->friendType == FriendRequestType::AddFriend;
  });
  ASSERT_NE(online, sync.friendSocialInfo.end());

  Invite(ann, online->playerCode);
  // No answer may come this early; the resident declines only once the calendar has passed its
  // thinking time.
  world.Pass(std::chrono::seconds(1));
  EXPECT_TRUE(ann.game->TakeEvents().empty());
  world.server->calendar().Advance(TimeSpan::FromSeconds(server::kResidentThinkingSeconds + 1));
  // A short step after the leap lets the server act on the new time.
  world.Pass(std::chrono::milliseconds(100));
  EXPECT_EQ(ann.game->Await(op::RecvRejectParty).playerCode, online->playerCode);
}

TEST_F(Parties, AFriendWhoGoesAwayEndsTheInvitation) {
  Invite(ann, bobCode);
  bob.game->Await(op::RecvInviteParty);
  // Bob never answers. Losing his game connection counts as declining, and ann gets the same event
  // as for a refusal.
  bob.game.reset();
  world.Pass(std::chrono::seconds(1));
  EXPECT_EQ(ann.game->Await(op::RecvRejectParty).playerCode, bobCode);
}

}  // namespace
}  // namespace orvane::test
