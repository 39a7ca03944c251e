#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/ref.h"
#include "core/tracked.h"

namespace orvane::inline core {

/// Stands for the owner of a callback that points at nothing that could go before it does.
inline constexpr struct NoOwner {
} kNoOwner;

/// Whom a callback belongs to: a tracked object, a reference to one, or `kNoOwner`.
class Owner {
 public:
  Owner(NoOwner) : m_isNobody(true) {}
  Owner(const Tracked* object) : m_watch(object) {}
  template <class T>
  Owner(const Ref<T>& object) : m_watch(object.Watch()) {}

  bool IsAlive() const { return m_isNobody || m_watch.IsAlive(); }
  bool IsInMemory() const { return m_isNobody || m_watch.IsInMemory(); }
  const LifeWatch& Watch() const { return m_watch; }
  bool operator==(const Owner&) const = default;

 private:
  LifeWatch m_watch;
  bool m_isNobody = false;
};

template <class Signature>
class Callback;

/// A stored function that names its owner and does nothing once the owner is gone:
///
///     Action onEnd = {this, [this] { Close(); }};
///     Callback<void(int)> onPick = {this, &Shop::OnPick};
///
/// Calling an empty or silenced callback is harmless and yields a default value. A callback may replace itself or
/// destroy its holder while it runs. Copies share the function and what it has captured.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
  Callback(Owner owner, F function) : m_target(Share(new Holder<F>(std::move(owner), std::move(function)))) {}

  template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>)
  Callback(T* owner, Method method)
      : Callback(Owner(owner),
                 [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); }) {}

  template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>)
  Callback(const Ref<T>& owner, Method method) : Callback(owner.Get(), method) {}

  R operator()(Args... args) const {
    if (!WouldRun()) return R();
    const Callback running = *this;
    return running.m_target->Call(std::forward<Args>(args)...);
  }

  /// Whether a function is set, whatever has become of its owner.
  explicit operator bool() const { return m_target != nullptr; }
  bool WouldRun() const {
    return m_target && (m_outlivesOwner ? m_target->owner.IsInMemory() : m_target->owner.IsAlive());
  }
  bool IsOwnedBy(const Owner& owner) const { return m_target && m_target->owner == owner; }

  /// Empties this callback and hands over what it held: `m_onEnd.Take()();` runs it at most once.
  Callback Take() { return std::exchange(*this, nullptr); }

  /// The form that a server request stores: it keeps its owner's memory and runs even after the owner was destroyed,
  /// so it must check its references before it touches a widget.
  Callback Pinned() const {
    Callback pinned = *this;
    if (m_target) pinned.m_pin = Pin(m_target->owner.Watch());
    pinned.m_outlivesOwner = true;
    return pinned;
  }

  /// Copies of one callback are equal.
  friend bool operator==(const Callback& a, const Callback& b) { return a.m_target == b.m_target; }

 private:
  struct Target {
    explicit Target(Owner owner) : owner(std::move(owner)) {}
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;

    Owner owner;
  };

  template <class F>
  struct Holder final : Target {
    Holder(Owner owner, F&& function) : Target(std::move(owner)), function(std::move(function)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }

    F function;
  };

  // Takes the base type so that each lambda does not instantiate a control block of its own.
  static std::shared_ptr<Target> Share(Target* target) { return std::shared_ptr<Target>(target); }

  Pin m_pin;
  std::shared_ptr<Target> m_target;
  bool m_outlivesOwner = false;
};

using Action = Callback<void()>;

}  // namespace orvane::inline core
