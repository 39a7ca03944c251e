/*
 * Shows a bar of emoticons that unfolds above a button and reports the pressed one by its number.
 * Build makes the fixed parts and Initialize fills in the pack. Opening and closing go through
 * SetEnableEmotionButton, which keeps m_isOpen and starts the fade. A press closes the bar,
 * disables the buttons for a rest and then calls what Initialize was given.
 */
#include "match/hud/widgets/emotion_ui.h"

#include "client/account/account_sprites.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float TWEEN_ANI_TIME = 0.15f;
constexpr float kEmotionRestTime = 2;
/// As wide as the buttons below them.
constexpr int kEmotionsPerRow = 3;
constexpr float kEmotionGap = 12;
/// Reaches every corner of the screen from wherever the bar is.
constexpr float kCloseTabSize = 10000;

}  // namespace

void EmotionButton::Build(theme::Kit& ui) {
  ui.Root().Name("Emoticon").Background(theme::kPanel).Size(kHudButtonSize).With<ui::Button>();
  buttonImage = ui.Icon(kHudButtonSize * 0.68f);
}

void EmotionButton::SetEmotionImage(uint32_t emoticonId) { buttonImage->SetSprite(GetEmoticonSprite(emoticonId)); }

void EmotionUI::Build(theme::Kit& ui) {
  // Active only while the bar is open, so the toggle behind it can only close.
  closeTab = ui.Area()
                 .At(0, 0)
                 .Size(kCloseTabSize)
                 .Hidden()
                 .OnClick(this, &EmotionUI::ToggleEmotionButton)
                 .With<PressSound>("");
  ui.Grid(Vec2(kHudButtonSize))
      .Columns(kEmotionsPerRow)
      .Anchor(ui::kTopLeft, 0, kEmotionGap)
      .Pivot(ui::kBottomLeft)
      .Alpha(0)
      .Hidden()
      .Into(emotionLayoutGroup)
      .Into(showEmotionCG)
      .Holds([&] { m_goodGameButton = AddButton(ui, EmotionButton::kGoodGameIndex, kGoodGameEmoticon); });
  ui.IconButton("😀", kHudButtonSize).Name("Emotion").OnClick(this, &EmotionUI::ToggleEmotionButton);
  OfferGoodGame(false);
}

Ref<EmotionButton> EmotionUI::AddButton(theme::Kit& ui, int index, uint32_t emoticonId) {
  ui::Item button = ui.Embed<EmotionButton>().OnClick(this, [this, index] { OnEmotionButtonPressed(index); });
  button->Index = index;
  button->SetEmotionImage(emoticonId);
  return button;
}

void EmotionUI::Initialize(std::span<const uint32_t> emotionPack, Callback<void(int)> onPressed) {
  onEmotionBtnPressed = std::move(onPressed);
  // On a second call the old pack's buttons go first. The good-game button is not in this list and
  // stays.
  for (const Ref<EmotionButton>& button : std::exchange(emotionButtons, {})) button->node()->Destroy();
  theme::Kit ui(*emotionLayoutGroup->node());
  // Button numbers run one behind the places in the pack: {9, 4, 7} gives button 0 with 4 and
  // button 1 with 7. An empty pack gives none.
  for (size_t place = 1; place < emotionPack.size(); ++place) {
    emotionButtons.push_back(AddButton(ui, Count(emotionButtons), emotionPack[place]));
  }
}

void EmotionUI::SetEnableEmotionButton(bool value) {
  // Stops if the state is the same, so listeners hear only of real changes.
  if (std::exchange(m_isOpen, value) == value) return;
  closeTab->SetActive(value);
  AnimationEmotion(value);
  onOpenChanged(value);
}

// Fades the grid and spreads its gap together. At share 0 the gap is minus one button size, which
// lays the buttons over each other; at 1 it is 12.
void EmotionUI::AnimationEmotion(bool isEnable) {
  const auto unfold = [this](float share) {
    showEmotionCG->SetAlpha(share);
    emotionLayoutGroup->EditRules().gap = Vec2(Lerp(-kHudButtonSize, kEmotionGap, share));
  };
  showEmotionCG->SetActive(true);
  showEmotionCG->takesPointer = isEnable;
  m_unfolding.Kill();
  // Starts from the present alpha, so a bar closed halfway through opening folds back without a
  // jump. It is deactivated only at the end, or the closing would not be seen.
  m_unfolding = TweenBetween(this, showEmotionCG->alpha(), isEnable ? 1 : 0, TWEEN_ANI_TIME, unfold)
                    .OnComplete({this, [this] { showEmotionCG->SetActive(m_isOpen); }});
}

void EmotionUI::SetInteractive(bool isInteractive) {
  for (const Ref<EmotionButton>& button : emotionButtons) button->SetInteractiveButton(isInteractive);
  m_goodGameButton->SetInteractiveButton(isInteractive);
}

void EmotionUI::OnEmotionButtonPressed(int index) {
  SetEnableEmotionButton(false);
  SetInteractive(false);
  // Not a routine, which would die if the bar were hidden meanwhile and leave the buttons grey.
  Sequence(this).InsertCall(kEmotionRestTime, {this, [this] { SetInteractive(true); }});
  onEmotionBtnPressed(index);
}

void MultiEmotionUICtrl::OnCloseTabPressed() {
  for (const Ref<EmotionUI>& bar : emotionUIs) bar->SetEnableEmotionButton(false);
}

}  // namespace orvane::match
