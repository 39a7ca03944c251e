#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "rules/fwd.h"

namespace orvane::rules {

/// A seat's draw pile, dealt in cycles: when it runs dry, every card that is not in the hand is shuffled anew.
class PlayerActionCardDeck {
 public:
  PlayerActionCardDeck(IGameData& gameData, Player& owner) : m_gameData(gameData), m_owner(owner) {}

  /// Takes the cards and builds the first cycle. Ids that the card table lacks are dropped.
  void Initialize(const std::vector<uint32_t>& cardIDs);
  /// Drops what is left of the cycle and builds a new one.
  void ResetDeck();

  /// 0 when there is nothing left to deal.
  uint32_t DrawCard();
  std::vector<uint32_t> DrawCards(int count);

  /// Keeps the card out of later cycles. Copies that are already queued can still be drawn.
  void RemoveCardFromDeck(uint32_t cardID);

 private:
  std::vector<uint32_t> ShuffleByGroup(const std::vector<uint32_t>& cardIDs);

  IGameData& m_gameData;
  Player& m_owner;
  std::vector<uint32_t> m_originCardDeck;
  std::deque<uint32_t> m_usingCardDeck;
};

}  // namespace orvane::rules
