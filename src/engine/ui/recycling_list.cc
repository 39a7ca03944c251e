/*
 * Shows a long run of items with cells only for the lines in view and at times one line next to
 * them. Scrolling, refilling and jumping lead to a fill, which places the visible lines, binds
 * missing cells through `getCell` and gives back those that left. A line not yet measured counts
 * as long as the first measured one, so positions are estimates that measuring corrects.
 * `m_shifts` holds the sums of these corrections and must be cut back when a measured length
 * changes.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace orvane::inline engine::ui {
namespace {

/// Stands for the length of lines until one has been measured.
constexpr float kGuessedLineLength = 100;
/// Keeps empty cells from making the list fetch every item.
constexpr float kShortestLine = 1;
/// Each round measures the lines that came into view, and so corrects the place to jump to.
constexpr int kJumpRounds = 6;
/// How far the view may lie from the content's origin. Within it, a cell's world matrix is worked out exactly to a
/// small fraction of a thousandth of a pixel, and the origin moves seldom, which walks the cells in view once.
constexpr float kFarFromOrigin = 512;

void ShowItem(const Node& cell, int index) {
  // Works on a copy, since `SetItem` may change the components of the cell during the loop.
  for (Component* component : std::vector(cell.components())) {
    if (auto* listCell = dynamic_cast<ListCell*>(component)) Guarded([&] { listCell->SetItem(index); });
  }
}

}  // namespace

Node* RecyclingList::TakeCell(const TemplatePtr& source) {
  std::erase(m_spares, nullptr);
  const auto spare = std::ranges::find_if(m_spares, [&](const Ref<Node>& cell) { return cell->source() == source; });
  if (spare == m_spares.end()) return Instantiate(source, content().node());
  Node* cell = spare->Get();
  m_spares.erase(spare);
  return cell;
}

void RecyclingList::SetCount(int count) {
  const bool shrinks = count < m_count;
  m_count = std::max(count, 0);
  ReturnCellsOutside(0, m_count);
  m_lineLengths.erase(m_lineLengths.lower_bound(lineCount()), m_lineLengths.end());
  // One entry more than there are lines may stay, because each entry sums only the lines before
  // it; the last one gives the end of the content.
  m_shifts.resize(std::min(m_shifts.size(), static_cast<size_t>(lineCount()) + 1));
  ResizeContent();
  // Only ever moves back towards the start: if the largest offset drops to 100 while the view is
  // at 250, it moves by -150.
  if (shrinks) MoveBy(std::min(maxOffset() - offset(), 0.0f));
  content().ContentChanged();
}

void RecyclingList::Clear() {
  SetCount(0);
  SetOriginFromStart(0);
  // The shifts are differences from the usual length, so it may be forgotten only now that
  // `SetCount` has cut them down to the leading 0.
  m_usualLength.reset();
  m_wantedLine.reset();
  ScrollToStart();
}

void RecyclingList::Refill(int firstIndex) {
  ReturnCellsOutside(0, 0);
  ScrollToIndex(firstIndex);
}

void RecyclingList::Refresh() {
  // `SetItem` may change the list, so this walks a copy and skips cells that no longer show their
  // index.
  for (const auto& [index, cell] : std::map(m_cells)) {
    if (cell && CellAt(index) == cell) ShowItem(*cell, index);
  }
  OnViewChanged();
}

void RecyclingList::ScrollToIndex(int index) {
  m_wantedLine = std::max(index, 0) / lanes;
  OnViewChanged();
}

void RecyclingList::ScrollToEnd() {
  m_wantedLine = lineCount();
  OnViewChanged();
}

int RecyclingList::firstIndex() const {
  // The map is ordered by index, and a line ahead that lies before the view would otherwise come
  // first.
  const auto first =
      std::ranges::find_if(m_cells, [this](const auto& entry) { return entry.first / lanes != m_lineAhead; });
  return first == m_cells.end() ? 0 : first->first;
}

Node* RecyclingList::CellAt(int index) const {
  const auto found = m_cells.find(index);
  return found == m_cells.end() ? nullptr : found->second.Get();
}

float RecyclingList::LineLength(int line) const {
  const auto found = m_lineLengths.find(line);
  return found == m_lineLengths.end() ? m_usualLength.value_or(kGuessedLineLength) : found->second;
}

float RecyclingList::LineStart(int line) const {
  const float usual = m_usualLength.value_or(kGuessedLineLength);
  const float start =
      (axis() == kVertical ? padding.top : padding.left) + static_cast<float>(line) * (usual + gap[axis()]);
  return start + ShiftBefore(line);
}

float RecyclingList::ShiftBefore(int line) const {
  if (m_shifts.empty()) m_shifts.push_back(0);
  const float usual = m_usualLength.value_or(kGuessedLineLength);
  auto measured = m_lineLengths.lower_bound(static_cast<int>(m_shifts.size()) - 1);
  while (static_cast<int>(m_shifts.size()) <= line) {
    const int before = static_cast<int>(m_shifts.size()) - 1;
    float shift = m_shifts.back();
    if (measured != m_lineLengths.end() && measured->first == before) shift += (measured++)->second - usual;
    m_shifts.push_back(shift);
  }
  return m_shifts[std::max(line, 0)];
}

int RecyclingList::LineAt(float position) const {
  int low = 0;
  for (int high = lineCount() - 1; low < high;) {
    // Rounds up, or `low = middle` would not advance once two lines are left: for 3 and 4 the
    // middle must be 4. The search ends at the last line that starts at or before the position, or
    // at 0.
    const int middle = (low + high + 1) / 2;
    if (LineStart(middle) <= position) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

float RecyclingList::LaneWidth() const {
  const Direction across = Across(axis());
  // Lanes have one gap fewer than their number, so one is lent and taken off again: 320 wide with
  // 3 lanes and gaps of 10 gives 330 / 3 - 10 = 100.
  return ((box().size() - padding.total())[across] + gap[across]) / static_cast<float>(lanes) - gap[across];
}

Vec2 RecyclingList::CellSize(const Box& cell) const {
  if (axis() == kVertical) {
    const float width = WidthWithin(cell, LaneWidth(), Align::Stretch);
    return {width, cell.PreferredHeight(width)};
  }
  return {cell.PreferredWidth(), HeightWithin(cell, {cell.PreferredWidth(), LaneWidth()}, Align::Stretch)};
}

void RecyclingList::OnViewChanged() {
  // Cells must be awake to hear `SetItem`, and one that changes the list from there must not pull it from under us.
  if (!active() || m_filling) return content().ContentChanged();
  m_filling = true;
  Guarded([this] { FillView(); });
  m_filling = false;
}

void RecyclingList::FillView() {
  // The lane width is read from the size of the box, which must be up to date first.
  box().LayoutNow();
  ResizeContent();
  if (m_wantedLine) {
    JumpToWantedLine();
  } else {
    if (offset() != m_placedOffset) m_towardsEnd = offset() > m_placedOffset;
    const int boundBefore = m_bound;
    PlaceVisibleLines();
    if (m_bound == boundBefore) PrepareCellAhead();
  }
  // Read after placing, which may itself move the content; that correction must not pass for
  // scrolling in the next fill.
  m_placedOffset = offset();
}

void RecyclingList::JumpToWantedLine() {
  // The wish is cleared before any cell is bound, so that a new one made from `SetItem` survives
  // for a later fill.
  const int line = std::min(*std::exchange(m_wantedLine, std::nullopt), lineCount());
  m_towardsEnd.reset();
  const auto target = [&] {
    return std::min(line == lineCount() ? kUnlimited : LineStart(line) - LineStart(0), maxOffset());
  };
  for (int round = 0; round < kJumpRounds; ++round) {
    ScrollTo(target());
    PlaceVisibleLines();
    if (std::abs(offset() - target()) < kShortestLine) return;
  }
}

void RecyclingList::KeepOriginNearView() {
  if (offset() < kFarFromOrigin) return SetOriginFromStart(0);
  // An origin at 600 stays while the view is at 1000 and follows once it reaches 1112.
  if (std::abs(offset() - originFromStart()) >= kFarFromOrigin) SetOriginFromStart(offset());
}

void RecyclingList::PlaceVisibleLines() {
  KeepOriginNearView();
  const int firstBefore = firstIndex() / lanes;
  const int first = LineAt(offset());
  // A line ahead before the view is kept while it is still next to it.
  ReturnCellsOutside((m_lineAhead == first - 1 ? first - 1 : first) * lanes, m_count);

  int line = first;
  // The first line is measured even if the view has no length. The start is asked again for each
  // line, because measuring one moves those after it.
  for (; line < lineCount() && (line == first || LineStart(line) < offset() + viewLength()); ++line) {
    const float lengthBefore = LineLength(line);
    MeasureLine(line);
    // A wrong guess about a line that comes in from the start must not shift what the player is looking at.
    if (line < firstBefore && offset() > 0) MoveBy(LineLength(line) - lengthBefore);
  }
  // Lines that were shorter than guessed leave room for more before them.
  if (LineAt(offset()) < first) return PlaceVisibleLines();
  m_lineAhead = LineAhead(first, line);
  const int keptBegin = m_lineAhead && *m_lineAhead < first ? *m_lineAhead : first;
  const int keptEnd = m_lineAhead && *m_lineAhead >= line ? *m_lineAhead + 1 : line;
  ReturnCellsOutside(keptBegin * lanes, keptEnd * lanes);

  // Must come before placing, which reckons from the edges of the content's rectangle.
  ResizeContent();
  for (int placed = first; placed < line; ++placed) PlaceLine(placed, LineStart(placed));
  if (m_lineAhead) PlaceLine(*m_lineAhead, LineStart(*m_lineAhead));
}

std::optional<int> RecyclingList::LineAhead(int first, int end) const {
  if (!m_towardsEnd) return std::nullopt;
  const int line = *m_towardsEnd ? end : first - 1;
  if (line < 0 || line >= lineCount()) return std::nullopt;
  return line;
}

void RecyclingList::PrepareCellAhead() {
  if (!m_lineAhead) return;
  const int line = *m_lineAhead;
  for (int index = line * lanes; index < std::min((line + 1) * lanes, m_count); ++index) {
    if (CellAt(index)) continue;
    Node* cell = ObtainCell(index);
    if (!cell) return;
    PlaceLine(line, LineStart(line));
    // A label shapes its text when it is first measured or drawn. Done now, the frame that brings the cell into view
    // does not pay for it.
    Box::Of(*cell).LayoutNow();
    for (const Label* label : cell->FindAllBelow<Label>()) label->layout();
    return;
  }
}

void RecyclingList::MeasureLine(int line) {
  float length = kShortestLine;
  for (int index = line * lanes; index < std::min((line + 1) * lanes, m_count); ++index) {
    if (Node* cell = ObtainCell(index)) length = std::max(length, CellSize(Box::Of(*cell))[axis()]);
  }
  const auto [known, isNew] = m_lineLengths.try_emplace(line, length);
  if (!isNew && known->second == length) return;
  known->second = length;
  if (!m_usualLength) m_usualLength = length;
  m_shifts.resize(std::min(m_shifts.size(), static_cast<size_t>(line) + 1));
}

void RecyclingList::PlaceLine(int line, float start) {
  const Direction across = Across(axis());
  const Rect& area = content().rect();
  for (int lane = 0; lane < lanes; ++lane) {
    Node* cell = CellAt(line * lanes + lane);
    if (!cell) continue;
    Box& cellBox = Box::Of(*cell);
    const Vec2 size = CellSize(cellBox);
    // Both coordinates get the start, and the one across the list is then overwritten, which
    // serves either axis.
    Vec2 fromTopLeft(start);
    fromTopLeft[across] = Vec2(padding.left, padding.top)[across] +
                          static_cast<float>(lane) * (LaneWidth() + gap[across]) +
                          AlignedStart(Align::Center, LaneWidth(), size[across]);
    cellBox.Place({area.x + fromTopLeft.x, area.max().y - fromTopLeft.y - size.y, size.x, size.y});
  }
}

Node* RecyclingList::ObtainCell(int index) {
  if (Node* cell = CellAt(index)) return cell;
  Node* cell = getCell(index);
  if (!cell) return nullptr;
  // Entered before the cell wakes and gets its item, so that calls into the list from there
  // already find it.
  m_cells[index] = cell;
  cell->SetParent(content().node());
  cell->SetLocalScale(1);
  cell->SetActive(true);
  ShowItem(*cell, index);
  ++m_bound;
  // Looked up again, because `SetItem` may have made the list give this cell back; the answer is
  // then null.
  return CellAt(index);
}

void RecyclingList::ReturnCellsOutside(int begin, int end) {
  // Cells are handed back only after the map has been cleared of them, since `returnCell` or a
  // cell being switched off may call into the list.
  std::vector<Ref<Node>> leaving;
  std::erase_if(m_cells, [&](const auto& entry) {
    const bool outside = entry.first < begin || entry.first >= end;
    if (outside && entry.second) leaving.push_back(entry.second);
    return outside;
  });
  for (const Ref<Node>& cell : leaving) {
    if (returnCell) {
      returnCell(*cell);
    } else {
      cell->SetActive(false);
      m_spares.push_back(cell);
    }
  }
}

void RecyclingList::ResizeContent() {
  const float endPadding = axis() == kVertical ? padding.bottom : padding.right;
  // The start of the line past the last includes a gap that nothing follows. Three lines of 50
  // with gaps of 10 and a padding of 20 at both ends give 200 - 10 + 20 = 210.
  SetContentLength(m_count == 0 ? 0 : LineStart(lineCount()) - gap[axis()] + endPadding);
}

}  // namespace orvane::inline engine::ui
