/*
 * Offers a button with the player's coins beside it, and fades the pair in and out. The click
 * action is set separately, works for one press and is dropped on hiding. The group's interactable
 * state follows the fade, while EnableInteractableBailButton governs the button itself.
 */
#include "match/hud/widgets/bail_button_ui.h"

#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"

namespace orvane::match {

namespace {

constexpr float kBailShowDelay = 0.5f;
constexpr float kBailFadeTime = 0.2f;

}  // namespace

void BailButtonUi::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().Alpha(0).Hidden();
  ui.Panel([&] {
      bailButton = ui.Button(Etc("InGameBail"))
                       .Name("Bail")
                       .OnClick(this, &BailButtonUi::OnClickBailButton)
                       .With<PressSound>("CoinSpend");
      ui.Row().Centered().Gap(10).Holds([&] {
        ui.Localized(theme::kSmall, "InGameBailPurse");
        coinText = ui.Amount(Sprite::Emoji("🪙"))->label;
      });
    }).Padding(theme::kGap);
}

void BailButtonUi::ShowBailButton(int coins) {
  SetActive(true);
  coinText->SetText(coins);
  // Presses stay blocked through the 0.5 s delay and the 0.2 s fade, so the button answers after
  // about 0.7 s.
  m_canvasGroup->SetInteractable(false);
  m_fade.Kill();
  m_fade = m_canvasGroup->FadeTo(1, kBailFadeTime)
               .From(0.0f)
               .SetDelay(kBailShowDelay)
               .OnComplete({this, [this] { m_canvasGroup->SetInteractable(true); }});
}

void BailButtonUi::EnableInteractableBailButton(bool on) {
  bailButton->SetInteractable(on);
  coinText->SetColor(on ? theme::kTextColor : theme::kOtherColor);
}

// Take empties the stored action as it hands it over, so a new one must be set before the next
// press.
void BailButtonUi::OnClickBailButton() { m_onClickButton.Take()(); }

void BailButtonUi::HideBailButton() {
  m_onClickButton = nullptr;
  m_canvasGroup->SetInteractable(false);
  // The fade from ShowBailButton would otherwise finish and make the group interactable again
  // while it is leaving.
  m_fade.Kill();
  m_fade = m_canvasGroup->FadeTo(0, kBailFadeTime).OnComplete({this, [this] { SetActive(false); }});
}

}  // namespace orvane::match
