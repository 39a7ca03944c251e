/*
 * Plays a run of matches one after another and sums them up in a report. Each match gets its own
 * choices, referee and game, built from its own seed, so it can be repeated alone. The tally is
 * shared instead, so digest, request count and coverage span the whole run.
 */
#include "sim/selfplay/self_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>

#include "core/files.h"
#include "rules/board/map_data_file.h"
#include "rules/board/map_file.h"
#include "rules/player/player.h"
#include "sim/selfplay/match_driver.h"
#include "sim/selfplay/trace.h"

namespace orvane::selfplay {
namespace {

// A match cut off here counts as unfinished, not as an error.
constexpr uint32_t kMaxTurns = 300;
constexpr uint32_t kSeatCount = 2;

struct MatchOutcome {
  uint32_t turns = 0;
  bool isFinished = false;
  bool didFirstPlayerWin = false;
};

MatchOutcome PlayMatch(const tables::DataTable& tables, const BoardSource& boards, uint32_t seed, Tally& tally,
                       std::ostream* trace) {
  RandomChoices choices(seed);
  // Declared before the game that reports to it, and so destroyed after it.
  Referee referee(tally, trace);
  const auto game = StartRandomMatch(tables, boards, choices, referee);
  if (trace) TraceSeats(*trace, *game);
  // The winner is 0 when there is none, which matches no seat because seats count from 1.
  const uint32_t winner = MatchDriver(*game, referee, choices).Play(kMaxTurns);
  return {.turns = game->currentTurnCount(),
          .isFinished = game->state() == rules::RuleState::End,
          .didFirstPlayerWin = winner == game->firstTurnPlayer()};
}

void Summarise(std::vector<MatchOutcome>& outcomes, SelfPlayReport& report) {
  if (outcomes.empty()) return;
  StableSortBy(outcomes, &MatchOutcome::turns);
  // Takes the upper middle of an even count: turns of 10, 20, 30 and 40 give 30. Unfinished
  // matches are included, while those that threw never got into `outcomes`.
  report.medianTurns = outcomes[outcomes.size() / 2].turns;
  report.finished = static_cast<uint32_t>(std::ranges::count_if(outcomes, &MatchOutcome::isFinished));
  const auto wins = std::ranges::count_if(outcomes, &MatchOutcome::didFirstPlayerWin);
  if (report.finished > 0) report.firstPlayerWins = static_cast<double>(wins) / report.finished;
}

}  // namespace

BoardSource BoardsIn(const std::filesystem::path& contentFolder) {
  return [contentFolder,
          layouts = std::map<uint32_t, std::vector<rules::BlockInfo>>()](const tables::MapInfo& map) mutable {
    // A new entry starts out empty, which marks a layout not yet read. If reading throws, it stays
    // empty and the next match on that map tries again.
    std::vector<rules::BlockInfo>& blocks = layouts[map.id];
    if (blocks.empty()) {
      const auto bytes = ReadFile(contentFolder / "resources" / map.mapDataFile);
      if (!bytes) throw rules::MapFileError("cannot read the map " + map.mapDataFile);
      blocks = rules::DeserializeMap(*bytes);
    }
    return std::make_shared<rules::MapDataFile>(blocks, &map);
  };
}

std::string SelfPlayReport::ToJson() const {
  std::string names;
  // Gives `"a","b"`, with a comma before each name but the first. Names are not escaped, so they
  // must hold no quotes or backslashes.
  for (const std::string& name : unreached) names += fmt::format(R"({}"{}")", names.empty() ? "" : ",", name);
  // The digest is a string of 16 hex digits, as many JSON readers round whole numbers above 2^53.
  return fmt::format(R"({{"matches":{},"finished":{},"errors":{},"median_turns":{},"first_player_wins":{:.4f},)"
                     R"("requests_per_s":{:.0f},"digest":"{:016x}","unreached":[{}]}})",
                     matches, finished, errors, medianTurns, firstPlayerWins, requestsPerSecond, digest, names);
}

std::unique_ptr<rules::RuleManager> StartRandomMatch(const tables::DataTable& tables, const BoardSource& boards,
                                                     RandomChoices& choices, rules::IEventListener& listener) {
  // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open and
  // the map is drawn among them.
  const int32_t seed = choices.AnySeed();
  auto game =
      std::make_unique<rules::RuleManager>(tables, rules::MatchOptions{}, boards(choices.Map(tables)), seed, listener);
  for (uint32_t number = 1; number <= kSeatCount; ++number) {
    const rules::SeatLoadout loadout = choices.Loadout(tables);
    if (!SeatPlayer(*game, number, loadout))
      throw RuleViolation(fmt::format("hero {} with fort {} cannot be seated", loadout.heroID, loadout.fortID));
  }
  // Both seats must be filled before the start.
  if (!game->StartGame()) throw RuleViolation("the map has no fort for a seat");
  return game;
}

SelfPlayReport RunSelfPlay(const tables::DataTable& tables, const BoardSource& boards, const SelfPlayOptions& options,
                           std::ostream& out) {
  SelfPlayReport report{.matches = options.matches};
  Tally tally;
  std::vector<MatchOutcome> outcomes;
  const auto start = std::chrono::steady_clock::now();
  for (uint32_t index = 0; index < options.matches; ++index) {
    // With seed 100 and three matches, the seeds are 100, 101 and 102.
    const uint32_t seed = options.seed + index;
    try {
      outcomes.push_back(PlayMatch(tables, boards, seed, tally, options.trace ? &out : nullptr));
    } catch (const std::exception& error) {
      // An exception ends just this match. What it had already added to the tally stays, so its
      // requests still count in the digest and the rate.
      ++report.errors;
      out << fmt::format("error: {} (repeat with --matches 1 --seed {})\n", error.what(), seed);
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  Summarise(outcomes, report);
  if (tally.requests > 0) report.requestsPerSecond = static_cast<double>(tally.requests) / elapsed.count();
  report.digest = tally.digest;
  report.unreached = tally.coverage.Unreached(tables);
  return report;
}

}  // namespace orvane::selfplay
