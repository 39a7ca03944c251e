/*
 * Defines the command that plays whole matches of an event mode on simulated clients and prints
 * the totals as one JSON object. Parsing fills the shared options; the callback then checks them
 * against each other, has the series play `PlayOneUrazMatch` by seed and prints the sums. Each
 * match has a world and a tally of its own. The JSON goes to standard output, crossings and client
 * descriptions to standard error, so the two can be read apart.
 */
#include "sim/jack/jack_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

#include "core/numbers.h"
#include "sim/jack/uraz_match.h"
#include "sim/match/match_series.h"
#include "sim/world/label_crossings.h"

namespace orvane::sim {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Didezov Uraz seats four, Ruzu Daza eight.
constexpr int kMostPeople = 8;
// The range check of `--players` sees one option alone and allows 8 in either mode; this lower
// limit is applied in the callback, once the mode is known.
constexpr int kMostUrazPeople = 4;

// The kinds under endings are the names that `NameOf` in the match code gives, and the four
// minutes are its `kStuckTime`, so a change to either has to be made here too.
constexpr std::string_view kJackFigures = R"(Figures:
  finished  matches in which no client hung
  errors    errors that the clients and the server logged; a client paid otherwise than its result; a time-over
            counted against a person who was there with a die to play; and, without --faults, a message that took a
            client out of its match other than the one for two rounds away
  desyncs   turn ends at which two clients of one room held different states
  hangs     matches that the run gave up on: a client saw no progress for four minutes, or the match ran too long
  endings   how each client left its match; the kinds add up to the clients:
    result      it came to its result screen
    away        the person stepped away for two rounds in a row, as each of them does now and then, and the match
                sent it back to the lobby for letting the time run out twice
    message     another message took it out of the match, such as a lost connection's
    vanished    it was closed during the match, as --faults does
    unfinished  it was still playing when the run stopped)";

struct JackOptions {
  std::string mode = "uraz";
  UrazOptions uraz;
  /// A folder for a picture of each crossing, in a folder for each seed; none when empty.
  std::filesystem::path crossingPictures;
  bool failOnCrossings = false;
};

MatchTally PlayOneUrazMatch(uint32_t seed, const UrazOptions& options, const std::filesystem::path& pictures) {
  MatchTally tally;
  // Set up ahead of the world, so that what is logged while the clients log in counts as well.
  const LogObserver problems([&](LogLevel level, std::string_view message) { tally.CountLogLine(level, message); });
  World world(UrazWorld(seed, options.people, options.mode, options.server));
  // Both clocks start after the world is built but before `UrazMatch` logs its people in, so the
  // speed covers the logins and the forming of parties too.
  const SteadyClock::time_point started = SteadyClock::now();
  const protocol::Milliseconds gameStart = world.now();
  UrazMatch match(world, seed, options);
  // The first person's screen stands for all: the others see the same widgets from other seats.
  LabelCrossings crossings;
  // The watch can start only now, as the constructor of the match is what logs the clients in.
  if (!world.clients().empty() && pictures.empty()) crossings.Watch(world, *world.clients().front());
  if (!world.clients().empty() && !pictures.empty())
    crossings.Watch(world, *world.clients().front(), pictures / std::to_string(seed));
  // False when a client was stuck or the match ran too long. The counts below are taken either
  // way.
  tally.finished = match.PlayToEnd();
  tally.crossings = crossings.kinds();
  for (const auto& [kind, where] : crossings.firstSeen()) std::cerr << seed << ": " << kind << " at " << where << '\n';
  tally.desyncs = match.CountDesyncs();
  tally.errors += match.CountPaymentErrors();
  tally.errors += match.CountUnearnedTimeOvers();
  tally.errors += match.CountUnexplainedMessages();
  tally.endings = match.Endings();
  tally.gameSeconds = std::chrono::duration<double>(world.now() - gameStart).count();
  tally.realSeconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
  // Through a real server each match is worth its account, however it ended.
  if (!tally.IsClean() || !options.server.empty()) std::cerr << match.Describe();
  return tally;
}

}  // namespace

void DefineJackCommand(CLI::App& command) {
  // CLI11 keeps references to these fields and runs the callback after this function has returned.
  // The callback copies the shared pointers, which keeps both objects alive until then.
  const auto series = std::make_shared<MatchSeries>();
  const auto options = std::make_shared<JackOptions>();
  command.description(
      "Lets people on whole clients play an event mode together through the local server, and reports on it as JSON.");
  command.footer(std::string(kJackFigures));
  series->DefineOptions(command);
  command.add_option("--mode", options->mode, "The event mode")
      ->check(CLI::IsMember({"uraz", "ruzu"}))
      ->capture_default_str();
  command.add_option("--players", options->uraz.people, "How many people; the computer has the other seats")
      ->check(CLI::Range(1, kMostPeople))
      ->capture_default_str();
  command.add_flag("--faults", options->uraz.withFaults,
                   "Add delays, stalls, lost connections and a client that vanishes");
  command.add_flag("--friends", options->uraz.asFriends,
                   "Two people who are friends go in as a party: the first invites the second from its friends");
  command.add_flag("--guild", options->uraz.asGuild,
                   "The people are of one guild and go in as a guild party: the first opens it from the guild window, "
                   "the others join it from the guild's chat");
  command
      .add_option(
          "--server", options->uraz.server,
          "Play through the orvane-server at this address, on the wall clock, rather than the simulation's own; "
          "the people then play every round, and how each client ended is printed. Start it with --event-mode for "
          "the mode played, as its modes otherwise take turns")
      ->type_name("URL");
  command.add_option("--crossing-pictures", options->crossingPictures,
                     "A folder for a picture of the first person's screen as each kind of crossing first counts");
  command.add_flag("--fail-on-crossings", options->failOnCrossings,
                   "Fail the run on any crossing of texts, as on an error");
  command.callback([=] {
    // Has to come first, as the guild and seat checks below read the mode. `IsMember` has let
    // through only the two names, so what is not ruzu is uraz.
    options->uraz.mode = options->mode == "ruzu" ? JackMode::Ruzu : JackMode::Uraz;
    if (options->uraz.asFriends && (options->uraz.people != 2 || options->uraz.withFaults)) {
      throw CLI::ValidationError("--friends", "a party of friends is two people, on sound lines");
    }
    if (options->uraz.asGuild && (options->uraz.people < 2 || options->uraz.withFaults || options->uraz.asFriends ||
                                  options->uraz.mode != JackMode::Uraz)) {
      throw CLI::ValidationError("--guild", "a guild party of Didezov Uraz is two people or more, on sound lines");
    }
    if (!options->uraz.server.empty() && options->uraz.withFaults) {
      throw CLI::ValidationError("--server", "the lines to a real server cannot be made to fail");
    }
    // `--mode uraz --players 5` passes the range of 1 to 8 and is stopped here; with ruzu it goes
    // through.
    if (options->uraz.mode == JackMode::Uraz && options->uraz.people > kMostUrazPeople) {
      throw CLI::ValidationError("--players", "Didezov Uraz seats at most 4 people");
    }
    const MatchTally tally =
        series->Play([&](uint32_t seed) { return PlayOneUrazMatch(seed, options->uraz, options->crossingPictures); });
    // Hangs are the matches that did not finish: 10 played with 8 finished give 2. Speed is game
    // time over real time, so 1200 game seconds in 60 real ones give 20.
    nlohmann::ordered_json figures{
        {"matches", tally.matches},    {"finished", tally.finished},
        {"desyncs", tally.desyncs},    {"hangs", tally.matches - tally.finished},
        {"errors", tally.errors},      {"missing", tally.missing},
        {"endings", tally.endings},    {"speed", RoundHalfAway(tally.gameSeconds / tally.realSeconds)},
        {"crossings", tally.crossings}};
    std::cout << figures << '\n';
    // Thrown after the figures are printed, so a failed run still reports them; the exception
    // carries the exit code to whoever runs the parser.
    if (!tally.IsClean() || (options->failOnCrossings && !tally.crossings.empty()))
      throw CLI::RuntimeError(EXIT_FAILURE);
  });
}

}  // namespace orvane::sim
