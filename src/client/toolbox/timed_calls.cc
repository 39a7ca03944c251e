/*
 * Builds waits on animators as coroutines and runs callbacks after them. The `CallFunc...`
 * functions pick a wait and pass it to `CallFuncAfter`, which chains it with `onEnd` through
 * `ThenCall` and starts the result on the owner. The waits poll the animator and test it for null
 * at each poll, so losing it ends the wait instead of blocking `onEnd`. `PlayMotion` is the one
 * wait that also drives the animator and makes a callback of its own.
 */
#include "client/toolbox/timed_calls.h"

namespace orvane::inline client {
namespace {

constexpr int32_t kIdleState = StateHash("Idle");
constexpr int32_t kDieState = StateHash("Die");
constexpr int32_t kStunState = StateHash("Stun");

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over.
Routine ThenCall(Routine wait, Action onEnd) {
  co_await std::move(wait);
  onEnd();
}

// The lambda captures a copy of the reference, because it is still polled after this function has
// returned.
Wait UntilPlayedOnce(const Ref<Animator>& animator) {
  return Until([animator] { return !animator || !animator->active() || animator->currentState().normalizedTime >= 1; });
}

// Hiding the animator does not end this wait; only the matching state or a missing animator does.
Wait UntilInState(const Ref<Animator>& animator, int32_t stateHash) {
  return Until([=] { return !animator || animator->currentState().hash == stateHash; });
}

Routine NamedAnimEnd(Ref<Animator> animator, int32_t stateHash) {
  co_await NextFrame();
  co_await UntilInState(animator, stateHash);
  co_await NextFrame();
  // Three things end this: the animator goes, another state takes over, or the state has played
  // once. The lambda may refer to the parameters, since they live in the suspended routine's
  // frame.
  co_await While([&] {
    return animator && animator->currentState().hash == stateHash && animator->currentState().normalizedTime < 1;
  });
}

// Without an animator at the start, the delay is skipped too; if it goes later, the delay still
// runs. A `stateHash` of 0 means there is no state to wait for.
Routine AnimEndAndDelay(Ref<Animator> animator, int32_t stateHash, float delay) {
  if (!animator) co_return;
  if (stateHash != 0) co_await UntilInState(animator, stateHash);
  co_await UntilPlayedOnce(animator);
  if (delay > 0) co_await Seconds(delay);
}

// Nothing counts during a transition. "Idle" counts as soon as it is reached, the others only when
// played through: "Die" at 0.6 has not settled, at 1.0 it has.
bool HasSettled(const Animator& animator, bool stunCounts) {
  if (animator.inTransition()) return false;
  const StateInfo state = animator.primaryState();
  if (state.hash == kIdleState) return true;
  return state.normalizedTime >= 1 && (state.hash == kDieState || (stunCounts && state.hash == kStunState));
}

/// When the play-and-wait routine reports its start, and whether a stun ends it.
struct MotionWait {
  bool startsAtOnce = false;
  bool stunCounts = false;
};

Routine PlayMotion(Ref<Animator> animator, std::string paramName, Action onStart, MotionWait manner) {
  if (!animator) co_return;
  animator->SetBool(paramName, true);
  co_await NextFrame();
  // Takes the callback out, so that the later call has nothing left to run.
  if (manner.startsAtOnce) onStart.Take()();
  // "Idle" must be left first, because `HasSettled` accepts "Idle" and would end the motion before
  // it began. If the animator goes during this wait, `onStart` and then `onEnd` still run.
  co_await While([&] { return animator && animator->primaryState().hash == kIdleState; });
  onStart();
  co_await NextFrame();
  co_await Until([&] { return !animator || HasSettled(*animator, manner.stunCounts); });
}

}  // namespace

void CallFuncAfterTime(const Ref<Component>& owner, float time, Action onEnd) {
  if (owner) owner->CallAfter(time, std::move(onEnd));
}

void CallFuncOnNextFrame(const Ref<Component>& owner, Action onEnd) { CallFuncAfterTime(owner, 0, std::move(onEnd)); }

void CallFuncAfter(const Ref<Component>& owner, Routine wait, Action onEnd) {
  if (owner) owner->StartRoutine(ThenCall(std::move(wait), std::move(onEnd)));
}

Routine CurrentAnimEnd(Ref<Animator> animator) { co_await UntilPlayedOnce(animator); }

Routine TargetAnimEnd(Ref<Animator> animator, int32_t stateHash) {
  co_await UntilInState(animator, stateHash);
  co_await UntilPlayedOnce(animator);
}

Routine ChangedAnimEnd(Ref<Animator> animator) {
  if (!animator) co_return;
  // Read when the routine first runs. Replaying the same state does not count as a change, since
  // only the hash is compared.
  const int32_t first = animator->currentState().hash;
  co_await While([&] { return animator && animator->currentState().hash == first; });
  co_await UntilPlayedOnce(animator);
}

void CallFuncAfterCurrentAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd) {
  CallFuncAfter(owner, CurrentAnimEnd(std::move(animator)), std::move(onEnd));
}

void CallFuncAfterChangedAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd) {
  CallFuncAfter(owner, ChangedAnimEnd(std::move(animator)), std::move(onEnd));
}

void CallFuncAfterTargetAni(const Ref<Component>& owner, Ref<Animator> animator, std::string_view stateName,
                            Action onEnd) {
  // A missing animator also gets its call here, before this function returns, rather than through
  // a routine.
  if (!owner || !animator) return onEnd();
  CallFuncAfter(owner, TargetAnimEnd(std::move(animator), StateHash(stateName)), std::move(onEnd));
}

void ExcuteActionCurrentAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, std::string_view stateName,
                                Action onEnd) {
  CallFuncAfter(owner, NamedAnimEnd(std::move(animator), StateHash(stateName)), std::move(onEnd));
}

void CallFuncAnimatorEnd(const Ref<Component>& owner, Ref<Animator> animator, Action onEnd, float delayTime,
                         int32_t animStateNameHashToWaitStart) {
  CallFuncAfter(owner, AnimEndAndDelay(std::move(animator), animStateNameHashToWaitStart, delayTime), std::move(onEnd));
}

void PlayAndCallFuncAfterAnimEnd(const Ref<Component>& owner, Ref<Animator> animator, std::string paramName,
                                 Action onEnd, Action onStart) {
  CallFuncAfter(owner, PlayMotion(std::move(animator), std::move(paramName), std::move(onStart), {}), std::move(onEnd));
}

void PlayAndCallFuncAfterAnimEnd2(const Ref<Component>& owner, Ref<Animator> animator, std::string paramName,
                                  Action onEnd, Action onStart) {
  constexpr MotionWait kManner{.startsAtOnce = true, .stunCounts = true};
  CallFuncAfter(owner, PlayMotion(std::move(animator), std::move(paramName), std::move(onStart), kManner),
                std::move(onEnd));
}

}  // namespace orvane::inline client
