#pragma once

#include <array>
#include <string>

#include "client/theme/kit.h"
#include "tables/events/event_mode_table.h"

namespace orvane::ui {
class Group;
}

namespace orvane::modes {

class VadoruvSkillDisplayUI;

/// A line of the skill tooltip: a kind of team skill, the heroes who bring it, and what it does now.
class VadoruvSkillTooltipItem final : public Component {
 public:
  using SkillType = tables::EventModeTable::SkillType;

  void Build(theme::Kit& ui, SkillType kind);
  /// Names the heroes of the kind, in the order of the event modes' hero table.
  void Initialize(VadoruvSkillDisplayUI& display);
  /// Grey at 0.4 when the kind is not there; the same for its effect.
  void SetSkillAvailable(bool available);
  void SetActiveBuffIcon(bool active);

  SkillType skillType = SkillType::Attack;
  Ref<ui::Label> descText;
  Ref<ui::Label> heroNameText;

 private:
  Ref<ui::Group> canvasGroup;
  Ref<ui::Group> buffCG;
  Ref<VadoruvSkillDisplayUI> vadoruvSkillDisplayUI;
};

/// The four kinds of team skill of a Jack match, each an icon that greys out while no hero of the match brings it and
/// swells when it acts, with a tooltip that names the heroes of each kind and says what it does now.
class VadoruvSkillDisplayUI final : public Component {
 public:
  using SkillType = VadoruvSkillTooltipItem::SkillType;
  static constexpr size_t kKindCount = 4;

  void Build(theme::Kit& ui);
  void Initialize();
  /// Whether the kind is in the match at all: its icon, and its line.
  void InitSkillActive(SkillType kind, bool active);
  /// A kind lost or regained as its heroes fall or come back; the icon stays.
  void SetSkillActive(SkillType kind, bool active);
  void CastSkillIcon(SkillType kind);
  void SetSkillTooltipText(SkillType kind, const std::string& text);
  void SetActiveSkillTooltip(bool active);

  const VadoruvSkillTooltipItem& item(SkillType kind) const { return *vadoruvSkillTooltipItems.at(ToUnderlying(kind)); }
  bool isTooltipShown() const { return tooltipGO->activeSelf(); }

  Ref<Node> jackHitSubject;
  Ref<ui::Label> jackHitText;

 private:
  std::array<Ref<VadoruvSkillTooltipItem>, kKindCount> vadoruvSkillTooltipItems;
  std::array<Ref<Node>, kKindCount> skillIcons;
  Ref<Node> tooltipGO;
  Ref<Node> closeTab;
};

/// The picture of a kind of team skill.
Sprite SkillKindSprite(tables::EventModeTable::SkillType kind);

}  // namespace orvane::modes
