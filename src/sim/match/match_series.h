#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/log.h"

namespace CLI {
class App;
}

namespace orvane::sim {

/// The game's work for a frame, at three points of its spread.
struct FrameSpread {
  double medianMs = 0;
  double p90Ms = 0;
  double p99Ms = 0;
};

/// How one match or several went.
struct MatchTally {
  void Add(const MatchTally& other);
  void CountLogLine(LogLevel level, std::string_view message);
  /// A line of the client that forges, whose errors are its own.
  void CountForgerLogLine(LogLevel level, std::string_view message);
  void CountFrame(double frameSeconds, std::chrono::duration<double> took);
  double FrameMsPercentile(double share) const;
  FrameSpread FrameSpreadMs() const {
    return {FrameMsPercentile(0.5), FrameMsPercentile(0.9), FrameMsPercentile(0.99)};
  }
  bool IsClean() const { return finished == matches && errors + stalls + desyncs == 0 && missing.empty(); }

  int matches = 1;
  int finished = 0;
  int errors = 0;
  /// Waits that only a guard has ended.
  int stalls = 0;
  int desyncs = 0;
  std::set<std::string> missing = {};
  /// The choices of a peer that a client refused as not on offer, by their message's kind. Only a forger sends such.
  std::map<std::string, int> refused = {};
  /// How many clients have come to each kind of end.
  std::map<std::string, int> endings = {};
  /// What became of the clients that forge, apart from the others: none of it counts against the run.
  int forgerErrors = 0;
  std::map<std::string, int> forgerEndings = {};
  double gameSeconds = 0;
  double realSeconds = 0;
  std::map<int, int> frameTimes = {};
  /// Texts that a player could not read whole, each kind with the frames that showed it (`LabelCrossings`).
  std::map<std::string, int> crossings = {};
};

/// So many matches, each from a seed of its own.
struct MatchSeries {
  void DefineOptions(CLI::App& command);
  /// Prints each seed that has failed. A match that crashes counts as one error.
  MatchTally Play(const std::function<MatchTally(uint32_t seed)>& playOne) const;

  int matches = 1;
  int jobs = 1;
  uint32_t seed = 1;
};

}  // namespace orvane::sim
