#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/callback.h"
#include "engine/animation/ease.h"
#include "engine/animation/tintable.h"
#include "engine/scene/component.h"

// A tween moves a value over game time. It plays from the moment it is made, so one line is enough:
//
//   MoveLocalTo(m_card, restingPlace, 0.25f).SetEase(Ease::kOutCubic).OnComplete(onEnd);
//   co_await FadeTo(m_banner, 0, 0.3f);
//   Sequence(this).Append(ScaleTo(m_icon, 1.5f, 0.1f)).Join(FadeTo(m_icon, 1, 0.1f)).AppendWait(1).AppendCall(onEnd);
//
// It reads its starting value when it begins to move, goes on while its target is inactive, and ends silently when the
// target is destroyed or was none. Of two that drive the same thing the newer wins; the older still keeps its time
// and its callbacks.
namespace orvane::inline engine {

struct TweenState;

/// Any value that can be tweened, as four floats. A single float stands for all of them.
struct TweenNumbers {
  TweenNumbers(float value) : numbers(value) {}
  TweenNumbers(Vec2 value) : numbers(value, 0, 0) {}
  TweenNumbers(Vec3 value) : numbers(value, 0) {}
  TweenNumbers(Vec4 value) : numbers(value) {}
  TweenNumbers(Color value) : numbers(value.r, value.g, value.b, value.a) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, float>) {
      return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
      return T(numbers);
    }
  }

  Vec4 numbers;
};

/// What a tween drives. The channel "position" covers "position.x"; an empty one competes with nothing.
struct TweenTarget {
  Owner owner;
  std::string channel = {};
};

enum class LoopMode { kRestart, kBackAndForth };
inline constexpr int kEndless = -1;

/// A handle to a tween or a sequence; copies share it, and dropping them does not stop it. An empty one does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

  // Settings, for the line that makes the tween.

  /// The default is `kOutQuad`, and `kLinear` for a sequence or a shake.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Each way of a back-and-forth counts as one loop.
  Tween SetLoops(int count, LoopMode mode = LoopMode::kRestart) const;
  /// Starts from this value, and shows it at once.
  Tween From(TweenNumbers start) const;
  /// Takes the goal as a change from the starting value.
  Tween Relative() const;
  Tween InRealTime() const;
  /// After the delay.
  Tween OnStart(Action action) const;
  /// After each step.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  void Pause() const;
  void Resume() const;
  /// Back to the starting value, paused. This and `Restart` also work after the tween has completed.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end, with the callbacks. An endless tween has none and plays on.
  void Complete() const;
  /// Ends it for good where it is, without callbacks.
  void Kill() const;

  /// Completed, killed, or gone with its target.
  bool isDone() const;
  bool isPlaying() const;
  float delay() const;
  /// Of one loop.
  float duration() const;

 protected:
  template <class Change>
  Tween With(Change change) const;

  std::shared_ptr<TweenState> m_state;

  friend class Sequence;
};

/// Tweens on one time line, which ends with `owner`. Give each its settings before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After all that is there.
  Sequence Append(const Tween& tween) const;
  /// Starting together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendWait(float seconds) const;
  Sequence AppendCall(Action action) const;
  Sequence InsertCall(float time, Action action) const;
};

/// These reach the tweens and sequences that belong to the node or to one of its components.
void KillTweens(NodeArg target);
void PauseTweens(NodeArg target);
void CompleteTweens(NodeArg target);

/// How a tween reads and writes its value; `shape` may take it along another way than the straight one.
struct TweenDrive {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  std::function<Vec4(Vec4 from, Vec4 to, float t)> shape = {};
  /// Whether it jumps to its end when it is replaced or killed, as a shake must.
  bool settlesWhenStopped = false;
};
Tween StartTween(TweenTarget target, TweenDrive drive, TweenNumbers to, float seconds);

/// Tweens a float, a vector or a colour: `TweenValue({this, "zoom"}, getter, setter, 2.0f, 0.5f)`.
template <class T, class Get, class Set>
Tween TweenValue(TweenTarget target, const Get& get, const Set& set, T to, float seconds) {
  return StartTween(
      std::move(target),
      {[get] { return TweenNumbers(T(get())).numbers; }, [set](Vec4 value) { set(TweenNumbers(value).As<T>()); }}, to,
      seconds);
}

/// Hands `set` the values between the two: `TweenBetween(this, 0.0f, total, 1, [this](float v) { Show(v); })`.
template <class T, class Set>
// NOLINTNEXTLINE(performance-unnecessary-value-param): `to` is a float or a vector, whose alias hides the type's name.
Tween TweenBetween(Owner owner, T from, std::type_identity_t<T> to, float seconds, const Set& set) {
  return TweenValue<T>({std::move(owner)}, [from] { return from; }, set, to, seconds);
}

// Tweens of a node.

enum class Axis { kX, kY, kZ };
enum class Space { kWorld, kLocal };
/// `kAsWritten` goes by the numbers, so that -360 or 720 make whole turns.
enum class Turning { kShortest, kAsWritten };

Tween MoveTo(NodeArg node, Vec3 position, float seconds);
Tween MoveLocalTo(NodeArg node, Vec3 position, float seconds);
Tween MoveTo(NodeArg node, Axis axis, float coordinate, float seconds);
Tween MoveLocalTo(NodeArg node, Axis axis, float coordinate, float seconds);
/// Hops `jumps` times, `height` above the straight line, at an even pace unless given an ease.
Tween JumpTo(NodeArg node, Vec3 position, float height, int jumps, float seconds, Space space = Space::kWorld);
/// Along a Catmull-Rom spline from where the node is through the points, measured in `resolution` steps for each.
Tween MoveAlong(NodeArg node, std::vector<Vec3> points, float seconds, Space space = Space::kWorld,
                int resolution = 10);
Tween ScaleTo(NodeArg node, Vec3 scale, float seconds);
Tween ScaleTo(NodeArg node, float scale, float seconds);
Tween RotateTo(NodeArg node, Vec3 degrees, float seconds, Turning turning = Turning::kShortest);
Tween RotateLocalTo(NodeArg node, Vec3 degrees, float seconds, Turning turning = Turning::kShortest);

/// The manner of a shake.
struct Shake {
  /// The furthest that it goes along each axis.
  Vec3 strength{1, 1, 0};
  /// Swings a second.
  int vibrato = 10;
  /// By how many degrees a swing may miss the way straight back.
  float randomness = 90;
  /// To whole units.
  bool snapping = false;
  bool fadeOut = true;
};

/// A shake lies on top of whatever else moves the node, and leaves nothing behind when it has played out.
Tween ShakePosition(NodeArg node, float seconds, const Shake& shake = {});
Tween ShakeScale(NodeArg node, float seconds, const Shake& shake = {});

/// These take a `Tintable` component or a node that has one, by pointer or by `Ref`.
class TintArg {
 public:
  TintArg(Node* node) : TintArg(node ? dynamic_cast<Component*>(node->Get<Tintable>()) : nullptr) {}
  TintArg(Component* candidate);
  template <class T>
  TintArg(const Ref<T>& target) : TintArg(target.Get()) {}

  Component* component = nullptr;
  Tintable* tintable = nullptr;
};
Tween ColorTo(TintArg target, Color color, float seconds);
Tween FadeTo(TintArg target, float alpha, float seconds);

}  // namespace orvane::inline engine
