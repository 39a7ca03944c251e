/*
 * Shows the cards that change a hand: drawing, burning, stealing, peeking, giving, replacing and
 * trading. The lists of removed and added cards come from the rules' answer, and cards generally
 * leave a hand before new ones enter it. Much of the branching depends on isLocalPlayer: a local
 * player sees the change in the hand itself, while an opponent's hidden hand gets an animation on
 * the peek panel or a label over the figure. ShowShop differs in that it first asks for a choice,
 * sends it, and shows what the second answer says.
 */
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "match/flow/cards/card_presentation.h"
#include "match/hud/head/game_player_info_3d.h"
#include "rules/events/requests.h"

namespace orvane::match {
namespace {

/// How long a label stands in for what the opponent does to a hidden hand.
constexpr float kHiddenHandSeconds = 2;
// Used only when the target is an opponent.
constexpr float kPauseAfterPeek = 0.2f;
constexpr float kPauseAfterFilling = 1;

/// Keeps a label over the player while something else is shown.
Routine Labelled(GamePlayer& player, StateType label, Routine meanwhile) {
  // The label is up for exactly as long as the routine takes, so the caller sets its duration by
  // choosing what to pass.
  player.PlayerInfo3D->PlayerStateUi->ShowSelecting(label);
  co_await std::move(meanwhile);
  player.PlayerInfo3D->PlayerStateUi->HideSelecting(label);
}

// Turns a Wait into a Routine, the type Labelled takes; the Wait is moved into the coroutine,
// which keeps it until it is done.
Routine WaitOut(Wait wait) { co_await std::move(wait); }

// The routines are moved in one by one because a braced list would copy its elements.
Routine SideBySide(Routine first, Routine second) {
  std::vector<Routine> both;
  both.push_back(std::move(first));
  both.push_back(std::move(second));
  return Together(std::move(both));
}

/// The backs of the opponent's cards say nothing, so the band shows which ones burn.
Routine RevealBurning(GamePlayer& owner, rules::PlayerCardDataList cards) {
  if (!owner.isLocalPlayer)
    co_await Completion(
        [&](Action done) { show::PeekPanel(*owner.game).ShowBurnAnimation(show::RowsOf(cards), done); });
}

}  // namespace

Routine CardPresentation::ShowNewCards() {
  using enum tables::CardAction;
  // GenDiceSpecified alone asks for its cards to be added unsorted.
  CardAddStatus style = m_card.action == GenDiceSpecified ? CardAddStatus::NormalAddNoSort : CardAddStatus::NormalAdd;
  // DropCards empties the whole hand without looking at removeCards; the other actions take away
  // only the cards listed there.
  if (m_card.action == DropCards) {
    style = CardAddStatus::QuickDraw;
    co_await LoseHand(m_user);
  } else {
    co_await LoseCards(m_user, m_response->removeCards, RemoveCardReason::None);
  }
  co_await GainCards(m_user, m_response->addCards, style);
}

Routine CardPresentation::ShowBurn(Cards burnt) {
  CameraOn(m_target);
  if (burnt.empty()) {
    // The message speaks of the enemy, so a local target with no cards gets the camera move and no
    // text.
    if (!m_target.isLocalPlayer) co_await Explain("InfoEnemyHasNoCards");
    co_return;
  }
  // Awaited before the burn, so an opponent's cards are revealed while they are still in the hand.
  co_await RevealBurning(m_target, burnt);
  co_await show::Burn(m_target, burnt);
}

Routine CardPresentation::ShowSteal() {
  // Checked before the camera and the effect, so a theft that finds nothing shows only the
  // message.
  if (m_response->removeCards.empty()) {
    co_await Explain("InfoEnemyHasNoSpecialCards");
    co_return;
  }
  CameraOn(m_target);
  co_await show::Effect(m_target, firstEffect());
  co_await LoseCards(m_target, m_response->removeCards, RemoveCardReason::BySteal);
  co_await RevealBurning(m_target, m_response->removeCards);
  // What the target loses and what the user gains are separate lists. With two cards removed and
  // none added, the camera stays on the target.
  if (m_user.isLocalPlayer && !m_response->addCards.empty()) CameraOn(m_user);
  co_await GainCards(m_user, m_response->addCards, CardAddStatus::NormalAdd);
}

Routine CardPresentation::ShowPeek(InGamePeekCardUi::CardRows hand) {
  return Labelled(m_target, StateType::PeekCard,
                  show::Peek(m_game, !m_target.isLocalPlayer, std::move(hand), "InfoEnemyHasNoCards"));
}

// The earlier hand size has to be passed in, because the hand has already taken the new cards when
// the reveal runs.
Routine CardPresentation::ShowGift(int handSizeBefore, Cards given) {
  co_await GainCards(m_target, given, CardAddStatus::NormalAdd, false);
  if (!m_target.isLocalPlayer) {
    // Posted without waiting, then hidden after the reveal, so the text stays up for as long as
    // RevealAdded takes, even with an empty list.
    if (given.empty()) m_game.gameUi->ShowGameMessageWithKey("InfoEnemyHasNoHand", false, 0);
    co_await show::RevealAdded(m_game, handSizeBefore, given);
    m_game.gameUi->HideGameMessage();
  } else if (given.empty()) {
    co_await Explain("InfoEnemyHasNoHand");
  }
}

Routine CardPresentation::ShowGiveCards(const rules::PlayerActionCardSpecialArg_GiveCards& gift) {
  return ShowGift(gift.numCardsBeforeProcess, gift.addCards);
}

Routine CardPresentation::ShowMakePill(const rules::PlayerActionCardSpecialArg_MakePill& pills) {
  co_await LoseCards(m_target, pills.removeCards, RemoveCardReason::None);
  co_await GainCards(m_target, pills.addCards, CardAddStatus::NormalAdd, false);
  // A local target has already seen the change in the hand; the panel is for an opponent's. It
  // takes both counts from the record, since the hand has changed by now.
  if (m_target.isLocalPlayer) co_return;
  co_await Completion([&](Action done) {
    show::PeekPanel(m_game).ShowDrugAbuseAnimation(pills.numCardsBeforeRemove, pills.numCardsAfterRemove,
                                                   show::RowsOf(pills.removeCards), show::RowsOf(pills.addCards), done);
  });
}

Routine CardPresentation::ShowChaos() {
  // These refer into m_response, which this object keeps, so they stay valid across the awaits.
  const Cards& removed = m_response->removeCards;
  const Cards& added = m_response->addCards;
  const bool takesWholeHand = m_card.action == tables::CardAction::ChangeAllCardsToRandom;
  if (removed.empty() || added.empty()) {
    // Changing a whole hand that yields nothing ends silently; only the cards that look for a
    // certain kind explain themselves.
    if (!takesWholeHand) co_await Explain("InfoEnemyHasNoCards");
    co_return;
  }
  // Set going before the panel animation and awaited after it, so the two overlap and the method
  // ends only when both are done. Mind the argument order: ChangePlayerAllCards takes the added
  // cards first, ChangePlayerCards the removed ones.
  const Wait change = Completion([&](Action done) {
    takesWholeHand ? m_target.ChangePlayerAllCards(added, removed, done)
                   : m_target.ChangePlayerCards(removed, added, done);
  });
  if (!m_target.isLocalPlayer)
    co_await Completion(
        [&](Action done) { show::PeekPanel(m_game).ShowGiveChaosAnimation(show::RowsOf(removed), done); });
  co_await change;
}

Routine CardPresentation::ShowCopyCard() {
  if (m_response->addCards.empty()) {
    co_await Explain("InfoEnemyHasNoCards");
    co_return;
  }
  const Wait copy = GainCards(m_user, m_response->addCards, CardAddStatus::NormalAdd, false);
  // For a local user the label lasts as long as the copying. For an opponent it lasts two seconds,
  // and the copying itself is not awaited.
  co_await Labelled(m_target, StateType::CardCopy, WaitOut(m_user.isLocalPlayer ? copy : Seconds(kHiddenHandSeconds)));
}

Routine CardPresentation::ShowSuddenCheck(const rules::PlayerActionCardSpecialArg_SuddenCheck& search) {
  m_target.characterEffectInfo.PlayOnce(firstEffect());
  // Peeks at the hand recorded before the seizure, so the cards about to be removed are still
  // among those shown.
  co_await ShowPeek(search.targetBeforeCardList);
  if (!m_target.isLocalPlayer) co_await Seconds(kPauseAfterPeek);

  const Wait seizure = LoseCards(m_target, search.removedCards, RemoveCardReason::BySteal);
  // With three cards taken from an opponent, the explosion on the panel sets the pace and the
  // seizure is not awaited. With none taken, or a local target, the seizure is awaited instead.
  if (m_target.isLocalPlayer || search.removedCards.empty()) {
    co_await seizure;
  } else {
    co_await Completion([&](Action done) {
      show::PeekPanel(m_game).ShowExplodeAnimation(show::RowsOf(search.removedCards), false, done);
    });
  }
  co_await GainCards(m_target, search.addedCards, CardAddStatus::NormalAddSameTime);
  // Zero is skipped, while a loss is shown just like a gain.
  if (search.addAP != 0) co_await show::Ap(m_target, search.addAP);
  // Last, so that the changes to hand and AP are seen before the target leaves its block.
  co_await Completion([&](Action done) { m_target.MoveToBlockForceWithTeleport(search.teleportResult, done); });
}

Routine CardPresentation::ShowIncompleteMove(const rules::PlayerActionCardSpecialArg_IncompleteMove& move) {
  // The move is shown in any case; missing cards only cut short the part after it.
  co_await TeleportWithEffects(m_target, move.teleportResult, m_card);
  if (move.removeCards.empty() || move.addCards.empty()) {
    co_await Explain("InfoEnemyHasNoCards");
    co_return;
  }
  co_await ChangeCards(m_target, move.removeCards, move.addCards);
  if (m_target.isLocalPlayer) co_return;
  co_await Completion([&](Action done) {
    show::PeekPanel(m_game).ShowIncompleteMoveAnimation(show::RowsOf(move.removeCards), CardNamedByValue(0), done);
  });
}

Routine CardPresentation::ShowEgoRunaway(const rules::PlayerActionCardSpecialArg_EgoRunaway& runaway) {
  const Cards& replaced = runaway.removeCardsForChange;
  const Cards& replacements = runaway.addCardsForChange;
  const Cards& fillers = runaway.addCardsToEmptySlot;
  // With all three lists empty, the camera and the effect are skipped, though the calls below
  // still run on empty lists.
  if (!replaced.empty() || !replacements.empty() || !fillers.empty()) {
    CameraOn(m_target);
    co_await show::Effect(m_target, firstEffect());
  }
  // Two cards replaced by none are burnt, two replacements for none are simply added, and two for
  // two are exchanged in place. Fillers for empty slots follow separately.
  if (replacements.empty()) {
    co_await show::Burn(m_target, replaced);
  } else if (replaced.empty()) {
    co_await GainCards(m_target, replacements, CardAddStatus::NormalAddSameTime);
  } else {
    co_await ChangeCards(m_target, replaced, replacements);
  }
  co_await GainCards(m_target, fillers, CardAddStatus::NormalAddSameTime);

  if (!m_target.isLocalPlayer) {
    co_await Completion([&](Action done) {
      show::PeekPanel(m_game).ShowEgoRunawayAnimation(show::RowsOf(runaway.nonChangedOwnCards), show::RowsOf(replaced),
                                                      Count(fillers), runaway.cardTableDataToChange,
                                                      runaway.cardTableDataToAdd, done);
    });
  } else if (!fillers.empty()) {
    // A local target gets this pause only if slots were filled; an opponent's panel animation
    // takes its place.
    co_await Seconds(kPauseAfterFilling);
  }
}

Routine CardPresentation::ShowChangeInvDice(const rules::PlayerActionCardSpecialArg_ChangeInvDice& change) {
  if (change.removedCards.empty()) {
    co_await Explain("InfoEnemyHasNoDiceCards");
    co_return;
  }
  co_await show::Burn(m_user, change.removedCards);
  co_await GainCards(m_user, change.addedCards, CardAddStatus::NormalAdd);
  // The opponent's new cards are hidden, so the label stands in for them for two seconds.
  if (!m_user.isLocalPlayer) co_await Labelled(m_user, StateType::PeekCard, WaitOut(Seconds(kHiddenHandSeconds)));
}

Routine CardPresentation::ShowRussianRoulette(const rules::PlayerActionCardSpecialArg_RussianRoulette& roulette) {
  const rules::UsePlayerCardRequestArg_RussianRoulette& round = roulette.RouletteData;
  // The card lists are copied into each coroutine, and both hands are done before either player
  // teleports.
  co_await SideBySide(ReloadForRoulette(m_user, round.OwnerHandRemoveCardList, round.OwnerHandAddCardList),
                      ReloadForRoulette(m_target, round.EnemyRemoveCardList, round.EnemyHandAddCardList));
  co_await TeleportBoth(round.OwnerTeleportResult, round.EnemyTeleportResult);
  // Waits for both teleports, so the blocks are redrawn with the players at their new places.
  m_game.RefreshAllBlocks();
}

Routine CardPresentation::ReloadForRoulette(GamePlayer& player, Cards removed, Cards added) {
  // A local player burns the listed cards, while an opponent's hand is cleared whole. That is why
  // the panel below is told that nothing is left: five removed cards are passed as 5 before and 0
  // after.
  co_await (player.isLocalPlayer ? show::Burn(player, removed) : LoseHand(player));
  co_await GainCards(player, added, CardAddStatus::NormalAddSameTime);
  if (player.isLocalPlayer) co_return;
  co_await Completion([&](Action done) {
    show::PeekPanel(m_game).ShowDrugAbuseAnimation(Count(removed), 0, show::RowsOf(removed), show::RowsOf(added), done);
  });
}

Routine CardPresentation::ShowEgoDuel(const rules::PlayerActionCardSpecialArg_EgoDuel& duel) {
  return SideBySide(
      ArmForDuel(m_user, duel.OwnerHandRemoveCardList, duel.OwnerHandChangeCardList, duel.OwnerHandAddCardList),
      ArmForDuel(m_target, duel.EnemyHandRemoveCardList, duel.EnemyHandChangeCardList, duel.EnemyHandAddCardList));
}

// Each side swaps its removed cards for the changed ones, then takes the added ones. The panel
// animation is the one ShowEgoRunaway uses; the list of cards that stay unchanged is empty here.
Routine CardPresentation::ArmForDuel(GamePlayer& player, Cards removed, Cards changed, Cards added) {
  co_await ChangeCards(player, removed, changed);
  co_await GainCards(player, added, CardAddStatus::NormalAddSameTime);
  if (player.isLocalPlayer) co_return;
  co_await Completion([&](Action done) {
    show::PeekPanel(m_game).ShowEgoRunawayAnimation({}, show::RowsOf(removed), Count(added), CardNamedByValue(0),
                                                    CardNamedByValue(1), done);
  });
}

Routine CardPresentation::ShowShop() {
  using rules::DealCardSourceType;
  // The lambda holds a copy of this reply, and both share one state: what the receiver gets
  // through the copy resumes the await below.
  const Reply<rules::BuyCardFromShopCardResponseEvent> answer;
  const auto deal = [this, answer](const std::vector<uint32_t>& buyCardIDs, const Cards& sold) {
    m_game.RequestBuyCardFromShopCard(buyCardIDs, sold, answer.Receiver());
  };
  const auto source =
      m_card.action == tables::CardAction::HighShop ? DealCardSourceType::CardHigh : DealCardSourceType::Card;
  m_user.BehaviourBuyDealerItem(rules::kDealerSlotCount, 0, source, 0, {this, deal});
  // Suspends until the purchase has been requested and answered, so the time the player takes to
  // choose is part of this wait.
  co_await answer;

  const rules::BuyCardFromShopCardResponseEvent& made = *answer;
  // Nothing bought and nothing sold means there is nothing to animate; a sale without a purchase
  // still goes on.
  if (made.buyCardDatas.empty() && made.sellCardDatas.empty()) co_return;
  co_await Completion([&](Action done) {
    m_user.BuyPlayerCard(made.buyCardDatas, made.sellCardDatas, made.bonusCardData, made.addCoin, done);
  });
}

// Some cards keep the ids of other cards among their values. ShowIncompleteMove reads index 0, and
// ArmForDuel reads 0 for the card changed into and 1 for the card added, so the order of the
// values in the table matters.
const tables::ActionCardData* CardPresentation::CardNamedByValue(size_t index) const {
  return Tables().actionCardDataTable().FindCard(static_cast<uint32_t>(m_card.GetMultipleValue(index)));
}

}  // namespace orvane::match
