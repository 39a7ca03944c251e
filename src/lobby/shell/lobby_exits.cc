/*
 * Leads out of the lobby by changing the scene: the play button goes to the tutorial match or the
 * hero selection, and a chest goes to its opening scene once the server has answered. BoxOpen only
 * sends the request; OnOpenBox brings the account up to date from the reply before it changes the
 * scene.
 */
#include "client/account/client_data.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/tutorial_room.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kChestReminderId = 1;

void StartTutorial() {
  // The room has to be set up first: on failure the player stays in the lobby with a message, and
  // isGamePlaying is not set.
  if (!SetupTutorialInGameScene()) {
    MessageDialog::DoModal("fail to join room", "");
    return;
  }
  ClientData::Instance().isGamePlaying = true;
  RankDataManager::Instance().Clear();
  OrvaneSceneManager::Instance().ChangeScene(SceneType::InGame);
}

void OpenHeroSelection() { OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter); }

/// Takes an opened chest out of the account, and answers which one it was.
uint32_t TakeChestFrom(uint8_t slot) {
  UserCollection& collection = MyCollection();
  const UserBoxItemPtr chest = collection.FindBoxItemSlot(slot);
  // An empty slot leaves the account as it is, and the id 0 goes on to the opening scene.
  if (!chest) return 0;
  ClientData::Instance().boxFullCheck = false;
  if (collection.BoxData.unlockSlot == slot) MainController::Instance().CancelLocalNotification(kChestReminderId);
  collection.RemoveBox(slot);
  return chest->boxId;
}

}  // namespace

void Lobby::StartGame() {
  if (UserData().characterData.IsBeforeTutorial()) {
    StartTutorial();
  } else if (ClientData::Instance().CheckFullVitoryBoxSlot()) {
    BoxFullDialog::DoModal({this, OpenHeroSelection});
  } else {
    OpenHeroSelection();
  }
}

void Lobby::BoxOpen(uint8_t slot) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestOpenBox({slot}, {this, &Lobby::OnOpenBox});
}

void Lobby::OnOpenBox(const Response<protocol::SC_BOX_REWARD>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_BOX_REWARD& reply = response.reply;
  // Has to precede the new unlockSlot, because TakeChestFrom compares the old one: with slot 2
  // unlocking, opening slot 2 cancels the reminder, while opening slot 1 leaves it.
  const uint32_t chestId = TakeChestFrom(reply.openSlot);
  MyCollection().BoxData.unlockSlot = reply.unlockSlot;
  UserData().moneyData.gems = reply.cash;
  ServerTimeRefresh(reply.serverTime);
  ClientData::Instance().GachaBoxDataSet(reply);
  OrvaneSceneManager::Instance().ChangeScene(
      SceneType::BoxOpen,
      std::make_shared<OrvaneBoxOpenSceneData>(chestId, reply.openSlot, LobbySceneOpenType::Normal));
}

}  // namespace orvane::lobby
