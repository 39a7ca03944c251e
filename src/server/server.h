#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time.h"
#include "protocol/common.h"
#include "protocol/transport/network.h"
#include "server/calendar.h"

namespace orvane::tables {
class DataTable;
}

namespace orvane::server {

struct Account;
struct Guild;

/// The event mode whose turn it is, and when it is open. Times are UTC ticks; 0 stands for the bounds of the season.
struct EventSchedule {
  protocol::GameMode mode = protocol::GameMode::MONSTER_JACK;
  int64_t start = 0;
  int64_t end = 0;
  /// The modes take turns by the calendar, each in a window of its own, in place of `mode` for the whole season.
  bool turns = false;
};

/// What may be changed while a server runs.
struct Switches {
  bool Serves(std::string_view version) const { return appVersion.empty() || appVersion == version; }

  /// How long a ranked player waits for a person before a computer opponent takes the other seat.
  protocol::Milliseconds botWait{0};
  bool maintenance = false;
  /// The only application version that is served; empty serves all.
  std::string appVersion;
  std::string netVersion = protocol::kLocalVersion;
  EventSchedule eventMode;
};

/// What a server is started with.
struct Options {
  std::string host = "127.0.0.1";
  /// The game server's port, followed by those of the match and relay servers; 0 takes free ones.
  uint16_t port = 0;
  /// The name that clients are given in place of `host`, if it differs.
  std::string publicHost;
  /// Where clients reach `Server::AnswerHttp`, without a final slash.
  std::string webAddress = "http://127.0.0.1";
  /// The database file; empty keeps the accounts in memory.
  std::filesystem::path store;
  /// Empty serves the built assets.
  std::filesystem::path assetFolder;
  /// Null uses the built tables. Others must outlive the server.
  const tables::DataTable* tables = nullptr;
  /// Makes opponents, chests and play identifiers, and so whole matches, repeatable. Only for simulations.
  std::optional<uint32_t> seed;
  /// How far the calendar starts ahead of the UTC clock that the server is given.
  TimeSpan ahead;
  Switches switches;
};

/// The answer to a web or asset request.
struct HttpReply {
  int status = 200;
  std::string contentType;
  std::string body;
};

/// The web service and the asset, game, match and relay servers, on one thread and the network and clocks of its owner.
class Server {
 public:
  /// Throws std::runtime_error if a port is in use or the database cannot be used.
  Server(protocol::Network& network, const protocol::Clock& clock, UtcClock utc, const Options& options = {});
  ~Server();

  /// Answers what has arrived and acts on what has run out.
  void Tick();

  /// Serves POST /api/get_service_info and GET /assets/. `path` is decoded and has no query.
  HttpReply AnswerHttp(std::string_view method, std::string_view path, std::string_view body);

  Switches& switches();
  /// The date and time on which the accounts' timers run; tests and simulations move it on.
  Calendar& calendar();
  const Calendar& calendar() const;

  std::string gameAddress() const;
  std::string matchAddress() const;
  std::string relayAddress() const;

  /// The account as it is stored, for a simulation that checks what its clients hold; nothing if there is none.
  std::optional<Account> FindAccount(uint64_t code);
  /// The guild as it is stored, likewise.
  std::optional<Guild> FindGuild(uint64_t code);

  /// The ids by which the running matches can be watched, the oldest first.
  std::vector<std::string> BattleIds() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> m_parts;
};

}  // namespace orvane::server
