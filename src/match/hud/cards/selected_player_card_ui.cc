/*
 * Shows the card that a player has just used, and then how its use turned out. SetSelectedCard
 * puts it up and reports after a time for reading, or, for a dice card that succeeds, once the die
 * has come to rest. PostAnimSelectedCard then plays the outcome and takes the card down unless it
 * is to be kept. The die is optional: InitDiceForCard has to make it first, and without one a dice
 * card reports at once.
 */
#include "match/hud/cards/selected_player_card_ui.h"

#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "match/art/art_templates.h"
#include "match/avatar/cards/dice_for_card.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/hud_style.h"
#include "tables/art_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::match {
namespace {

using rules::CardUseStatus;

/// Each side's card lies on its half, which leaves the middle to the die.
constexpr Vec2 kDisplayPlace{400, 50};
constexpr float kDisplayScale = 1.25f;
constexpr float kReadingSeconds = 1;
constexpr float kDiceCheckSeconds = 0.05f;

}  // namespace

// Replaces the die of an earlier call. Instantiate may yield nothing, which is why each use of the
// die checks for it.
void SelectedPlayerCardUi::InitDiceForCard(uint32_t diceId) {
  Clear();
  diceForCard = Instantiate<DiceForCard>(DiceForCard::kPath, m_dicePlace);
  if (diceForCard) diceForCard->InitDice(diceId);
}

void SelectedPlayerCardUi::Clear() {
  if (diceForCard) diceForCard->node()->Destroy();
  diceForCard = nullptr;
}

// Undoes what an earlier outcome or fade may have left behind: a moved or grey body, a faded halo,
// a burnt card or a transparent root. A new effect on one of these needs its reset here.
void SelectedPlayerCardUi::InitSelectCard(const CardRow* card) {
  m_body->node()->ResetPlacement();
  m_body->SetAlpha(1);
  m_body->SetGrey(0);
  m_halo->SetAlpha(1);
  m_card->SetDissolve(0);
  m_card->SetCardData(card);
  m_canvasGroup->SetAlpha(1);
  if (diceForCard) diceForCard->Show(false);
  SetActive(true);
  ScaleTo(m_body, 1, 0.25f).From(1.15f).SetEase(Ease::kOutBack);
  PlaySFX("CardUse");
}

void SelectedPlayerCardUi::SetSelectedCard(const CardRow* card, int diceNumber, CardUseStatus useStatus,
                                           UseCardSituation situation, Action onEnd) {
  // A dice card whose use fails does not roll, and is shown like any other card.
  const bool rolls = card && card->GetDiceNumbersTypeApplied() && useStatus == CardUseStatus::Success;
  if (rolls) return SetSelectedDiceCard(card, diceNumber, situation, std::move(onEnd));
  SetSelectedCard(card, std::move(onEnd));
}

void SelectedPlayerCardUi::SetSelectedCard(const CardRow* card, Action onEnd) {
  InitSelectCard(card);
  // Lets PostAnimSelectedCard play an outcome. A rolled die clears this, for the roll has already
  // told how it went.
  m_awaitsOutcome = true;
  TweenCallAfter(this, kReadingSeconds, std::move(onEnd));
}

// A die that rolls is shown by its name over the faces that it can roll: the die beside it tells what it rolled, and
// the words of what the card does are kept for a card whose use goes otherwise.
void SelectedPlayerCardUi::SetSelectedDiceCard(const CardRow* card, int diceNumber, UseCardSituation situation,
                                               Action onEnd) {
  InitSelectCard(card);
  // Empty text also folds away the box for words, which leaves its room to the faces.
  if (card) m_card->SetTexts(Etc(card->nameAlias), {});
  m_awaitsOutcome = false;
  if (!diceForCard) return onEnd();
  diceForCard->Show(true);
  diceForCard->SetDiceInfo(card, diceNumber, situation);
  WaitForDice(std::move(onEnd));
}

// Not a routine, which would end without a word if the HUD were hidden in mid-roll.
void SelectedPlayerCardUi::WaitForDice(Action onEnd) {
  // Looks again every 0.05 seconds until the roll has played through once. The die is fetched anew
  // each time, since Clear may have destroyed it meanwhile; a missing die or an inactive animator
  // counts as finished, so the report still comes.
  const auto check = [=, this] {
    const Animator* roll = diceForCard ? diceForCard->diceAnimator.Get() : nullptr;
    const bool isRolling = roll && roll->active() && roll->primaryState().normalizedTime < 1;
    isRolling ? WaitForDice(onEnd) : onEnd();
  };
  TweenCallAfter(this, kDiceCheckSeconds, {this, check});
}

void SelectedPlayerCardUi::SetSelectedCardWithRotateAnimation(ActionCardUI& actionCardUI, Action onEnd) {
  actionCardUI.MoveWithRotation(selectedCardObj, MOVE_ANIM_PLAY_TIME, std::move(onEnd));
}

void SelectedPlayerCardUi::LoadCardFailSkillEffect(const tables::SkillPresetData* presetData) {
  LoadCardFailSkillEffect(presetData ? presetData->specialEffectPrefab : "");
}

// An effect is made for the board; over a card, its picture stands for it.
void SelectedPlayerCardUi::LoadCardFailSkillEffect(std::string_view path) {
  const auto* art = FindIf(BuiltInArt().records_EffectArt, [&](const auto& row) { return row.path == path; });
  // An unknown path leaves this empty, and PlayOutcome then falls back on its own emoji.
  m_cardFailedSkillEffect = art ? Sprite::Emoji(art->glyph) : Sprite();
}

void SelectedPlayerCardUi::PostAnimSelectedCard(CardUseStatus useStatus, Action onEnd, bool isKeepCard) {
  // Tidies up before reporting, so that `onEnd` may put up the next card without having it hidden
  // again.
  const Action finish = {this, [=, this] {
                           DeactivateObject(isKeepCard);
                           onEnd();
                         }};
  // The exchange uses up the flag, so a second call does not play the outcome twice. FailWithDead
  // goes straight to the end.
  if (!std::exchange(m_awaitsOutcome, false) || useStatus == CardUseStatus::FailWithDead) return finish();
  PlayOutcome(useStatus, isKeepCard).AppendCall(finish);
}

Sequence SelectedPlayerCardUi::PlayOutcome(CardUseStatus useStatus, bool isKeepCard) {
  const Sequence outcome(this);
  const auto flash = [this](std::string_view emoji) {
    // The picture loaded for the failure takes the place of the emoji passed in.
    return FlashPicture(m_burst, m_cardFailedSkillEffect ? m_cardFailedSkillEffect : Sprite::Emoji(emoji), 0.9f);
  };
  switch (useStatus) {
    case CardUseStatus::Success:
      // Two loops of 0.15 seconds swell the card and bring it back, 0.3 in all, which is also how
      // long the fade beside it lasts.
      outcome.Append(ScaleTo(m_body, 1.15f, 0.15f).SetLoops(2, LoopMode::kBackAndForth));
      return isKeepCard ? outcome : outcome.Join(m_body->FadeTo(0, 0.3f).SetEase(Ease::kInQuad));
    case CardUseStatus::FailWithCardProbability:
    case CardUseStatus::InterfereWithRiskCard:
      PlaySFX("Denied");
      m_body->SetGrey(1);
      return outcome.Append(flash("❌")).Join(ShakePosition(m_body, 0.4f, {.strength = {18, 0, 0}, .vibrato = 24}));
    default:
      PlaySFX("Explosion");
      // The halo is not part of m_card and does not dissolve with it, so it fades by itself.
      return outcome.Append(flash("💥")).Join(m_card->Dissolve(0.8f)).Join(m_halo->FadeTo(0, 0.1f));
  }
}

void SelectedPlayerCardUi::DeactivateObject(bool isKeepCard) {
  m_cardFailedSkillEffect = {};
  m_awaitsOutcome = false;
  // A kept card stays on screen with its die, but its failure picture and flag are already
  // cleared.
  if (isKeepCard) return;
  SetActive(false);
  if (diceForCard) diceForCard->Show(false);
}

void SelectedPlayerCardUi::AnimFadeOutCanvasGroup(float delayTime, float destAlpha, float time, Action onEnd) {
  // Fades the root, and with it the die and the burst, whereas a successful outcome fades only the
  // body.
  m_canvasGroup->FadeTo(destAlpha, time).SetDelay(delayTime).OnComplete(std::move(onEnd));
}

void SelectedPlayerCardUi::AnimFadeInCanvasGroup(float destAlpha, float time, Action onEnd) {
  m_canvasGroup->FadeTo(destAlpha, time).OnComplete(std::move(onEnd));
}

void SelectedPlayerCardUi::Build(theme::Kit& ui, bool localPlayer) {
  ui::Item root = ui.Root().Name("PlayedCard").Size(ActionCardUI::kWidth, ActionCardUI::kHeight);
  const float x = localPlayer ? -kDisplayPlace.x : kDisplayPlace.x;
  root.At(x, kDisplayPlace.y).Scale(kDisplayScale);
  root.PassThrough().Hidden().Into(m_canvasGroup).Into(selectedCardObj);
  // The body is a layer of its own, so that scaling, shaking or greying it leaves the die and the
  // burst alone.
  m_body = ui.Stack().At(0, 0).With<ui::Group>().Holds([&] {
    const Color side = SideColor(localPlayer);
    m_halo = ui.Panel(theme::Glowing(theme::Solid(side, 26), side)).Fill(-4);
    m_card = ui.Embed<PlayerActionCardUiMinor>(ActionCardUI::kWidth);
  });
  // Undoes the root's place and scale. For the local player x is -400, so the die sits at 400 /
  // 1.25 = 320, which the root's scale turns back into 400: the middle of the screen. Its own
  // scale of 0.8 brings it back to full size.
  m_dicePlace = ui.Area().Size(0).At(-x / kDisplayScale, 0).Scale(1 / kDisplayScale);
  m_burst = FlashPlace(ui, ActionCardUI::kWidth);
}

}  // namespace orvane::match
