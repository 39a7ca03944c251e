/*
 * Removes cards from the hand by identity, chance, rank or test, and sets or clears the status
 * marks on those that stay. Most removals first choose a card from a copied list and then pass it
 * to Take, which drops it from the list it belongs to and returns it. Random choices draw from the
 * shared game source, so the number and order of draws must stay the same for a match to play out
 * alike from the same random sequence.
 */
#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "rules/board/draw_in_order.h"
#include "rules/engine/game_data.h"
#include "rules/player/card_hand.h"

// Taking cards out of a hand, and the marks that status effects lay on them.
namespace orvane::rules {

bool PlayerActionCardHand::RemovePlayerCard(const PlayerCardDataPtr& card) {
  // Compares pointers and not ids, so exactly this copy goes even if others look the same. Null or
  // a card that is not held gives false.
  return card && RemoveFirst(ListOf(card->tableData->isDiceCard()), card);
}

PlayerCardDataPtr PlayerActionCardHand::Take(PlayerCardDataPtr card) {
  // A null card passes straight through, so callers need not check whether a card was found.
  RemovePlayerCard(card);
  return card;
}

PlayerCardDataPtr PlayerActionCardHand::DrawOneOf(const PlayerCardDataList& candidates) {
  // The upper bound is exclusive, as the number serves directly as an index. An empty list uses up
  // no random number.
  return candidates.empty() ? nullptr : candidates[m_gameData.GetRandomNumber(0, Count(candidates))];
}

PlayerCardDataPtr PlayerActionCardHand::RemovePlayerCardRandomOne() { return Take(DrawOneOf(GenerateAllCardsList())); }

PlayerCardDataPtr PlayerActionCardHand::RemovePlayerCardRandom(bool isNormalCard) {
  return Take(DrawOneOf(ListOf(isNormalCard)));
}

PlayerCardDataPtr PlayerActionCardHand::RemovePlayerCardLowestSortPriority() {
  const PlayerCardDataList cards = GenerateAllCardsList();
  if (cards.empty()) return nullptr;
  // The largest element by the comparer is the one that sorts last; among equals the first is
  // taken.
  return Take(*std::max_element(cards.begin(), cards.end(), PlayerCardDataComparer()));
}

PlayerCardDataPtr PlayerActionCardHand::RemovePlayerCardByPenalty() {
  const PlayerCardDataList cards = GenerateAllCardsList();
  if (cards.empty()) return nullptr;
  const auto rankOf = [](const PlayerCardDataPtr& card) { return card->tableData->timeoverDelDeck; };
  // With ranks 2, 1 and 1 the lowest is 1, and the two cards that have it become the candidates.
  const int lowest = rankOf(std::ranges::min(cards, {}, rankOf));
  const PlayerCardDataList candidates =
      Filter(cards, [&](const PlayerCardDataPtr& card) { return rankOf(card) == lowest; });
  // At least one card has the lowest rank, so front() is valid. A single candidate costs no draw.
  return Take(DrawAtMost(candidates, 1, m_gameData).front());
}

PlayerCardDataList PlayerActionCardHand::RemovePlayerCardsDicesOrSpecialAll(bool isNormalCard) {
  return std::exchange(ListOf(isNormalCard), {});
}

PlayerCardDataList PlayerActionCardHand::RemovePlayerCardsAll() {
  return RemovePlayerCardsByPredicate([](const PlayerCardData&) { return true; });
}

PlayerCardDataList PlayerActionCardHand::RemovePlayerCardsByPredicate(const CardTest& test) {
  PlayerCardDataList removed = FindOwnPlayerCardsWithPredicate(test);
  // The matches sit in a list of their own, so erasing from the hand does not disturb the loop.
  for (const PlayerCardDataPtr& card : removed) RemovePlayerCard(card);
  return removed;
}

int PlayerActionCardHand::CountCardsWithStatus(CardStatus status) const {
  return CountCards([&](const PlayerCardData& card) { return card.HasStatus(status); });
}

PlayerCardDataList PlayerActionCardHand::PlayableCardsWithout(CardStatus status) const {
  return FindOwnPlayerCardsWithPredicate(
      [&](const PlayerCardData& card) { return !card.HasStatus(status) && !card.tableData->isPassiveCard(); });
}

PlayerCardDataList PlayerActionCardHand::FreezeRandomCards(int maxFrozen) {
  // With a maximum of 3 and 1 card frozen already, 2 more are wanted.
  const int wanted = maxFrozen - CountCardsWithStatus(CardStatus::Freezed);
  if (wanted <= 0) return {};
  PlayerCardDataList cards = PlayableCardsWithout(CardStatus::Freezed);
  // Not the usual shuffle: one draw for every candidate, each over the whole list.
  for (PlayerCardDataPtr& card : cards) std::swap(card, cards[m_gameData.GetRandomNumber(0, Count(cards))]);
  // Without the minimum, resize would pad the list with null cards when too few candidates exist.
  cards.resize(std::min(wanted, Count(cards)));
  for (const PlayerCardDataPtr& card : cards) card->SetStatus(CardStatus::Freezed, true);
  return cards;
}

PlayerCardDataList PlayerActionCardHand::TaintAllCards() {
  // Passive cards are tainted as well, unlike with freezing, and only newly tainted cards are
  // returned.
  PlayerCardDataList cards =
      FindOwnPlayerCardsWithPredicate([](const PlayerCardData& card) { return !card.HasStatus(CardStatus::Tainted); });
  for (const PlayerCardDataPtr& card : cards) card->SetStatus(CardStatus::Tainted, true);
  return cards;
}

PlayerCardDataPtr PlayerActionCardHand::UnstableRandomCard() {
  PlayerCardDataPtr card = DrawOneOf(PlayableCardsWithout(CardStatus::Instable));
  if (card) card->cardStatus = CardStatus::Instable;  // It replaces the card's other marks.
  return card;
}

void PlayerActionCardHand::ResetStatusAllCards() {
  for (const PlayerCardDataPtr& card : GenerateAllCardsList()) card->cardStatus = CardStatus::None;
}

void PlayerActionCardHand::ClearStatus(CardStatus status) {
  // Clears a single mark and leaves a card's others alone, whereas ResetStatusAllCards wipes them
  // together.
  for (const PlayerCardDataPtr& card : GenerateAllCardsList()) card->SetStatus(status, false);
}

}  // namespace orvane::rules
