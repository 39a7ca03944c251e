/*
 * Flips the status flags of a hand card, prints the card for logs and orders hands by table
 * priority.
 */
#include "rules/events/player_card_data.h"

#include <fmt/format.h>

#include "core/enum.h"
#include "rules/player/card_own_func.h"

namespace orvane::rules {

void PlayerCardData::SetStatus(CardStatus status, bool isOn) {
  // Clearing the bits first serves both cases: from Freezed and Tainted (3), Tainted off gives 1,
  // and on again gives 3.
  const int others = ToUnderlying(cardStatus) & ~ToUnderlying(status);
  cardStatus = static_cast<CardStatus>(isOn ? others | ToUnderlying(status) : others);
}

std::string PlayerCardData::ToDescString() const {
  std::string text = fmt::format("({}:[{}]", uniqueNumber, tableData ? tableData->cheatKeyword : "null");
  if (HasStatus(CardStatus::Freezed)) text += "-F";
  if (HasStatus(CardStatus::Tainted)) text += "-T";
  if (HasStatus(CardStatus::Instable)) text += "-U";
  if (ownFunc) text += ownFunc->ToDescString();
  return text + ")";
}

bool PlayerCardDataComparer::operator()(const PlayerCardDataPtr& lhs, const PlayerCardDataPtr& rhs) const {
  // A null pointer sorts before a card and two nulls tie, which keeps the order strict; real cards
  // need their tableData.
  if (!lhs || !rhs) return !lhs && rhs;
  if (lhs->tableData->sortPriority != rhs->tableData->sortPriority)
    return lhs->tableData->sortPriority > rhs->tableData->sortPriority;
  return lhs->uniqueNumber < rhs->uniqueNumber;
}

}  // namespace orvane::rules
