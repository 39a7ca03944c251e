#pragma once

#include <cstdint>

#include "client/dialogs/dialog_base.h"
#include "lobby/selection/picker_parts.h"

namespace orvane::lobby {

/// Offers a newcomer training in the place of their ranked match. The back key runs neither action.
class PracticeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/PracticeDialog";

  static void DoModal(Action readyCallback, Action trainingCallback);

  void Build(theme::Kit& ui);

 private:
  void CloseWith(Action choice);

  Action m_readyCallback;
  Action m_trainingCallback;
};

/// Chooses the hero to train against. The back key gives no result.
class TrainerListDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/TrainerListDialog";

  static void DoModal(Callback<void(uint32_t heroId)> resultAction);

  void Build(theme::Kit& ui);

 private:
  void OnShow() override;
  void SelectHeroItem(uint32_t heroId);
  void OnClickBattle();

  Callback<void(uint32_t)> m_resultAction;
  uint32_t m_selectedHeroID = 0;
  Ref<Node> m_grid;
  ChoiceTiles m_items;
  Ref<ui::Label> m_selectedName;
};

/// Chooses the heroes among which random play draws. They are kept in `ClientData::RandomCharacters`, which is empty
/// unless the player confirms. The result action runs once, however the dialog ends.
class RandomPlayDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/RandomPlayDialog";

  static void DoModal(Action resultAction);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnShow() override;
  void OnHide() override;
  void ToggleHero(uint32_t heroId);
  void OnClickAllSelect();
  void OnClickConfirm();
  void UpdatedRandomCharacter();

  Action m_resultAction;
  bool m_isConfirmClose = false;
  Ref<Node> m_grid;
  ChoiceTiles m_items;
  Ref<ui::Label> m_bonus;
  Ref<ui::Button> m_confirm;
};

}  // namespace orvane::lobby
