/*
 * One dialog serves the sender and the receiver of an invitation. The two factories write their
 * texts and callbacks over the layout from `Build`, whose widgets must exist once `Create`
 * returns. On the sending side, OK reports the option to the caller, and `SendArenaInvite` then
 * turns the dialog into a waiting screen. Whether the option can be changed doubles as the mark
 * that nothing has been sent, which `CloseByBackGround` relies on.
 */
#include "lobby/selection/invite_party_dialog.h"

#include <fmt/format.h>

#include "client/theme/texts.h"

namespace orvane::lobby {

InvitePartyDialog* InvitePartyDialog::CreateInviteArena_Send(std::string_view targetUserName,
                                                             Callback<void(bool isCheckOption)> sendAction,
                                                             Action cancelAction) {
  InvitePartyDialog& dialog = Create<InvitePartyDialog>();
  dialog.m_message->SetText(Etc("PopupFriendBattleDesc", targetUserName));
  dialog.okText->SetText(Etc("ButtonNameApply"));
  // There is nothing to cancel until the invitation is out, so `SendArenaInvite` brings this
  // button back.
  dialog.cancelButton->SetActive(false);
  // The option is read when OK is pressed, so the caller gets its latest state.
  dialog.onOk = {&dialog, [&dialog, sendAction] { sendAction(dialog.m_option->isOn()); }};
  dialog.onCancel = std::move(cancelAction);
  dialog.Show();
  return &dialog;
}

InvitePartyDialog* InvitePartyDialog::CreateInviteArena_Receive(std::string_view targetUserName, bool isCheckOption,
                                                                Action okAction, Action cancelAction) {
  InvitePartyDialog& dialog = Create<InvitePartyDialog>();
  dialog.m_message->SetText(Etc("MainMenuRankFriendBattleinfoUINameText", targetUserName) + " " +
                            Etc("MainMenuRankFriendBattleinfoUIText"));
  dialog.cancelText->SetText(Etc("InvitePartyDecline"));
  dialog.m_option->SetOn(isCheckOption);
  // The receiver sees the sender's option but cannot change it. This also turns off closing by a
  // touch beside the dialog.
  dialog.m_option->SetInteractable(false);
  dialog.onOk = std::move(okAction);
  dialog.onCancel = std::move(cancelAction);
  dialog.Show();
  return &dialog;
}

void InvitePartyDialog::Build(theme::Kit& ui) {
  ui.Area().Name("Shade").Fill().OnClick(this, &InvitePartyDialog::CloseByBackGround);
  ui.Dialog(Etc("SelectUiTitleFriend"), [&] {
    m_message = ui.Label(theme::kBody).Literal();
    ui.Well([&] { m_option = ui.Checkbox(Etc("InvitePartyOption")); }).Centered();
    timerGO = ui.Row().Centered().Gap(theme::kGap).Hidden().Holds([&] {
      timeImg = ui.Emoji("⏳", 52);
      timerText = ui.Label(theme::kTitle);
    });
    ui.Buttons([&] {
      // The lambda looks up `onOk` at the press, since the factories assign it after the layout is
      // built.
      okButton = ui.Button(Etc("InvitePartyAccept")).LabelInto(okText).OnClick(this, [this] { onOk(); });
      cancelButton =
          ui.Button(Etc("ButtonInfoCancel"), theme::kQuiet).LabelInto(cancelText).OnClick(this, [this] { onCancel(); });
    });
  });
}

void InvitePartyDialog::SendArenaInvite(std::string_view targetUserName) {
  m_message->SetText(Etc("MainMenuRankFriendInviteBattleUIText", targetUserName));
  // From here on a touch beside the dialog does nothing, so an invitation that is out cannot be
  // dropped without `onCancel` hearing of it.
  m_option->SetInteractable(false);
  okButton->SetActive(false);
  cancelButton->SetActive(true);
  timerGO->SetActive(true);
  RotateLocalTo(timeImg, {0, 0, -360}, 2, Turning::kAsWritten).SetEase(Ease::kInOutCubic).SetLoops(kEndless);
  StartRoutine(CountWaitingTime());
}

Routine InvitePartyDialog::CountWaitingTime() {
  for (int seconds = 0;; ++seconds) {
    // Minutes are not carried into hours: 75 seconds read 01:15 and 3600 read 60:00.
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    co_await Seconds(1);
  }
}

void InvitePartyDialog::CloseOnly() {
  // Both callbacks are dropped first, so closing from the caller's side cannot be answered as an
  // accept or a cancel.
  onOk = onCancel = nullptr;
  Close();
}

void InvitePartyDialog::CloseByBackGround() {
  if (!m_option->interactable()) return;
  // The action is taken out of the dialog before it closes, so it can run afterwards from the
  // local. `onCancel` does not run on this path.
  const Action closed = onClosedUnsent.Take();
  Close();
  closed();
}

// Unlike the cancel button, which only calls back, the back key also closes the dialog.
bool InvitePartyDialog::BackKeyAction() {
  onCancel();
  Close();
  return true;
}

}  // namespace orvane::lobby
