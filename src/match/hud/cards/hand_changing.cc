/*
 * Plays what happens to a hand by moving pooled card views in and out of m_hand. The deal, and
 * adding, removing or changing given cards, start with BeginChange, which blocks input, and then
 * run their animations through a sequential or parallel check list that ends in the action
 * BeginChange returned. Views come from the front of m_preCreatedCardPool and go back to it when
 * their cards leave. Additions that arrive during the opening deal wait in m_onDrawEnd until it is
 * over.
 */
#include "core/action_check_list.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/selected_player_card_ui.h"

// How a hand shows the cards that come, go and change. A hidden hand holds no views, so all this ends at once for it.
namespace orvane::match {
namespace {

/// Where drawn cards come from, beyond their places, and where they are held up on their way.
constexpr Vec3 kDrawOffset{760, 0, 0};
constexpr Vec3 s_previewPos{50, 450, 0};
constexpr float kGapOpeningSeconds = 0.4f;

}  // namespace

PlayerActionCardUi* GamePlayerInfoActionCardUi::FindCard(const rules::PlayerCardDataPtr& card) const {
  return FirstOrDefault(m_hand, [&](const auto& view) { return view->Shows(card); }).Get();
}

// The view is not shown yet.
PlayerActionCardUi* GamePlayerInfoActionCardUi::AddCardToHand(const rules::PlayerCardDataPtr& card) {
  // Gives null when the hand hides its faces, the card is null or the pool is empty; callers skip
  // such a card and go on with the rest.
  if (!m_showsFaces || !card || m_preCreatedCardPool.empty()) return nullptr;
  const Ref<PlayerActionCardUi> view = m_preCreatedCardPool.front();
  RemoveFirst(m_preCreatedCardPool, view);
  // Recycle pools a view that may still be on its way out, so the old hiding has to end before the
  // view takes a new card.
  view->FinishHiding();
  view->SetCardData(card);
  view->EnableUsableAnim(IsUsable(*view));
  m_hand.push_back(view);
  SortCards();
  return view.Get();
}

void GamePlayerInfoActionCardUi::RemoveCardFromHand(PlayerActionCardUi& card) {
  RemoveFirst(m_hand, &card);
  if (m_currentSelectedCard == &card) PutDown();
}

void GamePlayerInfoActionCardUi::Recycle(PlayerActionCardUi& card, RemoveCardReason reason, Action onHidden) {
  // The view joins the back of the pool before it has finished hiding, while AddCardToHand takes
  // from the front, so the views that left longest ago are used again first.
  m_preCreatedCardPool.emplace_back(card);
  card.Hide(reason, std::move(onHidden));
}

void GamePlayerInfoActionCardUi::SortCards() {
  StableSort(m_hand, [](const auto& a, const auto& b) {
    return rules::PlayerCardDataComparer()(a->playerCardData(), b->playerCardData());
  });
}

Action GamePlayerInfoActionCardUi::BeginChange(Action onEnd) {
  enableUseInput = false;
  PutDown();
  // The order counts: input is open and the hand sorted and laid out before onEnd runs, so onEnd
  // can begin the next change and block input again without this one undoing it.
  return {this, [this, onEnd = std::move(onEnd)] {
            enableUseInput = true;
            SortCards();
            PutDown();
            onEnd();
          }};
}

void GamePlayerInfoActionCardUi::DrawCard(PlayerActionCardUi& card, bool isQuick, Action onEnd) {
  // The place is looked up when the step runs, since the hand may have changed after the step was
  // queued. A view that has left ends its step at once, so the deal goes on.
  const int place = IndexOf(m_hand, &card);
  if (place < 0) return onEnd();
  const Vec3 position = GetCardPos(place, Count(m_hand));
  // The far side is mirrored: a card bound for x starts at x + 760 on the own side and at x - 760
  // on the other.
  const float side = m_isOwnSide ? 1 : -1;
  const Action makeRoom = {this, [this, &card] { ArrangeHands(&card, nullptr); }};
  card.Draw(isQuick, position + kDrawOffset * side, s_previewPos * side, makeRoom, std::move(onEnd));
}

void GamePlayerInfoActionCardUi::SetStartCards(const Cards& cards) {
  SetActive(true);
  PlayerAllCardsRemoved({});
  if (!m_showsFaces) return ShowBacks(Count(cards));

  // While this is set, PlayerCardsAdded queues instead of adding. It is cleared before the queued
  // additions run, or they would queue themselves again.
  m_isDrawing = true;
  const Action finish = BeginChange({this, [this] {
                                       m_isDrawing = false;
                                       std::exchange(m_onDrawEnd, {})();
                                     }});
  for (const auto& card : cards) AddCardToHand(card);
  // The deal is the seat's: a match left while the cards are still coming takes its seats away, and the deal with them.
  ActionCheckList steps(m_player);
  for (const auto& view : m_hand) steps.AppendAction([=, this](const Step& done) { DrawCard(*view, true, done); });
  steps.Run(finish);
}

void GamePlayerInfoActionCardUi::PlayerCardsUsed(const UseCardInfo& info, SelectedPlayerCardUi* display) {
  const rules::PlayerCardDataPtr card = info.playerCardData();
  const Ref<PlayerActionCardUi> view = FindCard(card);
  const bool isShown = view && view->activeSelf();
  enableUseInput = false;
  if (view) RemoveCardFromHand(*view);
  EnableCardsToControl(false);
  // An own card whose view is missing or inactive ends at once. For the other side, a missing view
  // skips just the flight, and the display still shows the card.
  if (!card || !display || (m_isOwnSide && !isShown)) {
    if (view) Recycle(*view, RemoveCardReason::None);
    return info.onEnd();
  }

  ActionCheckList steps(display);
  if (view) {
    view->EnableUsableAnim(true);
    steps.AppendAction([=](const Step& done) { display->SetSelectedCardWithRotateAnimation(*view, done); });
    // The view is pooled after its flight, as an addition could otherwise take it while the
    // display is still moving it.
    steps.AppendAction([=, this] { Recycle(*view, RemoveCardReason::None); });
  }
  steps.AppendAction([=](const Step& done) {
    display->SetSelectedCard(card->tableData, info.diceNumber, info.cardUseData->cardUseStatus, info.useCardSituation,
                             done);
  });
  steps.Run(info.onEnd);
}

void GamePlayerInfoActionCardUi::PlayerCardsAdded(Cards cards, bool isAbleToUseCardAfterAdded, CardAddStatus style,
                                                  Action onEnd) {
  if (m_isDrawing) return AddWhenDrawn(cards, isAbleToUseCardAfterAdded, style, std::move(onEnd));

  std::erase(cards, nullptr);
  if (style != CardAddStatus::NormalAddNoSort) StableSort(cards, rules::PlayerCardDataComparer());
  const Action endChange = BeginChange(std::move(onEnd));
  const Action finish = {this, [=, this] {
                           // Mark and state are set before endChange, whose PutDown redraws the
                           // glows from m_marksPlayable. AfterUseCard becomes OneMoreTurn because
                           // TakesInput refuses the former, so a player who gains cards after a
                           // use can choose again.
                           if (isAbleToUseCardAfterAdded) m_marksPlayable = true;
                           if (m_state == State::AfterUseCard) m_state = State::OneMoreTurn;
                           endChange();
                         }};
  if (style == CardAddStatus::NormalAddSameTime) return AddSameTime(cards, finish);
  AddSeparately(cards, style, finish);
}

// The start hand is read from the rules, which may have dealt these cards already.
void GamePlayerInfoActionCardUi::AddWhenDrawn(const Cards& cards, bool isAbleToUseCardAfterAdded, CardAddStatus style,
                                              Action onEnd) {
  m_onDrawEnd.Add(this, [=, this] {
    const Cards missing = Filter(cards, [this](const auto& card) { return !FindCard(card); });
    PlayerCardsAdded(missing, isAbleToUseCardAfterAdded, style, onEnd);
  });
}

void GamePlayerInfoActionCardUi::AddSeparately(const Cards& cards, CardAddStatus style, Action onEnd) {
  const bool isDrawn = style == CardAddStatus::NormalDraw || style == CardAddStatus::QuickDraw;
  ActionCheckList steps(this);
  for (const auto& card : cards) {
    steps.AppendAction([=, this](const Step& done) {
      if (!isDrawn) return AddSameTime({card}, done);
      PlayerActionCardUi* view = AddCardToHand(card);
      // With no view there is nothing to draw, but the step must still report, or the cards after
      // it and onEnd would not get their turn.
      if (!view) return done.ActionDone();
      DrawCard(*view, style == CardAddStatus::QuickDraw, done);
    });
  }
  steps.Run(std::move(onEnd));
}

void GamePlayerInfoActionCardUi::AddSameTime(const Cards& cards, Action onEnd) {
  ParallelActionCheckList arrivals(this);
  for (const auto& card : cards) {
    const Ref<PlayerActionCardUi> view = AddCardToHand(card);
    if (!view) continue;
    arrivals.AddAction([=, this](Action done) {
      // It may have left again while its gap opened.
      const auto appear = [=, this] { FindCard(card) == view ? view->AddCardImmediately(done) : done(); };
      TweenCallAfter(this, kGapOpeningSeconds, {this, appear});
    });
  }
  // The new views are in the hand but not yet shown, so laying it out now moves the others aside;
  // 0.4 seconds later the cards appear in the gaps.
  ArrangeAllHands();
  arrivals.Run(std::move(onEnd));
}

void GamePlayerInfoActionCardUi::PlayerCardsRemoved(const Cards& cards, RemoveCardReason reason, Action onEnd) {
  const Action finish = BeginChange(std::move(onEnd));
  ParallelActionCheckList removals(this);
  for (const auto& card : cards) {
    const Ref<PlayerActionCardUi> view = FindCard(card);
    if (!view) continue;
    RemoveCardFromHand(*view);
    removals.AddAction([=, this](Action done) { Recycle(*view, reason, std::move(done)); });
  }
  removals.Run(finish);
}

// Does not wait for the views to hide: onEnd runs at once, and input stays as it was.
void GamePlayerInfoActionCardUi::PlayerAllCardsRemoved(Action onEnd) {
  for (const auto& view : std::exchange(m_hand, {})) Recycle(*view, RemoveCardReason::None);
  PutDown();
  onEnd();
}

void GamePlayerInfoActionCardUi::PlayerCardChanged(const Cards& targetCards, const Cards& newCards, Action onEnd) {
  const Action finish = BeginChange(std::move(onEnd));
  ParallelActionCheckList changes(this);
  for (int i = 0; i < Count(targetCards); ++i) {
    // Views are looked up before the changes run, so a view that has just taken a new card is not
    // mistaken for a later target. With three targets and two new cards, the third keeps its face.
    const Ref<PlayerActionCardUi> view = FindCard(targetCards[i]);
    const rules::PlayerCardDataPtr newCard = ValueAt(newCards, i);
    if (view && newCard) changes.AddAction([=](Action done) { view->ChangeInto(newCard, std::move(done)); });
  }
  changes.Run(finish);
}

void GamePlayerInfoActionCardUi::PlayerAllCardsChanged(const Cards& newCards, Action onEnd) {
  Cards held;
  for (const auto& view : m_hand) held.push_back(view->playerCardData());
  PlayerCardChanged(held, newCards, std::move(onEnd));
}

void GamePlayerInfoActionCardUi::PlayerCardsStatusChanged(const Cards& cards, CardStatus status, Action onEnd) {
  for (const auto& card : cards) {
    if (PlayerActionCardUi* view = FindCard(card)) view->ChangeStatus(status);
  }
  BeginChange(std::move(onEnd))();
}

void GamePlayerInfoActionCardUi::PlayerCardsStatusReseted(Action onEnd) {
  for (const auto& view : m_hand) view->ChangeStatus(CardStatus::None);
  BeginChange(std::move(onEnd))();
}

void GamePlayerInfoActionCardUi::PlayerCardExplodeFreezedCard(const rules::PlayerCardDataPtr& card, Action onEnd) {
  PlayerActionCardUi* view = FindCard(card);
  if (view && view->HasStatus(CardStatus::Freezed)) view->ExplodeFreezedCard();
  enableUseInput = true;
  onEnd();
}

}  // namespace orvane::match
