/*
 * Finds nodes by reference, name or label text and works them through posted window events. An
 * `Aim` lists candidates, and `ReachablePoint` tries points on each until a hit test there lands
 * on the node or on the control it is part of. The gestures are built from single steps that end
 * in `Send`, which places the event at `m_pointer` and runs a frame. The pointer therefore has to
 * be moved before a wheel turn, and the scene may change between two steps.
 */
#include "engine/ui/driver.h"

#include "core/text.h"
#include "engine/render/screen.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace orvane::inline engine::ui {
namespace {

constexpr int kDragFrames = 20;
/// Long enough for a scroll view to forget a drag's speed, or to finish a turn of the wheel.
constexpr int kRestFrames = 24;
/// Where across a rectangle to try, since part of it may be covered.
constexpr float kTrialFractions[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

bool ShowsText(const Node& node, std::string_view text) {
  const Label* label = node.Get<Label>();
  return label && label->enabled() && label->ShownText() == text;
}

bool GoesByName(const Node& node, std::string_view text) {
  std::vector<std::string_view> names = Split(text, "/");
  if (names.empty() || node.name != names.back()) return false;
  // Walks outwards and strikes off the last name left whenever a node bears it. For
  // "ShopDialog/Buy" the node itself takes "Buy", and any node above it may take "ShopDialog".
  // Taking the nearest match leaves the most nodes for the names still to come.
  for (const Node* above = &node; above && !names.empty(); above = above->parent()) {
    if (above->name == names.back()) names.pop_back();
  }
  return names.empty();
}

void CollectMatches(Node& node, std::string_view text, bool (*matches)(const Node&, std::string_view),
                    std::vector<Node*>& found) {
  if (!node.active()) return;
  // `Aim::Candidates` gathers into one list by name and then by text, so a node that fits both
  // would otherwise appear twice.
  if (matches(node, text) && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
  for (Node* child : node.children()) CollectMatches(*child, text, matches, found);
}

std::vector<Vec2> TrialPoints(const Node& node) {
  std::vector<Vec2> points;
  const Box* box = node.Get<Box>();
  const HitVolume* volume = node.Get<HitVolume>();
  // The centre comes first, which `WhyOutOfReach` relies on. On a box 200 by 100 the points start
  // at (100, 50), (50, 50) and (150, 50) from its lowest corner.
  for (const float y : kTrialFractions) {
    for (const float x : kTrialFractions) {
      if (box) points.push_back(LocalToScreen(node, box->rect().min() + box->size() * Vec2(x, y)));
      if (!volume) continue;
      // With y at 1 - 0.5, the points lie on the top face of the volume, spread over its x and z.
      const Vec3 onTop = node.ToWorld(volume->center + volume->size * (Vec3(x, 1, y) - 0.5f));
      for (const Camera* camera : Camera::All()) points.emplace_back(camera->WorldToScreen(onTop));
    }
  }
  return points;
}

/// Whether a press that lands on `hit` counts as one on `node`: on the control that it is part of, or on something in
/// it.
bool Reaches(Node* hit, Node& node) {
  Node* receiver = HandlerAbove<PointerHandler>(&node);
  // A handler of drags or hovering alone does not make the node part of a control. Otherwise a hit
  // on any row of a scrolled list could pass for a hit on its neighbour.
  const bool isPart = receiver && (Handles<PressHandler>(*receiver) || Handles<ClickHandler>(*receiver));
  if (isPart) return HandlerAbove<PointerHandler>(hit) == receiver;
  return hit && hit->IsWithin(&node);
}

bool IsUsable(Node& node) {
  const Node* receiver = HandlerAbove<PointerHandler>(&node);
  const Control* control = receiver ? receiver->Get<Control>() : nullptr;
  return Input::Current().enabled && (!control || control->usable());
}

std::optional<Vec2> ReachablePoint(Node& node) {
  if (!IsUsable(node)) return std::nullopt;
  // The trial points are read from the boxes, so the layout has to be up to date before they are
  // taken.
  SettleLayout();
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Current().size);
  for (const Vec2& point : TrialPoints(node)) {
    if (screen.Contains(point) && Reaches(TopHit(point), node)) return point;
  }
  return std::nullopt;
}

std::string WhyOutOfReach(Node& node) {
  // Asked first, because `IsUsable` is also false while input is off and would give the wrong
  // reason.
  if (!Input::Current().enabled) return "input is switched off";
  if (!IsUsable(node)) return "it is not interactable";
  const std::vector<Vec2> points = TrialPoints(node);
  if (points.empty() || !Rect::FromCorners(Vec2(0), Screen::Current().size).Contains(points.front())) {
    return "it is off the screen";
  }
  const Node* hit = TopHit(points.front());
  return hit ? "a press there lands on " + hit->path() : "nothing there takes a press";
}

}  // namespace

std::vector<Node*> Aim::Candidates() const {
  std::vector<Node*> matches;
  if (m_node && m_node->active()) matches.push_back(m_node.Get());
  // An aim at a node has no text and ends here, with nothing if the node is gone or inactive.
  if (m_text.empty()) return matches;
  // A name is the surer aim: a caption that happens to read the same comes after it.
  for (Node* root : Scene::Current().roots()) CollectMatches(*root, m_text, GoesByName, matches);
  for (Node* root : Scene::Current().roots()) CollectMatches(*root, m_text, ShowsText, matches);
  return matches;
}

std::string Aim::Describe() const { return m_node ? m_node->path() : fmt::format("\"{}\"", m_text); }

Driver::Driver(std::function<void()> stepFrame) : m_stepFrame(std::move(stepFrame)) {
  if (!m_stepFrame) m_stepFrame = [] { App::Current().Step(); };
}

Node* Driver::Find(const Aim& aim) {
  for (Node* node : aim.Candidates()) {
    if (ReachablePoint(*node)) return node;
  }
  return nullptr;
}

Vec2 Driver::PointOn(const Aim& aim) {
  if (Node* node = Find(aim)) return *ReachablePoint(*node);
  const std::vector<Node*> candidates = aim.Candidates();
  // With several candidates, the reason given is that of the last one.
  throw OutOfReach(fmt::format("Cannot reach {}: {}", aim.Describe(),
                               candidates.empty() ? "it is not shown" : WhyOutOfReach(*candidates.back())));
}

void Driver::TapAt(Vec2 screenPoint) {
  Press(screenPoint);
  // Together with the frame that each step runs, a tap takes three frames.
  Wait(1);
  Release();
}

void Driver::Drag(const Aim& aim, Vec2 pixels) {
  const Vec2 start = PointOn(aim);
  Press(start);
  // Each position is reckoned from the start, so rounding does not add up: a drag of 100 pixels
  // moves in steps of 5 and ends exactly at 100.
  for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(start + pixels * (static_cast<float>(frame) / kDragFrames));
  Wait(kRestFrames);
  Release();
}

void Driver::Wheel(const Aim& aim, float notches) {
  // A wheel event carries the pointer's position, so the pointer has to be over the target first.
  MoveTo(PointOn(aim));
  Send({.type = WindowEvent::Type::Wheel, .wheel = {0, notches}});
  Wait(kRestFrames);
}

void Driver::ScrollTo(const Aim& view, const Aim& wanted) {
  if (CanTap(wanted)) return;
  const Node* found = Find(view);
  const Ref<ScrollView> scroll = found ? found->FindBelow<ScrollView>() : nullptr;
  if (!scroll) throw OutOfReach(fmt::format("{} is no scroll view within reach", view.Describe()));

  for (const float notch : {1.0f, -1.0f}) {
    // Turns until a notch moves the view by less than 1, which means that its end is reached.
    // Starting from `kUnlimited` allows the first turn. After the way to the start, the second
    // pass covers the view from there to its other end.
    for (float before = kUnlimited; std::abs(scroll->offset() - before) >= 1 && !CanTap(wanted);) {
      before = scroll->offset();
      Wheel(scroll, notch);
    }
  }
  // Called for its exception, which tells why the target is still out of reach.
  PointOn(wanted);
}

void Driver::Type(const Aim& field, std::string_view text) {
  Tap(field);
  if (!Input::Current().focus()) throw OutOfReach(field.Describe() + " does not take the keyboard");
  // With everything selected, the text that follows replaces what the field held.
  Key(WindowEvent::Key::SelectAll);
  Text(std::string(text));
}

void Driver::MoveTo(Vec2 screenPoint) {
  m_pointer = screenPoint;
  Send({.type = WindowEvent::Type::PointerMove});
}

void Driver::Press(Vec2 screenPoint) {
  m_pointer = screenPoint;
  Send({.type = WindowEvent::Type::PointerDown});
}

void Driver::Release() { Send({.type = WindowEvent::Type::PointerUp}); }

void Driver::Key(WindowEvent::Key key, bool shift, std::string clipboard) {
  Send({.type = WindowEvent::Type::Key, .key = key, .shift = shift, .text = std::move(clipboard)});
}

void Driver::Text(std::string text) { Send({.type = WindowEvent::Type::Text, .text = std::move(text)}); }

void Driver::Send(WindowEvent event) {
  // Window events give the position as a fraction of the screen: (960, 270) on 1920 by 1080
  // becomes (0.5, 0.25).
  event.position = m_pointer / Screen::Current().size;
  Input::Current().Post(std::move(event));
  Wait(1);
}

void Driver::Wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) m_stepFrame();
}

}  // namespace orvane::inline engine::ui
