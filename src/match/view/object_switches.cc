/*
 * Holds small components that switch nodes, scripts and animators, driven by their own appearing
 * and hiding, by clip events or by direct calls. They share no state with each other. Clip events
 * are matched by name, and an unknown name is ignored.
 */
#include "match/view/object_switches.h"

#include "client/assets/asset_manager.h"
#include "core/lists.h"

namespace orvane::match {
namespace {

constexpr int kMixedLayer = 1;

}  // namespace

void AutoDestroyer::OnEnabled() {
  // A time of 0 or less books nothing, so the node stays until something else hides or removes it.
  if (destroyTime <= 0) return;
  CallAfter(destroyTime, {this, [this] { disableOnly ? SetActive(false) : AssetManager::DestroyGameObject(this); }});
}

void AutoDestroyer::OnDisabled() { SetActive(false); }

void EffectObjectAnimator::SetTrigger(std::string_view triggerName) {
  if (targetAnimator) targetAnimator->SetTrigger(triggerName);
}

void CharacterSkillEffect::Raise(std::string_view parameter) {
  if (Animator* anim = Get<Animator>()) anim->SetBool(parameter, true);
}

void ART_AnimatorTriggerEventCall::Calltrigger(int index) {
  if (animator) animator->SetTrigger(ValueAt(triggernames, index));
}

void ART_AnimatorTriggerEventCall::OnClipEvent(const ClipEvent& event) {
  if (event.name == "Calltrigger") Calltrigger(static_cast<int>(event.number));
}

void ART_Animator_LayerMixer::OnStateUpdate(Animator& animator) {
  // The weight grows by the seconds passed: from 0, two frames of 0.25 s give 0.5, and the clamp
  // holds it at 1 from then on. Leaving the state drops the layer to 0 without a fade.
  weight = Clamp01(weight + DeltaTime());
  animator.SetLayerWeight(kMixedLayer, weight);
}

void ART_Animator_LayerMixer::OnStateExit(Animator& animator) { animator.SetLayerWeight(kMixedLayer, 0); }

void Art_ObjectDisabler::OnClipEvent(const ClipEvent& event) {
  if (event.name == "EnableScript") EnableScript(static_cast<int>(event.number));
  if (event.name == "DisableScript") DisableScript(static_cast<int>(event.number));
}

void Art_ObjectDisabler::OnDisabled() {
  for (const Ref<Node>& object : objects) {
    if (object) object->SetActive(false);
  }
  // Nothing here undoes this when the node appears again; a script comes back through an
  // EnableScript event.
  for (int index = 0; index < Count(scripts); ++index) DisableScript(index);
}

void Art_ObjectDisabler::SetScriptEnabled(int index, bool enabled) {
  if (const Ref<Component> script = ValueAt(scripts, index)) script->SetEnabled(enabled);
}

void Art_ObjectSelfDisabler::HideTarget() {
  if (targetObject) targetObject->SetActive(false);
}

}  // namespace orvane::match
