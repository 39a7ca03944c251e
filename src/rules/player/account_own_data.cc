/*
 * Turns the card ids of an account into the list that is dealt and the list that is shown.
 */
#include "rules/player/account_own_data.h"

#include <algorithm>

#include "core/lists.h"

namespace orvane::rules {

void AccountOwnData::CountNumCustomDeckCardsSet(std::span<const uint32_t> customDeck) {
  // An id of 0 marks an empty slot, so {5, 0, 7} counts as 3 - 1 = 2 cards.
  numCustomDeckCards = Count(customDeck) - static_cast<int>(std::ranges::count(customDeck, 0u));
}

void AccountOwnData::AppendDeckCardData(std::span<const uint32_t> cards, bool isBasicDeckData, uint32_t defaultCardID) {
  if (isBasicDeckData) {
    std::vector<uint32_t> sorted(cards.begin(), cards.end());
    // Basic cards join only the dealt list, and sorting makes their order independent of the order
    // they came in.
    StableSort(sorted);
    AppendAll(deckCardData, sorted);
    return;
  }
  for (const uint32_t slot : cards) {
    const uint32_t cardID = slot != 0 ? slot : defaultCardID;
    if (cardID == 0) continue;
    deckCardData.push_back(cardID);
    deckCardDataCustom.push_back(cardID);
  }
}

void AccountOwnData::AppendDeckCardData_Wanted(std::span<const uint32_t> dealtCards,
                                               std::span<const uint32_t> shownCards) {
  AppendAll(deckCardData, dealtCards);
  AppendAll(deckCardDataCustom, shownCards);
}

}  // namespace orvane::rules
