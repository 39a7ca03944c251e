#pragma once

#include <cstdint>

#include "lobby/selection/picker_parts.h"

namespace orvane::lobby {

/// The fort panel. Any fort can be looked at; one that is owned becomes the choice, and a second tap confirms it.
class FortSelectUi final : public Component {
 public:
  /// Another fort is being shown.
  Signal<uint32_t> onSelectBase;
  /// With the index of the slot, from 0.
  Signal<int32_t> onSelectSkill;
  Signal<> onDone;

  void InitSelectBase(uint32_t fortId) { SaveBaseID = m_shownId = fortId; }
  /// Goes back from a fort that is not owned to the choice, and stores that for the next match.
  void Commit();
  uint32_t chosenId() const { return SaveBaseID; }

  void Build(theme::Kit& ui);

 private:
  void OnCreated() override;
  void OnEnabled() override { StartRoutine(BoostTime()); }
  void OnDisabled() override { BaseClick = false; }
  void BuildFacts(theme::Kit& ui);
  void OnFortTapped(uint32_t fortId);
  void OnSelectFort(uint32_t fortId);
  void UpdateBoostAll();
  Routine BoostTime();

  uint32_t SaveBaseID = 0;
  uint32_t m_shownId = 0;
  /// The chosen fort has just been tapped, so another tap on it confirms.
  bool BaseClick = false;

  Ref<Node> fortSelectBtnsRoot;
  ChoiceTiles m_fortTiles;
  Ref<GradeTag> FortLevel;
  Ref<ui::Label> title;
  Ref<ui::Label> description;
  AbilitySlots BaseSkill;
  Ref<Node> m_boostTimeRoot;
  Ref<ui::Label> m_boostTime;
};

}  // namespace orvane::lobby
