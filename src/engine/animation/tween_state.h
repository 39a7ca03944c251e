#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace orvane::inline engine {

/// The time line behind a `Tween` handle. It drives one value or, as a sequence, its parts.
struct TweenState {
  struct Part {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  TweenState(TweenTarget tweenTarget, float seconds) : target(std::move(tweenTarget)), duration(seconds) {}

  bool isDone() const { return finished || killed || !target.owner.IsAlive(); }
  /// With the delay and all loops; one loop stands for endless ones.
  float span() const { return delay + duration * static_cast<float>(loops == kEndless ? 1 : loops); }

  /// Plays forward, with callbacks.
  void AdvanceTo(float time);
  /// Shows the start and makes it ready to play again.
  void Rewind();
  /// Lets a replaced tween take its value back when it next starts.
  void Reclaim();
  /// Takes its value from older tweens if it has no delay to wait out. `root` is the outermost sequence, or itself.
  void ClaimIfAboutToBegin(const TweenState& root);
  /// Stops writing wherever `newer` drives the same thing.
  void YieldTo(const TweenState& newer);
  void Write(float t);

  TweenTarget target;
  TweenDrive drive;
  std::optional<Vec4> from;
  Vec4 to{0};
  bool relative = false;
  std::vector<Part> parts;
  float lastAppendStart = 0;

  float duration;
  float delay = 0;
  Ease ease = Ease::kLinear;
  int loops = 1;
  LoopMode loopMode = LoopMode::kRestart;
  bool realTime = false;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  float elapsed = 0;
  bool paused = false;
  bool killed = false;
  bool listed = false;
  bool inSequence = false;

 private:
  void Play(float time, const TweenState& root);
  void Claim(const TweenState& root);
  void Begin(const TweenState& root);
  void ShowLoop(float progress, const TweenState& root);
  void ShowEarlier(float time);
  void ShowPartsEarlier(float t);
  void ResetProgress();
  int LoopAt(float played) const;
  bool IsBackwards(int index) const { return loopMode == LoopMode::kBackAndForth && index % 2 == 1; }

  int loop = 0;
  bool started = false;
  bool finished = false;
  bool claimed = false;
  bool replaced = false;
};

/// Advances the tweens of an App, oldest first.
class TweenRunner : public Tracked {
 public:
  TweenRunner();
  static TweenRunner& Current();

  void Enlist(const std::shared_ptr<TweenState>& tween);
  /// Those that play by themselves, paused ones too.
  std::vector<std::shared_ptr<TweenState>> Independent() const;

 private:
  void Advance();

  std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace orvane::inline engine
