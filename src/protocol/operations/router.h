#pragma once

#include <functional>
#include <map>
#include <utility>

#include "protocol/operations/message.h"

namespace orvane::protocol {

enum class Routed { Delivered, Unknown, Malformed };

/// Reads each packet into its record and hands that to the handler registered for it, after the context:
///
///     router.On(op::OpenMail.request, [](Session& session, const CS_OPEN_MAIL& request) { ... });
///     router.Dispatch(session, packet);
template <class Context>
class Router {
 public:
  /// A handler may be a member function of the context, and may leave the record out.
  template <class Record, class Handler>
  void On(const Message<Record>& message, Handler handler) {
    m_handlers[message.route] = [&message, handler = std::move(handler)](Context& context, const Packet& packet) {
      const auto record = message.Decode(packet);
      if (!record) return Routed::Malformed;
      if constexpr (std::is_invocable_v<const Handler&, Context&, const Record&>) {
        std::invoke(handler, context, *record);
      } else {
        std::invoke(handler, context);
      }
      return Routed::Delivered;
    };
  }

  Routed Dispatch(Context& context, const Packet& packet) const {
    const auto handler = m_handlers.find(Route::Of(packet));
    return handler == m_handlers.end() ? Routed::Unknown : handler->second(context, packet);
  }

 private:
  std::map<Route, std::function<Routed(Context&, const Packet&)>> m_handlers;
};

}  // namespace orvane::protocol
