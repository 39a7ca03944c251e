#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "engine/scene/component.h"
#include "tables/lobby/gacha_box_table.h"

namespace orvane::lobby {

/// One choice of a selection chest.
class SelectBoxItem final : public Component {
 public:
  void Build(theme::Kit& ui, const tables::SelectionTable* choice);
  void ShowItem();
  void SetChosen(bool chosen);

  uint32_t itemId = 0;

 private:
  Ref<ui::Image> m_card;
  Ref<Node> OpenEffect;
};

/// Lets the player take one of the things in a selection chest.
class SelectOpenUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SelectOpenUI";

  void Build(theme::Kit& ui);
  /// `onSelect` gets the item, and asks the server for it; it does not run if the player leaves without one.
  void InitSelectBoxData(uint32_t boxId, Callback<void(uint32_t)> onSelect);

 private:
  Routine ShowChoices();
  void OnSelectCharacter(uint32_t itemId);
  void UpdateConfirmButton();
  void OnConfirm();

  Callback<void(uint32_t)> m_selectCallback;
  uint32_t m_selectID = 0;
  bool m_allShown = false;
  std::vector<Ref<SelectBoxItem>> m_boxItemList;

  Ref<Node> ChildParent;
  Ref<ui::Label> ItemInfoTitleText;
  Ref<ui::Label> ItemInfoDescText;
  Ref<ui::Button> m_confirm;
};

}  // namespace orvane::lobby
