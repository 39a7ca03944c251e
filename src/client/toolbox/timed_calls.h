#pragma once

#include <string>

#include "core/callback.h"
#include "engine/animation/animator.h"

// Calls that wait as a routine of their owner, and are dropped when that is missing, inactive or destroyed. The waits
// on an animator end at once without one. Inside a routine, await the wait itself: `co_await
// CurrentAnimEnd(m_animator)`.

namespace orvane::inline client {

/// Game time; in the next frame for 0 or less.
void CallFuncAfterTime(const Ref<Component>& owner, float time, Action onEnd);
void CallFuncOnNextFrame(const Ref<Component>& owner, Action onEnd);
/// Runs any routine and then `onEnd`.
void CallFuncAfter(const Ref<Component>& owner, Routine wait, Action onEnd);

/// Until the current state has played once, or the animator is hidden.
Routine CurrentAnimEnd(Ref<Animator> animator);
/// Until that state has become current and played once.
Routine TargetAnimEnd(Ref<Animator> animator, int32_t stateHash);
/// Until another state than the present one has become current and played once.
Routine ChangedAnimEnd(Ref<Animator> animator);

void CallFuncAfterCurrentAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd);
void CallFuncAfterChangedAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd);
/// Alone of these, it calls `onEnd` at once when the owner is missing.
void CallFuncAfterTargetAni(const Ref<Component>& owner, Ref<Animator> animator, std::string_view stateName,
                            Action onEnd);
/// From the next frame on, waits for that state to begin, and then to end or be left.
void ExcuteActionCurrentAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, std::string_view stateName,
                                Action onEnd);
/// Waits for the state of that hash, if one is given; then for the current state's end, and `delayTime` more.
void CallFuncAnimatorEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd, float delayTime = 0,
                         int32_t animStateNameHashToWaitStart = 0);

/// Sets a character's bool parameter, calls `onStart` when it leaves "Idle", and `onEnd` when it is back or has died.
void PlayAndCallFuncAfterAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, std::string paramName,
                                 Action onEnd, Action onStart = {});
/// The same, but `onStart` comes after one frame in any case, and a finished "Stun" ends it too.
void PlayAndCallFuncAfterAnimEnd2(const Ref<Component>& owner, Ref<Animator> animator, std::string paramName,
                                  Action onEnd, Action onStart = {});

}  // namespace orvane::inline client
