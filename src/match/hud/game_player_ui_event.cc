/*
 * Passes on what happens to one seat to the HUD, its history, the seat's own panel and the glow of
 * its character. Each receiver is tested at the call, so an event reaches those that exist and
 * skips the others. Changes of HP and coins go to the history first, if the caller wants them
 * there, and then to the panel. A gain of MP can also count towards a hero mission, and a death
 * changes the play speed instead of showing anything itself.
 */
#include "match/hud/game_player_ui_event.h"

#include "client/assets/client_tables.h"
#include "client/toolbox/play_speed_changer.h"
#include "match/avatar/game_player.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "match/view/glows.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::match {

namespace {

// A factor on the normal speed: at 0.5, what lasts 1 second takes 2.
constexpr float kDeathSpeed = 0.5f;

}  // namespace

GamePlayerUIEvent::GamePlayerUIEvent(OrvaneGame* game, GamePlayer* player, CharacterTurnGlow* characterTurnGlow)
    : m_game(game), m_player(player), m_characterTurnGlow(characterTurnGlow) {}

InGameUi* GamePlayerUIEvent::hud() const { return m_game ? m_game->gameUi.Get() : nullptr; }

// Null without a HUD, so a single test by the caller covers both.
GameHistoryUi* GamePlayerUIEvent::history() const { return hud() ? hud()->ViewUi->gameHistoryUi.Get() : nullptr; }

// Hangs on the player and not on the HUD, so a panel may be there when hud() is null, and the two
// need separate tests.
GamePlayerInfo2D* GamePlayerUIEvent::panel() const { return m_player->PlayerInfo2D.Get(); }

void GamePlayerUIEvent::UIEventTurnExitPrison(const std::vector<int>& prisonExitNumbers, bool isEnableBail,
                                              bool isEnableLuck) {
  if (hud()) hud()->ShowExitPrisonInfo(m_player.Get(), prisonExitNumbers, isEnableBail, isEnableLuck);
}

void GamePlayerUIEvent::UIEventTurn() {
  if (panel()) panel()->OnPlayerTurn(m_game->isTutorialGame());
  if (m_characterTurnGlow) m_characterTurnGlow->OnPlayerTurn();
}

void GamePlayerUIEvent::UIEventTurnCanceled() {
  if (hud()) hud()->OnPlayerTurnCanceled();
}

void GamePlayerUIEvent::UIEventMoveStart() {
  if (m_characterTurnGlow) m_characterTurnGlow->OnPlayerMoveStart();
}

void GamePlayerUIEvent::UIEventTurnEnd() {
  if (hud()) hud()->OnPlayerTurnEnd(m_player.Get());
  if (panel()) panel()->OnPlayerTurnEnd();
  if (m_characterTurnGlow) m_characterTurnGlow->OnPlayerTurnEnd();
}

void GamePlayerUIEvent::UIEventLevelUp() {
  if (history()) history()->LevelUp(m_player.Get());
}

void GamePlayerUIEvent::UIEventAddHP(int changedValue, int remainHP, bool addToHistory) {
  // Leaves before the panel too, so remainHP is not shown for a change of 0; UIEventSetHP shows a
  // value without a change. For a change of -3 that leaves 7, the history gets -3 and the panel
  // gets both numbers.
  if (changedValue == 0) return;
  if (history() && addToHistory) history()->AddHp(m_player.Get(), changedValue);
  if (panel()) panel()->ShowHp(changedValue, remainHP);
}

void GamePlayerUIEvent::UIEventSetHP(int remainHPValue) {
  if (panel()) panel()->ShowHp(remainHPValue);
}

void GamePlayerUIEvent::UIEventAddAP(int changedValue) {
  if (panel()) panel()->RefreshApWithChangedValue(changedValue);
}

void GamePlayerUIEvent::UIEventSetAP() {
  if (panel()) panel()->RefreshApWithRMValue();
}

void GamePlayerUIEvent::UIEventAddMP(int changedValue) {
  using Quests = tables::QuestInfoTable;
  if (changedValue == 0) return;
  // Only gains of the local player count for missions: +3 passes 3 on to the mission count, while
  // -2, or a gain of another seat, goes straight to the panel.
  if (changedValue > 0 && m_player->isLocalPlayer) {
    const tables::HeroQuestEvent gain{m_player->characterID(), Quests::HeroCheckCode::Stack, true,
                                      Quests::HeroCheckTiming::OnAddStack};
    CountHeroMission(Tables().questinfoTable().CheckHeroQuest(gain), changedValue);
  }
  // RefreshMp takes no number, so changedValue serves only the tests and the mission above.
  if (panel()) panel()->RefreshMp();
}

void GamePlayerUIEvent::UIEventAddCoin(int changedValue, bool addToHistory) {
  // Reads the total at the moment of the call, so the coins must already have changed. After a
  // gain of 200 that makes 500, the history gets 200 and the panel 500. The other overload is for
  // a caller that wants a different total shown.
  UIEventAddCoin(changedValue, m_player->player->Coin, addToHistory);
}

void GamePlayerUIEvent::UIEventAddCoin(int changedValue, int curCoinValue, bool addToHistory) {
  if (changedValue == 0) return;
  if (history() && addToHistory) history()->AddCoin(m_player.Get(), changedValue);
  if (panel()) panel()->ShowCoin(curCoinValue);
}

void GamePlayerUIEvent::UIEventMoveToPrison(const GamePlayer* catcher, bool addToHistory) {
  if (history() && addToHistory) history()->MoveToPrison(m_player.Get(), catcher);
}

void GamePlayerUIEvent::UIEventReadyAttackToMonster(const tables::CharacterInfo* monsterInfo, bool isShowSlider,
                                                    Action onTimeOver) {
  if (hud() && monsterInfo) hud()->EventUi->InfoUi->MonsterStatusShow(monsterInfo, isShowSlider, std::move(onTimeOver));
}

void GamePlayerUIEvent::UIEventAttackToMonster(int diceNumber, bool isPlayerWin, Action onEnd) {
  if (!hud()) return onEnd();
  hud()->EventUi->InfoUi->MonsterBattleResult(isPlayerWin, diceNumber, std::move(onEnd));
}

void GamePlayerUIEvent::UIEventAttackToPlayer(const GamePlayer* targetPlayer) {
  if (history() && targetPlayer) history()->Attack(m_player.Get(), targetPlayer);
}

void GamePlayerUIEvent::UIEventDie(bool animStart) {
  // Calls come in pairs: true slows play down and false takes that back. The speed is set through
  // static calls that name no seat, so it is not tied to this player.
  if (animStart) return PlaySpeedChanger::Change(kDeathSpeed);
  PlaySpeedChanger::Revert();
}

}  // namespace orvane::match
