#include <algorithm>

#include "client/app/main_controller.h"
#include "client/net/network_manager.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "match/board/game_block_monster.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "protocol/records/relay.h"

namespace orvane::modes {
namespace {

constexpr std::string_view kNoRelayKey = "MsgDisconnectInfo";
/// The room's word that the match still runs.
constexpr uint8_t kGameRunning = 1;
constexpr float kEndAnimSpacing = 0.1f;

void Forget(std::vector<std::string>& list, const std::string& guid) { std::erase(list, guid); }

}  // namespace

void DidezovUrazManager::OnDisconnectedRelayNetwork() {
  isConnectedRelay = false;
  disconnectedBehaviourCount = behaviourCount;
  if (JackHudView* frame = gameUI.Get()) frame->SetActiveDisconnectImage(true);
  if (UrazHudView* hud = Hud()) hud->PauseTurnTimer();
}

void DidezovUrazManager::OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& protocol) {
  if (netResultState != NetworkResultState::NONE) return;
  if (std::ranges::find(disconnectedPlayerList, protocol.playGuid) == disconnectedPlayerList.end()) {
    disconnectedPlayerList.push_back(protocol.playGuid);
  }
  for (VadOruvPlayer* seat : Seats()) {
    if (seat->playGuid == protocol.playGuid) seat->OnDisconnect();
  }
  SelectCardDisconnectedPlayers(SelectCardState::TimeOver);
}

void DidezovUrazManager::OnReconnectRoomPlayer(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& protocol) {
  if (roomInfo && protocol.playGuid == roomInfo->PlayGUID) {
    OnReconnectMine(protocol.gameState);
  } else {
    OnReconnectOther(protocol.playGuid);
  }
  if (disconnectedPlayerList.empty()) {
    if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
  }
}

void DidezovUrazManager::OnReconnectMine(uint8_t gameState) {
  isReconnectProcessing = true;
  isConnectedRelay = true;
  if (netResultState == NetworkResultState::APPLY_RESULT) {
    if (isShowResult) {
      ShowDialogForExitLobby(kNoRelayKey);
    } else {
      ExecuteGameResult(isVictoryDefeat);
    }
  } else if (gameState != kGameRunning) {
    OnEndGame();
    if (isRequestFinish) {
      ShowDialogForExitLobby(kNoRelayKey);
    } else {
      RequestFinish();
      StartRoutine(ShowResult(), "Result");
    }
  } else if (netResultState == NetworkResultState::REQUEST_GAMEOVER) {
    RequestFinish();
    ExecuteGameResult(isVictoryDefeat);
  }
  if (JackHudView* frame = gameUI.Get()) frame->SetActiveDisconnectImage(false);
  // Choices that went by more than one step beyond the drop cannot be caught up with.
  if (disconnectedBehaviourCount + 1 < lastReconnectBehaviourCount) ShowDialogForExitLobby(kNoRelayKey);
  ResumeTurnAfterReconnect();
}

// The timer was paused when the relay was lost, and a turn that began meanwhile had its end ignored: without either
// the player would wait on a turn that nobody ends.
void DidezovUrazManager::ResumeTurnAfterReconnect() {
  if (isExitLobby || netResultState != NetworkResultState::NONE || !isStateCardPlay || IsTurnEnding()) return;
  const std::vector<VadOruvPlayer*> seats = Seats();
  // With every die sent the timer stays paused.
  if (std::ranges::all_of(seats, [](const VadOruvPlayer* seat) { return seat->isSendCardJack; })) return;
  if (m_timeOverWhileAwayCount == behaviourCount) return OnTurnTimeOver();
  if (m_timerShownCount != behaviourCount) return;
  if (UrazHudView* hud = Hud()) hud->ResumeTurnTimer();
}

void DidezovUrazManager::OnReconnectOther(const std::string& playGuid) {
  for (VadOruvPlayer* seat : Seats()) {
    if (seat->playGuid == playGuid) seat->OnReconnect();
  }
  const bool wasListed = std::ranges::find(disconnectedPlayerList, playGuid) != disconnectedPlayerList.end();
  Forget(disconnectedPlayerList, playGuid);
  if (!wasListed) SelectCardInsteadSomeplayer(playGuid, SelectCardState::TimeOver);
}

void DidezovUrazManager::OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& protocol) {
  Forget(disconnectedPlayerList, protocol.playGuid);
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (relay) Forget(relay->playerJoinRoom, protocol.playGuid);
  const auto joined = relay ? static_cast<int32_t>(relay->playerJoinRoom.size()) : 0;
  const auto recount = [this, joined] {
    if (!gameMessageSync) return;
    gameMessageSync->ModifyAllMessageSyncMessageCount(behaviourCount, joined);
    gameMessageSync->ProcessMessageSync(behaviourCount);
  };
  // The ready exchange no longer waits for one who has gone. Its seat goes as in the match, at a step that the relay's
  // order makes the same on every client, however far each has come with its set-up.
  if (!isStartedGameInit) recount();
  isLeftRoomSomeone = true;
  // Each client hears the notice at its own step; the step after the last choice heard before it is the same on all.
  leftRoomAtCount.try_emplace(protocol.playGuid, lastHeardChoiceCount + 1);
  if (netResultState == NetworkResultState::REQUEST_GAMEOVER) recount();
  // The timer that plays for those who have left ran out before the notice came: nobody would play the step for them.
  if (netResultState == NetworkResultState::NONE && isStateCardPlay && m_timeOverCount == behaviourCount) {
    SelectCardExitPlayers();
  }
}

void DidezovUrazManager::SelectCardExitPlayers() {
  if (!roomInfo) return;
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    for (VadOruvPlayer* seat : Seats()) {
      if (seat->playerId != player->playerId || seat->isAI || IsInRelayRoom(seat->playGuid)) continue;
      int32_t uniqueNum = 0;
      const uint32_t cardId = GetFirstDiceCard(seat->jackPlayerIdx, uniqueNum);
      SelectCardInsteadSomePlayer(static_cast<uint32_t>(seat->playerId) + 1, cardId, uniqueNum,
                                  SelectCardState::TimeOver);
    }
  }
}

bool DidezovUrazManager::IsSendCardPlayer(int32_t index) const {
  const VadOruvPlayer* seat = Seat(index);
  return seat && seat->isSendCardJack;
}

void DidezovUrazManager::ExecuteGameResult(bool isVictory) {
  // The match ends once, whichever of the deaths, the reconnect or the last turn comes to it first.
  if (m_isGameResultExecuted) return;
  m_isGameResultExecuted = true;
  OnEndGame();
  match::GameBlockMonster* mob = monster.Get();
  if (!isVictory || !mob) {
    StartRoutine(ShowResult(), "Result");
    return;
  }
  mob->Death({this, [this] { StartRoutine(ShowResult(), "Result"); }});
}

void DidezovUrazManager::OnEndGame() {
  VadoruvManagerBase::OnEndGame();
  if (UrazHudView* hud = Hud()) {
    hud->HideTurnTimer();
    hud->HideTooltips();
  }
  if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
}

void DidezovUrazManager::OnShowResult() {
  VadoruvManagerBase::OnShowResult();
  if (JackHudView* frame = gameUI.Get()) frame->EndGame(isVictoryDefeat);
  if (NetworkManager::HasInstance()) NetworkManager::Instance().RelayNetworkReset();
}

void DidezovUrazManager::OnEndResultHeroAnim() { StartRoutine(CorResultHeroAnim(), "EndAnim"); }

Routine DidezovUrazManager::CorResultHeroAnim() {
  for (int32_t index = 0; index < static_cast<int32_t>(vadoruvPlayers.size()); ++index) {
    VadOruvPlayer* seat = Seat(index);
    if (!seat) continue;
    seat->PlayEndAnim(isVictoryDefeat);
    if (isVictoryDefeat && index != myJackIndex) co_await Seconds(kEndAnimSpacing);
  }
}

}  // namespace orvane::modes
