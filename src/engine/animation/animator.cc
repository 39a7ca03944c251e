/*
 * Runs the enlisted animators once in each animator phase. A step takes at most one transition,
 * moves the clocks on, shows the pose and then fires the events and switches that have come due.
 * The constructor turns parameter names into slots of `m_values`, which the tests read. Handlers
 * and behaviours may change the state from inside a step, so their callers compare `m_changes`
 * before and after and stop if it moved.
 */
#include "engine/animation/animator.h"

#include "core/log.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

// So that the rounding of summed frame times does not cost a frame.
constexpr double kClipTolerance = 1e-5;

// A looping clip of 0.6 s read at 1.5 s gives 0.3; one that does not loop stays at 0.6.
float TimeInClip(const Clip& clip, double time) {
  return static_cast<float>(clip.loops ? std::fmod(time, clip.length) : std::min<double>(time, clip.length));
}

// The moment that follows the `passed` ones, counted through the loops, if it is due.
template <class Moment>
const Moment* DueMoment(const Clip& clip, const std::vector<Moment>& moments, size_t passed, double until) {
  if (moments.empty() || (!clip.loops && passed >= moments.size())) return nullptr;
  const Moment& moment = moments[passed % moments.size()];
  // Two events at 0.1 and 0.5 in a loop of 1 s, with 5 passed: the next is the second one, after 2
  // full loops, due at 2.5.
  const size_t loopsBefore = passed / moments.size();
  return static_cast<double>(loopsBefore) * clip.length + moment.time <= until + kClipTolerance ? &moment : nullptr;
}

bool IsTrigger(const Condition& condition) { return condition.test == Condition::Test::kTrigger; }

}  // namespace

/// Advances the running animators of an App.
class AnimatorRunner : public Tracked {
 public:
  AnimatorRunner() { App::Current().AddHook(FramePhase::kAnimators, {this, &AnimatorRunner::Advance}); }

  static void Enlist(Animator& animator) {
    static PerApp<AnimatorRunner> runner;
    if (!std::exchange(animator.m_listed, true)) runner->m_animators.emplace_back(&animator);
  }

 private:
  void Advance() {
    const float delta = DeltaTime();
    // Handlers run from here can enlist more animators, so the loop goes by index and reads the
    // size anew; iterators would not survive the growth.
    for (size_t i = 0; i < m_animators.size(); ++i) {
      Animator* animator = m_animators[i].Get();
      if (animator && animator->activeAndEnabled()) Guarded([&] { animator->Advance(delta * animator->speed); });
    }
    // Dropping waits until the loop is over, so that no index shifts. A dropped animator has its
    // flag cleared, and can enlist again when enabled.
    std::erase_if(m_animators, [](const Ref<Animator>& animator) {
      if (animator) animator->m_listed = animator->activeAndEnabled();
      return !animator || !animator->m_listed;
    });
  }

  std::vector<Ref<Animator>> m_animators;
};

Animator::Animator(AnimatorController controller)
    : m_controller(std::move(controller)), m_layerWeights(m_controller.layers.size()) {
  if (m_controller.states.empty()) m_controller.State("");
  const auto declare = [this](const std::string& name) {
    if (m_slots.try_emplace(name, m_values.size()).second) m_values.push_back(0);
  };
  for (const std::string& name : m_controller.extraParameters) declare(name);
  for (const AnimatorState& state : m_controller.states) {
    for (const auto* transitions : {&state.entries, &state.exits}) {
      for (const AnimatorState::Transition& transition : *transitions) {
        // Checked here once, so that `Take` can use the target without asking whether it exists.
        if (!HasState(transition.target)) throw std::invalid_argument("no animator state " + transition.target);
        for (const Condition& condition : transition.conditions) declare(condition.parameter);
      }
    }
  }
  // A second pass, because `Resolve` looks up slots without a check and needs every parameter
  // declared. The pointers it stores lead into `m_controller`.
  for (const AnimatorState& state : m_controller.states) {
    for (const AnimatorState::Transition& entry : state.entries) m_entries.push_back(Resolve(state, entry));
    Exits& exits = m_exits.emplace_back(Exits{&state, {}});
    for (const AnimatorState::Transition& exit : state.exits) exits.ways.push_back(Resolve(state, exit));
  }
  m_playing = {&m_controller.states.front()};
}

Animator::Way Animator::Resolve(const AnimatorState& owner, const AnimatorState::Transition& transition) const {
  Way way{
      .owner = &owner, .transition = &transition, .isTriggered = std::ranges::any_of(transition.conditions, IsTrigger)};
  for (const Condition& condition : transition.conditions) {
    way.tests.push_back({m_slots.find(condition.parameter)->second, condition.test, condition.value});
  }
  return way;
}

void Animator::On(std::string eventName, Action action) {
  eventRaised.Add(this, [name = std::move(eventName), action = std::move(action)](const ClipEvent& event) {
    if (event.name == name) action();
  });
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = m_slots.find(name); found != m_slots.end()) m_values[found->second] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = m_slots.find(name);
  return found == m_slots.end() ? 0 : m_values[found->second];
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 1 && layer <= std::ssize(m_layerWeights))
    m_layerWeights[static_cast<size_t>(layer - 1)] = Clamp01(weight);
}

void Animator::Play(std::string_view stateName) {
  if (const AnimatorState* state = FindState(stateName)) Enter(*state, 0);
}

void Animator::Reset() {
  // Raised so that a step already under way further up the stack stops instead of going on with
  // the old state.
  ++m_changes;
  m_playing = {&m_controller.states.front()};
  m_leaving = {};
  std::ranges::fill(m_values, 0.0f);
  std::ranges::fill(m_layerWeights, 0.0f);
  m_pose.Apply();
}

void Animator::OnEnabled() { AnimatorRunner::Enlist(*this); }

void Animator::OnDisabled() {
  if (!active()) Reset();
}

void Animator::Advance(float seconds) {
  // The choice uses the time shown in the last frame, so a clip that has just ended stays visible
  // for one frame before `Then` leaves it.
  if (const AnimatorState::Transition* transition = ChooseTransition()) Take(*transition);
  if (!activeAndEnabled()) return;
  // The flag goes up before the hook runs: if the hook changes state, `Enter` then knows that this
  // one has begun and owes it an exit.
  if (!std::exchange(m_playing.announced, true) && !TellBehaviours(&StateBehaviour::OnStateEnter)) return;

  // Time must not run back, because the counts of passed moments only grow.
  seconds = std::max(seconds, 0.0f);
  m_playing.time += seconds;
  m_leaving.time += seconds;
  m_layerTime += seconds;
  // Done before `ShowPose`, so that it divides only by a blend time above 0 and its share stays
  // below 1 while blending.
  if (m_playing.time >= m_blendSeconds) m_leaving = {};
  ShowPose();
  if (PassMoments(m_playing.time)) TellBehaviours(&StateBehaviour::OnStateUpdate);
}

const AnimatorState::Transition* Animator::ChooseTransition() const {
  for (const Way& entry : m_entries) {
    // Without this, a state entered by `IsTrue` would start again in each frame while the
    // condition holds.
    const bool mayEnter = entry.owner != m_playing.state || entry.isTriggered;
    if (mayEnter && Holds(entry)) return entry.transition;
  }
  const auto exits = std::ranges::find(m_exits, m_playing.state, &Exits::state);
  for (const Way& exit : exits->ways) {
    if (Holds(exit)) return exit.transition;
  }
  return nullptr;
}

bool Animator::Holds(const Way& way) const {
  if (way.transition->waitsForEnd && NormalizedTime(m_playing) < 1) return false;
  return std::ranges::all_of(way.tests, [this](const Test& each) { return Holds(each); });
}

bool Animator::Holds(const Test& test) const {
  const float value = m_values[test.slot];
  switch (test.test) {
    case Condition::Test::kEquals: return value == test.value;
    case Condition::Test::kAbove: return value > test.value;
    case Condition::Test::kBelow: return value < test.value;
    // A condition from `Trigger` carries the value 0, so any set parameter differs from it.
    case Condition::Test::kTrigger:
    case Condition::Test::kDiffers: break;
  }
  return value != test.value;
}

void Animator::Take(const AnimatorState::Transition& transition) {
  for (const Condition& condition : transition.conditions) {
    // Cleared before `Enter`, whose handlers may set the same trigger again; that new request must
    // last.
    if (IsTrigger(condition)) ResetTrigger(condition.parameter);
  }
  const AnimatorState& target = *FindState(transition.target);
  Enter(target, target.blendSeconds);
}

void Animator::Enter(const AnimatorState& state, float blendSeconds) {
  // Others wait for the events of a state that has begun, so cutting it short must not lose them.
  if (m_playing.announced) {
    const Clip& clip = m_playing.state->clip;
    // Colours and alphas keep what was last written, so a clip cut short is painted as at its end.
    if (!clip.loops && !m_playing.paintedToEnd) m_pose.Paint(*node(), clip, clip.length);
    if (!clip.loops && !PassMoments(clip.length)) return;
    // Cleared first, so that an exit hook that changes state does not bring about a second exit.
    m_playing.announced = false;
    if (!TellBehaviours(&StateBehaviour::OnStateExit)) return;
  }
  ++m_changes;
  m_leaving = blendSeconds > 0 ? m_playing : Playback();
  m_blendSeconds = blendSeconds;
  m_playing = {&state};
}

// Says whether the same state is still playing afterwards. Events go first, as a switch may hide the animator itself.
bool Animator::PassMoments(double until) {
  const uint32_t changes = m_changes;
  const Clip& clip = m_playing.state->clip;
  while (const ClipEvent* event = DueMoment(clip, clip.events, m_playing.eventsFired, until)) {
    // Counted before the call, so that a handler that enters another state does not get this event
    // again from `Enter`.
    ++m_playing.eventsFired;
    eventRaised(*event);
    if (m_changes != changes) return false;
  }
  while (const Clip::Switch* change = DueMoment(clip, clip.switches, m_playing.switchesMade, until)) {
    ++m_playing.switchesMade;
    if (Node* target = m_pose.Find(*node(), change->node)) target->SetActive(change->active);
    if (m_changes != changes) return false;
  }
  return true;
}

// Says whether the same state is still playing afterwards.
bool Animator::TellBehaviours(void (StateBehaviour::*hook)(Animator&)) {
  const uint32_t changes = m_changes;
  for (const auto& behaviour : m_playing.state->behaviours) {
    (*behaviour.*hook)(*this);
    if (m_changes != changes) return false;
  }
  return true;
}

void Animator::ShowPose() {
  const auto add = [this](const Clip& clip, double time, float weight) {
    if (weight > 0) m_pose.AddPlacement(*node(), clip, TimeInClip(clip, time), weight);
  };
  const Clip& clip = m_playing.state->clip;
  // At 0.05 s of a 0.2 s blend the new state weighs 0.25 and the old one 0.75.
  const float share = inTransition() ? static_cast<float>(m_playing.time) / m_blendSeconds : 1;
  add(clip, m_playing.time, share);
  if (inTransition()) add(m_leaving.state->clip, m_leaving.time, 1 - share);
  for (size_t i = 0; i < m_layerWeights.size(); ++i) add(m_controller.layers[i], m_layerTime, m_layerWeights[i]);
  m_pose.Apply();

  if (m_playing.paintedToEnd) return;
  // The frame that reaches the end still paints, at exactly the clip's length; later ones leave
  // the colours to other code.
  m_playing.paintedToEnd = !clip.loops && m_playing.time >= clip.length;
  m_pose.Paint(*node(), clip, TimeInClip(clip, m_playing.time));
}

const AnimatorState* Animator::FindState(std::string_view stateName) const {
  const auto found = std::ranges::find(m_controller.states, stateName, &AnimatorState::name);
  return found == m_controller.states.end() ? nullptr : &*found;
}

StateInfo Animator::Describe(const Playback& playback) {
  const AnimatorState& state = *playback.state;
  return {state.name, StateHash(state.name), NormalizedTime(playback), state.clip.length};
}

float Animator::NormalizedTime(const Playback& playback) {
  const float length = playback.state->clip.length;
  // A state without a clip is over once it has had a frame.
  const double plays = length > 0 ? (playback.time + kClipTolerance) / length : (playback.announced ? 1 : 0);
  // Before any time has passed the result is exactly 0, without the tolerance. A clip of 0.5 s
  // after 1.25 s gives about 2.5.
  return playback.time > 0 || length <= 0 ? static_cast<float>(plays) : 0;
}

}  // namespace orvane::inline engine
