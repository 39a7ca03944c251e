#pragma once

#include <optional>

#include "core/callback.h"
#include "core/enum.h"
#include "core/signal.h"
#include "protocol/error.h"

namespace orvane::inline client {

/// How a job ended, on any of the three connections. `Canceled` is a job that was let go unsent, behind one that failed
/// or was called off: whoever let it go has told the player why, so its caller shows nothing of it.
ORVANE_ENUM(SocketResultType, int32_t, Success = 0, Failed = 1, FailedDebug = 2, FailedTimeout = 3,
            FailedDisconnected = 4, Restart = 5, Patch = 6, Canceled = 7);

/// What has become of a queued request.
template <class Reply>
struct Response {
  SocketResultType result = SocketResultType::Failed;
  /// All defaults unless the request succeeded.
  Reply reply = {};
  /// Set when a server refused the request. The player has been told of it, or is about to be.
  std::optional<protocol::Error> error = {};

  bool ok() const { return result == SocketResultType::Success; }
};

/// Hears how a queued request ended, once, and even if its owner has been destroyed meanwhile.
template <class Reply>
using ResponseHandler = Callback<void(const Response<Reply>&)>;

/// Hears one kind of reply or push for as long as its owner lives.
template <class Reply>
using ReplyHandler = Callback<void(const Reply&)>;

/// Where a listener delivers one kind of event. Assigning a handler replaces all the others; `Add` joins them.
template <class... Args>
class Slot : public Signal<Args...> {
 public:
  Slot& operator=(Callback<void(Args...)> handler) {
    this->Clear();
    if (handler) this->Add(std::move(handler));
    return *this;
  }

  void AddWhenEmpty(Callback<void(Args...)> handler) {
    if (!this->HasHandlers()) this->Add(std::move(handler));
  }
};

}  // namespace orvane::inline client
