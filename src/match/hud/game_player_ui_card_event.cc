/*
 * Forwards the changes of one seat's hand to the match's HUD, naming the seat's player in each
 * call. Every UICardEvent method first asks hud() and, when there is none, runs the caller's
 * completion itself, so that whoever waits for it can go on. Otherwise the completion travels on
 * with the change, either moved as an Action or inside the info struct. Playing a card also tells
 * the camera and the player's panel.
 */
#include "match/hud/game_player_ui_card_event.h"

#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/hud/cards/hand_changes.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

GamePlayerUICardEvent::GamePlayerUICardEvent(OrvaneGame* game, GamePlayer* player) : m_game(game), m_player(player) {}

// Looked up at each call and not kept, so a HUD that the game gains or loses later is noticed. A
// null game gives null as well, which lets the methods below use m_game once this has answered.
InGameUi* GamePlayerUICardEvent::hud() const { return m_game ? m_game->gameUi.Get() : nullptr; }

void GamePlayerUICardEvent::UICardEventAddPlayerCards(const rules::PlayerCardDataList& cards, Action onEnd,
                                                      bool isAbleToUseCardAfterAdded, CardAddStatus cardAddStatus) {
  if (!hud()) return onEnd();
  // From here the completion is the HUD's to run; onEnd has been moved from and must not be called
  // again in this method.
  hud()->OnPlayerCard_AddPlayerCards(m_player.Get(), cards, std::move(onEnd), isAbleToUseCardAfterAdded, cardAddStatus);
}

void GamePlayerUICardEvent::UICardEventUsePlayerCard(const UseCardInfo& info) {
  if (!hud()) return info.onEnd();
  // The hand comes last, because its completion may run at once and start the timer anew.
  if (const tables::ActionCardData* card = info.cardUseData->tableData()) {
    m_game->gameCamera->OnPlayerCard_UsePlayerCard(m_player.Get(), card->action);
    m_player->PlayerInfo2D->OnPlayerCard_UsePlayerCard(*card);
  }
  // Stands outside the test above because info carries the completion: a card without a table row
  // skips the camera and the panel, but must still reach the hand.
  hud()->OnPlayerCard_UsePlayerCard(m_player.Get(), info);
}

void GamePlayerUICardEvent::UICardEventRemovePlayerCards(const RemovedCardInfo& info) {
  if (!hud()) return info.onEnd();
  hud()->OnPlayerCard_RemovePlayerCards(m_player.Get(), info);
}

void GamePlayerUICardEvent::UICardEventRemovePlayerAllCards(Action onEnd) {
  if (!hud()) return onEnd();
  hud()->OnPlayerCard_RemovePlayerAllCards(m_player.Get(), std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventChangePlayerCard(const ChangeCardInfo& info) {
  if (!hud()) return info.onEnd();
  hud()->OnPlayerCard_ChangePlayerCard(m_player.Get(), info);
}

void GamePlayerUICardEvent::UICardEventChangePlayerAllCards(const rules::PlayerCardDataList& cards, Action onEnd) {
  if (!hud()) return onEnd();
  hud()->OnPlayerCard_ChangePlayerAllCards(m_player.Get(), cards, std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventChangeStatusPlayerCard(const ChangeStatusCardInfo& info) {
  if (!hud()) return info.onEnd();
  hud()->OnPlayerCard_ChangeStatusPlayerCard(m_player.Get(), info);
}

void GamePlayerUICardEvent::UICardEventResetPlayerCardsStatus(Action onEnd) {
  if (!hud()) return onEnd();
  hud()->OnPlayerCard_ResetPlayerCardsStatus(m_player.Get(), std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventExplodeFreezedCard(const rules::PlayerCardDataPtr& card, Action onEnd) {
  if (!hud()) return onEnd();
  hud()->OnPlayerCard_ExplodeFreezedCard(m_player.Get(), card, std::move(onEnd));
}

}  // namespace orvane::match
