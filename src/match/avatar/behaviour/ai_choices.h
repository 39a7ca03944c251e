#pragma once

#include <vector>

#include "match/avatar/behaviour/player_behaviour.h"
#include "rules/player/card_hand.h"

// How the computer chooses. It never draws from the match's generator: its choices reach the rules as messages.
namespace orvane::match {

/// The card of an ordinary turn; a die that can only end well is preferred. A stupid player also shuns attack blocks.
rules::PlayerCardDataPtr FindMoveCard(const rules::Player& player, bool isStupid);
/// A die with one of the numbers, the earlier the better, or else any card that can be played.
rules::PlayerCardDataPtr FindCorrectCard(const rules::Player& player, rules::CardUsingTiming timing,
                                         const std::vector<int>& requireNumbers);
/// The card against a block's monster: as `FindCorrectCard` with the numbers that win, or without word of them as on an
/// ordinary turn.
rules::PlayerCardDataPtr FindBattleCard(const rules::Player& player, const std::vector<int>* winDiceNumbers,
                                        bool isStupid);
/// Half of the time one card that the player can pay for, and otherwise none.
std::vector<uint32_t> ChoosePurchase(const rules::Player& player, const DealerVisit& visit);

}  // namespace orvane::match
