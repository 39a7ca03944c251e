/*
 * One box serves as a question, a text prompt and a waiting clock. The factories go through the
 * `DoModal` that takes `Buttons`, which sets texts, captions and actions before showing the box;
 * the prompt and the clock then switch on their extra parts. `m_waitingSince` decides how the box
 * behaves: an ordinary one runs its action and closes, while a waiting one runs it and stays until
 * its caller calls `CloseOnly`.
 */
#include "client/dialogs/message_dialog.h"

#include "client/assets/client_tables.h"

namespace orvane::inline client {
namespace {

constexpr int kLongestInput = 21;

// Zero refuses the character. Only ASCII passes: 'Z' and '7' come back unchanged, while 'é' or a
// space gives 0.
char32_t KeepLetterOrDigit(char32_t typed) {
  const bool isLetter = (typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z');
  return isLetter || (typed >= '0' && typed <= '9') ? typed : 0;
}

void SetTextOrHide(ui::Label& label, std::string_view text) {
  label.SetText(text);
  label.SetActive(!text.empty());
}

/// Boxes also open before the tables are there.
std::string UsualCaption(const std::string& key) { return Tables().IsLoaded() ? Etc(key) : PreloadText(key); }

}  // namespace

MessageDialog* MessageDialog::DoModal(std::string_view title, std::string_view content, BtnType btnType, Action onOk,
                                      Action onCancel) {
  return DoModal(title, content, Buttons{btnType}, std::move(onOk), std::move(onCancel));
}

MessageDialog* MessageDialog::DoModal(std::string_view title, std::string_view content, const Buttons& buttons,
                                      Action onOk, Action onCancel) {
  auto& dialog = Create<MessageDialog>();
  dialog.onOk = std::move(onOk);
  dialog.onCancel = std::move(onCancel);
  SetTextOrHide(*dialog.TitleText, title);
  SetTextOrHide(*dialog.ContentText, content);
  dialog.SetButtons(buttons);
  dialog.Show();
  return &dialog;
}

MessageDialog* MessageDialog::DoModalForPreload(tables::PreloadTable::PopupId popupId, Action onOk, Action onCancel) {
  const tables::PreloadPopupUiTextData* popup = PreloadTableObject::Instance().table().FindPopupValue(popupId);
  if (!popup) return nullptr;
  const bool hasOneButton = popup->popupType == tables::PreloadTable::PopUpType::oneButton;
  // Both captions are passed even for a single button, because the cancel button is then hidden
  // along with its text.
  const Buttons buttons{hasOneButton ? BtnType::Ok : BtnType::OkCancel, PreloadText(popup->button1Text),
                        PreloadText(popup->button2Text)};
  return DoModal("", PreloadText(popup->descText), buttons, std::move(onOk), std::move(onCancel));
}

MessageDialog* MessageDialog::DoInputTextFieldDialog(std::string_view title, std::string_view content, BtnType btnType,
                                                     Callback<void(const std::string&)> onOk, Action onCancel) {
  // The plain action stays empty: `OnOk` runs both `onOk` and `onOkText`, and only the second can
  // hand over the typed text.
  MessageDialog* dialog = DoModal(title, content, btnType, nullptr, std::move(onCancel));
  dialog->onOkText = std::move(onOk);
  dialog->InputField->SetActive(true);
  dialog->InputField->Focus();
  return dialog;
}

MessageDialog* MessageDialog::CreateTimerDialog(std::string_view title, std::string_view content, Action onGiveUp) {
  // The single button is the OK button with the caption of a cancel, so a press reaches `onGiveUp`
  // by way of `onOk`.
  MessageDialog* dialog = DoModal(title, content, {BtnType::Ok, UsualCaption("ButtonInfoCancel")}, std::move(onGiveUp));
  // From here on `OnFrame`, `OnOk` and `OnDisabled` treat this as a waiting box.
  dialog->m_waitingSince = GameTime();
  dialog->InviteChallengeActive->SetActive(true);
  return dialog;
}

void MessageDialog::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
    TitleText = ui.Label(theme::kTitle);
    ContentText = ui.Label(theme::kBody).MinHeight(90);
    InputField = ui.TextField().Name("Input").Hidden();
    InviteChallengeActive = ui.Row().Gap(theme::kGap).Centered().Hidden().Holds([&] {
      TimeImg = ui.Emoji("⏳", 64);
      InviteTimeText = ui.Label(theme::kTitle, "00:00").Width(150);
    });
    // The answer that goes on stands first, as in every two-answer box of the game.
    ButtonLayout = ui.Buttons([&] {
      OkButton = ui.Button("").Name("Ok").LabelInto(OkButtonText).OnClick(this, &MessageDialog::OnOk);
      CancelButtonActive = ui.Button("", theme::kQuiet)
                               .Name("Cancel")
                               .LabelInto(CancelButtonText)
                               .OnClick(this, &MessageDialog::OnCancel);
    });
  });
  InputField->characterLimit = kLongestInput;
  InputField->validator = {kNoOwner, KeepLetterOrDigit};
  // Submitting the field takes the same path as the OK button, so it also delivers the text and
  // closes the box.
  InputField->onSubmit.Add(this, [this](const std::string&) { OnOk(); });
}

void MessageDialog::SetButtons(const Buttons& buttons) {
  // A single given caption switches off both usual ones, so a box with two buttons has to name
  // both or neither.
  const bool hasUsualCaptions = buttons.okText.empty() && buttons.cancelText.empty();
  ButtonLayout->SetActive(buttons.type != BtnType::None);
  CancelButtonActive->SetActive(buttons.type == BtnType::OkCancel);
  OkButtonText->SetText(hasUsualCaptions ? UsualCaption("ButtonInfoConfirm") : buttons.okText);
  CancelButtonText->SetText(hasUsualCaptions ? UsualCaption("ButtonInfoCancel") : buttons.cancelText);
  const theme::ButtonStyle& okStyle = buttons.isDestructive ? theme::kDanger : theme::kAction;
  OkButton->panel = okStyle.box;
  OkButtonText->SetColor(okStyle.text.color);
}

void MessageDialog::MatchDataText(std::string_view text) { SetTextOrHide(*ContentText, text); }

void MessageDialog::OnFrame() {
  constexpr float kDegreesPerSecond = 120;
  if (!m_waitingSince) return;
  const float waited = GameTime() - *m_waitingSince;
  // The fraction is cut off and minutes are not wrapped into hours: 75.4 seconds show as 01:15,
  // and 3661 seconds as 61:01. The hourglass uses the uncut time to turn smoothly, once around in
  // three seconds.
  const auto seconds = static_cast<int>(waited);
  InviteTimeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  TimeImg->SetLocalEuler({0, 0, -waited * kDegreesPerSecond});
}

void MessageDialog::OnOk() {
  // A waiting box stays until its caller ends it, and must not give up a second time when it goes.
  if (m_waitingSince) {
    // `Take` leaves `onOk` empty, so pressing the button again finds nothing to run either.
    Guarded(onOk.Take());
    return;
  }
  Guarded([this] {
    onOk();
    onOkText(InputField->text());
  });
  Close();
}

void MessageDialog::OnCancel() {
  Guarded(onCancel);
  Close();
}

bool MessageDialog::BackKeyAction() {
  // A waiting box has no `onCancel`. Its give-up action comes from `OnDisabled` once the box goes.
  Guarded(onCancel);
  return false;
}

// The actions have to be emptied before `Close`, because `OnDisabled` would otherwise run the
// `onOk` of a waiting box. `onOkText` can stay, as only `OnOk` runs it.
void MessageDialog::CloseOnly() {
  onOk = nullptr;
  onCancel = nullptr;
  Close();
}

void MessageDialog::OnDisabled() {
  // Catches the ways a waiting box can go without its button or `CloseOnly`; after either of those
  // `onOk` is already empty. An ordinary box is left out because its `onOk` means consent, which
  // its disappearance must not give.
  if (m_waitingSince) onOk.Take()();
}

}  // namespace orvane::inline client
