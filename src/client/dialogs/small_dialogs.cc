/*
 * Fills and runs four small boxes: a question with two answers, a price to confirm, a warning and
 * the text of an exception. The first three are dialogs whose `DoModal` sets texts and actions
 * before `Show`, and whose buttons run the stored action and then close the box. The exception box
 * is a plain component placed straight into the notice window, with one open at a time.
 */
#include "client/dialogs/small_dialogs.h"

#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::inline client {

PopupDialog* PopupDialog::DoModal(std::string_view content, std::string_view leftText, std::string_view rightText,
                                  Action onLeft, Action onRight) {
  auto& dialog = Create<PopupDialog>();
  dialog.m_content->SetText(content);
  // The answer that does something is the one the box invites to; one that only closes it stays quiet.
  const bool leftInvites = onLeft && !onRight;
  // The buttons are made here rather than in `Build`, because their captions and styles depend on
  // the arguments. The left one stands out only if it alone has an action; with two actions, or
  // none, the right one does.
  theme::Kit ui(*dialog.m_buttons->node());
  ui.Button(leftText, leftInvites ? theme::kAction : theme::kQuiet)
      .Name("LeftAnswer")
      .OnClick(&dialog, &PopupDialog::OnLeftButtonClick);
  ui.Button(rightText, leftInvites ? theme::kQuiet : theme::kAction)
      .Name("RightAnswer")
      .OnClick(&dialog, &PopupDialog::OnRightButtonClick);
  // Moved only after `leftInvites` has tested them, since a moved-from action could no longer tell
  // which answer does something.
  dialog.m_onLeft = std::move(onLeft);
  dialog.m_onRight = std::move(onRight);
  dialog.Show();
  return &dialog;
}

void PopupDialog::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
    m_content = ui.Label(theme::kBody).MinHeight(90);
    m_buttons = ui.Buttons();
  });
}

void PopupDialog::OnLeftButtonClick() {
  m_onLeft();
  Close();
}

void PopupDialog::OnRightButtonClick() {
  m_onRight();
  Close();
}

MessageDialogPrice* MessageDialogPrice::DoModal(std::string_view title, std::string_view content, uint32_t payItemID,
                                                int64_t price, BtnType btnType, Action onOk, Action onCancel) {
  auto& dialog = Create<MessageDialogPrice>();
  const tables::ItemList* currency = Tables().iteminfoTable().FindItem(payItemID);
  dialog.m_title->SetText(title);
  dialog.m_content->SetText(content);
  // An item that is not in the table costs only the icon; the price is shown all the same.
  dialog.m_price->Set(currency ? SpriteOf(currency->atlasName, currency->atlasImageName) : Sprite(), price);
  dialog.m_cancel->SetActive(btnType == BtnType::OkCancel);
  dialog.m_onOk = std::move(onOk);
  dialog.m_onCancel = std::move(onCancel);
  dialog.Show();
  return &dialog;
}

void MessageDialogPrice::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
    m_title = ui.Label(theme::kTitle);
    m_content = ui.Label(theme::kBody).MinHeight(90);
    ui.Buttons([&] {
      // The button with the price on it is the OK of this box, so it has no caption to set.
      m_price = ui.PriceButton().Name("Pay").OnClick(this, &MessageDialogPrice::OnClick);
      m_cancel =
          ui.Button(Etc("ButtonInfoCancel"), theme::kQuiet).Name("Cancel").OnClick(this, &MessageDialogPrice::OnCancel);
    });
  });
}

void MessageDialogPrice::OnClick() {
  m_onOk();
  Close();
}

void MessageDialogPrice::OnCancel() {
  m_onCancel();
  Close();
}

MessageWarningDialog* MessageWarningDialog::DoModal(Action onOk, TextType textType, std::string_view titleKey,
                                                    std::string_view descKey) {
  auto& dialog = Create<MessageWarningDialog>();
  // Each key falls back on its own, so a caller can replace the title and keep the general
  // description, or the reverse.
  dialog.m_title->SetText(Etc(titleKey.empty() ? "PopupWarningTitle" : titleKey));
  dialog.m_desc->SetText(Etc(descKey.empty() ? "PopupWarningDesc" : descKey));
  // Both lines have their text by now, and the type only hides one: `Title` hides the description,
  // `Desc` the title.
  dialog.m_title->SetActive(textType != TextType::Desc);
  dialog.m_desc->SetActive(textType != TextType::Title);
  dialog.m_onOk = std::move(onOk);
  dialog.Show();
  return &dialog;
}

void MessageWarningDialog::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
    ui.Emoji("⚠️", 96);
    m_title = ui.Label(theme::kTitle);
    m_desc = ui.Label(theme::kBody);
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).OnClick(this, &MessageWarningDialog::OnClickOk); });
  });
}

void MessageWarningDialog::OnClickOk() {
  // Taken out before it runs, so a second press finds no action left.
  m_onOk.Take()();
  Close();
}

void ExceptionDialog::DoModal(std::string_view condition) {
  // The reference is empty again once the close button has destroyed the node, which lets a later
  // exception open a new box.
  if (*currentDlg) return;
  *currentDlg = Instantiate<ExceptionDialog>(kPath, UIRoot::NoticeWindow());
  (*currentDlg)->m_content->SetText(condition);
}

void ExceptionDialog::Build(theme::Kit& ui) {
  // The dialog manager does not know this component and shades nothing for it, so it brings its
  // own scrim. For the same reason its button destroys the node instead of calling `Close`.
  ui.Scrim();
  ui.Dialog("", [&] {
    m_content = ui.Label(theme::TopLeft(theme::kBody)).MaxHeight(700).Literal();
    ui.Buttons([&] { ui.Button(Etc("ExceptionDialogClose")).OnClick(this, [this] { node()->Destroy(); }); });
  });
}

}  // namespace orvane::inline client
