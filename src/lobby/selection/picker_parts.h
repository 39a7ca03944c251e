#pragma once

#include <cstdint>
#include <vector>

#include "client/theme/kit.h"

// The small widgets that the pickers of heroes, forts and skins share.
namespace orvane::lobby {

/// The grade as a word on a lozenge, "Lv 3"; nothing for grade 0.
class GradeTag final : public Component {
 public:
  void Show(int32_t grade);

  void Build(theme::Kit& ui, float textSize);

 private:
  Ref<ui::Label> m_text;
};

/// A picture to tap, which stands for a hero, a fort or a skin, with its name below it.
class ChoiceTile final : public Component {
 public:
  static constexpr float kSize = 128;

  /// Adds one to `parent`, named after its kind and id: "Hero10100001".
  static ChoiceTile& AddTo(NodeArg parent, std::string_view kind, uint32_t id, Sprite picture, std::string_view name,
                           Callback<void(uint32_t)> onTap);

  uint32_t id() const { return m_id; }
  void SetSelected(bool selected);
  /// Shows the grade in its corner; a tile of grade 0 is locked.
  void SetGrade(int32_t grade);
  void SetLocked(bool locked);
  /// Marks a fort that is boosted, or more faintly one that could be.
  void ShowBoost(bool isBoosted, bool canBeBoosted);

  void Build(theme::Kit& ui);

 private:
  uint32_t m_id = 0;
  Callback<void(uint32_t)> m_onTap;
  Ref<ui::Image> m_frame;
  Ref<ui::Image> m_picture;
  Ref<ui::Label> m_name;
  Ref<GradeTag> m_grade;
  Ref<ui::Image> m_boost;
};

using ChoiceTiles = std::vector<Ref<ChoiceTile>>;
/// Selects the tile with that id, and no other.
void SelectOnly(const ChoiceTiles& tiles, uint32_t id);
/// A grid for tiles.
ui::Item<ui::Layout> AddTileGrid(theme::Kit& ui, int columns);

/// The button of one skill or piece of equipment.
class AbilitySlot final : public Component {
 public:
  void Set(Sprite icon, bool isOpen, std::string_view caption = {});

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Image> m_icon;
  Ref<Node> m_lock;
  Ref<ui::Label> m_caption;
};

using AbilitySlots = std::vector<Ref<AbilitySlot>>;
/// A heading over three slots, which are named `name` and their number. `onTap` hears the index, from 0.
AbilitySlots AddAbilitySlots(theme::Kit& ui, std::string_view heading, std::string_view name,
                             Callback<void(int32_t)> onTap);

/// Each grade up to the third opens one more skill.
constexpr bool IsSkillSlotOpen(int32_t grade, int32_t index) { return grade > index; }

}  // namespace orvane::lobby
