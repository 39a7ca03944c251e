#pragma once

#include <optional>

#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/skills/applied_skill_info.h"

// What the motion helper keeps of the presentations that it has running. Several can be open on one helper, as when
// an attacker is hit by a counter attack in the middle of its own.
namespace orvane::match {

using RecordType = AppliedSkillInfo::ProcessType;
using RecordTiming = AppliedSkillInfo::ProcessTiming;

/// A whole attack, or a run of skills without a target.
struct GamePlayerMotionHelper::Attack {
  /// The skill jobs are run for this avatar, also during a counter attack.
  Ref<GamePlayer> attacker;
  Ref<GamePlayer> defenser = {};
  rules::SkillResultPtr skillResult = {};
  AnimEventAction onAnimEvent = {};
  /// Empty once the attack has ended or has been given up.
  Action onEnd = {};
};

/// One record of an attack. It is over when its motion and all that the motion set off have ended.
struct GamePlayerMotionHelper::Strike {
  Attack attack;
  Record record;
  /// Empty once it has run.
  Action end;
  bool isCounter = false;
  Ref<GamePlayer> striker = {};
  Ref<GamePlayer> victim = {};
  /// Until a blow has dealt it.
  std::optional<int> damage = {};
  bool isMotionDone = false;
  int blowsRunning = 0;
};

/// One hit on the helper's avatar, with the records that it takes from the queue.
struct GamePlayerMotionHelper::Blow {
  HitByArg hit;
  AnimEventAction onAnimEvent;
  Action end;
};

}  // namespace orvane::match
