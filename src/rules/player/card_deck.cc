/*
 * Deals a seat's cards in cycles. The origin list holds the full deck, and each reset copies it,
 * takes out what the hand still holds from the deck, mixes the rest by shuffle group and queues
 * it. Draws pop the front of that queue and trigger a reset once it is empty. Initialize has to
 * run first, as it fills the origin list.
 */
#include "rules/player/card_deck.h"

#include <map>
#include <numeric>

#include "core/lists.h"
#include "core/random.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

// Puts each card into a gap of its own, so that cards of one group are not dealt back to back while gaps last.
void SpreadIntoGaps(std::vector<uint32_t>& cycle, const std::vector<uint32_t>& group, IRandomNumbers& random) {
  std::vector<int> gaps(cycle.size() + 1);
  std::iota(gaps.begin(), gaps.end(), 0);
  Shuffle(gaps, random);
  for (size_t i = 0; i < group.size(); ++i) {
    const int position = gaps[i % gaps.size()];
    cycle.insert(cycle.begin() + position, group[i]);
    for (int& gap : gaps) {
      // Gaps behind the new card move by one. With cycle {A, B} and gaps shuffled to {1, 0, 2}, X
      // goes to 1, giving A X B and gaps {1, 0, 3}; Y then goes to 0, giving Y A X B.
      if (gap > position) ++gap;
    }
  }
}

}  // namespace

void PlayerActionCardDeck::Initialize(const std::vector<uint32_t>& cardIDs) {
  const tables::ActionCardDataTable& cards = m_gameData.Tables().actionCardDataTable();
  m_originCardDeck = Filter(cardIDs, [&](uint32_t id) { return cards.FindCard(id) != nullptr; });
  ResetDeck();
}

void PlayerActionCardDeck::ResetDeck() {
  std::vector<uint32_t> cycle = m_originCardDeck;
  for (const PlayerCardDataPtr& card : m_owner.cardHand.GenerateAllCardsList()) {
    // Takes out one copy for each held card: {7, 7, 8} with one 7 in hand leaves {7, 8}.
    if (card->isFromDeck) RemoveFirst(cycle, card->id());
  }
  const AccountOwnData& account = m_owner.accountOwnData;
  const bool isScripted = account.WantedModeLevel > 0 || account.IsTeamBattleBoss;
  if (!isScripted) cycle = ShuffleByGroup(cycle);
  m_usingCardDeck.assign(cycle.begin(), cycle.end());
}

std::vector<uint32_t> PlayerActionCardDeck::ShuffleByGroup(const std::vector<uint32_t>& cardIDs) {
  std::map<uint32_t, std::vector<uint32_t>> groups;
  for (const uint32_t id : cardIDs) {
    // The lookup is not checked for null; it relies on Initialize having dropped unknown ids.
    groups[m_gameData.Tables().actionCardDataTable().FindCard(id)->shuffleGroup].push_back(id);
  }
  std::vector<uint32_t> cycle;
  for (auto& [number, group] : groups) {
    Shuffle(group, m_gameData);
    // The map runs in ascending order, so group 0 comes first and assigning it overwrites nothing.
    if (number == 0) {
      cycle = group;
    } else {
      SpreadIntoGaps(cycle, group, m_gameData);
    }
  }
  return cycle;
}

uint32_t PlayerActionCardDeck::DrawCard() {
  if (m_usingCardDeck.empty()) ResetDeck();
  // Still empty after a reset when the hand holds the whole deck.
  if (m_usingCardDeck.empty()) return 0;
  const uint32_t id = m_usingCardDeck.front();
  m_usingCardDeck.pop_front();
  return id;
}

std::vector<uint32_t> PlayerActionCardDeck::DrawCards(int count) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < count; ++i) {
    if (const uint32_t id = DrawCard()) ids.push_back(id);
  }
  return ids;
}

void PlayerActionCardDeck::RemoveCardFromDeck(uint32_t cardID) {
  for (const PlayerCardDataPtr& card : m_owner.cardHand.GenerateAllCardsList()) {
    if (card->id() == cardID) card->isFromDeck = false;
  }
  std::erase(m_originCardDeck, cardID);
}

}  // namespace orvane::rules
