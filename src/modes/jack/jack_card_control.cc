/*
 * Moves card ids from a draw pile through the hand to a discard pile, and picks cards and die
 * numbers by looking the ids up in the card table. Drawn, dealt and given cards all enter through
 * Append, which numbers the copy and registers a shield; Discard decides what reaches the discard
 * pile. Initialize must come before a refill, a reverse draw or a roll, since these dereference
 * the generator it stores. Pile order and the order of random draws are part of the result, so
 * reordering steps here changes later hands.
 */
#include "modes/jack/jack_card_control.h"

#include <algorithm>

#include "core/random.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using tables::ActionCardData;
using tables::CardAction;

// A plain RollDice row counts as reverse when its first listed value is below zero: values
// starting with -3 pass, while an empty list or a first value of 2 does not.
bool IsReverseDie(const ActionCardData& card) {
  if (card.action == CardAction::RollDiceReverse || card.action == CardAction::RollDiceDnR) return true;
  return card.action == CardAction::RollDice && !card.listActionIntValues.empty() && card.listActionIntValues[0] < 0;
}

}  // namespace

// The result points into the table's own records, so it is good only as long as those records stay
// in place.
const ActionCardData* JackCardControl::FindDefaultCard(const tables::ActionCardDataTable& cards) {
  const auto found = std::ranges::find_if(cards.records_ActionCardData,
                                          [](const ActionCardData& card) { return card.isDefault && card.enable; });
  return found == cards.records_ActionCardData.end() ? nullptr : &*found;
}

JackCardControl::JackCardControl(const tables::ActionCardDataTable& cards, int32_t maxHandCardCount)
    : m_cards(cards), m_maxHandCardCount(maxHandCardCount), m_defaultCard(FindDefaultCard(cards)) {}

// The generator is kept by pointer and must outlive its use here.
void JackCardControl::Initialize(IRandomNumbers& randomNumbers, std::vector<uint32_t> shuffledDeck) {
  m_randomNumbers = &randomNumbers;
  m_drawPile.assign(shuffledDeck.begin(), shuffledDeck.end());
  m_discardPile.clear();
  m_discardPile.reserve(shuffledDeck.size());
  m_handPile.clear();
}

JackCardControl::CardData JackCardControl::GetHandCard(uint32_t cardId) const {
  const auto found = std::ranges::find(m_handPile, cardId, &CardData::cardId);
  return found == m_handPile.end() ? CardData() : *found;
}

bool JackCardControl::HasHandCard(uint32_t cardId, int32_t uniqueNumber) const {
  return std::ranges::any_of(
      m_handPile, [&](const CardData& card) { return card.cardId == cardId && card.uniqueNumber == uniqueNumber; });
}

int32_t JackCardControl::GetUniqueNumber(uint32_t cardId) const {
  int32_t number = 0;
  for (const CardData& card : m_handPile) {
    // No break, so the last copy decides. With copies 0 and 2 held the answer is 3; counting the
    // copies would give 2, a number already taken.
    if (card.cardId == cardId) number = card.uniqueNumber + 1;
  }
  return number;
}

uint32_t JackCardControl::GetFirstDiceCard(int32_t& uniqueNum) const {
  for (const CardData& card : m_handPile) {
    if (!IsDiceCard(card.cardId)) continue;
    uniqueNum = card.uniqueNumber;
    return card.cardId;
  }
  uniqueNum = 0;
  return 0;
}

uint32_t JackCardControl::GetFirstCard(int32_t& uniqueNum) const {
  uniqueNum = m_handPile.front().uniqueNumber;
  return m_handPile.front().cardId;
}

bool JackCardControl::HasShieldCard(const ActionCardData*& shieldCardInfo) const {
  shieldCardInfo = nullptr;
  for (const ActionCardData* card : m_shieldCardInfoList) {
    // The strict comparison keeps the earlier card on a tie: probabilities 30, 50, 50 select the
    // second entry.
    if (card->probability > 0 && (!shieldCardInfo || card->probability > shieldCardInfo->probability)) {
      shieldCardInfo = card;
    }
  }
  return shieldCardInfo != nullptr;
}

bool JackCardControl::HasVoodooDollCard(const ActionCardData*& voodooDollCard) const {
  const ActionCardData* doll = VadoruvDefine::VadoruvActionCards::VoodooDollCard();
  const bool held = doll && std::ranges::find(m_handPile, doll->id, &CardData::cardId) != m_handPile.end();
  voodooDollCard = held ? doll : nullptr;
  return held;
}

std::vector<uint32_t> JackCardControl::GetFirstCards(int32_t drawCardNum) {
  std::vector<uint32_t> drawn;
  // Stops early when the pile runs out, so the result can be shorter than asked for.
  for (int32_t i = 0; i < drawCardNum && !m_drawPile.empty(); ++i) {
    const uint32_t id = m_drawPile.front();
    m_drawPile.pop_front();
    int32_t uniqueNum = 0;
    Append(id, true, uniqueNum);
    drawn.push_back(id);
  }
  return drawn;
}

uint32_t JackCardControl::DrawCard(int32_t& uniqueNum) {
  if (m_drawPile.empty()) {
    // The discards stay: each refill queues every deck card discarded so far in the match once more.
    Shuffle(m_discardPile, *m_randomNumbers);
    // Shuffled in place and then copied, so the order left in the discard pile is also the
    // starting order for the next shuffle.
    m_drawPile.insert(m_drawPile.end(), m_discardPile.begin(), m_discardPile.end());
  }
  // A deck of no cards at all leaves nothing to draw.
  if (m_drawPile.empty()) {
    uniqueNum = 0;
    return 0;
  }
  const uint32_t id = m_drawPile.front();
  m_drawPile.pop_front();
  Append(id, true, uniqueNum);
  return id;
}

void JackCardControl::DrawCards(int32_t drawCount) { GetCards(drawCount); }

std::vector<uint32_t> JackCardControl::GetCards(int32_t getCount) {
  std::vector<uint32_t> drawn;
  for (int32_t i = 0; i < getCount; ++i) {
    int32_t uniqueNum = 0;
    const uint32_t id = DrawCard(uniqueNum);
    // Id 0 means that nothing was drawn, so the list holds only cards that really joined the hand.
    // The hand limit is not applied here.
    if (id != 0) drawn.push_back(id);
  }
  return drawn;
}

uint32_t JackCardControl::DrawCardReverse(int32_t& uniqueNum) {
  const uint32_t id = m_cards.GetRandomCardIDByPredicate(IsReverseDie, *m_randomNumbers);
  uniqueNum = 0;
  // Added as a card from outside the deck, so it never enters the discard pile and cannot come
  // back through a refill.
  if (id != 0) Append(id, false, uniqueNum);
  return id;
}

void JackCardControl::DrawReverseDice(const ActionCardData& cardData) {
  // With a limit of 5, 4 cards held and a value of 3, one die is added. A hand already over the
  // limit makes the count negative, and the loop does not run.
  const int32_t count = std::min(cardData.GetMultipleValue(0), m_maxHandCardCount - GetHandCardCount());
  for (int32_t i = 0; i < count; ++i) {
    int32_t uniqueNum = 0;
    DrawCardReverse(uniqueNum);
  }
}

void JackCardControl::AddHandCard(uint32_t cardId, int32_t& uniqueNum) {
  uniqueNum = 0;
  if (cardId != 0) Append(cardId, false, uniqueNum);
}

void JackCardControl::AddHandShieldCard(const ActionCardData& actionCardData) {
  m_shieldCardInfoList.push_back(&actionCardData);
}

bool JackCardControl::UseCard(uint32_t cardId, int32_t uniqueNum, bool checkFrozen) {
  const auto found = std::ranges::find_if(m_handPile, [&](const CardData& card) {
    return card.cardId == cardId && (uniqueNum == 0 || card.uniqueNumber == uniqueNum);
  });
  if (found == m_handPile.end()) return false;
  // Copied first, because erasing invalidates the iterator and both Discard and the answer still
  // need the card.
  const CardData used = *found;
  m_handPile.erase(found);
  Discard(used);
  // False also covers a card that was not found, so the result does not tell whether a card was
  // played.
  return checkFrozen && used.isFreeze;
}

void JackCardControl::UseShieldCard(uint32_t shieldCardId) {
  // Two held copies of one shield are two entries for the same row, so one entry goes per copy and
  // it does not matter which.
  const auto found = std::ranges::find(m_shieldCardInfoList, shieldCardId, &ActionCardData::id);
  if (found != m_shieldCardInfoList.end()) m_shieldCardInfoList.erase(found);
  UseCard(shieldCardId, 0, false);
}

void JackCardControl::RemoveCardAllFromHand() {
  for (const CardData& card : m_handPile) Discard(card);
  m_handPile.clear();
  m_shieldCardInfoList.clear();
}

void JackCardControl::ChangeHandDiceCards(uint32_t setCardId) {
  int32_t number = 0;
  for (CardData& card : m_handPile) {
    if (!IsDiceCard(card.cardId)) continue;
    // Discarded before the overwrite, which would lose the old id. The new die keeps the place in
    // the hand but is neither frozen nor a deck card: die, shield, die becomes copy 0, shield,
    // copy 1.
    Discard(card);
    card = CardData(setCardId, number++, false);
  }
}

void JackCardControl::GreatChaos(uint32_t defaultDiceCardId) {
  // Discards from the last card to the first, the opposite of RemoveCardAllFromHand. The order
  // feeds the next shuffle, so changing it changes later draws.
  for (auto card = m_handPile.rbegin(); card != m_handPile.rend(); ++card) Discard(*card);
  m_handPile.clear();
  // The shields have left the hand with the rest, and no hit may play one that is no longer there.
  m_shieldCardInfoList.clear();
  for (int32_t number = 0; number < m_maxHandCardCount; ++number) {
    // With a limit of 5 the copies are numbered 0 to 4, as Append would number them, and none of
    // them is a deck card.
    m_handPile.emplace_back(defaultDiceCardId, number, false);
  }
}

void JackCardControl::BurnCard(uint32_t cardId, int32_t uniqueNum) {
  const size_t held = m_handPile.size();
  UseCard(cardId, uniqueNum, false);
  // The hand size shows whether a card left, as UseCard's result cannot. Without a removal the
  // shield list must stay as it is.
  if (m_handPile.size() == held) return;
  const auto shield = std::ranges::find(m_shieldCardInfoList, cardId, &ActionCardData::id);
  if (shield != m_shieldCardInfoList.end()) m_shieldCardInfoList.erase(shield);
}

uint32_t JackCardControl::Freeze(int32_t& freezeCardUniqueNum) {
  for (CardData& card : m_handPile) {
    const ActionCardData* row = Find(card.cardId);
    // An id without a table row is not treated as passive, so such a card can be frozen.
    if (card.isFreeze || (row && row->isPassiveCard())) continue;
    card.isFreeze = true;
    freezeCardUniqueNum = card.uniqueNumber;
    return card.cardId;
  }
  freezeCardUniqueNum = 0;
  return 0;
}

void JackCardControl::UnFreezeAll() {
  for (CardData& card : m_handPile) card.isFreeze = false;
}

int32_t JackCardControl::RollDice(const ActionCardData& actionCardData) {
  const int32_t number = actionCardData.GetDiceNumber(*m_randomNumbers);
  const bool isReverse =
      actionCardData.action == CardAction::RollDiceReverse || actionCardData.action == CardAction::RollDiceDnR;
  // Only the two reverse actions flip the sign; a RollDice row keeps whatever GetDiceNumber gave,
  // even when IsReverseDie accepts it.
  return isReverse ? -number : number;
}

const ActionCardData* JackCardControl::Find(uint32_t cardId) const { return m_cards.FindCard(cardId); }

bool JackCardControl::IsDiceCard(uint32_t cardId) const {
  const ActionCardData* row = Find(cardId);
  return row && row->isDiceCard();
}

void JackCardControl::Discard(const CardData& card) {
  // Cards given from outside the deck simply vanish when they leave the hand.
  if (card.isDeckCard) m_discardPile.push_back(card.cardId);
}

// A shield guards from the hand, so it is registered however it arrives there: dealt, drawn, or given.
void JackCardControl::Append(uint32_t cardId, bool isDeckCard, int32_t& uniqueNum) {
  // Numbered before the card is added; afterwards the search would find the new entry itself, and
  // a first copy would report 1 instead of 0.
  uniqueNum = GetUniqueNumber(cardId);
  m_handPile.emplace_back(cardId, uniqueNum, isDeckCard);
  const ActionCardData* row = Find(cardId);
  if (row && row->isPassiveCard() && row->action == tables::CardAction::Shield) AddHandShieldCard(*row);
}

}  // namespace orvane::modes
