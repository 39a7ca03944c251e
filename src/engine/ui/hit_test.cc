#include "engine/ui/hit_test.h"

#include <tuple>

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

bool LetsPointerThrough(const Node& node) {
  const Group* group = node.Get<Group>();
  return group && group->enabled() && !group->takesPointer;
}

bool IsHitTarget(const Node& node) {
  const Graphic* graphic = node.Get<Graphic>();
  return (graphic && graphic->enabled() && graphic->blocksPointer) || Handles<PointerHandler>(node);
}

bool RectIsUnder(const Node& node, const Ray& ray) {
  const Box* box = node.Get<Box>();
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
void CollectHits(Node& node, const Ray& ray, std::vector<Node*>& hits, bool masked) {
  if (LetsPointerThrough(node)) return;
  if (IsHitTarget(node) && RectIsUnder(node, ray)) hits.push_back(&node);

  const Mask* mask = node.Get<Mask>();
  const bool masks = mask && mask->enabled();
  if (masks && !RectIsUnder(node, ray)) return;
  masked = masked || masks;
  for (Node* child : node.children()) {
    if (!child->active() || child->Get<Canvas>() || (masked && PassesBy(node, *child, ray))) continue;
    CollectHits(*child, ray, hits, masked);
  }
}

bool IsReachable(const Canvas& canvas) {
  for (const Node* above = canvas.node(); above; above = above->parent()) {
    if (LetsPointerThrough(*above)) return false;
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

  std::vector<Node*> hits;
  for (const Canvas* canvas : canvases) {
    if (IsReachable(*canvas)) CollectHits(*canvas->node(), SightLine(canvas->viewer(), screenPoint), hits, false);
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
