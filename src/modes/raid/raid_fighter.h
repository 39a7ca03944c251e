#pragma once

#include <cstdint>
#include <vector>

#include "core/callback.h"
#include "engine/scene/component.h"
#include "match/view/character_effect_info.h"
#include "match/view/character_sound_info.h"
#include "match/view/motion_info.h"

namespace orvane::inline client::theme {
class Kit;
}
namespace orvane::inline engine {
class Animator;
class MaterialRenderer;
namespace ui {
class Slider;
}
}  // namespace orvane::inline engine
namespace orvane::match {
class CharacterAnimEvent;
class FollowTransform2D;
class GamePlayer;
class GamePlayerMotion;
}  // namespace orvane::match
namespace orvane::tables {
struct HeroInfo;
}

namespace orvane::modes {

/// The panel over a raid hero: its health bar, and where the numbers of its hits rise from.
class GuildBossRaidPlayerInfo3D final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidPlayerInfo3D";

  void Build(theme::Kit& ui);
  void SetActiveInfo(bool active);
  /// Pins the lower part of the panel where the head is now, so that it stays put while the hero lunges.
  void StartFixUIs();

  Ref<match::FollowTransform2D> headFollowTransform2D;
  Ref<match::FollowTransform2D> fixedHeadFollowowTm2D;
  Ref<Node> infoParent;
  Ref<Node> damageFontBorn;
  Ref<ui::Slider> hpSlider;
};

/// One hero of a guild boss raid, on its avatar: its raid stats, its own rhythm of attacks and their criticals, the
/// boss's hits, its flash and its fall. It knows nothing of the boss; the battle gives it a hit callback.
class GuildBossRaidPlayer final : public Component {
 public:
  /// Takes over the avatar's body, anchors and voice, and removes the board avatar.
  void TransitionFromGamePlayer(match::GamePlayer& gamePlayer);
  /// Percent sums of the owned skins.
  void SetAttackSkinData(int32_t incAtkSpeed, int32_t incCriRate);
  /// After `SetAP`, since the critical hit is figured from it.
  void SetAttackHeroInfoData(const tables::HeroInfo& heroInfo);
  void Initialize();
  void InitInfoUI(GuildBossRaidPlayerInfo3D& panel);
  void InitHP(int32_t hp);
  void SetHP(int32_t hp);
  void SetAP(int32_t ap) { AP = ap; }
  void Show();
  void Hide();
  /// Turns on the ground only.
  void LookAt(Vec3 target);
  void StartAnimation();
  /// Attacks until stopped or dead; `onHit` hears whether each hit is critical.
  Routine CorAttackLoop(Callback<void(bool isCritical)> onHit);
  void StopAttack() { IsStopAttack = true; }
  /// An attack's motion is still playing, and may yet land blows: one that the hero began before its fall plays on.
  bool IsAttacking() const { return isAttacking; }
  /// A blow of the swing under way is still to land: the hero's fall, once it has begun, has cut the swing short and
  /// landed what it held, though the motion ends only with the fall.
  bool HasBlowToLand() const;
  void BlinkOnHit();
  void HandleDeath();

  match::CharacterEffectInfo CharacterEffectInfo;
  match::CharacterSoundInfo SoundInfo;
  Ref<Animator> CharacterAnimator;
  Ref<Node> HeadTm;
  Ref<match::GamePlayerMotion> PlayerMotion;
  Ref<GuildBossRaidPlayerInfo3D> guildBossRaidPlayerInfo3D;
  uint32_t CharId = 0;
  bool IsStopAttack = false;
  bool IsDoneStartGame = false;
  bool IsDeath = false;
  float MaxHp = 0;
  int32_t HP = 0;
  int32_t AP = 0;
  int32_t CriticalStrikeDamage = 0;
  float attackAnimSpeed = 1;
  float attackDelay = 0;
  float criticalStrikeChance = 0;

 private:
  void OnStartGame();
  void StartAttack(const Callback<void(bool isCritical)>& onHit);
  void SetFlash(bool isOn);

  Ref<match::CharacterAnimEvent> characterAnimEvent;
  match::MotionType skillMotionType = match::MotionType::Attack;
  bool isEndAttackDelay = false;
  bool isAttacking = false;
  bool isCritical = false;
  std::vector<Ref<MaterialRenderer>> playerRenderers;
};

}  // namespace orvane::modes
