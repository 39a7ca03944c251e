#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

/// When a `TweenPlayer` starts by itself.
enum class AutoPlay { kNever, kOnEnable };

/// Holds a template's tween, for code to replay it or to read its timing:
///
///     m_pop = root.Add<TweenPlayer>(ScaleTo(root, 1, 0.3f).From(0).SetEase(Ease::kOutBack));
///     m_pop->Restart();
class TweenPlayer final : public Component {
 public:
  explicit TweenPlayer(Tween tween, AutoPlay autoPlay = AutoPlay::kOnEnable)
      : m_tween(std::move(tween)), m_autoPlay(autoPlay) {
    m_tween.Pause();
  }

  const Tween& tween() const { return m_tween; }
  void Restart() { m_tween.Restart(); }
  float delay() const { return m_tween.delay(); }
  float duration() const { return m_tween.duration(); }

 private:
  void OnEnabled() override {
    if (m_autoPlay == AutoPlay::kOnEnable) Restart();
  }
  // Like any tween it plays on while the node is inactive; only switching the player itself off holds it.
  void OnDisabled() override {
    if (!enabled()) m_tween.Pause();
  }

  Tween m_tween;
  AutoPlay m_autoPlay;
};

}  // namespace orvane::inline engine
