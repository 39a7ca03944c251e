#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::inline core {

/// The storage behind every `PerApp` value. An App owns one and makes it current while it runs, so that several
/// clients can share a thread and each test starts clean. Values are destroyed in the reverse order of their creation.
class AppSlots {
 public:
  /// Makes a set of slots the current one of this thread until the end of the scope.
  class Scope {
   public:
    explicit Scope(AppSlots& slots);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    AppSlots* m_previous;
  };

  AppSlots() = default;
  AppSlots(const AppSlots&) = delete;
  AppSlots& operator=(const AppSlots&) = delete;
  ~AppSlots() { Clear(); }

  /// Throws when no App is running on this thread.
  static AppSlots& Current();
  static AppSlots* CurrentOrNull();

  /// Destroys every value, with these slots current.
  void Clear();

 private:
  template <class T>
  friend class PerApp;

  using Value = std::unique_ptr<void, void (*)(void*)>;

  static size_t NewIndex();
  void* Find(size_t index) const { return index < m_byIndex.size() ? m_byIndex[index] : nullptr; }
  void* Store(size_t index, Value value);
  void Erase(size_t index);

  std::vector<void*> m_byIndex;
  std::vector<std::pair<size_t, Value>> m_inCreationOrder;
};

/// What would be a mutable static, kept once for each App: `static inline PerApp<int> s_openCount;`, then
/// `++*s_openCount`. The value is default-constructed on first use.
template <class T>
class PerApp {
 public:
  constexpr PerApp() = default;
  PerApp(const PerApp&) = delete;
  PerApp& operator=(const PerApp&) = delete;

  T& operator*() const {
    if (T* value = Find()) return *value;
    return Emplace();
  }
  T* operator->() const { return &**this; }

  /// The value if it has been made, without making it.
  T* Find() const {
    const AppSlots* slots = AppSlots::CurrentOrNull();
    return slots ? static_cast<T*>(slots->Find(Index())) : nullptr;
  }

  /// Replaces the value by one made from these arguments.
  template <class... Args>
  T& Emplace(Args&&... args) const {
    AppSlots& slots = AppSlots::Current();
    slots.Erase(Index());
    AppSlots::Value value(static_cast<void*>(new T(std::forward<Args>(args)...)),
                          [](void* each) { delete static_cast<T*>(each); });
    return *static_cast<T*>(slots.Store(Index(), std::move(value)));
  }

  /// Destroys the value; the next use makes a new one.
  void Reset() const { AppSlots::Current().Erase(Index()); }

 private:
  size_t Index() const {
    if (m_index == 0) m_index = AppSlots::NewIndex();
    return m_index;
  }

  mutable size_t m_index = 0;
};

/// A plain object of which each App has one, made on first use.
template <class T>
class LazySingleton {
 public:
  static T& Instance() { return *s_instance; }
  static bool HasInstance() { return s_instance.Find() != nullptr; }
  static void ForceDestroy() { s_instance.Reset(); }

 private:
  static inline PerApp<T> s_instance;
};

}  // namespace orvane::inline core
