/*
 * Works out the rectangles of UI nodes from their anchors, their own size and their content. A
 * setter goes through WishChanged, where Refresh passes a new rectangle down the tree at once,
 * while MarkDirty puts the box in the LayoutQueue. Fitting to content and placing children wait
 * for Arrange, which the queue calls in the layout phase and LayoutNow calls directly.
 */
#include "engine/ui/box.h"

#include "core/lists.h"
#include "core/per_app.h"
#include "engine/scene/app.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// The boxes whose layout is out of date, so that the others cost nothing.
class LayoutQueue : public Tracked {
 public:
  LayoutQueue() { App::Current().AddHook(FramePhase::kLayout, {this, &LayoutQueue::Settle}); }

  void Add(Box& box) {
    if (!std::exchange(box.m_queued, true)) m_waiting.push_back({&box, Depth(*box.node())});
  }

  void Settle() {
    // Arranging may queue further boxes, so batches are taken until none is left.
    while (!m_waiting.empty()) {
      std::vector<Entry> batch = std::exchange(m_waiting, {});
      // Parents come first, because they may set the size of their children. A child that its
      // parent has already arranged is then found clean.
      StableSortBy(batch, [](const Entry& entry) { return entry.depth; });
      for (const Entry& entry : batch) {
        if (!entry.box) continue;
        if (entry.box->m_dirty && entry.box->active()) entry.box->Arrange(false);
        // Cleared after Arrange, so that a box that marks itself dirty while it is fitted is not
        // queued again for that.
        entry.box->m_queued = false;
      }
    }
  }

 private:
  struct Entry {
    Ref<Box> box;
    int depth = 0;
  };

  static int Depth(const Node& node) { return node.parent() ? Depth(*node.parent()) + 1 : 0; }

  std::vector<Entry> m_waiting;
};

namespace {

PerApp<LayoutQueue> s_layoutQueue;

const Layout* EnabledLayout(const Node& node) {
  const Layout* layout = node.Get<Layout>();
  return layout && layout->enabled() ? layout : nullptr;
}

}  // namespace

void SettleLayout() { s_layoutQueue->Settle(); }

Box& Box::Of(Node& node) {
  if (Box* box = node.Get<Box>()) return *box;
  Box* box = node.Add<Box>();
  // Gives the new box its rectangle right away: with a size of 100 and a central pivot, x and y
  // run from -50 to 50.
  box->WishChanged();
  return *box;
}

void Box::OnEnabled() {
  Refresh();
  // MarkDirty does not queue an inactive box, so what it missed is made up for here.
  if (m_dirty) s_layoutQueue->Add(*this);
}

void Box::OnParentChanged(Keep kept) {
  // The node has kept its place in the world, so the new anchor point is taken over without moving
  // it. Otherwise Refresh moves the node to keep its anchored position.
  if (kept == Keep::kWorld) m_anchorPoint = AnchorPoint();
  WishChanged();
}

Box* Box::parentBox() const { return node()->parent() ? node()->parent()->Get<Box>() : nullptr; }

Rect Box::parentRect() const {
  const Box* parent = parentBox();
  return parent ? parent->m_rect : Rect();
}

Vec2 Box::AnchorPoint() const {
  const Rect parent = parentRect();
  // With anchors at 0 and 1 and a pivot of 0.5, this is the middle of the parent.
  return parent.min() + parent.size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void Box::SetSize(Vec2 size) {
  SetLength(kHorizontal, size.x);
  SetLength(kVertical, size.y);
}

void Box::SetLength(Direction axis, float length) {
  // In a parent 400 wide with anchors at 0.25 and 0.75, a length of 250 leaves an extent of 250 -
  // 200 = 50.
  const float extent = length - parentRect().size()[axis] * (m_anchorMax - m_anchorMin)[axis];
  if (!m_fit[axis] && extent == m_extent[axis]) return;
  m_fit[axis] = false;
  m_extent[axis] = extent;
  WishChanged();
}

void Box::SetAnchoredPosition(Vec2 position) {
  node()->SetLocalPosition(Vec3(m_anchorPoint + position, node()->localPosition().z));
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
  if (min == m_anchorMin && max == m_anchorMax) return;
  m_anchorMin = min;
  m_anchorMax = max;
  WishChanged();
}

void Box::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  WishChanged();
}

void Box::AnchorAt(Vec2 point, Vec2 offset) {
  // The anchors are about to meet, so the stretched part moves into the extent and the size stays:
  // 400 of parent with an extent of -20 becomes 380.
  m_extent += parentRect().size() * (m_anchorMax - m_anchorMin);
  m_anchorMin = m_anchorMax = m_pivot = point;
  Float();
  WishChanged();
  // Must follow WishChanged, which brings m_anchorPoint up to date.
  SetAnchoredPosition(offset);
}

void Box::Fill(Insets insets) {
  Fill(kHorizontal, insets);
  Fill(kVertical, insets);
}

void Box::Fill(Direction axis, Insets insets) {
  m_anchorMin[axis] = 0;
  m_anchorMax[axis] = 1;
  m_extent[axis] = -insets.total()[axis];
  m_fit[axis] = false;
  Float();
  WishChanged();

  Vec2 position = anchoredPosition();
  // With insets of 10 left and 30 right and a central pivot, the extent is -40 and the position 10
  // - 20 = -10. In a parent 400 wide the box then runs from 10 to 370.
  position[axis] = Vec2(insets.left, insets.bottom)[axis] + m_extent[axis] * m_pivot[axis];
  SetAnchoredPosition(position);
}

void Box::SetFit(Direction axis, bool fit) {
  if (std::exchange(m_fit[axis], fit) != fit) WishChanged();
}

LayoutHints& Box::EditHints() {
  // The marks are set before the caller writes to the hints, so the reference should not be kept
  // for changes after the layout has settled.
  WishChanged();
  // The hints may take the box into the parent's layout or out of it.
  if (Box* parent = parentBox()) parent->ContentChanged();
  return m_hints;
}

void Box::Float() {
  if (std::exchange(m_hints.floating, true)) return;
  if (Box* parent = parentBox()) parent->ContentChanged();
}

std::array<Vec3, 4> Box::WorldCorners() const {
  const auto corner = [this](Vec2 point) { return node()->ToWorld(Vec3(m_rect.min() + size() * point, 0)); };
  return {corner(kBottomLeft), corner(kTopLeft), corner(kTopRight), corner(kBottomRight)};
}

Vec2 Box::MeasureContent(float width) const {
  if (const Layout* layout = EnabledLayout(*node())) return layout->Measure(width);
  const Graphic* graphic = Get<Graphic>();
  return graphic ? graphic->Measure(width) : Vec2(0);
}

float Box::PreferredWidth() const {
  if (!m_fit[kHorizontal]) return m_extent.x;
  if (!m_preferredWidth) m_preferredWidth = MeasureContent(kUnlimited).x;
  // The lower limit is applied last, so it wins where the two conflict.
  return std::max(std::min(*m_preferredWidth, m_hints.maxSize.x), m_hints.minSize.x);
}

float Box::PreferredHeight(float width) const {
  if (!m_fit[kVertical]) return m_extent.y;
  // Remembers one width at a time; asking about another measures again.
  if (!m_preferredHeight || m_preferredHeight->x != width) m_preferredHeight = Vec2(width, MeasureContent(width).y);
  return std::max(std::min(m_preferredHeight->y, m_hints.maxSize.y), m_hints.minSize.y);
}

void Box::Place(const Rect& slot) {
  // Set before Refresh, which prefers it to the size from the anchors. It holds until WishChanged
  // drops it.
  m_placedSize = slot.size();
  Refresh();
  node()->SetLocalPosition(Vec3(slot.min() + slot.size() * m_pivot, node()->localPosition().z));
}

void Box::Refresh() {
  const Vec2 anchorPoint = AnchorPoint();
  if (anchorPoint != m_anchorPoint) {
    // Read while the old anchor point still stands, so that the node can be moved by as much as
    // the anchors moved.
    const Vec2 position = anchoredPosition();
    m_anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }

  const Vec2 anchored = parentRect().size() * (m_anchorMax - m_anchorMin) + m_extent;
  // Insets wider than the parent would give a negative size: 30 of parent with an extent of -40
  // becomes 0, not -10.
  const Vec2 size = glm::max(m_placedSize.value_or(anchored), Vec2(0));
  const Rect rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
  // Children depend on this rectangle alone, in this node's own coordinates, so the walk down ends
  // where it has not changed.
  if (std::exchange(m_rect, rect) == rect) return;

  node()->NoteReachChanged();
  MarkDirty();
  for (const Node* child : node()->children()) {
    if (Box* box = child->Get<Box>()) box->Refresh();
  }
}

void Box::MarkDirty() {
  m_dirty = true;
  // The climb ends at the first box already marked, so repeated changes in one subtree do not each
  // walk to the root.
  for (Box* above = parentBox(); above && !above->m_dirtyBelow; above = above->parentBox()) above->m_dirtyBelow = true;
  if (active()) s_layoutQueue->Add(*this);
}

void Box::ContentChanged() {
  m_preferredWidth.reset();
  m_preferredHeight.reset();
  MarkDirty();
  // A box of fixed size keeps its place whatever its content does, so the news stops there.
  const bool matters = (m_fit[kHorizontal] || m_fit[kVertical]) && activeSelf();
  if (Box* parent = matters ? parentBox() : nullptr) parent->ContentChanged();
}

void Box::WishChanged() {
  m_placedSize.reset();
  Refresh();
  MarkDirty();
  // A floating box takes no room in its parent's layout, so a bar's fill can slide without placing its neighbours
  // again, which would undo their own moves.
  if (Box* parent = m_hints.floating ? nullptr : parentBox()) parent->ContentChanged();
}

void Box::FitToContent() {
  // Width comes first, since the height of wrapped content depends on it; Refresh makes width()
  // current for the second step.
  if (m_fit[kHorizontal] && !stretches(kHorizontal)) {
    m_extent.x = PreferredWidth();
    Refresh();
  }
  if (m_fit[kVertical] && !stretches(kVertical)) {
    m_extent.y = PreferredHeight(width());
    Refresh();
  }
}

void Box::Arrange(bool wholeTree) {
  if (m_dirty) {
    // A box placed by a layout keeps the size it was given.
    if (!m_placedSize) FitToContent();
    if (const Layout* layout = EnabledLayout(*node())) layout->Arrange(m_rect);
    // Cleared last, because fitting the box may have marked it again.
    m_dirty = false;
  }
  if (!wholeTree) {
    for (const Node* child : node()->children()) {
      Box* box = child->activeSelf() ? child->Get<Box>() : nullptr;
      if (box && box->m_dirty) box->Arrange(false);
    }
    return;
  }
  // Cleared first, so that a box that becomes dirty meanwhile marks the way down again. An inactive child keeps what
  // waits below it for a later call.
  m_dirtyBelow = false;
  for (const Node* child : node()->children()) {
    Box* box = child->Get<Box>();
    if (!box || !(box->m_dirty || box->m_dirtyBelow)) continue;
    if (child->activeSelf()) box->Arrange(true);
    // Asked after the child's turn, so that one that is inactive, or dirty again, can still be
    // found later.
    if (box->m_dirty || box->m_dirtyBelow) m_dirtyBelow = true;
  }
}

void Box::LayoutNow() {
  std::vector<Box*> above;
  for (Box* box = parentBox(); box; box = box->parentBox()) above.push_back(box);
  // From the outermost inwards, since each box above may decide the size of the next.
  for (auto box = above.rbegin(); box != above.rend(); ++box) {
    if ((*box)->m_dirty) (*box)->Arrange(false);
  }
  Arrange(true);
}

}  // namespace orvane::inline engine::ui
