#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "lobby/selection/select_character.h"

namespace orvane::lobby {

/// Asks for the battle id of a match to watch. Closing it gives up a join that is under way.
class ObserverDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ObserverDialog";

  /// Nothing opens while spectating is locked.
  static void Open(SelectCharacter& scene);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnHide() override;
  void OnEndEdit();
  void ShowState(ObserverState state);
  void UpdateWatchButton();

  Ref<SelectCharacter> m_scene;
  bool m_isJoining = false;
  Ref<ui::TextField> input;
  Ref<ui::Button> btnOk;
  Ref<Node> objLoading;
};

}  // namespace orvane::lobby
