/*
 * Keeps the atmosphere in one function-local static, which `PerApp` resolves at each call.
 */
#include "engine/render/lighting.h"

#include "core/per_app.h"

namespace orvane::inline engine {

Atmosphere& Atmosphere::Current() {
  static PerApp<Atmosphere> atmosphere;
  return *atmosphere;
}

}  // namespace orvane::inline engine
