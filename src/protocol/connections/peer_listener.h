#pragma once

#include "protocol/error.h"

namespace orvane::protocol {

/// What the listeners of all three connections hear. Every call comes inside the connection's `Tick`.
class IPeerListener {
 public:
  virtual ~IPeerListener() = default;

  virtual void OnConnect() = 0;
  virtual void OnDisconnect() = 0;
  virtual void OnUnknownOperation(Type op) = 0;
  virtual void OnDebugError(const Error& error) = 0;
  virtual void OnError(const Error& error) = 0;
};

}  // namespace orvane::protocol
