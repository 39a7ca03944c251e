/*
 * Implements the handles: settings and commands change a shared TweenState, while TweenRunner
 * holds the states that are to run. StartTween fills a state and enlists it at once, so the
 * settings chained to it reach a tween that is already listed. A Sequence is itself such a state,
 * with parts sorted by their start; adding a tween marks it as belonging there and stretches the
 * sequence's duration where needed.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

namespace orvane::inline engine {
namespace {

// Compares the owners of the runner's independent tweens with the node and with its components. A
// null node returns early, so that it cannot match tweens without an owner.
void ForTweensOf(const Node* node, void (Tween::*act)() const) {
  if (!node) return;
  for (const auto& state : TweenRunner::Current().Independent()) {
    const auto owns = [&](const Tracked* candidate) { return state->target.owner == Owner(candidate); };
    if (owns(node) || std::ranges::any_of(node->components(), owns)) (Tween(state).*act)();
  }
}

// Has no length, so that it takes up no time in a sequence. It is not enlisted here; the action
// runs when the sequence completes it.
Tween CallAsTween(Action action) {
  return Tween(std::make_shared<TweenState>(TweenTarget{kNoOwner}, 0)).OnComplete(std::move(action));
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // A copy, because a callback may drop the handle that this was called on.
  const Tween self(m_state);
  if (self.m_state) change(*self.m_state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return With([&](TweenState& state) {
    // A negative count means endless, and 0 becomes 1.
    state.loops = count < 0 ? kEndless : std::max(count, 1);
    state.loopMode = mode;
  });
}

Tween Tween::From(TweenNumbers start) const {
  return With([&](TweenState& state) {
    state.from = start.numbers;
    state.Write(0);
  });
}

Tween Tween::Relative() const {
  return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::InRealTime() const {
  return With([](TweenState& state) { state.realTime = true; });
}

Tween Tween::OnStart(Action action) const {
  return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

void Tween::Pause() const {
  if (m_state) m_state->paused = true;
}

void Tween::Resume() const {
  // Covers an empty handle too, so m_state can be used below.
  if (isDone()) return;
  m_state->paused = false;
  TweenRunner::Current().Enlist(m_state);
}

void Tween::Rewind() const {
  With([](TweenState& state) {
    state.paused = true;
    state.Reclaim();
    state.Rewind();
  });
}

void Tween::Restart() const {
  // Rewinding comes first, because Resume ignores a tween that is done.
  Rewind();
  Resume();
}

void Tween::Complete() const {
  With([](TweenState& state) {
    if (state.loops != kEndless) state.AdvanceTo(state.span());
  });
}

void Tween::Kill() const {
  With([](TweenState& state) {
    // Must precede the killed mark, which makes a tween count as done and would leave a shake's
    // last offset on the node.
    if (state.drive.settlesWhenStopped && !state.isDone()) state.Write(1);
    state.killed = true;
    for (const TweenState::Part& part : state.parts) Tween(part.tween).Kill();
  });
}

bool Tween::isDone() const { return !m_state || m_state->isDone(); }
bool Tween::isPlaying() const { return !isDone() && !m_state->paused; }
float Tween::delay() const { return m_state ? m_state->delay : 0; }
float Tween::duration() const { return m_state ? m_state->duration : 0; }

Sequence::Sequence(Owner owner) : Tween(std::make_shared<TweenState>(TweenTarget{std::move(owner)}, 0)) { Resume(); }

Sequence Sequence::Append(const Tween& tween) const {
  // After an Append of 0.5 s and a Join of 0.8 s, both start together and the next Append starts
  // 0.8 s later.
  if (m_state) m_state->lastAppendStart = m_state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(m_state ? m_state->lastAppendStart : 0, tween); }

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (!m_state || !tween.m_state) return *this;
  tween.m_state->inSequence = true;
  std::vector<TweenState::Part>& parts = m_state->parts;
  // Goes behind the parts with the same start, so that calls appended one after another keep their
  // order.
  parts.insert(std::ranges::upper_bound(parts, time, {}, &TweenState::Part::start), {time, tween.m_state});
  // The span is read now, so lengthening the tween later would not move what is appended next.
  m_state->duration = std::max(m_state->duration, time + tween.m_state->span());
  return *this;
}

Sequence Sequence::AppendWait(float seconds) const {
  // Without a drive it moves nothing and merely takes up time.
  return Append(Tween(std::make_shared<TweenState>(TweenTarget{kNoOwner}, std::max(seconds, 0.0f))));
}

Sequence Sequence::AppendCall(Action action) const { return Append(CallAsTween(std::move(action))); }

Sequence Sequence::InsertCall(float time, Action action) const { return Insert(time, CallAsTween(std::move(action))); }

void KillTweens(NodeArg target) { ForTweensOf(target, &Tween::Kill); }
void PauseTweens(NodeArg target) { ForTweensOf(target, &Tween::Pause); }
void CompleteTweens(NodeArg target) { ForTweensOf(target, &Tween::Complete); }

Tween StartTween(TweenTarget target, TweenDrive drive, TweenNumbers to, float seconds) {
  const auto state = std::make_shared<TweenState>(std::move(target), std::max(seconds, 0.0f));
  state->drive = std::move(drive);
  state->to = to.numbers;
  state->ease = Ease::kOutQuad;
  const Tween tween(state);
  tween.Resume();
  return tween;
}

}  // namespace orvane::inline engine
