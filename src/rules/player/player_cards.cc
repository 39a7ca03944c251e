/*
 * Fills the player's hand, either by drawing from cardDeck or by granting a card ID directly.
 * Grants by ID meet in AddPlayerCard, which answers null for ID 0 or a full hand, so callers must
 * expect null or a shorter list. Cards drawn here are marked isFromDeck, and ShuffleAllCards later
 * reads that mark to settle what happens to the deck.
 */
#include "core/lists.h"
#include "rules/board/draw_in_order.h"
#include "rules/engine/game_data.h"
#include "rules/engine/tutorial_data.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"

// Drawing and gaining cards.
namespace orvane::rules {

PlayerCardDataList Player::FirstDrawCards(bool isFirstTurn, bool isTutorialGame) {
  if (!isTutorialGame) {
    // With a table value of 4 the opener draws 4 cards and the other player 3.
    const int count =
        m_gameData.Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::INIT_PLAYER_CARD_COUNT);
    // The others make up for it with the card of their first turn, which the opener does not get.
    return DrawPlayerCards(isFirstTurn ? count : count - 1);
  }
  // In a tutorial only the opener gets a card here: the scripted one, or a single draw when no
  // flow is found.
  if (!isFirstTurn) return {};
  const TutorialInGameData* tutorial = m_gameData.tutorialData();
  const tables::TutorialFlow* opening = tutorial ? tutorial->FindFlowDataWithBehaviourCount(1) : nullptr;
  if (!opening) return DrawPlayerCards(1);
  const PlayerCardDataPtr card = AddPlayerCard(opening->turnTakeCardID);
  return card ? PlayerCardDataList{card} : PlayerCardDataList{};
}

PlayerCardDataList Player::DrawPlayerCards(int count) {
  PlayerCardDataList cards;
  for (const uint32_t id : cardDeck.DrawCards(count)) cards.push_back(cardHand.AddPlayerCard(id, /*isFromDeck=*/true));
  return cards;
}

// The deck is asked before the hand is checked, so a draw is made even if the hand turns out to be
// full.
PlayerCardDataPtr Player::DrawPlayerCard() {
  const uint32_t id = cardDeck.DrawCard();
  return id != 0 && cardHand.CanAddPlayerCard() ? cardHand.AddPlayerCard(id, /*isFromDeck=*/true) : nullptr;
}

PlayerCardDataPtr Player::AddPlayerCard(uint32_t cardID) {
  return cardID != 0 && cardHand.CanAddPlayerCard() ? cardHand.AddPlayerCard(cardID) : nullptr;
}

PlayerCardDataList Player::AddPlayerCards(const std::vector<uint32_t>& cardIDs) {
  PlayerCardDataList added;
  for (const uint32_t id : cardIDs) {
    if (PlayerCardDataPtr card = AddPlayerCard(id)) added.push_back(std::move(card));
  }
  return added;
}

PlayerCardDataPtr Player::AddPlayerCardRandomByPredicate(
    const std::function<bool(const tables::ActionCardData&)>& test) {
  return AddPlayerCard(m_gameData.Tables().actionCardDataTable().GetRandomCardIDByPredicate(test, m_gameData));
}

PlayerCardDataList Player::ShuffleAllCards(const PlayerCardData& shuffleCard) {
  // The hand is counted as it is emptied: 4 cards removed lead to 5 drawn.
  const int held = Count(cardHand.RemovePlayerCardsAll());
  if (shuffleCard.isFromDeck) cardDeck.RemoveCardFromDeck(shuffleCard.id());
  cardDeck.ResetDeck();
  return DrawPlayerCards(held + 1);
}

// Null means that no lucky card was played. A result without addBonusCard means that its use
// failed or the bonus found no room.
CardUseDataWithBonusPtr Player::CheckAndAddBonusCard(const PlayerCardDataList& gainedCards) {
  const PlayerCardDataList candidates =
      Filter(gainedCards, [](const PlayerCardDataPtr& card) { return card && card->tableData->isSpecialCard(); });
  if (candidates.empty()) return nullptr;
  const CardUseDataPtr use = cardHand.UsePassiveCard(CardAction::LuckyCard);
  if (!use) return nullptr;
  auto lucky = std::make_shared<CardUseDataWithBonus>(*use);
  if (use->isUseSuccess() && cardHand.CanAddPlayerCard()) {
    // front() relies on the early return for empty candidates.
    lucky->addBonusCard = AddPlayerCard(DrawAtMost(candidates, 1, m_gameData).front()->id());
  }
  return lucky;
}

int Player::GetDiceNumber(const tables::ActionCardData& diceCard) { return diceCard.GetDiceNumber(m_gameData); }

}  // namespace orvane::rules
