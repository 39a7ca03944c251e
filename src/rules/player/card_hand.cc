/*
 * Keeps the cards a seat holds, answers questions about them and passes game events on to them.
 * Cards enter through AddPlayerCard, which numbers them, gives them their own behaviour object and
 * files them in the dice or the special list at their sorted place. The searches share a few
 * predicate helpers and return the held card objects themselves, so a status set on a result
 * changes the hand. Events go to special cards that have a behaviour object, and what those cards
 * answer is collected for the caller.
 */
#include "rules/player/card_hand.h"

#include <algorithm>

#include "core/lists.h"
#include "rules/board/draw_in_order.h"
#include "rules/engine/game_data.h"
#include "rules/events/record_lists.h"
#include "rules/player/card_own_func.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

int StoredDamageOf(const PlayerCardData& card) {
  // A stored damage of 0 is a real value, so -1 is what marks a card without a hero suit.
  const auto suit = As<PlayerCardOwnFunc_HeroSuit>(card.ownFunc);
  return suit ? suit->accDamageValue : -1;
}

bool IsCopyOf(const PlayerCardData& card, uint32_t cardID, int uniqueNumber) {
  // Numbers below 1 match any copy. That works because the hand numbers its cards from 1 upwards.
  return card.id() == cardID && (uniqueNumber < 1 || card.uniqueNumber == uniqueNumber);
}

template <class Hook>
CardOwnFuncApplyResultList TellHeldCards(Player& holder, Hook hook) {
  CardOwnFuncApplyResultList results;
  const auto hasOwnFunc = [](const PlayerCardData& card) { return card.ownFunc != nullptr; };
  // FindAll builds a separate list, so a hook may add or remove cards without upsetting this loop.
  // A card that an earlier hook removed is still told.
  for (const PlayerCardDataPtr& card : FindAll(holder.cardHand.specialCards(), hasOwnFunc)) {
    // Each hook is handed the results gathered so far, and a null answer means that the card did
    // nothing and leaves no entry.
    if (auto result = hook(*card->ownFunc, HeldCardEvent{holder, card, results})) results.push_back(std::move(result));
  }
  return results;
}

}  // namespace

PlayerActionCardHand::PlayerActionCardHand(IGameData& gameData, Player& owner)
    : m_gameData(gameData),
      m_owner(owner),
      m_maxHandCardCount(
          gameData.Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_PLAYER_CARD_COUNT)) {}

// Adding a card here ignores the limit, so the hand can be overfull. With a limit of 5 and 6 cards
// held the difference is -1, which becomes 0.
int PlayerActionCardHand::GetLeftCardSlotCount() const { return std::max(m_maxHandCardCount - totalOwnCardCount(), 0); }

PlayerCardDataPtr PlayerActionCardHand::AddPlayerCard(uint32_t cardID, bool isFromDeck) {
  const CardRow* row = m_gameData.Tables().actionCardDataTable().FindCard(cardID);
  return row ? AddPlayerCard(*row, isFromDeck) : nullptr;
}

PlayerCardDataPtr PlayerActionCardHand::AddPlayerCard(const CardRow& row, bool isFromDeck) {
  // The counter only goes up, so a number is not given out again after its card has left, and old
  // references cannot hit a newer copy.
  auto card = std::make_shared<PlayerCardData>(m_genUniqueNum++, m_gameData.currentBehaviourCount(), &row,
                                               PlayerCardOwnFunc::GenerateCardOwnFuncWithType(row), CardStatus::None,
                                               isFromDeck);
  PlayerCardDataList& list = ListOf(row.isDiceCard());
  // The binary search needs the list to be sorted already, so nothing else may append to it
  // directly. A card that ranks equal to others goes behind them, which keeps the order of
  // arrival.
  list.insert(std::upper_bound(list.begin(), list.end(), card, PlayerCardDataComparer()), card);
  if (row.isSpecialCard()) {
    // On the seat's own turn both timings are checked, first this one and then the general one.
    // The card is already in the list by then, so whatever the checks trigger finds it in the
    // hand.
    if (m_owner.IsTurnPlayer()) m_owner.CheckAddMpByTiming(AddMpTimingType::AddSpecialCardMyTurn);
    m_owner.CheckAddMpByTiming(AddMpTimingType::AddSpecialCard);
  }
  return card;
}

PlayerCardDataList PlayerActionCardHand::GenerateAllCardsList() const {
  PlayerCardDataList cards;
  cards.reserve(totalOwnCardCount());
  cards.insert(cards.end(), m_normalCards.begin(), m_normalCards.end());
  cards.insert(cards.end(), m_specialCards.begin(), m_specialCards.end());
  return cards;
}

std::vector<const PlayerActionCardHand::CardRow*> PlayerActionCardHand::GenerateCardTableDataListAll() const {
  std::vector<const CardRow*> rows;
  for (const PlayerCardDataPtr& card : GenerateAllCardsList()) rows.push_back(card->tableData);
  return rows;
}

PlayerCardDataPtr PlayerActionCardHand::FindOwnPlayerCardWithPredicate(const CardTest& test) const {
  // std::cref hands the test on by reference, which avoids copying the std::function for the
  // search.
  PlayerCardDataPtr card = FindFirst(m_normalCards, std::cref(test));
  return card ? card : FindFirst(m_specialCards, std::cref(test));
}

PlayerCardDataPtr PlayerActionCardHand::FindOwnPlayerCardWithID(uint32_t cardID, int uniqueNumber) const {
  return FindOwnPlayerCardWithPredicate(
      [=](const PlayerCardData& card) { return IsCopyOf(card, cardID, uniqueNumber); });
}

PlayerCardDataPtr PlayerActionCardHand::FindOwnPlayerCardWithType(CardAction action, bool isNormalCard) const {
  return FindFirst(isNormalCard ? m_normalCards : m_specialCards,
                   [&](const PlayerCardData& card) { return card.tableData->action == action; });
}

PlayerCardDataList PlayerActionCardHand::FindOwnPlayerCardsWithPredicate(const CardTest& test) const {
  return FindAll(GenerateAllCardsList(), std::cref(test));
}

PlayerCardDataList PlayerActionCardHand::FindOwnPlayerCardsWithTuples(
    std::span<const std::pair<uint32_t, int>> cards) const {
  // Both halves must match exactly. Unlike in the lookup by id, a number of 0 is no wildcard here
  // and finds nothing.
  return FindOwnPlayerCardsWithPredicate(
      [&](const PlayerCardData& card) { return Contains(cards, std::pair(card.id(), card.uniqueNumber)); });
}

bool PlayerActionCardHand::HasPlayerCardWithID(uint32_t cardID, int uniqueNumber) const {
  return FindOwnPlayerCardWithID(cardID, uniqueNumber) != nullptr;
}

bool PlayerActionCardHand::HasPlayerCardWithType(CardAction action) const {
  return FindOwnPlayerCardWithType(action, true) || FindOwnPlayerCardWithType(action, false);
}

int PlayerActionCardHand::CountCards(const CardTest& test) const {
  return Count(FindOwnPlayerCardsWithPredicate(test));
}

int PlayerActionCardHand::GetCountDiceCards() const {
  // Looks at both lists and asks the table row for dice numbers, so the answer need not equal
  // normalCardCount().
  return CountCards([](const PlayerCardData& card) { return card.tableData->GetDiceNumbersTypeApplied().has_value(); });
}

PlayerCardDataPtr PlayerActionCardHand::FindProperShieldCardData() const {
  constexpr int kCertain = 100;
  PlayerCardDataPtr best;
  for (const PlayerCardDataPtr& card : m_specialCards) {
    if (card->tableData->action != CardAction::Shield) continue;
    if (card->tableData->probability >= kCertain) return card;
    // The strict comparison keeps the earlier card on a tie. With chances of 30, 60 and 60 the
    // first 60 wins, while a chance of 100 or more ends the search at once.
    if (!best || card->tableData->probability > best->tableData->probability) best = card;
  }
  // A GoldShield is offered only when no Shield is held, however low that Shield's chance is.
  return best ? best : FindOwnPlayerCardWithType(CardAction::GoldShield);
}

PlayerCardDataPtr PlayerActionCardHand::FindProperExitPrisonCardData() const {
  // PrisonerDestroy is preferred over ExitPrison. Both lookups use the default argument and so
  // search only the special cards.
  PlayerCardDataPtr card = FindOwnPlayerCardWithType(CardAction::PrisonerDestroy);
  return card ? card : FindOwnPlayerCardWithType(CardAction::ExitPrison);
}

int PlayerActionCardHand::GetMaxDamageHeroSuitCardValue() const {
  int most = -1;
  for (const PlayerCardDataPtr& card : m_specialCards) most = std::max(most, StoredDamageOf(*card));
  return most;
}

PlayerCardDataPtr PlayerActionCardHand::FindMaxDamageHeroSuitCard() const {
  const int most = GetMaxDamageHeroSuitCardValue();
  // Without this check, -1 would match the first special card that has no hero suit.
  if (most < 0) return nullptr;
  return FindFirst(m_specialCards, [&](const PlayerCardData& card) { return StoredDamageOf(card) == most; });
}

std::string PlayerActionCardHand::GetCardLog() const {
  std::string log;
  for (const PlayerCardDataPtr& card : GenerateAllCardsList()) log += card->ToDescString();
  return log.empty() ? "Empty" : log;
}

uint32_t PlayerActionCardHand::GetPlayerCardIDRandomOneOnlyNormalOrSpecial(bool isNormalCard) {
  // The card is only picked and stays in the hand; the caller gets its id.
  const PlayerCardDataList picked = DrawAtMost(ListOf(isNormalCard), 1, m_gameData);
  return picked.empty() ? 0 : picked.front()->id();
}

std::vector<uint32_t> PlayerActionCardHand::PickRandomCardIDs(int count) {
  std::vector<uint32_t> ids;
  // The cards differ, but their ids may repeat when the hand holds several copies of one card.
  for (const PlayerCardDataPtr& card : DrawAtMost(GenerateAllCardsList(), count, m_gameData)) ids.push_back(card->id());
  return ids;
}

CardOwnFuncApplyResultList PlayerActionCardHand::OnOwnEventApplyPostTurnEnd(const Player& turnPlayer,
                                                                            bool isOneMoreTurn) {
  return TellHeldCards(m_owner, [&](PlayerCardOwnFunc& func, const HeldCardEvent& event) {
    return func.OnEventApplyPostTurnEnd(event, turnPlayer, isOneMoreTurn);
  });
}

CardOwnFuncApplyResultList PlayerActionCardHand::OnOwnEventApplyEscapePrisonByDice(const Player& escapePlayer) {
  return TellHeldCards(m_owner, [&](PlayerCardOwnFunc& func, const HeldCardEvent& event) {
    return func.OnEventApplyEscapePrisonByDice(event, escapePlayer);
  });
}

CardOwnFuncApplyResultList PlayerActionCardHand::OnOwnEvenyApplyEnemyLevelUp() {
  return TellHeldCards(m_owner, [](PlayerCardOwnFunc& func, const HeldCardEvent& event) {
    return func.OnEventApplyEnemyLevelUp(event);
  });
}

}  // namespace orvane::rules
