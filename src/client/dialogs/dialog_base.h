#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orvane::inline client {

enum class Blur : bool { No, Yes };

/// The base of every modal window. A dialog opens itself with a static `DoModal` and is destroyed when it closes, so
/// whoever wants it later keeps a `Ref`. `PopupDialog` is the smallest whole example.
class DialogBase : public Component {
 public:
  // For `Build` to set.

  /// Cleared, the dialog hides those that are open until it closes.
  bool allowNested = true;
  /// It covers everything, so nothing behind it is drawn.
  bool IsFullScreen = false;

  /// Puts it on top of the other dialogs.
  void Show(Blur blur = Blur::Yes);
  /// Calls `OnHide` and destroys it. Harmless when it has closed already, as a callback may have seen to.
  void Close();
  bool blurActive() const { return m_blur == Blur::Yes; }

  /// Answer true to deal with the back key here. Otherwise the dialog is destroyed, without `OnHide`.
  virtual bool BackKeyAction() { return false; }

 protected:
  /// A new dialog from the template at `T::kPath`, to fill and `Show`. Throws when there is no such template.
  template <class T>
  static T& Create(std::string_view path = T::kPath) {
    return *Ref<T>(dynamic_cast<T*>(CreateAt(path)));
  }

  virtual void OnShow() {}
  virtual void OnHide() {}
  /// What covered it has closed.
  virtual void OnRestore() {}

 private:
  friend class DialogManager;

  static DialogBase* CreateAt(std::string_view path);

  Blur m_blur = Blur::No;
  bool m_isClosing = false;
  bool m_isCovered = false;
};

}  // namespace orvane::inline client
