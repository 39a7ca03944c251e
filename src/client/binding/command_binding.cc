/*
 * Calls a view model's method by name, with arguments matched from `paramList`, and makes the
 * binding's node known through `current` during the call.
 */
#include "client/binding/command_binding.h"

#include "engine/ui/control.h"

namespace orvane::inline client {
namespace {

PerApp<Ref<Node>> s_commandNode;

}  // namespace

Node* CommandBinding::current() { return s_commandNode->Get(); }

void CommandBinding::InvokeCommand() {
  if (!isBinded()) return;
  const BindableMethod& method = *source()->FindMethod(methodName);
  // A copy, so the values given here do not become the method's defaults for the next call.
  std::vector<GenericVariable> arguments = method.parameters;
  for (GenericVariable& argument : arguments) {
    const GenericVariable* given = FindIf(paramList, [&](const GenericVariable& each) {
      return each.name == argument.name && each.typeInfo == argument.typeInfo;
    });
    if (given) argument = *given;
  }

  // The outer node is put back afterwards, so a command that sets off another still finds its own
  // node.
  const Ref<Node> outer = std::exchange(*s_commandNode, node());
  Guarded([&] { method.call(arguments); });
  *s_commandNode = outer;
}

void MouseClickBinding::InvokeOn(EMouseAction action) {
  const ui::Control* control = Get<ui::Control>();
  // A node without a control counts as usable.
  if (action == mouseAction && (!control || control->usable())) InvokeCommand();
}

}  // namespace orvane::inline client
