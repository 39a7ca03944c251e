#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/fwd.h"

namespace orvane::rules {

/// A condition that lasts until its count runs out.
struct StatusByCount {
  bool IsOn = false;
  int Count = 0;

  /// Of two overlapping counts the longer one wins.
  void SetStatusOn(int count) {
    Count = IsOn ? std::max(Count, count) : count;
    IsOn = true;
  }

  void DecreaseCount() {
    if (--Count <= 0) ResetStatus();
  }

  void ResetStatus() { *this = {}; }
};

/// A stay in prison, which never ends by itself.
struct StatusByPrison {
  bool IsOn = false;
  bool IsBailed = false;
  uint32_t TryCount = 0;  // Turns spent inside so far.

  void SetStatusOn() {
    if (!IsOn) TryCount = 0;
    IsOn = true;
  }

  void IncreaseCount() { ++TryCount; }
  void ResetCount() { TryCount = 0; }
  void SetBailed() { IsBailed = true; }
  void ResetStatus() { *this = {}; }
};

enum class PrisonStatusType { None, InPrisonBySkill, InPrisonEnemyBase };

/// What happened to a player since its own turn last started.
struct PlayerInTurnStatus {
  int damageValue = 0;

  void ResetStatusAll() { *this = {}; }
};

/// What happened to a player in the current turn or extra turn, whoever plays it.
struct PlayerInBehaviourStatus {
  const tables::ActionCardData* usedCardData = nullptr;
  int damageValue = 0;
  bool directAttacked = false;
  bool teleported = false;
  int diceNumber = 0;
  int diceMoveCount = 0;
  bool moved = false;

  void ResetStatusAll() { *this = {}; }
};

/// The hit points that a player lost, kept by defending and regained over some stretch of the match.
struct PlayerDeltaStatInSession {
  int playerHealValue = 0;
  int playerDefenseValue = 0;
  int playerDamageValue = 0;

  int totalDamage() const { return playerDamageValue - playerDefenseValue; }
  void ResetData() { *this = {}; }

  PlayerDeltaStatInSession& operator+=(const PlayerDeltaStatInSession& other) {
    playerHealValue += other.playerHealValue;
    playerDefenseValue += other.playerDefenseValue;
    playerDamageValue += other.playerDamageValue;
    return *this;
  }
};

}  // namespace orvane::rules
