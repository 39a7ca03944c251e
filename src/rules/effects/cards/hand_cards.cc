// Cards that take, give or rewrite cards.

#include <algorithm>

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/hand_refills.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_hand_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/player_card_data.h"

namespace orvane::rules {
namespace {

// Names for the bool that the hand's methods take: true picks normal cards, false picks special
// ones.
constexpr bool kDiceCards = true;
constexpr bool kSpecialCards = false;

void UsePlayerCard_ShuffleCards(const CardPlay& play) {
  // The card being played is handed to the shuffle along with the request to renew the hand.
  play.response.addCards = play.user.ShuffleAllCards(*play.response.cardUseData->cardData);
}

void UsePlayerCard_Burn(const CardPlay& play) {
  play.response.removeCards = DiscardAtRandom(*play.target, play.Value());
}

/// A thief with a full hand still takes the cards away.
template <class Pick>
void Steal(const CardPlay& play, Pick takeOne) {
  // Takes up to the card's value, one card at a time, and stops as soon as the target has nothing
  // left that fits. With a value of 2 and one fitting card, one is stolen.
  for (int i = 0; i < play.Value(); ++i) {
    const PlayerCardDataPtr stolen = takeOne(play.target->cardHand);
    if (!stolen) return;
    play.response.removeCards.push_back(stolen);
    // The thief gets a new card with the same id, not the stolen object. When it cannot be added,
    // removeCards ends up longer than addCards.
    if (auto card = play.user.AddPlayerCard(stolen->id())) play.response.addCards.push_back(card);
  }
}

void UsePlayerCard_CardSteal(const CardPlay& play) {
  Steal(play, [](PlayerActionCardHand& hand) { return hand.RemovePlayerCardRandomOne(); });
}

void UsePlayerCard_SpecialSteal(const CardPlay& play) {
  Steal(play, [](PlayerActionCardHand& hand) { return hand.RemovePlayerCardRandom(kSpecialCards); });
}

// The target keeps the card; only its id is read. Special cards are tried first, and an id of 0
// means there was none, so a normal card is tried next.
void UsePlayerCard_CopyEnemyOneCard(const CardPlay& play) {
  uint32_t id = play.target->cardHand.GetPlayerCardIDRandomOneOnlyNormalOrSpecial(kSpecialCards);
  if (id == 0) id = play.target->cardHand.GetPlayerCardIDRandomOneOnlyNormalOrSpecial(kDiceCards);
  if (auto copy = play.user.AddPlayerCard(id)) play.response.addCards.push_back(copy);
}

void UsePlayerCard_GiveCards(const CardPlay& play) {
  // Read in a statement of its own because the cards are added inside the call below, and C++ does
  // not fix the order in which arguments are evaluated.
  const int cardsBefore = play.target->cardHand.totalOwnCardCount();
  const auto& ids = play.card.listActionIntValues;
  // Offers only as many ids as the target has room for, from the front of the list: 4 ids with 2
  // free slots give the first 2.
  const auto offered = std::span(ids).first(std::min(Count(ids), play.target->cardHand.GetLeftCardSlotCount()));
  play.ReportShared<PlayerActionCardSpecialArg_GiveCards>(play.target, cardsBefore,
                                                          AddListedCards(*play.target, offered));
}

// Fills each free slot of the target with copies of one card, and reports with the same record as
// GiveCards.
void UsePlayerCard_GiveCardFull(const CardPlay& play) {
  const int cardsBefore = play.target->cardHand.totalOwnCardCount();
  const PlayerCardDataList added =
      AddCopies(*play.target, play.CardNamed(play.Value()), play.target->cardHand.GetLeftCardSlotCount());
  play.ReportShared<PlayerActionCardSpecialArg_GiveCards>(play.target, cardsBefore, added);
}

/// Fills the target's hand from the card's groups; a full hand loses its special cards to make room.
void UsePlayerCard_MakePill(const CardPlay& play) {
  PlayerActionCardHand& hand = play.target->cardHand;
  const int cardsBefore = hand.totalOwnCardCount();
  PlayerCardDataList removed;
  // Special cards go only when no slot is free. A full hand of dice loses nothing, so the draw
  // below is then asked for 0 cards.
  if (hand.GetLeftCardSlotCount() == 0) removed = hand.RemovePlayerCardsDicesOrSpecialAll(kSpecialCards);
  // Counted between the removal and the refill, so the record can show the hand before, after the
  // loss and after the gain.
  const int cardsKept = hand.totalOwnCardCount();

  const std::vector<uint32_t> groups(play.card.listActionIntValues.begin(), play.card.listActionIntValues.end());
  // The free slots are counted again here, so those vacated by the special cards are filled as
  // well.
  const auto pills = play.cards().GetRandomCardIDsByGroupIDs(groups, hand.GetLeftCardSlotCount(), play.game);
  // The ids are copied into a signed list, the element type passed to AddListedCards; the
  // temporary lives until that call is over.
  const PlayerCardDataList added = AddListedCards(*play.target, std::vector<int32_t>(pills.begin(), pills.end()));
  play.Report<PlayerActionCardSpecialArg_MakePill>(cardsBefore, removed, cardsKept, added);
}

// Shared end of the three cards below, which differ only in what they take out of the hand first.
// Three cards removed bring three plain dice.
void ReplaceWithPlainDice(const CardPlay& play, PlayerCardDataList removed) {
  play.response.addCards = AddCopies(*play.target, play.cards().defaultCardData, Count(removed));
  // Moved last, because the line above still needs the number of cards in the list.
  play.response.removeCards = std::move(removed);
}

void UsePlayerCard_ChangeDiceCardsToRandom(const CardPlay& play) {
  ReplaceWithPlainDice(play, play.target->cardHand.RemovePlayerCardsDicesOrSpecialAll(kDiceCards));
}

void UsePlayerCard_ChangeSpecialCardsToRandom(const CardPlay& play) {
  ReplaceWithPlainDice(play, play.target->cardHand.RemovePlayerCardsDicesOrSpecialAll(kSpecialCards));
}

void UsePlayerCard_ChangeAllCardsToRandom(const CardPlay& play) {
  ReplaceWithPlainDice(play, play.target->cardHand.RemovePlayerCardsAll());
}

/// Confiscates special cards, each at the cost of a point of AP, and marches the target off to the user's fort.
void UsePlayerCard_SuddenCheck(const CardPlay& play) {
  // The replacement comes from the card's second value text; text that is not a number counts as
  // 0. Without a replacement the card ends before the target has lost anything.
  const tables::ActionCardData* replacement = play.CardNamed(Parse<int>(play.card.actionValues2).value_or(0));
  if (!replacement) return;
  Player& target = *play.target;
  // Taken before the confiscation, since the record shows the hand as it was.
  const auto handBefore = target.cardHand.GenerateCardTableDataListAll();

  int count = target.cardHand.specialCardCount();
  // A value of 0 sets no limit. With 3 special cards, a value of 2 takes 2, while 0 takes all 3.
  if (play.Value() != 0) count = std::min(count, play.Value());
  PlayerCardDataList removed;
  while (Count(removed) < count) removed.push_back(target.cardHand.RemovePlayerCardRandom(kSpecialCards));
  const auto added = AddCopies(target, replacement, std::min(count, target.cardHand.GetLeftCardSlotCount()));

  // One point of AP goes for each card taken, so 2 cards mean a change of -2. The record gets what
  // AddAp returns, and AP is left alone when no card was taken.
  const int addedAp = removed.empty() ? 0 : target.AddAp(-Count(removed));
  // A target already in the fort stays where it is, and the record carries a null teleport.
  const TeleportResultPtr arrest = IsJailedInEnemyFort(target) ? nullptr : Send(target, play.user.BasecampBlockId);
  play.Report<PlayerActionCardSpecialArg_SuddenCheck>(handBefore, removed, added, addedAp, arrest);
}

/// Turns the target's special cards into one card; a hand without any is filled with another.
void UsePlayerCard_EgoRunaway(const CardPlay& play) {
  const tables::ActionCardData* replacement = play.CardNamed(play.Value());
  const tables::ActionCardData* filler = play.CardNamed(play.Value2());
  // Both cards are looked up before the hand is touched, so an unknown one leaves the target as it
  // was.
  if (!replacement || !filler) return;

  PlayerActionCardHand& hand = play.target->cardHand;
  const PlayerCardDataList dice = hand.normalCards();
  const PlayerCardDataList removed = hand.RemovePlayerCardsDicesOrSpecialAll(kSpecialCards);
  const PlayerCardDataList replaced = AddCopies(*play.target, replacement, Count(removed));
  // Exactly one of the two lists can be filled. Two special cards removed give 2 replacements and
  // no filler; none removed with 3 slots free gives 3 fillers.
  const PlayerCardDataList filled = AddCopies(*play.target, filler, removed.empty() ? hand.GetLeftCardSlotCount() : 0);
  play.Report<PlayerActionCardSpecialArg_EgoRunaway>(replacement, filler, dice, replaced, removed, filled);
}

/// Every card of both hands becomes the first card named, and a hand with room gets the second besides.
void UsePlayerCard_EgoDuel(const CardPlay& play) {
  struct Rearming {
    PlayerCardDataList removed, changed, added;
  };
  const auto rearm = [&](Player& player) {
    Rearming hand{.removed = player.cardHand.RemovePlayerCardsAll()};
    hand.changed = AddCopies(player, play.CardNamed(play.Value(0)), Count(hand.removed));
    // Tests the size of the hand before it was emptied. With a maximum of 5, a hand of 4 becomes 4
    // changed cards plus 1 added, while a hand of 5 gets no extra.
    const bool hadRoom = Count(hand.removed) < player.cardHand.maxHandCardCount();
    hand.added = AddCopies(player, play.CardNamed(play.Value(1)), hadRoom ? 1 : 0);
    return hand;
  };
  const Rearming mine = rearm(play.user);
  const Rearming theirs = rearm(*play.target);
  play.Report<PlayerActionCardSpecialArg_EgoDuel>(mine.changed, mine.removed, mine.added, theirs.changed,
                                                  theirs.removed, theirs.added);
}

/// Both start over in each other's fort with nothing but plain dice, on a board of attack blocks.
void UsePlayerCard_RussianRoulette(const CardPlay& play) {
  Player& user = play.user;
  Player& target = *play.target;
  UsePlayerCardRequestArg_RussianRoulette roulette;
  // Each hand is emptied before its dice are dealt, so the removed lists hold only the old cards.
  roulette.OwnerHandRemoveCardList = user.cardHand.RemovePlayerCardsAll();
  roulette.EnemyRemoveCardList = target.cardHand.RemovePlayerCardsAll();
  roulette.OwnerHandAddCardList = AddCopies(user, play.cards().defaultCardData, user.cardHand.maxHandCardCount());
  roulette.EnemyHandAddCardList = AddCopies(target, play.cards().defaultCardData, user.cardHand.maxHandCardCount());

  // Each player is sent to the other's base camp. The two checks differ: the user is tested with
  // IsInPrison, the target with IsJailedInEnemyFort.
  if (!user.IsInPrison()) roulette.OwnerTeleportResult = Send(user, target.BasecampBlockId);
  if (!IsJailedInEnemyFort(target)) roulette.EnemyTeleportResult = Send(target, user.BasecampBlockId);
  // The blocks change only after both moves, so the players arrive while the board is still the
  // old one.
  play.board().ChangeAllBlocks(tables::BlockType::Attack, 1, {});
  play.Report<PlayerActionCardSpecialArg_RussianRoulette>(std::move(roulette));
}

}  // namespace

std::span<const CardEffect> HandCards() {
  using enum tables::CardAction;
  // All rows but DropCards dereference play.target and so need Aim::Target.
  static constexpr CardEffect kEffects[] = {
      {DropCards, Aim::None, UsePlayerCard_ShuffleCards},
      {Burn, Aim::Target, UsePlayerCard_Burn},
      {CardSteal, Aim::Target, UsePlayerCard_CardSteal},
      {SpecialSteal, Aim::Target, UsePlayerCard_SpecialSteal},
      {CopyEnemyOneCard, Aim::Target, UsePlayerCard_CopyEnemyOneCard},
      {GiveCards, Aim::Target, UsePlayerCard_GiveCards},
      {GiveCardFull, Aim::Target, UsePlayerCard_GiveCardFull},
      {MakePill, Aim::Target, UsePlayerCard_MakePill},
      {ChangeDiceCardsToRandom, Aim::Target, UsePlayerCard_ChangeDiceCardsToRandom},
      {ChangeSpecialCardsToRandom, Aim::Target, UsePlayerCard_ChangeSpecialCardsToRandom},
      {ChangeAllCardsToRandom, Aim::Target, UsePlayerCard_ChangeAllCardsToRandom},
      {SuddenCheck, Aim::Target, UsePlayerCard_SuddenCheck},
      {EgoRunaway, Aim::Target, UsePlayerCard_EgoRunaway},
      {EgoDuel, Aim::Target, UsePlayerCard_EgoDuel},
      {RussianRoulette, Aim::Target, UsePlayerCard_RussianRoulette},
  };
  return kEffects;
}

}  // namespace orvane::rules
