#include "engine/ui/input.h"

#include "core/lists.h"
#include "core/per_app.h"
#include "engine/render/screen.h"
#include "engine/scene/app.h"
#include "engine/ui/hit_test.h"

namespace orvane::inline engine::ui {
namespace {

/// How far a press must move to become a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 1.0f / 90;

PerApp<Input> s_input;

}  // namespace

Input& Input::Current() { return *s_input; }

Input::Input() { App::Current().AddHook(FramePhase::kInput, {this, &Input::Pump}); }

void Input::Pump() {
  m_frame = {};
  // Widgets come and go under a mouse that rests.
  if (m_inWindow && !App::Current().headless()) Aim();
  while (!m_queue.empty() && !m_frame.pressed && !m_frame.released && !m_frame.back) {
    const WindowEvent event = std::move(m_queue.front());
    m_queue.pop_front();
    Dispatch(event);
  }
}

void Input::Dispatch(const WindowEvent& event) {
  using enum WindowEvent::Type;
  switch (event.type) {
    case PointerMove: MoveTo(event.position); break;
    case PointerDown:
      MoveTo(event.position);
      Press();
      break;
    case PointerUp:
      MoveTo(event.position);
      Release();
      break;
    case PointerLeave:
      m_inWindow = false;
      Aim();
      break;
    case FocusLost:
      m_awaitingClick = nullptr;
      Release();
      break;
    case Wheel:
      Aim();
      m_event.wheel = event.wheel;
      Send(HandlerAbove<WheelHandler>(m_event.hit.Get()), &WheelHandler::OnWheel, m_event);
      m_event.wheel = Vec2(0);
      break;
    case Key: DispatchKey(event); break;
    case Text:
      if (enabled && keyHandler()) keyHandler()->OnText(event.text);
      break;
    default: break;
  }
}

void Input::MoveTo(Vec2 windowPoint) {
  const Vec2 position = windowPoint * Screen::Current().size;
  m_event.delta = position - std::exchange(m_event.position, position);
  m_inWindow = true;
  Aim();
  if (m_grabbed && m_event.delta != Vec2(0)) Drag();
}

void Input::Aim() {
  m_event.hit = enabled && m_inWindow ? TopHit(m_event.position) : nullptr;

  std::vector<Ref<Node>> hovered;
  for (Node* node = m_event.hit.Get(); (node = HandlerAbove<HoverHandler>(node)); node = node->parent()) {
    hovered.emplace_back(node);
  }
  const std::vector<Ref<Node>> before = std::exchange(m_hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (!Contains(hovered, node)) Send(node, &HoverHandler::OnPointerExit, m_event);
  }
  for (const Ref<Node>& node : hovered) {
    if (!Contains(before, node)) Send(node, &HoverHandler::OnPointerEnter, m_event);
  }
}

void Input::Press() {
  if (std::exchange(m_held, true)) return;
  m_frame.pressed = true;

  Node* hit = m_event.hit.Get();
  m_awaitingUp = HandlerAbove<PressHandler>(hit);
  m_awaitingClick = HandlerAbove<ClickHandler>(hit);
  m_grabbed = HandlerAbove<DragHandler>(hit);
  m_event.pressPosition = m_event.position;
  m_event.pressHit = hit;
  m_event.pressed = m_awaitingUp ? m_awaitingUp : m_awaitingClick;

  if (m_focus && !(hit && hit->IsWithin(m_focus->node()))) SetFocus(nullptr);
  Send(m_awaitingUp, &PressHandler::OnPointerDown, m_event);
  Send(m_grabbed, &DragHandler::OnGrab, m_event);
}

void Input::Drag() {
  if (!m_event.dragging) {
    if (Distance(m_event.position, m_event.pressPosition) < kDragThreshold * Screen::Current().size.y) return;
    m_event.dragging = true;
    m_awaitingClick = nullptr;
    if (m_awaitingUp != m_grabbed) EndPress();
    Send(m_grabbed, &DragHandler::OnDragBegin, m_event);
  }
  Send(m_grabbed, &DragHandler::OnDrag, m_event);
}

void Input::EndPress() { Send(std::exchange(m_awaitingUp, nullptr), &PressHandler::OnPointerUp, m_event); }

void Input::Release() {
  if (!std::exchange(m_held, false)) return;
  m_frame.released = true;

  const Ref<Node> clicked = std::exchange(m_awaitingClick, nullptr);
  const bool isClick = clicked == HandlerAbove<ClickHandler>(m_event.hit.Get());
  const Ref<Node> grabbed = std::exchange(m_grabbed, nullptr);
  EndPress();
  if (isClick) Send(clicked, &ClickHandler::OnPointerClick, m_event);
  if (m_event.dragging) Send(grabbed, &DragHandler::OnDragEnd, m_event);
  Send(grabbed, &DragHandler::OnLetGo, m_event);

  m_event.dragging = false;
  m_event.pressed = m_event.pressHit = nullptr;
}

void Input::DispatchKey(const WindowEvent& event) {
  if (enabled && keyHandler()) {
    keyHandler()->OnKey(event);
  } else if (event.key == WindowEvent::Key::Escape) {
    m_frame.back = true;
    onBack();
  }
}

void Input::SetFocus(Component* component) {
  if (m_focus == component) return;
  KeyHandler* previous = keyHandler();
  m_focus = component;
  if (previous) previous->OnFocusLost();
}

}  // namespace orvane::inline engine::ui
