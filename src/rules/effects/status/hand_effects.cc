/*
 * Carries out the status effects that work on the owner's hand, by marking single cards or by
 * locking the special ones. The marking effects share a base that counts marked cards, reports
 * that count as the remaining stack and ends the effect once none are left. Their marks live on
 * the cards themselves, so the step that gives the effect sets them and the Deactivate step has to
 * clear them. In between, Apply steps look at the card in play or at the cards still held.
 */
#include "core/random.h"
#include "rules/effects/status/status_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/events/player_card_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// An effect that marks cards in the owner's hand and lasts as long as a marked one is held.
class CardMarkingEffect : public PlayerStatusEffectElement {
 protected:
  // Each subclass passes the one status that it puts on cards; the count, the check of the card in
  // play and the ending all rely on it.
  explicit CardMarkingEffect(CardStatus mark) : m_mark(mark) {}

  PlayerActionCardHand& hand() const { return statusOwner->cardHand; }

  // Counted afresh at each call, since marked cards leave the hand without this effect being told.
  int MarkedCardCount() const {
    return hand().CountCards([&](const PlayerCardData& card) { return card.HasStatus(m_mark); });
  }

  // A step may come without a card, which counts as unmarked.
  bool IsMarkedCardInPlay(const JobParameters& step) const {
    return step.special.playerCardData && step.special.playerCardData->HasStatus(m_mark);
  }

  /// Such an effect counts cards where others count turns.
  template <class Arg, class... Details>
  ProcessJobResult ReportWithCount(const JobParameters& step, const Details&... details) const {
    // Set before the report is made, so that it goes out with the current number of marked cards.
    step.processSE.remainStackValue = MarkedCardCount();
    return ReportJob<Arg>(step, details...);
  }

 private:
  // Checked after either player's turn. Playing the last marked card therefore does not end the
  // effect until that turn is over.
  EventResult OnEventPostTurnEnd(const Player&) override { return RemoveIf(MarkedCardCount() == 0); }

  CardStatus m_mark;
};

/// Playing a frozen card costs the owner as many hit points as they have attack.
class PlayerStatusEffectElement_FreezeHandCard : public CardMarkingEffect {
 public:
  PlayerStatusEffectElement_FreezeHandCard() : CardMarkingEffect(CardStatus::Freezed) {}

 private:
  using Arg = StatusEffectJobArg_FreezeHandCard;

  // The number shown follows the cards still marked, not a count of turns.
  int ShownStackValue() const override { return MarkedCardCount(); }

  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    if (step.IsGiven()) {
      return ReportWithCount<Arg>(step, hand().FreezeRandomCards(GetCurrentApplyValue()), nullptr, nullptr);
    }
    if (step.timing != Timing::Deactivate) return kDone;
    // The marks would outlive the effect if they were not cleared here.
    hand().ResetStatusAllCards();
    return ReportJob<Arg>(step, PlayerCardDataList{}, nullptr, nullptr);
  }

  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    // Only Apply is special to ordinary steps; giving and ending go through the general handler
    // above.
    if (step.timing != Timing::Apply) return OnProcessJob(step);
    if (!IsMarkedCardInPlay(step)) return kUnreported;
    // The damage is the owner's attack at this moment: an owner with 7 attack loses 7 for the
    // card.
    const BehaviourResultPtr damage = DamageOwner(statusOwner->AP.Value());
    return ReportWithCount<Arg>(step, PlayerCardDataList{}, step.special.playerCardData, damage);
  }
};

/// Taints the whole hand; each tainted card that is still held hurts.
class PlayerStatusEffectElement_TaintedCard : public CardMarkingEffect {
 public:
  PlayerStatusEffectElement_TaintedCard() : CardMarkingEffect(CardStatus::Tainted) {}

 private:
  using Arg = StatusEffectJobArg_TaintHandCard;

  int ShownStackValue() const override { return MarkedCardCount(); }

  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    // The cards returned by the marking go into the report, followed by null for the damage that a
    // new taint does not deal.
    if (step.IsGiven()) return ReportWithCount<Arg>(step, hand().TaintAllCards(), nullptr);
    if (step.timing == Timing::Deactivate) {
      hand().DisableTaintAllCards();
      return ReportJob<Arg>(step, PlayerCardDataList{}, nullptr);
    }
    // One hit for the whole hand: a strength of 3 with 4 tainted cards deals 12. With no such card
    // the amount is 0 and nothing is dealt or reported.
    const int amount = GetCurrentApplyValue() * MarkedCardCount();
    return amount < 1 ? kUnreported : ReportWithCount<Arg>(step, PlayerCardDataList{}, DamageOwner(amount));
  }
};

/// One card may fizzle when it is played; the row's assist value is the chance.
class PlayerStatusEffectElement_Instability : public CardMarkingEffect {
 public:
  PlayerStatusEffectElement_Instability() : CardMarkingEffect(CardStatus::Instable) {}

 private:
  using Arg = StatusEffectJobArg_Instability;

  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.IsGiven()) return ReportWithCount<Arg>(step, hand().UnstableRandomCard());
    if (step.timing == Timing::Deactivate) {
      hand().DisableUnstableAllCards();
      return ReportJob<Arg>(step, nullptr);
    }
    // The chance is tried only when the marked card is the one in play, so other cards make no
    // draw.
    const bool fizzles = IsMarkedCardInPlay(step) && CheckPercentPassed(static_cast<int>(FirstAssistValue()), game());
    // Reports the card that fizzled and leaves the stack count as it was.
    return fizzles ? ReportJob<Arg>(step, step.special.playerCardData) : kUnreported;
  }
};

/// Locks the owner's special cards.
class PlayerStatusEffectElement_BlockHandSpecialCard : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    if (step.timing == Timing::Apply) return kDone;
    // The lock sits on the hand as a whole, so there are no cards to count. Every step that gets
    // here without giving the effect sets the hand back to normal.
    statusOwner->cardHand.SetCardHandStatus(step.IsGiven() ? CardHandStatus::BlockSpecialCard : CardHandStatus::Normal);
    return ReportJob<StatusEffectJobArg_BlockHandSpecialCard>(step, std::vector<uint32_t>{});
  }
};

}  // namespace

// Returns null for a job that none of these classes handles.
PlayerStatusEffectElementPtr CreateHandStatus(tables::StatusJob job) {
  using enum tables::StatusJob;
  switch (job) {
    case FreezeHandCard: return std::make_shared<PlayerStatusEffectElement_FreezeHandCard>();
    case TaintedCard: return std::make_shared<PlayerStatusEffectElement_TaintedCard>();
    case Instability: return std::make_shared<PlayerStatusEffectElement_Instability>();
    case BlockHandSpecialCard: return std::make_shared<PlayerStatusEffectElement_BlockHandSpecialCard>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
