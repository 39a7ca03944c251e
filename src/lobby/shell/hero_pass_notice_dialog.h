#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// Tells the player that every hero has a pass of rewards.
class HeroPassNoticeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassNoticeDialog";

  static void DoModal(Action closeCallback);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnHide() override { m_closeCallback.Take()(); }

  Action m_closeCallback;
};

}  // namespace orvane::lobby
