/*
 * Keeps the open dialogs in a stack of layers and makes the screen match: which dialogs are
 * visible, where the click blocker lies, which cameras draw and whether the blur is on. A dialog
 * that does not allow nesting gets a new layer, and those in sight beneath it are hidden until
 * that layer empties. `_dialogs` lists the dialogs of all layers in opening order, so it and the
 * lists of the layers must change together. `Refresh` derives the visible state from them. There
 * must always be a layer, since the current one is read with `back()`.
 */
#include "client/dialogs/dialog_manager.h"

#include <algorithm>
#include <span>

#include "client/app/main_controller.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "engine/scene/template.h"

namespace orvane::inline client {
namespace {

// A dialog may still be reachable after its node is destroyed, so both are checked.
bool HasClosed(const Ref<DialogBase>& dialog) { return !dialog || dialog->node()->destroyed(); }
bool IsInSight(const Ref<DialogBase>& dialog) { return !HasClosed(dialog) && dialog->activeSelf(); }

}  // namespace

void DialogManager::OnCreated() {
  // The order matters: the layer is made under the root's panel, and the blocker under the layer.
  UIRoot::WakeUp();
  AddLayer();
  clickBlockUi = Instantiate(kClickBlockerPath, GetCurrentLayerTm());
  Refresh();
}

/// A dialog can also be destroyed or hidden behind the manager's back, and must not leave its blocker up.
void DialogManager::OnLateFrame() {
  // Closed dialogs need the lists cleaned, which refreshes as well. Otherwise a refresh is due
  // only when the top dialog is not the one that the blocker was last placed under.
  if (std::ranges::any_of(_dialogs, HasClosed)) {
    ForgetClosedDialogs();
  } else if (m_unblocked != TopShownDialog()) {
    Refresh();
  }
}

void DialogManager::AddDialog(DialogBase& dialog) {
  // Showing a listed dialog again only refreshes, and it keeps its place.
  if (!Contains(_dialogs, &dialog)) {
    if (!dialog.allowNested) PushLayer();
    // If the dialog was destroyed while the others were being hidden, it is never listed, and the
    // clean-up drops the empty layer that was pushed for it.
    if (dialog.node()->destroyed()) return ForgetClosedDialogs();
    dialog.node()->SetParent(GetCurrentLayerTm());
    layers.back().dialogs.emplace_back(dialog);
    _dialogs.emplace_back(dialog);
  }
  Refresh();
}

void DialogManager::RemoveDialog(DialogBase& dialog) {
  if (dialog.node()->destroyed()) return;
  dialog.node()->Destroy();
  if (active()) ForgetClosedDialogs();
}

void DialogManager::ForgetClosedDialogs() {
  std::erase_if(_dialogs, HasClosed);
  for (Layer& layer : layers) std::erase_if(layer.dialogs, HasClosed);

  // Compared after the pops to tell whether a lower layer has come back.
  const size_t layerCount = layers.size();
  while (layers.size() > 1 && layers.back().dialogs.empty()) PopLayer();
  Refresh();

  // Copies, because a dialog that hears of it may open and close others.
  std::vector<Ref<DialogBase>> restored = layers.back().dialogs;
  // If A and B share a layer and B closes, only A is told. If C closes in a layer above them, that
  // layer is popped and both A and B are told.
  if (layers.size() == layerCount && !restored.empty()) restored = {restored.back()};
  for (const Ref<DialogBase>& dialog : restored) {
    // Checked at each turn, as an earlier `OnRestore` may have closed this one.
    if (!HasClosed(dialog)) dialog->OnRestore();
  }
}

void DialogManager::SetShown(const Ref<DialogBase>& dialog, bool shown) {
  if (HasClosed(dialog)) return;
  // Dialogs below the current layer are already hidden, so for them only `covered` changes, the
  // list that `PopLayer` shows again. With a single layer the span is empty.
  for (Layer& layer : std::span(layers).first(layers.size() - 1)) {
    if (!Contains(layer.dialogs, dialog)) continue;
    // It is out of sight in any case until its layer is uncovered.
    RemoveFirst(layer.covered, dialog);
    // The old entry was removed above, so showing it twice leaves one entry.
    if (shown) layer.covered.push_back(dialog);
    return;
  }
  dialog->SetActive(shown);
  Refresh();
}

// Answers whether a dialog took the back key. Only the last dialog of the current layer is asked,
// and if it is inactive the key is not taken.
bool DialogManager::HideLastShownDialog() {
  const std::vector<Ref<DialogBase>>& dialogs = layers.back().dialogs;
  DialogBase* top = dialogs.empty() ? nullptr : dialogs.back().Get();
  if (!top || !top->activeAndEnabled()) return false;
  if (!top->BackKeyAction()) RemoveDialog(*top);
  return true;
}

void DialogManager::AddLayer() {
  Node* layerTm = Node::Create(fmt::format("Layer{}", layers.size()), UIRoot::DialogPanel());
  ui::Box::Of(*layerTm).Fill();
  layers.push_back({layerTm});
}

void DialogManager::PushLayer() {
  // Only dialogs in sight are noted, so one that was hidden before stays hidden when the layer
  // comes back. The loop below walks a separate copy, so changes to the layer's own list do not
  // disturb it.
  const std::vector<Ref<DialogBase>> covered = Filter(layers.back().dialogs, IsInSight);
  layers.back().covered = covered;
  for (const Ref<DialogBase>& dialog : covered) dialog->SetActive(false);
  AddLayer();
}

void DialogManager::PopLayer() {
  const Ref<Node> emptied = layers.back().layerTm;
  // Popped first, so that the current layer is the one below when the children are moved.
  layers.pop_back();
  // The blocker, and any dialog that has been made but not yet shown.
  for (Node* child : std::vector(emptied->children())) {
    // Moved out before the node is destroyed, or they would go with it. The loop walks a copy
    // because reparenting changes the list of children.
    if (!child->destroyed()) child->SetParent(GetCurrentLayerTm());
  }
  emptied->Destroy();

  // The list is emptied before anything is shown, so the layer does not keep stale entries.
  for (const Ref<DialogBase>& dialog : std::exchange(layers.back().covered, {})) {
    if (!HasClosed(dialog)) dialog->SetActive(true);
  }
}

// Searches the current layer from its last dialog back, and gives null when none is in sight.
DialogBase* DialogManager::TopShownDialog() const {
  const std::vector<Ref<DialogBase>>& dialogs = layers.back().dialogs;
  const auto top = std::find_if(dialogs.rbegin(), dialogs.rend(), IsInSight);
  return top == dialogs.rend() ? nullptr : top->Get();
}

void DialogManager::Refresh() {
  const std::vector<Ref<DialogBase>> shown = Filter(_dialogs, IsInSight);
  // `std::invoke` lets it take a field such as `IsFullScreen` as well as a method such as
  // `blurActive`.
  const auto anyShown = [&](auto property) {
    return std::ranges::any_of(shown, [&](const Ref<DialogBase>& dialog) { return std::invoke(property, *dialog); });
  };
  ArrangeCurrentLayer();
  UpdateCameras(!shown.empty(), anyShown(&DialogBase::IsFullScreen));
  UpdateNotNecessaryRender();
  if (auto* controller = MainController::Existing()) controller->BlurEnable(anyShown(&DialogBase::blurActive));
}

/// The blocker lies directly under the top dialog, so the pointer reaches nothing else.
void DialogManager::ArrangeCurrentLayer() {
  // Set even when there is no blocker, because `OnLateFrame` compares with it and would otherwise
  // refresh every frame.
  m_unblocked = TopShownDialog();
  if (!clickBlockUi) return;
  clickBlockUi->SetActive(m_unblocked != nullptr);
  if (!m_unblocked) return;

  clickBlockUi->SetParent(GetCurrentLayerTm());
  for (const Ref<DialogBase>& dialog : Filter(layers.back().dialogs, IsInSight)) {
    // Each dialog in sight moves to the end in turn, with the blocker just before the top one: A,
    // B, C becomes A, B, blocker, C.
    if (dialog == m_unblocked) clickBlockUi->MakeLastSibling();
    dialog->node()->MakeLastSibling();
  }
}

void DialogManager::UpdateCameras(bool anyShown, bool fullScreen) {
  Camera* dialogCamera = UIRoot::DialogCamera();
  if (dialogCamera) dialogCamera->SetEnabled(anyShown);

  if (!fullScreen) {
    // Switches back on the cameras that a full-screen dialog had switched off, skipping those
    // destroyed meanwhile.
    for (const Ref<Camera>& camera : std::exchange(_otherCameras, {})) {
      if (camera) camera->SetEnabled(true);
    }
    return;
  }
  for (Camera* camera : Camera::All()) {
    // One that draws into a picture may be drawing for the dialog itself.
    if (camera == dialogCamera || camera->target) continue;
    camera->SetEnabled(false);
    _otherCameras.emplace_back(camera);
  }
}

void DialogManager::UpdateNotNecessaryRender() {
  // Walks from the newest dialog down. With A, then a full-screen B, then C, only A gets alpha 0.
  bool isCovered = false;
  for (auto each = _dialogs.rbegin(); each != _dialogs.rend(); ++each) {
    if (HasClosed(*each)) continue;
    DialogBase& dialog = **each;
    // Alpha is written only on a change, so a dialog that was never covered gets no group here. It
    // is used instead of `SetActive` so that a covered dialog still counts as in sight.
    if (std::exchange(dialog.m_isCovered, isCovered) != isCovered) {
      dialog.node()->GetOrAdd<ui::Group>()->SetAlpha(isCovered ? 0 : 1);
    }
    // Updated after the dialog itself is handled, so a full-screen one hides those below but not
    // itself.
    isCovered = isCovered || (dialog.IsFullScreen && dialog.activeSelf());
  }
}

}  // namespace orvane::inline client
