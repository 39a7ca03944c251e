#include "sim/match/match_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "engine/platform/display.h"
#include "match/scene/orvane_game.h"
#include "sim/match/match_series.h"
#include "sim/match/online_match.h"
#include "sim/match/played_match.h"

namespace orvane::sim {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kScreenshotInterval = std::chrono::seconds(2);

/// Saves a picture of a client every few seconds.
class Photographer : public Tracked {
 public:
  Photographer(World& world, Client& client, std::filesystem::path prefix)
      : m_display(client.app(), {.offscreen = true}), m_prefix(std::move(prefix)) {
    world.onStep.Add(this, [this, &world] {
      if (world.now() < m_next) return;
      m_next = world.now() + kScreenshotInterval;
      const std::string file = fmt::format("{}-{:03}.png", m_prefix.string(), m_taken++);
      if (!m_display.Capture().SavePng(file)) LogError("Cannot write {}", file);
    });
  }

 private:
  Display m_display;
  std::filesystem::path m_prefix;
  protocol::Milliseconds m_next{0};
  int m_taken = 0;
};

MatchTally PlayOneMatch(uint32_t seed, const std::filesystem::path& screenshots) {
  MatchTally tally;
  const LogObserver problems([&](LogLevel level, std::string_view message) { tally.CountLogLine(level, message); });
  World world(MatchWorld(seed));
  Client& client = world.LogIn();
  std::optional<Photographer> photographer;
  if (!screenshots.empty()) photographer.emplace(world, client, screenshots / std::to_string(seed));

  world.onStep.Add(kNoOwner, [&, last = SteadyClock::now()]() mutable {
    const SteadyClock::time_point now = SteadyClock::now();
    tally.CountFrame(now - std::exchange(last, now));
  });
  PlayedMatch match(world, client, seed);
  match.Start(MatchPlan::Random(seed));
  tally.finished = match.PlayToEnd();

  tally.errors += Count(match.reports());
  if (!tally.IsClean()) PrintTrackingLog(match.game());
  return tally;
}

MatchTally PlayOneOnlineMatch(uint32_t seed, bool withFaults) {
  MatchTally tally;
  const LogObserver problems([&](LogLevel level, std::string_view message) { tally.CountLogLine(level, message); });
  World world(MatchWorld(seed));
  OnlineMatch match(world, seed);
  if (withFaults) match.AddFaults();
  tally.finished = match.PlayToEnd();
  tally.desyncs = match.CountDesyncs();

  using enum match::OrvaneGame::ErrorSendType;
  for (const PlayedMatch* side : {&match.side(0), &match.side(1)}) {
    // A bad line explains the reports of a long wait, but no others.
    const auto isUnexplained = [&](auto report) {
      return !withFaults || (report != NetworkLongTimeWait && report != ForceSurrender);
    };
    tally.errors += Count(Filter(side->reports(), isUnexplained));
    if (!tally.IsClean()) PrintTrackingLog(side->game());
  }
  return tally;
}

/// Prints the figures that every command has, followed by its own.
void Report(const MatchTally& tally, const nlohmann::ordered_json& ownFigures) {
  nlohmann::ordered_json figures{{"matches", tally.matches},
                                 {"finished", tally.finished},
                                 {"errors", tally.errors},
                                 {"stalls", tally.stalls},
                                 {"missing", tally.missing}};
  figures.update(ownFigures);
  std::cout << figures << '\n';
  if (!tally.IsClean()) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineMatchCommand(CLI::App& command) {
  const auto series = std::make_shared<MatchSeries>();
  const auto screenshots = std::make_shared<std::filesystem::path>();
  command.description("Plays whole matches against the computer by tapping the screen, and reports on them as JSON.");
  series->DefineOptions(command);
  command.add_option("--screenshots", *screenshots, "A folder for a picture every two seconds");
  command.callback([=] {
    if (!screenshots->empty()) std::filesystem::create_directories(*screenshots);
    const MatchTally tally = series->Play([&](uint32_t seed) { return PlayOneMatch(seed, *screenshots); });
    Report(tally, {{"speed", RoundHalfAway(tally.gameSeconds / tally.realSeconds)},
                   {"frame_ms_p99", tally.FrameMsPercentile(0.99)}});
  });
}

void DefineOnlineCommand(CLI::App& command) {
  const auto series = std::make_shared<MatchSeries>();
  command.description("Lets two whole clients play each other through the local server, and reports on it as JSON.");
  series->DefineOptions(command);
  const CLI::Option* faults =
      command.add_flag("--faults")->description("Add delays, stalls, lost connections and clients that vanish");
  command.callback([=] {
    const MatchTally tally = series->Play([&](uint32_t seed) { return PlayOneOnlineMatch(seed, faults->count() > 0); });
    Report(tally, {{"desyncs", tally.desyncs}, {"hangs", tally.matches - tally.finished}});
  });
}

}  // namespace orvane::sim
