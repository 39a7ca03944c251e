/*
 * Takes a finished match from the first request for a result to the reward dialog and the return
 * to the lobby. RequestGameResult tells the relay room that the game is over; once the members'
 * messages are in, the relay gets a report, its success leads to RequestFinish, and the game
 * server's reply settles victory or defeat. netResultState marks the progress from NONE through
 * REQUEST_GAMEOVER to APPLY_RESULT, the state ShowResult waits for. Replies can be lost or come
 * twice, so flags such as isRequestFinish and isShowResult keep a step from running again.
 */
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/event_mode_errors.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/rooms/relay_network.h"
#include "core/per_app.h"
#include "engine/animation/animator.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "protocol/records/event_modes.h"
#include "protocol/records/relay.h"
#include "tables/events/event_mode_table.h"

namespace orvane::modes {
namespace {

constexpr std::string_view kNoRelayKey = "MsgDisconnectInfo";
constexpr std::string_view kFinishRefusedKey = "EventModeStartErrorPopupText";

PerApp<Callback<void(int32_t)>> s_rewardDialogOpener;

}  // namespace

// Kept per app rather than per manager and handed out by reference, so that the opener can be set
// from outside before PopupReward calls it with the map id.
Callback<void(int32_t)>& VadoruvManagerBase::RewardDialogOpener() { return *s_rewardDialogOpener; }

// The first call wins: once the state has left NONE, later calls return, even with another
// outcome. The outcome given here is provisional, since OnRequestFinish overwrites it from the
// server's reply. A defeat skips SetMVPData and leaves the IsMVP marks as they were.
void VadoruvManagerBase::RequestGameResult(bool isVictoryDefeat) {
  if (netResultState != NetworkResultState::NONE) return;
  this->isVictoryDefeat = isVictoryDefeat;
  if (isVictoryDefeat) SetMVPData();
  netResultState = NetworkResultState::REQUEST_GAMEOVER;
  if (NetworkManager::HasInstance() && NetworkManager::relayNetworkInstance()) {
    SendGameOverMessage();
  } else {
    ShowDialogForExitLobby(kNoRelayKey);
  }
}

// RequestGameOver runs when as many GameOver messages have come for this behaviourCount as the
// relay room has members now. Registering comes before sending, so that no message can arrive
// before there is an entry to collect it.
void VadoruvManagerBase::SendGameOverMessage() {
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  const int32_t members = relay ? static_cast<int32_t>(relay->playerJoinRoom.size()) : 1;
  gameMessageSync->RegisterMessageSync<GameOverMsg>(
      MessageType::GameOver, 0, behaviourCount, {this, [this](const GameOverMsg&) { RequestGameOver(); }}, {}, members);
  auto message = std::make_shared<GameOverMsg>();
  message->behaviourCount = behaviourCount;
  GameNetwork::Instance().Send(message, 0);
}

void VadoruvManagerBase::RequestGameOver() {
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (!relay) return;
  // Run by the relay when it seats the player again with the game already ending, so a lost reply still finishes.
  relay->requestFinish = {this, [this] {
                            RequestFinish();
                            StartRoutine(ShowResult(), "Result");
                          }};
  SendGameOverReport(*relay);
  // A further call still sends its report at once but starts no second repeat loop.
  if (isRepeatingGameOverReport) return;
  isRepeatingGameOverReport = true;
  StartRoutine(CorRepeatGameOverReport(), "GameOverReport");
}

// A connection lost while the report travels takes it or its answer along, and a relay that keeps the seat for the
// player's return tells nothing more: without the answer the finish would never be asked for. The relay takes a
// report of the same match again and answers it alike.
Routine VadoruvManagerBase::CorRepeatGameOverReport() {
  while (true) {
    co_await Seconds(kGameOverReportRepeatSeconds);
    // Checked after the wait, so an answer that came meanwhile ends the loop without one more
    // report.
    if (isRequestFinish || netResultState != NetworkResultState::REQUEST_GAMEOVER) co_return;
    // Looked up anew in each round, as the relay may have gone or come back during the wait. A
    // round without one sends nothing and the loop goes on.
    if (RelayNetwork* relay = NetworkManager::relayNetworkInstance()) SendGameOverReport(*relay);
  }
}

void VadoruvManagerBase::SendGameOverReport(RelayNetwork& relay) {
  const VadOruvPlayer* local = LocalSeat();
  protocol::CS_MODE_GAME_OVER report;
  report.win = isVictoryDefeat;
  report.mvp = local && local->IsMVP ? 1 : 0;
  report.jackhit = static_cast<uint8_t>(JackHitComboCount());
  const auto skill = local && eventModeTable ? ToUnderlying(eventModeTable->GetHeroSkillType(local->CharacterId)) : 0;
  // Sent one higher than the table's value: a skill of 4 goes out as 5, and 0, which also stands
  // for a missing seat or table, goes out as 1.
  report.skillID = static_cast<uint8_t>(skill + 1);
  report.totalDamage = static_cast<int16_t>(local ? local->MvpDamage : 0);
  report.monsterID = MapID();
  relay.GameOver(report);
}

// Success moves the match on to the game server. A player who has already left needs no answer, so
// that code ends quietly; other codes go to the error handler.
void VadoruvManagerBase::OnRequestGameResult(const protocol::SC_MODE_GAME_OVER& resultProtocol) {
  switch (resultProtocol.modeErrorCode) {
    case protocol::ModeErrorCode::Success: RequestFinish(); return;
    case protocol::ModeErrorCode::AlreadyLeavePlayer: return;
    default: EventModeErrorHandler::HandleModeError(resultProtocol.modeErrorCode);
  }
}

// Reached both from the relay's answer and from the requestFinish hook, but the request goes out
// once; true tells the caller that this call sent it. The hook is cleared before the check, so a
// repeated call drops it as well.
bool VadoruvManagerBase::RequestFinish() {
  if (RelayNetwork* relay = NetworkManager::relayNetworkInstance()) relay->requestFinish = nullptr;
  if (isRequestFinish) return false;
  isRequestFinish = true;
  const MatchingStarter& matching = MatchingStarter::Instance();
  GameServer().RequestPVEModeFinish(
      {matching.gameRoomKey(), matching.playGuid()},
      ResponseHandler<protocol::SC_MODE_REQUEST_PVEMODE_FINISH>(this, &VadoruvManagerBase::OnRequestFinish).Pinned());
  return true;
}

void VadoruvManagerBase::OnRequestFinish(const Response<protocol::SC_MODE_REQUEST_PVEMODE_FINISH>& response) {
  if (response.result != SocketResultType::Success) {
    EventModeErrorHandler::HandleClientError(EventModeClientErrorCode::RequestFinishFailed);
    return;
  }
  const protocol::SC_MODE_REQUEST_PVEMODE_FINISH& reply = response.reply;
  switch (reply.modeErrorCode) {
    case protocol::ModeErrorCode::Success:
      // What the server pays decides what is shown: rewards are a victory, none a defeat.
      isVictoryDefeat = reply.rewardCount != 0;
      // ShowResult polls for this state and the result is then shown from isVictoryDefeat, which
      // therefore has to be settled first.
      netResultState = NetworkResultState::APPLY_RESULT;
      UserData().collectionData.ApplyMobjackResult(isVictoryDefeat, reply.rewardItems, reply.rewardCount);
      return;
    case protocol::ModeErrorCode::AlreadyPayReward:
      // Rewards already paid matter only while this client has no result to show; after
      // APPLY_RESULT the code is a late repeat and is ignored.
      if (netResultState != NetworkResultState::APPLY_RESULT) ShowDialogForExitLobby(kFinishRefusedKey);
      return;
    default: EventModeErrorHandler::HandleModeError(reply.modeErrorCode);
  }
}

// Ties share the mark: damages of 30, 50 and 50 make two best players. The search starts from 0,
// so if nobody did damage, the seats at 0 are all marked.
void VadoruvManagerBase::SetMVPData() {
  int32_t most = 0;
  for (const VadOruvPlayer* seat : Seats()) most = std::max(most, seat->MvpDamage);
  for (VadOruvPlayer* seat : Seats()) seat->IsMVP = seat->MvpDamage == most;
}

void VadoruvManagerBase::ShowMVP() {
  for (VadOruvPlayer* seat : Seats()) seat->ShowMVP(isVictoryDefeat);
}

Routine VadoruvManagerBase::ShowResult() {
  if (isShowResult) co_return;
  isShowResult = true;
  while (netResultState != NetworkResultState::APPLY_RESULT) co_await NextFrame();
  OnShowResult();
}

// When reached through ShowResult, isVictoryDefeat holds the server's verdict, so camera, sound
// and rewards agree.
void VadoruvManagerBase::OnShowResult() {
  for (VadOruvPlayer* seat : Seats()) seat->OnShowResult();
  SoundManager& sound = SoundManager::Instance();
  sound.StopBGM();
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger(isVictoryDefeat ? "Win" : "Lose");
  sound.PlaySFX(isVictoryDefeat ? "ResultWin" : "ResultLose");
  if (JackHandView* hand = cardUI.Get()) hand->FadeOut();
}

void VadoruvManagerBase::OnEndResultMVP() { ShowMVP(); }

void VadoruvManagerBase::OnEndGame() {
  if (JackHandView* hand = cardUI.Get()) hand->HideDiceForCards();
  for (VadOruvPlayer* seat : Seats()) {
    if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get()) view->ClearState();
  }
}

// Needs stored result data with at least one reward; a defeat, which is a reply with rewardCount
// 0, opens no dialog.
void VadoruvManagerBase::PopupReward() {
  const auto& result = UserData().collectionData.didezovUrazResultData;
  if (!result || result->rewardCount < 1) return;
  RewardDialogOpener()(MapID());
}

void VadoruvManagerBase::OnEndResultChangeScene() { OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby); }

}  // namespace orvane::modes
