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

/// Which pictures to take of a match. Times are in seconds from the log-in.
struct Filming {
  std::filesystem::path folder;
  double interval = 2;
  std::pair<double, double> span{0, std::numeric_limits<double>::infinity()};
  std::pair<int, int> size{1280, 720};
};

/// Saves pictures of a client at even intervals, each named for the seed and its time.
class Photographer : public Tracked {
 public:
  Photographer(World& world, Client& client, const Filming& filming, uint32_t seed)
      : m_display(client.app(), {.size = {filming.size.first, filming.size.second}, .offscreen = true}),
        m_next(filming.span.first) {
    world.onStep.Add(this, [this, &world, filming, seed, start = world.now()] {
      const double seconds = std::chrono::duration<double>(world.now() - start).count();
      if (seconds < m_next || m_next > filming.span.second) return;
      const std::filesystem::path file = filming.folder / fmt::format("{}-{:07.2f}.png", seed, m_next);
      m_next += filming.interval;
      if (!m_display.Capture().SavePng(file)) LogError("Cannot write {}", file.string());
    });
  }

 private:
  Display m_display;
  double m_next;
};

MatchTally PlayOneMatch(uint32_t seed, const Filming& filming) {
  MatchTally tally;
  const LogObserver problems([&](LogLevel level, std::string_view message) { tally.CountLogLine(level, message); });
  World world(MatchWorld(seed));
  Client& client = world.LogIn();
  std::optional<Photographer> photographer;
  if (!filming.folder.empty()) photographer.emplace(world, client, filming, seed);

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
  const auto filming = std::make_shared<Filming>();
  command.description("Plays whole matches against the computer by tapping the screen, and reports on them as JSON.");
  series->DefineOptions(command);
  command.add_option("--screenshots", filming->folder, "A folder for pictures of the matches");
  command.add_option("--every", filming->interval, "Seconds between two pictures")->check(CLI::PositiveNumber);
  command.add_option("--during", filming->span, "Only the pictures of these seconds, such as 40-55")->delimiter('-');
  command.add_option("--size", filming->size, "Of the pictures, such as 1920x1080")
      ->delimiter('x')
      ->check(CLI::Range(64, 8192));
  command.callback([=] {
    if (!filming->folder.empty()) std::filesystem::create_directories(filming->folder);
    const MatchTally tally = series->Play([&](uint32_t seed) { return PlayOneMatch(seed, *filming); });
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
