/*
 * Opens the mode's window behind a loading screen, by one of two paths. With the best players
 * cached, a short delayed call hides the screen and opens the window; otherwise the server is
 * asked, and its reply is stored before the window opens. Both paths end in the same helper, which
 * hands the window its battle action.
 */
#include "lobby/wanted/wanted_entry.h"

#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "lobby/wanted/wanted_dialog.h"

namespace orvane::lobby {
namespace {

constexpr float kEntryTapSeconds = 0.1f;

void StartWantedMatch() {
  Loading::Instance().Hide();
  OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter,
                                             std::make_shared<OrvaneSceneParamsMatchRoom>(MatchSceneType::WantedMatch));
}

// The action has no owner, so it isn't tied to the component that opened the window.
void OpenDialog() { WantedDialog::DoModal({kNoOwner, StartWantedMatch}); }

}  // namespace

void OpenWantedMode(const Component& owner) {
  Loading& loading = Loading::Instance();
  loading.Show(LoadingType::Data);
  if (WantedRankDataManager::Instance().IsCachedData()) {
    loading.CallAfter(kEntryTapSeconds, {kNoOwner, [] {
                                           Loading::Instance().Hide();
                                           OpenDialog();
                                         }});
    return;
  }
  const auto onBest = [](const Response<protocol::SC_MODE_WANTED_BESTPLAYERS>& response) {
    // Hidden ahead of the checks, so that neither a failed request nor an error code leaves the
    // loading screen up.
    Loading::Instance().Hide();
    if (!response.ok()) return;
    const protocol::ModeErrorCode code = response.reply.modeErrorCode;
    if (code != protocol::ModeErrorCode::Success) {
      MessageDialog::DoModal(Tables().GetEventModeText(code), "");
      return;
    }
    WantedRankDataManager::Instance().ApplyBestPlayerDatas(response.reply);
    OpenDialog();
  };
  GameServer().RequestWantedBestPlayers({}, {&owner, onBest});
}

}  // namespace orvane::lobby
