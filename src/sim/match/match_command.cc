#include "sim/match/match_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <set>

#include "engine/platform/display.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "sim/match/played_match.h"
#include "sim/match/worker_processes.h"

namespace orvane::sim {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Frame times are counted in steps of this length.
constexpr double kFrameBucketMs = 0.05;
constexpr auto kScreenshotInterval = std::chrono::seconds(2);

struct MatchArguments {
  int matches = 1;
  int jobs = 1;
  uint32_t seed = 1;
  std::filesystem::path screenshots;
};

/// How one match or several went.
struct MatchTally {
  void Add(const MatchTally& other) {
    finished += other.finished;
    errors += other.errors;
    stalls += other.stalls;
    missing.insert(other.missing.begin(), other.missing.end());
    gameSeconds += other.gameSeconds;
    realSeconds += other.realSeconds;
    for (const auto& [bucket, count] : other.frameTimes) frameTimes[bucket] += count;
  }

  void CountLogLine(LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning && message.starts_with("Stall")) ++stalls;
    if (level == LogLevel::Missing) missing.emplace(message);
    if (level > LogLevel::Missing) ++errors;
  }

  void CountFrame(std::chrono::duration<double> took) {
    gameSeconds += App::kDefaultStep;
    realSeconds += took.count();
    ++frameTimes[CeilToInt(took.count() * 1000 / kFrameBucketMs)];
  }

  double FrameMsPercentile(double share) const {
    double framesLeft = share * gameSeconds / App::kDefaultStep;
    for (const auto& [bucket, count] : frameTimes) {
      if ((framesLeft -= count) <= 0) return bucket * kFrameBucketMs;
    }
    return 0;
  }

  bool IsClean(int matches) const { return finished == matches && errors == 0 && stalls == 0 && missing.empty(); }

  int finished = 0;
  int errors = 0;
  int stalls = 0;
  std::set<std::string> missing = {};
  double gameSeconds = 0;
  double realSeconds = 0;
  std::map<int, int> frameTimes = {};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MatchTally, finished, errors, stalls, missing, gameSeconds, realSeconds, frameTimes)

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

  const match::OrvaneGame* game = match.game();
  if (game) tally.errors += Count(game->sentErrorMails());
  if (game && !(tally.finished && game->sentErrorMails().empty())) {
    std::cerr << game->trackingManager->GenerateBehaviourTrackerString(game->GetLocalPlayer());
  }
  return tally;
}

void RunMatchCommand(const MatchArguments& arguments) {
  if (!arguments.screenshots.empty()) std::filesystem::create_directories(arguments.screenshots);
  const auto play = [&](int index) { return nlohmann::json(PlayOneMatch(arguments.seed + index, arguments.screenshots)).dump(); };
  // A single match stays in this process, where a debugger can see it.
  const auto answers = arguments.matches == 1 ? std::vector{std::optional(play(0))} : RunInProcesses(arguments.matches, arguments.jobs, play);

  MatchTally total;
  for (int index = 0; index < arguments.matches; ++index) {
    const MatchTally one = answers[index] ? nlohmann::json::parse(*answers[index]).get<MatchTally>() : MatchTally{.errors = 1};
    if (!one.IsClean(1)) std::cout << "failed: orvane-sim match --seed " << arguments.seed + index << '\n';
    total.Add(one);
  }
  std::cout << nlohmann::ordered_json{{"matches", arguments.matches},
                                      {"finished", total.finished},
                                      {"errors", total.errors},
                                      {"stalls", total.stalls},
                                      {"missing", total.missing},
                                      {"speed", RoundHalfAway(total.gameSeconds / total.realSeconds)},
                                      {"frame_ms_p99", total.FrameMsPercentile(0.99)}}
            << '\n';
  if (!total.IsClean(arguments.matches)) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineMatchCommand(CLI::App& command) {
  const auto arguments = std::make_shared<MatchArguments>();
  command.description("Plays whole matches against the computer by tapping the screen, and reports on them as JSON.");
  command.add_option("--matches", arguments->matches, "How many matches to play")->check(CLI::PositiveNumber);
  command.add_option("--seed", arguments->seed, "The seed of the first match")->capture_default_str();
  command.add_option("--jobs", arguments->jobs, "How many to play at a time")->check(CLI::PositiveNumber);
  command.add_option("--screenshots", arguments->screenshots, "A folder for a picture every two seconds");
  command.callback([arguments] { RunMatchCommand(*arguments); });
}

}  // namespace orvane::sim
