#pragma once

#include <string>

#include "protocol/error_code.h"
#include "protocol/op_codes.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// What any of the three servers sends in place of the reply to a request that has failed.
struct Error {
  ErrorCode code{};
  Type request{};
  std::string message;

  bool IsDebugError() const { return code == ErrorCode::DEBUG_MESSAGE; }

  void Fields(auto& wire) {
    wire.Field(1, code);
    wire.Field(2, request, kAsInt);
    if (IsDebugError()) wire.Field(3, message);
  }
};

}  // namespace orvane::protocol
