#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace orvane::inline client {

/// One correction to a widget's place.
struct UIPosData {
  enum class UIChangeType { Pos, Trans };
  enum class Edge { Left, Right, Top, Bottom };

  UIChangeType UIChange = UIChangeType::Pos;
  Ref<ui::Box> RectPos;
  /// `Pos` moves the widget by this.
  Vec3 MovePos = kZero3;
  /// `Trans` insets a stretched widget by this on the widest screens, and shifts it away from `RectEdge` on the others.
  Vec2 TransPos{0};
  Edge RectEdge = Edge::Left;
};

/// Corrects a layout once, when it first appears.
class UIRectPosition final : public Component {
 public:
  std::vector<UIPosData> PosData;

 private:
  void OnCreated() override;
};

}  // namespace orvane::inline client
