/*
 * Keeps a copy of the last listed request until an event of a listed op arrives, and compares the
 * next request with it to choose between the old identifier and a new one.
 */
#include "protocol/connections/request_cache.h"

#include <algorithm>
#include <limits>

#include "protocol/operations/message.h"
#include "protocol/operations/numbering.h"

namespace orvane::protocol {

void RequestCache::OnCheckSendOperation(Packet& request) {
  if (!IsCacheOperation(OpCodeOf(request))) return;

  if (!EqualsToLastOperation(request)) {
    // Copied before the identifier is set, so that a repeat, which comes without one, compares
    // equal.
    m_unanswered = request;
    // Runs from 1 to 255 and skips 0: 254 gives 255, and 255 gives 1.
    m_cacheId = m_cacheId % std::numeric_limits<uint8_t>::max() + 1;
  }
  CacheId::Set(request, m_cacheId);
}

void RequestCache::CheckClearCacheInfo(Type op) {
  if (IsCacheOperation(op)) m_unanswered.reset();
}

// The families of commands need key 0 for themselves, whatever the server lists.
bool RequestCache::IsCacheOperation(Type op) const {
  return !HasSubProtocols(op) && std::ranges::find(m_cacheOperations, op) != m_cacheOperations.end();
}

bool RequestCache::EqualsToLastOperation(const Packet& request) const { return m_unanswered == request; }

}  // namespace orvane::protocol
