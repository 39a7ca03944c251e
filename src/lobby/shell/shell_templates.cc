/*
 * Ties each path constant of the lobby shell to a function that builds its node tree, then gives
 * the scene types Lobby and SelectGameMode the path that each opens with.
 */
#include "lobby/shell/shell_templates.h"

#include "client/theme/templates.h"
#include "lobby/shell/hero_pass_notice_dialog.h"
#include "lobby/shell/language_popup.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/option_ui.h"
#include "lobby/shell/select_game_mode.h"
#include "lobby/shell/test_option_scene.h"

namespace orvane::lobby {

void RegisterShell() {
  AddTemplates({
      {Lobby::kPath, [](Node& root) { root.Add<Lobby>(); }},
      {LobbyUi::kPath, ui::BuildAs<LobbyUi>},
      {OptionUi::kPath, ui::BuildAs<OptionUi>},
      {LanguagePopup::kPath, ui::BuildAs<LanguagePopup>},
      {HeroPassNoticeDialog::kPath, ui::BuildAs<HeroPassNoticeDialog>},
      {SelectGameMode::kPath, [](Node& root) { root.Add<SelectGameMode>(); }},
      {SelectGameModeUi::kPath, ui::BuildAs<SelectGameModeUi>},
  });
  // A scene entry carries only a path. The builder is found in the list above under the same
  // constant.
  RegisterScene({.sceneType = SceneType::Lobby, .sceneObjPath = Lobby::kPath, .bgNumber = 1});
  RegisterScene({.sceneType = SceneType::SelectGameMode, .sceneObjPath = SelectGameMode::kPath, .bgNumber = 1});
  RegisterTestScene();
}

}  // namespace orvane::lobby
