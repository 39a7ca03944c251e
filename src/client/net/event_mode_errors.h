#pragma once

#include <string>

#include "core/callback.h"
#include "protocol/common.h"

namespace orvane::inline client {

ORVANE_ENUM(EventModeClientErrorCode, int32_t, ConnectFailed_Matchnetwork = 1001, ConnectFailed_Relaynetwork = 1002,
            EneterRoomFailed_Relay = 1003, RequestGameResultFailed = 1004, EnterGameRoomFailed = 1005,
            RequestFinishFailed = 1006);

/// The message boxes of the event modes. Their OK leads back to the lobby, unless it is given.
namespace EventModeErrorHandler {

void PopupMessageExitToLobby(const std::string& title);
void HandleClientError(EventModeClientErrorCode code);
void HandleModeError(protocol::ModeErrorCode code);
void HandleGuildBossRaidError(protocol::BossRaidErrorCode code, Action onOk = nullptr);
/// Drops the relay client and opens the lobby, unless that is open.
void ExitToLobby();

}  // namespace EventModeErrorHandler
}  // namespace orvane::inline client
