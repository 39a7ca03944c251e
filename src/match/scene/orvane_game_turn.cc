/*
 * Runs the turn as the scene sees it: whose turn it is, what the player may pick, and what happens
 * when time runs out. SetPlayerTurn stores the current player and BehaviourCount, which the
 * messages sent from here carry along. When time is up, a local player sends a message or plays a
 * card, while for a remote player a waiting message is shown instead. Block and magic choices
 * report back through the onSelect callback.
 */
#include "client/net/peer/game_message_sender.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/orvane_game_logic.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/choices.h"

namespace orvane::match {

// Before there is a state manager, the game counts as not ended.
bool OrvaneGame::DidGameEnd() const {
  return gameStateManager && gameStateManager->currentStateType() == GameStateType::End;
}

int32_t OrvaneGame::TurnCount() const { return gameUi ? gameUi->PlayerUi->TurnCount() : 0; }

// If no seat has this number, CurrentTurnPlayer becomes empty and null is returned.
GamePlayer* OrvaneGame::SetPlayerTurn(uint32_t playerNumber, uint32_t curBehaviourCount,
                                      const tables::TutorialFlow* tutorialFlow) {
  curTutorialFlow = tutorialFlow;
  BehaviourCount = static_cast<int32_t>(curBehaviourCount);
  CurrentTurnPlayer = FindGamePlayer(playerNumber);
  return CurrentTurnPlayer.Get();
}

// Does nothing unless it is the local player's turn and the state is PlayerTurn. The timer is
// stopped before the Cancel message goes out.
void OrvaneGame::CancelTurn() {
  if (!CurrentTurnPlayer || !CurrentTurnPlayer->isLocalPlayer) return;
  if (gameStateManager->currentStateType() != GameStateType::PlayerTurn) return;
  CurrentTurnPlayer->StopTurnTimer();
  CurrentTurnPlayer->CancelTurn();
  GameMessageSender::SelectCard(CurrentTurnPlayer->PlayerNumber(), BehaviourCount, 0, 0, SelectCardState::Cancel);
}

// Clicks are disabled while the choice is open, so both ways out must enable them again. Running
// out of time also switches block selection off and reports null; a pick hides the time limit and
// reports the block.
void OrvaneGame::SelectBlockWithSpecificBlocks(const rules::BlockNumbers& specificBlocks, SelectEffectType effectType,
                                               OnSelectBlock onSelect) {
  gameUi->SetEnableClickable(false);
  gameUi->ShowTimeLimit(GetTimingData(IngameTime::INGAME_SELECT_BLOCK_TIME), {this, [=, this] {
                                                                                gameUi->SetEnableClickable(true);
                                                                                mapLoader->DisableBlockSelect();
                                                                                onSelect(nullptr);
                                                                              }});
  mapLoader->EnableBlockSelectWithSpecificBlocks(specificBlocks, nullptr, effectType,
                                                 {this, [=, this](GameBlock* block) {
                                                    gameUi->HideTimeLimit();
                                                    gameUi->SetEnableClickable(true);
                                                    onSelect(block);
                                                  }});
}

void OrvaneGame::ProcessMagicWithData(GamePlayer* player, const tables::MagicData* magicData, OnSelectMagic onSelect) {
  GamePlayer* target = FindGamePlayer(rules::MagicTarget(*magicData, *ruleManagerData));
  const uint32_t targetNumber = target ? target->PlayerNumber() : 0;
  // With no target or no block to choose, the answer is given at once with block 0. A magic aimed
  // at player 2 that needs no block yields its ID, 2 and 0.
  if (!target || !rules::ChoosesBlock(*magicData)) {
    CurrentTurnPlayer->StopTurnTimer();
    return onSelect(magicData->id, targetNumber, 0);
  }
  // The callback keeps the magicData pointer, so the row must outlive the player's choice.
  player->BehaviourSelectBlockForMagic(magicData, target,
                                       {this, [=](uint32_t block) { onSelect(magicData->id, targetNumber, block); }});
}

void OrvaneGame::ChangeTurnTimeForDeathMatch() {
  for (const Ref<GamePlayer>& seat : gamePlayers)
    seat->PlayerInfo2D->SetSliderDefaultTime(GetTimingData(IngameTime::INGAME_TURN_TIME_DEATH));
}

void OrvaneGame::TimeOverTurn() {
  // Spectators have no turn to answer for, and a relayed match sends nothing while there is no
  // relay network.
  if (IsSpectator() || (IsRelayedMatch() && !NetworkManager::relayNetworkInstance())) return;
  if (!CurrentTurnPlayer->isLocalPlayer) return StartWaitingGameMessage(CurrentTurnPlayer.Get());
  GameMessageSender::SelectCard(CurrentTurnPlayer->PlayerNumber(), BehaviourCount, 0, 0, SelectCardState::TimeOver);
}

void OrvaneGame::TimeOverMonsterBattle(GamePlayer* player) {
  // The state check ignores a time-out that arrives when the player is no longer choosing a card
  // for the monster.
  if (IsSpectator() || player->behaviourState() != PlayerBehaviourState::SelectCardMonster) return;
  if (!player->isLocalPlayer) return StartWaitingGameMessage(player);
  // A true result ends the matter here; only when no card could be used is the battle message
  // below sent.
  if (gameUi->cardHub()->HandOf(player).UseLastUsableCard()) return;

  // Without a card the battle is lost, but it must be fought.
  gameUi->cardHub()->DisablePlayerCardSelection();
  GameMessageSender::SelectCardBattle(player->PlayerNumber(), BehaviourCount, 0, 0);
}

void OrvaneGame::TimeOverDecision(GamePlayer* player) {
  if (!player->isLocalPlayer && !IsSpectator()) StartWaitingGameMessage(player);
}

void OrvaneGame::StartWaitingGameMessage(GamePlayer* gamePlayer) {
  // Stopping the earlier routine first keeps at most one waiting message running, even when this
  // is called twice in a row.
  m_waitingMsgCoroutine.Stop();
  if (!CannotJoinRoom()) m_waitingMsgCoroutine = StartRoutine(gamePlayer->ShowWaitingGameMessage());
}

void OrvaneGame::StopWaitingGameMessage() {
  m_waitingMsgCoroutine.Stop();
  if (gameUi) gameUi->HideGameMessage();
}

}  // namespace orvane::match
