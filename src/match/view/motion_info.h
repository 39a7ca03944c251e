#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enum.h"
#include "engine/scene/template.h"
#include "match/view/anim_events.h"

// What a character's template says about its motions.

namespace orvane::match {

ORVANE_ENUM(MotionType, int32_t, None = 0, Attack = 10, Hit = 20, Skill_Attack_1 = 30, Skill_Attack_2 = 31,
            Skill_Attack_3 = 32, Skill_Hit_1 = 35, Skill_Hit_2 = 36, Skill_Hit_3 = 37, Die = 40, LevelUp = 41, Win = 42,
            CatchPlayer = 50, PortalIn = 51, PortalOut = 52, Start = 53, Jump = 60, Run = 70,
            Skill_MonsterHunt_Buff_1 = 80, Skill_MonsterHunt_Buff_2 = 81, Skill_MonsterHunt_Buff_3 = 82, Escape = 90,
            Special_1 = 100, Special_2 = 101, Special_3 = 102);

/// A member's name is that of the animator's parameter which starts it.
ORVANE_ENUM(AnimNameType, int32_t, None = 0, Attack = 10, Hit = 20, Skill1 = 30, Skill2 = 31, Skill3 = 32, Skill = 33,
            Die = 40, Jump = 50, Win = 60, Start = 61, Run = 70, Escape = 80, Special1 = 90, Special2 = 91,
            Special3 = 92);

enum class PlayTiming { Instantly, AnimEnd, AnimEvent };

struct MotionInfo;

/// One effect or sound of a motion's step.
struct EffectInfo {
  enum class ApplyTarget { Player, Enemy };

  ApplyTarget applyTarget = ApplyTarget::Player;
  /// How an enemy reacts to it.
  AnimNameType TargetanimName = AnimNameType::None;
  PlayTiming playTiming = PlayTiming::Instantly;
  /// The clip event that starts it, for the timing `AnimEvent`.
  CharacterAnimEvent::EffectType effectType = CharacterAnimEvent::EffectType::OnAnimEffect;
  int eventNumber = 0;
  TemplatePtr effectPrefab;
  /// Gives the place and the direction; without one the model does.
  Ref<Node> parentTm;
  Vec3 addPos = kZero3;
  std::string SFX_KEY;
  /// A sound without an effect follows the play speed.
  bool applyPitch = false;
  /// Played whenever its step plays any effects, not just once.
  bool loop = false;

  /// The step that an enemy plays in answer.
  MotionInfo GetTargetMotionInfo() const;
};

/// One step of a motion: a state of the animator, or none, and its effects.
struct MotionInfo {
  AnimNameType animName = AnimNameType::None;
  std::vector<EffectInfo> effectInfoList = {};
  bool isTargetMotion = false;

  const EffectInfo* FindEffectInfoWithPredicate(const std::function<bool(const EffectInfo&)>& predicate) const;
  bool HasAnimEventEffect(CharacterAnimEvent::EffectType type) const;
};

/// The steps of one motion, in order.
struct MotionPlay {
  MotionType motionType = MotionType::None;
  std::vector<MotionInfo> motionInfos = {};

  const MotionInfo* FindMotionInfoWithAnimType(AnimNameType animName) const;
  int GetAnimationCount() const;
};

/// Hears a motion's clip events: their kind and number, whether no later step waits for one, and the running step.
using AnimEventAction =
    Callback<void(CharacterAnimEvent::EffectType type, int value, bool isLastEvent, const MotionInfo& step)>;

}  // namespace orvane::match
