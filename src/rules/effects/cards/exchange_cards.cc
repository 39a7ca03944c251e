// Cards with which the two players trade AP, hit points, coins or hands.

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/events/card_hand_args.h"
#include "rules/events/card_stat_args.h"
#include "rules/events/player_card_data.h"

namespace orvane::rules {
namespace {

using Exchange = UsePlayerCardRequestArg_EgoMirror;

// Must match the length of kSwaps, because a kind is drawn below this number and used as an index
// there.
constexpr int kExchangeKinds = 4;
// Must not exceed kExchangeKinds: EgoMirror looks for this many different kinds and would
// otherwise never finish drawing.
constexpr int kMirrorExchanges = 2;

/// The values are how much each player's AP has changed.
Exchange SwapAp(Player& user, Player& target) {
  // Both values are copied before either player changes. They supply the second half of the swap
  // and the starting points for the differences returned.
  const CharValue mine = user.AP;
  const CharValue theirs = target.AP;
  // Base and additional parts cross over separately, so the split between them survives the swap.
  // A user whose total goes from 7 to 3 gets a MyAddValue of -4.
  user.AP.SetBase(theirs.BaseValue());
  user.AP.SetAdditionalAddValue(theirs.AdditionalValue());
  target.AP.SetBase(mine.BaseValue());
  target.AP.SetAdditionalAddValue(mine.AdditionalValue());
  return {.changeType = Exchange::ChangeType::AP,
          .MyAddValue = user.AP.Value() - mine.Value(),
          .EnemyAddValue = target.AP.Value() - theirs.Value()};
}

/// The values are the hit points that each player has now.
Exchange SwapHp(Player& user, Player& target) {
  // One saved number is enough, since the target's value is read before it is overwritten. Unlike
  // AP, the whole current value becomes the other player's base.
  const int mine = user.HP.Value();
  user.HP.SetBase(target.HP.Value());
  target.HP.SetBase(mine);
  return {.changeType = Exchange::ChangeType::HP, .MyAddValue = user.HP.Value(), .EnemyAddValue = target.HP.Value()};
}

// Empties both purses before filling either. With 100 coins against 40, the user's record shows 40
// added and 100 removed, and the enemy's shows the reverse.
Exchange SwapCoins(Player& user, Player& target) {
  const int mine = user.Coin;
  const int theirs = target.Coin;
  user.AddCoin(-mine);
  target.AddCoin(-theirs);
  user.AddCoin(theirs);
  target.AddCoin(mine);
  return {.changeType = Exchange::ChangeType::COIN,
          .MyAddValue = theirs,
          .MyRemoveValue = mine,
          .EnemyAddValue = mine,
          .EnemyRemoveValue = theirs};
}

/// The cards arrive as new ones, without the marks that they carried.
PlayerCardDataList HandOver(const PlayerCardDataList& cards, Player& receiver) {
  PlayerCardDataList received;
  for (const PlayerCardDataPtr& card : cards) received.push_back(receiver.cardHand.AddPlayerCard(*card->tableData));
  return received;
}

// Both hands are emptied before either is filled; otherwise the second removal would also sweep up
// the cards just handed over.
Exchange SwapHands(Player& user, Player& target) {
  const PlayerCardDataList mine = user.cardHand.RemovePlayerCardsAll();
  const PlayerCardDataList theirs = target.cardHand.RemovePlayerCardsAll();
  Exchange exchange{.changeType = Exchange::ChangeType::HAND};
  exchange.MyAddCards = HandOver(theirs, user);
  exchange.EnemyAddCards = HandOver(mine, target);
  return exchange;
}

void UsePlayerCard_APChange(const CardPlay& play) {
  // Equal totals end the card without a swap or a record. EgoMirror calls SwapAp directly and so
  // has no such check.
  if (play.user.AP.Value() == play.target->AP.Value()) return;
  const Exchange ap = SwapAp(play.user, *play.target);
  play.Report<PlayerActionCardSpecialArg_APChange>(ap.MyAddValue, ap.EnemyAddValue);
}

void UsePlayerCard_HPChange(const CardPlay& play) {
  const Exchange hp = SwapHp(play.user, *play.target);
  play.Report<PlayerActionCardSpecialArg_HPChange>(hp.MyAddValue, hp.EnemyAddValue);
}

void UsePlayerCard_ChangeCoins(const CardPlay& play) {
  const Exchange coins = SwapCoins(play.user, *play.target);
  play.Report<PlayerActionCardSpecialArg_ChangeCoins>(coins.MyAddValue, coins.MyRemoveValue, coins.EnemyAddValue,
                                                      coins.EnemyRemoveValue);
}

void UsePlayerCard_ChangeHands(const CardPlay& play) {
  // Both hands are listed first, because SwapHands empties them and its result holds only the
  // cards received.
  const PlayerCardDataList mine = play.user.cardHand.GenerateAllCardsList();
  const PlayerCardDataList theirs = play.target->cardHand.GenerateAllCardsList();
  const Exchange hands = SwapHands(play.user, *play.target);
  play.Report<PlayerActionCardSpecialArg_ChangeHands>(hands.MyAddCards, mine, hands.EnemyAddCards, theirs);
}

/// Two different exchanges; a kind that comes up again is drawn anew.
void UsePlayerCard_EgoMirror(const CardPlay& play) {
  constexpr Exchange (*kSwaps[kExchangeKinds])(Player&, Player&) = {SwapAp, SwapHp, SwapCoins, SwapHands};
  std::vector<int> kinds;
  std::vector<Exchange> exchanges;
  while (Count(kinds) < kMirrorExchanges) {
    const int kind = play.game.GetRandomNumber(0, kExchangeKinds);
    // A repeated kind costs a draw but no exchange. Draws of 2, 2 and 0 swap the coins, skip the
    // second 2, then swap AP.
    if (Contains(kinds, kind)) continue;
    kinds.push_back(kind);
    // Each exchange is carried out as soon as it is drawn, so the records stand in the order in
    // which they took effect.
    exchanges.push_back(kSwaps[kind](play.user, *play.target));
  }
  play.Report<PlayerActionCardSpecialArg_EgoMirror>(std::move(exchanges));
}

}  // namespace

std::span<const CardEffect> ExchangeCards() {
  using enum tables::CardAction;
  // Each function here dereferences play.target without a check, so each row needs Aim::Target.
  static constexpr CardEffect kEffects[] = {
      {APChange, Aim::Target, UsePlayerCard_APChange},       {HPChange, Aim::Target, UsePlayerCard_HPChange},
      {ChangeCoins, Aim::Target, UsePlayerCard_ChangeCoins}, {ChangeHands, Aim::Target, UsePlayerCard_ChangeHands},
      {EgoMirror, Aim::Target, UsePlayerCard_EgoMirror},
  };
  return kEffects;
}

}  // namespace orvane::rules
