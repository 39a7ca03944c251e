/*
 * Ties the two hands and their played-card displays to the match, and guards the one open choice
 * of a card. Build makes the parts and Initialize then gives them their game and seats, so both
 * come before the other calls. EnablePlayerCardSelection stores a callback; a card chosen in the
 * own hand reaches OnPlayerCardSelected, which checks turn and usability, closes the choice and
 * then calls it.
 */
#include "match/hud/cards/card_event.h"

#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_usability.h"
#include "match/hud/cards/observ_card_slot.h"
#include "match/scene/orvane_game.h"
#include "match/view/magic_card_effect_pre_viewer.h"

namespace orvane::match {
namespace {

// The words of a card are shaped the first time that it shows them, which in a hand dealt or a dealer's window opening
// is dozens of them in one frame. So they are shaped ahead from the start of the match, a card's in each frame.
Routine ShapeCardTextsAhead() {
  // The row is fetched by index anew in each step, so no reference into the table is used after
  // the wait for a frame.
  for (size_t i = 0; i < Tables().actionCardDataTable().records_ActionCardData.size(); ++i) {
    const tables::ActionCardData& card = Tables().actionCardDataTable().records_ActionCardData[i];
    theme::GameCard::ShapeAhead(Etc(card.nameAlias), Etc(card.descAlias));
    co_await NextFrame();
  }
}

}  // namespace

void CardEvent::Initialize(OrvaneGame* game) {
  orvaneGame = game;
  for (const Ref<GamePlayer>& seat : game->gamePlayers) {
    FindSlotData(*seat).display->InitDiceForCard(seat->PlayerDiceId);
    HandOf(seat.Get()).Init(seat.Get());
  }
  StartRoutine(ShapeCardTextsAhead(), "ShapeCardTextsAhead");
}

void CardEvent::Clear() {
  m_own.display->Clear();
  m_other.display->Clear();
}

// Whoever is not local gets the other side, so the sides stay apart only while exactly one seat is
// local.
const CardEvent::CardSlotData& CardEvent::FindSlotData(const GamePlayer& seat) const {
  return seat.isLocalPlayer ? m_own : m_other;
}

GamePlayerInfoActionCardUi& CardEvent::HandOf(const GamePlayer* seat) const { return *FindSlotData(*seat).hand; }

SelectedPlayerCardUi* CardEvent::FindSelectedPlayerCardUI(const GamePlayer* seat) const {
  return seat ? FindSlotData(*seat).display.Get() : nullptr;
}

// Also false before Initialize and while no turn player is set, so callers may read
// CurrentTurnPlayer once this is true.
bool CardEvent::IsLocalTurn() const {
  return orvaneGame && orvaneGame->CurrentTurnPlayer && orvaneGame->CurrentTurnPlayer->isLocalPlayer;
}

void CardEvent::EnablePlayerCardSelection(tables::DiceType diceType, OnSelectCard onSelectCard) {
  lastDiceType = diceType;
  // Replaces a choice that is still open without calling its callback.
  onPlayerSelectCard = std::move(onSelectCard);
}

void CardEvent::DisablePlayerCardSelection() {
  if (!IsLocalTurn()) return;
  onPlayerSelectCard = nullptr;
  if (orvaneGame->magicCardEffectPreviewer) orvaneGame->magicCardEffectPreviewer->Reset();
}

bool CardEvent::IsEnablePlayerCardSelection() const {
  // Asks the hand of whoever has the turn, which may be the other player's.
  return orvaneGame && orvaneGame->CurrentTurnPlayer && HandOf(orvaneGame->CurrentTurnPlayer.Get()).enableUseInput;
}

DisableUseCardReason CardEvent::CanUseCard(uint32_t cardId) const {
  const tables::ActionCardData* row = Tables().actionCardDataTable().FindCard(cardId);
  if (!IsLocalTurn() || !row) return DisableUseCardReason::Failed;
  return IsAbleToUse(*orvaneGame->CurrentTurnPlayer, row);
}

// False leaves the choice open, so after an unusable card the player can pick another.
bool CardEvent::OnPlayerCardSelected(const rules::PlayerCardDataPtr& card) {
  if (!onPlayerSelectCard || !IsLocalTurn()) return false;
  if (CanUseCard(card->id()) != DisableUseCardReason::Success) return false;
  // Closed first, because the answer may open the next choice.
  const OnSelectCard onSelect = onPlayerSelectCard;
  // This sets the member to null, which is why the callback was copied beforehand.
  DisablePlayerCardSelection();
  onSelect(card);
  return true;
}

void CardEvent::OnPointerEnterOnPlayerCard(bool entered, PlayerActionCardUi* card) {
  if (onPlayerSelectCard) onPointerEnterOnPlayerCard(entered, card);
}

void CardEvent::RefreshPlayerCards() {
  for (const Ref<GamePlayer>& seat : orvaneGame->gamePlayers) {
    HandOf(seat.Get()).SetStartCards(seat->player->cardHand.GenerateAllCardsList());
  }
}

void CardEvent::PlayerCardsUsed(GamePlayer* seat, const UseCardInfo& info) {
  // A risk stops its holder's own card, which is still lying on the holder's display.
  const bool isRisk = info.autoUseCardSituation == AutoUseCardSituation::RiskBlockUseCard;
  // The hand is that of the seat in either case; only the display changes sides.
  HandOf(seat).PlayerCardsUsed(info, FindSelectedPlayerCardUI(isRisk ? seat->GetEnemyPlayer() : seat));
}

void CardEvent::ShowHands(bool show) {
  m_own.hand->SetActive(show);
  m_other.hand->SetActive(show);
}

void CardEvent::Build(theme::Kit& ui) {
  ui.Root().Fill();
  m_other.display = ui.Embed<SelectedPlayerCardUi>(false);
  m_own.display = ui.Embed<SelectedPlayerCardUi>(true);
  m_other.hand = ui.Embed<GamePlayerInfoActionCardUi>(false);
  m_own.hand = ui.Embed<GamePlayerInfoActionCardUi>(true);
  // Takes the nodes of both hands, so the hands must be embedded before it.
  ui.Embed<ObservCardSlot>(std::vector<Ref<Node>>{m_own.hand->node(), m_other.hand->node()});
  // Only the own hand is connected, so the other one can neither choose a card nor show a block
  // guide through here.
  m_own.hand->onSelectCard = {this, &CardEvent::OnPlayerCardSelected};
  m_own.hand->onShowBlockGuide = {this, &CardEvent::OnPointerEnterOnPlayerCard};
}

}  // namespace orvane::match
