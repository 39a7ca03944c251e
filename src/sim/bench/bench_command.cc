#include "sim/bench/bench_command.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <span>

#include "client/app/scene_manager.h"
#include "core/files.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/parse.h"
#include "core/text.h"
#include "core/thread_clock.h"
#include "engine/platform/display.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "sim/bench/collection_scroll.h"
#include "sim/bench/guild_scroll.h"
#include "sim/bench/journal_scroll.h"
#include "sim/bench/ranking_scroll.h"
#include "sim/bench/shop_scroll.h"
#include "sim/bench/waits.h"
#include "sim/match/match_series.h"
#include "sim/match/played_match.h"
#include "sim/world/world.h"

namespace orvane::sim {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kStartLimitSeconds = 2;
constexpr double kFrameLimitMs = 1.5;
/// How long the game may work on a long list before it is shown.
constexpr double kOpenLimitMs = 50;
constexpr double kFramesPerSecondFloor = 30;
constexpr double kResidentLimitMb = 250;
/// What the median of ten matches may wander by without the memory having grown.
constexpr double kGrowthLimitMb = 2;
/// The matches that fill the caches before the growth is counted.
constexpr int kWarmUpMatches = 10;
/// In the run of matches one frame in so many is drawn, so that the textures and buffers are in it too. It is finished
/// as a shown frame is, and not read back, as no player's frame is: the picture of each read, and what the driver took
/// to give it, were several MB a drawn frame, which the allocator held in part, and raised the peak and what stays.
constexpr int kStepsPerDrawing = 30;
/// The frames drawn in the lobby after each match, over which the resident size settles to what stays.
constexpr int kSettlingDrawings = 4;
constexpr glm::ivec2 kWindowSize{1280, 720};
/// About a minute of a match, at the frames of the game.
constexpr int kMeasuredFrames = 3600;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

/// The parts of the bench, which can be run alone.
const std::vector<std::string> kParts{"start",   "memory", "match",   "shop", "collection",
                                      "ranking", "guild",  "journal", "waits"};

struct BenchOptions {
  int matches = 100;
  uint32_t seed = 1;
  /// None for all.
  std::vector<std::string> parts;
  /// Set only in the process that the start is measured in.
  std::filesystem::path startFolder;
};

WorldOptions WholeGame(uint32_t seed, std::filesystem::path folder = {}) {
  WorldOptions options{.seed = seed, .folder = std::move(folder)};
  if (!options.folder.empty()) options.server.store = options.folder / "accounts.db";
  options.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
  };
  return options;
}

bool AwaitScene(World& world, Client& client, SceneType scene) {
  return world.RunUntil([&] {
    return client.Do([&] {
      const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
      return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
    });
  });
}

bool Tap(World& world, Client& client, const ui::Aim& aim) {
  const auto in = client.Enter();
  if (!world.RunUntil([&] { return ui::Driver::CanTap(aim); })) return false;
  client.hand().Tap(aim);
  return true;
}

/// Goes on through the result, chests and pop-ups until the lobby can start another match.
bool BackToTheLobby(World& world, Client& client) {
  const auto in = client.Enter();
  for (int second = 0; second < 60; ++second) {
    world.Run(1);
    if (ui::Driver::CanTap("Battle")) return true;
    for (const char* name : {"Confirm", "Next", "Skip", "LobbyRewardPopup", "Sheet", "Ok", "Close"}) {
      if (ui::Driver::CanTap(name)) client.hand().Tap(name);
    }
  }
  return false;
}

/// The first match from the lobby is the lesson, and each later one a training match against the computer.
bool PlayFromTheLobby(World& world, Client& client, uint32_t seed, bool isFirst) {
  PlayedMatch match(world, client, seed);
  const std::vector<const char*> taps =
      isFirst ? std::vector{"Battle"} : std::vector{"Battle", "Training", "StartTraining"};
  for (const char* name : taps) {
    if (!Tap(world, client, name)) return false;
  }
  match.Follow();
  if (!world.RunUntil([&] { return match.game() != nullptr; }) || !match.PlayToEnd()) return false;
  return BackToTheLobby(world, client);
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMb;
}

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return Parse<double>(line.substr(6, line.size() - 9)).value_or(0) / 1024;
  }
  return 0;
}

/// Measured from the process's start, which the kernel keeps in clock ticks after the boot.
double SecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat;
  std::getline(statFile, stat);
  // The fields after the name, which may hold spaces, begin with the third; the start is the twenty-second.
  constexpr size_t kStartField = 22 - 3;
  const std::vector<std::string_view> fields = Split(std::string_view(stat).substr(stat.rfind(')') + 2), " ");
  const double started = Parse<double>(fields.at(kStartField)).value_or(0) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

/// In the process of its own: from the start of the process to the first drawn frame of a lobby that takes input,
/// with the data folder of an earlier start. The clock of the world is virtual, so the waits of the transitions take
/// no time.
void MeasureStartHere(const BenchOptions& options) {
  World world(WholeGame(options.seed, options.startFolder));
  Client& client = world.AddClient();
  client.Launch();
  Display display(client.app(), {.size = kWindowSize, .offscreen = true});
  if (!AwaitScene(world, client, SceneType::Lobby)) throw std::runtime_error("The lobby never opened");
  display.Capture();
  fmt::print("{}\n", SecondsSinceProcessStart());
}

/// Runs this program with these arguments, and answers what it printed.
std::string RunSelf(std::vector<std::string> arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);

  std::string output;
  std::array<char, 256> buffer{};
  for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), got);
  close(pipeEnds[0]);
  int status = 0;
  if (failed != 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("The measured start has failed");
  }
  return output;
}

/// The second of two starts, each in a new process, so that the first has left its cached bundle.
double MeasureStart(const BenchOptions& options) {
  const TemporaryFolder folder("orvane-bench-");
  const std::vector<std::string> arguments{"orvane-sim",           "bench",  "--start-in",
                                           folder.Path().string(), "--seed", std::to_string(options.seed)};
  RunSelf(arguments);
  const std::optional<double> seconds = Parse<double>(RunSelf(arguments));
  if (!seconds) throw std::runtime_error("The measured start has said no time");
  return *seconds;
}

/// What the resident memory did over matches in a row.
struct MemoryFigures {
  /// What stays after each match: the least of the readings in the lobby's frames after it.
  std::vector<double> afterMatchMb;
  /// The single reading as each match came back to the lobby, before those frames, kept to be shown beside it.
  std::vector<double> onReturnMb;
  double peakMb = 0;

  int played() const { return static_cast<int>(afterMatchMb.size()); }
  /// How many matches a median takes: ten, or a third of a short row.
  int spanSize() const { return std::min(kWarmUpMatches, played() / 3); }
  /// Now and then a match leaves a page or what the allocator holds for longer than the lobby's frames settle; in the
  /// median of ten such a match moves nothing.
  double MedianMb(const std::vector<double>& readings, int first) const {
    std::vector<double> span(readings.begin() + first, readings.begin() + first + spanSize());
    std::ranges::sort(span);
    const size_t middle = span.size() / 2;
    return span.size() % 2 == 1 ? span[middle] : (span[middle - 1] + span[middle]) / 2;
  }
  double LastMb(const std::vector<double>& readings) const {
    return spanSize() == 0 ? 0 : MedianMb(readings, played() - spanSize());
  }
  /// The first matches fill the caches; the ten after them are compared with the last ten.
  double GrowthMb(const std::vector<double>& readings) const {
    if (spanSize() == 0) return 0;
    return LastMb(readings) - MedianMb(readings, std::min(kWarmUpMatches, played() - 2 * spanSize()));
  }
};

/// What stays resident after a match: the least over a few frames that the lobby draws. As the match ends, its last
/// frame may still hold a fifth page of textures, 8 MB that the next drawn frame drops, and the allocator holds for a
/// moment what the last frames freed; neither stays, and a single reading took either for growth.
double SettledResidentMb(World& world) {
  double least = ResidentMb();
  for (int drawing = 0; drawing < kSettlingDrawings; ++drawing) {
    for (int step = 0; step < kStepsPerDrawing; ++step) world.Step();
    least = std::min(least, ResidentMb());
  }
  return least;
}

MemoryFigures PlayInARow(const BenchOptions& options) {
  MemoryFigures figures;
  World world(WholeGame(options.seed));
  Client& client = world.LogIn();
  Display display(client.app(), {.size = kWindowSize, .offscreen = true});
  world.onStep.Add(kNoOwner, [&, steps = 0]() mutable {
    if (++steps % kStepsPerDrawing == 0) client.Do([&] { display.Draw(); });
  });
  if (!AwaitScene(world, client, SceneType::Lobby)) throw std::runtime_error("The lobby never opened");
  while (figures.played() < options.matches) {
    const uint32_t seed = options.seed + static_cast<uint32_t>(figures.played());
    if (!PlayFromTheLobby(world, client, seed, figures.played() == 0)) {
      throw std::runtime_error(fmt::format("Match {} of the row did not come back to the lobby", figures.played() + 1));
    }
    figures.onReturnMb.push_back(ResidentMb());
    figures.afterMatchMb.push_back(SettledResidentMb(world));
  }
  figures.peakMb = PeakResidentMb();
  return figures;
}

/// What one match in a real window cost.
struct FrameFigures {
  FrameSpread work;
  double framesPerSecond = 0;
};

/// The first minute or so of a match, as fast as it goes, so that the frames a second are what the machine can do. The
/// game's own work is the processor time of a frame less what OpenGL does in it; on a machine that others share, it
/// is what a frame would take if the game had a processor to itself. The local server's ticks and the scripted
/// player's looking over the screen for what to tap are not the game's, and are left out too.
FrameFigures MeasureFrames(const BenchOptions& options) {
  WorldOptions worldOptions = WholeGame(options.seed);
  worldOptions.stepSeconds = App::kDefaultStep;
  World world(std::move(worldOptions));
  Client& client = world.LogIn();
  Display display(client.app(), {.title = "Orvane", .size = kWindowSize});
  if (!AwaitScene(world, client, SceneType::Lobby)) throw std::runtime_error("The lobby never opened");
  PlayedMatch match(world, client, options.seed);
  MatchTally tally;
  int frames = 0;
  ThreadClock::time_point last = ThreadClock::now();
  ThreadClock::duration notTheGameBefore = match.player().searchTime() + world.serverTime();
  world.onStep.Add(kNoOwner, [&] {
    const ThreadClock::time_point now = ThreadClock::now();
    const auto drawnByOpenGl = display.drawTime() - display.drawListTime();
    const ThreadClock::duration notTheGame = match.player().searchTime() + world.serverTime();
    tally.CountFrame(world.options().stepSeconds,
                     now - std::exchange(last, now) - drawnByOpenGl - (notTheGame - notTheGameBefore));
    notTheGameBefore = notTheGame;
    ++frames;
  });
  const SteadyClock::time_point start = SteadyClock::now();
  client.Do([&] { match.Start(MatchPlan::Random(options.seed)); });
  if (!match.PlayUntil([&] { return frames >= kMeasuredFrames; }) && !match.hasResult()) {
    throw std::runtime_error("The match in the window has come to a stop");
  }
  const std::chrono::duration<double> took = SteadyClock::now() - start;
  return {.work = tally.FrameSpreadMs(), .framesPerSecond = frames / took.count()};
}

/// One line of the report, which says whether the figure keeps to its limit.
bool Say(std::string_view what, double figure, std::string_view unit, double limit, bool isCeiling) {
  const bool kept = isCeiling ? figure < limit : figure >= limit;
  fmt::print("{:<44} {:>9.2f} {:<4} {} {:>6.1f}  {}\n", what, figure, unit, isCeiling ? "under" : "at least", limit,
             kept ? "ok" : "TOO FAR");
  return kept;
}

/// A figure that is watched without a limit of its own.
void Show(std::string_view what, double figure, std::string_view unit) {
  fmt::print("{:<44} {:>9.2f} {:<4} no limit\n", what, figure, unit);
}

/// The median and the 90th percentile of the game's work for a frame, and the 99th, which keeps to the limit.
bool SayFrames(std::string_view what, const FrameSpread& work) {
  Show(fmt::format("{}, median", what), work.medianMs, "ms");
  Show(fmt::format("{}, 90th percentile", what), work.p90Ms, "ms");
  return Say(fmt::format("{}, 99th percentile", what), work.p99Ms, "ms", kFrameLimitMs, true);
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void RunBench(const BenchOptions& options) {
  const auto runs = [&](std::string_view part) { return options.parts.empty() || Contains(options.parts, part); };
  bool kept = true;
  if (runs("start")) {
    kept &= Say("start to the lobby, with a cached bundle", MeasureStart(options), "s", kStartLimitSeconds, true);
  }
  if (runs("memory")) {
    const MemoryFigures memory = PlayInARow(options);
    kept &= Say(fmt::format("resident at most, over {} matches in a row", memory.played()), memory.peakMb, "MB",
                kResidentLimitMb, true);
    // What stays is the least resident size over the lobby's frames after a match; the reading as the match ends,
    // which still holds what those frames give back, is shown beside it and judged by nothing.
    Show(fmt::format("on return to the lobby, median of last {}", memory.spanSize()), memory.LastMb(memory.onReturnMb),
         "MB");
    Show(fmt::format("growth on return, last {} on {} early", memory.spanSize(), memory.spanSize()),
         memory.GrowthMb(memory.onReturnMb), "MB");
    Show(fmt::format("what stays, least of {} lobby frames, median", kSettlingDrawings),
         memory.LastMb(memory.afterMatchMb), "MB");
    kept &= Say(fmt::format("growth of what stays, last {} on {} early", memory.spanSize(), memory.spanSize()),
                memory.GrowthMb(memory.afterMatchMb), "MB", kGrowthLimitMb, true);
  }
  const bool needsWindow = std::ranges::any_of(std::span(kParts).subspan(2), runs);
  if (needsWindow && !HasDisplay()) {
    fmt::print("The frames are measured in a window, and there is no display: try xvfb-run.\n");
    throw CLI::RuntimeError(EXIT_FAILURE);
  }
  if (runs("match")) {
    const FrameFigures frames = MeasureFrames(options);
    kept &= SayFrames("game's work for a match frame", frames.work);
    kept &= Say("frames a second at 1280 x 720 in a window", frames.framesPerSecond, "", kFramesPerSecondFloor, false);
  }
  if (runs("shop")) {
    const ShopScrollFigures shop = MeasureShopScroll(options.seed);
    kept &= SayFrames(fmt::format("game's work for a frame, shop of {} scrolled", shop.entries), shop.work);
  }
  if (runs("collection")) {
    const CollectionScrollFigures collection = MeasureCollectionScroll(options.seed);
    kept &= Say(fmt::format("game's work to open {} heroes", collection.heroes), collection.openMs, "ms", kOpenLimitMs,
                true);
    kept &= Say(fmt::format("to turn to {} forts or {} cards, the longer", collection.forts, collection.cards),
                collection.tabMs, "ms", kOpenLimitMs, true);
    kept &= SayFrames("game's work for a frame, collection scrolled", collection.work);
  }
  if (runs("ranking")) {
    const RankingScrollFigures ranking = MeasureRankingScroll(options.seed);
    kept &=
        Say(fmt::format("game's work to open a ranking of {}", ranking.rows), ranking.openMs, "ms", kOpenLimitMs, true);
    kept &= SayFrames(fmt::format("game's work for a frame, ranking of {} scrolled", ranking.rows), ranking.work);
  }
  if (runs("guild")) {
    const GuildScrollFigures guild = MeasureGuildScroll(options.seed);
    for (const auto& [list, figures] :
         {std::pair{"guild members", guild.members}, std::pair{"chat lines", guild.chat}}) {
      kept &=
          Say(fmt::format("game's work to open {} {}", figures.rows, list), figures.openMs, "ms", kOpenLimitMs, true);
      kept &= SayFrames(fmt::format("game's work for a frame, {} {} scrolled", figures.rows, list), figures.work);
    }
  }
  if (runs("journal")) {
    const JournalScrollFigures journal = MeasureJournalScroll(options.seed);
    kept &= Say(fmt::format("game's work to open the journal on {} quests", journal.quests.entries), journal.openMs,
                "ms", kOpenLimitMs, true);
    kept &= Say(fmt::format("game's work to show {} mails", journal.mails.entries), journal.mailboxMs, "ms",
                kOpenLimitMs, true);
    for (const auto& [list, figures] : {std::pair{"quests", journal.quests}, std::pair{"mails", journal.mails}}) {
      kept &= SayFrames(fmt::format("game's work for a frame, journal of {} {} scrolled", figures.entries, list),
                        figures.work);
    }
  }
  if (runs("waits")) {
    // Each wait is shown whole, with its longest frame: only frames longer than the clock's longest step add to it.
    for (const Wait& wait : MeasureWaits(options.seed)) {
      Show(wait.what, wait.seconds(), "s");
      Show("  its longest frame", wait.longestFrameSeconds * 1000, "ms");
    }
  }
  if (!kept) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineBenchCommand(CLI::App& command) {
  const auto options = std::make_shared<BenchOptions>();
  command.description(
      "Measures the start, the frames and the memory of the game against their limits. The memory is the game's own "
      "over matches in a row: its frames are drawn offscreen and finished, as shown ones are, but not read back.");
  command.add_option("--matches", options->matches, "How many matches to play in a row")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--seed", options->seed, "The seed of the first match")->capture_default_str();
  command.add_option("--only", options->parts, "Run only these parts: " + Join(kParts, ", "))
      ->check(CLI::IsMember(kParts))
      ->delimiter(',');
  command.add_option("--start-in", options->startFolder)->group("");
  command.callback([=] {
    if (!options->startFolder.empty()) return MeasureStartHere(*options);
    RunBench(*options);
  });
}

}  // namespace orvane::sim
