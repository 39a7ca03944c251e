#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "core/lists.h"
#include "engine/scene/clock.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "protocol/records/relay.h"

namespace orvane::modes {
namespace {

/// The least wait before the first turn, and the least since the scene began loading.
constexpr float kLeastStartWait = 1;
constexpr float kLeastLoadTime = 5;

/// More ReadyGame messages than any room can send.
constexpr int32_t kEveryReadyGame = INT32_MAX;

}  // namespace

void VadoruvManagerBase::RegisterFirstRelay() {
  isConnectedRelay = true;
  if (RelayNetwork* relay = NetworkManager::relayNetworkInstance()) {
    RelayNetworkListener& listener = relay->networkListener();
    listener.delegateDisconnectRoomPlayer.Add(this, &VadoruvManagerBase::OnDisconnectRoomPlayer);
    listener.delegateExitRoomPlayer.Add(this, &VadoruvManagerBase::OnExitRoomPlayer);
    relay->onDisconnectedNetwork.Add(this, &VadoruvManagerBase::OnDisconnectedRelayNetwork);
    listener.delegateRequestEnterGameRoomNotice.Add(this, &VadoruvManagerBase::OnReconnectRoomPlayer);
    relay->requestFinish = nullptr;
    relay->RegistGameOver({this, &VadoruvManagerBase::OnRequestGameResult});
  }
  // Never complete: who is ready is told by every ReadyGame that comes, also by those that come after everyone's.
  gameMessageSync->RegisterMessageSync<ReadyGameMsg>(
      MessageType::ReadyGame, 0, kReadyBehaviourCount, {kNoOwner, [](const ReadyGameMsg&) {}},
      {this, [this](const ReadyGameMsg& message, int32_t) { OnReadyGame(message); }}, kEveryReadyGame);
  OnRegisterRelay();
}

void VadoruvManagerBase::ClearRelayCallbacks() {
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (!relay) return;
  RelayNetworkListener& listener = relay->networkListener();
  listener.delegateDisconnectRoomPlayer.Remove(this);
  listener.delegateExitRoomPlayer.Remove(this);
  relay->onDisconnectedNetwork.Remove(this);
  listener.delegateRequestEnterGameRoomNotice.Remove(this);
}

void VadoruvManagerBase::SendGameReady() {
  auto message = std::make_shared<ReadyGameMsg>();
  message->playerSlot = static_cast<uint32_t>(localPlayerId);
  m_isReadySent = true;
  GameNetwork::Instance().Send(message, static_cast<uint32_t>(roomInfo->RandomSeed));
}

void VadoruvManagerBase::OnReadyGame(const NetMessage& message) {
  const auto& ready = static_cast<const ReadyGameMsg&>(message);
  Loading& loading = Loading::Instance();
  loading.SetCompleteLoadPlayer(static_cast<int32_t>(ready.playerSlot));
  if (receiveReadyMsgCount == 0) {
    for (const PlayerInfoPtr& player : roomInfo->Players) {
      if (player->aiPlayer) loading.SetCompleteLoadPlayer(player->playerId);
    }
    StartRoutine(CorWaitForStartLateGame(), "LateStart");
  }
  const PlayerInfoPtr player = roomInfo ? roomInfo->FindPlayer(static_cast<int32_t>(ready.playerSlot)) : nullptr;
  if (!player || Contains(readyPlayGuids, player->playGUID)) return;
  readyPlayGuids.push_back(player->playGUID);
  ++receiveReadyMsgCount;
  StartWhenEveryoneIsReady();
}

bool VadoruvManagerBase::IsLocalSetUpDone() const {
  // Sent once the set-up has ended; heard too, since a mode may stop hearing ReadyGame once it has enough of them.
  if (m_isReadySent) return true;
  const PlayerInfoPtr local = roomInfo ? roomInfo->FindPlayer(roomInfo->LocalPlayerIdx) : nullptr;
  return local && Contains(readyPlayGuids, local->playGUID);
}

void VadoruvManagerBase::StartWhenEveryoneIsReady() {
  if (isStartedGameInit || !IsLocalSetUpDone()) return;
  if (const RelayNetwork* relay = NetworkManager::relayNetworkInstance()) {
    for (const std::string& member : relay->playerJoinRoom) {
      if (!Contains(readyPlayGuids, member)) return;
    }
  }
  StartRoutine(WaitForMatchWaitingTime());
}

Routine VadoruvManagerBase::CorWaitForStartLateGame() {
  const float start = RealTime();
  const auto lateLimit = static_cast<float>(WaitForStartLateGame());
  // Not before this client's own set-up is done, however late the others are.
  while (!isStartedGameInit && (RealTime() - start <= lateLimit || !IsLocalSetUpDone())) co_await NextFrame();
  if (!isStartedGameInit) StartRoutine(WaitForMatchWaitingTime());
}

Routine VadoruvManagerBase::WaitForMatchWaitingTime() {
  isStartedGameInit = true;
  const float wait = std::max(kLeastStartWait, OrvaneSceneManager::Instance().GetDelayMatchLoad(kLeastLoadTime));
  co_await RealSeconds(wait);
  Loading::Instance().Hide();
  StartRoutine(StartInitShow(), "Show");
}

Routine VadoruvManagerBase::StartInitShow() { co_await NextFrame(); }

Routine VadoruvManagerBase::CheckReadyPlayers() {
  const auto ready = [this] {
    return std::ranges::all_of(Seats(),
                               [](const VadOruvPlayer* seat) { return seat->isDoneStartGame || seat->isDisconnected; });
  };
  while (!ready()) co_await NextFrame();
}

Routine VadoruvManagerBase::StartPlayerSpawn(float interval) {
  const auto empty = static_cast<float>(std::ranges::count(vadoruvPlayers, nullptr));
  if (empty > 0) co_await Seconds(interval * empty);
  for (size_t index = 0; index < vadoruvPlayers.size(); ++index) {
    VadOruvPlayer* seat = vadoruvPlayers[index].Get();
    if (!seat) continue;
    seat->Show();
    seat->StartAnimation();
    co_await Seconds(interval);
  }
  _isGeneratedMonster = true;
  OnEndPlayersSpawn();
}

void VadoruvManagerBase::OnStartTurnBase() {
  if (RelayNetwork* relay = NetworkManager::relayNetworkInstance()) relay->SetLastConnectingTime();
  if (JackHandView* hand = cardUI.Get()) hand->SetTimeOver(false);
  ResetTurnCard();
  ++behaviourCount;
  isReconnectProcessing = false;
  ++turnCount;
  playedOrderIdList.clear();
}

void VadoruvManagerBase::IncreaseBehaviourCount() {
  ++behaviourCount;
  isReconnectProcessing = false;
}

void VadoruvManagerBase::OnNetMessage(int32_t /*senderId*/, const NetMessagePtr& message) {
  if (!gameMessageSync || !message) return;
  if (message->messageType() != MessageType::SelectCard) {
    gameMessageSync->ReceiveMessage(message);
    return;
  }
  const int32_t count = message->behaviourCount;
  lastHeardChoiceCount = std::max(lastHeardChoiceCount, count);
  if (isReconnectProcessing) lastReconnectBehaviourCount = std::max(lastReconnectBehaviourCount, count);
  if (!isStateCardPlay || behaviourCount < count) {
    std::deque<NetMessagePtr>& held = netMessageQueueDict[count];
    // Held back messages are told apart by identity: the same message delivered twice is queued once.
    if (std::ranges::find(held, message) == held.end()) held.push_back(message);
    return;
  }
  gameMessageSync->ReceiveMessage(message);
}

void VadoruvManagerBase::HandleNetMessageQueue(int32_t count) {
  // Opened first: the held-back choices may end the step, which closes it, and a closed step must not open again to
  // take the next step's choices before that step's draws.
  isStateCardPlay = true;
  const auto found = netMessageQueueDict.find(count);
  if (found != netMessageQueueDict.end()) {
    // Taken out first: a replayed choice may hold back a message of its own.
    const std::deque<NetMessagePtr> held = std::exchange(found->second, {});
    netMessageQueueDict.erase(found);
    for (const NetMessagePtr& message : held) {
      if (gameMessageSync) gameMessageSync->ReceiveMessage(message);
    }
  }
}

}  // namespace orvane::modes
