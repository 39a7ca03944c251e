#include "client/assets/sound_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_usability.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"

// How a hand follows the turn, and turns taps and drags into the choice of a card.
namespace orvane::match {
namespace {

using Glow = ActionCardUI::Glow;

constexpr float kDragStartPixels = 8;
/// A dragged card rides above the finger, which would hide it.
constexpr Vec2 kDragLift{0, 80};
constexpr float showCardDisableTime = 1;
constexpr float kEnemyTurnTextSeconds = 2;

}  // namespace

void GamePlayerInfoActionCardUi::Turn() {
  m_isMyTurn = true;
  m_state = State::TurnStart;
  enableUseInput = true;
  EnableCardsToControl(true);
}

void GamePlayerInfoActionCardUi::TurnEnd() {
  m_isMyTurn = false;
  m_state = State::TurnEnd;
  EnableCardsToControl(false);
}

void GamePlayerInfoActionCardUi::DisablePlayerCardsTurnEffectAll() {
  m_marksPlayable = false;
  RefreshLooks();
}

void GamePlayerInfoActionCardUi::BlindPlayerCard(bool blind) {
  for (const auto& card : m_hand) card->TurnOver(blind);
}

bool GamePlayerInfoActionCardUi::IsUsable(const PlayerActionCardUi& card) const {
  // A match that is left while the cards are still being dealt takes its seats away first.
  if (!m_player) return false;
  return IsAbleToUse(*m_player, card.playerCardData()->tableData) == DisableUseCardReason::Success;
}

bool GamePlayerInfoActionCardUi::TakesInput() const {
  return enableUseInput && (m_state == State::TurnStart || m_state == State::OneMoreTurn) && !IsSpectator();
}

bool GamePlayerInfoActionCardUi::isCardHeld() const {
  const auto* relay = CardListTrasform->Get<CardPointerEventListener>();
  return relay && relay->isPressed() && relay->currentSelectedObject() && !m_grip.isDragged;
}

void GamePlayerInfoActionCardUi::EnableCardsToControl(bool enable) {
  m_marksPlayable = enable;
  PutDown();
}

void GamePlayerInfoActionCardUi::PutDown() {
  m_grip = {};
  if (const auto raised = std::exchange(m_currentSelectedCard, nullptr)) {
    raised->OnRelease();
    onShowBlockGuide(false, raised.Get());
  }
  ArrangeAllHands();
  RefreshLooks();
}

void GamePlayerInfoActionCardUi::RefreshLooks() {
  for (const auto& card : m_hand) {
    const bool isUsable = IsUsable(*card);
    card->EnableUsableAnim(isUsable);
    if (card == m_currentSelectedCard) {
      card->SetGlow(m_grip.isInside ? Glow::kSelected : Glow::kReadyToUse);
    } else {
      card->SetGlow(isUsable && m_marksPlayable && m_isMyTurn ? Glow::kPlayable : Glow::kNone);
    }
  }
  RefreshTutorialArrow();
  RefreshPlayerHandCounter();
}

bool GamePlayerInfoActionCardUi::UseCard(PlayerActionCardUi& card) {
  // Whoever takes the choice may show its use inside the call, so the hand is ready for that first.
  const State before = std::exchange(m_state, State::AfterUseCard);
  m_currentSelectedCard = nullptr;
  m_grip = {};
  card.OnRelease();
  onShowBlockGuide(false, &card);
  if (onSelectCard(card.playerCardData())) return true;
  m_state = before;
  PutDown();
  return false;
}

bool GamePlayerInfoActionCardUi::UseLastUsableCard() {
  const auto usable = Filter(m_hand, [this](const auto& card) { return IsUsable(*card); });
  return !usable.empty() && UseCard(*usable.back());
}

void GamePlayerInfoActionCardUi::OnPointerDown(PlayerActionCardUi& card) {
  if (IsSpectator() || !Contains(m_hand, &card)) return;
  PlaySFX("CardSelect");
  if (!m_isMyTurn) return CantUseCard();
  if (!TakesInput()) return;
  if (!IsUsable(card)) return CantUseCard();
  const Ref<PlayerActionCardUi> previous = m_currentSelectedCard;
  SelectCard(card);
  // A face-down card shows no preview, and takes down the one of the card that was raised before.
  if (card.isBlind()) return onShowBlockGuide(false, previous != &card ? previous.Get() : nullptr);
  onShowBlockGuide(true, &card);
}

void GamePlayerInfoActionCardUi::SelectCard(PlayerActionCardUi& card) {
  m_grip = {.card = card,
            .pressTime = RealTime(),
            .pressPosition = ui::Input::Current().pointer(),
            .wasRaised = m_currentSelectedCard == &card};
  m_currentSelectedCard = card;
  ArrangeHands(&card, nullptr);
  card.Raise(MoveOtherCardsOutward(card));
  RefreshLooks();
}

// Whatever the reason, the hand shakes and says so; out of turn the player's panel also says whose turn it is.
void GamePlayerInfoActionCardUi::CantUseCard() {
  if (!m_isMyTurn && m_player->PlayerInfo2D && !m_player->isMyTurn())
    m_player->PlayerInfo2D->ShowCardText(Etc("BattleEnemyTurnActionMsg"), kEnemyTurnTextSeconds);
  for (const auto& card : m_hand) card->ShakeCard();
  m_noticeFade.Kill();
  cardDisable->SetAlpha(1);
  m_noticeFade = cardDisable->FadeTo(0, 0.2f).SetDelay(showCardDisableTime);
}

void GamePlayerInfoActionCardUi::OnPointerDrag() {
  if (!m_grip.card) return;
  const Vec2 pointer = ui::Input::Current().pointer();
  if (!m_grip.isDragged && Distance(pointer, m_grip.pressPosition) < kDragStartPixels) return;
  const std::optional<Vec2> local = ui::ScreenToLocal(*CardListTrasform, pointer);
  if (!local) return;

  const Vec2 position = *local + kDragLift;
  const bool isInside = IsInSelectableArea(position);
  // A tap with an unsteady hand is still a tap, but a quick flick out of the hand plays the card.
  if (!m_grip.isDragged && isInside && RealTime() - m_grip.pressTime < ActionCardUI::cardAnimTime) return;
  if (!std::exchange(m_grip.isDragged, true)) m_grip.card->OnRelease();
  if (std::exchange(m_grip.isInside, isInside) != isInside) OnCardCrossedEdge();
  m_grip.card->Carry(Vec3(position, 0));
}

void GamePlayerInfoActionCardUi::OnCardCrossedEdge() {
  PlayerActionCardUi& card = *m_grip.card;
  ArrangeHands(&card, m_grip.isInside ? nullptr : &card);
  if (m_grip.isInside) MoveOtherCardsOutward(card);
  RefreshLooks();
}

void GamePlayerInfoActionCardUi::OnPointerUp() {
  const Grip grip = std::exchange(m_grip, {});
  if (!grip.card) return;
  const bool plays = grip.isDragged ? !grip.isInside : grip.wasRaised;
  if (plays && TakesInput()) {
    UseCard(*grip.card);
  } else if (grip.isDragged) {
    PutDown();
  }
}

}  // namespace orvane::match
