#pragma once

#include <cstdint>
#include <vector>

#include "core/ordered_map.h"
#include "modes/jack/vadoruv_player.h"

namespace orvane::inline engine {
class Renderer;
}

namespace orvane::modes {

/// One seat of a Ruzu Daza match: the Jack seat with its side, the hit numbers it holds while its side defends, its
/// attack die and target, the voodoo doll's bookkeeping, and the switch that hides its body while our side attacks.
/// Like its base it decides nothing; the manager sets and reads it.
class HeroJackPlayer final : public VadOruvPlayer {
 public:
  /// 1 a doll is held, -1 none is, 0 the hand has not been looked at this turn.
  static constexpr int32_t kDollHeld = 1;
  static constexpr int32_t kNoDoll = -1;
  static constexpr int32_t kDollUnknown = 0;

  void Initialize(int32_t playerFlag) override;
  void OnStartTurn() override;
  void OnReconnect() override;
  void OnExit(int32_t exitTurn) override;

  void OnUseAttackDice();
  bool HasHitDice(int32_t number) const;
  void SetEnableBodyRenderers(bool isEnable);

  /// Whether the seat holds the voodoo doll; the hand is looked at once a turn, and the answer kept.
  bool IsHitWithVoodooDollCard();
  void AddReturnDamage(int32_t atkPlayerIdx, int32_t damage);
  void ClearReturnDamage();
  /// The attacker seats, in the order their damage was first recorded.
  std::vector<int32_t> GetReturnDamagePlayerIds() const;

  int32_t TeamIndex = 0;
  std::vector<int32_t> HitDiceNumbers;
  Ref<HeroJackPlayer> hitTargetPlayer;
  bool IsExecuteShieldCard = false;
  bool IsCompleteAttackDice = false;
  bool IsSendAttackDice = false;
  bool IsSendCardInstead = false;
  int32_t VoodooDollFlag = kDollUnknown;
  /// By attacker seat, in the order of the first record: the return goes back in that order.
  OrderedMap<int32_t, int32_t> returnDamageDict;

 private:
  /// The renderers that were on at set-up; the others stay off whatever the switch says.
  std::vector<Ref<Renderer>> m_bodyRenderers;
};

}  // namespace orvane::modes
