#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "tables/preload_table.h"

namespace orvane::inline client {

/// The general message box, for errors, questions, a line of text and waits. Every call opens one more.
///
///     MessageDialog::DoModal(Etc("SellTitle"), Etc("SellAsk"), BtnType::OkCancel, {this, &Shop::Sell});
class MessageDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/MessageDialog";

  enum class BtnType { None, Ok, OkCancel };

  /// The captions of the buttons. When both are empty they are the usual ones.
  struct Buttons {
    BtnType type = BtnType::Ok;
    std::string okText = {};
    std::string cancelText = {};
    /// For a step that cannot be taken back: the OK is red rather than the colour of every harmless box.
    bool isDestructive = false;
  };

  /// An empty title or content takes no room. The back key counts as Cancel.
  static MessageDialog* DoModal(std::string_view title, std::string_view content, BtnType btnType = BtnType::Ok,
                                Action onOk = nullptr, Action onCancel = nullptr);
  static MessageDialog* DoModal(std::string_view title, std::string_view content, const Buttons& buttons,
                                Action onOk = nullptr, Action onCancel = nullptr);
  /// One of the boxes that need no downloaded table; null when there is no such box.
  static MessageDialog* DoModalForPreload(tables::PreloadTable::PopupId popupId, Action onOk,
                                          Action onCancel = nullptr);
  /// Asks for up to 21 letters and digits.
  static MessageDialog* DoInputTextFieldDialog(std::string_view title, std::string_view content, BtnType btnType,
                                               Callback<void(const std::string&)> onOk, Action onCancel = nullptr);
  /// A box that counts the time until its caller ends it with `CloseOnly`. `onGiveUp` runs when the player presses its
  /// button, and when it goes in any other way.
  static MessageDialog* CreateTimerDialog(std::string_view title, std::string_view content, Action onGiveUp);

  /// Withdraws the box without running its callbacks.
  void CloseOnly();
  /// Replaces the content.
  void MatchDataText(std::string_view text);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  void SetButtons(const Buttons& buttons);
  void OnOk();
  void OnCancel();

  Action onOk;
  Action onCancel;
  Callback<void(const std::string&)> onOkText;
  /// Set for a waiting box.
  std::optional<float> m_waitingSince;

  Ref<ui::Label> TitleText;
  Ref<ui::Label> ContentText;
  Ref<ui::TextField> InputField;
  Ref<Node> InviteChallengeActive;
  Ref<Node> TimeImg;
  Ref<ui::Label> InviteTimeText;
  Ref<Node> ButtonLayout;
  Ref<Node> CancelButtonActive;
  Ref<ui::Image> OkButton;
  Ref<ui::Label> OkButtonText;
  Ref<ui::Label> CancelButtonText;
};

using BtnType = MessageDialog::BtnType;

}  // namespace orvane::inline client
