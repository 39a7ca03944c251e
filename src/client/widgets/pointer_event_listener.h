#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace orvane::inline client {

/// A component that a `PointerEventListener` can pick up.
class IPointerEventListener {
 public:
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
  /// In every frame between the two.
  virtual void OnPointerDrag() = 0;

 protected:
  ~IPointerEventListener() = default;
};

/// Relays a press on anything below it, and the hold and release that follow, to the listener nearest to what was hit.
class PointerEventListener : public Component, public ui::PressHandler {
 public:
  enum class PointerEventType { OnPointerDown, OnPointerUp, OnPointerDrag };

  static IPointerEventListener* GetPointerEventListener(NodeArg object);

  /// The one that is held, while it lives.
  IPointerEventListener* currentSelectedObject() const;
  bool isPressed() const { return m_isPressed; }

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 protected:
  virtual void OnPointerUpEvent(IPointerEventListener& selected);
  virtual void OnPointerDragEvent(IPointerEventListener& selected);
  virtual void SendMessage(IPointerEventListener& listener, PointerEventType type);

  void OnFrame() override;
  void OnDisabled() override;

 private:
  Ref<Component> m_selected;
  bool m_isPressed = false;
};

}  // namespace orvane::inline client
