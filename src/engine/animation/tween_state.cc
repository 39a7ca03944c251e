/*
 * Moves the listed tweens along once a frame and writes the values they drive. `Advance` first
 * lets tweens that are due to begin take their values from older ones, then adds the frame's step
 * to each running tween's `elapsed` and plays it. `Play` turns that time into a loop and a
 * progress, and `ShowLoop` writes the eased value and gives a sequence's parts their share of the
 * time. Going back takes another path, `ShowEarlier`, which runs no callbacks.
 */
#include "engine/animation/tween_state.h"

#include "core/log.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

// So that the rounding of summed frame times does not cost a frame.
constexpr float kTweenTolerance = 1e-4f;

PerApp<TweenRunner> tweenRunner;

}  // namespace

void TweenState::AdvanceTo(float time) { Play(time, *this); }

// Any callback may kill or rewind the tween, so its state is looked at again after each.
void TweenState::Play(float time, const TweenState& root) {
  const auto interrupted = [&] { return isDone() || root.killed || !started; };
  if (isDone() || root.killed) return;
  elapsed = time;
  const float played = time - delay;
  // `elapsed` is already stored, so the delay keeps running out although nothing is shown yet.
  if (played < -kTweenTolerance) return;
  if (!started) Begin(root);

  // A long frame may cross several loops, and each is shown to its end so that no part is skipped.
  // With a duration of 1, going from 0.9 to 2.5 ends loops 0 and 1, and the code below shows loop
  // 2 at 0.5.
  for (const int reached = LoopAt(played); loop < reached && !interrupted();) {
    ShowLoop(1, root);
    if (IsBackwards(++loop)) continue;
    // This must come before the reset, since `ShowEarlier` ignores parts that are no longer
    // started.
    ShowPartsEarlier(0);
    for (const Part& part : parts) part.tween->ResetProgress();
  }
  if (interrupted()) return;

  const bool over = loops != kEndless && time >= span() - kTweenTolerance;
  // A tween without duration goes straight to its end, which also avoids dividing by zero.
  ShowLoop(over || duration <= 0 ? 1 : played / duration - static_cast<float>(loop), root);
  if (!interrupted()) onUpdate();
  if (!over || interrupted()) return;
  finished = true;
  onComplete();
}

int TweenState::LoopAt(float played) const {
  if (duration <= 0) return 0;
  const int index = static_cast<int>((played + kTweenTolerance) / duration);
  // The last loop is kept at the very end: two loops of 1 second at 2 seconds give loop 1 with
  // progress 1, not the start of a loop 2.
  return loops == kEndless ? index : std::min(index, loops - 1);
}

void TweenState::Claim(const TweenState& root) {
  // Claims once until `Reclaim`, so a part that starts again in a later loop does not push out
  // tweens begun since.
  if (target.channel.empty() || std::exchange(claimed, true)) return;
  for (const auto& other : TweenRunner::Current().Independent()) {
    if (other.get() != &root) other->YieldTo(*this);
  }
}

void TweenState::ClaimIfAboutToBegin(const TweenState& root) {
  if (started || delay > 0 || isDone()) return;
  Claim(root);
  for (const Part& part : parts) {
    if (part.start <= 0) part.tween->ClaimIfAboutToBegin(root);
  }
}

void TweenState::Begin(const TweenState& root) {
  started = true;
  Claim(root);
  // Read after claiming, because an older tween may settle on its final value as it yields. Once
  // read it is kept, so a replay starts from the same value.
  if (!from && drive.get) from = drive.get();
  onStart();
}

void TweenState::ShowLoop(float progress, const TweenState& root) {
  const float t = Eased(ease, IsBackwards(loop) ? 1 - progress : progress);
  Write(t);
  if (IsBackwards(loop)) return ShowPartsEarlier(t);
  // Easing a sequence bends the time of its parts: with duration 2 and `t` 0.75, a part that
  // starts at 1 is played at 0.5. A callback may rewind the sequence, hence the look at `started`.
  for (size_t i = 0; i < parts.size() && started; ++i) parts[i].tween->Play(t * duration - parts[i].start, root);
}

// Goes back in time without callbacks. A part that is not concerned must not write: another may share its value.
void TweenState::ShowEarlier(float time) {
  time = std::max(time, 0.0f);
  // Skips a part that never started, one whose end still lies before this time, and one already
  // taken back to its start, which the -1 below marks.
  if (!started || (time > 0 && time >= span()) || elapsed < 0) return;
  elapsed = time > 0 ? time : -1;
  const float played = std::max(time - delay, 0.0f);
  const int index = LoopAt(played);
  const float progress = duration > 0 ? played / duration - static_cast<float>(index) : 0;
  const float t = Eased(ease, IsBackwards(index) ? 1 - progress : progress);
  Write(t);
  ShowPartsEarlier(t);
}

void TweenState::ShowPartsEarlier(float t) {
  // Last part first, so that where parts share a value the earliest one writes last and its start
  // remains.
  for (size_t i = parts.size(); i-- > 0;) parts[i].tween->ShowEarlier(t * duration - parts[i].start);
}

void TweenState::Write(float t) {
  if (!drive.set || !from || replaced || killed || !target.owner.IsAlive()) return;
  const Vec4 goal = relative ? *from + to : to;
  if (drive.shape) return drive.set(drive.shape(*from, goal, t));
  drive.set(t == 1 ? goal : Mix(*from, goal, t));
}

void TweenState::Rewind() {
  ShowEarlier(0);
  // Covers a tween that has a `from` but was not started, which `ShowEarlier` passes over.
  Write(0);
  ResetProgress();
}

void TweenState::ResetProgress() {
  elapsed = 0;
  loop = 0;
  started = false;
  finished = false;
  for (const Part& part : parts) part.tween->ResetProgress();
}

void TweenState::Reclaim() {
  claimed = false;
  replaced = false;
  for (const Part& part : parts) part.tween->Reclaim();
}

void TweenState::YieldTo(const TweenState& newer) {
  for (const Part& part : parts) part.tween->YieldTo(newer);
  if (!started || isDone() || target.owner != newer.target.owner) return;
  // A newer "a" takes over "a" and "a.b" but not "ab", and an older "a" goes on beside a newer
  // "a.b".
  if (!target.channel.starts_with(newer.target.channel)) return;
  const std::string_view rest = std::string_view(target.channel).substr(newer.target.channel.size());
  if (!rest.empty() && rest.front() != '.') return;
  // Has to precede `replaced`, after which `Write` does nothing.
  if (drive.settlesWhenStopped) Write(1);
  replaced = true;
}

TweenRunner::TweenRunner() { App::Current().AddHook(FramePhase::kTweens, {this, &TweenRunner::Advance}); }

TweenRunner& TweenRunner::Current() { return *tweenRunner; }

void TweenRunner::Enlist(const std::shared_ptr<TweenState>& tween) {
  if (!std::exchange(tween->listed, true)) m_tweens.push_back(tween);
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Independent() const {
  std::vector<std::shared_ptr<TweenState>> found = m_tweens;
  std::erase_if(found, [](const auto& tween) { return tween->inSequence || tween->isDone(); });
  return found;
}

void TweenRunner::Advance() {
  // Before anything moves, or a tween that is being replaced would spoil the starting value of the one that replaces
  // it.
  for (const auto& tween : m_tweens) {
    if (!tween->paused && !tween->inSequence) tween->ClaimIfAboutToBegin(*tween);
  }
  const Clock& clock = AppClock();
  // Callbacks may enlist tweens and so reallocate the list, hence indices. The count is fixed
  // beforehand, so newcomers first move in the next frame.
  for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
    TweenState& tween = *m_tweens[i];
    if (tween.paused || tween.inSequence) continue;
    const float step = tween.realTime ? clock.unscaledDelta() : clock.delta();
    if (!Guarded([&] { tween.AdvanceTo(tween.elapsed + step); })) tween.killed = true;
  }
  // A paused tween that nobody has a handle to can never be resumed.
  std::erase_if(m_tweens, [](const auto& tween) {
    // Clearing `listed` lets `Enlist` take the tween in again later.
    tween->listed = !tween->isDone() && !tween->inSequence && !(tween->paused && tween.use_count() == 1);
    return !tween->listed;
  });
}

}  // namespace orvane::inline engine
