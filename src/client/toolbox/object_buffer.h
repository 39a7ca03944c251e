#pragma once

#include <functional>
#include <vector>

#include "core/lists.h"

namespace orvane::inline client {

/// Reuses objects that are often shown and hidden, such as markers. `T` is a pointer or a `Ref`. It is a member of
/// whatever its functions point at. Iterating it visits the objects in use.
template <class T>
class ObjectBuffer {
 public:
  using Handler = std::function<void(const T&)>;

  /// Any function may be missing. The preloaded objects are hidden and free.
  void Init(std::function<T()> creator, Handler destroyer, Handler enabler, Handler disabler, int preloadCount) {
    m_objectCreator = std::move(creator);
    m_objectDestroier = std::move(destroyer);
    m_objectEnabler = std::move(enabler);
    m_objectDisabler = std::move(disabler);
    for (int i = 0; i < preloadCount; ++i) Push(CreateObject());
  }

  /// Shows and hands out the object that was freed last, or a new one.
  T Pop() {
    std::erase_if(m_unusedBuffer, [](const T& object) { return !object; });
    if (m_unusedBuffer.empty()) m_unusedBuffer.push_back(CreateObject());
    m_enabledBuffer.push_back(std::move(m_unusedBuffer.back()));
    m_unusedBuffer.pop_back();
    const T object = m_enabledBuffer.back();
    Tell(m_objectEnabler, object);
    return object;
  }

  /// Hides and frees an object.
  void Push(T object) {
    if (!object || Contains(m_unusedBuffer, object)) return;
    RemoveFirst(m_enabledBuffer, object);
    Tell(m_objectDisabler, object);
    m_unusedBuffer.push_back(std::move(object));
  }

  /// Frees all that are in use. Where one of them has gone meanwhile, a new one takes its place among the free.
  void ResetBuffer(const Handler& resetFunc = {}) {
    const std::vector<T> inUse = std::exchange(m_enabledBuffer, {});
    for (const T& object : inUse) Tell(resetFunc, object);
    for (const T& object : inUse) Push(object || !m_objectDisabler ? object : CreateObject());
  }

  /// Destroys the free objects.
  void Clear() {
    for (const T& object : std::exchange(m_unusedBuffer, {})) Tell(m_objectDestroier, object);
  }

  int Count() const { return static_cast<int>(m_enabledBuffer.size()); }
  const T& operator[](size_t index) const { return m_enabledBuffer.at(index); }
  auto begin() const { return m_enabledBuffer.begin(); }
  auto end() const { return m_enabledBuffer.end(); }

 private:
  T CreateObject() const { return m_objectCreator ? m_objectCreator() : T(); }

  static void Tell(const Handler& handler, const T& object) {
    if (handler && object) handler(object);
  }

  std::vector<T> m_enabledBuffer;
  std::vector<T> m_unusedBuffer;
  std::function<T()> m_objectCreator;
  Handler m_objectDestroier;
  Handler m_objectEnabler;
  Handler m_objectDisabler;
};

}  // namespace orvane::inline client
