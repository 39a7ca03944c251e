/*
 * Wraps a motion's two callbacks around a shared flag, so that the end can tell whether an awaited
 * event was heard.
 */
#include "match/avatar/combat/motion_cue.h"

#include "core/lists.h"
#include "match/avatar/skills/applied_skill_info.h"

namespace orvane::match {

MotionCallbacks WithCue(const std::vector<CharacterAnimEvent::EffectType>& cues, AnimEventAction onAnimEvent,
                        Action onEnd) {
  const auto hasCome = std::make_shared<bool>(false);
  const auto hear = [=](CharacterAnimEvent::EffectType type, int value, bool isLastEvent, const MotionInfo& step) {
    if (Contains(cues, type)) *hasCome = true;
    onAnimEvent(type, value, isLastEvent, step);
  };
  const auto end = [=] {
    // Raised before onEnd, so a caller that counts blows has counted this one when the motion's
    // end arrives. The list of cues must not be empty.
    if (!*hasCome) hear(cues.front(), 0, true, {});
    onEnd();
  };
  return {{kNoOwner, hear}, {kNoOwner, end}};
}

MotionSkill MotionSkillOf(const SkillInfo* skillInfo) {
  return skillInfo ? MotionSkill{skillInfo->skillSlotNumber, skillInfo->specialMotion} : MotionSkill{};
}

}  // namespace orvane::match
