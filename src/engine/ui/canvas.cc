#include "engine/ui/canvas.h"

#include <typeinfo>
#include <unordered_map>

#include "core/per_app.h"
#include "engine/animation/particles.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/app.h"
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

/// Draws a node and all below it. `stack` holds the widgets of the nodes above, and this node's go on top of them
/// while it is drawn, so that a frame makes no list for each node.
void DrawTree(DrawList& list, Roles& roles, const Node& node, Shading shading, std::vector<const Widget*>& stack,
              bool isTop) {
  const size_t first = stack.size();
  const NodeParts parts = AddEnabledWidgets(roles, node, stack);
  // A canvas below another draws itself.
  if (parts.isCanvas && !isTop) {
    stack.resize(first);
    return;
  }
  const size_t count = stack.size() - first;
  // By index, because the children push onto the same list and may move it.
  const auto widget = [&](size_t index) { return stack[first + index]; };
  for (size_t i = 0; i < count; ++i) widget(i)->Shade(shading);
  if (shading.paint.tint.a > 0) {
    const Mat4 transform = shading.warp * node.worldMatrix();
    list.SetTransform(transform);
    for (size_t i = 0; i < count; ++i) {
      list.resizing = widget(i)->NoteDrawnScale(list.pixelsPerUnit());
      widget(i)->Draw(list, shading.paint);
    }
    list.resizing = false;
    if (parts.particles && parts.particles->enabled()) parts.particles->DrawFlat(list, shading.paint.tint.a);

    const bool clips = parts.mask && parts.mask->enabled();
    if (clips) list.PushClip(parts.mask->box().rect());
    for (const Node* child : node.children()) {
      if (child->active() && !HiddenByClips(list, transform, *child))
        DrawTree(list, roles, *child, shading, stack, false);
    }
    if (clips) list.PopClip();

    list.SetTransform(transform);
    for (size_t i = 0; i < count; ++i) {
      list.resizing = widget(i)->resizing();
      widget(i)->DrawInFront(list, shading.paint);
    }
  }
  stack.resize(first);
}

}  // namespace

std::vector<Canvas*> Canvas::All() { return s_canvasList->canvases; }

void Canvas::OnEnabled() {
  s_canvasList->canvases.push_back(this);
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
  std::vector<const Widget*> stack;
  Roles& roles = s_canvasList->roles;
  DrawTree(list, roles, *node(), ShadingBelow(roles, node()->parent()), stack, true);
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
