#include <ranges>

#include "core/lists.h"
#include "server/accounts/ladder.h"
#include "server/game/collection_operations.h"
#include "server/game/party_rules.h"
#include "server/game/result_operations.h"
#include "server/rooms/members.h"

namespace orvane::server {

using namespace protocol;

namespace {

SC_ARENA_MATCH_REGISTER MatchServerOf(Call& call) {
  return {call.world.match.address, call.world.match.name, SeasonAt(call.now).number};
}

// A friendly match is played between the two of a party and counts for nothing but their record against each other,
// so it leaves the ranked match of the account alone.
SC_ARENA_MATCH_READY IssueFriendlyTicket(Call& call, const CS_ARENA_MATCH_READY& request) {
  Party* party = FriendlyPartyOf(call.world, call.account.code);
  Require(party != nullptr, "A friendly match needs a party of two.");
  ChooseLineUp(call, request.chrId, request.chrSkinId, request.fortId);
  const MATCH_MEMBER member = MemberOf(call.world, call.account);
  party->playGuids[member.playerCode] = member.playGuid;
  call.world.rooms.tickets[member.playerCode] = member;
  return {MatchType::Friendship, member.playGuid};
}

SC_ARENA_MATCH_READY IssueTicket(Call& call, const CS_ARENA_MATCH_READY& request) {
  Require(request.randomHero <= call.account.heroes.size(), "The account has fewer heroes.");
  if (request.matchType == MatchType::Friendship) return IssueFriendlyTicket(call, request);
  Require(request.matchType == MatchType::VS, "This server has only ranked, friendly and training matches.");
  ChooseLineUp(call, request.chrId, request.chrSkinId, request.fortId);
  ForfeitPlayedMatch(call);

  MATCH_MEMBER member = MemberOf(call.world, call.account);
  member.randomPlay = request.randomHero > 0;
  call.account.openMatch = {
      .playGuid = member.playGuid, .randomHeroes = request.randomHero, .openedAt = call.now.ticks};
  call.world.rooms.tickets[member.playerCode] = member;
  return {MatchType::VS, member.playGuid};
}

SC_ARENA_MATCH_START Announcement(const Call& call, MatchType type, uint32_t mapId, std::vector<MATCH_MEMBER> members) {
  return {
      .matchType = type, .playSeason = SeasonAt(call.now).number, .mapId = mapId, .matchMembers = std::move(members)};
}

SC_ARENA_MATCH_START Announce(const Call& call, MatchType type, Room& room) {
  room.isAnnounced = true;
  return Announcement(call, type, room.mapId, {room.seats[0].member, room.seats[1].member});
}

SC_ARENA_MATCH_START StartTraining(Call& call, const CS_ARENA_MATCH_START& request) {
  ChooseLineUp(call, request.chrId, request.chrSkinId, request.fortId);
  const MATCH_MEMBER player = MemberOf(call.world, call.account);
  const MATCH_MEMBER trainer = DrawBot(call.world, player);
  return Announcement(call, MatchType::Training, DrawMap(call.world, player), {player, trainer});
}

// The members and the line-up in the request are not believed: the room knows both.
SC_ARENA_MATCH_START StartRanked(Call& call) {
  Room* room = call.world.rooms.Find(call.account.openMatch.playGuid).room;
  Require(room != nullptr, ErrorCode::VS_MATCH_START_NOTEXIST_ENEMY);
  return Announce(call, room->HasBot() ? MatchType::AI : MatchType::VS, *room);
}

// A spectator proves to have been let in by naming a player's identifier. Under any other type than Friendship its
// client would report the match as its own.
SC_ARENA_MATCH_START StartWatching(Call& call, const CS_ARENA_MATCH_START& request) {
  Room* room = call.world.rooms.Find(ValueAt(request.roomMembers, 0).playGuid).room;
  const auto isCaller = [&](const Seat& seat) { return seat.member.playerCode == call.account.code; };
  Require(room && room->seats.size() > Room::kPlayerCount && !FindIf(room->seats, isCaller),
          ErrorCode::OBSERVER_JOIN_NOTEXISTS_ROOM);
  return Announce(call, MatchType::Friendship, *room);
}

// The latest room in which the player has a seat of its own against another person.
Room* FriendlyRoomOf(Call& call) {
  for (Room& room : std::views::reverse(call.world.rooms.all)) {
    if (room.event || room.HasBot() || room.IsOver()) continue;
    const auto isCaller = [&](const Seat& seat) { return seat.member.playerCode == call.account.code; };
    std::span<Seat> players = room.Players();
    if (FindIf(players, isCaller)) return &room;
  }
  return nullptr;
}

// Both friends and spectators start a friendly match under the same type; only a player has a seat.
SC_ARENA_MATCH_START StartFriendly(Call& call, const CS_ARENA_MATCH_START& request) {
  if (Room* room = FriendlyRoomOf(call)) return Announce(call, MatchType::Friendship, *room);
  return StartWatching(call, request);
}

SC_ARENA_MATCH_START StartMatch(Call& call, const CS_ARENA_MATCH_START& request) {
  switch (request.matchType) {
    case MatchType::Training: return StartTraining(call, request);
    case MatchType::VS: return StartRanked(call);
    case MatchType::Friendship: return StartFriendly(call, request);
    default: throw Refused::Because("There is no such kind of match.");
  }
}

NoFields BeginPlay(Call& call, const CS_ARENA_MATCH_PLAY& request) {
  OpenMatch& match = call.account.openMatch;
  Require(request.playGuid == match.playGuid && (match.isPlayed || call.world.rooms.Find(match.playGuid)),
          ErrorCode::VS_MATCH_RESULT_MISMATCH_PLAYGUID);
  match.isPlayed = true;
  return {};
}

}  // namespace

void Operations::AddArena() {
  On(op::RegisterArenaMatch, MatchServerOf);
  On(op::ArenaMatchReady, IssueTicket);
  On(op::ArenaMatchStart, StartMatch);
  On(op::ArenaMatchPlay, BeginPlay);
}

}  // namespace orvane::server
