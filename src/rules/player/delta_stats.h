#pragma once

#include <cstdint>
#include <vector>

#include "rules/events/skill_result.h"
#include "rules/fwd.h"
#include "rules/player/player_status.h"

namespace orvane::rules {

/// A running copy of every player's stats, onto which the steps of a skill result are replayed before they count.
class RealTimeDeltaStatCache {
 public:
  /// One player's running stats.
  struct DeltaStatData {
    explicit DeltaStatData(Player& player);

    /// `stepIndex` is the step's place in its result, which settles who fell first.
    void ApplyCalcData(const SkillCalcData& calc, AppliedStateType state, int stepIndex);

    Player* player;
    int remainHP;
    int remainMP;
    int remainAP;
    int deathIndex = -1;  // The step at which the player fell, or -1 while alive.
    PlayerDeltaStatInSession hpChanges;
  };

  explicit RealTimeDeltaStatCache(const IGameData& gameData) { ResetData(gameData); }

  void ResetData(const IGameData& gameData);
  DeltaStatData* FindDeltaStatData(uint32_t playerNumber);
  /// Negative when the steps so far cost the player hit points.
  int GetDeltaHP(uint32_t playerNumber) const;
  bool IsPlayerDead(uint32_t playerNumber) const;

  /// Makes the running stats real. When everyone fell, the last to fall is left with 1 HP.
  void ApplyEachPlayersStatFromDeltaStat();

 private:
  const DeltaStatData* Find(uint32_t playerNumber) const;
  void SpareLastToFall();

  std::vector<DeltaStatData> m_entries;
};

/// Applies the damage, heals and stat changes of a result's steps to the players.
void CalculateEachPlayersDeltaStat(const IGameData& gameData, BehaviourResult& result);
/// Charges the players what their skills cost; a cost is a negative amount.
void CalculateEachPlayersUsedRes(const IGameData& gameData, const BehaviourResult& result);

}  // namespace orvane::rules
