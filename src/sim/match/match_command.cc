/*
 * Plays matches for two console commands, one against the computer and one between two clients,
 * and prints what went wrong as JSON. Each command's callback hands a function that plays one seed
 * to a MatchSeries, which adds the tallies up. Within a match a LogObserver turns log lines into
 * counts, so a LogError raised here while it stands is itself counted as an error. The run fails
 * through the exit code, after the figures are printed.
 */
#include "sim/match/match_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "client/toolbox/play_speed_changer.h"
#include "engine/platform/display.h"
#include "match/scene/orvane_game.h"
#include "sim/match/match_series.h"
#include "sim/match/online_match.h"
#include "sim/match/played_match.h"
#include "sim/world/label_crossings.h"

namespace orvane::sim {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// An honest peer sends only what it was offered, so that a refusal means that a client has been barred from playing.
void FailOnRefusals(const MatchTally& tally) {
  // One line goes out for each kind, however high its count: three refusals of one kind and one of
  // another make two errors. Call it while the match's LogObserver still stands, since the logging
  // is what fails the match.
  for (const auto& [kind, count] : tally.refused)
    LogError("{} choices of kind {} from an honest seat were refused", count, kind);
}

/// Which pictures to take of a match. Times are in seconds from the log-in.
struct Filming {
  // Empty means that no pictures are taken.
  std::filesystem::path folder;
  double interval = 2;
  std::pair<double, double> span{0, std::numeric_limits<double>::infinity()};
  std::pair<int, int> size{1280, 720};
};

/// Saves pictures of a client at even intervals, each named for the seed and its time.
class Photographer : public Tracked {
 public:
  // The clock starts at construction, so build it directly after the log-in for the times to hold.
  Photographer(World& world, Client& client, const Filming& filming, uint32_t seed)
      : m_display(client.app(), {.size = {filming.size.first, filming.size.second}, .offscreen = true}),
        m_next(filming.span.first) {
    world.onStep.Add(this, [this, &world, filming, seed, start = world.now()] {
      const double seconds = std::chrono::duration<double>(world.now() - start).count();
      // At most one picture is taken in a step, and none past the end of the span. With a span of
      // 40-55 and an interval of 2 the times are 40, 42 and so on to 54; the next would be 56,
      // which ends the filming.
      if (seconds < m_next || m_next > filming.span.second) return;
      // The name bears the planned time, not the slightly later one of the step. It is padded to
      // seven characters, as in 0042.00, so that sorting by name also sorts by time.
      const std::filesystem::path file = filming.folder / fmt::format("{}-{:07.2f}.png", seed, m_next);
      m_next += filming.interval;
      // A picture that cannot be written counts as an error, but the match plays on.
      if (!m_display.Capture().SavePng(file)) LogError("Cannot write {}", file.string());
    });
  }

 private:
  Display m_display;
  double m_next;
};

/// How the matches against the computer are run.
struct SoloOptions {
  Filming filming;
  // Kept as a rate for the command line and turned back into a step length in PlayOneMatch: 50
  // frames a second make steps of 0.02 seconds. It must be above zero.
  double framesPerSecond = 1 / App::kDefaultStep;
  float playSpeed = 1;
  bool isTutorial = false;
  /// A folder for a picture of each crossing, in a folder for each seed; none when empty.
  std::filesystem::path crossingPictures;
  // MatchTally::IsClean ignores crossings, so without this flag they are only reported.
  bool failOnCrossings = false;
};

// The order of the locals matters. The observer stands before the world is made, so that lines
// from the log-in count as well, and the photographer and the match come after the world they
// refer to, so that they are destroyed before it.
MatchTally PlayOneMatch(uint32_t seed, const SoloOptions& options) {
  MatchTally tally;
  const LogObserver problems([&](LogLevel level, std::string_view message) { tally.CountLogLine(level, message); });
  World world(MatchWorld(seed, 1 / options.framesPerSecond));
  Client& client = world.LogIn();
  PlaySpeedChanger::Set(options.playSpeed);
  std::optional<Photographer> photographer;
  if (!options.filming.folder.empty()) photographer.emplace(world, client, options.filming, seed);

  // Measures the real time from one step to the next, so that everything done in between is
  // included. The exchange yields the previous time while storing the new one, which is why the
  // lambda is mutable. The first measure starts here and takes in the preparation of the match.
  world.onStep.Add(kNoOwner, [&, last = SteadyClock::now()]() mutable {
    const SteadyClock::time_point now = SteadyClock::now();
    tally.CountFrame(world.options().stepSeconds, now - std::exchange(last, now));
  });
  LabelCrossings crossings;
  if (options.crossingPictures.empty()) crossings.Watch(world, client);
  // Each seed gets its own subfolder, such as 7 for seed 7, so that matches played at the same
  // time do not write to the same files.
  if (!options.crossingPictures.empty())
    crossings.Watch(world, client, options.crossingPictures / std::to_string(seed));
  PlayedMatch match(world, client, seed);
  match.Start(options.isTutorial ? client.Do([] { return MatchPlan::Tutorial(); }) : MatchPlan::Random(seed));
  // Becomes 1 or 0, which IsClean compares with the single match of this tally.
  tally.finished = match.PlayToEnd();
  tally.crossings = crossings.kinds();
  for (const auto& [kind, where] : crossings.firstSeen()) std::cerr << seed << ": " << kind << " at " << where << '\n';
  FailOnRefusals(tally);

  // Nothing in a match against the computer excuses a diagnostics report, so they are added
  // without a look at their kind. This has to come before IsClean is asked.
  tally.errors += Count(match.reports());
  if (!tally.IsClean()) std::cerr << match.ReadLogs();
  return tally;
}

/// What goes wrong in the matches between two clients.
struct OnlineOptions {
  bool withFaults = false;
  bool withHostilePeer = false;
  /// Registers the layers that each client is made of.
  std::function<void()> setUpClient;

  /// Whether that is reason enough for a diagnostics report of this kind.
  bool Explain(match::OrvaneGame::ErrorSendType report) const {
    using enum match::OrvaneGame::ErrorSendType;
    // Tested first, so that with both options on the forger's wider excuse holds: a single kind of
    // report still counts.
    if (withHostilePeer) return report != ErrorLogInGame;
    return withFaults && (report == NetworkLongTimeWait || report == ForceSurrender || report == AfterLongTimeDead);
  }
};

// Printed below the command's help. The names of the endings here are the strings that EndingOf
// returns, so change both together.
constexpr std::string_view kOnlineFigures = R"(Figures:
  finished  matches in which no client but the forger's hung
  errors    errors that the clients and the server logged, and reports that nothing in the run explains; the
            forger's client's own are counted under forger
  stalls    decisions that no tap answered for nine seconds, and attacks or fort skills whose showing never ended, in
            either client
  missing   the assets and scenes that a client looked for and did not find
  desyncs   turn ends at which the two clients' rules held different states, and one more when both won
  hangs     clients that hung: no turn began for them in three minutes, so the run gave up on them
  endings   how each client left its match, the forger's apart; the kinds add up to the clients:
    result      it came to its result screen
    message     a message box took it out of the match, such as the one that says that the match cannot go on
    vanished    it was closed during the match, as --faults does
    stuck       it hung, as counted under hangs
    unfinished  it was still in the match when the run stopped: the other client had hung, or, for the forger,
                the other client had left the match and nobody waits for the forger to end it
  forger    with --hostile, the forging client's own errors, hangs and endings, which count nothing against the run,
            and under refused the forged choices that the other client refused as not on offer, by their kind;
            without --hostile a refused choice counts as an error)";

// The order of the tests decides: a closed client is named first, whatever else holds for it, and
// only a client that still runs and has no next scene can be stuck or unfinished. The callback of
// the online command looks up "stuck" by this spelling.
std::string EndingOf(const OnlineMatch& match, size_t index) {
  const PlayedMatch& side = match.side(index);
  if (!side.client().IsRunning()) return "vanished";
  if (side.nextScene()) return side.hasResult() ? "result" : "message";
  return match.HasHung(index) ? "stuck" : "unfinished";
}

// Side 1 is the forger if there is one. Its endings and reports go to fields of their own, which
// IsClean does not read.
MatchTally PlayOneOnlineMatch(uint32_t seed, const OnlineOptions& options) {
  MatchTally tally;
  // The forger's own faults are told apart by the client that logs them.
  const App* forger = nullptr;
  // The observer holds the forger pointer by reference. It is null until the hostile peer has been
  // added, so lines logged before that count as those of an ordinary client.
  const LogObserver problems([&](LogLevel level, std::string_view message) {
    if (forger && App::Running() == forger) return tally.CountForgerLogLine(level, message);
    tally.CountLogLine(level, message);
  });
  WorldOptions worldOptions = MatchWorld(seed);
  worldOptions.setUpClient = options.setUpClient;
  World world(std::move(worldOptions));
  OnlineMatch match(world, seed);
  // Whims, faults and the hostile peer draw from the same random numbers of the match. Another
  // order here would make a given seed play a different match.
  match.AddWhims();
  if (options.withFaults) match.AddFaults();
  if (options.withHostilePeer) {
    match.AddHostilePeer();
    forger = &match.side(1).client().app();
  }
  tally.finished = match.PlayToEnd();
  // With a forger the refusals are expected, and are only reported.
  if (!options.withHostilePeer) FailOnRefusals(tally);
  // A forger's client plays by the same messages as the other, so the two stay in step even then.
  tally.desyncs = match.CountDesyncs();

  for (size_t index = 0; index < 2; ++index) {
    const PlayedMatch& side = match.side(index);
    const bool isForger = match.IsForger(index);
    // A kind of ending that is not yet in the map starts at zero.
    ++(isForger ? tally.forgerEndings : tally.endings)[EndingOf(match, index)];
    // The forger's unexplained reports are counted without being logged, and the checks below,
    // including the one for a result, are skipped for it.
    if (isForger) {
      const auto isUnexplained = [&](match::OrvaneGame::ErrorSendType report) { return !options.Explain(report); };
      tally.forgerErrors += static_cast<int>(std::ranges::count_if(side.reports(), isUnexplained));
      continue;
    }
    for (const auto report : side.reports()) {
      // Logging is enough to count it, as the observer is still listening.
      if (!options.Explain(report)) LogError("A client has sent a diagnostics report of kind {}", ToUnderlying(report));
    }
    // With neither faults nor a forger nothing excuses a match that ends without a result screen.
    // With either of them a client may be closed or sent away by a message.
    if (!options.withFaults && !options.withHostilePeer && !side.hasResult()) LogError("A client has no result");
  }
  if (!tally.IsClean()) std::cerr << match.side(0).ReadLogs() << match.side(1).ReadLogs();
  return tally;
}

/// Prints the figures that every command has, followed by its own.
void Report(const MatchTally& tally, const nlohmann::ordered_json& ownFigures) {
  // An ordered object keeps the figures in the order in which they are written here.
  nlohmann::ordered_json figures{{"matches", tally.matches},
                                 {"finished", tally.finished},
                                 {"errors", tally.errors},
                                 {"stalls", tally.stalls},
                                 {"missing", tally.missing}};
  figures.update(ownFigures);
  std::cout << figures << '\n';
  // Thrown only after the figures are out, so that a failed run can still be read. The exception
  // carries the exit code.
  if (!tally.IsClean()) throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

// The series and the options are shared pointers because parsing fills them in, and the callback
// reads them, after this function has returned.
void DefineMatchCommand(CLI::App& command) {
  const auto series = std::make_shared<MatchSeries>();
  const auto options = std::make_shared<SoloOptions>();
  command.description("Plays whole matches against the computer by tapping the screen, and reports on them as JSON.");
  series->DefineOptions(command);
  command.add_option("--fps", options->framesPerSecond, "Frames a second")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--play-speed", options->playSpeed, "How fast the game's clock runs")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_flag("--tutorial", options->isTutorial, "Play the lesson's board and seats rather than drawn ones");
  command.add_option("--screenshots", options->filming.folder, "A folder for pictures of the matches");
  // Zero would leave the time of the next picture where it is and take one in every step.
  command.add_option("--every", options->filming.interval, "Seconds between two pictures")->check(CLI::PositiveNumber);
  command.add_option("--during", options->filming.span, "Only the pictures of these seconds, such as 40-55")
      ->delimiter('-');
  // The range holds for the width and for the height.
  command.add_option("--size", options->filming.size, "Of the pictures, such as 1920x1080")
      ->delimiter('x')
      ->check(CLI::Range(64, 8192));
  command.add_option("--crossing-pictures", options->crossingPictures,
                     "A folder for a picture as each kind of crossing first counts");
  command.add_flag("--fail-on-crossings", options->failOnCrossings,
                   "Fail the run on any crossing of texts, as on an error");
  command.callback([=] {
    // Refused before any folder is made or any match is played.
    if (!options->filming.folder.empty() && !options->crossingPictures.empty()) {
      throw CLI::ValidationError("--crossing-pictures",
                                 "a process photographs one screen at a time: not with --screenshots");
    }
    if (!options->filming.folder.empty()) std::filesystem::create_directories(options->filming.folder);
    const MatchTally tally = series->Play([&](uint32_t seed) { return PlayOneMatch(seed, *options); });
    // Both sums run over all matches, including those played side by side, so this is the speed of
    // a single match and not of the whole run: 600 game seconds in 20 real ones give 30.
    Report(tally, {{"speed", RoundHalfAway(tally.gameSeconds / tally.realSeconds)},
                   {"frame_ms_p99", tally.FrameMsPercentile(0.99)},
                   {"crossings", tally.crossings}});
    // Reached only by a clean run, since Report throws for any other.
    if (options->failOnCrossings && !tally.crossings.empty()) throw CLI::RuntimeError(EXIT_FAILURE);
  });
}

void DefineOnlineCommand(CLI::App& command, std::function<void()> setUpClient) {
  const auto series = std::make_shared<MatchSeries>();
  const auto options = std::make_shared<OnlineOptions>(OnlineOptions{.setUpClient = std::move(setUpClient)});
  command.description("Lets two whole clients play each other through the local server, and reports on it as JSON.");
  series->DefineOptions(command);
  command.add_flag("--faults", options->withFaults, "Add delays, stalls, lost connections and clients that vanish");
  command.add_flag("--hostile", options->withHostilePeer, "Let one client send forged choices and garbage");
  command.footer(std::string(kOnlineFigures));
  command.callback([=] {
    const MatchTally tally = series->Play([&](uint32_t seed) { return PlayOneOnlineMatch(seed, *options); });
    // An ending that never occurred has no entry in the map, which means zero hangs: two clients
    // that both came to a result leave only "result" with 2.
    const auto stuck = [](const std::map<std::string, int>& endings) {
      const auto found = endings.find("stuck");
      return found == endings.end() ? 0 : found->second;
    };
    nlohmann::ordered_json figures{
        {"desyncs", tally.desyncs}, {"hangs", stuck(tally.endings)}, {"endings", tally.endings}};
    // Without a forger the refusals have already become errors, so they get no figure of their
    // own.
    if (options->withHostilePeer) {
      figures["forger"] = {{"errors", tally.forgerErrors},
                           {"hangs", stuck(tally.forgerEndings)},
                           {"endings", tally.forgerEndings},
                           {"refused", tally.refused}};
    }
    Report(tally, figures);
  });
}

}  // namespace orvane::sim
