#pragma once

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/in_game_option_ui.h"
#include "match/hud/inform/game_history_ui.h"

namespace orvane::match {

class CardEvent;
class GamePlayerInfoActionCardUi;
class PlayerActionCardUi;

/// The part of the HUD that the player handles: the hands, the buttons, and the history.
class InGameViewUi final : public Component {
 public:
  Ref<GameHistoryUi> gameHistoryUi;
  Ref<InGameOptionUi> optionUi;
  /// A card was raised or let go, and no list of dice had a use for that.
  Signal<GamePlayer*, bool, const tables::ActionCardData*> onPointerEnterOnPlayerCard;

  void Initialize(OrvaneGame* game);
  void Clear();
  CardEvent* GetCardEvent() const;
  GamePlayerInfoActionCardUi& HandOf(GamePlayer* player) const;

  void PlayerInit(GamePlayer* player);
  void PlayerTurn(GamePlayer* player);
  void PlayerTurnEnd(GamePlayer* player);
  void PlayerTurnEscapePrison(GamePlayer* player);
  void PlayerReadyToAttackMonster(GamePlayer* player);
  void DisableCardUseInput(GamePlayer* player);
  void PlayerDie(bool isShowLocalCards);
  void PlayerRevival();
  void SetEnableSurrenderButton(bool enable) { optionUi->SetEnableSurrenderButton(enable); }
  void SetSurrenderAndGoodGame(bool isGoodGame) { optionUi->SetSurrenderAndGoodGame(isGoodGame); }
  void OnPointerEnterOnPlayerCard(bool isPointerEnter, PlayerActionCardUi* cardUi);
  Tween DoFadeAlphaManual(float alpha, float time) { return m_canvasGroup->FadeTo(alpha, time); }
  /// The match is over and the board fades to the result: the hands and buttons go with it and take no more taps.
  void FadeOut(float seconds);

  void Build(theme::Kit& ui);

 private:
  void SetGameOver(bool isOver);

  Ref<OrvaneGame> m_game;
  Ref<CardEvent> m_cardEventUi;
  Ref<ui::Group> m_canvasGroup;
};

}  // namespace orvane::match
