#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace orvane::inline core {

class Tracked;

namespace detail {

/// What is still known about a tracked object after it has gone.
struct Life {
  uint32_t handles = 1;
  uint32_t pins = 0;
  bool alive = true;
  bool inMemory = true;
  Tracked* awaitingDelete = nullptr;
};

void DeleteLife(Life* life) noexcept;

}  // namespace detail

/// Tells whether a tracked object is still there. An empty watch is never alive.
class LifeWatch {
 public:
  LifeWatch() = default;
  explicit LifeWatch(const Tracked* object);
  LifeWatch(const LifeWatch& other) noexcept : m_life(other.m_life) {
    if (m_life) ++m_life->handles;
  }
  LifeWatch(LifeWatch&& other) noexcept : m_life(std::exchange(other.m_life, nullptr)) {}
  LifeWatch& operator=(LifeWatch other) noexcept {
    std::swap(m_life, other.m_life);
    return *this;
  }
  ~LifeWatch() {
    if (m_life && --m_life->handles == 0) detail::DeleteLife(m_life);
  }

  bool IsEmpty() const { return m_life == nullptr; }
  bool IsAlive() const { return m_life && m_life->alive; }
  bool IsInMemory() const { return m_life && m_life->inMemory; }
  bool operator==(const LifeWatch&) const = default;

 private:
  friend class Tracked;
  friend class Pin;
  friend void Dispose(std::unique_ptr<Tracked> object);

  detail::Life* m_life = nullptr;
};

/// Base of everything that a `Ref` or a callback may point at. A copy is a new object with a life of its own.
/// Tracked objects belong to one thread.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  bool IsAlive() const { return m_watch.IsEmpty() || m_watch.IsAlive(); }

  /// Ends the object's life ahead of its memory: references turn false and its callbacks fall silent.
  void Expire() { Watch().m_life->alive = false; }

 private:
  friend class LifeWatch;
  friend void Dispose(std::unique_ptr<Tracked> object);

  const LifeWatch& Watch() const {
    if (m_watch.IsEmpty()) m_watch.m_life = new detail::Life;
    return m_watch;
  }

  mutable LifeWatch m_watch;
};

inline LifeWatch::LifeWatch(const Tracked* object) {
  if (object) *this = object->Watch();
}

/// Expires the object and frees it: at once, or when its last `Pin` goes.
void Dispose(std::unique_ptr<Tracked> object);

/// Holds back `Dispose` from freeing an object. It does not keep the object alive, only readable.
class Pin {
 public:
  Pin() = default;
  explicit Pin(LifeWatch watch);
  Pin(const Pin& other) : Pin(other.m_watch) {}
  Pin(Pin&&) noexcept = default;
  Pin& operator=(Pin other) noexcept {
    std::swap(m_watch, other.m_watch);
    return *this;
  }
  ~Pin();

 private:
  LifeWatch m_watch;
};

}  // namespace orvane::inline core
