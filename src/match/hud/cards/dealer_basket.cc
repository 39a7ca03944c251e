/*
 * Keeps the picks of a deal as places in offers and hand, and works out coins and hand size from
 * them on each call. Neither list is changed by picking, so both must keep their order while picks
 * exist, or the places would point at other cards.
 */
#include "match/hud/cards/dealer_basket.h"

#include "core/lists.h"

namespace orvane::match {

bool DealerBasket::CanBuy(int offer) const {
  const Offer goods = ValueAt(offers, offer);
  // Earlier picks already count: with 10 coins and a sale worth 5, an offer at 12 passes.
  return goods.card && !goods.isLocked && !IsCardForBuySelected(offer) && !isHandFull() &&
         goods.priceDiscounted <= remainCurrentCoin();
}

bool DealerBasket::IsCardForBuySelected(int offer) const { return Contains(m_toBuy, offer); }

bool DealerBasket::IsCardForSellSelected(int card) const { return Contains(m_toSell, card); }

void DealerBasket::AddCardToBuy(int offer) {
  if (CanBuy(offer)) m_toBuy.push_back(offer);
}

void DealerBasket::RemoveBuyCard(int offer) { RemoveFirst(m_toBuy, offer); }

void DealerBasket::AddCardToSell(int card) {
  if (HasIndex(hand, card) && !IsCardForSellSelected(card)) m_toSell.push_back(card);
}

void DealerBasket::ResetAllAddAndSellCards() {
  m_toBuy.clear();
  m_toSell.clear();
}

// The place is not checked here; AddCardToSell lets only valid ones into m_toSell.
int DealerBasket::sellPrice(int card) const { return hand[card]->tableData->sellPrice * sellPriceFactor; }

int DealerBasket::totalPrice() const {
  int total = 0;
  for (const int card : m_toSell) total += sellPrice(card);
  for (const int offer : m_toBuy) total -= offers[offer].priceDiscounted;
  return total;
}

// Five cards with two bought and one sold make six.
int DealerBasket::handCount() const { return Count(hand) + Count(m_toBuy) - Count(m_toSell); }

bool DealerBasket::CanBuyAnyCardByCoin() const {
  bool isAnyLeft = false;
  for (int i = 0; i < Count(offers); ++i) {
    if (!offers[i].card || offers[i].isLocked || IsCardForBuySelected(i)) continue;
    if (offers[i].priceDiscounted <= remainCurrentCoin()) return true;
    // Reached only by an offer that is open but too dear. The hand limit plays no part in this
    // answer.
    isAnyLeft = true;
  }
  return !isAnyLeft;
}

std::vector<uint32_t> DealerBasket::boughtIDs() const {
  std::vector<uint32_t> ids;
  for (const int offer : m_toBuy) ids.push_back(offers[offer].card->id);
  return ids;
}

rules::PlayerCardDataList DealerBasket::soldCards() const {
  rules::PlayerCardDataList cards;
  for (const int card : m_toSell) cards.push_back(hand[card]);
  return cards;
}

}  // namespace orvane::match
