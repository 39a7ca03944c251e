#pragma once

#include <cstdint>
#include <string_view>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "core/per_app.h"

namespace orvane::inline client {

/// A question with two answers.
class PopupDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/PopupDialog";

  static PopupDialog* DoModal(std::string_view content, std::string_view leftText, std::string_view rightText,
                              Action onLeft, Action onRight);
  void Build(theme::Kit& ui);

 private:
  void OnLeftButtonClick();
  void OnRightButtonClick();

  Action m_onLeft;
  Action m_onRight;
  Ref<ui::Label> m_content;
  Ref<ui::Layout> m_buttons;
};

/// Asks the player to confirm something that has a price. The back key runs neither action.
class MessageDialogPrice final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/MessageDialogPrice";

  enum class BtnType { Ok, OkCancel };

  static MessageDialogPrice* DoModal(std::string_view title, std::string_view content, uint32_t payItemID,
                                     int64_t price, BtnType btnType, Action onOk, Action onCancel = nullptr);
  void Build(theme::Kit& ui);

 private:
  void OnClick();
  void OnCancel();

  Action m_onOk;
  Action m_onCancel;
  Ref<ui::Label> m_title;
  Ref<ui::Label> m_content;
  Ref<Node> m_cancel;
  Ref<theme::Amount> m_price;
};

/// A warning to acknowledge.
class MessageWarningDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/MessageWarningDialog";

  /// Which lines it shows.
  enum class TextType { Title, Desc, Title_And_Desc };

  /// The texts are keys of Etc texts; empty ones stand for a general warning.
  static MessageWarningDialog* DoModal(Action onOk, TextType textType, std::string_view titleKey = {},
                                       std::string_view descKey = {});
  void Build(theme::Kit& ui);

 private:
  void OnClickOk();

  Action m_onOk;
  Ref<ui::Label> m_title;
  Ref<ui::Label> m_desc;
};

/// Shows a developer the text of an exception, over all dialogs. While one is open, further ones are dropped.
class ExceptionDialog final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ExceptionDialog";

  static void DoModal(std::string_view condition);
  void Build(theme::Kit& ui);

 private:
  static inline PerApp<Ref<ExceptionDialog>> currentDlg;

  Ref<ui::Label> m_content;
};

}  // namespace orvane::inline client
