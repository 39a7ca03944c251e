/*
 * Fills two queues side by side, the chosen cards and one delay for each, and empties them
 * separately: UseCard takes the cards, ShowIfTimeUp the delays together with the queued shows.
 * Both hand walks play combo cards first, applying each one's effect to the real hand through
 * CardCtrl, and then look for a die, which is rolled at once. InitSendCardTimes must come before a
 * choice, since the choice copies the delays set there.
 */
#include "modes/jack/vadoruv_ai.h"

#include <algorithm>

#include "core/parse.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using tables::ActionCardData;
using tables::CardAction;

bool IsComboCard(const ActionCardData* card) { return !card->isDiceCard() && !card->isPassiveCard(); }

void RemoveFirstWithId(std::vector<const ActionCardData*>& cardDatas, uint32_t id) {
  const auto found = std::ranges::find(cardDatas, id, &ActionCardData::id);
  if (found != cardDatas.end()) cardDatas.erase(found);
}

}  // namespace

void VadoruvAI::InitSendCardTimes(float realTime, float diceCardTime, float comboCardTime) {
  selectCardRealTime = realTime;
  selectDiceCardTime = diceCardTime;
  selectComboCardTime = comboCardTime;
  selectCardList.clear();
}

// Uses up the caller's list, one entry a pass, which is what ends the loop. Cards that an effect
// draws go to the real hand only, so a combo card drawn here is not played in the same walk.
void VadoruvAI::SelectHandCardRecursive(std::vector<const ActionCardData*>& cardDatas) {
  while (true) {
    const auto combo = std::ranges::find_if(cardDatas, IsComboCard);
    if (combo == cardDatas.end()) {
      ChooseFirstDice();
      return;
    }
    const ActionCardData& card = **combo;
    selectCardList.push_back(&card);
    // The size still counts the card being played, and DropCards draws by it, so moving the
    // removal above this call would change the draws.
    const bool goesOn = ApplyHandEffect(card, static_cast<int32_t>(cardDatas.size()));
    selectCardTimes.push_back(selectComboCardTime);
    if (!goesOn) {
      ChooseDefaultDice();
      return;
    }
    RemoveFirstWithId(cardDatas, card.id);
  }
}

void VadoruvAI::SelectSortedHandCardRecursive(const std::vector<uint32_t>& sortedCards,
                                              std::vector<const ActionCardData*>& cardDatas) {
  while (true) {
    const auto combo = std::ranges::find_if(cardDatas, IsComboCard);
    if (combo == cardDatas.end()) break;
    const ActionCardData& card = **combo;
    selectCardList.push_back(&card);
    selectCardTimes.push_back(selectComboCardTime);
    RemoveFirstWithId(cardDatas, card.id);
    if (!ApplyHandEffect(card, static_cast<int32_t>(cardDatas.size()))) {
      ChooseDefaultDice();
      return;
    }
  }
  for (const uint32_t id : sortedCards) {
    // A cardId of 0 means that the hand does not hold the id.
    const JackCardControl::CardData held = CardCtrl.GetHandCard(id);
    const ActionCardData* row = held.cardId == 0 ? nullptr : CardCtrl.Find(id);
    if (!row) continue;
    ChooseDice(*row);
    return;
  }
  // A hand without a die of the order, a reverse die for one, plays the default die as a hand without dice does.
  ChooseDefaultDice();
}

void VadoruvAI::SelectHandDice() { ChooseFirstDice(); }

JackCardControl::CardData VadoruvAI::UseCard() {
  // HasSendCard must be true here: the front of an empty deque is undefined.
  const ActionCardData* card = selectCardList.front();
  selectCardList.pop_front();
  const JackCardControl::CardData held = CardCtrl.GetHandCard(card->id);
  if (held.cardId == 0 && card == CardCtrl.DefaultCard()) return {card->id, 0, false};
  return held;
}

void VadoruvAI::OnReceiveChaos(const ActionCardData& defaultCardData) {
  for (const ActionCardData*& card : selectCardList) {
    if (card->isDiceCard()) card = &defaultCardData;
  }
}

bool VadoruvAI::IsTimeUpSendCard(float curTime) {
  // Each delay runs from the moment the card before it went, not from when that was due: with
  // delays of 1.5 and 1 from time 10, a first card let go at 11.6 puts the second at 12.6.
  if (selectCardTimes.empty() || curTime - selectCardRealTime < selectCardTimes.front()) return false;
  selectCardTimes.pop_front();
  selectCardRealTime = curTime;
  return true;
}

bool VadoruvAI::ShowIfTimeUp(float curTime) {
  // The empty check comes first because IsTimeUpSendCard removes a delay when it succeeds, which
  // would be lost without a show to match it.
  if (m_shows.empty() || !IsTimeUpSendCard(curTime)) return false;
  Action show = std::move(m_shows.front());
  m_shows.pop_front();
  show();
  return true;
}

void VadoruvAI::ChooseDice(const ActionCardData& card) {
  CurDiceNumber = CardCtrl.RollDice(card);
  selectCardList.push_back(&card);
  selectCardTimes.push_back(selectDiceCardTime);
}

void VadoruvAI::ChooseFirstDice() {
  int32_t uniqueNum = 0;
  const uint32_t id = CardCtrl.GetFirstDiceCard(uniqueNum);
  if (const ActionCardData* die = id == 0 ? nullptr : CardCtrl.Find(id)) {
    ChooseDice(*die);
    return;
  }
  ChooseDefaultDice();
}

void VadoruvAI::ChooseDefaultDice() {
  // A choice without a die would leave the seat's turn open for ever.
  if (const ActionCardData* die = CardCtrl.DefaultCard()) ChooseDice(*die);
}

bool VadoruvAI::ApplyHandEffect(const ActionCardData& card, int32_t dropCount) {
  switch (card.action) {
    case CardAction::GenDiceReverse: CardCtrl.DrawReverseDice(card); return true;
    case CardAction::GenDice: {
      const std::optional<int32_t> count = Parse<int32_t>(card.actionValues);
      if (!count) return false;
      // Limited to the room left in the hand: a count of 3 with five cards of at most six draws
      // one.
      CardCtrl.DrawCards(std::min(*count, CardCtrl.maxHandCardCount() - CardCtrl.GetHandCardCount()));
      return true;
    }
    case CardAction::DropCards:
      CardCtrl.RemoveCardAllFromHand();
      CardCtrl.DrawCards(dropCount + 1);
      return true;
    default: return true;
  }
}

}  // namespace orvane::modes
