/*
 * Keeps a friendly match waiting until both players are there. EnterFriendRoom registers,
 * AwaitFriend then listens to the room, and ReadyWaitTime counts down meanwhile. When the time is
 * up it calls OnSelectDone itself, where ClaimFriendReady admits a single start.
 */
#include "client/account/observ.h"
#include "client/app/main_controller.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/match_network.h"
#include "client/theme/texts.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_ui.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kReadySeconds = 60;

// No match connection counts as no friend, and a room of 1 still counts as waiting.
bool IsFriendInRoom() {
  const MatchNetwork* network = NetworkManager::matchNetworkInstance();
  return network && network->joinRoomMember().size() > 1;
}

}  // namespace

void SelectCharacter::EnterFriendRoom() {
  MainController::Instance().GameModeChange(GameMode::Friend);
  m_selectUi->ShowReadyTime(kReadySeconds);
  Register({this, [this] { m_selectUi->RoomGuidSet(Observ::Instance().roomGuid); }});
}

void SelectCharacter::AwaitFriend(MatchNetwork& network) {
  MatchNetworkListener& listener = network.networkListener();
  listener.delegateJoinRoomMember.Add(this, [this](const auto&) { OnFriendJoinRoomMember(); });
  listener.delegateExitRoomMember.Add(this,
                                      [this](const auto&) { FailWith(Etc("MainMenuRankFriendBattleOutUIText")); });
  StartRoutine(ReadyWaitTime());
}

void SelectCharacter::OnFriendJoinRoomMember() { m_selectUi->AllowBattle(IsFriendInRoom()); }

Routine SelectCharacter::ReadyWaitTime() {
  // A field rather than a local, because OnSelectDone passes the seconds left to ShowFriendReady.
  for (friendWaitTimer = kReadySeconds; friendWaitTimer > 0;) {
    co_await Seconds(1);
    m_selectUi->ShowReadyTime(--friendWaitTimer);
  }
  OnSelectDone(m_selectUi->chosenSkin());
}

bool SelectCharacter::ClaimFriendReady() {
  // The flag goes up before the room is looked at, so a repeated call ends here without
  // cancelling.
  if (std::exchange(m_friendMatchReady, true)) return false;
  if (IsFriendInRoom()) return true;
  CancelPVPMatching();
  return false;
}

}  // namespace orvane::lobby
