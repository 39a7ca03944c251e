#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "rules/engine/rule_manager.h"
#include "sim/selfplay/random_choices.h"

namespace orvane::selfplay {

/// Builds a fresh board of that map.
using BoardSource = std::function<std::shared_ptr<rules::MapDataFile>(const tables::MapInfo&)>;

/// The maps of a folder that `orvane-content build` wrote. Each file is read once.
BoardSource BoardsIn(const std::filesystem::path& contentFolder);

struct SelfPlayOptions {
  uint32_t matches = 100;
  /// Match number i, from 0, is played with this seed plus i, and can be repeated alone.
  uint32_t seed = 1;
  bool trace = false;
};

/// How a run of matches went.
struct SelfPlayReport {
  std::string ToJson() const;

  uint32_t matches = 0;
  uint32_t finished = 0;
  uint32_t errors = 0;
  uint32_t medianTurns = 0;
  double firstPlayerWins = 0;  // A fraction of the finished matches.
  double requestsPerSecond = 0;
  uint64_t digest = 0;
  std::vector<std::string> unreached;
};

/// A started two-seat match on a random map, with random loadouts.
std::unique_ptr<rules::RuleManager> StartRandomMatch(const tables::DataTable& tables, const BoardSource& boards,
                                                     RandomChoices& choices, rules::IEventListener& listener);

/// Plays the matches. Errors, each with the seed that repeats it, and the trace go to `out`.
SelfPlayReport RunSelfPlay(const tables::DataTable& tables, const BoardSource& boards, const SelfPlayOptions& options,
                           std::ostream& out);

}  // namespace orvane::selfplay
