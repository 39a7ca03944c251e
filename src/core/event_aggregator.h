#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/per_app.h"
#include "core/signal.h"

namespace orvane::inline core {

/// The App's event bus, keyed by the type of the event record. An owner has one handler for each type.
///
///     EventAggregator::Subscribe(this, &Wallet::OnGoldChanged);
///     EventAggregator::Publish(GoldChanged{.amount = 5});
class EventAggregator : public LazySingleton<EventAggregator> {
 public:
  /// Subscribing again replaces the owner's handler and moves it to the end of the call order.
  template <class Event, class F>
  static void Subscribe(const Owner& owner, F handler) {
    Signal<const Event&>& handlers = Instance().HandlersOf<Event>();
    handlers.Remove(owner);
    handlers.Add(owner, std::move(handler));
  }
  template <class Event, class Base, class T>
  static void Subscribe(T* owner, void (Base::*method)(const Event&)) {
    Subscribe<Event>(Owner(owner), [owner, method](const Event& event) { (owner->*method)(event); });
  }

  template <class Event>
  static void Unsubscribe(const Owner& owner) {
    if (HasInstance()) Instance().HandlersOf<Event>().Remove(owner);
  }

  /// Calls the handlers at once, in the order of subscription.
  template <class Event>
  static void Publish(const Event& event) {
    Instance().HandlersOf<Event>()(event);
  }

 private:
  template <class Event>
  Signal<const Event&>& HandlersOf() {
    std::shared_ptr<void>& handlers = _delegates[typeid(Event)];
    if (!handlers) handlers = std::make_shared<Signal<const Event&>>();
    return *static_cast<Signal<const Event&>*>(handlers.get());
  }

  std::unordered_map<std::type_index, std::shared_ptr<void>> _delegates;
};

}  // namespace orvane::inline core
