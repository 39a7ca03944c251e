#include "engine/ui/hit_test.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "core/lists.h"
#include "core/per_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/reach.h"

namespace orvane::inline engine::ui {
namespace {

PerApp<std::vector<HitVolume*>> s_hitVolumes;
/// Of a reach, in its units, against the rounding of placements that are multiplied in another order.
constexpr float kRoundingMargin = 1;

/// The kinds of component that the search asks a node for. A type's role has a bit for each that it is, and one more
/// for a pointer handler.
enum HitKind : uint8_t { kGroupKind, kGraphicKind, kBoxKind, kMaskKind, kCanvasKind, kHitKinds };
constexpr uint8_t kHandlerRole = 1 << kHitKinds;
// A tap looks at every component of the widgets on screen, and the casts that fail cost more than the rest of the
// search, so each type is asked once. Types are told apart by the address of their type_info: one that has two is
// only asked twice.
using HitRoles = std::unordered_map<const std::type_info*, uint8_t>;

PerApp<HitRoles> s_hitRoles;

uint8_t RoleOf(HitRoles& roles, const Component& component) {
  const std::type_info& type = typeid(component);
  const auto [known, isNew] = roles.try_emplace(&type);
  if (!isNew) return known->second;
  const auto bit = [](bool is, HitKind kind) { return is ? 1 << kind : 0; };
  const int role =
      bit(type == typeid(Group), kGroupKind) | bit(dynamic_cast<const Graphic*>(&component) != nullptr, kGraphicKind) |
      bit(type == typeid(Box), kBoxKind) | bit(type == typeid(Mask), kMaskKind) |
      bit(type == typeid(Canvas), kCanvasKind) | (dynamic_cast<const PointerHandler*>(&component) ? kHandlerRole : 0);
  return known->second = static_cast<uint8_t>(role);
}

/// What the search asks of a node's components, found in one look at each.
class HitParts {
 public:
  HitParts(HitRoles& roles, const Node& node) : m_node(node) {
    for (const Component* component : node.components()) {
      const uint8_t role = RoleOf(roles, *component);
      m_handles = m_handles || ((role & kHandlerRole) && component->activeAndEnabled());
      for (int kind = 0; kind < kHitKinds; ++kind) {
        if ((role & (1 << kind)) && !m_first[kind]) m_first[kind] = component;
      }
    }
  }

  bool LetsPointerThrough() const {
    const Group* group = First<Group>(kGroupKind);
    return group && group->enabled() && !group->takesPointer;
  }
  bool IsHitTarget() const {
    const Graphic* graphic = First<Graphic>(kGraphicKind);
    return (graphic && graphic->enabled() && graphic->blocksPointer) || m_handles;
  }
  const Box* box() const { return First<Box>(kBoxKind); }
  bool masks() const {
    const Mask* mask = First<Mask>(kMaskKind);
    return mask && mask->enabled();
  }
  bool isCanvas() const { return First<Canvas>(kCanvasKind) != nullptr; }

 private:
  /// The one that `Node::Get` finds.
  template <class T>
  const T* First(HitKind kind) const {
    const Component* first = m_first[kind];
    // One that is not active and enabled may be on its way out, and then the node passes over it to the next.
    if (!first || first->activeAndEnabled()) return static_cast<const T*>(first);
    return m_node.Get<T>();
  }

  const Node& m_node;
  std::array<const Component*, kHitKinds> m_first{};
  bool m_handles = false;
};

bool RectIsUnder(const Node& node, const Box* box, const Ray& ray) {
  const auto point = box ? MeetPlane(node, ray) : std::nullopt;
  return point && box->rect().Contains(*point);
}

/// Whether nothing of a child or below it can be under the ray. Found only below a mask, where most of a long list
/// lies outside it.
bool PassesBy(const Node& parent, const Node& child, const Ray& ray) {
  const std::optional<Rect> reach = ReachOf(child);
  if (!reach) return false;
  // From the parent's placement, which drawing has kept, rather than the child's own, which nothing else may need.
  const auto point = MeetPlane(parent.worldMatrix() * child.localMatrix(), ray);
  return point && !reach->Grown(kRoundingMargin).Contains(*point);
}

/// Adds to `hits` in drawing order.
void CollectHits(HitRoles& roles, Node& node, const HitParts& parts, const Ray& ray, std::vector<Node*>& hits,
                 bool masked) {
  if (parts.LetsPointerThrough()) return;
  const Box* box = parts.box();
  if (parts.IsHitTarget() && RectIsUnder(node, box, ray)) hits.push_back(&node);

  const bool masks = parts.masks();
  if (masks && !RectIsUnder(node, box, ray)) return;
  masked = masked || masks;
  for (Node* child : node.children()) {
    if (!child->active()) continue;
    const HitParts childParts(roles, *child);
    if (childParts.isCanvas() || (masked && PassesBy(node, *child, ray))) continue;
    CollectHits(roles, *child, childParts, ray, hits, masked);
  }
}

bool IsReachable(HitRoles& roles, const Canvas& canvas) {
  for (const Node* above = canvas.node(); above; above = above->parent()) {
    if (HitParts(roles, *above).LetsPointerThrough()) return false;
  }
  const Camera* camera = canvas.viewer();
  return camera ? camera->activeAndEnabled() : canvas.root().space != Canvas::Space::World;
}

/// Compares as the nodes follow each other in the scene.
std::vector<int> PlaceInTree(const Node& node) {
  std::vector<int> place = node.parent() ? PlaceInTree(*node.parent()) : std::vector<int>();
  place.push_back(node.siblingIndex());
  return place;
}

}  // namespace

void HitVolume::OnEnabled() { s_hitVolumes->push_back(this); }

void HitVolume::OnDisabled() { std::erase(*s_hitVolumes, this); }

std::optional<float> HitVolume::Intersect(const Ray& ray) const {
  const Vec3 scale = node()->worldScale();
  if (scale.x * scale.y * scale.z == 0) return std::nullopt;

  const Vec3 origin = node()->ToLocal(ray.origin) - center;
  const Vec3 direction = Inverse(node()->rotation()) * ray.direction / scale;
  float enters = 0;
  float leaves = kUnlimited;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float first = (-half - origin[axis]) / direction[axis];
    const float second = (half - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(first, second));
    leaves = std::min(leaves, std::max(first, second));
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::vector<Node*> WidgetsAt(Vec2 screenPoint) {
  SettleLayout();
  std::vector<Canvas*> canvases = Canvas::All();
  StableSortBy(canvases, [](const Canvas* canvas) {
    const Camera* camera = canvas->viewer();
    const float nearness = camera ? -camera->WorldToViewport(canvas->sortingPoint()).z : 0;
    return std::tuple(camera ? camera->depth : kUnlimited, canvas->sortingOrder, nearness,
                      PlaceInTree(*canvas->node()));
  });

  HitRoles& roles = *s_hitRoles;
  std::vector<Node*> hits;
  for (const Canvas* canvas : canvases) {
    if (!IsReachable(roles, *canvas)) continue;
    Node& node = *canvas->node();
    CollectHits(roles, node, HitParts(roles, node), SightLine(canvas->viewer(), screenPoint), hits, false);
  }
  std::ranges::reverse(hits);
  return hits;
}

HitVolume* VolumeAt(Vec2 screenPoint) {
  HitVolume* found = nullptr;
  for (const Camera* camera : Camera::All()) {
    if (camera->target) continue;
    const Ray ray = camera->ScreenRay(screenPoint);
    float nearest = kUnlimited;
    for (HitVolume* volume : *s_hitVolumes) {
      const auto distance = camera->Sees(volume->node()->layer) ? volume->Intersect(ray) : std::nullopt;
      if (!distance || *distance >= nearest) continue;
      nearest = *distance;
      found = volume;
    }
  }
  return found;
}

Node* TopHit(Vec2 screenPoint) {
  const std::vector<Node*> widgets = WidgetsAt(screenPoint);
  if (!widgets.empty()) return widgets.front();
  const HitVolume* volume = VolumeAt(screenPoint);
  return volume ? volume->node() : nullptr;
}

}  // namespace orvane::inline engine::ui
