/*
 * Shrinks and enlarges the hands of cards as turns end and start, switches the controls when a
 * player dies or revives, and passes card presses on to the dice tip or the board. The hands are
 * reached through the embedded CardEvent, so Build has to run before Initialize, and Initialize
 * before whatever reads m_game. FadeOut and SetGameOver work on the same root group.
 */
#include "match/hud/in_game_view_ui.h"

#include "match/avatar/game_player.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/player_action_card_ui.h"
#include "match/hud/hud_style.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

namespace {

/// Of a hand out of turn.
constexpr float CardScale = 0.9f;
constexpr float CardMoveTime = 0.25f;

}  // namespace

void InGameViewUi::Build(theme::Kit& ui) {
  using theme::kMargin;
  m_canvasGroup = ui.Root().Alpha(1);
  m_cardEventUi = ui.Embed<CardEvent>();
  m_cardEventUi->onPointerEnterOnPlayerCard = {this, &InGameViewUi::OnPointerEnterOnPlayerCard};
  optionUi = ui.Embed<InGameOptionUi>().Anchor(ui::kBottomRight, -kMargin, kMargin);
}

void InGameViewUi::Initialize(OrvaneGame* game) {
  m_game = game;
  m_cardEventUi->Initialize(game);
  optionUi->Initialize(game);
  // Comes last because it reads m_game and sets the buttons of optionUi.
  SetGameOver(false);
}

void InGameViewUi::Clear() { m_cardEventUi->Clear(); }

CardEvent* InGameViewUi::GetCardEvent() const { return m_cardEventUi.Get(); }

GamePlayerInfoActionCardUi& InGameViewUi::HandOf(GamePlayer* player) const { return m_cardEventUi->HandOf(player); }

void InGameViewUi::PlayerInit(GamePlayer* player) { HandOf(player).CardListTrasform->SetLocalScale(CardScale); }

// The hand grows from 0.9, which PlayerInit sets at once, to full size in a quarter of a second;
// PlayerTurnEnd takes it back.
void InGameViewUi::PlayerTurn(GamePlayer* player) {
  ScaleTo(HandOf(player).CardListTrasform, 1, CardMoveTime);
  HandOf(player).Turn();
}

void InGameViewUi::PlayerTurnEnd(GamePlayer* player) {
  ScaleTo(HandOf(player).CardListTrasform, CardScale, CardMoveTime);
  HandOf(player).TurnEnd();
  player->PlayerInfo2D->timeSlider->Hide();
}

void InGameViewUi::PlayerTurnEscapePrison(GamePlayer* player) { HandOf(player).TurnEscapePrison(); }

void InGameViewUi::PlayerReadyToAttackMonster(GamePlayer* player) { HandOf(player).ReadyToAttackMonster(); }

void InGameViewUi::DisableCardUseInput(GamePlayer* player) { HandOf(player).DisableCardUseInput(); }

void InGameViewUi::PlayerDie(bool isShowLocalCards) {
  if (!isShowLocalCards) m_cardEventUi->HideAllPlayerCardSlot();
  SetGameOver(true);
  SetEnableSurrenderButton(false);
}

void InGameViewUi::PlayerRevival() {
  m_cardEventUi->ShowAllPlayerCardSlot();
  SetGameOver(false);
}

void InGameViewUi::FadeOut(float seconds) {
  m_canvasGroup->SetInteractable(false);
  KillTweens(m_canvasGroup);
  DoFadeAlphaManual(0, seconds);
}

void InGameViewUi::SetGameOver(bool isOver) {
  // A fade still running would go on changing the alpha after it is set to 1 here.
  KillTweens(m_canvasGroup);
  m_canvasGroup->SetAlpha(1);
  // Build does not create gameHistoryUi, so it has to be set before Initialize gets here.
  gameHistoryUi->SetActive(!isOver && !m_game->isTutorialGame() && !IsSpectator());
  SetSurrenderAndGoodGame(isOver);
}

// Only a card that shows its face puts anything up, but letting go of any card takes down what the last one put up.
void InGameViewUi::OnPointerEnterOnPlayerCard(bool isPointerEnter, PlayerActionCardUi* cardUi) {
  // On a release the card may be null, for a blind card or none at all, and it is still passed on.
  const tables::ActionCardData* card = cardUi && !cardUi->isBlind() ? cardUi->actionCardData() : nullptr;
  if (isPointerEnter && !card) return;
  if (m_game->gameUi->EventUi->InfoUi->TipMessage->OnPointerEnterOnPlayerCard(isPointerEnter, card)) return;
  // A die that is thrown at a monster moves nobody, so the board has nothing to mark.
  const bool isPreviewed = isPointerEnter && m_cardEventUi->lastDiceType == tables::DiceType::Normal;
  // Also raised with false, for a release or for a die other than Normal. The card may be set even
  // then, so listeners have to go by the flag.
  onPointerEnterOnPlayerCard(m_game->CurrentTurnPlayer.Get(), isPreviewed, card);
}

}  // namespace orvane::match
