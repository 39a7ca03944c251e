/*
 * Shows which die faces win a roll, dims them while a card is considered, and then shows the
 * result. Build comes first, as the other methods use the nodes it makes. ShowDiceList resets the
 * faces for each roll, and SelectDice marks the outcome and starts the timers that carry the match
 * on and hide the panel.
 */
#include "match/hud/cards/display_dice_list_to_select_ui.h"

#include <cstdlib>

#include "client/assets/sound_manager.h"
#include "core/lists.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/hud_style.h"

namespace orvane::match {
namespace {

constexpr int kListedFaces = 6;
constexpr float kOutOfReachAlpha = 0.3f;
constexpr float attackTime = 0.1f;
constexpr float hideUiTime = 1;

}  // namespace

void DisplayDiceListToSelectUi::ShowDiceList(const std::vector<int>& numbers) {
  // The end of the last roll would take this list away, and the bail button or the timer with it.
  m_resultStay.Kill();
  for (int i = 0; i < kListedFaces; ++i) {
    // Image i stands for face i + 1, so a 3 in the list shows the image at place 2.
    diceImages[i]->SetActive(Contains(numbers, i + 1));
    diceImages[i]->SetAlpha(1);
    // Takes off the glow that SelectDice put on the face rolled last.
    diceImages[i]->panel.reset();
  }
  ShowStatus("Roll", theme::kTextColor);
  SetActive(true);
}

bool DisplayDiceListToSelectUi::ShowDiceSelection(bool entered, const tables::ActionCardData* card,
                                                  bool allowNegativeDiceNumber) {
  if (!active()) return false;
  const bool rolls = card && card->GetDiceNumbersTypeApplied();
  for (int i = 0; i < kListedFaces; ++i) {
    // When the pointer leaves, every face is bright again. A card that is null or sets no dice
    // numbers dims them all.
    const bool isInReach = !entered || (rolls && card->HasDiceNumber(i + 1, allowNegativeDiceNumber));
    diceImages[i]->SetAlpha(isInReach ? 1 : kOutOfReachAlpha);
  }
  return entered;
}

void DisplayDiceListToSelectUi::SelectDice(bool success, int diceNumber, Action onEnd, Action onUiHide) {
  ShowStatus(success ? "Success" : "Fail", success ? theme::kHealthColor : theme::kOtherColor);
  ScaleTo(statusUi, 1, 0.3f).From(1.5f).SetEase(Ease::kInCirc);
  // A negative number lights the face of its absolute value: -3 gives place 2. A failed roll
  // lights none.
  const Ref<ui::Image> rolled = success ? ValueAt(diceImages, std::abs(diceNumber) - 1) : nullptr;
  if (rolled) rolled->panel = theme::Glowing(theme::Solid(theme::kHealthColor), theme::kHealthColor);
  PlaySFX(success ? "ItemChime" : "Denied");
  // On a hidden panel the match goes on at once, and onUiHide is never called.
  if (!active()) return onEnd();
  TweenCallAfter(this, attackTime, std::move(onEnd));
  // Only this later tween is kept, so a new list cancels the hiding but not onEnd.
  m_resultStay = TweenCallAfter(this, hideUiTime, std::move(onUiHide));
}

void DisplayDiceListToSelectUi::Hide() {
  // ShowDiceList does not bring the bail note back, so it must be asked for again after each Hide.
  diceEffectObj->SetActive(false);
  SetActive(false);
}

void DisplayDiceListToSelectUi::ShowStatus(std::string_view moment, Color color) {
  // The key joins purpose and moment, as in DiceListPrisonFail, so a new moment needs a text for
  // both purposes.
  statusUi->SetText(Etc(Format("DiceList{0}{1}", m_purpose == Purpose::kPrison ? "Prison" : "Monster", moment)));
  statusUi->SetColor(color);
}

void DisplayDiceListToSelectUi::Build(theme::Kit& ui, Purpose purpose) {
  m_purpose = purpose;
  ui.Root().PassThrough().Hidden();
  ui.Column().Background(kGlassPanel).MinWidth(340).Padding(theme::kGap).Gap(12).With<theme::PopIn>().Holds([&] {
    statusUi = ui.Label(theme::Sized(theme::kStrong, 26));
    ui.Row().Centered().Gap(8).Holds([&] {
      luckImageObject = ui.Emoji("🍀", 44).Hidden();
      for (int pips = 1; pips <= kListedFaces; ++pips) {
        // The images must be added in the order of their pips, since the other methods find a face
        // by its place.
        ui.Icon(58, Sprite::DieFace(pips, theme::kPaperColor, theme::kInkColor)).Into(diceImages);
      }
    });
    diceEffectObj = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor), Etc("DiceListOrBail")).Hidden();
  });
}

}  // namespace orvane::match
