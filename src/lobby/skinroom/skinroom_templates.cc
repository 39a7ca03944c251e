/*
 * Ties the skin room's three prefab paths to the functions that build them, then registers the
 * scene under the same path as its template.
 */
#include "lobby/skinroom/skinroom_templates.h"

#include "client/app/game_scene.h"
#include "client/theme/templates.h"
#include "lobby/skinroom/skin_room_scene.h"
#include "lobby/skinroom/skin_room_ui.h"

namespace orvane::lobby {

void RegisterSkinRoom() {
  AddTemplates({
      {SkinRoomScene::kPath, SkinRoomScene::Build},
      {SkinRoomSkinUi::kPath, ui::BuildAs<SkinRoomSkinUi>},
      {SkinRoomUi::kPath, ui::BuildAs<SkinRoomUi>},
  });
  RegisterScene({.sceneType = SceneType::SkinRoom, .sceneObjPath = SkinRoomScene::kPath, .bgNumber = 1});
}

}  // namespace orvane::lobby
