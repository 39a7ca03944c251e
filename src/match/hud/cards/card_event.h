#pragma once

#include "match/hud/cards/card_usability.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "tables/lobby/dice_table.h"

namespace orvane::match {

/// Both hands and both played-card displays, and the choice of a card while one is asked for. It fills the screen:
///
///     m_cardEventUi = ui.Embed<CardEvent>();
///     hub->HandOf(seat).PlayerCardsRemoved(cards, reason, onEnd);
class CardEvent final : public Component {
 public:
  using OnSelectCard = Callback<void(const rules::PlayerCardDataPtr&)>;

  /// A card was raised or let go while a choice is open; the card may be null when it is let go.
  Callback<void(bool entered, PlayerActionCardUi* card)> onPointerEnterOnPlayerCard;
  /// Of the last choice that was opened.
  tables::DiceType lastDiceType{};

  void Initialize(OrvaneGame* game);
  void Clear();

  GamePlayerInfoActionCardUi& HandOf(const GamePlayer* seat) const;
  /// Null for no seat.
  SelectedPlayerCardUi* FindSelectedPlayerCardUI(const GamePlayer* seat) const;

  /// The choice closes once a usable card has been chosen.
  void EnablePlayerCardSelection(tables::DiceType diceType, OnSelectCard onSelectCard);
  /// Only in the local player's turn. It also takes the preview off the board.
  void DisablePlayerCardSelection();
  /// Whether the turn player's hand takes input.
  bool IsEnablePlayerCardSelection() const;
  /// Whether the local player may play the card from the hand now, and otherwise why not.
  DisableUseCardReason CanUseCard(uint32_t cardId) const;

  /// Deals every seat the cards that the rules hold for it.
  void RefreshPlayerCards();
  void PlayerCardsUsed(GamePlayer* seat, const UseCardInfo& info);
  void HideAllPlayerCardSlot() { ShowHands(false); }
  void ShowAllPlayerCardSlot() { ShowHands(true); }

  void Build(theme::Kit& ui);

 private:
  /// What one side of the table has.
  struct CardSlotData {
    Ref<GamePlayerInfoActionCardUi> hand;
    Ref<SelectedPlayerCardUi> display;
  };

  const CardSlotData& FindSlotData(const GamePlayer& seat) const;
  bool IsLocalTurn() const;
  bool OnPlayerCardSelected(const rules::PlayerCardDataPtr& card);
  void OnPointerEnterOnPlayerCard(bool entered, PlayerActionCardUi* card);
  void ShowHands(bool show);

  Ref<OrvaneGame> orvaneGame;
  CardSlotData m_own;
  CardSlotData m_other;
  OnSelectCard onPlayerSelectCard;
};

}  // namespace orvane::match
