#pragma once

#include <vector>

#include "match/fwd.h"
#include "match/view/game_player_motion.h"

namespace orvane::match {

/// The two callbacks of a motion.
struct MotionCallbacks {
  AnimEventAction onAnimEvent;
  Action onEnd;
};

/// For a motion that something waits on. A motion that is hidden, missing or cut across by another ends without its
/// events; if none of the `cues` has come by then, the first of them is raised just before `onEnd`.
MotionCallbacks WithCue(const std::vector<CharacterAnimEvent::EffectType>& cues, AnimEventAction onAnimEvent,
                        Action onEnd);

/// No skill for none.
MotionSkill MotionSkillOf(const SkillInfo* skillInfo);

}  // namespace orvane::match
