/*
 * Logs the op and the layout error for the read functions that `Bind` makes.
 */
#include "protocol/operations/binding.h"

#include "core/log.h"

namespace orvane::protocol {

void LogMalformed(const Packet& packet, const LayoutError& error) {
  LogWarning("Dropped a malformed packet of op {}: {}", packet.code, error.what());
}

}  // namespace orvane::protocol
