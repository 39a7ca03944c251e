#pragma once

#include <string_view>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "engine/render/camera.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Keeps the open dialogs in order, lets only the topmost hear the player, and shades, blurs or stops drawing what
/// they cover.
class DialogManager final : public Singleton<DialogManager> {
 public:
  static constexpr const char* kClickBlockerPath = "Prefabs/UI/Dialog/ClickBlocker";

  /// A dialog that is yet to be shown; null when the template is missing.
  template <class T>
  static T* CreateDialog(std::string_view path) {
    return dynamic_cast<T*>(DialogBase::CreateAt(path));
  }

  /// The oldest open dialog of that class, or null.
  template <class T>
  T* GetDialog() const {
    for (const Ref<DialogBase>& dialog : _dialogs) {
      if (T* found = dynamic_cast<T*>(dialog.Get())) return found;
    }
    return nullptr;
  }
  /// Of the current layer.
  int DialogShowCount() const { return static_cast<int>(layers.back().dialogs.size()); }
  Node* GetCurrentLayerTm() const { return layers.back().layerTm.Get(); }

  /// For a screen that steps away to another scene: the dialog stays open, out of sight. Harmless for a closed one.
  void DialogHide(const Ref<DialogBase>& dialog) { SetShown(dialog, false); }
  void DialogShow(const Ref<DialogBase>& dialog) { SetShown(dialog, true); }
  /// Destroys a dialog without its `OnHide`.
  void RemoveDialog(DialogBase& dialog);
  /// Offers the back key to the top dialog, and answers whether there was one to take it.
  bool HideLastShownDialog();

 private:
  friend class DialogBase;

  /// Dialogs that are seen together. One that does not nest begins a new layer.
  struct Layer {
    Ref<Node> layerTm;
    std::vector<Ref<DialogBase>> dialogs = {};
    /// Those that were in sight when the next layer covered this one.
    std::vector<Ref<DialogBase>> covered = {};
  };

  void OnCreated() override;
  void OnLateFrame() override;

  void AddDialog(DialogBase& dialog);
  void SetShown(const Ref<DialogBase>& dialog, bool shown);
  void AddLayer();
  void PushLayer();
  void PopLayer();
  void ForgetClosedDialogs();
  DialogBase* TopShownDialog() const;

  void Refresh();
  void ArrangeCurrentLayer();
  void UpdateCameras(bool anyShown, bool fullScreen);
  void UpdateNotNecessaryRender();

  std::vector<Layer> layers;
  /// Of all layers, in the order of opening.
  std::vector<Ref<DialogBase>> _dialogs;
  Ref<Node> clickBlockUi;
  /// The dialog that the blocker was last put under.
  Ref<DialogBase> m_unblocked;
  std::vector<Ref<Camera>> _otherCameras;
};

}  // namespace orvane::inline client
