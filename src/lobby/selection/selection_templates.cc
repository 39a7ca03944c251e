/*
 * Registers the builders of the selection scene, its screen and its dialogs under their prefab
 * paths, then the scene itself.
 */
#include "lobby/selection/selection_templates.h"

#include "client/theme/templates.h"
#include "lobby/selection/entry_dialogs.h"
#include "lobby/selection/invite_party_dialog.h"
#include "lobby/selection/observer_dialog.h"
#include "lobby/selection/preview_stage.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_ui.h"

namespace orvane::lobby {
namespace {

// The stage is built explicitly right after it is added, next to the controller on the same root.
void BuildSelectionScene(Node& root) {
  root.Add<SelectCharacter>();
  root.Add<PreviewStage>()->Build();
}

}  // namespace

void RegisterSelection() {
  AddTemplates({
      {SelectCharacter::kPath, BuildSelectionScene},
      {SelectUi::kPath, ui::BuildAs<SelectUi>},
      {PracticeDialog::kPath, ui::BuildAs<PracticeDialog>},
      {TrainerListDialog::kPath, ui::BuildAs<TrainerListDialog>},
      {RandomPlayDialog::kPath, ui::BuildAs<RandomPlayDialog>},
      {ObserverDialog::kPath, ui::BuildAs<ObserverDialog>},
      {InvitePartyDialog::kPath, ui::BuildAs<InvitePartyDialog>},
  });
  // Uses the same path as the first template above; the two must match for the scene to find its
  // builder.
  RegisterScene({.sceneType = SceneType::SelectCharacter, .sceneObjPath = SelectCharacter::kPath, .bgNumber = 1});
}

}  // namespace orvane::lobby
