/*
 * Pairs two clients for a ranked match through the servers and can play it to the end. Each client
 * first registers, joins a matching room and reports ready, and both must have done so before
 * either waits for an opponent. Then each one fetches the relay's address, starts the match and
 * fills its own room from the members the server names. Waiting for a reply runs the shared world,
 * so the other client and the servers move on meanwhile. The play loop likewise drives both sides
 * in one world.
 */
#include "sim/match/ranked_pairing.h"

#include <stdexcept>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/net/play_guid.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/relay_network.h"
#include "core/version.h"
#include "sim/match/played_match.h"
#include "tables/data_match_table.h"

namespace orvane::sim {
namespace {

using protocol::MatchType;
using protocol::NoFields;

/// A request that is on its way.
template <class Reply>
class PendingReply {
 public:
  explicit PendingReply(const auto& request) {
    request(ResponseHandler<Reply>(kNoOwner,
                                   [response = m_response](const Response<Reply>& answer) { *response = answer; }));
  }

  // Throws both when the world's time limit passes without a reply and when the reply is an error.
  // The response is read only after RunUntil has seen it arrive.
  Reply Await(World& world) const {
    if (!world.RunUntil([&] { return m_response->has_value(); }) || !(*m_response)->ok())
      throw std::runtime_error("Ranked matching failed");
    return (*m_response)->reply;
  }

 private:
  // Shared with the handler, so that a late reply still has a place to go when this object is
  // gone.
  std::shared_ptr<std::optional<Response<Reply>>> m_response = std::make_shared<std::optional<Response<Reply>>>();
};

template <class Reply>
Reply Exchange(World& world, const auto& request) {
  return PendingReply<Reply>(request).Await(world);
}

/// The reply comes when an opponent has been found.
PendingReply<NoFields> JoinQueue(World& world, Client& client) {
  // The requests build on each other: registering gives the season to join with, and the arena's
  // ready reply gives the playGuid for the room's.
  const auto in = client.Enter();
  const auto server = Exchange<protocol::SC_ARENA_MATCH_REGISTER>(
      world, [](const auto& reply) { GameServer().RequestArenaMatchRegister({}, reply); });
  MatchNetwork& matching = NetworkManager::Instance().MatchNetworkInit();
  matching.Initialize(server, MatchSceneType::RandomMatch, nullptr, nullptr);

  protocol::CS_JOIN_RANDOM join;
  join.playerCode = MyAccount().playerCode;
  join.appVersion = kAppVersion;
  join.bundleVersion = Tables().dataMatch().Version;
  join.season = server.season;
  matching.RequestJoinRandom(join, nullptr);
  Exchange<NoFields>(world, [&](const auto& reply) { matching.RequestMatchEnterGame(reply); });

  const auto ready = Exchange<protocol::SC_ARENA_MATCH_READY>(world, [](const auto& reply) {
    GameServer().RequestArenaMatchReady(
        {MatchType::VS, MyAccount().characterID, MyAccount().baseID, MyAccount().skinId}, reply);
  });
  // Returned without waiting, since the reply needs an opponent and waiting here would hold up the
  // second client's joining. The request is sent inside the constructor, so the references to
  // locals are not used later.
  return PendingReply<NoFields>([&](const auto& reply) { matching.RequestMatchReady(ready.playGuid, reply); });
}

void FillRankedRoom(const protocol::SC_ARENA_MATCH_START& start, RelayNetwork& relay) {
  MainController::Instance().GameModeChange(GameMode::Pvp);
  RoomInfo& room = MainController::Instance().roomInfo;
  room.Init(start.mapId);
  room.PlaySeason = start.playSeason;
  // Starts from 0 because each member adds a share. A sum does not depend on the order of the
  // members, so both clients reach the same seed: shares 5 and 7 give 12 either way.
  room.RandomSeed = 0;
  for (const protocol::MATCH_MEMBER& member : start.matchMembers) {
    room.RandomSeed += SeedShareOf(member.playGuid);
    PlayerInfo& seat = *room.AddPlayer({});
    seat.SetMemberData(member);
    // The rest is for the client's own seat, told by its player code.
    if (member.playerCode != MyAccount().playerCode) continue;
    seat.isLocalPlayer = true;
    room.LocalPlayerIdx = member.slot;
    room.PlayGUID = member.playGuid;
    relay.PvpMatchDataInit(member);
  }
}

void StartRankedMatch(World& world, Client& client) {
  const auto in = client.Enter();
  MatchNetwork& matching = *NetworkManager::matchNetworkInstance();
  const auto game =
      Exchange<protocol::SC_START_GAME>(world, [&](const auto& reply) { matching.RequestMatchStartGame(reply); });
  protocol::CS_ARENA_MATCH_START request{
      MatchType::VS, MyAccount().characterID, MyAccount().baseID, MyAccount().skinId, 0, 0, {}};
  for (const auto& [code, member] : matching.joinRoomMember()) request.roomMembers.push_back(member);
  // Only after the members have been copied into the request, as `matching` refers to the network
  // that is reset here.
  NetworkManager::Instance().MatchNetworkReset();
  const auto start = Exchange<protocol::SC_ARENA_MATCH_START>(
      world, [&](const auto& reply) { GameServer().RequestArenaMatchStart(request, reply); });

  RelayNetwork& relay = NetworkManager::Instance().RelayNetworkInit();
  relay.Initialize(game.relayServerAddr, game.relayServerName);
  FillRankedRoom(start, relay);
}

}  // namespace

void PairForRankedMatch(World& world, Client& first, Client& second) {
  world.server().switches().botWait = std::chrono::minutes(1);
  // The braced list is complete before the loop begins, so both clients are queued before the
  // first wait.
  for (const auto& paired : {JoinQueue(world, first), JoinQueue(world, second)}) paired.Await(world);
  StartRankedMatch(world, first);
  StartRankedMatch(world, second);
}

std::array<std::optional<SceneType>, 2> PlayRankedMatch(World& world, Client& first, Client& second, uint32_t seed) {
  PairForRankedMatch(world, first, second);
  // The inverted seed gives the second player choices of its own. The sides must stay where they
  // are after Enter, because the scene callbacks hold their addresses.
  std::array sides{PlayedMatch(world, first, seed), PlayedMatch(world, second, ~seed)};
  for (PlayedMatch& side : sides) side.Enter();
  const auto playing = [](const PlayedMatch& side) { return side.client().IsRunning() && !side.nextScene(); };
  while (playing(sides[0]) || playing(sides[1])) {
    for (PlayedMatch& side : sides) {
      // A client that has left is skipped while the other plays on to its own result.
      if (!playing(side)) continue;
      if (side.IsStuck()) throw std::runtime_error("The ranked match is stuck");
      side.Act();
    }
    world.Step();
  }
  // A client that stopped running without asking for another scene gives an empty entry.
  return {sides[0].nextScene(), sides[1].nextScene()};
}

}  // namespace orvane::sim
