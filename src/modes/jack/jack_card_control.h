#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace orvane::inline core {
class IRandomNumbers;
}
namespace orvane::tables {
struct ActionCardData;
class ActionCardDataTable;
}  // namespace orvane::tables

namespace orvane::modes {

/// One seat's cards in a Jack match: the draw pile, the discard pile, the hand and the passive shield cards that the
/// hand holds. Every client keeps one for every seat and applies the same steps in the same order, so the hands agree
/// without being sent; each random step draws from the match's generator.
class JackCardControl {
 public:
  /// A card in the hand: its id, and which of the hand's copies of that id it is.
  struct CardData {
    CardData() = default;
    CardData(uint32_t cardId, int32_t uniqueNumber, bool isDeckCard)
        : cardId(cardId), uniqueNumber(uniqueNumber), isDeckCard(isDeckCard) {}
    bool operator==(const CardData&) const = default;

    uint32_t cardId = 0;
    int32_t uniqueNumber = 0;
    /// It came from the draw pile, and goes to the discard pile when it leaves the hand.
    bool isDeckCard = false;
    /// The monster's frost holds it.
    bool isFreeze = false;
  };

  /// The first enabled row marked as the default card, or null.
  static const tables::ActionCardData* FindDefaultCard(const tables::ActionCardDataTable& cards);

  /// `cards` finds the rows of the ids; `maxHandCardCount` bounds the draws that a card asks for.
  JackCardControl(const tables::ActionCardDataTable& cards, int32_t maxHandCardCount);

  /// The first card of `shuffledDeck` is drawn first.
  void Initialize(IRandomNumbers& randomNumbers, std::vector<uint32_t> shuffledDeck);

  const std::vector<CardData>& HandCardPile() const { return m_handPile; }
  int32_t GetHandCardCount() const { return static_cast<int32_t>(m_handPile.size()); }
  /// The first entry with that id; an empty entry when there is none.
  CardData GetHandCard(uint32_t cardId) const;
  /// Whether the hand holds that copy of the card.
  bool HasHandCard(uint32_t cardId, int32_t uniqueNumber) const;
  /// One more than the number of the last copy in hand order, or 0.
  int32_t GetUniqueNumber(uint32_t cardId) const;
  /// 0 and 0 when the hand holds no dice card.
  uint32_t GetFirstDiceCard(int32_t& uniqueNum) const;
  /// The hand must not be empty.
  uint32_t GetFirstCard(int32_t& uniqueNum) const;
  /// The held shield card most likely to hold; the earliest wins a tie, and one of 0 percent never counts.
  bool HasShieldCard(const tables::ActionCardData*& shieldCardInfo) const;
  bool HasVoodooDollCard(const tables::ActionCardData*& voodooDollCard) const;

  /// The opening hand, from the front of the pile and without a refill.
  std::vector<uint32_t> GetFirstCards(int32_t drawCardNum);
  /// An empty pile is refilled from the shuffled discards, which stay where they are.
  uint32_t DrawCard(int32_t& uniqueNum);
  void DrawCards(int32_t drawCount);
  std::vector<uint32_t> GetCards(int32_t getCount);
  /// A random reverse die from the whole table rather than from the pile.
  uint32_t DrawCardReverse(int32_t& uniqueNum);
  /// What a card that grants reverse dice adds, up to the hand limit.
  void DrawReverseDice(const tables::ActionCardData& cardData);
  /// A card that is not from the deck; id 0 adds nothing.
  void AddHandCard(uint32_t cardId, int32_t& uniqueNum);
  void AddHandShieldCard(const tables::ActionCardData& actionCardData);
  const std::vector<const tables::ActionCardData*>& ShieldCards() const { return m_shieldCardInfoList; }

  /// Unique number 0 takes the first copy whatever its number. Answers whether the card was frozen, when asked.
  bool UseCard(uint32_t cardId, int32_t uniqueNum, bool checkFrozen);
  void UseShieldCard(uint32_t shieldCardId);
  void UseVoodoCard(uint32_t id) { UseCard(id, 0, false); }
  void RemoveCardAllFromHand();
  /// Every dice card becomes `setCardId`, numbered from 0.
  void ChangeHandDiceCards(uint32_t setCardId);
  /// The hand becomes a full hand of the default die, and holds no shield card any more.
  void GreatChaos(uint32_t defaultDiceCardId);
  /// Burns one card; a shield card leaves the shield list too.
  void BurnCard(uint32_t cardId, int32_t uniqueNum);

  /// The first card that is neither frozen nor passive; 0 and 0 when there is none.
  uint32_t Freeze(int32_t& freezeCardUniqueNum);
  void UnFreezeAll();

  /// The die that a dice card shows this time: one draw, negative for the reverse dice.
  int32_t RollDice(const tables::ActionCardData& actionCardData);

  /// The first enabled default card: the die of a seat that holds none.
  const tables::ActionCardData* DefaultCard() const { return m_defaultCard; }
  int32_t maxHandCardCount() const { return m_maxHandCardCount; }
  const std::deque<uint32_t>& DrawPile() const { return m_drawPile; }
  const std::vector<uint32_t>& DiscardPile() const { return m_discardPile; }

  /// The row of a card id; null for an id without one.
  const tables::ActionCardData* Find(uint32_t cardId) const;

 private:
  bool IsDiceCard(uint32_t cardId) const;
  void Discard(const CardData& card);
  void Append(uint32_t cardId, bool isDeckCard, int32_t& uniqueNum);

  const tables::ActionCardDataTable& m_cards;
  int32_t m_maxHandCardCount;
  const tables::ActionCardData* m_defaultCard = nullptr;
  IRandomNumbers* m_randomNumbers = nullptr;
  std::deque<uint32_t> m_drawPile;
  std::vector<uint32_t> m_discardPile;
  std::vector<CardData> m_handPile;
  std::vector<const tables::ActionCardData*> m_shieldCardInfoList;
};

}  // namespace orvane::modes
