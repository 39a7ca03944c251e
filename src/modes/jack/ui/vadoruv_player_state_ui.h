#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/theme/kit.h"
#include "modes/jack/jack_views.h"

namespace orvane::modes {

class VadoruvPlayerStateUI;

/// One kind of pop-up above a seat: a word or a number on a badge in the seat's colour, with its sound.
class VadoruvPlayerStateItem final : public Component {
 public:
  void Build(theme::Kit& ui, VadoruvStateType type);
  void Initialize(VadoruvPlayerStateUI& stateUI);
  /// With a value, its text shows it.
  void Show(const std::string* param);
  void Hide();

  VadoruvStateType stateType = VadoruvStateType::None;
  std::string SHOW_SFX_KEY;
  Ref<ui::Label> stateText;

 private:
  Ref<ui::Image> borderImage;
  Ref<VadoruvPlayerStateUI> m_owner;
};

/// The short pop-ups above one seat. Timed ones each hide after their own time; one continuous state (the seat is
/// choosing its card, say) comes back whenever a timed one ends.
class VadoruvPlayerStateUI final : public Component {
 public:
  using StateType = VadoruvStateType;

  void Build(theme::Kit& ui);
  void Initialize(Color teamColor);
  void ShowState_Duration(StateType stateType, float displayDuration, std::string itemValue, Action onEnd);
  void ShowState_Continuous(StateType stateType);
  void ShowState_Ignore(StateType stateType);
  void HideState(StateType stateType);
  void Clear();

  Color TeamColor = kWhite;
  StateType currentState() const { return m_currentState; }
  const VadoruvPlayerStateItem* item(StateType stateType) const;
  /// Where the top of the pop-ups that show stands, one above the other, in the space of `space`; none while none
  /// shows.
  std::optional<float> ShownTop(const Node& space) const;
  /// Where the pop-ups that show stand together, in the space of `space`; none while none shows.
  std::optional<Rect> ShownSpan(const Node& space) const;

 private:
  struct StateItemData {
    Ref<VadoruvPlayerStateItem> vadoruvPlayerStateItem;
    float displayDuration = 0;
    std::string itemValue;
    Action onEnd;
  };

  void OnCreated() override;
  void OnFrame() override;
  Routine CorHideAfter(StateItemData data);
  VadoruvPlayerStateItem* Find(StateType stateType) const;

  std::vector<Ref<VadoruvPlayerStateItem>> vadoruvPlayerStateItems;
  std::map<StateType, Ref<VadoruvPlayerStateItem>> stateItemDict;
  std::deque<StateItemData> stateItemDatas;
  StateType m_currentState = StateType::None;
};

}  // namespace orvane::modes
