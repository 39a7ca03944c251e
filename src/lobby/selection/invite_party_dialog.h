#pragma once

#include <string_view>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// An invitation to a friendly match, on either side. Its option is to play at equal levels. Its buttons only call
/// back: the caller closes it, with `CloseOnly`.
class InvitePartyDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/InvitePartyDialog";

  static InvitePartyDialog* CreateInviteArena_Send(std::string_view targetUserName,
                                                   Callback<void(bool isCheckOption)> sendAction, Action cancelAction);
  static InvitePartyDialog* CreateInviteArena_Receive(std::string_view targetUserName, bool isCheckOption,
                                                      Action okAction, Action cancelAction);

  /// The invitation has gone out: it now waits for the answer, and counts the time.
  void SendArenaInvite(std::string_view targetUserName);
  void CloseOnly();

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  /// Runs when a touch beside the dialog closes it before the invitation was sent.
  Action onClosedUnsent;

 private:
  void CloseByBackGround();
  Routine CountWaitingTime();

  Action onOk;
  Action onCancel;
  Ref<ui::Label> m_message;
  /// It can be changed only until the invitation is sent, and so long a tap beside the dialog closes it.
  Ref<ui::Toggle> m_option;
  Ref<Node> timerGO;
  Ref<Node> timeImg;
  Ref<ui::Label> timerText;
  Ref<Node> okButton;
  Ref<ui::Label> okText;
  Ref<Node> cancelButton;
  Ref<ui::Label> cancelText;
};

}  // namespace orvane::lobby
