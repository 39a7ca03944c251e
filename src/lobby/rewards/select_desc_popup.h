#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// A tooltip on a hero's skill, equipment or level-up, or on a fort's skill. A tap anywhere closes it.
class SelectDescPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/SelectDescPopup";

  enum class SelectType { HERO_SKILL, HERO_EQUIP, BASE_SKILL };

  /// What stands on the stage of the hero selection.
  struct Subject {
    /// 0 while the hero is left to chance.
    uint32_t heroId = 0;
    uint32_t fortId = 0;
    bool isWanted = false;
  };

  /// Slots count from 1. Null when there is nothing to say.
  static SelectDescPopup* DoModal(SelectType selectType, const Subject& subject, uint32_t slotNumber);
  static SelectDescPopup* DoModalLevelUpStat(uint32_t characterID, bool isCollection);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Box> popupTr;
  Ref<ui::Label> titleTxt;
  Ref<ui::Label> descTxt;
  Ref<Node> lockTxt;
  Ref<Node> m_levelUpRoot;
  Ref<theme::Amount> m_levelUpAp;
  Ref<theme::Amount> m_levelUpHp;
  Ref<theme::Amount> m_levelUpGold;
};

}  // namespace orvane::lobby
