// The dice, and the cards that make dice.

#include <algorithm>

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/hand_refills.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/card_hand_args.h"
#include "rules/events/player_card_data.h"

namespace orvane::rules {
namespace {

/// Only rolls; the requests that follow turn the number into a move.
void UsePlayerCard_RollDice(const CardPlay& play) {
  // Six roll actions in the table below share this function, so whatever sets them apart has to
  // come from the card passed on here.
  play.response.diceResult = CreateUsePlayerCardDiceResult(play.user, play.card);
}

void UsePlayerCard_GenDice(const CardPlay& play) {
  play.response.addCards = AddForwardDiceCards(play.user, play.Value());
}

// Makes as many cards as the hand has free slots, where GenDice takes its number from the card's
// value.
void UsePlayerCard_GenDiceReverse(const CardPlay& play) {
  play.response.addCards = AddBackwardDiceCards(play.user, play.user.cardHand.GetLeftCardSlotCount());
}

void UsePlayerCard_GenDiceSpecified(const CardPlay& play) {
  play.response.addCards = AddListedCards(play.user, play.card.listActionIntValues);
}

void UsePlayerCard_ChangeInvDice(const CardPlay& play) {
  PlayerActionCardHand& hand = play.user.cardHand;
  const PlayerCardDataList removed = hand.RemovePlayerCardsDicesOrSpecialAll(/*isNormalCard=*/true);
  // Free slots are counted after the removal, so the slots just vacated count as room. With 3 dice
  // removed and 4 slots then free, 3 backward dice are made.
  const int count = std::min(Count(removed), hand.GetLeftCardSlotCount());
  play.ReportOnUser<PlayerActionCardSpecialArg_ChangeInvDice>(removed, AddBackwardDiceCards(play.user, count));
}

void UsePlayerCard_ChangeOneCardToSpecialCard(const CardPlay& play) {
  const PlayerCardDataList dice = Filter(play.user.cardHand.normalCards(), [](const PlayerCardDataPtr& card) {
    return RollsDice(card->tableData->action);
  });
  if (dice.empty()) return;
  // The number serves as an index, so the upper bound must be exclusive. The check above keeps the
  // range from being empty.
  const PlayerCardDataPtr& die = dice[play.game.GetRandomNumber(0, Count(dice))];
  // The die is reported as removed only once the hand has given it up; a refusal ends the card
  // with no record.
  if (!play.user.cardHand.RemovePlayerCard(die)) return;
  play.response.removeCards.push_back(die);

  // Only function cards that are enabled and have a nonzero createGrade can be drawn.
  const auto candidates =
      Filter(play.cards().FunctionCardList, [](const auto* card) { return card->enable && card->createGrade != 0; });
  const uint32_t id = play.cards().GetRandomCardIDByList(candidates, play.game);
  // A null card is left out of the report, while the die stays removed.
  if (auto card = play.user.AddPlayerCard(id)) play.response.addCards.push_back(card);
}

}  // namespace

std::span<const CardEffect> DiceCards() {
  using enum tables::CardAction;
  // The returned span only points at this array, so the array must be static to outlive the call.
  static constexpr CardEffect kEffects[] = {
      {RollDice, Aim::None, UsePlayerCard_RollDice},
      {RollDiceDouble, Aim::None, UsePlayerCard_RollDice},
      {RollDiceReverse, Aim::None, UsePlayerCard_RollDice},
      {RollDiceDnR, Aim::None, UsePlayerCard_RollDice},
      {RollDiceTriple, Aim::None, UsePlayerCard_RollDice},
      {RollDicePlus, Aim::None, UsePlayerCard_RollDice},
      {GenDice, Aim::None, UsePlayerCard_GenDice},
      {GenDiceReverse, Aim::None, UsePlayerCard_GenDiceReverse},
      {GenDiceSpecified, Aim::None, UsePlayerCard_GenDiceSpecified},
      {ChangeInvDice, Aim::None, UsePlayerCard_ChangeInvDice},
      {ChangeOneCardToSpecialCard, Aim::None, UsePlayerCard_ChangeOneCardToSpecialCard},
  };
  return kEffects;
}

}  // namespace orvane::rules
