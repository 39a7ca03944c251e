#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/callback.h"
#include "modes/jack/jack_card_control.h"

namespace orvane::tables {
struct ActionCardData;
}

namespace orvane::modes {

/// Chooses the cards of a computer seat and lets them go one by one. The choice, what it does to the hand and the die
/// it rolls all draw from the match's generator at the moment of choosing, which every client reaches at the same
/// behaviour count; only when each card is shown follows the local clock.
class VadoruvAI {
 public:
  explicit VadoruvAI(JackCardControl& jackCardControl) : CardCtrl(jackCardControl) {}

  /// A turn begins at `realTime`; the delays are those of a dice card and of any other card.
  void InitSendCardTimes(float realTime, float diceCardTime, float comboCardTime);
  void ClearSelectCardTime() { selectCardTimes.clear(); }

  /// Every combo card of `cardDatas` in hand order, then the first dice card of the real hand.
  void SelectHandCardRecursive(std::vector<const tables::ActionCardData*>& cardDatas);
  /// The same, with the die taken in the order of `sortedCards`, or the default die when none of them is held.
  void SelectSortedHandCardRecursive(const std::vector<uint32_t>& sortedCards,
                                     std::vector<const tables::ActionCardData*>& cardDatas);
  /// Only the first dice card.
  void SelectHandDice();

  /// Whether a chosen card is still to be taken.
  bool HasSendCard() const { return !selectCardList.empty(); }
  /// Takes the next chosen card: the hand's first copy of it, or an empty entry when the hand no longer has it. The
  /// default die, which a hand without dice plays, is taken although the hand does not hold it.
  JackCardControl::CardData UseCard();
  /// The monster's dice chaos makes every chosen die the default one; the number rolled stays.
  void OnReceiveChaos(const tables::ActionCardData& defaultCardData);

  /// What to show of a taken card once its delay has passed; empty for a card that shows nothing. Each chosen card
  /// queued one delay, so taken cards and shows pair up in order.
  void QueueShow(Action show) { m_shows.push_back(std::move(show)); }
  bool HasShowLeft() const { return !m_shows.empty(); }
  /// Whether the next card's delay has passed since the last one went; then it is taken off the queue.
  bool IsTimeUpSendCard(float curTime);
  /// Shows the next card when its time has come; whether it did.
  bool ShowIfTimeUp(float curTime);
  /// Drops the shows that are waiting, without showing them.
  void ClearShows() { m_shows.clear(); }

  std::deque<float> selectCardTimes;
  float selectDiceCardTime = 0;
  float selectComboCardTime = 0;
  float selectCardRealTime = 0;
  JackCardControl& CardCtrl;
  std::deque<const tables::ActionCardData*> selectCardList;
  int32_t CurDiceNumber = 0;

 private:
  void ChooseDice(const tables::ActionCardData& card);
  /// The hand's first dice card, or the default die when it holds none.
  void ChooseFirstDice();
  void ChooseDefaultDice();
  /// Whether the choice goes on.
  bool ApplyHandEffect(const tables::ActionCardData& card, int32_t dropCount);

  std::deque<Action> m_shows;
};

}  // namespace orvane::modes
