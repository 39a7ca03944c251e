#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::inline client {

/// The ways to reach the game's makers. It offers only those for which an address is set.
class MessageDialogInquire final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/MessageDialogInquire";

  static MessageDialogInquire* DoModal();
  void Build(theme::Kit& ui);
};

}  // namespace orvane::inline client
