#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "match/view/motion_info.h"
#include "rules/events/rule_enums.h"

namespace orvane::match {

class CharacterEffectInfo;
class GamePlayer;
class MotionRun;

/// As much of an applied skill as decides its motion. The default stands for no skill.
struct MotionSkill {
  uint32_t skillSlotNumber = 0;
  rules::SpecialMotionType specialMotion = rules::SpecialMotionType::None;
};

/// Plays a character's motions. `onEnd` comes once, and at once for a motion that the character lacks; `onEffectEnd`
/// comes after each group of effects. Of motions that overlap, all end but only the newest hears the clip events.
class GamePlayerMotion final : public Component {
 public:
  using MotionType = match::MotionType;
  using AnimNameType = match::AnimNameType;
  using MotionInfo = match::MotionInfo;

  /// Set by the template, one for each type.
  std::vector<MotionPlay> motionPlayInfos;
  Ref<Animator> avatarAnimator;
  bool bAnimFinish = false;

  void Init(GamePlayer* player, Animator* animator, CharacterAnimEvent* animEvent, CharacterEffectInfo* effectInfo);
  /// For the event modes, which have no avatar.
  void InitializeExtension(Animator* animator, CharacterAnimEvent* animEvent, CharacterEffectInfo* effectInfo);
  /// Drops the running motions without their callbacks.
  void Clear();

  /// Plays the skill's own motion, or the default for no skill.
  void Play(MotionType defaultMotionType, const MotionSkill& skill = {}, GamePlayer* targetPlayer = nullptr,
            AnimEventAction onAnimEvent = {}, Action onEnd = {}, Action onEffectEnd = {});
  void Play(bool isAttack, const MotionSkill& skill, GamePlayer* targetPlayer, AnimEventAction onAnimEvent,
            Action onEnd, Action onEffectEnd = {});
  void PlaySpecialMotion(const MotionSkill& skill, GamePlayer* targetPlayer, AnimEventAction onAnimEvent, Action onEnd,
                         Action onEffectEnd = {});
  void PlayBaseAttack(uint32_t skillSlotNumber, GamePlayer* targetPlayer, AnimEventAction onAnimEvent, Action onEnd,
                      Action onEffectEnd = {});
  void PlayMotion(MotionType motionType, uint32_t skillSlotNumber, GamePlayer* targetPlayer,
                  AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd = {});
  void PlayExtension(MotionType motionType, AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd = {});
  /// Plays one step beside whatever else runs. It hears no clip events.
  void PlayTargetAnim(const MotionInfo& step, GamePlayer* targetPlayer, Action onEnd, Action onEffectEnd = {});

  MotionType GetSkillMotion(uint32_t skillSlotNumber, bool isAttack, MotionType defaultMotionType) const;
  static MotionType GetMotionForSpecial(rules::SpecialMotionType special);
  int GetMotionCount(MotionType defaultMotionType, uint32_t usedSkillSlotNumber) const;
  bool IsAvailableMotionPlay(MotionType type) const { return FindMotionPlayWithType(type) != nullptr; }
  const MotionPlay* FindMotionPlayWithType(MotionType type) const;
  const MotionInfo* FindMotionInfoWithTypes(MotionType type, AnimNameType animName) const;
  /// Of the motion that was started last, even if it has ended.
  MotionType currentMotionType() const;
  int GetCurrentMotionAnimationCount() const;

 private:
  friend class MotionRun;

  void OnCreated() override;
  void SetEvent(CharacterAnimEvent::EffectType type, int number);
  void Forward(Signal<CharacterAnimEvent::EffectType, int>& signal);
  void Forward(Signal<CharacterAnimEvent::EffectType>& signal);
  void ShowSkillBallonUI(uint32_t skillSlotNumber);

  std::shared_ptr<MotionRun> m_currentMotionPlay;
  Ref<GamePlayer> m_player;
  Ref<CharacterEffectInfo> m_effectInfo;
};

}  // namespace orvane::match
