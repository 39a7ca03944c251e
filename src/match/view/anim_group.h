#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"

namespace orvane::match {

/// A time line of things to switch on, start and sound. It ends when the last of them has been started.
class AnimGroup final : public Component {
 public:
  enum class DoType { Play, Rewind, Stop };

  Action OnEndAnim;
  bool playOnStart = true;

  // Each adds an item, `delayTime` seconds after the start.
  AnimGroup& ActiveObj(float delayTime, NodeArg obj, bool active = true);
  /// Starts the animator over.
  AnimGroup& AnimationObj(float delayTime, Ref<Animator> anim);
  AnimGroup& AnimatorObj(float delayTime, Ref<Animator> anim, bool active = true);
  AnimGroup& TweenObj(float delayTime, Ref<TweenPlayer> tweener, DoType doType = DoType::Play);
  AnimGroup& SoundObj(float delayTime, const std::string& soundKey);

  /// From the start; a play that was running does not report its end.
  void Play();
  void Stop() { StopRoutines(); }
  /// When the last animation has started and the last tween has ended.
  float GetTMaxDuration() const { return m_maxDuration; }

 private:
  struct Item {
    float delayTime;
    bool isActivation;
    std::function<void()> Do;
  };

  void OnStarted() override;
  AnimGroup& Add(Item item, float endsAt = 0);
  Routine Run();

  std::vector<Item> m_items;
  float m_maxDuration = 0;
};

}  // namespace orvane::match
