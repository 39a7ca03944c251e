#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules/events/card_use_data.h"
#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::rules {

using tables::CardAction;

enum class CardUsingTiming { TurnNormal, TurnInPrison, MonsterAttack, PassiveAutoUse };
enum class CardHandStatus { Normal, BlockSpecialCard };

/// The cards that a seat holds: dice ("normal") cards and special ones, each list in display order.
/// Whatever walks both lists takes the dice cards first. A unique number of 0 stands for any copy of a card.
class PlayerActionCardHand {
 public:
  using CardRow = tables::ActionCardData;
  using CardTest = std::function<bool(const PlayerCardData&)>;

  PlayerActionCardHand(IGameData& gameData, Player& owner);

  const PlayerCardDataList& normalCards() const { return m_normalCards; }
  const PlayerCardDataList& specialCards() const { return m_specialCards; }
  int maxHandCardCount() const { return m_maxHandCardCount; }
  int normalCardCount() const { return static_cast<int>(m_normalCards.size()); }
  int specialCardCount() const { return static_cast<int>(m_specialCards.size()); }
  int totalOwnCardCount() const { return normalCardCount() + specialCardCount(); }
  int GetLeftCardSlotCount() const;
  bool CanAddPlayerCard() const { return totalOwnCardCount() < m_maxHandCardCount; }
  bool HasCardMaxCount() const { return !CanAddPlayerCard(); }

  /// These do not look at the hand's limit; Player::AddPlayerCard does.
  PlayerCardDataPtr AddPlayerCard(uint32_t cardID, bool isFromDeck = false);
  PlayerCardDataPtr AddPlayerCard(const CardRow& row, bool isFromDeck = false);

  PlayerCardDataList GenerateAllCardsList() const;
  std::vector<const CardRow*> GenerateCardTableDataListAll() const;
  PlayerCardDataPtr FindOwnPlayerCardWithID(uint32_t cardID, int uniqueNumber = 0) const;
  PlayerCardDataPtr FindOwnPlayerCardWithType(CardAction action, bool isNormalCard = false) const;
  PlayerCardDataPtr FindOwnPlayerCardWithPredicate(const CardTest& test) const;
  PlayerCardDataList FindOwnPlayerCardsWithPredicate(const CardTest& test) const;
  /// Each card that matches a pair of id and unique number, once.
  PlayerCardDataList FindOwnPlayerCardsWithTuples(std::span<const std::pair<uint32_t, int>> cards) const;
  bool HasPlayerCardWithID(uint32_t cardID, int uniqueNumber = 0) const;
  bool HasPlayerCardWithType(CardAction action) const;
  int CountCards(const CardTest& test) const;
  int CountCardsWithStatus(CardStatus status) const;
  int GetCountDiceCards() const;
  PlayerCardDataPtr FindProperShieldCardData() const;
  PlayerCardDataPtr FindProperExitPrisonCardData() const;
  PlayerCardDataPtr FindMaxDamageHeroSuitCard() const;
  /// -1 without a hero suit.
  int GetMaxDamageHeroSuitCardValue() const;
  std::string GetCardLog() const;

  /// 0 for an empty list. A list of one card takes no draw.
  uint32_t GetPlayerCardIDRandomOneOnlyNormalOrSpecial(bool isNormalCard);
  /// The ids of `count` different cards, a draw each; the whole hand without a draw when it holds no more.
  std::vector<uint32_t> PickRandomCardIDs(int count);

  /// Whether the card is held and not locked.
  bool CanUsePlayerCard(uint32_t cardID, int uniqueNumber = 0) const;
  bool CanUsePlayerCard(const PlayerCardDataPtr& card) const;
  /// Whether the player may choose such a card at this moment.
  bool CheckOwnCardUsable(CardUsingTiming timing, const CardRow& row) const;
  bool CheckOwnCardsUsable(CardUsingTiming timing) const;
  /// Whether a use of the held card of that id and number would be taken, a passive card's chance aside.
  bool CanPlayCard(const CardRow& row, int uniqueNumber) const;

  /// Null when the use is refused and nothing changed; otherwise the card is spent, even if the use failed.
  CardUseDataPtr UsePlayerCard(const CardRow& row, CardUsingTiming timing, int uniqueNumber = 0);
  /// Lets the first special card of that action fire by itself. Null when none is held or it does not fire.
  CardUseDataPtr UsePassiveCard(CardAction action);
  CardUseDataPtr UsePassiveCard(const PlayerCardDataPtr& card);

  bool RemovePlayerCard(const PlayerCardDataPtr& card);
  PlayerCardDataPtr RemovePlayerCardRandomOne();
  PlayerCardDataPtr RemovePlayerCardRandom(bool isNormalCard);
  PlayerCardDataPtr RemovePlayerCardLowestSortPriority();
  PlayerCardDataPtr RemovePlayerCardByPenalty();
  PlayerCardDataList RemovePlayerCardsDicesOrSpecialAll(bool isNormalCard);
  PlayerCardDataList RemovePlayerCardsAll();
  PlayerCardDataList RemovePlayerCardsByPredicate(const CardTest& test);

  void SetCardHandStatus(CardHandStatus status) { cardHandStatus = status; }
  /// `maxFrozen` counts the cards that are frozen already. Answers the newly frozen ones.
  PlayerCardDataList FreezeRandomCards(int maxFrozen);
  PlayerCardDataList TaintAllCards();
  PlayerCardDataPtr UnstableRandomCard();
  void ResetStatusAllCards();
  void DisableTaintAllCards() { ClearStatus(CardStatus::Tainted); }
  void DisableUnstableAllCards() { ClearStatus(CardStatus::Instable); }

  /// Events for the cards that act while they are held.
  CardOwnFuncApplyResultList OnOwnEventApplyPostTurnEnd(const Player& turnPlayer, bool isOneMoreTurn);
  CardOwnFuncApplyResultList OnOwnEventApplyEscapePrisonByDice(const Player& escapePlayer);
  CardOwnFuncApplyResultList OnOwnEvenyApplyEnemyLevelUp();

  CardHandStatus cardHandStatus = CardHandStatus::Normal;

 private:
  PlayerCardDataList& ListOf(bool isNormalCard) { return isNormalCard ? m_normalCards : m_specialCards; }
  PlayerCardDataPtr Take(PlayerCardDataPtr card);
  PlayerCardDataPtr DrawOneOf(const PlayerCardDataList& candidates);
  PlayerCardDataList PlayableCardsWithout(CardStatus status) const;
  void ClearStatus(CardStatus status);
  bool IsLocked(const CardRow& row) const;

  IGameData& m_gameData;
  Player& m_owner;
  PlayerCardDataList m_normalCards;
  PlayerCardDataList m_specialCards;
  int m_maxHandCardCount;
  int m_genUniqueNum = 1;
};

}  // namespace orvane::rules
