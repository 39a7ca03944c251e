/*
 * Gives certain cards an effect while they are merely held. The factory picks a reaction object by
 * the card's action, and the event hooks of that object either return null or act and describe the
 * outcome through ReportOwnFunc. The event carries the results of the cards before it in the hand,
 * which lets a card hold back when a copy of it has already acted. Only the hero suit keeps state
 * between events.
 */
#include "rules/player/card_own_func.h"

#include <algorithm>

#include "rules/engine/game_data.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

constexpr int kMaxHeroSuitDamage = 99;

// Builds the result that the hooks share: the holder as owner, the card's own reaction object, and
// an argument made from the card plus the extra values. The argument is always set, which
// CopyHasActed depends on when it reads earlier results.
template <class Arg, class... Values>
CardOwnFuncApplyResultPtr ReportOwnFunc(CardOwnFuncType type, const HeldCardEvent& event, Values... values) {
  auto result = std::make_shared<CardOwnFuncApplyResult>(type, event.card->ownFunc);
  result->ownerNumber = event.holder.PlayerNumber;
  result->applyArg = std::make_shared<Arg>(event.card, std::move(values)...);
  return result;
}

int FirstValueOf(const HeldCardEvent& event) { return event.card->tableData->GetMultipleValue(0); }

// Collects a toll from the enemy at the end of each of its holder's turns, but only in full.
class PlayerCardOwnFunc_PirateToll : public PlayerCardOwnFunc {
  CardOwnFuncApplyResultPtr OnEventApplyPostTurnEnd(const HeldCardEvent& event, const Player& turnPlayer,
                                                    bool isOneMoreTurn) override {
    Player* enemy = event.holder.GetEnemyPlayer();
    const int toll = FirstValueOf(event);
    // Players are compared by address, so this must be the holder's own turn, and the last one if
    // another turn follows. An enemy with 40 coins pays nothing towards a toll of 50, while
    // exactly 50 is enough.
    if (&turnPlayer != &event.holder || isOneMoreTurn || !enemy || enemy->Coin < toll) return nullptr;
    const BehaviourResultPtr paid = enemy->BehaviourLoseCoin(toll);
    const BehaviourResultPtr taken = event.holder.BehaviourTakeCoin(toll);
    return ReportOwnFunc<CardOwnFuncApplyArg_PirateToll>(CardOwnFuncType::PirateToll, event, paid, taken);
  }
};

// Earns a prize for each turn in prison, and blockades the jailer's fort on an escape. One copy acts at a time.
class PlayerCardOwnFunc_PrisonTraining : public PlayerCardOwnFunc {
  // Looks for the same card action among the results of the cards earlier in the hand, so the
  // first copy that reacts silences the ones after it for this event.
  static bool CopyHasActed(const HeldCardEvent& event) {
    return std::ranges::any_of(event.alreadyAppliedResults, [](const CardOwnFuncApplyResultPtr& result) {
      return result->applyArg->playerCardData->tableData->action == CardAction::PrisonTraining;
    });
  }

  CardOwnFuncApplyResultPtr OnEventApplyPostTurnEnd(const HeldCardEvent& event, const Player& turnPlayer,
                                                    bool) override {
    // Whether another turn follows is ignored here, unlike for the toll: a turn spent in prison
    // counts either way.
    if (&turnPlayer != &event.holder || !turnPlayer.IsInPrison() || CopyHasActed(event)) return nullptr;
    // The card's first value is the ID of a reward here, not an amount. Nothing is granted in this
    // hook; the ID only goes out in the result.
    const auto rewardID = static_cast<uint32_t>(FirstValueOf(event));
    return ReportOwnFunc<CardOwnFuncApplyArg_PrisonTraining_LevelUp>(CardOwnFuncType::PrisonTraining_LevelUp, event,
                                                                     rewardID);
  }

  CardOwnFuncApplyResultPtr OnEventApplyEscapePrisonByDice(const HeldCardEvent& event,
                                                           const Player& escapePlayer) override {
    Player* enemy = event.holder.GetEnemyPlayer();
    // The escape must be the holder's own and happen during the holder's turn.
    const bool isOwnEscape = &escapePlayer == &event.holder && escapePlayer.IsTurnPlayer();
    if (!isOwnEscape || !enemy || CopyHasActed(event)) return nullptr;
    const std::vector<BlockInfo*> unblessed = enemy->EnableBlockBase(event.card->tableData->statusStackValue);
    return ReportOwnFunc<CardOwnFuncApplyArg_PrisonTraining_Teleport>(CardOwnFuncType::PrisonTraining_Teleport, event,
                                                                      enemy->PlayerNumber, unblessed);
  }
};

// Gains AP whenever the enemy wins a prize.
class PlayerCardOwnFunc_Envy : public PlayerCardOwnFunc {
  CardOwnFuncApplyResultPtr OnEventApplyEnemyLevelUp(const HeldCardEvent& event) override {
    // AddAp returns the change after the bounds, so with no status effect a gain of 5 at 98 AP of
    // 100 is reported as 2. A gain of 0 is still reported.
    const int gained = event.holder.AddAp(FirstValueOf(event));
    return ReportOwnFunc<CardOwnFuncApplyArg_Envy>(CardOwnFuncType::Envy, event, gained);
  }
};

}  // namespace

// Each call makes a new object, so two hero suits store their damage separately.
PlayerCardOwnFuncPtr PlayerCardOwnFunc::GenerateCardOwnFuncWithType(const tables::ActionCardData& row) {
  switch (row.action) {
    case CardAction::PirateToll: return std::make_shared<PlayerCardOwnFunc_PirateToll>();
    case CardAction::HeroSuit: return std::make_shared<PlayerCardOwnFunc_HeroSuit>();
    case CardAction::PrisonTraining: return std::make_shared<PlayerCardOwnFunc_PrisonTraining>();
    case CardAction::Envy: return std::make_shared<PlayerCardOwnFunc_Envy>();
    default: return nullptr;
  }
}

std::string PlayerCardOwnFunc_HeroSuit::ToDescString() const { return "-dmg:" + std::to_string(accDamageValue); }

// The turn player is not looked at, so the suit can store damage at the end of either player's
// turn. It takes what the current behaviour has cost its holder.
CardOwnFuncApplyResultPtr PlayerCardOwnFunc_HeroSuit::OnEventApplyPostTurnEnd(const HeldCardEvent& event, const Player&,
                                                                              bool) {
  const int damage = event.holder.inBehaviourStatus.damageValue;
  // A suit stores nothing while the hand reports a higher suit value than its own, so damage goes
  // to the leading suit.
  const bool isOutdone = event.holder.cardHand.GetMaxDamageHeroSuitCardValue() > accDamageValue;
  if (isOutdone || damage < 1) return nullptr;
  // The store stops at 99: 90 plus 15 damage gives 99, not 105. The result reports this new total,
  // not the amount added.
  accDamageValue = std::min(accDamageValue + damage, kMaxHeroSuitDamage);
  return ReportOwnFunc<CardOwnFuncApplyArg_HeroSuit>(CardOwnFuncType::HeroSuit, event, accDamageValue);
}

}  // namespace orvane::rules
