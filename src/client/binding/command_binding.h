#pragma once

#include "client/binding/binding.h"
#include "engine/ui/pointer.h"

namespace orvane::inline client {

/// Calls a method of the view model.
class CommandBinding : public Binding {
 public:
  explicit CommandBinding(std::string methodName) : methodName(std::move(methodName)) {}

  std::string methodName;
  /// Named values for its parameters, made by `ToVariable`. A parameter that none suits gets its type's default.
  std::vector<GenericVariable> paramList;

  /// While a command runs, the node of its binding.
  static Node* current();

  bool isBinded() const final { return source() && source()->FindMethod(methodName); }
  void InvokeCommand();
};

enum class EMouseAction { Click, Press, Release };

/// Runs its command when its node is clicked, pressed or released.
class MouseClickBinding final : public CommandBinding, public ui::ClickHandler, public ui::PressHandler {
 public:
  explicit MouseClickBinding(std::string methodName, EMouseAction mouseAction = EMouseAction::Click)
      : CommandBinding(std::move(methodName)), mouseAction(mouseAction) {}

  EMouseAction mouseAction;

  void OnPointerClick(const ui::PointerEvent& /*event*/) override { InvokeOn(EMouseAction::Click); }
  void OnPointerDown(const ui::PointerEvent& /*event*/) override { InvokeOn(EMouseAction::Press); }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { InvokeOn(EMouseAction::Release); }

 private:
  void InvokeOn(EMouseAction action);
};

}  // namespace orvane::inline client
