/*
 * Derives a packet's route, taking key 0 as a command only within the three families, because
 * other packets may keep a different number there.
 */
#include "protocol/operations/message.h"

namespace orvane::protocol {

Route Route::Of(const Packet& packet) {
  Route route(OpCodeOf(packet));
  const auto* command = Find<uint8_t>(packet.parameters, kCommandKey);
  if (command && HasSubProtocols(route.code)) route.command = *command;
  return route;
}

}  // namespace orvane::protocol
