/*
 * Measures and arranges the child boxes of a node as a row, a column, a grid or a stack. Both
 * passes start from the same members and rules, with the padding taken off; one ends in a single
 * size, the other in a slot for each box, in the order of the children. Rows and columns collect
 * wished lengths, give spare room to the growing boxes and line the results up, while a grid needs
 * only the cell size and the number of boxes. Nothing but the rules is kept between passes.
 */
#include "engine/ui/layout.h"

#include <numeric>
#include <span>

namespace orvane::inline engine::ui {
namespace {

using Boxes = std::span<Box* const>;
/// One for each box, measured from the top left of the room with +y down.
using Slots = std::vector<Rect>;

// The count is unsigned, so 0 must not reach the subtraction.
float GapsBetween(size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

Align AlignOf(const Box& box, const LayoutRules& rules) { return box.hints().align.value_or(rules.align); }

float Sum(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

float TotalGrowth(Boxes boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0.0f, [](float sum, Box* box) { return sum + box->hints().grow; });
}

/// The length of a row or column in which every box, a growing one too, gets what it wishes for.
float LengthNeeded(Boxes boxes, std::span<const float> wishes, float gap) {
  float steady = 0;
  float perShare = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const float grow = boxes[i]->hints().grow;
    if (grow > 0) {
      // The box that wishes for the most per share sets the share for all. Wishes of 100 at grow 1
      // and 300 at grow 2 give max(100, 150) = 150 a share and 450 in all, which `ShareOut` splits
      // into 150 and 300.
      perShare = std::max(perShare, wishes[i] / grow);
    } else {
      steady += wishes[i];
    }
  }
  return steady + perShare * TotalGrowth(boxes) + GapsBetween(boxes.size(), gap);
}

/// Gives the growing boxes their shares of what the others leave of `room`.
void ShareOut(Boxes boxes, std::span<float> lengths, float room) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]->hints().grow <= 0) room -= lengths[i];
  }
  const float shares = TotalGrowth(boxes);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // This replaces the wish: with 240 left, grow 1 and 2 get 80 and 160. If the others overfill
    // the room, growing boxes get 0.
    if (const float grow = boxes[i]->hints().grow; grow > 0) lengths[i] = std::max(room, 0.0f) * grow / shares;
  }
}

// Takes the excess from the boxes that fit themselves to the room, in proportion to their widths.
// With a fixed 100 and a flexible 200 and 100 in a room of 340, the excess is 60 of 300, so the
// flexible ones shrink to 160 and 80.
void SqueezeInto(Boxes boxes, std::span<float> widths, float room) {
  float flexible = 0;
  for (size_t i = 0; i < boxes.size(); ++i) flexible += boxes[i]->fits(kHorizontal) ? widths[i] : 0;
  const float excess = Sum(widths) - room;
  if (excess <= 0 || flexible <= 0) return;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]->fits(kHorizontal)) widths[i] *= Clamp01(1 - excess / flexible);
  }
}

std::vector<float> WishedWidths(Boxes boxes) {
  std::vector<float> widths;
  for (const Box* box : boxes) widths.push_back(box->PreferredWidth());
  return widths;
}

std::vector<float> RowWidths(Boxes boxes, const LayoutRules& rules, float width) {
  const float room = width - GapsBetween(boxes.size(), rules.gap.x);
  std::vector<float> widths = WishedWidths(boxes);
  // Sharing comes first, so that growing boxes fall to 0 before any other box has to be squeezed.
  ShareOut(boxes, widths, room);
  SqueezeInto(boxes, widths, room);
  return widths;
}

std::vector<float> WishedHeights(Boxes boxes, const LayoutRules& rules, float width) {
  // Heights depend on widths, so a row settles its widths first, by the same steps that `RowSlots`
  // takes later.
  const std::vector<float> rowWidths = rules.flow == Flow::Row ? RowWidths(boxes, rules, width) : std::vector<float>();
  std::vector<float> heights;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const float ownWidth = rowWidths.empty() ? WidthWithin(*boxes[i], width, AlignOf(*boxes[i], rules)) : rowWidths[i];
    heights.push_back(boxes[i]->PreferredHeight(ownWidth));
  }
  return heights;
}

/// Where each of `lengths` begins when they follow each other in `room`.
std::vector<float> LineUp(std::span<const float> lengths, float room, float gap, Align justify) {
  const float used = Sum(lengths) + GapsBetween(lengths.size(), gap);
  // Stretch widens the gaps, not the lengths. Three lengths of 50 with a gap of 10 use 170 of a
  // room of 230, so each gap grows by 30 and they start at 0, 90 and 180.
  const bool spread = justify == Align::Stretch && lengths.size() > 1 && used < room;
  if (spread) gap += (room - used) / static_cast<float>(lengths.size() - 1);

  std::vector<float> starts;
  float pen = spread ? 0 : AlignedStart(justify, room, used);
  for (const float length : lengths) starts.push_back(std::exchange(pen, pen + length + gap));
  return starts;
}

Slots RowSlots(Boxes boxes, const LayoutRules& rules, Vec2 room) {
  const std::vector<float> widths = RowWidths(boxes, rules, room.x);
  const std::vector<float> starts = LineUp(widths, room.x, rules.gap.x, rules.justify);
  Slots slots;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Align align = AlignOf(*boxes[i], rules);
    const float height = HeightWithin(*boxes[i], {widths[i], room.y}, align);
    slots.push_back({starts[i], AlignedStart(align, room.y, height), widths[i], height});
  }
  return slots;
}

Slots ColumnSlots(Boxes boxes, const LayoutRules& rules, Vec2 room) {
  std::vector<float> heights = WishedHeights(boxes, rules, room.x);
  // Only growing boxes adapt to the height. Nothing is squeezed here, so the others keep their
  // heights even when the column overflows.
  ShareOut(boxes, heights, room.y - GapsBetween(boxes.size(), rules.gap.y));
  const std::vector<float> starts = LineUp(heights, room.y, rules.gap.y, rules.justify);
  Slots slots;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Align align = AlignOf(*boxes[i], rules);
    const float width = WidthWithin(*boxes[i], room.x, align);
    slots.push_back({AlignedStart(align, room.x, width), starts[i], width, heights[i]});
  }
  return slots;
}

Slots StackSlots(Boxes boxes, const LayoutRules& rules, Vec2 room) {
  Slots slots;
  for (const Box* box : boxes) {
    const Align align = AlignOf(*box, rules);
    const float width = WidthWithin(*box, room.x, align);
    const float height = HeightWithin(*box, {width, room.y}, align);
    slots.push_back({AlignedStart(align, room.x, width), AlignedStart(align, room.y, height), width, height});
  }
  return slots;
}

size_t GridColumns(size_t count, const LayoutRules& rules, float width) {
  constexpr float kRoundingSlack = 0.01f;
  if (rules.columns > 0) return static_cast<size_t>(rules.columns);
  // The extra gap makes up for n columns having n - 1 gaps: a width of 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The slack keeps a quotient rounded to just below 3 from losing
  // a column.
  const float fitting = (width + rules.gap.x) / std::max(rules.cellSize.x + rules.gap.x, 1.0f) + kRoundingSlack;
  // Without a limit all boxes share one row. The result is at least 1, since the callers divide by
  // it.
  return static_cast<size_t>(std::max(width == kUnlimited ? static_cast<float>(count) : fitting, 1.0f));
}

Vec2 GridSize(size_t count, const LayoutRules& rules, float width) {
  const size_t columns = GridColumns(count, rules, width);
  const size_t rows = (count + columns - 1) / columns;
  return Vec2(columns, rows) * rules.cellSize + Vec2(GapsBetween(columns, rules.gap.x), GapsBetween(rows, rules.gap.y));
}

Slots GridSlots(size_t count, const LayoutRules& rules, Vec2 room) {
  // One width for each column, so that the columns are justified once and a short last row keeps
  // to them.
  const std::vector<float> widths(GridColumns(count, rules, room.x), rules.cellSize.x);
  const std::vector<float> starts = LineUp(widths, room.x, rules.gap.x, rules.justify);
  Slots slots;
  for (size_t i = 0; i < count; ++i) {
    const size_t row = i / widths.size();
    const float top = static_cast<float>(row) * (rules.cellSize.y + rules.gap.y);
    slots.push_back({starts[i % widths.size()], top, rules.cellSize.x, rules.cellSize.y});
  }
  return slots;
}

Slots SlotsFor(Boxes boxes, const LayoutRules& rules, Vec2 room) {
  switch (rules.flow) {
    case Flow::Row: return RowSlots(boxes, rules, room);
    case Flow::Column: return ColumnSlots(boxes, rules, room);
    case Flow::Grid: return GridSlots(boxes.size(), rules, room);
    case Flow::Stack: break;
  }
  return StackSlots(boxes, rules, room);
}

Vec2 SizeFor(Boxes boxes, const LayoutRules& rules, float width) {
  // `std::ranges::max` below must not get an empty range.
  if (boxes.empty()) return Vec2(0);
  if (rules.flow == Flow::Grid) return GridSize(boxes.size(), rules, width);

  const std::vector<float> widths = WishedWidths(boxes);
  const float wide = rules.flow == Flow::Row ? LengthNeeded(boxes, widths, rules.gap.x) : std::ranges::max(widths);
  if (width == kUnlimited) return {wide, 0};

  const std::vector<float> heights = WishedHeights(boxes, rules, width);
  return {wide, rules.flow == Flow::Column ? LengthNeeded(boxes, heights, rules.gap.y) : std::ranges::max(heights)};
}

}  // namespace

float AlignedStart(Align align, float room, float length) {
  if (align == Align::Start) return 0;
  // Stretch is treated like Center, so a stretched box that its largest size stops short sits in
  // the middle: 120 in a room of 200 starts at 40.
  return align == Align::End ? room - length : (room - length) / 2;
}

float WidthWithin(const Box& box, float room, Align align) {
  if (!box.fits(kHorizontal)) return box.PreferredWidth();
  return std::min(room, align == Align::Stretch ? box.hints().maxSize.x : box.PreferredWidth());
}

float HeightWithin(const Box& box, Vec2 room, Align align) {
  if (!box.fits(kVertical)) return box.PreferredHeight(room.x);
  return std::min(room.y, align == Align::Stretch ? box.hints().maxSize.y : box.PreferredHeight(room.x));
}

LayoutRules& Layout::EditRules() {
  // The box is told before the caller writes, so take the reference anew for each edit; writing
  // through one kept from earlier tells the box nothing.
  box().ContentChanged();
  return m_rules;
}

std::vector<Box*> Layout::Members() const {
  std::vector<Box*> members;
  for (const Node* child : node()->children()) {
    Box* box = child->activeSelf() ? child->Get<Box>() : nullptr;
    if (box && !box->hints().floating) members.push_back(box);
  }
  return members;
}

Vec2 Layout::Measure(float width) const {
  const Vec2 padding = m_rules.padding.total();
  return SizeFor(Members(), m_rules, width - padding.x) + padding;
}

void Layout::Arrange(const Rect& rect) const {
  const Rect room = m_rules.padding.Shrink(rect);
  const std::vector<Box*> members = Members();
  const Slots slots = SlotsFor(members, m_rules, room.size());
  for (size_t i = 0; i < members.size(); ++i) {
    // Slots count down from the top, but a box is placed by its lower edge: in a room from 0 to
    // 300, a slot at 20 with a height of 50 goes to 300 - 70 = 230.
    members[i]->Place({room.x + slots[i].x, room.max().y - slots[i].max().y, slots[i].width, slots[i].height});
  }
}

}  // namespace orvane::inline engine::ui
