#pragma once

#include <cstdint>

namespace orvane::rules {

/// The magic of a boss: one that strikes every few of its turns, and a final one at a given turn.
struct TurnMagic {
  void InitMagic(uint32_t interval, uint32_t id, int damage) {
    repeatMagicTurn = interval;
    magicId = id;
    magicDamage = damage;
  }

  void InitOverMagic(uint32_t turn, uint32_t id, int damage) {
    overMagicTurn = turn;
    overMagicId = id;
    overMagicDamage = damage;
  }

  void IncreaseTurn() {
    ++currentTurnCount;
    IsIncreasedMagicTurn = true;
  }

  bool IsMagicTurn() const { return repeatMagicTurn != 0 && RemainMagicTurnCount() == 0; }
  bool IsOverMagicTurn() const { return overMagicTurn != 0 && currentTurnCount == overMagicTurn; }

  uint32_t RemainMagicTurnCount() const {
    if (repeatMagicTurn == 0) return 0;
    return (repeatMagicTurn - currentTurnCount % repeatMagicTurn) % repeatMagicTurn;
  }

  uint32_t currentTurnCount = 0;
  uint32_t repeatMagicTurn = 0;  // 0 is never.
  uint32_t overMagicTurn = 0;    // 0 is never.
  uint32_t magicId = 0;
  int magicDamage = 0;
  uint32_t overMagicId = 0;
  int overMagicDamage = 0;
  bool IsIncreasedMagicTurn = false;
};

}  // namespace orvane::rules
