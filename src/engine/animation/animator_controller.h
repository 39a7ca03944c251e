#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace orvane::inline engine {

class Animator;

/// The number that stands for a state's name (FNV-1a).
constexpr int32_t StateHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int32_t>(hash);
}

/// A test of one of an animator's parameters, which also declares that parameter.
struct Condition {
  enum class Test { kTrigger, kEquals, kDiffers, kAbove, kBelow };

  std::string parameter;
  Test test;
  float value = 0;
};

/// Holds once the parameter is set, by `SetTrigger` or by `SetBool`; the transition that uses it clears it.
inline Condition Trigger(std::string name) { return {std::move(name), Condition::Test::kTrigger}; }
inline Condition IsTrue(std::string name) { return {std::move(name), Condition::Test::kDiffers, 0}; }
inline Condition IsFalse(std::string name) { return {std::move(name), Condition::Test::kEquals, 0}; }
inline Condition IsEqual(std::string name, float value) { return {std::move(name), Condition::Test::kEquals, value}; }
inline Condition IsAbove(std::string name, float value) { return {std::move(name), Condition::Test::kAbove, value}; }
inline Condition IsBelow(std::string name, float value) { return {std::move(name), Condition::Test::kBelow, value}; }

/// Code that goes with a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

/// A clip, and the ways into and out of it.
struct AnimatorState {
  struct Transition {
    std::string target;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
  };

  /// Entered from any state when all the conditions hold; from itself only by a trigger.
  template <class... Conditions>
  AnimatorState& On(Conditions... conditions) {
    entries.push_back({name, {std::move(conditions)...}});
    return *this;
  }
  /// Entered by the trigger that is named like the state.
  AnimatorState& OnTrigger() { return On(Trigger(name)); }
  /// Left for `target` as soon as all the conditions hold.
  template <class... Conditions>
  AnimatorState& To(std::string target, Conditions... conditions) {
    exits.push_back({std::move(target), {std::move(conditions)...}});
    return *this;
  }
  /// Left for `target` once the clip has played through, if the conditions hold. Its end can be seen for a frame first.
  template <class... Conditions>
  AnimatorState& Then(std::string target, Conditions... conditions) {
    exits.push_back({std::move(target), {std::move(conditions)...}, true});
    return *this;
  }
  /// Eases into this state's placement over so many seconds, during which it is the animator's next state.
  AnimatorState& BlendIn(float seconds) {
    blendSeconds = seconds;
    return *this;
  }
  AnimatorState& With(std::shared_ptr<StateBehaviour> behaviour) {
    behaviours.push_back(std::move(behaviour));
    return *this;
  }

  std::string name;
  Clip clip;
  float blendSeconds = 0;
  std::vector<Transition> entries = {};
  std::vector<Transition> exits = {};
  std::vector<std::shared_ptr<StateBehaviour>> behaviours = {};
};

/// The states of an animator, of which the first is where it starts:
///
///     AnimatorController hero;
///     hero.State("Idle", breathe.Loop()).OnTrigger();
///     hero.State("Attack", lunge).OnTrigger().Then("Idle");
///     hero.State("Stun", sway.Loop()).On(IsTrue("Stunned")).To("Idle", IsFalse("Stunned"));
///     m_animator = root.Add<Animator>(std::move(hero));
///
/// Of the transitions that could be taken, those from any state come first, and then the one declared first.
struct AnimatorController {
  AnimatorState& State(std::string name, Clip clip = Clip()) {
    return states.emplace_back(AnimatorState{std::move(name), std::move(clip)});
  }

  std::deque<AnimatorState> states;
  /// Layers 1 and up: clips whose placement is added to that of the states by the layer's weight, which starts at 0.
  std::vector<Clip> layers;
  /// Parameters that no condition tests, but that code asks for or reads back.
  std::vector<std::string> extraParameters;
};

}  // namespace orvane::inline engine
