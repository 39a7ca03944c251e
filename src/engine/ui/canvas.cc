#include "engine/ui/canvas.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "core/per_app.h"
#include "engine/animation/particles.h"
#include "engine/render/batcher.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/reach.h"

namespace orvane::inline engine::ui {
namespace {

/// What a component of one type is to drawing a tree.
enum class Role : uint8_t { Other, Canvas, Particles, Mask, Widget };
// Comparing types and casting in vain cost more than the rest of the walk, so each type is looked at once. It is known
// by the address of its type_info; should a type have two, it is merely looked at twice.
using Roles = std::unordered_map<const std::type_info*, Role>;

/// The canvases of an App, kept fitted to the screen.
class CanvasList : public Tracked {
 public:
  std::vector<Canvas*> canvases;
  Roles roles;

  CanvasList() { App::Current().AddHook(FramePhase::kLayout, {this, &CanvasList::Fit}); }

 private:
  void Fit() {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    SettleLayout();
  }
};

/// What a smoothed edge, a shadow's blur and a glyph snapped to a pixel may add to a reach.
constexpr float kEdgePixels = 4;
/// Far enough in front of an overlay for any node that is turned out of its plane.
constexpr float kOverlayEyeDistance = 1000;
constexpr float kFlattened = 1e-6f;

PerApp<CanvasList> s_canvasList;

const Camera* ViewerOf(const Node& node) {
  const Canvas* canvas = node.FindAbove<Canvas>();
  return canvas ? canvas->viewer() : nullptr;
}

/// What else drawing a node needs of its components, found in the walk that finds its widgets.
struct NodeParts {
  bool isCanvas = false;
  const ParticleSystem* particles = nullptr;
  const Mask* mask = nullptr;
};

Role RoleOf(Roles& roles, const Component& component) {
  const std::type_info& type = typeid(component);
  const auto [known, isNew] = roles.try_emplace(&type);
  if (!isNew) return known->second;
  if (type == typeid(Canvas)) return known->second = Role::Canvas;
  if (type == typeid(ParticleSystem)) return known->second = Role::Particles;
  if (type == typeid(Mask)) return known->second = Role::Mask;
  return known->second = dynamic_cast<const Widget*>(&component) ? Role::Widget : Role::Other;
}

// Appends them, so that a walk of the tree can keep those of every level in one list. Each node's components are walked
// once a frame: looking for each other part on its own walked them three times more.
NodeParts AddEnabledWidgets(Roles& roles, const Node& node, std::vector<const Widget*>& widgets) {
  NodeParts parts;
  for (const Component* component : node.components()) {
    switch (RoleOf(roles, *component)) {
      case Role::Other: break;
      case Role::Canvas: parts.isCanvas = true; break;
      case Role::Particles:
        if (!parts.particles) parts.particles = static_cast<const ParticleSystem*>(component);
        break;
      case Role::Mask:
        if (!parts.mask) parts.mask = static_cast<const Mask*>(component);
        [[fallthrough]];
      case Role::Widget:
        if (component->activeAndEnabled()) widgets.push_back(static_cast<const Widget*>(component));
        break;
    }
  }
  return parts;
}

Shading ShadingBelow(Roles& roles, const Node* node) {
  if (!node) return {};
  Shading shading = ShadingBelow(roles, node->parent());
  std::vector<const Widget*> widgets;
  AddEnabledWidgets(roles, *node, widgets);
  for (const Widget* widget : widgets) widget->Shade(shading);
  return shading;
}

/// Whether the clips hide all of a child and all below it, which then need not be walked. Off the view of a long
/// list, that is most of its cells.
bool HiddenByClips(const DrawList& list, const Mat4& placedAt, const Node& child) {
  if (!list.clipping()) return false;
  const std::optional<Rect> reach = ReachOf(child);
  return reach && list.ClipsAway(*reach, placedAt * child.localMatrix(), kEdgePixels);
}

/// Fewer triangles than this are drawn again sooner than kept and looked for: the cost is in the walk of a large
/// subtree, not in a small one.
constexpr uint32_t kFewestKeptPieces = 8;

/// A subtree as a canvas drew it, and all that this depended on beside what is on and below its node.
struct KeptSubtree {
  const Node* node = nullptr;
  /// The scene's number of the draw that drew it. It holds while the node's look stamp is below it.
  uint64_t drawNumber = 0;
  uint64_t pagesVersion = 0;
  Mat4 placedAt{1};
  Shading shading;
  uint32_t firstClipLine = 0;
  uint32_t clipLineCount = 0;
  DrawRecording::Mark from;
  DrawRecording::Mark to;
  /// The kept subtrees below it come just before it, from this one on.
  uint32_t firstBelow = 0;
  /// Nothing of it lay out of sight or under a clip, unrecorded, where a move could bring it into view.
  bool whole = true;
  /// No group on its node or below fades what lies below it: all of it was drawn under the fade it was given, and under
  /// another it can be given again faded by that one.
  bool fadesAlike = true;
};

/// All that a canvas drew in one draw, and the view and list it drew them for, which all of it depends on.
struct CanvasDrawing {
  DrawRecording recording;
  /// In the order in which their walks ended.
  std::vector<KeptSubtree> subtrees;
  std::vector<Vec3> clipLines;
  std::unordered_map<const Node*, uint32_t> byNode;
  const Camera* camera = nullptr;
  Vec2 targetSize{0};
  Mat4 toClip{1};
  bool snapToPixels = false;

  void Clear() {
    recording.Clear();
    subtrees.clear();
    clipLines.clear();
    byNode.clear();
  }

  bool SameViewAs(const CanvasDrawing& other) const {
    return camera == other.camera && targetSize == other.targetSize && toClip == other.toClip &&
           snapToPixels == other.snapToPixels;
  }

  /// Where the clip lines lie among `clipLines`; the same as the last subtree's, most of the time.
  std::pair<uint32_t, uint32_t> AddClipLines(std::span<const Vec3> lines) {
    if (!subtrees.empty()) {
      const KeptSubtree& last = subtrees.back();
      if (std::ranges::equal(lines, std::span(clipLines).subspan(last.firstClipLine, last.clipLineCount)))
        return {last.firstClipLine, last.clipLineCount};
    }
    const auto first = static_cast<uint32_t>(clipLines.size());
    clipLines.insert(clipLines.end(), lines.begin(), lines.end());
    return {first, static_cast<uint32_t>(lines.size())};
  }

  std::span<const Vec3> ClipLinesOf(const KeptSubtree& kept) const {
    return std::span(clipLines).subspan(kept.firstClipLine, kept.clipLineCount);
  }
};

/// One draw of a canvas's tree.
struct Walk {
  DrawList& list;
  Roles& roles;
  Batcher& batcher;
  /// The last draw, where it was for the same view.
  const CanvasDrawing* last;
  CanvasDrawing& now;
  uint64_t drawNumber;
  /// The widgets of the nodes above, and the present node's on top of them while it is drawn, so that a frame makes no
  /// list for each node.
  std::vector<const Widget*> stack;
  /// Counts what was drawn that may look otherwise in the next frame though nothing changes: what follows the clock,
  /// and what was drawn at a new scale.
  uint32_t unsettled = 0;
  /// Counts what lies in the tree unrecorded: nodes that the clips hid whole, which were not walked, and kept subtrees
  /// given again that hold such parts, or parts that the batcher dropped.
  uint32_t unrecorded = 0;
  /// Counts the nodes drawn whose widgets fade what lies below them.
  uint32_t refades = 0;
};

/// Has the batcher record what it takes for as long as it lives.
class RecordingInto {
 public:
  RecordingInto(Batcher& batcher, DrawRecording& recording) : m_batcher(batcher) { batcher.RecordInto(&recording); }
  RecordingInto(const RecordingInto&) = delete;
  RecordingInto& operator=(const RecordingInto&) = delete;
  ~RecordingInto() { m_batcher.RecordInto(nullptr); }

 private:
  Batcher& m_batcher;
};

/// Keeps the batcher from recording for as long as it lives, if `skip`, and then has it record where it did.
class RecordingSkipped {
 public:
  RecordingSkipped(Walk& walk, bool skip) : m_walk(skip ? &walk : nullptr) {
    if (m_walk) m_walk->batcher.RecordInto(nullptr);
  }
  RecordingSkipped(const RecordingSkipped&) = delete;
  RecordingSkipped& operator=(const RecordingSkipped&) = delete;
  ~RecordingSkipped() {
    if (m_walk) m_walk->batcher.RecordInto(&m_walk->now.recording);
  }

 private:
  Walk* m_walk;
};

/// How far a subtree that is given again moved must lie from a clip line across the move, in pixels, then and now.
constexpr float kClearOfClips = 1;
/// What the sums of a node's world matrix may add to a move by whole pixels.
constexpr float kNearlyWhole = 1e-3f;

/// By how many whole pixels of the target what was drawn at `then` now lies elsewhere, if it was only moved, and by so
/// many, in a view that puts edges and baselines on whole pixels: drawn anew it would put them on pixels moved by as
/// many. A turn, a new scale, or a move by a fraction of a pixel, which would snap otherwise, gives nothing.
std::optional<Vec2> WholePixelsMoved(const DrawList& list, Vec2 targetSize, const Mat4& then, const Mat4& now,
                                     const Mat4& warp) {
  if (then == now) return Vec2(0);
  const Mat4& toClip = list.toClip();
  const bool flat = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] == 1;
  if (!list.snapToPixels || !flat || then[0] != now[0] || then[1] != now[1] || then[2] != now[2]) return std::nullopt;
  const Vec4 moved = toClip * (warp * (now[3] - then[3]));
  if (moved.z != 0) return std::nullopt;
  const Vec2 pixels = Vec2(moved) * targetSize / 2.0f;
  Vec2 whole = glm::round(pixels);
  if (std::abs(pixels.x - whole.x) > kNearlyWhole || std::abs(pixels.y - whole.y) > kNearlyWhole) return std::nullopt;
  return whole;
}

/// Whether what was drawn under one fade is, under another, what a fresh draw gives, scaled by the new one. At a fade
/// of 1 a shadow leaves out what the opaque fill in front of it hides, and at 0 nothing is drawn.
bool Refadable(float fade) { return fade > 0 && fade < 1; }

/// Whether the two shade alike but for their fade.
bool SameButFade(const Shading& kept, const Shading& now) {
  Shading unfaded = now;
  unfaded.paint.fade = kept.paint.fade;
  return unfaded == kept;
}

DrawRecording::Mark Shifted(DrawRecording::Mark mark, DrawRecording::Mark from, DrawRecording::Mark to) {
  return {mark.pieces - from.pieces + to.pieces, mark.taken - from.taken + to.taken};
}

/// Gives the batcher what the last draw drew of the node, if that still holds, moved with the node by whole pixels if
/// it was moved so and no clip cuts it, faded otherwise if only its fade changed, and keeps it for the next draw with
/// all that was kept below it.
bool DrawKept(Walk& walk, const Node& node, const Shading& shading) {
  const CanvasDrawing& last = *walk.last;
  const auto found = last.byNode.find(&node);
  if (found == last.byNode.end()) return false;
  const KeptSubtree& kept = last.subtrees[found->second];
  if (node.lookStamp() >= kept.drawNumber || kept.pagesVersion != walk.batcher.textures.pagesVersion() ||
      !SameButFade(kept.shading, shading) || !std::ranges::equal(last.ClipLinesOf(kept), walk.list.clipLines())) {
    return false;
  }
  const float fade = shading.paint.fade;
  const bool refaded = fade != kept.shading.paint.fade;
  if (refaded && !(kept.fadesAlike && Refadable(kept.shading.paint.fade) && Refadable(fade))) return false;
  const Vec2 targetSize = walk.batcher.targetSize();
  const std::optional<Vec2> shift =
      WholePixelsMoved(walk.list, targetSize, kept.placedAt, node.worldMatrix(), shading.warp);
  if (!shift) return false;
  const bool moved = *shift != Vec2(0);
  if (moved && !(kept.whole && last.recording.MovesClearOf(kept.from, kept.to, walk.list.clipLines(), *shift,
                                                           targetSize, kClearOfClips))) {
    return false;
  }

  CanvasDrawing& now = walk.now;
  const DrawRecording::Mark at = now.recording.mark();
  walk.batcher.Replay(last.recording, kept.from, kept.to, *shift, refaded ? std::optional(fade) : std::nullopt);
  const auto firstBelow = static_cast<uint32_t>(now.subtrees.size());
  for (uint32_t i = kept.firstBelow; i <= found->second; ++i) {
    KeptSubtree carried = last.subtrees[i];
    std::tie(carried.firstClipLine, carried.clipLineCount) = now.AddClipLines(last.ClipLinesOf(carried));
    carried.from = Shifted(carried.from, kept.from, at);
    carried.to = Shifted(carried.to, kept.from, at);
    carried.firstBelow = carried.firstBelow - kept.firstBelow + firstBelow;
    // Each has moved with it, and is drawn where it now is. One below a clip of the subtree was cut where that clip
    // lay, and keeps the clip's lines from then, so it is given again only with the whole subtree.
    if (moved) carried.placedAt = carried.node->worldMatrix();
    if (moved && carried.clipLineCount > kept.clipLineCount) carried.drawNumber = 0;
    // Each was drawn under the fade of the whole, as the whole fades alike.
    if (refaded) carried.shading.paint.fade = fade;
    now.subtrees.push_back(carried);
  }
  if (!kept.whole) ++walk.unrecorded;
  // A group inside that fades a part of its own still does so in what is given again: all above it fades otherwise.
  if (!kept.fadesAlike) ++walk.refades;
  return true;
}

/// Draws a node and all below it, or gives again what the last draw drew of them.
void DrawTree(Walk& walk, const Node& node, Shading shading, bool isTop) {
  if (walk.last && DrawKept(walk, node, shading)) return;
  DrawList& list = walk.list;
  std::vector<const Widget*>& stack = walk.stack;
  const size_t first = stack.size();
  const NodeParts parts = AddEnabledWidgets(walk.roles, node, stack);
  // A canvas below another draws itself.
  if (parts.isCanvas && !isTop) {
    stack.resize(first);
    return;
  }
  const TextureCache& textures = walk.batcher.textures;
  const KeptSubtree begun{.node = &node,
                          .drawNumber = walk.drawNumber,
                          .pagesVersion = textures.pagesVersion(),
                          .placedAt = node.worldMatrix(),
                          .shading = shading,
                          .from = walk.now.recording.mark(),
                          .firstBelow = static_cast<uint32_t>(walk.now.subtrees.size())};
  const uint32_t unsettled = walk.unsettled;
  const uint64_t standIns = textures.standInsGiven();
  const uint32_t unrecorded = walk.unrecorded;
  const uint32_t refades = walk.refades;
  const uint64_t dropped = walk.batcher.dropped();

  const size_t count = stack.size() - first;
  // By index, because the children push onto the same list and may move it.
  const auto widget = [&](size_t index) { return stack[first + index]; };
  for (size_t i = 0; i < count; ++i) {
    widget(i)->Shade(shading);
    if (!widget(i)->settled()) ++walk.unsettled;
  }
  if (shading.paint.fade != begun.shading.paint.fade) ++walk.refades;
  if (shading.paint.tint.a > 0 && shading.paint.fade > 0) {
    const Mat4 transform = shading.warp * node.worldMatrix();
    const bool particles = parts.particles && parts.particles->enabled();
    // A node that only lays out others has nothing of its own to draw.
    if (count > 0 || particles) list.SetTransform(transform);
    for (size_t i = 0; i < count; ++i) {
      if (widget(i)->NoteDrawnScale(list.pixelsPerUnit())) ++walk.unsettled;
    }
    if (particles) ++walk.unsettled;
    {
      // Neither this node nor any above it is kept if something of its own may be drawn otherwise in the next frame,
      // so what it draws is never given again, and the recording need not copy it.
      const RecordingSkipped skipped(walk, walk.unsettled != unsettled);
      for (size_t i = 0; i < count; ++i) {
        list.resizing = widget(i)->resizing();
        widget(i)->Draw(list, shading.paint);
      }
      list.resizing = false;
      if (particles) parts.particles->DrawFlat(list, shading.paint.tint.a * shading.paint.fade);
    }

    const bool clips = parts.mask && parts.mask->enabled();
    if (clips) list.PushClip(parts.mask->box().rect());
    for (const Node* child : node.children()) {
      if (!child->active()) continue;
      if (HiddenByClips(list, transform, *child)) {
        ++walk.unrecorded;
      } else {
        DrawTree(walk, *child, shading, false);
      }
    }
    if (clips) list.PopClip();

    if (count > 0) {
      list.SetTransform(transform);
      // Nor is it kept if something below it may be drawn otherwise.
      const RecordingSkipped skipped(walk, walk.unsettled != unsettled);
      for (size_t i = 0; i < count; ++i) {
        list.resizing = widget(i)->resizing();
        widget(i)->DrawInFront(list, shading.paint);
      }
      list.resizing = false;
    }
  }
  stack.resize(first);

  // What stood in for a picture not made yet, or lies on a page that was dropped meanwhile, is not kept.
  CanvasDrawing& now = walk.now;
  const DrawRecording::Mark to = now.recording.mark();
  if (walk.unsettled != unsettled || textures.standInsGiven() != standIns ||
      textures.pagesVersion() != begun.pagesVersion || to.pieces - begun.from.pieces < kFewestKeptPieces) {
    return;
  }
  KeptSubtree& kept = now.subtrees.emplace_back(begun);
  kept.to = to;
  kept.whole = walk.unrecorded == unrecorded && walk.batcher.dropped() == dropped;
  kept.fadesAlike = walk.refades == refades;
  std::tie(kept.firstClipLine, kept.clipLineCount) = now.AddClipLines(list.clipLines());
}

}  // namespace

struct Canvas::Drawings {
  CanvasDrawing last;
  CanvasDrawing now;
};

Canvas::Canvas() : m_drawings(std::make_unique<Drawings>()) {}

Canvas::~Canvas() = default;

std::vector<Canvas*> Canvas::All() { return s_canvasList->canvases; }

// What it drew before it was switched off is not drawn again: nothing noted the changes meanwhile to it.
void Canvas::OnEnabled() {
  s_canvasList->canvases.push_back(this);
  m_drawings->last.Clear();
  m_drawings->now.Clear();
  FitToScreen();
}

void Canvas::OnDisabled() { std::erase(s_canvasList->canvases, this); }

const Canvas& Canvas::root() const {
  const Canvas* above = node()->parent() ? node()->parent()->FindAbove<Canvas>() : nullptr;
  return above ? above->root() : *this;
}

const Camera* Canvas::viewer() const {
  const Canvas& top = root();
  if (top.space == Space::Overlay) return nullptr;
  if (top.space == Space::Camera || top.camera) return top.camera.Get();
  for (const Camera* each : Camera::All()) {
    if (!each->target && Renderer::ShownBy(each)) return each;
  }
  return nullptr;
}

bool Canvas::ShownBy(const Camera* candidate) const {
  return root().space == Space::World ? Renderer::ShownBy(candidate) : candidate == viewer();
}

// Canvases in one plane get exactly the same point, or rounding would decide which of them is in front.
Vec3 Canvas::sortingPoint() const {
  const Canvas& top = root();
  return top.space == Space::World ? top.node()->position() : top.m_placement.center;
}

float Canvas::scaleFactor() const {
  const Vec2 factors = Screen::Current().size / root().referenceSize;
  return std::min(factors.x, factors.y);
}

void Canvas::FitToScreen() {
  if (&root() != this || space == Space::World) return;
  const Vec2 screen = Screen::Current().size;
  Box::Of(*node()).SetSize(screen / scaleFactor());

  Vec3 center(screen / 2.0f, 0);
  Quat rotation = kNoRotation;
  float pixel = 1;
  if (const Camera* eye = viewer()) {
    center = eye->ScreenToWorld(Vec3(screen / 2.0f, distance));
    rotation = eye->node()->rotation();
    pixel = Distance(center, eye->ScreenToWorld(Vec3(screen.x / 2, screen.y, distance))) / (screen.y / 2);
  }

  // Moving a node makes all below it work out their places again, so it is done only when something has changed.
  const Placement wanted{center, rotation, pixel * scaleFactor()};
  if (m_placement == wanted && m_placedAt == node()->worldMatrix()) return;
  node()->SetPosition(center);
  node()->SetRotation(rotation);
  node()->SetLocalScale(Vec3(wanted.scale) / (node()->parent() ? node()->parent()->worldScale() : kOne3));
  m_placement = wanted;
  m_placedAt = node()->worldMatrix();
}

void Canvas::Draw(View& view) {
  DrawList list = view.camera() ? view.WorldList() : view.ScreenList();
  list.snapToPixels = root().space != Space::World;
  Roles& roles = s_canvasList->roles;

  Drawings& drawings = *m_drawings;
  std::swap(drawings.last, drawings.now);
  CanvasDrawing& now = drawings.now;
  now.Clear();
  const View::Outlook& outlook = view.outlook();
  now.camera = outlook.camera;
  now.targetSize = outlook.targetSize;
  now.toClip = outlook.worldToClip;
  now.snapToPixels = list.snapToPixels;

  Batcher& batcher = view.batcher();
  Walk walk{.list = list,
            .roles = roles,
            .batcher = batcher,
            .last = drawings.last.SameViewAs(now) ? &drawings.last : nullptr,
            .now = now,
            .drawNumber = node()->scene().BeginDraw()};
  const RecordingInto recording(batcher, now.recording);
  DrawTree(walk, *node(), ShadingBelow(roles, node()->parent()), true);
  for (uint32_t i = 0; i < now.subtrees.size(); ++i) now.byNode.emplace(now.subtrees[i].node, i);
}

Ray SightLine(const Camera* camera, Vec2 screenPoint) {
  return camera ? camera->ScreenRay(screenPoint) : Ray{.origin = Vec3(screenPoint, -kOverlayEyeDistance)};
}

std::optional<Vec2> MeetPlane(const Node& node, const Ray& ray) { return MeetPlane(node.worldMatrix(), ray); }

std::optional<Vec2> MeetPlane(const Mat4& placedAt, const Ray& ray) {
  // Only the node's x and y axes count, so that a z scale of 0 does no harm.
  const Vec3 xAxis = placedAt[0];
  const Vec3 yAxis = placedAt[1];
  const Vec3 normal = Cross(xAxis, yAxis);
  const float facing = Dot(normal, ray.direction);
  if (std::abs(facing) <= kFlattened * Length(normal)) return std::nullopt;

  const Vec3 offset = ray.origin - Vec3(placedAt[3]);
  return Vec2(Dot(Cross(offset, yAxis), ray.direction), Dot(Cross(xAxis, offset), ray.direction)) / facing;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return MeetPlane(node, SightLine(ViewerOf(node), screenPoint));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const Vec3 world = node.ToWorld(Vec3(localPoint, 0));
  const Camera* camera = ViewerOf(node);
  return camera ? camera->WorldToScreen(world) : world;
}

}  // namespace orvane::inline engine::ui
