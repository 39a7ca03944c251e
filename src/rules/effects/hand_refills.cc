/*
 * Refills a hand either with random dice of one direction or with cards listed by id. The two dice
 * functions share one drawing loop and differ only in the predicate they pass to it.
 */
#include "rules/effects/hand_refills.h"

#include "rules/player/player.h"

namespace orvane::rules {
namespace {

bool IsForwardDie(const tables::ActionCardData& card) {
  using enum tables::CardAction;
  // The sign of the first value gives a plain RollDice its direction; one with a value of 0 fits
  // neither predicate.
  if (card.action == RollDice) return card.enable && card.GetMultipleValue(0) > 0;
  return card.enable && (card.action == RollDiceDouble || card.action == RollDiceTriple || card.action == RollDicePlus);
}

bool IsBackwardDie(const tables::ActionCardData& card) {
  using enum tables::CardAction;
  if (card.action == RollDice) return card.GetMultipleValue(0) < 0;
  return card.action == RollDiceReverse || card.action == RollDiceDnR;
}

PlayerCardDataList AddRandomCards(Player& player, int count, bool (*fits)(const tables::ActionCardData&)) {
  PlayerCardDataList added;
  for (int i = 0; i < count; ++i) {
    // A draw that yields no card is skipped and not repeated, so the list can be shorter than
    // count.
    if (PlayerCardDataPtr card = player.AddPlayerCardRandomByPredicate(fits)) added.push_back(std::move(card));
  }
  return added;
}

}  // namespace

PlayerCardDataList AddForwardDiceCards(Player& player, int count) {
  return AddRandomCards(player, count, IsForwardDie);
}

PlayerCardDataList AddBackwardDiceCards(Player& player, int count) {
  return AddRandomCards(player, count, IsBackwardDie);
}

PlayerCardDataList AddListedCards(Player& player, std::span<const int32_t> cardIDs) {
  PlayerCardDataList added;
  for (const int32_t id : cardIDs) {
    // Cards are added in the order given, and an id listed twice is tried twice.
    if (PlayerCardDataPtr card = player.AddPlayerCard(static_cast<uint32_t>(id))) added.push_back(std::move(card));
  }
  return added;
}

}  // namespace orvane::rules
