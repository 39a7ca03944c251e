#pragma once

#include <cstdint>
#include <map>

#include "engine/animation/animator.h"
#include "modes/jack/vadoruv_player.h"

namespace orvane::test {

/// Watches the bodies of a Jack match's seats frame by frame: how often each starts to fall, and how often it gets up
/// to flinch while it lies.
class SeatFalls {
 public:
  /// Call once a frame with the seats of the match.
  template <typename Seats>
  void Look(const Seats& seats) {
    for (const modes::VadOruvPlayer* seat : seats) {
      const Animator* body = seat->characterAnimator.Get();
      const StateInfo state = body ? body->currentState() : StateInfo();
      // How far into its fall the body is, below 0 while it stands: a fall that starts again is a second fall.
      const float into = state.name == "Die" ? state.normalizedTime : -1;
      float& was = m_fallTime.try_emplace(seat->jackPlayerIdx, -1).first->second;
      if (into >= 0 && (was < 0 || into < was)) ++m_falls[seat->jackPlayerIdx];
      if (was >= 0 && state.name == "Hit") ++m_flinchesLying[seat->jackPlayerIdx];
      was = into;
    }
  }

  int32_t Falls(int32_t seatIdx) const { return Count(m_falls, seatIdx); }
  /// Flinches that began while the body lay.
  int32_t FlinchesLying(int32_t seatIdx) const { return Count(m_flinchesLying, seatIdx); }
  bool IsLying(int32_t seatIdx) const {
    const auto found = m_fallTime.find(seatIdx);
    return found != m_fallTime.end() && found->second >= 0;
  }

 private:
  static int32_t Count(const std::map<int32_t, int32_t>& counts, int32_t seatIdx) {
    const auto found = counts.find(seatIdx);
    return found == counts.end() ? 0 : found->second;
  }

  std::map<int32_t, int32_t> m_falls;
  std::map<int32_t, int32_t> m_flinchesLying;
  std::map<int32_t, float> m_fallTime;
};

}  // namespace orvane::test
