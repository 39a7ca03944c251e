/*
 * Plays a list of timed actions. The builder methods add items, which `Add` keeps in order of
 * time, and `Play` runs them in one routine that calls `OnEndAnim` after the last.
 */
#include "match/view/anim_group.h"

#include "client/assets/sound_manager.h"
#include "core/lists.h"

namespace orvane::match {

AnimGroup& AnimGroup::ActiveObj(float delayTime, NodeArg obj, bool active) {
  return Add({delayTime, true, [target = Ref<Node>(static_cast<Node*>(obj)), active] {
                // The node may be gone by the time the item is due; the item then does nothing.
                if (target) target->SetActive(active);
              }});
}

AnimGroup& AnimGroup::AnimationObj(float delayTime, Ref<Animator> anim) {
  return Add({delayTime, false, Action(anim, &Animator::Reset)}, delayTime);
}

AnimGroup& AnimGroup::AnimatorObj(float delayTime, Ref<Animator> anim, bool active) {
  return Add({delayTime, false, Action(anim, [anim, active] { anim->SetEnabled(active); })}, delayTime);
}

AnimGroup& AnimGroup::TweenObj(float delayTime, Ref<TweenPlayer> tweener, DoType doType) {
  const Action act = {tweener, [tweener, doType] {
                        if (doType == DoType::Play) return tweener->Restart();
                        if (doType == DoType::Rewind) return tweener->tween().Rewind();
                        tweener->tween().Pause();
                      }};
  // A start at 0.5 with a delay of 0.2 and a duration of 1 ends at 1.7. The tweener is read here,
  // so it must not be null.
  return Add({delayTime, false, act}, delayTime + tweener->delay() + tweener->duration());
}

AnimGroup& AnimGroup::SoundObj(float delayTime, const std::string& soundKey) {
  return Add({delayTime, false, [soundKey] { PlaySFX(soundKey); }});
}

// Items with equal time and kind keep the order in which they were added. `endsAt` can only
// lengthen the total.
AnimGroup& AnimGroup::Add(Item item, float endsAt) {
  m_items.push_back(std::move(item));
  // Of things that happen together, a node appears before anything is started on it.
  StableSortBy(m_items, [](const Item& each) { return std::pair(each.delayTime, !each.isActivation); });
  m_maxDuration = std::max(m_maxDuration, endsAt);
  return *this;
}

void AnimGroup::OnStarted() {
  if (playOnStart) Play();
}

void AnimGroup::Play() {
  Stop();
  StartRoutine(Run());
}

Routine AnimGroup::Run() {
  const float start = GameTime();
  // A copy, so items added during a play wait for the next one. Delays count from the common
  // start, so late frames do not add up.
  for (const Item& item : std::vector(m_items)) {
    co_await Until([&] { return GameTime() - start >= item.delayTime; });
    item.Do();
  }
  OnEndAnim();
}

}  // namespace orvane::match
