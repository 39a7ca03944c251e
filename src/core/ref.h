#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "core/tracked.h"

namespace orvane::inline core {

/// Thrown when a `Ref` is followed that is empty or whose target has been destroyed.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);
}

/// A weak reference to a tracked object: false once the target is destroyed, and an exception when followed then.
/// A member of this type needs only a forward declaration of `T`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target), m_watch(target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : m_target(other.Get()), m_watch(other.Watch()) {}

  /// The target, or null when there is none any more.
  T* Get() const { return m_watch.IsAlive() ? m_target : nullptr; }
  explicit operator bool() const { return m_watch.IsAlive(); }

  T* operator->() const {
    if (!m_watch.IsAlive()) detail::ThrowDeadReference(typeid(T*), !m_watch.IsEmpty());
    return m_target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a derived type; empty when it is of another type.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const LifeWatch& Watch() const { return m_watch; }

  /// A destroyed target compares equal to null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* m_target = nullptr;
  LifeWatch m_watch;
};

}  // namespace orvane::inline core
