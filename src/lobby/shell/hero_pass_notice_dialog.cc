/*
 * Shows a notice made of three emoji, a text and a confirm button. The button, the back key and
 * the handler given to the frame all end in Close, and OnHide takes the caller's action out before
 * running it.
 */
#include "lobby/shell/hero_pass_notice_dialog.h"

#include "client/theme/texts.h"

namespace orvane::lobby {

void HeroPassNoticeDialog::DoModal(Action closeCallback) {
  auto& dialog = Create<HeroPassNoticeDialog>();
  dialog.m_closeCallback = std::move(closeCallback);
  dialog.Show();
}

void HeroPassNoticeDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("HeroPassNoticeTitle"), {this, &DialogBase::Close}, [&] {
    ui.Row().Centered().Gap(theme::kMargin).Holds([&] {
      ui.Emoji("🎁", 110);
      ui.Emoji("🎫", 170);
      ui.Emoji("💎", 110);
    });
    ui.Label(theme::kBody, Etc("HeroPassNoticeDesc"));
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).OnClick(this, &DialogBase::Close); });
  });
}

bool HeroPassNoticeDialog::BackKeyAction() {
  Close();
  return true;
}

}  // namespace orvane::lobby
