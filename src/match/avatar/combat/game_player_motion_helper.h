#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "match/avatar/combat/hit_by_arg.h"

namespace orvane::match {

/// Plays a skill result on the avatar of its node, record by record. In a fight each side has its own queue of the same
/// result: the attacker's helper plays the motions, and each blow makes the defender's helper take its next records.
class GamePlayerMotionHelper final : public Component {
 public:
  /// Seconds after which an attack is given up.
  static constexpr float MaxPlayTime = 20;

  GamePlayerMotionHelper();
  ~GamePlayerMotionHelper() override;

  // These two come before an attack or a hit by a player. Either side may be none.
  void SetBaseAttackerAndDefenser(GamePlayer* attacker, GamePlayer* defenser);
  /// Queues the records that concern this avatar, in place of any that are left.
  void SetAppliedSkillInfo(const rules::SkillResultPtr& skillResult);
  void ResetAppliedSkillInfo();

  /// Plays the queue against the defender, or a plain attack when it is empty.
  void AttackPlayer(int attackPoint, rules::SkillResultPtr skillResult, Action onAttackDone);
  /// Prepares and plays skills that have no other player as their target.
  void PlayMotionWithSkillResult(rules::SkillResultPtr skillResult, AnimEventAction onAnimEvent, Action motionDone);
  /// For `GamePlayer::HitBy`, which has filled in the hit's numbers.
  void HitPlayer(const HitByArg& hit, AnimEventAction onAnimEvent, Action onHitDone);

  /// Plays the motion of the result's first skill, or that type without one. The result, which may be none, is queued.
  void PlayMotion(MotionType motionType, const rules::SkillResultPtr& skillResult, AnimEventAction onAnimEvent,
                  Action onEnd);
  /// The same, but it leaves the queue alone.
  void PlayMotionOnce(MotionType motionType, const rules::SkillResultPtr& skillResult, AnimEventAction onAnimEvent,
                      Action onEnd);

 private:
  struct Strike;
  struct Blow;
  using Record = std::shared_ptr<ProcessInfo>;
  using StrikePtr = std::shared_ptr<Strike>;
  using BlowPtr = std::shared_ptr<const Blow>;

  GamePlayer& myPlayer() const;
  OrvaneGame& game() const;
  void ShowStatusEffect(const ProcessInfo& record, GamePlayer* on) const;
  void ApplyBlockStuffs(const ProcessInfo& record) const;
  void UseShieldCard(const ProcessInfo& record, Action onEnd) const;

  // The attacking side.
  Action WithTimeLimit(Action onEnd);
  void PlayNormalAttackMotion(int attackPoint, AnimEventAction onAnimEvent, Action end);
  void PlaySkillAttackMotion(AnimEventAction onAnimEvent, Action end);
  void AbsorbProcessInfosForAttackOrHeal(ProcessInfo& record);
  void PlaySkillAttackMotionWithProcessInfo(Record record, AnimEventAction onAnimEvent, Action end);
  void PlayStrike(const StrikePtr& strike);
  void PlayReverseHeal(const StrikePtr& strike, Action end);
  void OnStrikeEvent(const StrikePtr& strike, CharacterAnimEvent::EffectType type, int value, bool isLastEvent);
  void LandBlow(const StrikePtr& strike, bool isLastEvent);
  void TryFinish(const StrikePtr& strike);
  void ProcessCameraTargetChange(int flag) const;

  // The side that is hit.
  void PlaySkillHitMotion(const BlowPtr& blow, bool firstHit);
  void AbsorbProcessInfosForHit(ProcessInfo& record);
  void PlaySkillHitMotionWithProcessInfo(const BlowPtr& blow, bool firstHit, const Record& record);
  void PlaySkillHitMotion_NormalAttack(const BlowPtr& blow, const Record& record, Action end);
  void PlayDefenserMotion(const Blow& blow, const SkillInfo* skillInfo, Action end);
  void DeactivateSkillEffectInCage();

  std::unique_ptr<AppliedSkillInfo> m_appliedSkillInfo;
  rules::SkillResultPtr m_skillResult;
  Ref<GamePlayer> m_baseAttackPlayer;
  Ref<GamePlayer> m_baseDefensePlayer;
};

}  // namespace orvane::match
