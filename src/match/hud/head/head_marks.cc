/*
 * Builds the signs over a hero's head and switches them on and off: speech and shopping, the
 * target mark, barred dice faces and the stacks of an effect. They are built once, and later calls
 * toggle them. In the dice panel, `Show`, `Hide` and `HideWithAnimation` share the `m_hiding`
 * tween, and consult or kill it so that a running fade and a new display do not clash.
 */
#include "match/hud/head/head_marks.h"

#include "core/lists.h"
#include "match/hud/head/balloons.h"
#include "match/hud/hud_style.h"
#include "match/hud/widgets/counters.h"

namespace orvane::match {

namespace {

constexpr int kDieFaces = 6;
constexpr float kDiceHideStepTime = 1;

}  // namespace

void GamePlayerEffectUi::Build(theme::Kit& ui) {
  ui.Column().Centered().Gap(6).Holds([&] {
    speechBallonUi = ui.Embed<SpeechBalloonUi>();
    ShoppingUi = ui.Emoji("🛒", 56).Hidden().With<theme::Pulse>();
  });
}

Node& GamePlayerEffectUi::GetEffectUiObject(ShowType type) const {
  return type == ShowType::Shopping ? *ShoppingUi : *speechBallonUi->node();
}

void GamePlayerEffectUi::HideAll() {
  Hide(ShowType::Shopping);
  Hide(ShowType::SpeechBalloon);
}

void GamePlayerEffectUi::ShowSpeechBallonUi(std::string_view msg, float seconds, Action onEnd) {
  speechBallonUi->ShowMessage(msg, seconds, std::move(onEnd));
}

void GamePlayerHeadEffectUI::Build(theme::Kit& ui) { m_target = ui.Emoji("🎯", 52).Hidden().With<theme::Pulse>(); }

void GamePlayerHeadEffectUI::SetShown(HeadEffectUIType type, bool shown) {
  if (type == HeadEffectUIType::Target) m_target->SetActive(shown);
}

void InGameDiceInfoUi::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().Background(theme::kWell).Padding(6).Alpha(1).Hidden();
  ui.Row().Gap(4).Holds([&] {
    ui.Emoji("🚫", 32);
    for (int pips = 1; pips <= kDieFaces; ++pips) {
      ui.Icon(34, Sprite::DieFace(pips, theme::kPaperColor, theme::kInkColor)).Hidden().Into(diceImages);
    }
  });
}

void InGameDiceInfoUi::Show(const std::vector<int>& diceNumbers) {
  // A fade still under way is cut short here, or its completion would later blank the faces that
  // this call turns on.
  if (m_hiding.isPlaying()) HideDices();
  SetActive(true);
  // The fade leaves its tint on the group, which would colour the next display.
  m_canvasGroup->SetColor(kWhite);
  for (const int number : diceNumbers) {
    // Face 3 lies at index 2; a number such as 0 or 7 has no image and is passed over.
    if (HasIndex(diceImages, number - 1)) diceImages[static_cast<size_t>(number - 1)]->SetActive(true);
  }
}

void InGameDiceInfoUi::HideWithAnimation() {
  m_hiding.Kill();
  m_hiding = Sequence(this)
                 .Append(ColorTo(m_canvasGroup, theme::kOtherColor, kDiceHideStepTime))
                 .Append(m_canvasGroup->FadeTo(0, kDiceHideStepTime))
                 .OnComplete({this, &InGameDiceInfoUi::HideDices});
}

void InGameDiceInfoUi::Hide() {
  if (!m_hiding.isPlaying()) HideDices();
}

void InGameDiceInfoUi::HideDices() {
  m_hiding.Kill();
  // `Show` only adds faces, so old ones must be cleared here to stay out of the next display.
  for (const Ref<ui::Image>& face : diceImages) face->SetActive(false);
  SetActive(false);
}

void InGameDebufCountUi::Build(theme::Kit& ui) {
  ui.Root().Hidden();
  ui.Tag("", theme::kMagicColor).LabelInto(countText).TextSize(28);
}

void InGameDebufCountUi::Show(int count) {
  countText->SetText(count);
  SetActive(true);
}

// The new count is there at once, while `onEnd` waits for the bump. A hidden counter stays hidden.
void InGameDebufCountUi::ModifyCountWithAnim(int count, Action onEnd) {
  countText->SetText(count);
  Bump(this, 1.6f, 0.3f).OnComplete(std::move(onEnd));
}

}  // namespace orvane::match
