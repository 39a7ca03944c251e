#pragma once

#include "engine/support/app_fixture.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"

namespace orvane::test {

/// A fixture with an empty overlay canvas of 1280 by 720, on which a unit is a pixel.
class UiTest : public AppTest {
 protected:
  static Node& MakeCanvas() {
    return *Node::Create("Canvas", nullptr, [](Node& root) { root.Add<ui::Canvas>()->referenceSize = {1280, 720}; });
  }

  /// Where a widget lies on the screen.
  static Rect OnScreen(const Ref<ui::Box>& box) {
    return Rect::FromCorners(ui::LocalToScreen(*box->node(), box->rect().min()),
                             ui::LocalToScreen(*box->node(), box->rect().max()));
  }

  Node& canvas = MakeCanvas();
  ui::Builder ui{canvas};
  ui::Driver player;
};

}  // namespace orvane::test

namespace orvane::inline engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

}  // namespace orvane::inline engine
