#pragma once

#include <vector>

#include "core/callback.h"
#include "core/ref.h"
#include "match/fwd.h"

namespace orvane::tables {
struct CharacterInfo;
}

namespace orvane::match {

class CharacterTurnGlow;
class GameHistoryUi;

/// Tells the HUD what is happening to one seat. Without a HUD, a completion runs at once.
class GamePlayerUIEvent {
 public:
  GamePlayerUIEvent(OrvaneGame* game, GamePlayer* player, CharacterTurnGlow* characterTurnGlow);

  void UIEventTurnExitPrison(const std::vector<int>& prisonExitNumbers, bool isEnableBail, bool isEnableLuck);
  void UIEventTurn();
  void UIEventTurnCanceled();
  void UIEventMoveStart();
  void UIEventTurnEnd();
  void UIEventLevelUp();

  // A change of 0 shows nothing.
  void UIEventAddHP(int changedValue, int remainHP, bool addToHistory);
  void UIEventSetHP(int remainHPValue);
  void UIEventAddAP(int changedValue);
  void UIEventSetAP();
  void UIEventAddMP(int changedValue);
  void UIEventAddCoin(int changedValue, bool addToHistory);
  void UIEventAddCoin(int changedValue, int curCoinValue, bool addToHistory);

  void UIEventMoveToPrison(const GamePlayer* catcher, bool addToHistory);
  void UIEventReadyAttackToMonster(const tables::CharacterInfo* monsterInfo, bool isShowSlider, Action onTimeOver);
  void UIEventAttackToMonster(int diceNumber, bool isPlayerWin, Action onEnd);
  void UIEventAttackToPlayer(const GamePlayer* targetPlayer);
  /// A death is shown at half speed.
  void UIEventDie(bool animStart);

 private:
  InGameUi* hud() const;
  GameHistoryUi* history() const;
  GamePlayerInfo2D* panel() const;

  Ref<OrvaneGame> m_game;
  Ref<GamePlayer> m_player;
  Ref<CharacterTurnGlow> m_characterTurnGlow;
};

}  // namespace orvane::match
