/*
 * Leads each played card through its showing on a seat's display and then reports to the manager
 * through `m_callbacks`. The local forms begin with `FlyToDisplay`, which takes the card out of
 * the hand; the `Execute` forms for a shown card begin at the display. Both then wait for the card
 * or die to be shown, run `PostAnimSelectedCard` and only then call back. The display is looked up
 * anew at each stage, since it may be released in between, and a stage that finds none stops there
 * without a report.
 */
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "tables/match/action_card_data_table.h"

// How the hand shows the card that a seat plays: a card of the local hand flies to the seat's display, another seat's
// card appears there, and the manager hears when the showing has ended.
namespace orvane::modes {
namespace {

using match::UseCardSituation;
using rules::CardUseStatus;
using tables::ActionCardData;

constexpr UseCardSituation kSituation = UseCardSituation::DidezovUraz;

/// A seat's card on its display, in the words of the Jack modes.
void ShowCard(match::SelectedPlayerCardUi& display, const ActionCardData& card, Action onEnd) {
  display.SetSelectedCard(&card, std::move(onEnd));
  // The texts follow `SetSelectedCard`; a card without texts of its own leaves the display as that
  // call set it.
  if (const auto texts = JackCardTexts(card)) display.SetCardTexts(texts->first, texts->second);
}

/// A seat's die on its display, rolling its number: the display names the die, and the die tells what it rolled.
void ShowDie(match::SelectedPlayerCardUi& display, const ActionCardData& card, int32_t diceNum, Action onEnd) {
  display.SetSelectedDiceCard(&card, diceNum, kSituation, std::move(onEnd));
}

}  // namespace

// Closes the hand to touches, sends the card off and runs `onArrived` once it has landed. Without
// a display the card just leaves the hand and `onArrived` is not run.
void DidezovUrazCardUI::FlyToDisplay(int32_t seatIdx, JackActionCardUI& card, Action onArrived) {
  SetEnableUseInput(false);
  EnableCardsToControl(false);
  // The callback keeps the index, not the widget, and removes whichever card holds that index on
  // arrival. Nothing else may renumber the row during the flight.
  const int32_t index = card.CardIndex();
  // Closes the gap by position only. With five cards and index 2 played, cards 3 and 4 slide to
  // slots 2 and 3 of a row of four, but keep their indices until `RemoveCardFromHand` runs on
  // arrival.
  ArrangeHands(index, ExcludeTargetCard);
  ShowCloseTab(false);
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return RemoveCardFromHand(index, {});
  display->SetSelectedCardWithRotateAnimation(card, {this, [this, index, onArrived] {
                                                       RemoveCardFromHand(index, {});
                                                       onArrived();
                                                     }});
}

// `view` must be one of this hand's own widgets, as the cast is unchecked. The card's row is read
// before the flight, because the widget is hidden on arrival and may be filled with another card.
void DidezovUrazCardUI::UseActionCardLocal(int32_t seatIdx, JackCardView& view, int32_t diceNum) {
  auto& card = static_cast<JackActionCardUI&>(view);
  const ActionCardData* data = card.cardData();
  if (!data) return;
  FlyToDisplay(seatIdx, card, {this, [this, seatIdx, data, diceNum] {
                                 match::SelectedPlayerCardUi* display = Display(seatIdx);
                                 if (!display) return;
                                 const Action end = {this,
                                                     [this, seatIdx, data] { OnEndSelectCardAnim(seatIdx, *data); }};
                                 // A die rolls `diceNum` and any other card shows its texts, but
                                 // both continue in `OnEndSelectCardAnim`.
                                 if (data->isDiceCard()) return ShowDie(*display, *data, diceNum, end);
                                 ShowCard(*display, *data, end);
                               }});
}

void DidezovUrazCardUI::UseAttackDiceLocal(int32_t seatIdx, JackCardView& view, int32_t diceNum) {
  auto& card = static_cast<JackActionCardUI&>(view);
  const ActionCardData* data = card.cardData();
  if (!data) return;
  // After the flight this joins the path of a die that did not come from the local hand, so both
  // end in `onEndAttackDiceAction`.
  FlyToDisplay(seatIdx, card,
               {this, [this, seatIdx, data, diceNum] { ExecuteOnlyDiceAttackDiceEvent(*data, seatIdx, diceNum); }});
}

void DidezovUrazCardUI::UseFailedShieldCardLocal(int32_t seatIdx, JackCardView& view) {
  auto& card = static_cast<JackActionCardUI&>(view);
  const ActionCardData* data = card.cardData();
  if (!data) return;
  // Only the flight is special here; the failure itself is shown by the same method as for a card
  // from elsewhere.
  FlyToDisplay(seatIdx, card, {this, [this, seatIdx, data] { ExecuteCardFailedEvent(*data, seatIdx); }});
}

void DidezovUrazCardUI::ExecuteDiceCardEvent(const ActionCardData& card, int32_t seatIdx, int32_t diceNum) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  // The row's address is held until the last callback, so `card` must be a row that outlives the
  // animations and not a temporary.
  ShowDie(*display, card, diceNum, {this, [this, seatIdx, data = &card] { OnEndSelectCardAnim(seatIdx, *data); }});
}

void DidezovUrazCardUI::ExecuteOnlyDiceAttackDiceEvent(const ActionCardData& card, int32_t seatIdx, int32_t diceNum) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  // The seat and the rolled number travel through both stages, since the attack callback takes
  // these two and no card.
  ShowDie(*display, card, diceNum, {this, [this, seatIdx, diceNum] { OnEndSelectAttackDiceAnim(seatIdx, diceNum); }});
}

void DidezovUrazCardUI::ExecuteCardEvent(const ActionCardData& card, int32_t seatIdx) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  ShowCard(*display, card, {this, [this, seatIdx, data = &card] { OnEndSelectCardAnim(seatIdx, *data); }});
}

void DidezovUrazCardUI::ExecuteCardFailedEvent(const ActionCardData& card, int32_t seatIdx) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  // Skips `OnEndSelectCardAnim`, which would end the showing as a success. The manager still hears
  // `onEndCardAction`, the same callback as for a card that worked, so the failure itself is not
  // told there.
  ShowCard(*display, card, {this, [this, seatIdx, data = &card] {
                              match::SelectedPlayerCardUi* shown = Display(seatIdx);
                              if (!shown) return;
                              shown->PostAnimSelectedCard(
                                  CardUseStatus::FailWithCardProbability,
                                  {this, [this, seatIdx, data] { m_callbacks.onEndCardAction(*data, seatIdx); }}, true);
                            }});
}

// Reports without any showing: the callback runs before this returns, and the seat needs no
// display.
void DidezovUrazCardUI::ExecuteImmediatelyDiceCardEvent(const ActionCardData& card, int32_t seatIdx) {
  m_callbacks.onEndCardAction(card, seatIdx);
}

void DidezovUrazCardUI::ExecuteImmediatelyAttackDiceEvent(int32_t seatIdx, int32_t diceNum) {
  // Runs at once as well, with the number passed on as it came.
  m_callbacks.onEndAttackDiceAction(seatIdx, diceNum);
}

void DidezovUrazCardUI::OnEndSelectCardAnim(int32_t seatIdx, const ActionCardData& card) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  // Second stage of a shown card: the display plays its success ending, and the manager is told
  // only after that.
  display->PostAnimSelectedCard(CardUseStatus::Success,
                                {this, [this, seatIdx, data = &card] { m_callbacks.onEndCardAction(*data, seatIdx); }},
                                true);
}

void DidezovUrazCardUI::OnEndSelectAttackDiceAnim(int32_t seatIdx, int32_t diceNum) {
  match::SelectedPlayerCardUi* display = Display(seatIdx);
  if (!display) return;
  // The same second stage for an attack die, which reports the rolled number in place of a card.
  display->PostAnimSelectedCard(
      CardUseStatus::Success, {this, [this, seatIdx, diceNum] { m_callbacks.onEndAttackDiceAction(seatIdx, diceNum); }},
      true);
}

}  // namespace orvane::modes
