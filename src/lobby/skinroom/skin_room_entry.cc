#include "lobby/skinroom/skin_room_entry.h"

#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"

namespace orvane::lobby {

void OpenSkinRoom(uint32_t skinId, SceneType returnTo, OpenSceneType page, Ref<DialogBase> heroPopup) {
  // The skin room is a scene of its own; without it the screen stays where it is.
  if (!FindSceneInfo(SceneType::SkinRoom)) return;
  auto parameter = std::make_shared<OrvaneSceneParameterSkinRoom>();
  parameter->skinID = skinId;
  parameter->sceneSave = returnTo;
  parameter->CharacterUpgradeData = std::move(heroPopup);

  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.returnSaveScene = returnTo;
  if (returnTo == SceneType::Lobby) {
    MainController::Instance().OnSceneChangeUIData(SceneType::SkinRoom, parameter, page);
    return;
  }
  Loading::Instance().Show(LoadingType::Data, true);
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::SkinRoom, parameter);
}

}  // namespace orvane::lobby
