#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// Rolls the list on its node upwards, from the start each time it appears.
class OptionCreditUi final : public Component {
  void OnEnabled() override;
  void OnFrame() override;
};

/// The options: sound, picture, language, the account, and the credits.
class OptionUi final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Option";

  /// `closeAction` runs however it closes.
  static OptionUi* DoModal(Action closeAction);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnDisabled() override;
  void BuildSound(theme::Kit& ui);
  void BuildDisplay(theme::Kit& ui);
  void BuildAccount(theme::Kit& ui);
  void BuildCredits(theme::Kit& ui);

  void OnChangedLanguage();
  void ShowCredits(bool shown);
  void OnClickClose();
  void OnClickCoupon();
  void OnClickDeleteAccount();

  Action _closeAction;
  Ref<Node> _generalMenuTab;
  Ref<Node> _creditMenuTab;
  Ref<ui::Label> _languageText;
  Ref<ui::Label> _versionText;
};

}  // namespace orvane::lobby
