/*
 * Hands out the Screen held in one function-local PerApp.
 */
#include "engine/render/screen.h"

#include "core/per_app.h"

namespace orvane::inline engine {

Screen& Screen::Current() {
  static PerApp<Screen> screen;
  return *screen;
}

}  // namespace orvane::inline engine
