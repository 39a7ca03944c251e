#include <algorithm>

#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "core/lists.h"
#include "match/sync/game_message_sync.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "protocol/records/relay.h"

namespace orvane::modes {
namespace {

constexpr float kEndAnimSpacing = 0.1f;
/// How many steps after the last choice heard before an exit the computer takes the seat: a device may already have
/// begun the step after that choice's jack phase, and the next one too when that step was an attack with no choice to
/// hear, but none later, so the step after those two is still to come on every device.
constexpr int32_t kStepsToComputer = 3;

}  // namespace

void HeroJackManager::OnTurnTimeOver() {
  if (!isConnectedRelay) return;
  CheckSelectCardDisconnectedPlayers();
  const HeroJackPlayer* local = RuzuSeat(myJackIndex);
  if (curCloseTeamIdx >= 0) {
    // Our timer runs in the attack phase only while we attack, and a time-over there never counts.
    if (curCloseTeamIdx != myTeamIndex || !local || local->isDeath || IsSelectTurnCardDone()) return;
    StartRoutine(CorSendCardTimeOver(true), "TimeOver");
    return;
  }
  if (IsSelectTurnCardDone()) {
    timeOverCount = 0;
    return;
  }
  StartRoutine(CorSendCardTimeOver(false), "TimeOver");
}

void HeroJackManager::OnTurnTimeOver_Enemy() { CheckSelectCardDisconnectedPlayers(); }

void HeroJackManager::CheckSelectCardDisconnectedPlayers() {
  // The computer's seats have played already, as the phase opened; only those who are gone still owe a card.
  if (!isStateCardPlay || disconnectedPlayerList.empty()) return;
  const HeroJackPlayer* local = RuzuSeat(myJackIndex);
  // Who is still connected is told to each client at a moment of its own, so no client can know that another will send
  // the missing card: every client that is connected sends it. The relay gives them to all in one order; the first is
  // played and the rest are refused alike, as a second die of the seat.
  if (!local || local->isDisconnected) return;
  const SelectCardState state = TimeOverState();
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat == local || seat->isAI || !Contains(disconnectedPlayerList, seat->playGuid)) continue;
    if (IsSendCardPlayer(seat->jackPlayerIdx)) continue;
    RegistInsteadCardPlayerId(seat->jackPlayerIdx);
    int32_t uniqueNum = 0;
    const uint32_t cardId = GetFirstDiceCard(seat->jackPlayerIdx, uniqueNum);
    GameMessageSender::SelectCard(static_cast<uint32_t>(seat->playerId) + 1, behaviourCount, cardId, uniqueNum, state);
  }
}

bool HeroJackManager::IsSendCardPlayer(int32_t index) const {
  const HeroJackPlayer* seat = RuzuSeat(index);
  if (!seat) return true;
  if (seat->IsSendCardInstead) return true;
  if (curCloseTeamIdx >= 0 && seat->TeamIndex == curCloseTeamIdx) return seat->isDeath || seat->IsSendAttackDice;
  return seat->isSendCardJack;
}

void HeroJackManager::RegistInsteadCardPlayerId(int32_t mjIdx) {
  if (HeroJackPlayer* seat = RuzuSeat(mjIdx)) seat->IsSendCardInstead = true;
}

void HeroJackManager::ChangeToAI(HeroJackPlayer& player) {
  if (player.isAI) return;
  if (roomInfo) {
    if (const PlayerInfoPtr info = roomInfo->FindPlayer(player.playerId)) info->aiPlayer = true;
  }
  player.HideStateUI(VadoruvStateType::Wifi);
  player.isAppFocusOut = false;
  player.InitAI();
  isAI = true;
}

void HeroJackManager::ChangeToAIExitPlayers() {
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->isAI) continue;
    const int32_t* due = FindValue(leftRoomAtCount, seat->playGuid);
    if (!due || *due > behaviourCount) continue;
    seat->OnExit(*due);
    ChangeToAI(*seat);
  }
}

void HeroJackManager::OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& protocol) {
  if (netResultState != NetworkResultState::NONE) return;
  const std::string& guid = protocol.playGuid;
  if (Contains(disconnectedPlayerList, guid)) return;
  disconnectedPlayerList.push_back(guid);
  HeroJackPlayer* gone = nullptr;
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->playGuid == guid) gone = seat;
  }
  if (gone) {
    // A lost connection is told to each client at a moment of its own, outside the relay's order of choices, so the
    // seat is played by a substitute; the computer takes it over only once its exit is told, in that order.
    gone->OnDisconnect();
    if (isStartedGameInit && isSendTurnEndMessage && !gone->isSendTurnEndMsg) {
      gone->isSendTurnEndMsg = true;
      ++turnEndMsgCount;
      if (IsTurnEndHeardFromAllLive()) CompleteTurnEnd(behaviourCount);
    }
  }
  CheckSelectCardDisconnectedPlayers();
  if (isStartedGameInit || !gone) return;
  // Before the start the ready exchange no longer waits for the one who has gone.
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (!relay) return;
  std::erase(relay->playerJoinRoom, guid);
  StartWhenEveryoneIsReady();
}

void HeroJackManager::OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& protocol) {
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (netResultState == NetworkResultState::NONE) {
    // Each client hears the exit at its own step; the last choice heard before it is the same on all, since the relay
    // tells exits and choices in one order, and from a step that none has begun yet the computer plays the seat.
    if (!leftRoomAtCount.contains(protocol.playGuid)) {
      leftRoomAtCount.emplace(protocol.playGuid, lastHeardChoiceCount + kStepsToComputer);
    }
    if (!Contains(disconnectedPlayerList, protocol.playGuid)) {
      OnDisconnectRoomPlayer(protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = protocol.playGuid});
    }
    if (relay) std::erase(relay->playerJoinRoom, protocol.playGuid);
    StartWhenEveryoneIsReady();
    return;
  }
  if (netResultState != NetworkResultState::REQUEST_GAMEOVER || !relay) return;
  // The GameOver exchange completes without the one who has gone.
  std::erase(relay->playerJoinRoom, protocol.playGuid);
  if (!gameMessageSync) return;
  gameMessageSync->ModifyAllMessageSyncMessageCount(behaviourCount, static_cast<int32_t>(relay->playerJoinRoom.size()));
  gameMessageSync->ProcessMessageSync(behaviourCount);
}

void HeroJackManager::OnReconnectRoomPlayer(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& protocol) {
  // Another's return changes nothing: a substitute or the computer keeps playing their seat.
  if (!roomInfo || protocol.playGuid != roomInfo->PlayGUID) return;
  // The client's own return: the relay has kept its seat and hands it what it missed, so the match goes on, with every
  // timer that the drop paused running again. The other side's counts too: its time-over is what plays for those of
  // its players who are gone, and without it a phase that waits for one of them never ends.
  isConnectedRelay = true;
  if (JackHudView* frame = gameUI.Get()) frame->SetActiveDisconnectImage(false);
  if (isExitLobby || netResultState != NetworkResultState::NONE) return;
  if (RuzuHudView* hud = Hud()) hud->ResumeTurnTimer(IsAttackTurn() || IsSelectTurnCardDone());
}

void HeroJackManager::OnDisconnectedRelayNetwork() {
  if (RuzuHudView* hud = Hud()) hud->PauseTurnTimer(-1);
}

void HeroJackManager::SetMVPData() {
  int32_t most = 0;
  for (const HeroJackPlayer* seat : TeamSeats(myTeamIndex)) most = std::max(most, seat->MvpDamage);
  for (HeroJackPlayer* seat : TeamSeats(myTeamIndex)) seat->IsMVP = seat->MvpDamage == most;
}

void HeroJackManager::ExecuteGameResult(bool /*isVictory*/) {
  // The match ends once, whichever of the deaths, a return or the last turn comes to it first.
  if (m_isGameResultExecuted) return;
  m_isGameResultExecuted = true;
  OnEndGame();
  StartRoutine(ShowResult(), "Result");
}

void HeroJackManager::OnEndGame() {
  VadoruvManagerBase::OnEndGame();
  if (RuzuHudView* hud = Hud()) {
    hud->HideTurnTimer(-1);
    hud->HideExtraRound();
    hud->HideTooltips();
  }
  if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
}

void HeroJackManager::OnShowResult() {
  VadoruvManagerBase::OnShowResult();
  if (JackHudView* frame = gameUI.Get()) frame->EndGame(isVictoryDefeat);
}

void HeroJackManager::ShowMVP() {
  for (HeroJackPlayer* seat : TeamSeats(myTeamIndex)) seat->ShowMVP(isVictoryDefeat);
}

void HeroJackManager::OnEndResultHeroAnim() {
  if (NetworkManager::HasInstance()) NetworkManager::Instance().RelayNetworkReset();
  StartRoutine(CorResultHeroAnim(), "EndAnim");
}

Routine HeroJackManager::CorResultHeroAnim() {
  const auto last = static_cast<int32_t>(herojackPlayers.size()) - 1;
  for (int32_t index = 0; index <= last; ++index) {
    HeroJackPlayer* seat = RuzuSeat(index);
    if (!seat) continue;
    if (seat->TeamIndex != myTeamIndex) {
      seat->SetActivePlayerInfoUI(false);
      continue;
    }
    seat->PlayEndAnim(isVictoryDefeat);
    if (isVictoryDefeat && index != last) co_await Seconds(kEndAnimSpacing);
  }
}

}  // namespace orvane::modes
