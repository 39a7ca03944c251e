/*
 * Takes a connection from its first join to a seat in a room. A ranked player claims a code, then
 * shows the ticket for it and is queued; `Tick` does the pairing, and `OpenRoom` adds the result
 * to the world's rooms. From then on `Start` and `OnLeave` find the client's seat by its play
 * identifier. Friends go the same way but meet only each other, and spectators skip the queue. The
 * queue holds plain pointers to clients, so a client that leaves must be taken off it.
 */
#include "server/rooms/match_server.h"

#include <functional>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/text.h"
#include "server/rooms/members.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr size_t kMaxSpectators = 32;
constexpr uint8_t kSquadSize = 1;
constexpr uint8_t kSquadCount = Room::kPlayerCount;

// Lists the players only: spectators are appended behind them, so the first `kPlayerCount` seats
// are the opponents. The room must already have that many seats, as `first` may not reach past the
// end. The slot doubles as the team, since each player fights alone.
Packet PlayersOf(const Room& room) {
  SC_JOIN_ROOM_MEMBER players;
  for (const Seat& seat : std::span(room.seats).first(Room::kPlayerCount)) {
    players.memberList.push_back({.playGuid = seat.member.playGuid,
                                  .playerCode = seat.member.playerCode,
                                  .score = seat.member.score,
                                  .team = seat.member.slot,
                                  .slot = seat.member.slot,
                                  .straightWinCount = seat.member.straightWinCount,
                                  .botType = seat.kind});
  }
  return op::JoinRoomMember.Encode(std::move(players));
}

Seat BotSeat(World& world, const Seat& opponent) { return {DrawBot(world, opponent.member), BotType::AI}; }

// Either sign of having joined will do: a ranked player has only a claimed code at this point, a
// spectator only a play identifier.
void Enter(MatchClient& client) {
  Require(client.claimedCode || !client.playGuid.empty(), "Join before entering.");
  client.peer.Send(op::EnterGame.reply.Encode());
}

}  // namespace

MatchServer::MatchServer(World& world) : m_world(world) {
  m_router.On(op::JoinRandom.request, std::bind_front(&MatchServer::JoinRandom, this));
  m_router.On(op::JoinRoom.request, std::bind_front(&MatchServer::JoinRoom, this));
  m_router.On(op::EnterGame.request, Enter);
  m_router.On(op::ReadyGame.request, std::bind_front(&MatchServer::Ready, this));
  m_router.On(op::StartGame.request, std::bind_front(&MatchServer::Start, this));
  m_router.On(op::RequestMatching.request, std::bind_front(&MatchServer::RequestMatching, this));
}

void MatchServer::Serve(MatchClient& client, const Packet& request) {
  RequireDelivered(m_router.Dispatch(client, request));
}

// The room is chosen only when the player is ready, so the reply names none.
void MatchServer::JoinRandom(MatchClient& client, const CS_JOIN_RANDOM& request) {
  if (!request.partyGuid.empty()) return JoinParty(client, request);
  // The play identifier is empty until the client is queued or seated, so joining again before
  // that is accepted and replaces the claimed code.
  Require(client.playGuid.empty(), ErrorCode::USER_JOIN_DUPLICATE_REGISTER);

  client.claimedCode = request.playerCode;
  client.peer.Send(op::JoinRandom.reply.Encode({.squadMemberCount = kSquadSize, .squadCount = kSquadCount}));
}

// The two of a friendly party meet in its room before they choose their heroes; each hears who is there.
void MatchServer::JoinParty(MatchClient& client, const CS_JOIN_RANDOM& request) {
  const Party* party = m_world.parties.Find(request.partyGuid);
  Require(party && party->mode == GameMode::ARENA && party->IsFull() && party->Has(request.playerCode),
          "There is no such party.");
  Require(client.playGuid.empty() && client.partyGuid.empty(), ErrorCode::USER_JOIN_DUPLICATE_REGISTER);

  client.claimedCode = request.playerCode;
  // Set before the loop below, so that the newcomer is counted in the list and is also among those
  // who are told.
  client.partyGuid = request.partyGuid;
  client.peer.Send(op::JoinRandom.reply.Encode({party->battleId, kSquadSize, kSquadCount}));
  SC_JOIN_ROOM_MEMBER members;
  // The first friend hears a list of one, and the second makes both hear a list of two. These
  // slots follow the order of the connections; `OpenRoom` numbers the seats anew by the order in
  // the queue.
  for (const auto& [peer, other] : m_clients) {
    if (other.partyGuid != request.partyGuid || !other.claimedCode) continue;
    const auto slot = static_cast<uint8_t>(members.memberList.size());
    members.memberList.push_back({.playerCode = *other.claimedCode, .team = slot, .slot = slot});
  }
  TellParty(request.partyGuid, op::JoinRoomMember.Encode(std::move(members)));
}

void MatchServer::TellParty(const std::string& partyGuid, const Packet& event) {
  for (auto& [peer, other] : m_clients) {
    if (other.partyGuid == partyGuid) other.peer.Send(event);
  }
}

void MatchServer::JoinRoom(MatchClient& client, const CS_JOIN_ROOM& request) {
  Require(client.playGuid.empty(), ErrorCode::OBSERVER_JOIN_DUPLICATE_REGISTER);
  Room* room = m_world.rooms.FindBattle(ToUpper(Trim(request.roomGuid)));
  Require(room && room->CanBeWatched() && room->seats.size() < Room::kPlayerCount + kMaxSpectators,
          ErrorCode::OBSERVER_JOIN_NOTEXISTS_ROOM);

  // The fresh identifier is what `Start` and `OnLeave` find the spectator's seat by. The seat must
  // go to the end, because `PlayersOf` takes the first ones for the players.
  client.playGuid = m_world.identifiers.NewPlayId();
  room->seats.push_back({{.playGuid = client.playGuid}, BotType::Observer});
  client.peer.Send(op::JoinRoom.reply.Encode({client.playGuid, room->battleId, kSquadSize, kSquadCount}));
  client.peer.Send(PlayersOf(*room));
}

// Answered by `OpenRoom`.
void MatchServer::Ready(MatchClient& client, const CS_READY_GAME& request) {
  Require(client.claimedCode.has_value(), "Join before getting ready.");
  Require(client.playGuid.empty(), ErrorCode::USER_JOIN_DUPLICATE_REGISTER);
  // Tickets are kept by player code, so the claim counts only if a ticket exists under that code
  // and carries the same play identifier.
  auto& tickets = m_world.rooms.tickets;
  const auto ticket = tickets.find(*client.claimedCode);
  Require(ticket != tickets.end() && ticket->second.playGuid == request.playGuid,
          ErrorCode::VS_MATCH_RESULT_MISMATCH_PLAYGUID);

  // A connection that has died unnoticed may still wait for the same player, who must not meet it.
  std::erase_if(m_queue, [&](const Waiter& waiter) {
    const bool isStale = waiter.member.playerCode == ticket->first;
    if (isStale) waiter.client->peer.Close();
    return isStale;
  });
  client.playGuid = request.playGuid;
  // The ticket is taken out of the store and serves for one wait. This comes after the clearing of
  // the queue, which still reads the ticket's key.
  m_queue.push_back({&client, std::move(tickets.extract(ticket).mapped()), m_world.clock()});
}

// Fails while the client is still queued, as it has no seat until a room is opened. Once started,
// the client may drop this connection without losing its seat: `OnLeave` then leaves the room as
// it is.
void MatchServer::Start(MatchClient& client) {
  const Place place = m_world.rooms.Find(client.playGuid);
  Require(place.seat != nullptr, ErrorCode::VS_MATCH_START_NOTEXIST_ENEMY);

  client.hasStarted = true;
  client.peer.Send(
      op::StartGame.reply.Encode({client.playGuid, m_world.relay.address, m_world.relay.name, place.seat->kind}));
}

// A friend who is ready waits for the other, however long: the hero selection gives up by itself.
void MatchServer::PairFriends() {
  for (auto waiter = m_queue.begin(); waiter != m_queue.end(); ++waiter) {
    const std::string& partyGuid = waiter->client->partyGuid;
    if (partyGuid.empty()) continue;
    const auto mate = std::find_if(std::next(waiter), m_queue.end(),
                                   [&](const Waiter& other) { return other.client->partyGuid == partyGuid; });
    if (mate == m_queue.end()) continue;
    const Party* party = m_world.parties.Find(partyGuid);
    // Copied now, because the party is closed before the room opens. If the party is already gone,
    // a new identifier is made here, for an empty one would make `OpenRoom` treat the pair as
    // strangers.
    std::string battleId = party ? party->battleId : m_world.identifiers.NewBattleId();
    std::vector<Waiter> pair{*waiter, *mate};
    // The later entry goes first: erasing from a vector spoils the iterators behind the erased
    // place, and `waiter` stands before `mate`.
    m_queue.erase(mate);
    m_queue.erase(waiter);
    m_world.parties.Close(partyGuid);
    OpenRoom(std::move(pair), std::move(battleId));
    // Both iterators are spent after the erasing, so the search starts afresh on the shorter
    // queue.
    return PairFriends();
  }
}

void MatchServer::Tick() {
  PairFriends();
  // Friends still without their mate are set aside, or the loop below would seat them with
  // strangers or a computer. They return to the queue at the end, in the same order.
  std::vector<Waiter> friends;
  std::erase_if(m_queue, [&](const Waiter& waiter) {
    if (waiter.client->partyGuid.empty()) return false;
    friends.push_back(waiter);
    return true;
  });
  while (m_queue.size() >= Room::kPlayerCount) {
    std::vector<Waiter> pair(m_queue.begin(), m_queue.begin() + Room::kPlayerCount);
    m_queue.erase(m_queue.begin(), m_queue.begin() + Room::kPlayerCount);
    OpenRoom(std::move(pair));
  }
  // Fewer than a full room are left here, and the front one has waited longest. With three
  // strangers A, B and C, A and B get a room at once, and C gets a computer opponent when
  // `botWait` has passed.
  if (!m_queue.empty() && m_world.clock() - m_queue.front().since >= m_world.switches.botWait) {
    OpenRoom(std::exchange(m_queue, {}));
  }
  m_queue.insert(m_queue.end(), friends.begin(), friends.end());
  PairEventPlayers();
}

// Needs at least one player, whose rank decides the map. An empty `battleId` stands for a ranked
// match and gets a new identifier; a given one marks the room as friendly.
void MatchServer::OpenRoom(std::vector<Waiter> players, std::string battleId) {
  const bool isFriendly = !battleId.empty();
  Room room{.battleId = isFriendly ? std::move(battleId) : m_world.identifiers.NewBattleId(),
            .mapId = DrawMap(m_world, players.front().member),
            .isFriendly = isFriendly,
            .lastUsed = m_world.clock()};
  for (Waiter& player : players) {
    // The seats filled so far give the slot: 0 for the first player, 1 for the second. A computer
    // opponent takes slot 1 by itself, as `DrawBot` picks the one its opponent does not have.
    player.member.slot = static_cast<uint8_t>(room.seats.size());
    room.seats.push_back({player.member});
  }
  if (players.size() < Room::kPlayerCount) {
    room.seats.push_back(BotSeat(m_world, room.seats.front()));
  } else {
    LogInfo("Battle {}: {} against {}", room.battleId, players[0].member.nickname, players[1].member.nickname);
  }

  for (const Waiter& player : players) {
    player.client->peer.Send(PlayersOf(room));
    player.client->peer.Send(op::ReadyGame.reply.Encode());
  }
  m_world.rooms.all.push_back(std::move(room));
}

void MatchServer::OnLeave(MatchClient& client) {
  std::erase_if(m_queue, [&](const Waiter& waiter) { return waiter.client == &client; });
  GiveUpEventSearch(client);
  // No play identifier yet means that this friend left before getting ready, so the mate is told
  // that the party's room has emptied.
  if (!client.partyGuid.empty() && client.claimedCode && client.playGuid.empty()) {
    TellParty(client.partyGuid, op::ExitRoomMember.Encode({*client.claimedCode}));
  }
  const Place place = m_world.rooms.Find(client.playGuid);
  // The client of an event mode leaves as soon as it knows its room, and goes on through the game server.
  if (!place || client.hasStarted || place.room->event) return;
  if (place.seat->IsPerson()) return Withdraw(*place.room, *place.seat);

  // A spectator who has thought better of it must not use up a place.
  std::erase_if(place.room->seats, [&](const Seat& seat) { return seat.member.playGuid == client.playGuid; });
}

// A player has cancelled after the pairing. While nobody knows who plays, a computer opponent can take the seat.
void MatchServer::Withdraw(Room& room, Seat& seat) {
  // If the seat is kept, this mark lets the relay give it up without waiting out the usual
  // patience. A seat handed to the computer below is replaced whole, and the mark goes with it.
  seat.hasLeft = true;
  if (room.HasBot() || room.isAnnounced) return;
  // A friend came to play a friend, so the other is told of the exit and no computer steps in.
  if (room.isFriendly) {
    const uint64_t leaver = seat.member.playerCode;
    for (auto& [key, client] : m_clients) {
      if (client.playGuid == room.OpponentOf(seat).member.playGuid)
        client.peer.Send(op::ExitRoomMember.Encode({leaver}));
    }
    return;
  }

  const Seat& opponent = room.OpponentOf(seat);
  // The new seat is drawn from the opponent and so gets the leaver's slot: with the opponent in
  // slot 1, the computer takes 0. The old seat comes back from the exchange and still knows the
  // leaver's code.
  const uint64_t leaver = std::exchange(seat, BotSeat(m_world, opponent)).member.playerCode;
  for (auto& [key, client] : m_clients) {
    if (client.playGuid != opponent.member.playGuid) continue;
    client.peer.Send(op::ExitRoomMember.Encode({leaver}));
    client.peer.Send(PlayersOf(room));
  }
}

}  // namespace orvane::server
