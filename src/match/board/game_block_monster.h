#pragma once

#include "match/board/block_decorations.h"
#include "match/view/camera_cues.h"

namespace orvane::rules {
struct PlayerBlockEffectSpecialArg_Monster;
}

namespace orvane::inline engine {
class MaterialRenderer;
}

namespace orvane::match {

class MaterialChanger;

/// A monster, on its nest or in an event mode. The rules have settled its battle; it only acts it out.
class GameBlockMonster final : public GameBlockNormal {
 public:
  Ref<CharacterAnimEvent> characterAnimEvent;
  /// Those that blink; by default all.
  std::vector<Ref<MaterialRenderer>> bodyRenderers;
  Ref<MaterialChanger> dieMaterial;
  // Effects, by path.
  std::string MonsterHitPrefab;
  std::string MonsterAttackPrefab;
  std::string monsterDiePrefab;
  std::string START_SFX_KEY;
  std::string MISS_SFX_KEY;

  /// Dies, or strikes back and runs away; no argument counts as the player's win. `onMonsterAttack` shows the player's
  /// hit, and then calls what it is given to let the monster go.
  void HitByPlayer(GamePlayer* player, const rules::PlayerBlockEffectSpecialArg_Monster* monsterSpecialArg,
                   Callback<void(Action)> onMonsterAttack, Action onEnd);

  // The event modes.
  Signal<> playHitSounds;
  Signal<> onHitPlayers;
  Callback<void(ShakeType)> onShakeCamEvent;

  /// Connects the three above to the clips.
  void Initialize();
  void Generate();
  /// Only while it is shown.
  void SetAnimTrigger(std::string_view trigger);
  void Attack() { SetAnimTrigger("Attack"); }
  void HitOnly() { SetAnimTrigger("Hit"); }
  void OnGrowth() { SetAnimTrigger("Buff"); }
  void Attack(Action onEnd);
  void Death(Action onEnd);
  void BlinkOnHit();
  /// A boss's attacks, each after `lookAtPlayer`, until it dies or `isEverybodyDead`.
  Routine CorAttackRecursive(Action lookAtPlayer, Callback<bool()> isEverybodyDead, float attackDelay);

 private:
  void OnInit() override;
  Routine OnPlayerArrived(Action onAttack, Action onShowEnd) override;

  bool CanPlay(std::string_view stateName) const;
  bool IsDying() const;
  void AttackerWin();
  void OnMonsterHit(bool isPlayerWin);
  void OnMonsterAttackToPlayer();
  void EscapeMonster();
  Routine CorVanish();
  Routine CorCheckAnimEnd(std::string_view stateName);
  void PlayState(std::string_view trigger, std::string_view stateName, Action onEnd);
  void PlayDeathEffect();
  void SetFlash(bool isOn);

  Ref<GamePlayer> m_attackPlayer;
  Callback<void(Action)> m_onMonsterAttack;
  Action m_onEnd;
};

}  // namespace orvane::match
