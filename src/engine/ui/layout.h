#pragma once

#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

enum class Flow : uint8_t {
  /// Left to right. When they do not fit, the children without a width of their own get narrower.
  Row,
  /// Top to bottom.
  Column,
  /// Cells of one size, row by row from the top left.
  Grid,
  /// One over the other.
  Stack,
};

struct LayoutRules {
  Flow flow = Flow::Stack;
  Insets padding;
  Vec2 gap{0};
  /// Along a row or column; of a grid, where its columns lie.
  Align justify = Align::Start;
  /// Across a row or column; of a stack, both ways.
  Align align = Align::Stretch;
  Vec2 cellSize{100};
  /// Of a grid; 0 takes as many as fit.
  int columns = 0;
};

/// Places the children of its node, apart from the inactive and the floating ones.
class Layout final : public Widget {
 public:
  explicit Layout(const LayoutRules& rules = {}) : m_rules(rules) {}

  const LayoutRules& rules() const { return m_rules; }
  LayoutRules& EditRules();

  /// The size that holds the children when it may be `width` wide. The height means nothing for `kUnlimited`.
  Vec2 Measure(float width) const;
  void Arrange(const Rect& rect) const;

 private:
  void OnEnabled() override { box().ContentChanged(); }

  std::vector<Box*> Members() const;

  LayoutRules m_rules;
};

/// Where something of `length` begins in `room`, from the left or the top.
float AlignedStart(Align align, float room, float length);
/// The width that `box` takes in so much room.
float WidthWithin(const Box& box, float room, Align align);
/// The height that `box` takes in `room`, whose width is its own.
float HeightWithin(const Box& box, Vec2 room, Align align);

}  // namespace orvane::inline engine::ui
