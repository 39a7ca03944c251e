/*
 * Makes the computer's choices of cards and purchases from a player's present state. Nothing is
 * changed or sent here; the caller gets a card or a list of card ids. The card functions first
 * filter the hand for the moment in question, then look for a die that suits the aim, and
 * otherwise leave it to chance. Special cards compete with dice by a coin toss.
 */
#include "match/avatar/behaviour/ai_choices.h"

#include <algorithm>

#include "client/toolbox/random_picks.h"
#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::match {
namespace {

using rules::CardUsingTiming;
using rules::PlayerCardDataList;
using rules::PlayerCardDataPtr;

/// A draw in [0, 1) that comes out at or above one half.
bool CoinToss() { return RandomFloat() >= 0.5f; }

/// The cards of a hand that can be played at one moment.
struct PlayableCards {
  PlayableCards(const rules::Player& player, CardUsingTiming timing) {
    const auto canSelect = [&](const PlayerCardDataPtr& card) {
      return player.cardHand.CheckOwnCardUsable(timing, *card->tableData);
    };
    dice = Filter(player.cardHand.normalCards(), canSelect);
    special = Filter(player.cardHand.specialCards(), canSelect);
  }

  // With only one kind in hand that kind is taken, and no toss is made. The toss decides only when
  // there are both.
  bool TossForSpecial() const { return !special.empty() && (dice.empty() || CoinToss()); }

  PlayerCardDataList dice;
  PlayerCardDataList special;
};

bool IsGoodBlock(const rules::Player& player, const rules::BlockInfo* block, bool isStupid) {
  using enum tables::BlockType;
  // A number that leads to no block counts as bad, like a trap.
  if (!block || block->Is(Trap) || (isStupid && block->Is(Attack))) return false;
  // A base camp is good only if it is the player's own.
  return !block->Is(BaseCamp) || player.IsPlayerBaseCampBlock(*block);
}

// One bad number is enough to reject a die: with 1, 2 and 3 on it and a trap two blocks ahead, it
// fails. A card without numbers is rejected first, because all_of holds for an empty list.
bool AlwaysEndsWell(const rules::Player& player, const rules::PlayerCardData& die, bool isStupid) {
  const rules::MapDataFile& map = player.gameData().mapData();
  const std::vector<int32_t> numbers = die.tableData->GetDiceNumbersTypeApplied().value_or(std::vector<int32_t>());
  return !numbers.empty() && std::ranges::all_of(numbers, [&](int32_t number) {
    return IsGoodBlock(player, map.FindBlock(map.GetNextBlockNumber(player.BlockNumber, number)), isStupid);
  });
}

}  // namespace

// The toss for a special card comes before any look at the board. A single die is returned
// unexamined, since there is nothing to weigh it against. Of several, the first in the hand that
// can only end well wins, and if there is none, chance decides.
PlayerCardDataPtr FindMoveCard(const rules::Player& player, bool isStupid) {
  const PlayableCards cards(player, CardUsingTiming::TurnNormal);
  if (cards.TossForSpecial()) return RandomPick(cards.special);
  if (cards.dice.size() == 1) return cards.dice.front();
  const PlayerCardDataPtr safe =
      FirstOrDefault(cards.dice, [&](const PlayerCardDataPtr& die) { return AlwaysEndsWell(player, *die, isStupid); });
  return safe ? safe : RandomPick(cards.dice);
}

PlayerCardDataPtr FindCorrectCard(const rules::Player& player, CardUsingTiming timing,
                                  const std::vector<int>& requireNumbers) {
  const PlayableCards cards(player, timing);
  // The numbers are the outer loop, so their order outranks that of the hand. With 6 and then 5
  // wanted, a die with a 6 is returned even if one with a 5 lies before it.
  for (const int number : requireNumbers) {
    for (const PlayerCardDataPtr& die : cards.dice) {
      if (die->tableData->IsHaveSameNumber(number)) return die;
    }
  }
  return RandomPick(cards.TossForSpecial() ? cards.special : cards.dice);
}

PlayerCardDataPtr FindBattleCard(const rules::Player& player, const std::vector<int>* winDiceNumbers, bool isStupid) {
  // Null and an empty list differ: null picks among the cards of an ordinary turn, an empty list
  // at random among those for a monster.
  if (!winDiceNumbers) return FindMoveCard(player, isStupid);
  return FindCorrectCard(player, CardUsingTiming::MonsterAttack, *winDiceNumbers);
}

std::vector<uint32_t> ChoosePurchase(const rules::Player& player, const DealerVisit& visit) {
  if (CoinToss()) return {};
  // Drops offers that are inactive, whose card is not in the table, or whose discounted price
  // exceeds the coins. A price equal to the coins is still affordable.
  const auto affordable = Filter(visit.offers, [&](const auto& offer) {
    const tables::ActionCardData* card = player.gameData().Tables().actionCardDataTable().FindCard(offer.cardID);
    return offer.isActive && card && rules::CalculateDiscountedCardPrice(card, visit.discountPercent) <= player.Coin;
  });
  if (affordable.empty()) return {};
  return {RandomPick(affordable).cardID};
}

}  // namespace orvane::match
