/*
 * Builds the hand, keeps its cards in a centred row and turns touches into selecting, dragging and
 * using a card. `Build` must come before `Initialize`, which sets the sizes that the row and the
 * drag tests work with. Touches run from `OnSelectCard` through `OnDragCard` to `OnPointerUp`,
 * sharing `isPressed`, `isDragDone` and `currentIsInSelectableArea`; a use then goes to the card
 * through `UseCard`. `UpCards` and `DownCards` switch between the player's turn and the others',
 * and most touch handling stops unless the hand is up and its input is enabled.
 */
#include "modes/jack/ui/didezov_uraz_card_ui.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/lists.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

// The hand's set-up, its row, and how it turns taps and drags into the use of a card.
namespace orvane::modes {
namespace {

namespace Keys = VadoruvDefine::MobjackConsts::MessageTextKey;

constexpr Vec2 kHandAreaSize{1000, 250};
/// From the bottom of the screen to the middle of the row.
constexpr float kHandAreaLift = 170;
// A shorter movement still counts as a tap.
constexpr float kDragStartPixels = 8;
/// A dragged card rides above the finger, which would hide it.
constexpr float kDragLift = 80;
constexpr float kCannotSelectSeconds = 2;
constexpr float kFadeOutSeconds = 0.5f;

// All bits of `check` must be set: options 6 contain 2 and 4, but not 8.
bool HasOption(int32_t value, int32_t check) { return (value & check) == check; }

}  // namespace

void DidezovUrazCardUI::Build(theme::Kit& ui) {
  ui.Root().Name("JackHand").Fill();
  canvasGroup = ui.Root().With<ui::Group>();
  closeTab = ui.Area().Name("JackHandCloseTab").Fill(-4000).Hidden().OnClick(this, [this] { DeselectCardAll(); });
  m_cardTextPill = ui.Row()
                       .Name("JackHandText")
                       .Padding(24, 8)
                       .Background(theme::kReadout)
                       .Anchor(ui::kBottom, 0, kHandAreaLift + kHandAreaSize.y * 0.5f + 20)
                       .Hidden()
                       .Holds([&] { cardText = ui.Label(theme::kStrong); });
  ui.Area()
      .Name("JackHandArea")
      .Size(kHandAreaSize.x, kHandAreaSize.y)
      .Anchor(ui::kBottom, 0, kHandAreaLift)
      .Pivot(ui::kCenter)
      .Holds([&] {
        // This inner area is what `UpCards` and `DownCards` move and scale, while the outer one
        // keeps its anchor on the screen.
        cardSlotRectTm = ui.Area()
                             .Name("JackHandCards")
                             .Size(kHandAreaSize.x, kHandAreaSize.y)
                             .At(0, 0)
                             .With<PointerEventListener>()
                             .Holds([&] {
                               // All widgets are made here once; later changes fill, hide and
                               // renumber them.
                               for (int32_t i = 0; i < kCardWidgetCount; ++i) {
                                 ui.Embed<JackActionCardUI>().Name("JackHandCard").Into(m_actionCardUIs);
                               }
                             });
      });
}

void DidezovUrazCardUI::Initialize(JackHandCallbacks callbacks, int32_t maxPlayerCount) {
  m_callbacks = std::move(callbacks);
  SetEnableUseInput(false);
  // One empty slot for each seat; a negative count gives none.
  selectedPlayerCardUIs.assign(static_cast<size_t>(std::max(maxPlayerCount, 0)), nullptr);
  for (const Ref<JackActionCardUI>& card : m_actionCardUIs) {
    card->HideCard(true);
    card->Initialize(*this);
  }
  realWidthOfCard = match::ActionCardUI::kWidth * match::ActionCardUI::kRestingScale;
  const Vec2 cardSize{match::ActionCardUI::kWidth, match::ActionCardUI::kHeight};
  // Half extents around the middle of the row: half the hand plus half a card. The centre of a
  // card may thus lie 500 units plus half its width to the side before the card counts as out of
  // the hand.
  cardSelectableArea = cardSize * 0.5f * overStateScale + kHandAreaSize * 0.5f;
  // Within the hand's place at the foot of the screen.
  initAnchoredPosition = kZero3;
  targetAnchoredPosition = initAnchoredPosition + Vec3(0, cardMoveY, 0);
  deltaScale = overStateScale - match::ActionCardUI::kRestingScale;
  // The catcher lies beneath everything that the hand's parent holds.
  closeTab->SetParent(node()->parent(), Keep::kLocal);
  // As first sibling the catcher lies behind the cards, so a tap on a card reaches the card and a
  // tap beside it puts the cards down.
  closeTab->MakeFirstSibling();
  ShowCloseTab(false);
}

// Seats outside the range set by `Initialize` are ignored, and after `Release()` that means every
// seat.
void DidezovUrazCardUI::SetSelectedPlayerCardUI(int32_t seatIdx, match::SelectedPlayerCardUi* display) {
  if (seatIdx < 0 || std::cmp_greater_equal(seatIdx, selectedPlayerCardUIs.size())) return;
  selectedPlayerCardUIs[static_cast<size_t>(seatIdx)] = display;
}

void DidezovUrazCardUI::Release(int32_t seatIdx) {
  if (seatIdx < 0 || std::cmp_greater_equal(seatIdx, selectedPlayerCardUIs.size())) return;
  Ref<match::SelectedPlayerCardUi>& display = selectedPlayerCardUIs[static_cast<size_t>(seatIdx)];
  if (!display) return;
  display->Clear();
  // The slot itself stays, so the other seats keep their numbers.
  display = nullptr;
}

void DidezovUrazCardUI::Release() {
  for (Ref<match::SelectedPlayerCardUi>& display : selectedPlayerCardUIs) {
    if (display) display->Clear();
  }
  selectedPlayerCardUIs.clear();
}

bool DidezovUrazCardUI::HasSelectedPlayerCardUI(int32_t seatIdx) const { return Display(seatIdx) != nullptr; }

// Null for a seat out of range as well as for one whose display was never set or has been
// released, so callers need this one test only.
match::SelectedPlayerCardUi* DidezovUrazCardUI::Display(int32_t seatIdx) const {
  if (seatIdx < 0 || std::cmp_greater_equal(seatIdx, selectedPlayerCardUIs.size())) return nullptr;
  return selectedPlayerCardUIs[static_cast<size_t>(seatIdx)].Get();
}

bool DidezovUrazCardUI::EnableUseInput() const { return canvasGroup && canvasGroup->interactable(); }

void DidezovUrazCardUI::SetEnableUseInput(bool enable) {
  if (canvasGroup) canvasGroup->SetInteractable(enable);
}

void DidezovUrazCardUI::UpCards() {
  // Input comes back even when the hand is already up, as after a further draw; the rest is done
  // once per raising.
  SetEnableUseInput(true);
  if (m_isUpCard) return;
  m_isUpCard = true;
  MoveLocalTo(cardSlotRectTm, initAnchoredPosition, cardMoveTime);
  ScaleTo(cardSlotRectTm, 1, cardMoveTime);
  // Empty widgets are told too, whereas `DownCards` tells only the cards in the row.
  for (const Ref<JackActionCardUI>& card : m_actionCardUIs) card->OnStartTurn();
  ArrangeAllHands(nullptr);
  // A drag left over from before must not carry into this turn.
  isDragDone = false;
  currentIsInSelectableArea = true;
  EnableCardsToControl(true);
}

void DidezovUrazCardUI::DownCards() {
  // From here on `OnDragCard` and `OnPointerUp` ignore a finger that is still down, and the press
  // is forgotten below.
  m_isUpCard = false;
  MoveLocalTo(cardSlotRectTm, targetAnchoredPosition, cardMoveTime);
  ScaleTo(cardSlotRectTm, cardScale, cardMoveTime);
  ArrangeAllHands(nullptr);
  for (JackActionCardUI* card : CardsInRow()) card->OnEndTurn();
  isPressed = false;
  ShowCloseTab(false);
  // A touch in another seat's turn is still heard, to say that it is not the player's turn.
  SetEnableUseInput(true);
}

void DidezovUrazCardUI::OneMoreTurn() {
  SetEnableUseInput(true);
  ArrangeAllHands(nullptr);
}

void DidezovUrazCardUI::EnableCardsToControl(bool isEnable) {
  using State = JackActionCardUI::CardInputState;
  // Only cards now in the row get the state, so cards added later need another call, which
  // `EndDrawing` makes.
  const int32_t state = isEnable ? State::ActiveEffect | State::DeselectCardWithAni : State::DeselectCardWithAni;
  for (JackActionCardUI* card : CardsInRow()) card->SetState(state);
}

void DidezovUrazCardUI::DeselectCardAll() {
  for (JackActionCardUI* card : CardsInRow()) card->SelectDeSelectCard(false);
  isPressed = false;
  ShowCloseTab(false);
}

void DidezovUrazCardUI::ShowCloseTab(bool shown) {
  if (closeTab) closeTab->SetActive(shown);
}

void DidezovUrazCardUI::ShowCardText(std::string_view textKey, float seconds) {
  // Without the stop, the routine of an earlier notice would close the new one too soon: a
  // two-second notice replaced after 1.5 seconds would take its successor away half a second
  // later.
  StopRoutines("CardText");
  m_cardTextPill->SetActive(false);
  // The text is looked up now and handed over as a string of the routine's own, because the view
  // in `textKey` need not outlast this call.
  StartRoutine(CorShowCardText(Etc(textKey), seconds), "CardText");
}

Routine DidezovUrazCardUI::CorShowCardText(std::string text, float seconds) {
  cardText->SetText(text);
  m_cardTextPill->SetActive(true);
  co_await Seconds(seconds);
  m_cardTextPill->SetActive(false);
}

void DidezovUrazCardUI::PlaceCardText(Vec2 point, Vec2 offset, float maxWidth) {
  ui::Box& pill = ui::Box::Of(*m_cardTextPill);
  pill.AnchorAt(point, offset);
  pill.EditHints().maxSize.x = maxWidth;
}

bool DidezovUrazCardUI::isCardTextShown() const { return m_cardTextPill->activeSelf(); }

const std::string& DidezovUrazCardUI::cardTextShown() const { return cardText->text(); }

void DidezovUrazCardUI::HandleCanNotSelectCard(std::string_view textKey) {
  ShakeAllCards();
  ShowCardText(textKey, kCannotSelectSeconds);
}

void DidezovUrazCardUI::ShakeAllCards() {
  for (JackActionCardUI* card : CardsInRow()) card->ShakeCard();
}

void DidezovUrazCardUI::FadeOut() { canvasGroup->FadeTo(0, kFadeOutSeconds); }

void DidezovUrazCardUI::HideDiceForCards() {
  for (int32_t seat = 0; seat < Count(selectedPlayerCardUIs); ++seat) HideDiceForCard(seat);
}

void DidezovUrazCardUI::HideDiceForCard(int32_t seatIdx) {
  if (match::SelectedPlayerCardUi* display = Display(seatIdx)) display->DeactivateObject();
}

// The widgets' fixed order says nothing about the row: the first widget may hold index 3. The list
// is a copy made at the call, so callers may change indices or hide cards while they walk it.
std::vector<JackActionCardUI*> DidezovUrazCardUI::CardsInRow() const {
  std::vector<JackActionCardUI*> row;
  for (const Ref<JackActionCardUI>& card : m_actionCardUIs) {
    if (card->IsActive) row.push_back(card.Get());
  }
  StableSort(row, [](const JackActionCardUI* a, const JackActionCardUI* b) { return a->CardIndex() < b->CardIndex(); });
  return row;
}

JackActionCardUI* DidezovUrazCardUI::CardAt(int32_t cardIdx) const {
  for (const Ref<JackActionCardUI>& card : m_actionCardUIs) {
    if (card->IsActive && card->CardIndex() == cardIdx) return card.Get();
  }
  return nullptr;
}

// Searches in widget order, so of several matching cards the result need not be the leftmost.
JackCardView* DidezovUrazCardUI::FindCard(const CardTest& test) {
  for (const Ref<JackActionCardUI>& card : m_actionCardUIs) {
    if (card->IsActive && test(*card)) return card.Get();
  }
  return nullptr;
}

int32_t DidezovUrazCardUI::GetHandCardNum() const { return Count(CardsInRow()); }

// Centres the row on 0 with neighbours 0.9 of a card apart. Five cards stand at -2, -1, 0, 1 and 2
// steps, four at -1.5, -0.5, 0.5 and 1.5.
Vec3 DidezovUrazCardUI::GetCardPos(int32_t index, int32_t handCount) const {
  const float step = realWidthOfCard * cardShowRate;
  return {(step * static_cast<float>(index)) - (step * 0.5f * static_cast<float>(handCount - 1)), 0, 0};
}

bool DidezovUrazCardUI::IsInSelectableArea(Vec2 localPos) const {
  return std::abs(localPos.x) < cardSelectableArea.x && std::abs(localPos.y) < cardSelectableArea.y;
}

// Sends every card to its place, whether the hand is up or down; `DownCards` relies on that after
// it has cleared `m_isUpCard`, where `ArrangeHands` would mostly refuse.
void DidezovUrazCardUI::ArrangeAllHands(JackActionCardUI* deselectCard) {
  using State = JackActionCardUI::CardInputState;
  if (deselectCard) deselectCard->SetState(State::ActiveEffect | State::DeselectCard);
  const std::vector<JackActionCardUI*> row = CardsInRow();
  for (JackActionCardUI* card : row)
    card->SetInitPos(GetCardPos(card->CardIndex(), Count(row)), true, card->CardIndex());
}

// Makes room for the named card or closes its gap. `ExcludeTargetCard` lays the others out as if
// it were gone; `ThisCardIsMovingNow` leaves it where it is but keeps its slot open; with `None`
// it is placed like the rest.
void DidezovUrazCardUI::ArrangeHands(int32_t cardIdx, int32_t options) {
  const bool leaves = HasOption(options, ExcludeTargetCard);
  // The rules play a shield or a doll from the lowered hand, in another seat's turn: its gap closes all the same.
  if (!m_isUpCard && !leaves) return;
  const bool useAnimation = !HasOption(options, DontUseAnimation);
  const bool excluded = leaves || HasOption(options, ThisCardIsMovingNow);
  // The count is taken now, while the row is read again when the delayed call runs. With five
  // cards, a leaving one gives a row of four, a moving one still a row of five.
  const int32_t count = GetHandCardNum() - (leaves ? 1 : 0);
  CallAfter(0, {this, [this, cardIdx, useAnimation, excluded, leaves, count] {
                  for (JackActionCardUI* card : CardsInRow()) {
                    const int32_t index = card->CardIndex();
                    if (excluded && index == cardIdx) continue;
                    // The cards right of one that leaves close its gap, so the row stays whole and centred.
                    const int32_t slot = leaves && index > cardIdx ? index - 1 : index;
                    // The last argument remains the card's own index, even where its slot is one
                    // less.
                    card->SetInitPos(GetCardPos(slot, count), useAnimation, index);
                  }
                }});
}

void DidezovUrazCardUI::MoveOtherCardsOutward(JackActionCardUI& selectedCard) {
  // Half of the extra width that the selected card gains by growing, taken from the resting width,
  // so each side gives way equally.
  const float shift = realWidthOfCard * deltaScale * 0.5f;
  for (JackActionCardUI* card : CardsInRow()) {
    if (card == &selectedCard) continue;
    card->MoveOutward(card->CardIndex() < selectedCard.CardIndex() ? -shift : shift);
  }
  // Put off so that it comes after the moves above; the widget may be gone by then, hence the
  // `Ref`.
  CallAfter(0, {this, [card = Ref<JackActionCardUI>(&selectedCard)] {
                  if (card) card->MoveOnTop();
                }});
}

void DidezovUrazCardUI::OnSelectCard(int32_t cardIdx) {
  // The order of these tests decides the answer: disabled input is silent, a lowered hand explains
  // itself with a notice, and a passive card only makes the hand shake.
  if (!EnableUseInput()) return;
  if (!m_isUpCard) return HandleCanNotSelectCard(Keys::INFO_ENEMYTURN);
  JackActionCardUI* chosen = CardAt(cardIdx);
  if (!chosen) return;
  if (chosen->IsPassive()) return ShakeAllCards();
  for (JackActionCardUI* card : CardsInRow()) card->SelectDeSelectCard(card->CardIndex() == cardIdx);
  PlaySFX("CardSelect");
  isPressed = true;
  // `OnDragCard` measures its delay and its distance from these two.
  pressedTime = RealTime();
  pressMousePos = ui::Input::Current().pointer();
  MoveOtherCardsOutward(*chosen);
  ShowCloseTab(true);
  if (const tables::ActionCardData* card = chosen->cardData()) m_callbacks.onSelectCardAction(*card);
}

void DidezovUrazCardUI::OnDragCard(JackActionCardUI& card) {
  using State = JackActionCardUI::CardInputState;
  // A drag starts only after the selecting animation's 0.2 seconds, so that the two do not pull at
  // the card together.
  if (!m_isUpCard || !EnableUseInput() || !isPressed || RealTime() - pressedTime < cardAnimTime) return;
  const Vec2 pointer = ui::Input::Current().pointer();
  // The distance counts only for the start; once dragging, the card follows even when the finger
  // returns to where it began.
  if (!isDragDone && Distance(pointer, pressMousePos) < kDragStartPixels) return;
  const std::optional<Vec2> local = ui::ScreenToLocal(*cardSlotRectTm, pointer);
  if (!local) return;
  isDragDone = true;
  // The lifted point is also the one tested against the hand's area, so the card leaves upwards
  // while the finger is still 80 units lower.
  const Vec2 position = *local + Vec2(0, kDragLift);
  card.Carry(Vec3(position, 0));
  const bool isInside = IsInSelectableArea(position);
  // Goes on only when the card has crossed the edge since the last call; otherwise the row would
  // be rearranged at every movement.
  if (std::exchange(currentIsInSelectableArea, isInside) == isInside) return;
  if (isInside) {
    ArrangeHands(card.CardIndex(), ThisCardIsMovingNow | DontUseAnimation);
    MoveOtherCardsOutward(card);
    card.SetState(State::ActiveEffect | State::Dragging);
  } else {
    // Outside, the row closes up as if the card were already played and the card shows that
    // letting go will use it; coming back inside reopens the gap.
    ArrangeHands(card.CardIndex(), ExcludeTargetCard | ThisCardIsMovingNow);
    card.SetState(State::ActiveEffect | State::AbleToUseState | State::Dragging);
  }
}

void DidezovUrazCardUI::OnPointerUp(JackActionCardUI& card) {
  if (!EnableUseInput() || !m_isUpCard) return;
  if (card.IsPassive()) return ShakeAllCards();
  if (isPressed) {
    const Vec3 at = card.node()->localPosition();
    const bool isInside = IsInSelectableArea({at.x, at.y});
    // A drag that ends inside puts the card back. A tap marks a card that is not yet `IsSelected`
    // and uses one that is. A drag that ends outside uses the card, and a release outside without
    // a drag does nothing.
    if (isInside && isDragDone) {
      ArrangeAllHands(&card);
    } else if (isInside) {
      if (card.IsSelected) {
        UseCard(card);
      } else {
        card.IsSelected = true;
      }
    } else if (isDragDone) {
      UseCard(card);
    }
  }
  // Ready for the next touch. `isPressed` may stay set, since a selected card waits for its second
  // tap; using, deselecting, lowering or removing the cards clears it.
  isDragDone = false;
  currentIsInSelectableArea = true;
}

// A die is explained by its own text, a card of the mode by the mode's text filled with its
// values, and a card that the table lacks by its bare id.
void DidezovUrazCardUI::OnPressCard(const tables::ActionCardData& card) {
  std::string text;
  const tables::EventModeTable* table = Tables().eventModeTable();
  const tables::MobjackActionCard* modeCard = table ? table->GetActionCard(card.id) : nullptr;
  if (card.isDiceCard()) {
    text = Etc(card.cardInfoAlias);
  } else if (modeCard) {
    text = Etc(modeCard->cardInfoAlias, modeCard->actionValues);
  } else {
    text = std::to_string(card.id);
  }
  m_callbacks.onPressCard(card, text);
}

void DidezovUrazCardUI::OnReleaseCard(const tables::ActionCardData& card) { m_callbacks.onReleaseCard(card); }

void DidezovUrazCardUI::UseCard(JackActionCardUI& card) {
  // The time-over plays its own card.
  if (m_isTimeOver) return;
  // A refused use has returned above and leaves the press and the catcher as they were.
  card.UseCard();
  isPressed = false;
  ShowCloseTab(false);
}

// The widget stays in the row here; for a local use, `FlyToDisplay` takes it out.
void DidezovUrazCardUI::OnUseActionCard(JackActionCardUI& card) { m_callbacks.onUseActionCard(card); }

}  // namespace orvane::modes
