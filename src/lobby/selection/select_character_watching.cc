/*
 * Brings a spectator into a running match over the players' own connections. It registers, joins
 * the room by battle id, enters and starts the game, skipping both ready steps. JoinRoom takes the
 * lock and the callback; EndObserverEntry gives both back on success and failure alike.
 */
#include "client/account/observ.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/match_network.h"
#include "core/version.h"
#include "lobby/selection/select_character.h"

namespace orvane::lobby {

void SelectCharacter::JoinRoom(std::string battleId, Callback<void(ObserverState)> report) {
  if (std::exchange(Observ::Instance().LOCK, true)) return;
  // Without a seat, the later requests name no hero or fort.
  localPlayerInfo = nullptr;
  cbObserverResult = std::move(report);
  Register({this, [this, battleId = std::move(battleId)] { RequestJoinRoom(battleId); }});
}

void SelectCharacter::RequestJoinRoom(const std::string& battleId) {
  protocol::CS_JOIN_ROOM request;
  request.roomGuid = battleId;
  request.appVersion = kAppVersion;
  NetworkManager::matchNetworkInstance()->RequestMatchJoinRoom(request, {this, &SelectCharacter::OnJoinRoom});
}

void SelectCharacter::OnJoinRoom(const Response<protocol::SC_JOIN_ROOM>& response) {
  if (!Accept(response.result)) return;
  GameServer().networkRequester().RelayGuid = response.reply.playGuid;

  MatchNetwork& network = *NetworkManager::matchNetworkInstance();
  const auto onEntered = [this, &network](const auto& entered) {
    if (!Accept(entered.result)) return;
    network.networkListener().delegateExitRoomMember.Add(this, [this](const auto&) { CancelPVPMatching(); });
    RequestStartGame();
  };
  network.RequestMatchEnterGame({this, onEntered});
}

void SelectCharacter::EndObserverEntry(ObserverState state) {
  if (!isJoiningToWatch()) return;
  Observ::Instance().LOCK = false;
  // Take empties the callback before it runs, so a second end does nothing. The lock is already
  // free by then.
  cbObserverResult.Take()(state);
}

}  // namespace orvane::lobby
