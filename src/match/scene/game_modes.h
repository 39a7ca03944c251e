#pragma once

#include "client/account/observ.h"
#include "client/app/main_controller.h"

// What the running mode means for a match. Ask each time: a match turns into an AI match when the opponent leaves.
namespace orvane::match {

inline GameMode CurrentGameMode() { return MainController::Instance().gameMode(); }
/// A person at another device is the opponent.
inline bool IsAgainstPerson() { return CurrentGameMode() == GameMode::Pvp || CurrentGameMode() == GameMode::Friend; }
/// The game server ranks the match.
inline bool IsArenaMatch() { return CurrentGameMode() == GameMode::Pvp || CurrentGameMode() == GameMode::AI; }
/// Peer messages go through the relay.
inline bool IsRelayedMatch() { return IsAgainstPerson() || IsArenaMatch(); }
inline bool IsSpectator() { return Observ::Instance().OBSERV; }

}  // namespace orvane::match
