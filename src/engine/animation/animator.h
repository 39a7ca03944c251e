#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/signal.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

/// A state of an animator, as it stands in this frame.
struct StateInfo {
  std::string_view name = {};
  int32_t hash = 0;
  /// 1 after one play of the clip; it goes on counting whether or not the clip loops.
  float normalizedTime = 0;
  float length = 0;
};

/// Plays the states of a controller on its node and those below. Parameters act at the next animator phase of the
/// frame, one transition in each. Every event of a clip that does not loop fires, in order, before its state is left,
/// even when the state is cut short. Disabling it freezes the pose; deactivating its node resets it.
class Animator final : public Component {
 public:
  float speed = 1;
  /// Every event of the clips.
  Signal<const ClipEvent&> eventRaised;

  explicit Animator(AnimatorController controller);

  /// `On("OnAnimHit", this, &Hero::OnAnimHit)`. The method may take the event's number, its text, or nothing.
  template <class T, class Method>
  void On(const std::string& eventName, T* owner, Method method) {
    eventRaised.Add(owner, [=](const ClipEvent& event) {
      if (event.name != eventName) return;
      if constexpr (std::is_invocable_v<Method, T*>) {
        (owner->*method)();
      } else if constexpr (std::is_invocable_v<Method, T*, float>) {
        (owner->*method)(event.number);
      } else {
        (owner->*method)(event.text);
      }
    });
  }
  void On(std::string eventName, Action action);

  // Names that the controller does not know are ignored, and read as 0.

  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return m_slots.contains(name); }
  void SetLayerWeight(int layer, float weight);

  /// Enters a state at once, from its start.
  void Play(std::string_view stateName);
  /// Back to the first state, with every parameter cleared.
  void Reset();
  bool HasState(std::string_view stateName) const { return FindState(stateName) != nullptr; }

  /// While one state blends into another, the old one is still current and the new one is next.
  StateInfo currentState() const { return Describe(inTransition() ? m_leaving : m_playing); }
  StateInfo nextState() const { return inTransition() ? Describe(m_playing) : StateInfo(); }
  /// The next state if there is one, else the current.
  StateInfo primaryState() const { return Describe(m_playing); }
  bool inTransition() const { return m_leaving.state != nullptr; }

 private:
  friend class AnimatorRunner;

  /// How far a state has played. The counts of events and switches run on through the loops.
  struct Playback {
    const AnimatorState* state = nullptr;
    double time = 0;
    size_t eventsFired = 0;
    size_t switchesMade = 0;
    bool announced = false;
    bool paintedToEnd = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  /// A condition whose parameter has been found once, so that a frame compares numbers and not names.
  struct Test {
    size_t slot = 0;
    Condition::Test test = Condition::Test::kTrigger;
    float value = 0;
  };
  /// A transition with its tests.
  struct Way {
    const AnimatorState* owner = nullptr;
    const AnimatorState::Transition* transition = nullptr;
    std::vector<Test> tests;
    bool isTriggered = false;
  };
  /// The ways out of one state.
  struct Exits {
    const AnimatorState* state = nullptr;
    std::vector<Way> ways;
  };

  void Advance(float seconds);
  Way Resolve(const AnimatorState& owner, const AnimatorState::Transition& transition) const;
  const AnimatorState::Transition* ChooseTransition() const;
  bool Holds(const Way& way) const;
  bool Holds(const Test& test) const;
  void Take(const AnimatorState::Transition& transition);
  void Enter(const AnimatorState& state, float blendSeconds);
  bool PassMoments(double until);
  bool TellBehaviours(void (StateBehaviour::*hook)(Animator&));
  void ShowPose();
  const AnimatorState* FindState(std::string_view stateName) const;
  static StateInfo Describe(const Playback& playback);
  static float NormalizedTime(const Playback& playback);

  AnimatorController m_controller;
  /// Where each parameter's value lies in `m_values`.
  std::map<std::string, size_t, std::less<>> m_slots;
  std::vector<float> m_values;
  /// The ways in from any state, in the order in which they are tried, and the ways out of each state.
  std::vector<Way> m_entries;
  std::vector<Exits> m_exits;
  std::vector<float> m_layerWeights;
  Pose m_pose;
  Playback m_playing;
  Playback m_leaving;
  float m_blendSeconds = 0;
  double m_layerTime = 0;
  // Counts changes of state, by which a step notices that a handler has made one under it.
  uint32_t m_changes = 0;
  bool m_listed = false;
};

}  // namespace orvane::inline engine
