#pragma once

#include <deque>
#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {

class PlayerStateItem;

/// The changes of a hero's numbers, which pop up one at a time, and the labels that say what the player is doing.
class GamePlayerStateUi final : public Component {
 public:
  enum class StateType {
    Attack,
    Health,
    Coin,
    Damage,
    PlayerSelect,
    CardGet,
    CardBurn,
    CardFreeze,
    Mp,
    CardSteal,
    CardCopy,
    PeekCard,
    CardConsume,
    Max
  };
  enum class ShowNumberType { PlusOrMinus, Equal };

  void Initialize(Color sideColor);
  /// Queues a popup, whose length is the widget's own. Without a `showTime`, or out of sight, it ends at once.
  void ShowStateUi(StateType uiType, ShowNumberType showNumberType, int addValue, float showTime, Action onStart,
                   Action onEnd);
  /// A label stays until it is hidden.
  void ShowSelecting(StateType type, std::string_view textKey = {});
  void HideSelecting(StateType type);
  /// The queue goes on.
  void HideAll();
  /// Drops the popups and completes them.
  void Disable();

  void Build(theme::Kit& ui);

 private:
  struct DisplayData {
    StateType uiType{};
    ShowNumberType showNumberType{};
    int addValue = 0;
    Action onStart;
    Action onEnd;
  };

  void OnFrame() override;
  void OnDisabled() override { Disable(); }
  Routine ShowFirst();
  PlayerStateItem& ItemOf(StateType type) const;

  std::vector<Ref<PlayerStateItem>> StateList;
  /// The first is the one on screen, while there is one.
  std::deque<DisplayData> displayData;
  RoutineHandle m_showing;
};
using StateType = GamePlayerStateUi::StateType;

}  // namespace orvane::match
