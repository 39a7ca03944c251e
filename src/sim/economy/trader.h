#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/response.h"
#include "core/random.h"
#include "core/tracked.h"
#include "sim/world/world.h"

namespace orvane::server {
struct Account;
struct Guild;
}  // namespace orvane::server

namespace orvane::sim {

/// What an account holds, by item id: gold, gems, items, pieces, and 1 for each card and skin. The wallet's DIA are
/// under `kDiamonds`.
using Holdings = std::map<uint32_t, int64_t>;
inline constexpr uint32_t kDiamonds = 0;

Holdings HoldingsOf(const server::Account& account);

/// The figures of a run, as its JSON line gives them.
struct Tally {
  int64_t requests = 0;
  int64_t refused = 0;
  int64_t errors = 0;
  int64_t negative = 0;
  int64_t doubled = 0;
  int64_t lost = 0;
  int64_t mismatches = 0;
  /// What repeats the first failure: the seed and the request.
  std::string firstFailure;
};

/// Whether a request must be served, must be refused, or may be either, as the server's state decides.
enum class Intent { Legal, Illegal, Either };

/// One player of the simulated economy: a whole client, driven through the request layer and the account model alone.
/// It has one request on its way at a time, and checks the server's account after each answer.
class Trader : public Tracked {
 public:
  Trader(World& world, Client& client, uint32_t seed, Tally& tally, std::string runName);

  /// Sends a request and checks its outcome. `cost` is what it takes from the holdings by the account model's own
  /// reckoning, `gains` what its reply says that it gave, and `apply` puts the reply into the account model as the
  /// screens do. Without `gains` the purchase is not balanced.
  template <class Reply>
  void Send(std::string_view name, Intent intent, const std::function<void(const ResponseHandler<Reply>&)>& request,
            Holdings cost = {}, std::function<void(const Reply&)> apply = {},
            std::function<Holdings(const Reply&)> gains = {}) {
    const int64_t serial = Begin(name, intent, std::move(cost));
    const ResponseHandler<Reply> handler(
        this, [this, serial, apply = std::move(apply), gains = std::move(gains)](const Response<Reply>& response) {
          if (!IsAwaiting(serial)) return;
          if (response.ok() && apply) m_client.Do([&] { apply(response.reply); });
          End(response.result, response.error.has_value(), response.ok() && gains ? gains(response.reply) : Holdings{},
              response.ok() && gains);
        });
    m_client.Do([&] { request(handler); });
  }

  bool IsBusy() const { return m_pending.has_value(); }
  /// Logged in, with the account model following every push, as the lobby has it do.
  bool IsReady();
  /// Stops waiting for an answer that a restart of the client or the server has lost.
  void GiveUp() { End(SocketResultType::FailedTimeout, false, {}, false); }
  /// When the request on its way was sent, in seconds of the world.
  double sentAt() const { return m_pending ? m_pending->sentAt : 0; }
  /// Checks that the account model equals what the server holds; after a restart too.
  void CheckModel();

  Client& client() { return m_client; }
  IRandomNumbers& random() { return m_random; }
  bool Chance(int32_t percent) { return m_random.GetRandomNumber(0, 100) < percent; }
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(static_cast<size_t>(m_random.GetRandomNumber(0, static_cast<int32_t>(list.size()))));
  }
  uint64_t playerCode() const { return m_playerCode; }
  /// The account as the server holds it now, which the rows price their requests by.
  std::optional<server::Account> Stored();
  /// Another account as the server holds it now.
  std::optional<server::Account> StoredOf(uint64_t playerCode);
  /// Counts a disagreement that a row has found between what the server holds and what it must.
  void Mismatch(const std::string& what) { Fail(&Tally::mismatches, what); }
  /// The same for something that the server holds below nothing, or twice where it may hold it once.
  void Negative(const std::string& what) { Fail(&Tally::negative, what); }
  void Doubled(const std::string& what) { Fail(&Tally::doubled, what); }
  /// A guild as the server holds it now.
  std::optional<server::Guild> StoredGuild(uint64_t guildCode);
  /// The server's calendar.
  DateTime ServerNow() { return m_world.server().calendar().Now(); }
  /// Set while the run cuts connections and restarts the server, when a request may end without an answer.
  bool isUnderFaults = false;

 private:
  struct Pending {
    int64_t serial = 0;
    std::string name;
    Intent intent;
    Holdings before;
    Holdings cost;
    double sentAt = 0;
  };

  int64_t Begin(std::string_view name, Intent intent, Holdings cost);
  bool IsAwaiting(int64_t serial) const { return m_pending && m_pending->serial == serial; }
  void End(SocketResultType result, bool isRefusal, const Holdings& gains, bool isBalanced);
  void Balance(const Pending& pending, const Holdings& gains, const Holdings& after);
  Holdings ServerHoldings();
  void Fail(int64_t Tally::* figure, const std::string& what);

  World& m_world;
  Client& m_client;
  SeededRandom m_random;
  Tally& m_tally;
  std::string m_runName;
  uint64_t m_playerCode = 0;
  std::optional<Pending> m_pending;
  std::string m_current;
  int64_t m_serial = 0;
  /// What the last check of the account model found to differ.
  std::set<std::string> m_standingMismatches;
};

/// One kind of request of the simulated economy, as a row: a name, how often it is chosen against the others, and
/// what it sends. A theme adds its rows with a function of its own, listed in `AllTrades`.
struct TradeRow {
  std::string_view name;
  int32_t weight = 1;
  void (*act)(Trader& trader);
};

void AddShopTrades(std::vector<TradeRow>& rows);
void AddCommunityTrades(std::vector<TradeRow>& rows);
void AddFortTrades(std::vector<TradeRow>& rows);
void AddCollectionTrades(std::vector<TradeRow>& rows);
void AddGuildTrades(std::vector<TradeRow>& rows);
void AddJournalTrades(std::vector<TradeRow>& rows);

std::vector<TradeRow> AllTrades();

}  // namespace orvane::sim
