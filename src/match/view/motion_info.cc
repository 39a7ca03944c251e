/*
 * Looks up steps and effects in the lists of a motion, counts the steps that have an animation,
 * and builds the step with which an enemy answers an effect.
 */
#include "match/view/motion_info.h"

#include "core/lists.h"

namespace orvane::match {

MotionInfo EffectInfo::GetTargetMotionInfo() const {
  // The new step holds a copy of this effect, so it does not depend on how long the original
  // lives.
  return {.animName = TargetanimName, .effectInfoList = {*this}, .isTargetMotion = true};
}

const EffectInfo* MotionInfo::FindEffectInfoWithPredicate(
    const std::function<bool(const EffectInfo&)>& predicate) const {
  return FindIf(effectInfoList, predicate);
}

bool MotionInfo::HasAnimEventEffect(CharacterAnimEvent::EffectType type) const {
  // The timing is checked too, because effectType has a default value even in effects that wait
  // for no clip event.
  return std::ranges::any_of(effectInfoList, [&](const EffectInfo& effect) {
    return effect.playTiming == PlayTiming::AnimEvent && effect.effectType == type;
  });
}

const MotionInfo* MotionPlay::FindMotionInfoWithAnimType(AnimNameType animName) const {
  return FindIf(motionInfos, [&](const MotionInfo& step) { return step.animName == animName; });
}

int MotionPlay::GetAnimationCount() const {
  // Steps without an animation are taken off: three steps, one of them None, give 2.
  return Count(motionInfos) -
         static_cast<int>(std::ranges::count(motionInfos, AnimNameType::None, &MotionInfo::animName));
}

}  // namespace orvane::match
