#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "rules/fwd.h"

namespace orvane::match {

class SlotDescUII;
class TimeSlider;

/// The window that lists the skills of a hero or a fort, and in which the player picks the one to raise.
class SkillDescriptionUi final : public Component {
 public:
  /// Gets 0 when no skill can rise.
  using OnSelectSlot = Callback<void(uint32_t slot)>;

  // While a choice is open, nothing else is shown.
  void ShowCharacterSkill(const rules::Player& player, bool isWanted);

  void ShowBaseSkill(const rules::Player& player, bool isWanted);
  void ShowBaseSkill(GamePlayer* player);
  /// When the time is over it picks the first skill that can rise.
  void ShowLevelUp(const rules::Player& player, bool isWanted, float seconds, bool isTutorial, OnSelectSlot onSelect);
  /// The same, if the choice is made at this device.
  void ShowLevelUp(GamePlayer* player, OnSelectSlot onSelect);
  void Hide();
  bool bLevelUp() const { return static_cast<bool>(m_onSelect); }

  void Build(theme::Kit& ui);

 private:
  struct SkillInfoUi {
    Ref<SlotDescUII> description;
    Ref<ui::Label> SkillLevel;
    Ref<Node> SkillUpButton;
  };

  void Open(std::string_view titleKey, bool isChoice);
  void SetCharacterSkillData(const rules::Player& player, bool isWanted);
  void SetBaseSkillData(const rules::AccountOwnData& account, bool isWanted);
  void SkillLevelUp(uint32_t slot);

  Ref<ui::Label> SkillUITitle;
  std::vector<SkillInfoUi> SkillList;
  Ref<Node> WindowButton;
  Ref<TimeSlider> timeSlider;
  Ref<Node> baseBoostObj;
  OnSelectSlot m_onSelect;
};

/// Describes the skills of one side's hero for as long as its node is held.
class TurnPlayerInfo final : public Component, public ui::PressHandler {
 public:
  Ref<SkillDescriptionUi> skillDescriptionUi;
  Ref<GamePlayer> gamePlayer;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
};

}  // namespace orvane::match
