#pragma once

#include "client/theme/kit.h"

namespace orvane::match {

/// The button that buys a prisoner out, with the coins that they have.
class BailButtonUi final : public Component {
 public:
  /// It fades in, and takes no press until it has.
  void ShowBailButton(int coins);
  void EnableInteractableBailButton(bool on);
  void SetOnClickAction(Action onClick) { m_onClickButton = std::move(onClick); }
  void HideBailButton();

  void Build(theme::Kit& ui);

 private:
  void OnClickBailButton();

  Ref<ui::Button> bailButton;
  Ref<ui::Label> coinText;
  Ref<ui::Group> m_canvasGroup;
  Action m_onClickButton;
  Tween m_fade;
};

}  // namespace orvane::match
