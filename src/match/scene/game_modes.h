#pragma once

#include "client/account/observ.h"
#include "client/app/main_controller.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/relay_network.h"

// What the running mode means for a match. Ask each time: a match turns into an AI match when the opponent leaves.
namespace orvane::match {

inline GameMode CurrentGameMode() { return MainController::Instance().gameMode(); }
/// A person at another device is the opponent.
inline bool IsAgainstPerson() { return CurrentGameMode() == GameMode::Pvp || CurrentGameMode() == GameMode::Friend; }
/// The game server ranks the match.
inline bool IsArenaMatch() { return CurrentGameMode() == GameMode::Pvp || CurrentGameMode() == GameMode::AI; }
/// Peer messages go through the relay.
inline bool IsRelayedMatch() { return IsAgainstPerson() || IsArenaMatch(); }
/// The relay has refused this client's seat.
inline bool CannotJoinRoom() {
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  return relay && relay->netStatus() == RelayNetwork::NetworkStatus::CannotJoinRoom;
}
inline bool IsSpectator() { return Observ::Instance().OBSERV; }

}  // namespace orvane::match
