/*
 * Turns failures of the servers into what the player meets: a message box, a countdown, a restart
 * or a return to the lobby. The listener's OnError first fails the queued jobs and then calls
 * DoErrorProcess, which chooses by error code. The restarts meet in ApplicationResetScene, whether
 * they come from the countdown or from a box. Three flags, each swapped at the top of its method,
 * keep repeated failures from stacking up boxes and countdowns.
 */
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/settings.h"
#include "client/app/start_up.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/notices.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/rooms/relay_network.h"
#include "client/widgets/ui_root.h"
#include "engine/platform/device.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {
namespace {

constexpr int32_t kResetCountdownSeconds = 3;

// A code without a text of its own gets the generic text, with its number filled in.
std::string ErrorTitle(protocol::ErrorCode code) {
  const std::string& text = Tables().GetErrorText(ToUnderlying(code));
  return text.empty() ? GenericErrorText(ToUnderlying(code)) : text;
}

void ShowErrorInfo(const std::string& title, const Action& onOk) {
  MessageDialog::DoModal(title, "", MessageDialog::Buttons{.okText = Etc("ButtonErrorInfoConfirm")}, onOk);
}

void LeaveMatchScene() {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  // The same box can come up outside a match, and its OK must then leave the current scene alone.
  const SceneType scene = scenes.currentSceneType();
  if (scene == SceneType::InGame || scene == SceneType::InGame_Warning) scenes.ChangeScene(SceneType::Lobby);
}

/// Whether the win streak outlives a forced quit. The server uses up a key saver too, so it is not told.
bool KeyCheck() {
  // A saver is spent before the streak is looked at: with two in stock, one is left and the streak
  // is kept, however long it is.
  if (const auto saver = MyCollection().FindItemData(tables::ItemType::KeySaver); saver && saver->itemCount > 0) {
    --saver->itemCount;
    return true;
  }
  return UserData().characterData.changeWinSteak >=
         Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::WIN_STREAK_COUNT);
}

void ForfeitWinStreak() {
  const GameMode mode = MainController::Instance().gameMode();
  // KeyCheck may use up an item, so it stands last: in other modes the condition is settled before
  // it runs.
  if ((mode != GameMode::Pvp && mode != GameMode::AI) || KeyCheck()) return;
  MyAccount().winSteak = 0;
  UserData().characterData.changeWinSteak = 0;
}

}  // namespace

void ReleaseInput() {
  Loading::Instance().Hide();
  Loading::Instance().SetUiBlock(false);
}

std::string GenericErrorText(const FormatArg& code) {
  constexpr int32_t kGenericErrorId = -1;
  return Format(Tables().GetErrorText(kGenericErrorId), code);
}

void NetworkManager::DoErrorProcess(SocketResultType resultType, const protocol::Error& error) {
  using enum protocol::ErrorCode;
  // A debug error is for the developer's log, never for the player.
  if (resultType == SocketResultType::FailedDebug) return PublishProgress();
  // Time-outs and cancellations stop here and show the player nothing.
  if (resultType != SocketResultType::Failed) return;
  PublishProgress();

  const std::string title = ErrorTitle(error.code);
  switch (error.code) {
    // These three leave the player no choice, as the restart follows by itself.
    case CHK_VERSION_MISMATCH_NETWORKVERSION:
    case CHK_VERSION_MISMATCH_BUNDLEVERSION:
    case CHK_VERSION_MAINTAINANCE: ResetAfterCountdown(); break;
    case LOGIN_USER_PREVIOUS_VERSION:
      ShowErrorInfo(title, {kNoOwner, [] { OpenLink(Settings::Current().marketUrl); }});
      break;
    case VS_MATCH_RESULT_MISMATCH_PLAYGUID: ShowErrorInfo(title, {this, &NetworkManager::ApplicationResetScene}); break;
    case RELAY_UNABLE_REGISTRATION:
      if (m_relayNetwork) m_relayNetwork->SetCannotJoinRoom(title);
      break;
    // Quitting is passed for both actions, so dismissing the box doesn't lead back into the game.
    case LOGIN_USER_INVALID_ACCOUNT: MessageDialog::DoModal(title, "", BtnType::Ok, QuitAction(), QuitAction()); break;
    default: MessageDialog::DoModal(title, "", BtnType::Ok, {kNoOwner, &LeaveMatchScene});
  }
}

void NetworkManager::ResetAfterCountdown() {
  // Further errors during the countdown find the flag set and don't start a second one.
  if (std::exchange(m_isCountingDown, true)) return;
  StartRoutine(NetworkErrorNoticeString(kResetCountdownSeconds, {this, &NetworkManager::ApplicationResetScene}));
}

Routine NetworkManager::NetworkErrorNoticeString(int32_t waitTime, Action onEnd) {
  const Ref<NoticeLiveItem> notice =
      AssetManager::CreateObject<NoticeLiveItem>(NoticeLiveItem::kPath, UIRoot::NoticeLiveWindow());
  // From 3 the notice reads 3, 2, 1, a second each, and then onEnd runs. The notice is checked on
  // each pass because it may vanish during a wait, and the restart must come all the same.
  for (; waitTime > 0; --waitTime) {
    if (notice) notice->SetData(Format(PreloadText("popupGameResetTimeDesc"), waitTime));
    co_await RealSeconds(1);
  }
  AssetManager::DestroyGameObject(notice);
  onEnd();
}

void NetworkManager::ApplicationResetScene() {
  // There is no client before StartConnect has made one, yet a restart can still be asked for.
  if (m_socketNetwork) {
    m_socketNetwork->Disconnect();
    m_socketNetwork->CancelRequestProcess();
  }
  SoftRestart();
}

void NetworkManager::OfferReset(const std::string& title) {
  // StartConnect arms this flag and the first offer disarms it.
  if (!std::exchange(m_networkPopup, false)) return;
  // Nothing else would ever move the game on, so the back key counts as OK.
  const Action reset = {this, &NetworkManager::ApplicationResetScene};
  MessageDialog::DoModal(title, "", BtnType::Ok, reset, reset);
}

void NetworkManager::ForceQuitRelayNework(std::string_view modalMsgKey) {
  // Must be set before the relay is reset: the job which that cancels may report a failure of its
  // own, and a call that comes back here has to end at once. It also keeps the streak or a saver
  // from being charged twice for one quit.
  if (std::exchange(IngameForceQuitModalEnabled, true)) return;
  RelayNetworkReset();
  GameNetwork::Instance().ClearJobs();
  Loading::Instance().Hide();
  ForfeitWinStreak();

  const std::string text = Etc(modalMsgKey);
  const Action toLobby = {this, [this] {
                            // Cleared only when the player answers, so that a later match can be
                            // quit by force again.
                            IngameForceQuitModalEnabled = false;
                            OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
                          }};
  MessageDialog::DoModal(text.empty() ? "Unknown Error" : text, "", BtnType::Ok, toLobby, toLobby);
}

}  // namespace orvane::inline client
