/*
 * Gathers the counts of single matches into one tally and plays a series of seeds. A match fills
 * its tally from log lines and frame times; Play passes each tally on as JSON text, reads it back
 * and adds it to the total. Several matches run in worker processes, so only what the JSON holds
 * reaches the total.
 */
#include "sim/match/match_series.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "core/numbers.h"
#include "sim/match/worker_processes.h"

namespace orvane::sim {
namespace {

/// Frame times are counted in steps of a hundredth of a millisecond.
constexpr double kBucketsPerMs = 100;
/// How a client's warning of a refused choice begins, followed by the kind of its message.
constexpr std::string_view kRefusal = "Refused a ";

bool IsRefusal(LogLevel level, std::string_view message) {
  return level == LogLevel::Warning && message.starts_with(kRefusal);
}

}  // namespace

// The number of matches is left out, so a tally that is read back keeps its default of 1. Any
// other new field has to be listed here, or it is lost on the way from a worker, and added in Add
// as well.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MatchTally, finished, errors, stalls, desyncs, missing, refused, endings,
                                   forgerErrors, forgerEndings, gameSeconds, realSeconds, frameTimes, crossings)

void MatchTally::Add(const MatchTally& other) {
  matches += other.matches;
  finished += other.finished;
  errors += other.errors;
  stalls += other.stalls;
  desyncs += other.desyncs;
  missing.insert(other.missing.begin(), other.missing.end());
  for (const auto& [kind, count] : other.refused) refused[kind] += count;
  for (const auto& [ending, count] : other.endings) endings[ending] += count;
  forgerErrors += other.forgerErrors;
  for (const auto& [ending, count] : other.forgerEndings) forgerEndings[ending] += count;
  gameSeconds += other.gameSeconds;
  realSeconds += other.realSeconds;
  for (const auto& [bucket, count] : other.frameTimes) frameTimes[bucket] += count;
  for (const auto& [kind, frames] : other.crossings) crossings[kind] += frames;
}

// The tests are independent, so one line may count under several heads.
void MatchTally::CountLogLine(LogLevel level, std::string_view message) {
  if (level == LogLevel::Warning && message.starts_with("Stall")) ++stalls;
  if (level == LogLevel::Missing) missing.emplace(message);
  if (IsRefusal(level, message)) {
    const std::string_view rest = message.substr(kRefusal.size());
    // The kind runs up to the next space, or to the end of the message if there is none.
    ++refused[std::string(rest.substr(0, rest.find(' ')))];
  }
  // Relies on the order of the log levels: only those above Missing are errors.
  if (level > LogLevel::Missing) ++errors;
}

void MatchTally::CountForgerLogLine(LogLevel level, std::string_view message) {
  if (level > LogLevel::Missing) return static_cast<void>(++forgerErrors);
  // Its own client refuses its forgeries as the other does, and they are counted there.
  if (IsRefusal(level, message)) return;
  // Stalls and missing assets of the forger's client still count against the run.
  CountLogLine(level, message);
}

void MatchTally::CountFrame(double frameSeconds, std::chrono::duration<double> took) {
  gameSeconds += frameSeconds;
  realSeconds += took.count();
  // Rounded up to a whole step: 16.234 ms falls into bucket 1624, which is read back as 16.24 ms.
  ++frameTimes[CeilToInt(took.count() * 1000 * kBucketsPerMs)];
}

// Walks the buckets from the fastest up until the share is used up. For 0.99 of 200 frames that is
// 198: if the first bucket holds 197, one is left, and the next bucket gives the answer. Without
// frames the result is 0.
double MatchTally::FrameMsPercentile(double share) const {
  double framesLeft = 0;
  for (const auto& [bucket, count] : frameTimes) framesLeft += share * count;
  for (const auto& [bucket, count] : frameTimes) {
    framesLeft -= count;
    if (framesLeft <= 0) return bucket / kBucketsPerMs;
  }
  return 0;
}

void MatchSeries::DefineOptions(CLI::App& command) {
  command.add_option("--matches", matches, "How many matches to play")->check(CLI::PositiveNumber);
  command.add_option("--seed", seed, "The seed of the first match")->capture_default_str();
  command.add_option("--jobs", jobs, "How many to play at a time")->check(CLI::PositiveNumber);
}

MatchTally MatchSeries::Play(const std::function<MatchTally(uint32_t)>& playOne) const {
  const auto play = [&](int index) { return nlohmann::json(playOne(seed + index)).dump(); };
  // A single match stays in this process, where a debugger can see it.
  const auto answers = matches == 1 ? std::vector{std::optional(play(0))} : RunInProcesses(matches, jobs, play);

  // Starts from zero matches, because each tally added brings its own 1.
  MatchTally total{.matches = 0};
  for (int index = 0; index < matches; ++index) {
    // A worker that gave no answer leaves a tally with one error and no finished match.
    const MatchTally one =
        answers[index] ? nlohmann::json::parse(*answers[index]).get<MatchTally>() : MatchTally{.errors = 1};
    if (!one.IsClean()) std::cout << "failed: --seed " << seed + index << '\n';
    total.Add(one);
  }
  return total;
}

}  // namespace orvane::sim
