#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "match/view/anim_events.h"

// Small components that switch nodes and animators. Those that listen to clips take events named like their methods.

namespace orvane::match {

/// Hides or gives back its node some time after it has appeared.
class AutoDestroyer final : public Component {
 public:
  bool disableOnly = false;
  /// 0 is never.
  float destroyTime = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Lets the host of a lasting effect make it react.
class EffectObjectAnimator final : public Component {
 public:
  Ref<Animator> targetAnimator;

  void SetTrigger(std::string_view triggerName);
};

/// Runs the animator of a skill's effect, which is on the same node.
class CharacterSkillEffect final : public Component {
 public:
  std::string showAnimName = "Show";
  std::string hideAnimName = "Hide";
  std::string castAnimName = "Cast";

  void Show() { Raise(showAnimName); }
  void Hide() { Raise(hideAnimName); }
  void Cast() { Raise(castAnimName); }

 private:
  void Raise(std::string_view parameter);
};

/// Lets a clip set a trigger of another animator.
class ART_AnimatorTriggerEventCall final : public ClipEventListener {
 public:
  Ref<Animator> animator;
  std::vector<std::string> triggernames;

  void Calltrigger(int index);
  void OnClipEvent(const ClipEvent& event) override;
};

/// Fades the animator's layer 1 in over a second while its state plays.
class ART_Animator_LayerMixer final : public StateBehaviour {
 public:
  void OnStateEnter(Animator&) override { weight = 0; }
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  float weight = 0;
};

/// Switches nodes and components off along with itself.
class Art_ObjectDisabler final : public ClipEventListener {
 public:
  std::vector<Ref<Node>> objects;
  std::vector<Ref<Component>> scripts;

  void EnableScript(int index) { SetScriptEnabled(index, true); }
  void DisableScript(int index) { SetScriptEnabled(index, false); }
  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnDisabled() override;
  void SetScriptEnabled(int index, bool enabled);
};

/// Hides a node some time after it has appeared itself, or when it is hidden.
class Art_ObjectSelfDisabler final : public Component {
 public:
  Ref<Node> targetObject;
  float lifeTime = 0;

 private:
  void OnEnabled() override { CallAfter(lifeTime, {this, &Art_ObjectSelfDisabler::HideTarget}); }
  void OnDisabled() override { HideTarget(); }
  void HideTarget();
};

}  // namespace orvane::match
