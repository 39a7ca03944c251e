/*
 * Decides who plays next and keeps the counts of rounds and behaviours. PickupTurnPlayer first
 * honours an extra turn; otherwise it walks the players in index order, passing over the dead,
 * those told to ignore turns and those with a skipping status effect. The walk shares
 * m_currentPlayerIdx with the rest of the match, and the effects it applies are reported into the
 * caller's result.
 */
#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "rules/engine/rule_manager.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Keeps the search for a turn player finite when everybody is skipped.
constexpr int kMaxSkippedTurns = 100;

constexpr auto kWhenChoosingPlayer = tables::StatusTiming::OnTurnStartDeterminePlayer;

bool SkipsTurn(const ProcessStatusEffect& effect) { return effect.tableData->job == tables::StatusJob::SkipTurn; }

// Only looks for a skip and applies nothing, so no stack is used up by asking.
bool IsAboutToBeSkipped(const Player& player) {
  return !player.playerStatusEffectController
              .FindStatusEffectElemsWithApplyTimingTypeAndJob(kWhenChoosingPlayer, tables::StatusJob::SkipTurn)
              .empty();
}

// A player skipped earlier in this search can be reached again and chosen. Their skips with no
// stack left are then taken off, and those with stacks remain.
void RemoveSpentSkips(Player& player, StatusEffectResult& result) {
  const ProcessStatusEffectList spent = result.FindProcessStatusEffectAll([&](const ProcessStatusEffect& effect) {
    return effect.ownerNumber == player.PlayerNumber && SkipsTurn(effect) && effect.remainStackValue < 1 &&
           effect.tableData->CheckApplyTiming(kWhenChoosingPlayer);
  });
  // The spent effects are gathered before the first removal, because removing one is handed the
  // same result that they were searched in.
  for (const ProcessStatusEffectPtr& effect : spent) {
    player.playerStatusEffectController.RemoveStatusEffect(effect->statusEffectID(),
                                                           CheckDestroyConditionType::CheckCondition, result);
  }
}

}  // namespace

void RuleManager::SetFirstPlayerIndexTo(uint32_t playerNumber) {
  m_firstPlayerNumber = playerNumber;
  // A number that is not seated falls back to index 0.
  m_currentPlayerIdx = static_cast<size_t>(std::max(0, IndexOf(m_players, FindPlayer(playerNumber))));
  m_usePlayerTurnIndex = true;
}

OneMoreTurnState RuleManager::PickupTurnPlayer(StatusEffectResult& result) {
  // Both flags are cleared as they are read, so a grant lasts for one pickup even if a skip
  // cancels it.
  const bool wasGranted = std::exchange(oneMorePlayerTurn, false);
  const bool wasBailed = std::exchange(enableBail, false);
  m_playerAttackDiceNumber.ResetDiceNumber();

  const bool playsAgain = wasGranted && !IsAboutToBeSkipped(*currentPlayer());
  if (!playsAgain) DetermineTurnPlayerWithoutOnemoreTurn(result);
  const uint32_t previous = std::exchange(m_prevTurnPlayerNumber, currentPlayerNumber());

  if (playsAgain) return wasBailed ? OneMoreTurnState::OneMoreNoAddCardForBail : OneMoreTurnState::OneMoreNoAddCard;
  // The search can come back to the same player. With players 1 and 2, if 1 has just played and 2
  // is skipped, 1 is on turn again and gets OneMoreAddCard.
  return previous == currentPlayerNumber() ? OneMoreTurnState::OneMoreAddCard : OneMoreTurnState::NotOneMore;
}

void RuleManager::DetermineTurnPlayerWithoutOnemoreTurn(StatusEffectResult& result) {
  Player* candidate = std::exchange(m_usePlayerTurnIndex, false) ? currentPlayer() : SetPlayerIndexToNext();
  for (int skipped = 0; skipped < kMaxSkippedTurns; ++skipped) {
    // A null candidate is no reason to stop: the failed pass has lowered the ignore counts, so a
    // later pass may find someone. If the limit runs out, the last candidate stands unchecked.
    if (candidate &&
        !FindFirst(candidate->playerStatusEffectController.ApplyStatusEffects(kWhenChoosingPlayer, result), SkipsTurn))
      break;
    candidate = SetPlayerIndexToNext();
  }
  if (candidate) RemoveSpentSkips(*candidate, result);
}

Player* RuleManager::SetPlayerIndexToNext() {
  // The current player is tried last: with four players and index 2 the order is 3, 0, 1, 2.
  // Passing over a living player spends one of their ignored turns, so calling this has a cost. On
  // null the index stays where it was.
  for (size_t step = 1; step <= m_players.size(); ++step) {
    const size_t index = (m_currentPlayerIdx + step) % m_players.size();
    Player* player = m_players[index];
    if (!player->IsAlive()) continue;
    if (player->IgnoreTurnStatus.IsOn) {
      player->IgnoreTurnStatus.DecreaseCount();
      continue;
    }
    m_currentPlayerIdx = index;
    return player;
  }
  return nullptr;
}

bool RuleManager::CheckCountTurn() {
  // Nothing records that a round was counted, so a second call in the same turn would add another.
  if (currentPlayerNumber() != m_firstPlayerNumber) return false;
  ++m_currentTurnCount;
  return true;
}

void RuleManager::CheckCountBehaviour() {
  ++m_currentBehaviourCount;
  // The count goes up first, so the first behaviour looks up flow 1, not 0.
  if (m_tutorialData) m_curTutorialFlowData = m_tutorialData->FindFlowDataWithBehaviourCount(m_currentBehaviourCount);
}

}  // namespace orvane::rules
