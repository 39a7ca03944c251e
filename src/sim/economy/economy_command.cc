#include "sim/economy/economy_command.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <numeric>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/files.h"
#include "sim/economy/trader.h"
#include "sim/match/ranked_pairing.h"

namespace orvane::sim {
namespace {

constexpr int32_t kRequestsPerDay = 12;
constexpr uint32_t kSeedsPerRun = 1000;
// With faults: the share of requests whose connection is cut while they are on their way, and the chance that the
// server is killed and started again on a day.
constexpr int32_t kCutShare = 8;
constexpr int32_t kRestartChance = 40;
// An answer that has not come by then was lost with a restart.
constexpr double kPatienceSeconds = 120;
constexpr double kLongestDaySeconds = 3600;

struct EconomyOptions {
  int32_t accounts = 20;
  int32_t days = 14;
  uint32_t seed = 1;
  bool withFaults = false;

  std::string Command() const {
    return fmt::format("orvane-sim economy --accounts {} --days {} --seed {}{}", accounts, days, seed,
                       withFaults ? " --faults" : "");
  }
};

/// The accounts of one run, each a whole client, and what decides their days.
class Economy {
 public:
  explicit Economy(const EconomyOptions& options)
      : m_options(options),
        m_world({.seed = options.seed, .server = {.store = m_folder / "server.db"}}),
        m_faults(options.seed * kSeedsPerRun),
        m_rows(AllTrades()) {
    for (const TradeRow& row : m_rows) m_totalWeight += row.weight;
    for (int32_t number = 0; number < options.accounts; ++number) {
      Client& client = m_world.LogIn();
      const uint32_t seed = options.seed * kSeedsPerRun + static_cast<uint32_t>(number) + 1;
      auto& trader =
          *m_traders.emplace_back(std::make_unique<Trader>(m_world, client, seed, m_tally, options.Command()));
      trader.isUnderFaults = options.withFaults;
    }
  }

  /// What the faults have done, for a person reading the run.
  std::string Faults() const { return fmt::format("{} connections cut, {} restarts", m_cuts, m_restarts); }

  Tally Run() {
    for (int32_t day = 0; day < m_options.days; ++day) {
      PlayTheDaysMatches();
      LiveThroughADay();
      if (m_options.withFaults && m_faults.GetRandomNumber(0, 100) < kRestartChance) Restart();
      m_world.server().calendar().Advance(TimeSpan::FromDays(1));
    }
    return m_tally;
  }

 private:
  // Each account begins its day as the lobby does after the daily reset, by looking at the shops.
  void LiveThroughADay() {
    std::vector<int32_t> left(m_traders.size(), kRequestsPerDay);
    const double end = Seconds() + kLongestDaySeconds;
    while (true) {
      bool isDone = true;
      for (size_t index = 0; index < m_traders.size(); ++index) {
        Trader& trader = *m_traders[index];
        if (trader.IsBusy() && Seconds() - trader.sentAt() > kPatienceSeconds) trader.GiveUp();
        if (trader.IsBusy() || left[index] == 0) {
          isDone = isDone && !trader.IsBusy();
          continue;
        }
        isDone = false;
        if (!trader.IsReady()) continue;
        const bool isFirst = left[index]-- == kRequestsPerDay;
        Act(trader, isFirst);
      }
      if (isDone) return;
      if (Seconds() > end) throw std::runtime_error(fmt::format("{}: a day never ended", m_options.Command()));
      m_world.Step();
    }
  }

  // Two by two, the accounts play a ranked match with each other, and report a win and a defeat. The board is not
  // played: the server cannot tell, and the rewards are what is checked.
  void PlayTheDaysMatches() {
    for (size_t first = 0; first + 1 < m_traders.size(); first += 2) {
      Trader& winner = *m_traders[first];
      Trader& loser = *m_traders[first + 1];
      if (!winner.IsReady() || !loser.IsReady()) continue;
      PairForRankedMatch(m_world, winner.client(), loser.client());
      for (Trader* player : {&winner, &loser}) Report(*player, player == &winner);
    }
  }

  void Report(Trader& trader, bool hasWon) {
    const std::string playGuid = trader.client().Do([] { return MainController::Instance().roomInfo.PlayGUID; });
    trader.Send<protocol::NoFields>("begin a ranked match", Intent::Legal, [playGuid](const auto& handler) {
      GameServer().RequestArenaMatchPlay({protocol::MatchType::VS, playGuid}, handler);
    });
    Await(trader);
    const protocol::CS_ARENA_MATCH_RESULT report{
        .playGuid = playGuid, .result = hasWon ? protocol::MatchResult::Win : protocol::MatchResult::Lose};
    trader.Send<protocol::SC_ARENA_MATCH_RESULT>(
        "report a ranked match", Intent::Legal,
        [report](const auto& handler) { GameServer().RequestArenaMatchResult(report, {}, handler); }, {},
        [](const protocol::SC_ARENA_MATCH_RESULT& reply) { UserData().ApplyProtocol(reply); },
        [](const protocol::SC_ARENA_MATCH_RESULT& reply) {
          Holdings gains;
          for (const protocol::REWARD_ITEM& item : reply.rewardItem) gains[item.itemId] += item.stack;
          return gains;
        });
    Await(trader);
  }

  void Await(Trader& trader) {
    if (!m_world.RunUntil([&] { return !trader.IsBusy(); }, kPatienceSeconds)) trader.GiveUp();
  }

  void Act(Trader& trader, bool isFirstOfTheDay) {
    const TradeRow& row = isFirstOfTheDay ? m_rows.front() : Draw(trader);
    row.act(trader);
    if (!m_options.withFaults || !trader.IsBusy() || m_faults.GetRandomNumber(0, 100) >= kCutShare) return;
    // The request is on its way, or has been served and its answer is: either way the client must send it again.
    m_world.Step();
    trader.client().link().Cut();
    ++m_cuts;
  }

  const TradeRow& Draw(Trader& trader) {
    int32_t lot = trader.random().GetRandomNumber(0, m_totalWeight);
    for (const TradeRow& row : m_rows) {
      lot -= row.weight;
      if (lot < 0) return row;
    }
    return m_rows.back();
  }

  // The store is kept; every session and connection is lost, and each client has to find its way back.
  void Restart() {
    m_world.RestartServer();
    ++m_restarts;
    const bool isBack = m_world.RunUntil(
        [&] { return std::ranges::all_of(m_traders, [](const auto& trader) { return trader->IsReady(); }); },
        kPatienceSeconds);
    if (!isBack)
      throw std::runtime_error(fmt::format("{}: a client never came back after a restart", m_options.Command()));
    for (const auto& trader : m_traders) {
      if (trader->IsBusy()) trader->GiveUp();
      trader->CheckModel();
    }
  }

  double Seconds() const { return std::chrono::duration<double>(m_world.now()).count(); }

  EconomyOptions m_options;
  TemporaryFolder m_folder{"orvane-economy-"};
  World m_world;
  SeededRandom m_faults;
  std::vector<TradeRow> m_rows;
  int32_t m_totalWeight = 0;
  Tally m_tally;
  std::vector<std::unique_ptr<Trader>> m_traders;
  int32_t m_cuts = 0;
  int32_t m_restarts = 0;
};

void Report(const EconomyOptions& options, const Tally& tally) {
  if (!tally.firstFailure.empty()) std::cerr << "first failure: " << tally.firstFailure << '\n';
  const nlohmann::ordered_json figures{
      {"accounts", options.accounts}, {"days", options.days},   {"requests", tally.requests},
      {"refused", tally.refused},     {"errors", tally.errors}, {"negative", tally.negative},
      {"doubled", tally.doubled},     {"lost", tally.lost},     {"mismatches", tally.mismatches}};
  std::cout << figures << '\n';
  const int64_t failures = tally.errors + tally.negative + tally.doubled + tally.lost + tally.mismatches;
  if (failures > 0) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineEconomyCommand(CLI::App& command) {
  const auto options = std::make_shared<EconomyOptions>();
  command.description(
      "Lets accounts live through days of the server's calendar, buying, crafting and gambling with legal and illegal "
      "requests, checks every balance after each, and reports as JSON.");
  command.add_option("--accounts", options->accounts, "Accounts, each a whole client")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--days", options->days, "Days of the calendar")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--seed", options->seed, "Repeats a run")->capture_default_str();
  command.add_flag("--faults", options->withFaults, "Cut connections in the midst of requests and restart the server");
  command.callback([options] {
    Economy economy(*options);
    const Tally tally = economy.Run();
    if (options->withFaults) std::cerr << economy.Faults() << '\n';
    Report(*options, tally);
  });
}

}  // namespace orvane::sim
