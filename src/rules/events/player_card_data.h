#pragma once

#include <string>
#include <utility>

#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::rules {

/// Marks that status effects lay on a card in the hand; the members are bit flags.
enum class CardStatus { None = 0, Freezed = 1, Tainted = 2, Instable = 4 };

/// One card in a hand. Copies of the same card differ in their unique number.
struct PlayerCardData {
  PlayerCardData(int uniqueNumber, uint32_t createdBehaviourCount, const tables::ActionCardData* tableData,
                 PlayerCardOwnFuncPtr ownFunc, CardStatus cardStatus, bool isFromDeck)
      : uniqueNumber(uniqueNumber),
        createdBehaviourCount(createdBehaviourCount),
        tableData(tableData),
        ownFunc(std::move(ownFunc)),
        cardStatus(cardStatus),
        isFromDeck(isFromDeck) {}

  uint32_t id() const { return tableData->id; }
  bool IsSameCard(const PlayerCardData& other) const {
    return id() == other.id() && uniqueNumber == other.uniqueNumber;
  }
  bool HasStatus(CardStatus status) const { return (static_cast<int>(cardStatus) & static_cast<int>(status)) != 0; }
  void SetStatus(CardStatus status, bool isOn);
  /// A short form for logs, such as "(12:[Attack]-F)".
  std::string ToDescString() const;

  int uniqueNumber = 0;
  uint32_t createdBehaviourCount = 0;
  const tables::ActionCardData* tableData = nullptr;
  PlayerCardOwnFuncPtr ownFunc;  // the passive function of the few cards that have one
  CardStatus cardStatus = CardStatus::None;
  bool isFromDeck = false;
};

/// The order of a hand: higher sort priority first, then the older card.
struct PlayerCardDataComparer {
  bool operator()(const PlayerCardDataPtr& lhs, const PlayerCardDataPtr& rhs) const;
};

}  // namespace orvane::rules
