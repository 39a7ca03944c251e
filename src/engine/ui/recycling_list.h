#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace orvane::inline engine::ui {

/// A component on the root of a cell, which shows the item of an index.
class ListCell {
 public:
  virtual ~ListCell() = default;
  virtual void SetItem(int index) = 0;
};

/// A scroll view over any number of items, with cells only for those in view. Cells may differ in template and in
/// length; one without a size of its own across the list is stretched. While it scrolls, the line that comes next gets
/// its cells ahead of time, one in each frame that has nothing else to do, so that no frame fills a whole line.
///
///     m_list->SetCount(Count(m_rows));
///     m_list->Refill();
class RecyclingList : public ScrollView {
 public:
  /// Called for every placement, before the cell's `SetItem`. It may answer with `TakeCell`, or from another pool.
  Callback<Node*(int index)> getCell;
  /// Gets the cells that leave the view. Unset, the list keeps them for `TakeCell`.
  Callback<void(Node& cell)> returnCell;
  /// Above 1 the list is a grid: so many cells share a row, or a column if it scrolls sideways.
  int lanes = 1;
  Vec2 gap{0};
  Insets padding;

  /// A spare copy of the template, or a new one.
  Node* TakeCell(const TemplatePtr& source);

  int count() const { return m_count; }
  /// The cells in view keep what they show; missing ones are added before the frame is drawn.
  void SetCount(int count);
  /// Gives back every cell, and leaves the list empty and at its start.
  void Clear();
  /// Gets all cells anew, with `firstIndex` at the start of the view if the end allows.
  void Refill(int firstIndex = 0);
  /// Calls `SetItem` again on the cells in view, and on those of the line ahead.
  void Refresh();
  void ScrollToIndex(int index);
  void ScrollToEnd() override;

  /// Of the first cell in view.
  int firstIndex() const;
  /// None for an item out of view, unless it is on the line that comes next.
  Node* CellAt(int index) const;

 private:
  void OnViewChanged() override;

  int lineCount() const { return (m_count + lanes - 1) / lanes; }
  float LineLength(int line) const;
  float LineStart(int line) const;
  float ShiftBefore(int line) const;
  int LineAt(float position) const;
  float LaneWidth() const;
  Vec2 CellSize(const Box& cell) const;

  void FillView();
  /// Puts the content's origin at its start while the view is near that, and else near the view, so that no number in
  /// the world matrices of the cells is large: the float sums of a large one would move them by fractions of a pixel.
  void KeepOriginNearView();
  void JumpToWantedLine();
  void PlaceVisibleLines();
  void MeasureLine(int line);
  void PlaceLine(int line, float start);
  /// The line next to the view in the direction of scrolling, if there is one.
  std::optional<int> LineAhead(int first, int end) const;
  void PrepareCellAhead();
  Node* ObtainCell(int index);
  void ReturnCellsOutside(int begin, int end);
  void ResizeContent();

  int m_count = 0;
  std::map<int, Ref<Node>> m_cells;
  std::vector<Ref<Node>> m_spares;
  /// Of the lines that have been in view; the others are taken to be like the first of those.
  std::map<int, float> m_lineLengths;
  std::optional<float> m_usualLength;
  /// By line, how much the measured lines before it differ from the usual length in all, as far as it has been added
  /// up. Without it, finding a line far down a long list would add up every line above it, several times a frame.
  mutable std::vector<float> m_shifts;
  /// Where to go as soon as the list is active. One past the last line stands for the end.
  std::optional<int> m_wantedLine;
  /// Cells of this line are kept, though out of view, for as long as it is the line ahead.
  std::optional<int> m_lineAhead;
  /// Which way the view last moved, and none since a jump.
  std::optional<bool> m_towardsEnd;
  /// Where the view was when the cells were last placed, to tell which way it scrolls.
  float m_placedOffset = 0;
  /// Of all that the list has bound, to tell a frame that bound none.
  int m_bound = 0;
  bool m_filling = false;
};

}  // namespace orvane::inline engine::ui
