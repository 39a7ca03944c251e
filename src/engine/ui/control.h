#pragma once

#include "core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// A widget that answers the pointer. With all that is below it, it lights up under the pointer, sinks while pressed
/// and is greyed out while not `interactable`.
class Control : public Widget, public PressHandler, public HoverHandler {
 public:
  /// How much a control's look answers its state.
  enum class Feedback : uint8_t { None, Light, LightAndSink };

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { Change(m_interactable, interactable); }
  Feedback feedback() const { return m_feedback; }
  void SetFeedback(Feedback feedback) { Change(m_feedback, feedback); }
  /// Every press is followed by a release, also when the control is hidden meanwhile.
  Signal<> onPress;
  Signal<> onRelease;

  /// Whether it is interactable, and every group above it.
  bool usable() const;
  bool pressed() const { return m_pressed; }
  bool hovered() const { return m_hovered; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Shade(Shading& shading) const override;
  /// Not while it is lit or sunk, or on its way back: its look then follows the clock and the groups above it.
  bool settled() const override { return m_light.atRest() && m_sink.atRest(); }

 protected:
  /// For a derived control, in the place of `OnDisabled`.
  virtual void OnShutOff() {}

 private:
  /// Runs between 0 and 1 by the clock, so that it needs no work in each frame.
  class Ramp {
   public:
    void Head(bool up);
    float value() const;
    /// Down at 0 for good.
    bool atRest() const { return m_to == 0 && value() == 0; }

   private:
    float m_from = 0;
    float m_to = 0;
    float m_since = 0;
  };

  void OnDisabled() final;
  void EndPress();

  bool m_interactable = true;
  Feedback m_feedback = Feedback::LightAndSink;
  bool m_pressed = false;
  bool m_hovered = false;
  Ramp m_light;
  Ramp m_sink;
};

class Button : public Control, public ClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

/// A switch that a click flips. Below a `ToggleSet`, switching one on switches the others off.
class Toggle : public Control, public ClickHandler {
 public:
  Signal<bool> onChanged;

  bool isOn() const { return m_on; }
  void SetOn(bool on, Notify notify = Notify::Yes);
  /// Keeps `part` active exactly while the toggle is in that state.
  void ShowWhile(bool on, Node& part);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  struct Part {
    Ref<Node> node;
    bool whileOn = true;
  };

  bool m_on = false;
  std::vector<Part> m_parts;
};

/// Makes the toggles below it a choice of one.
class ToggleSet final : public Component {
 public:
  /// Whether a click may switch off the one that is on.
  bool allowNone = false;
};

/// Turns drags on its node into signals.
class DragArea final : public Widget, public DragHandler {
 public:
  Signal<const PointerEvent&> onBegin;
  Signal<const PointerEvent&> onDrag;
  Signal<const PointerEvent&> onEnd;

  void OnDragBegin(const PointerEvent& event) override { onBegin(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDragEnd(const PointerEvent& event) override { onEnd(event); }
};

}  // namespace orvane::inline engine::ui
