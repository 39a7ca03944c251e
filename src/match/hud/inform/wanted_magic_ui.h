#pragma once

#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {

class SlotDescUII;
class SlotUI;

/// The spells that strike by themselves in the Wanted mode, and the turns until they do. Held, it explains them.
class WantedMagicUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Wanted/WantedMagicUI";
  static constexpr int kRepeatSlot = 1;
  static constexpr int kFinalSlot = 2;

  void AddMagicSlotUI(uint32_t magicId, uint32_t magicTurn, int slotId, int magicDamage);
  void SetMagicTurnText(int slotId, std::string_view turnText);
  void OnCastMagic(int slotId);
  void Show() { SetActive(true); }
  void Hide() {
    SetActiveDescc(false);
    SetActive(false);
  }

  void Build(theme::Kit& ui);

 private:
  SlotUI* FindSlot(int slotId) const;
  void SetActiveDescc(bool isActive) { descGO->SetActive(isActive); }

  std::vector<Ref<SlotUI>> magicSlotUIs;
  std::vector<Ref<SlotDescUII>> magicDescUIs;
  Ref<Node> descGO;
};

}  // namespace orvane::match
