/*
 * Runs the selection scene from entry to exit. Entry settles the kind of match, saves a
 * preselected skin and opens the selection UI, and the exit takes the UI down and clears the
 * stage. The back key ends in Leave, which asks first in a friend match and otherwise goes to the
 * lobby. m_isLeaving lets only the first call of ChangeTo through until the next entry resets it.
 */
#include "lobby/selection/select_character.h"

#include "client/account/client_data.h"
#include "client/account/observ.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "lobby/selection/choices.h"
#include "lobby/selection/preview_stage.h"
#include "lobby/selection/select_ui.h"

namespace orvane::lobby {

PreviewStage& SelectCharacter::stage() const { return *Get<PreviewStage>(); }

void SelectCharacter::OnSceneEnabled(const Entry& entry) {
  const auto parameter = entry.Parameter<OrvaneSceneParamsMatchRoom>();
  // The skin room comes back without a parameter to the visit that it was opened from.
  if (parameter) {
    m_matchSceneType = parameter->matchSceneType;
  } else if (entry.prevSceneType != SceneType::SkinRoom) {
    m_matchSceneType = MatchSceneType::RandomMatch;
  }
  m_isLeaving = m_friendMatchReady = false;
  const bool isFriendMatch = m_matchSceneType == MatchSceneType::FriendMatch;
  if (m_matchSceneType != MatchSceneType::WantedMatch) Observ::Instance().LOCK = isFriendMatch;

  ClientData& client = ClientData::Instance();
  client.resultInfo.clear();
  // Must come before Init, which is given saveSkinID.
  client.charSave(PreselectedSkin());

  m_selectUi = Instantiate<SelectUi>(SelectUi::kPath, entry.uiRootTm);
  m_selectUi->node()->MakeFirstSibling();
  m_selectUi->Init(*this, client.saveSkinID, PreselectedFort());
  if (isFriendMatch) EnterFriendRoom();
}

void SelectCharacter::OnSceneDisabled(SceneType nextSceneType) {
  // Set here too, for a scene change that did not go through ChangeTo.
  m_isLeaving = true;
  // Going into the game keeps the connections, and any other way out drops them.
  if (nextSceneType != SceneType::InGame) DropConnections();
  EndObserverEntry(ObserverState::Fail);
  if (m_outExitMessageDialog) m_outExitMessageDialog->CloseOnly();
  m_selectUi->node()->Destroy();
  stage().Clear();
}

std::optional<bool> SelectCharacter::CheckEscapeScene() {
  // While the matching UI shows, the key is swallowed. Otherwise an open panel takes it, and only
  // then does it leave the scene.
  if (m_selectUi->IsShowingMatchingUi() || m_selectUi->ClosePanel()) return true;
  Leave();
  return true;
}

void SelectCharacter::Leave() {
  if (m_matchSceneType == MatchSceneType::FriendMatch) return FriendMatchBackButton();
  ChangeTo(SceneType::Lobby);
}

void SelectCharacter::ChangeTo(SceneType sceneType) {
  if (std::exchange(m_isLeaving, true)) return;
  StopRoutines();
  OrvaneSceneManager::Instance().ChangeScene(sceneType);
}

void SelectCharacter::FriendMatchBackButton() {
  // Closes the earlier dialog, so that repeated presses do not stack them.
  if (m_outExitMessageDialog) m_outExitMessageDialog->CloseOnly();
  m_outExitMessageDialog = MessageDialog::DoModal(Etc("MainMenuRankFriendBattleExitUIText"), "", BtnType::OkCancel,
                                                  {this, &SelectCharacter::CancelPVPMatching});
}

}  // namespace orvane::lobby
