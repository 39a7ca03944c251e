#include "sim/match/online_match.h"

#include <algorithm>

#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/game_data.h"
#include "sim/match/ranked_pairing.h"

namespace orvane::sim {
namespace {

/// Mishaps are planned for one of so many first turns, which not every match lasts.
constexpr int kTurnsOfLongMatch = 40;
constexpr int kVanishingPercent = 25;
constexpr LinkQuality kBadLine{
    .minDelaySeconds = 0.02, .maxDelaySeconds = 0.3, .stallChance = 0.02, .dropChance = 0.01};

std::string DescribeRules(const rules::IGameData& game) {
  std::string text = std::to_string(game.GetRandomCount());
  for (const rules::Player* player : game.players()) {
    text += fmt::format(" {} {} {} {} {} {}", player->HP.Value(), player->AP.Value(), player->MP.Value(), player->Coin,
                        player->BlockNumber, player->cardHand.GetCardLog());
  }
  for (const rules::BlockInfo& block : game.mapData().blockList) {
    text += fmt::format(" {}:{}", block.blockProp ? block.blockProp->id : 0, block.blockStuffElements().size());
  }
  return text;
}

}  // namespace

OnlineMatch::OnlineMatch(World& world, uint32_t seed)
    : m_world(world),
      m_random(seed),
      m_sides{PlayedMatch(world, world.LogIn(), seed), PlayedMatch(world, world.LogIn(), ~seed)},
      m_dawdledTurn(m_random.Between(1, kTurnsOfLongMatch)) {
  PairForRankedMatch(world, m_sides[0].client(), m_sides[1].client());
  for (PlayedMatch& each : m_sides) each.Enter();
  world.onStep.Add(this, &OnlineMatch::NoteTurnEnds);
}

void OnlineMatch::AddFaults() {
  for (PlayedMatch& each : m_sides) each.client().link().quality = kBadLine;
  if (m_random.Chance(kVanishingPercent)) m_vanishingTurn = m_random.Between(1, kTurnsOfLongMatch);
}

bool OnlineMatch::PlayUntil(const std::function<bool()>& condition) {
  while (!condition()) {
    if (m_sides[1].game() && m_sides[1].game()->BehaviourCount == m_vanishingTurn) m_sides[1].client().Close();
    if (std::ranges::none_of(m_sides, IsPlaying)) return false;
    for (PlayedMatch& each : m_sides) {
      if (!IsPlaying(each)) continue;
      if (each.IsStuck()) return false;
      if (!IsDawdlingIn(each)) each.Act();
    }
    m_world.Step();
  }
  return true;
}

bool OnlineMatch::PlayToEnd() {
  return PlayUntil([this] { return std::ranges::none_of(m_sides, IsPlaying); });
}

bool OnlineMatch::IsDawdlingIn(const PlayedMatch& side) const {
  return side.game() && side.game()->BehaviourCount == m_dawdledTurn;
}

void OnlineMatch::NoteTurnEnds() {
  for (size_t index = 0; index < m_sides.size(); ++index) {
    const match::OrvaneGame* game = m_sides[index].game();
    const match::GamePlayer* seat = game ? game->CurrentTurnPlayer.Get() : nullptr;
    if (!seat || seat->behaviourState() != match::PlayerBehaviourState::WaitTurnEnd) continue;
    if (!m_turnEnds[index].contains(game->BehaviourCount))
      m_turnEnds[index][game->BehaviourCount] = DescribeRules(*game->ruleManagerData);
  }
}

int OnlineMatch::CountDesyncs() const {
  return static_cast<int>(std::ranges::count_if(m_turnEnds[0], [&](const auto& turnEnd) {
    const auto other = m_turnEnds[1].find(turnEnd.first);
    return other != m_turnEnds[1].end() && other->second != turnEnd.second;
  }));
}

}  // namespace orvane::sim
