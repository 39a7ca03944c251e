#include "match/hud/game_player_ui_card_event.h"

#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/hand_changes.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

GamePlayerUICardEvent::GamePlayerUICardEvent(OrvaneGame* game, GamePlayer* player) : m_game(game), m_player(player) {}

GamePlayerInfoActionCardUi* GamePlayerUICardEvent::hand() const {
  return m_game && m_game->gameUi ? &m_game->gameUi->ViewUi->HandOf(m_player.Get()) : nullptr;
}

void GamePlayerUICardEvent::UICardEventAddPlayerCards(const rules::PlayerCardDataList& cards, Action onEnd,
                                                      bool isAbleToUseCardAfterAdded, CardAddStatus cardAddStatus) {
  if (!hand()) return onEnd();
  hand()->PlayerCardsAdded(cards, isAbleToUseCardAfterAdded, cardAddStatus, std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventUsePlayerCard(const UseCardInfo& info) {
  if (!hand()) return info.onEnd();
  // The hand comes last, because its completion may run at once and start the timer anew.
  if (const tables::ActionCardData* card = info.cardUseData->tableData()) {
    m_game->gameUi->ViewUi->gameHistoryUi->UseCard(m_player.Get(), card);
    m_game->gameCamera->OnPlayerCard_UsePlayerCard(m_player.Get(), card->action);
    m_player->PlayerInfo2D->OnPlayerCard_UsePlayerCard(*card);
  }
  m_game->gameUi->cardHub()->PlayerCardsUsed(m_player.Get(), info);
}

void GamePlayerUICardEvent::UICardEventRemovePlayerCards(const RemovedCardInfo& info) {
  if (!hand() || info.removedCardDatas.empty()) return info.onEnd();
  hand()->PlayerCardsRemoved(info.removedCardDatas, info.reason, info.onEnd);
}

void GamePlayerUICardEvent::UICardEventRemovePlayerAllCards(Action onEnd) {
  if (!hand()) return onEnd();
  hand()->PlayerAllCardsRemoved(std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventChangePlayerCard(const ChangeCardInfo& info) {
  if (!hand() || info.targetCardDatas.empty() || info.targetCardDatas.size() != info.newCardDatas.size())
    return info.onEnd();
  hand()->PlayerCardChanged(info.targetCardDatas, info.newCardDatas, info.onEnd);
}

void GamePlayerUICardEvent::UICardEventChangePlayerAllCards(const rules::PlayerCardDataList& cards, Action onEnd) {
  if (!hand()) return onEnd();
  hand()->PlayerAllCardsChanged(cards, std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventChangeStatusPlayerCard(const ChangeStatusCardInfo& info) {
  if (!hand() || info.changeStatusCardDatas.empty()) return info.onEnd();
  hand()->PlayerCardsStatusChanged(info.changeStatusCardDatas, info.cardStatus, info.onEnd);
}

void GamePlayerUICardEvent::UICardEventResetPlayerCardsStatus(Action onEnd) {
  if (!hand()) return onEnd();
  hand()->PlayerCardsStatusReseted(std::move(onEnd));
}

void GamePlayerUICardEvent::UICardEventExplodeFreezedCard(const rules::PlayerCardDataPtr& card, Action onEnd) {
  if (!hand()) return onEnd();
  hand()->PlayerCardExplodeFreezedCard(card, std::move(onEnd));
}

}  // namespace orvane::match
