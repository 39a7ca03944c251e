#pragma once

#include <vector>

#include "rules/events/player_card_data.h"

namespace orvane::match {

/// What a player has picked at a dealer. It takes only what the player can pay for and hold.
class DealerBasket {
 public:
  struct Offer {
    /// Null for an id that names no card.
    const tables::ActionCardData* card = nullptr;
    int priceDiscounted = 0;
    bool isLocked = false;
  };

  std::vector<Offer> offers;
  rules::PlayerCardDataList hand;
  int coins = 0;
  int handLimit = 0;
  /// A fort's dealer pays double.
  int sellPriceFactor = 1;

  // Offers and cards of the hand go by their places.
  bool CanBuy(int offer) const;
  bool IsCardForBuySelected(int offer) const;
  bool IsCardForSellSelected(int card) const;
  void AddCardToBuy(int offer);
  void RemoveBuyCard(int offer);
  void AddCardToSell(int card);
  void ResetAllAddAndSellCards();

  bool empty() const { return m_toBuy.empty() && m_toSell.empty(); }
  int sellPrice(int card) const;
  /// What the player gains by the deal; mostly negative.
  int totalPrice() const;
  int remainCurrentCoin() const { return coins + totalPrice(); }
  int handCount() const;
  bool isHandFull() const { return handCount() >= handLimit; }
  /// Also true when nothing is left to buy.
  bool CanBuyAnyCardByCoin() const;

  // In the order of picking.
  std::vector<uint32_t> boughtIDs() const;
  rules::PlayerCardDataList soldCards() const;

 private:
  std::vector<int> m_toBuy;
  std::vector<int> m_toSell;
};

}  // namespace orvane::match
