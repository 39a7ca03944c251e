/*
 * Takes a dialog from its template through showing to closing, while `DialogManager` keeps its
 * place among the others.
 */
#include "client/dialogs/dialog_base.h"

#include "client/dialogs/dialog_manager.h"
#include "core/log.h"
#include "engine/scene/template.h"

namespace orvane::inline client {

DialogBase* DialogBase::CreateAt(std::string_view path) {
  return Instantiate<DialogBase>(path, DialogManager::Instance().GetCurrentLayerTm());
}

void DialogBase::Show(Blur blur) {
  if (node()->destroyed()) return;
  m_blur = blur;
  SetActive(true);
  OnShow();
  // `OnShow` may have closed the dialog, and then it must not be listed.
  if (!node()->destroyed()) DialogManager::Instance().AddDialog(*this);
}

void DialogBase::Close() {
  // The flag is set before `OnHide` runs, so a `Close` from inside it returns at once.
  if (node()->destroyed() || std::exchange(m_isClosing, true)) return;
  Guarded([this] { OnHide(); });
  DialogManager::Instance().RemoveDialog(*this);
}

}  // namespace orvane::inline client
