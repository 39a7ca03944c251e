/*
 * Puts a made-up reply of 1,000 ranked players into the client and measures the work to open their
 * list and to scroll it to the end. Taps bring up the ranking window first; the reply is then
 * applied directly, so the figure for opening starts at its arrival. A handler on the world's step
 * tallies the scroll while the wheel turns. It throws when the window, the list or the list's end
 * is never reached.
 */
#include "sim/bench/ranking_scroll.h"

#include <stdexcept>

#include "client/account/ranking/rank_data_manager.h"
#include "core/thread_clock.h"
#include "engine/ui/scroll_view.h"
#include "protocol/records/ranking.h"
#include "sim/bench/taught_lobby.h"
#include "sim/match/match_series.h"

namespace orvane::sim {
namespace {

constexpr int kRankedPlayers = 1000;
/// A brisk flick: several rows leave and come into view in each frame.
constexpr float kNotchesPerTurn = 4;
constexpr int kMostRankingTurns = 2000;

protocol::SC_PLAYER_RANKING_LIST ManyPlayers() {
  // Rank 1001 lies just past the last row, so it is the place of none of the listed players.
  protocol::SC_PLAYER_RANKING_LIST list{.rank = kRankedPlayers + 1, .score = 0};
  for (int place = 1; place <= kRankedPlayers; ++place) {
    // The points fall by 4 a place, from 4996 for the first to 1000 for the last, so no two
    // players tie.
    list.rankerList.push_back({.playerCode = static_cast<uint64_t>(place),
                               .country = static_cast<uint32_t>(place % 7),
                               .userName = "Player " + std::to_string(place),
                               .rankPoint = 5000 - place * 4});
  }
  return list;
}

double MsSince(ThreadClock::time_point start) {
  return std::chrono::duration<double, std::milli>(ThreadClock::now() - start).count();
}

}  // namespace

RankingScrollFigures MeasureRankingScroll(uint32_t seed) {
  TaughtLobby lobby(seed, "Ranking");
  World& world = lobby.world();
  Client& client = lobby.client();
  Display& display = lobby.display();
  client.hand().Tap("Ranking");
  if (!world.RunUntil([] { return ui::Driver::CanTap("RankGlobal"); })) throw std::runtime_error("No ranking window");
  client.hand().Tap("RankGlobal");
  if (!world.RunUntil([] { return ui::Driver::Shows("RankItem"); })) throw std::runtime_error("No ranking list");

  // The list that the server would send, and the frame that draws it.
  RankingScrollFigures figures{.rows = kRankedPlayers};
  const auto drawnByOpenGl = [&] { return display.drawTime() - display.drawListTime(); };
  const ThreadClock::time_point openStart = ThreadClock::now();
  RankDataManager::Instance().ApplyProtocol(MainCategoryType::Global, ManyPlayers());
  RankDataManager::Instance().receiveAction();
  world.Step();
  // The drawing time is read after the step, so what is taken off belongs to the frame inside the
  // span.
  figures.openMs = MsSince(openStart) - std::chrono::duration<double, std::milli>(drawnByOpenGl()).count();

  MatchTally tally;
  // Added only after the opening frame, which so stays out of the scroll's figures.
  world.onStep.Add(kNoOwner, [&] { tally.CountFrame(world.options().stepSeconds, lobby.frameWork()); });
  const Ref<ui::ScrollView> list = ui::Driver::Find("RankList")->FindBelow<ui::ScrollView>();
  for (int turn = 0; turn < kMostRankingTurns && list && list->offset() < list->maxOffset(); ++turn) {
    client.hand().Wheel("RankList", -kNotchesPerTurn);
  }
  // The loop also ends at its cap of turns or when the list is gone, and neither counts as a full
  // scroll.
  if (!list || list->offset() < list->maxOffset()) throw std::runtime_error("The ranking never scrolled to its end");
  figures.work = tally.FrameSpreadMs();
  return figures;
}

}  // namespace orvane::sim
