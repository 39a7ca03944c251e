/*
 * Deals, adds, removes and replaces the cards of the local hand. Deals, adds and chaos first
 * switch input off and then run as routines that wait for animations; a deal or an add stops
 * whatever ran before under the name "Drawing". Cards live in a fixed set of widgets, so an add
 * fills an inactive widget instead of making one. A card's place is its index, and an insertion or
 * a single removal shifts the indices to its right so that the row keeps no hole.
 */
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "tables/match/action_card_data_table.h"

// How the hand shows the cards that come, go and change.
namespace orvane::modes {
namespace {

using tables::ActionCardData;

/// A card added in place waits for the gap to open.
constexpr float kGapOpeningSeconds = 0.4f;

}  // namespace

void DidezovUrazCardUI::InitializeDrawFirst(const std::vector<uint32_t>& cardIds) {
  SetEnableUseInput(false);
  // What waits for the hand, the turn's timer and the time-over, waits for the deal too.
  isDrawingCards = true;
  std::vector<const ActionCardData*> firstDrawCardList;
  for (const uint32_t id : cardIds) {
    // An id without a row is dropped here, so the deal can be shorter than `cardIds`.
    if (const ActionCardData* row = Tables().actionCardDataTable().FindCard(id)) firstDrawCardList.push_back(row);
  }
  // The highest priority goes to the left end. The sort is stable, so cards of equal priority keep
  // the order in which they were dealt.
  StableSort(firstDrawCardList,
             [](const ActionCardData* a, const ActionCardData* b) { return a->sortPriority > b->sortPriority; });
  const int32_t count = std::min(kCardWidgetCount, Count(firstDrawCardList));
  for (int32_t i = 0; i < count; ++i) {
    JackActionCardUI& card = *m_actionCardUIs[static_cast<size_t>(i)];
    card.SetCardIndex(i);
    card.SetCardInfoUI(*firstDrawCardList[static_cast<size_t>(i)]);
    // The unique number tells copies of one card apart by counting the same `CardID` in the
    // widgets before it: cards 5, 5, 7 get 0, 1, 0.
    int32_t copiesBefore = 0;
    for (int32_t before = 0; before < i; ++before)
      copiesBefore += m_actionCardUIs[static_cast<size_t>(before)]->CardID == card.CardID;
    card.SetUniqueNumber(copiesBefore);
  }
  StopRoutines("Drawing");
  StartRoutine(CorDrawFirst(Count(firstDrawCardList)), "Drawing");
}

// Cards come in one at a time from the left, each waiting until the callback of the one before has
// set `ended`.
Routine DidezovUrazCardUI::CorDrawFirst(int32_t count) {
  for (JackActionCardUI* card : CardsInRow()) {
    card->cardPosition = GetCardPos(card->CardIndex(), count);
    card->SetInitPos(card->cardPosition, match::ActionCardUI::kRestingScale);
    const auto ended = std::make_shared<bool>(false);
    card->Draw(true, cardSelectableArea, {}, {card, [ended, card] {
                                                card->siblingIndex = card->CardIndex();
                                                card->ApplySiblingIndex();
                                                *ended = true;
                                              }});
    co_await Until([ended] { return *ended; });
  }
  // `UpCards` returns early when the hand is already up and then skips its own call to this, so
  // the cards are enabled here first.
  EnableCardsToControl(true);
  UpCards();
  isDrawingCards = false;
}

// The new card goes in front of the held card with the highest priority below its own, or to the
// right end when there is none. With 9, 5, 5, 2 in the row, a 7 takes index 1, because the strict
// comparison with `best` keeps the first of the two fives. Held cards of priority 0 are passed
// over: a 3 added to 5, 0 lands at index 2, behind the 0.
JackActionCardUI* DidezovUrazCardUI::SortAfterAddNewcard(const ActionCardData& card) {
  const std::vector<JackActionCardUI*> row = CardsInRow();
  int32_t insertIndex = Count(row);
  uint32_t best = 0;
  for (JackActionCardUI* held : row) {
    const uint32_t priority = held->actionCardData()->sortPriority;
    if (priority == 0 || priority >= card.sortPriority || priority <= best) continue;
    best = priority;
    insertIndex = held->CardIndex();
  }
  JackActionCardUI* free = nullptr;
  for (const Ref<JackActionCardUI>& widget : m_actionCardUIs) {
    if (widget->IsActive) continue;
    free = widget.Get();
    break;
  }
  // Leaving before any index is shifted keeps the row whole when every widget is taken.
  if (!free) return nullptr;
  for (JackActionCardUI* held : row) {
    if (held->CardIndex() >= insertIndex) held->SetCardIndex(held->CardIndex() + 1);
  }
  free->SetCardIndex(insertIndex);
  free->SetCardInfoUI(card);
  return free;
}

// Input stays off when the adding ends, since `EndDrawing` does not touch it; `UpCards`,
// `DownCards` or `OneMoreTurn` switches it on again.
void DidezovUrazCardUI::AddPlayerCards(const Cards& cards, const std::vector<int32_t>& uniqueNumbers,
                                       bool isAbleToUseCardAfterAdded, CardAddStatus cardAddStatus, Action onEnd) {
  SetEnableUseInput(false);
  StopRoutines("Drawing");
  StartRoutine(CorAddCards(cards, uniqueNumbers, isAbleToUseCardAfterAdded, cardAddStatus, std::move(onEnd)),
               "Drawing");
}

Routine DidezovUrazCardUI::CorAddCards(Cards cards, std::vector<int32_t> uniqueNumbers, bool isAbleToUseCardAfterAdded,
                                       CardAddStatus status, Action onEnd) {
  // Drawn cards aim at their place in the finished row from the start: with 3 held and 2 added,
  // both are placed for a row of 5. A normal add uses the count of the moment instead.
  const int32_t total = GetHandCardNum() + Count(cards);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    JackActionCardUI* card = SortAfterAddNewcard(*cards[i]);
    if (!card) continue;
    // Numbers are matched by position in `cards`, so a skipped entry does not shift those after
    // it; a missing number counts as 0.
    card->SetUniqueNumber(i < uniqueNumbers.size() ? uniqueNumbers[i] : 0);
    const Ref<JackActionCardUI> held = card;
    // Flags that the callbacks share with the routine, which may be stopped before they come.
    const auto ended = std::make_shared<bool>(false);
    const Action end = {this, [ended] { *ended = true; }};
    if (status == CardAddStatus::NormalAdd) {
      // The others move apart first, then the card appears in the gap. Its position is worked out
      // after the wait, from the hand as it is by then.
      ArrangeHands(card->CardIndex(), None);
      co_await Seconds(kGapOpeningSeconds);
      if (!held) continue;
      card->cardPosition = GetCardPos(card->CardIndex(), GetHandCardNum());
      card->SetInitPos(card->cardPosition, match::ActionCardUI::kRestingScale);
      card->AddCardImmediately(end);
      co_await Until([ended] { return *ended; });
    } else {
      card->SetInitPos(GetCardPos(card->CardIndex(), total), false, card->CardIndex());
      const auto previewEnded = std::make_shared<bool>(false);
      card->Draw(status == CardAddStatus::QuickDraw, cardSelectableArea,
                 {this, [previewEnded] { *previewEnded = true; }}, end);
      // Polls each frame until the draw ends. Once the preview is over and the card has come
      // within the hand's area, the others make room for it; clearing `previewEnded` makes that
      // happen once per card.
      while (!*ended) {
        co_await NextFrame();
        if (!held || !*previewEnded || status == CardAddStatus::QuickDraw) continue;
        const Vec3 at = card->node()->localPosition();
        if (!IsInSelectableArea({at.x, at.y})) continue;
        ArrangeHands(card->CardIndex(), ThisCardIsMovingNow);
        *previewEnded = false;
      }
    }
    if (status != CardAddStatus::QuickDraw) ArrangeAllHands(nullptr);
  }
  // A quick draw leaves the row alone between cards and settles it once, after the last.
  if (status == CardAddStatus::QuickDraw) ArrangeAllHands(nullptr);
  EndDrawing(isAbleToUseCardAfterAdded, onEnd);
}

void DidezovUrazCardUI::EndDrawing(bool isAbleToUseCardAfterAdded, const Action& onEnd) {
  if (isAbleToUseCardAfterAdded) EnableCardsToControl(true);
  // The flag is cleared before the callback, which therefore already finds the hand free to draw
  // again.
  isDrawingCards = false;
  onEnd();
}

void DidezovUrazCardUI::RemoveCardFromHand(int32_t cardIdx, Action onFinish) {
  // The card is looked up before the shift, because afterwards its right neighbour carries the
  // same index: removing 1 from 0, 1, 2, 3 turns 2 into 1 and 3 into 2. An index that no card
  // holds finishes at once.
  JackActionCardUI* removed = CardAt(cardIdx);
  if (!removed) return onFinish();
  for (JackActionCardUI* card : CardsInRow()) {
    if (card->CardIndex() > cardIdx) card->SetCardIndex(card->CardIndex() - 1);
  }
  removed->HideCard(true, std::move(onFinish));
}

void DidezovUrazCardUI::RemoveCardAll() {
  for (JackActionCardUI* card : CardsInRow()) card->HideCard(true);
  isPressed = false;
  ShowCloseTab(false);
}

void DidezovUrazCardUI::DestroyHandCardOne(JackCardView& view, Action onEnd) {
  auto& card = static_cast<JackActionCardUI&>(view);
  const int32_t index = card.CardIndex();
  for (JackActionCardUI* other : CardsInRow()) {
    if (other->CardIndex() > index) other->SetCardIndex(other->CardIndex() - 1);
  }
  // Takes the card out of `CardsInRow` straight away, while its widget still plays the hiding. The
  // indices close up here, but no card is moved.
  card.IsActive = false;
  card.Hide(match::RemoveCardReason::ByConsume, {this, [held = Ref<JackActionCardUI>(&card), onEnd] {
                                                   if (held) held->HideCard(true);
                                                   onEnd();
                                                 }});
}

void DidezovUrazCardUI::GiveChaosHandCards(const ActionCardData& randomCard, float showCardTime, Action onEnd) {
  // The routine keeps the address of the row, which must outlive `showCardTime` and the refilling
  // after it.
  StartRoutine(CorChaos(&randomCard, showCardTime, false, std::move(onEnd)), "Chaos");
}

void DidezovUrazCardUI::GreatChaos(float showCardTime, const ActionCardData& defaultCard, Action onEnd) {
  StartRoutine(CorChaos(&defaultCard, showCardTime, true, std::move(onEnd)), "Chaos");
}

// The dice chaos turns every die of the hand into one card; the great chaos fills every widget with the default die.
Routine DidezovUrazCardUI::CorChaos(const ActionCardData* card, float showCardTime, bool isGreat, Action onEnd) {
  SetEnableUseInput(false);
  std::vector<Ref<JackActionCardUI>> changed;
  for (const Ref<JackActionCardUI>& widget : m_actionCardUIs) {
    if (!widget->IsActive || (!isGreat && !widget->IsBaseCard())) continue;
    widget->TurnOver(true);
    changed.push_back(widget);
  }
  co_await Seconds(showCardTime);
  // Only the active widgets were turned over, but the great chaos goes on to fill the empty ones
  // as well.
  if (isGreat) changed = m_actionCardUIs;
  int32_t number = 0;
  for (const Ref<JackActionCardUI>& widget : changed) {
    if (!widget) continue;
    // The index is read before the widget is hidden and refilled, and put back afterwards, so that
    // the new card stands where the old one did.
    const int32_t index = widget->CardIndex();
    widget->HideCard(!isGreat);
    widget->SetCardInfoUI(*card);
    // All changed widgets now hold the same card, so a running number tells them apart. In a great
    // chaos it is also the index, 0 to 7 across a full row.
    widget->SetUniqueNumber(number);
    if (isGreat) {
      widget->SetCardIndex(number);
      widget->SetInitPos(GetCardPos(number, kCardWidgetCount), false, number);
    } else {
      widget->SetCardIndex(index);
    }
    widget->TurnOver(false);
    widget->SetActive(true);
    if (isGreat) widget->OnEndTurn();
    ++number;
  }
  SetEnableUseInput(true);
  onEnd();
}

}  // namespace orvane::modes
