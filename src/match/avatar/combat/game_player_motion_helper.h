#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "match/avatar/combat/hit_by_arg.h"
#include "match/avatar/skills/skill_job_manager.h"

namespace orvane::match {

/// Plays a skill result on the avatar of its node, record by record. In a fight each side has its own queue of the same
/// result: the attacker's helper plays the motions, and each blow makes the defender's helper take its next records.
/// Whatever starts here fills the queue itself.
class GamePlayerMotionHelper final : public Component {
 public:
  /// Seconds after which an attack is given up.
  static constexpr float MaxPlayTime = 20;

  GamePlayerMotionHelper();
  ~GamePlayerMotionHelper() override;

  /// Plays the result's records against the defender, or without any a plain attack of `attackPoint`.
  void AttackPlayer(GamePlayer* defenser, int attackPoint, rules::SkillResultPtr skillResult, Action onAttackDone);
  /// Plays skills that have no other player as their target.
  void PlayMotionWithSkillResult(rules::SkillResultPtr skillResult, AnimEventAction onAnimEvent, Action motionDone);
  /// For `GamePlayer::HitBy`, which has filled in the hit's numbers.
  void HitPlayer(const HitByArg& hit, AnimEventAction onAnimEvent, Action onHitDone);
  /// Plays just the motion of the result's first skill, or that type without one. It leaves the queue alone.
  void PlayMotion(MotionType motionType, const rules::SkillResultPtr& skillResult, AnimEventAction onAnimEvent,
                  Action onEnd);
  /// Drops the records that have not been shown yet, and answers those that a shield card was spent on.
  std::vector<std::shared_ptr<ProcessInfo>> DropAppliedSkillInfo();
  /// Lets the shield cards of dropped records leave their holders' hands, with the coins that they cost: a death cuts
  /// the blows short, but not what was paid for them.
  void SpendShieldCards(const std::vector<std::shared_ptr<ProcessInfo>>& records, Action onEnd);

 private:
  struct Attack;
  struct Strike;
  struct Blow;
  using Record = std::shared_ptr<ProcessInfo>;
  using AttackPtr = std::shared_ptr<Attack>;
  using StrikePtr = std::shared_ptr<Strike>;
  using BlowPtr = std::shared_ptr<const Blow>;

  GamePlayer& myPlayer() const;
  OrvaneGame& game() const;
  void SetAppliedSkillInfo(const rules::SkillResultPtr& skillResult);
  void ShowStatusEffect(const ProcessInfo& record, GamePlayer& on) const;
  bool ShowSideEffect(const ProcessInfo& record) const;
  void UseShieldCard(const ProcessInfo& record, Action onEnd) const;

  // The side that attacks.
  void StartAttack(Attack attack, int attackPoint, Action onEnd);
  Routine StartTimeCheckerForceStopMotion(AttackPtr attack);
  void PlayNormalAttackMotion(const AttackPtr& attack, int attackPoint);
  void PlaySkillAttackMotion(const AttackPtr& attack);
  void AbsorbProcessInfosForAttackOrHeal(ProcessInfo& record, GamePlayer& lead);
  void PlaySkillAttackMotionWithProcessInfo(const Attack& attack, Record record, Action end);
  void StrikeBack(const Blow& blow, Record record, Action end);
  void PlayStrike(const StrikePtr& strike);
  void PlayStrikeMotion(const StrikePtr& strike, Action attackEnd);
  void PlayReverseHeal(const StrikePtr& strike, Action attackEnd);
  void OnStrikeEvent(const StrikePtr& strike, CharacterAnimEvent::EffectType type, int value, bool isLastEvent);
  void LandBlow(const StrikePtr& strike, bool usesSkill, bool isLastEvent);
  void ShowJob(SkillMoment moment, const Strike& strike, Action onEnd = {}) const;
  void TryFinish(const StrikePtr& strike);
  void ProcessCameraTargetChange(int flag) const;

  // The side that is hit.
  void PlaySkillHitMotion(const BlowPtr& blow, bool firstHit);
  void AbsorbProcessInfosForHit(ProcessInfo& record);
  void PlaySkillHitMotionWithProcessInfo(const BlowPtr& blow, bool firstHit, const Record& record);
  void PlaySkillHitMotion_NormalAttack(const BlowPtr& blow, const Record& record, Action end);
  void PlayDefenserMotion(const Blow& blow, const SkillInfo* skillInfo, Action end);
  void ShakeCage(const Blow& blow);

  std::unique_ptr<AppliedSkillInfo> m_appliedSkillInfo;
};

}  // namespace orvane::match
