#pragma once

#include <map>
#include <string>

#include "client/theme/kit.h"

namespace orvane::tables {
struct ItemData;
}

namespace orvane::match {

/// An icon with a count on it.
class SlotUI final : public Component {
 public:
  int SlotId = 0;

  void SetIconImage(Sprite sprite) { iconImage->SetSprite(std::move(sprite)); }
  void SetCountText(std::string_view text) { countText->SetText(text); }
  void ShowUse();

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Image> iconImage;
  Ref<ui::Label> countText;
};

/// A picture with a name and a description beside it.
class SlotDescUII final : public Component {
 public:
  /// Without a sprite the picture takes no room.
  void Set(Sprite sprite, std::string_view name, std::string_view description);
  void SetFrameColor(Color color);

  void Build(theme::Kit& ui);

 private:
  Ref<theme::Portrait> iconImage;
  Ref<ui::Label> nameText;
  Ref<ui::Label> descText;
};

/// A description that goes away by itself.
class PlayerTooltipUi final : public Component {
 public:
  static constexpr float DEFAULT_SHOW_TIME = 3;

  void Show(std::string_view message, std::string_view title, std::string_view iconPath, float seconds);
  void UseItem(const tables::ItemData& item);

  void Build(theme::Kit& ui);

 private:
  Ref<SlotDescUII> m_row;
};

/// What a skin's grade adds to a hero in the event modes.
class SkinAbilityUI final : public Component {
 public:
  /// Answers whether the grade adds anything.
  bool SetSkinAbility(int skinGrade);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Label> skinGradeText;
  Ref<Node> abilityBundle;
  Ref<theme::Amount> atkStat;
  Ref<theme::Amount> hpStat;
  Ref<Node> noneStats;
};

/// Asks for a tooltip when its node is clicked, and again when its texts change while that is open.
class TooltipButton final : public Component, public ui::ClickHandler {
 public:
  std::string tooltipSubjectKey;
  std::string tooltipDesc;
  std::string tooltipDesc2;
  Callback<void(TooltipButton&)> onShowTooltip;

  void InitActive(bool isActive) { tooltipState = isActive ? State::Idle : State::Off; }
  void OnShow() { tooltipState = State::Shown; }
  void OnHide() { tooltipState = State::Idle; }
  /// An empty key keeps the subject.
  void UpdateDataText(std::string subjectKey, std::string desc);
  void UpdateDesc2Text(std::string desc2);

  void OnPointerClick(const ui::PointerEvent& event) override;

 private:
  enum class State { Off, Idle, Shown };

  State tooltipState = State::Idle;
};

/// Actions that a clip's events call by number.
class ListenerHelper final : public Component {
 public:
  void RegistListener(int listenerIndex, Action action) { listenrDict[listenerIndex] = std::move(action); }
  void ExecuteEvent(int listenerIndex);
  /// For good.
  void RemoveExecuteEvent() { isRemoveExecuteEvent = true; }

 private:
  std::map<int, Action> listenrDict;
  bool isRemoveExecuteEvent = false;
};

}  // namespace orvane::match
