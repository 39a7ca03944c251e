#include "client/net/event_mode_errors.h"

#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"

namespace orvane::inline client::EventModeErrorHandler {

void PopupMessageExitToLobby(const std::string& title) {
  // The game behind the box has lost its room, so the back key must not leave the player in it.
  const Action exit = {kNoOwner, &ExitToLobby};
  MessageDialog::DoModal(title, "", BtnType::Ok, exit, exit);
}

void HandleClientError(EventModeClientErrorCode code) { PopupMessageExitToLobby(GenericErrorText(code)); }

void HandleModeError(protocol::ModeErrorCode code) { PopupMessageExitToLobby(Tables().GetEventModeText(code)); }

void HandleGuildBossRaidError(protocol::BossRaidErrorCode code, Action onOk) {
  MessageDialog::DoModal(Tables().GetGuildBossRaidErrorText(code), "", BtnType::Ok, std::move(onOk));
}

void ExitToLobby() {
  NetworkManager::Instance().RelayNetworkReset();
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  if (scenes.currentSceneType() != SceneType::Lobby) scenes.ChangeScene(SceneType::Lobby);
}

}  // namespace orvane::inline client::EventModeErrorHandler
