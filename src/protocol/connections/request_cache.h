#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/op_codes.h"
#include "protocol/transport/value.h"

namespace orvane::protocol {

/// Marks the requests of the ops that the game server has listed, so that it can tell a request that is sent again
/// from a new one and does not carry it out twice.
class RequestCache {
 public:
  void SetCacheOperations(std::vector<Type> operations) { m_cacheOperations = std::move(operations); }

  /// Adds the identifier: the same as last time for a repeat of the request that is still unanswered, else a new one.
  void OnCheckSendOperation(Packet& request);

  /// Any event of a listed op counts as the answer.
  void CheckClearCacheInfo(Type op);

 private:
  bool IsCacheOperation(Type op) const;
  bool EqualsToLastOperation(const Packet& request) const;

  std::vector<Type> m_cacheOperations;
  std::optional<Packet> m_unanswered;
  uint8_t m_cacheId = 0;
};

}  // namespace orvane::protocol
