#pragma once

#include <cstdint>
#include <map>

#include "core/callback.h"

namespace orvane::modes {

/// Counts the turns of the timed buffs and debuffs on one Jack seat. It knows nothing of what a buff does; the seat
/// that adds one may leave a callback for its end.
class TurnBuffSystem {
 public:
  /// One buff of a type.
  class BuffData {
   public:
    /// Counts a turn; whether the buff has now run out.
    bool AddTurn();
    void IncreaseBuffTime(int32_t addTime) { overTurn += addTime; }
    void OnEndBuff() const { onEndBuff(); }

    int32_t countTurn = 0;
    int32_t overTurn = 0;
    bool isCoverOnce = false;
    Action onEndBuff;
  };

  /// A type that is held already lasts `overTurn` turns longer; its first cover and callback stay.
  void AddBuff(int32_t buffType, int32_t overTurn, bool isCoverOnce, Action onEnd);
  bool HasBuff(int32_t buffType) const { return buffList.contains(buffType); }
  int32_t GetOverTurn(int32_t buffType) const;
  int32_t RemainTurn(int32_t buffType) const;
  /// Whether the buff takes effect this time: no, once, while its cover lasts.
  bool ConsumeCover(int32_t buffType);
  /// Counts a turn of a buff that is held; whether it ended, after its callback has run.
  bool IncreaseTurn(int32_t buffType);
  /// Ends every buff, each with its callback.
  void Release();

  std::map<int32_t, BuffData> buffList;
};

}  // namespace orvane::modes
