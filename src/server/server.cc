/*
 * Assembles the web service and the game, match and relay servers around one shared `World`, and
 * forwards the public calls to them. Each of the three servers listens through a host of its own,
 * which hands it the connections and requests. Their addresses are written into the `World` once
 * the hosts are listening, and the web service reads the game server's address from there to
 * direct clients. `Tick` has to be called repeatedly for the three servers to make progress,
 * whereas web requests are answered directly.
 */
#include "server/server.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "core/files.h"
#include "core/log.h"
#include "protocol/transport/address.h"
#include "server/accounts/guild.h"
#include "server/game/game_server.h"
#include "server/rooms/match_server.h"
#include "server/rooms/relay_server.h"
#include "server/web_service.h"
#include "tables/built_tables.h"

namespace orvane::server {
namespace {

// The order sets the ports: with a base of 9000, game is 9000, match 9001 and relay 9002.
enum PortOffset { kGamePort, kMatchPort, kRelayPort };

// The sum is made as an int, so a base of 65534 gives 65536 for the relay and is refused instead
// of wrapping to 0. A base of 0 stays 0 for all three.
std::unique_ptr<protocol::Acceptor> Listen(protocol::Network& network, const Options& options, PortOffset offset) {
  const int port = options.port == 0 ? 0 : options.port + offset;
  if (port > std::numeric_limits<uint16_t>::max()) throw std::runtime_error("The port is too high");
  return network.Listen(options.host, static_cast<uint16_t>(port));
}

// Replaces just the host and keeps the port that was really bound, which may differ from the
// options when they ask for port 0.
std::string PublicAddressOf(const protocol::Host& host, const Options& options) {
  if (options.publicHost.empty()) return host.address();

  protocol::Address address = protocol::Address::Parse(host.address()).value();
  address.host = options.publicHost;
  return address.ToString();
}

}  // namespace

struct Server::Parts {
  // Opens the store first, as a parameter of the other constructor, because `identifiers` needs
  // its `earlierStarts()` before the store is moved into the world. The initializers run in order,
  // so `.store` must stay after `.identifiers`.
  Parts(protocol::Network& network, const protocol::Clock& clock, UtcClock utc, const Options& options)
      : Parts(network, clock, std::move(utc), options, Store(options.store)) {}

  Parts(protocol::Network& network, const protocol::Clock& clock, UtcClock utc, const Options& options, Store store)
      : world{.tables = options.tables ? *options.tables : tables::StarterTables(),
              .clock = clock,
              .calendar = Calendar(std::move(utc), options.ahead),
              .switches = options.switches,
              .random = SeededRandom(options.seed ? *options.seed : SecureNumber()),
              .identifiers = Identifiers(options.seed, store.earlierStarts()),
              .store = std::move(store)},
        web(world, options.webAddress,
            options.assetFolder.empty() ? ProgramFolder() / "../content/assets" : options.assetFolder),
        gameHost(Listen(network, options, kGamePort), clock, game),
        matchHost(Listen(network, options, kMatchPort), clock, match),
        relayHost(Listen(network, options, kRelayPort), clock, relay) {
    world.game = {PublicAddressOf(gameHost, options), "OrvaneGame"};
    world.match = {PublicAddressOf(matchHost, options), "OrvaneMatch"};
    world.relay = {PublicAddressOf(relayHost, options), "OrvaneRelay"};
  }

  // Declared first because the web service and the servers keep using it; the hosts come last, so
  // they are destroyed while their listeners still exist.
  World world;
  WebService web;
  GameServer game{world};
  MatchServer match{world};
  RelayServer relay{world};
  protocol::Host gameHost;
  protocol::Host matchHost;
  protocol::Host relayHost;
};

Server::Server(protocol::Network& network, const protocol::Clock& clock, UtcClock utc, const Options& options)
    : m_parts(std::make_unique<Parts>(network, clock, std::move(utc), options)) {}

Server::~Server() = default;

// The hosts go first, so what has arrived is dealt with before the servers act on time that has
// run out.
void Server::Tick() {
  m_parts->gameHost.Tick();
  m_parts->matchHost.Tick();
  m_parts->relayHost.Tick();
  Guarded([&] { m_parts->game.Tick(); });
  Guarded([&] { m_parts->match.Tick(); });
  Guarded([&] { m_parts->relay.Tick(); });
}

HttpReply Server::AnswerHttp(std::string_view method, std::string_view path, std::string_view body) {
  return m_parts->web.Answer(method, path, body);
}

Switches& Server::switches() { return m_parts->world.switches; }

Calendar& Server::calendar() { return m_parts->world.calendar; }

const Calendar& Server::calendar() const { return m_parts->world.calendar; }

std::string Server::gameAddress() const { return m_parts->world.game.address; }

std::string Server::matchAddress() const { return m_parts->world.match.address; }

std::string Server::relayAddress() const { return m_parts->world.relay.address; }

std::optional<Account> Server::FindAccount(uint64_t code) { return m_parts->world.store.Find(code); }

std::optional<Guild> Server::FindGuild(uint64_t code) { return m_parts->world.store.FindGuild(code); }

// Leaves out event matches, those with a computer opponent, those that are over and those whose
// players have not yet come to the relay.
std::vector<std::string> Server::BattleIds() const {
  std::vector<std::string> ids;
  for (const Room& room : m_parts->world.rooms.all) {
    if (room.CanBeWatched()) ids.push_back(room.battleId);
  }
  return ids;
}

}  // namespace orvane::server
