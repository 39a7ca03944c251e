#pragma once

#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/log.h"

namespace orvane::inline core {

/// A list of handlers that are called in the order they were added. A handler may add and remove handlers or destroy
/// the signal; such changes count from the next call on. An exception ends only the handler that threw it.
template <class... Args>
class Signal {
 public:
  using Handler = Callback<void(Args...)>;

  void Add(Handler handler) {
    std::erase_if(m_handlers, [](const Handler& each) { return !each.WouldRun(); });
    m_handlers.push_back(std::move(handler));
  }
  template <class O, class F>
  void Add(O&& owner, F function) {
    Add(Handler(std::forward<O>(owner), std::move(function)));
  }

  /// Removes every handler of this owner.
  void Remove(const Owner& owner) {
    std::erase_if(m_handlers, [&](const Handler& each) { return each.IsOwnedBy(owner); });
  }
  void Remove(const Handler& handler) { std::erase(m_handlers, handler); }
  void Clear() { m_handlers.clear(); }

  bool HasHandlers() const {
    for (const Handler& each : m_handlers) {
      if (each.WouldRun()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    if (m_handlers.empty()) return;
    const std::vector<Handler> handlers = m_handlers;
    for (const Handler& handler : handlers) Guarded([&] { handler(args...); });
  }

 private:
  std::vector<Handler> m_handlers;
};

}  // namespace orvane::inline core
