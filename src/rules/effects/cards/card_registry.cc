/*
 * Connects a card's action to the function that carries it out. The family tables are merged once
 * into a map; UsePlayerCard and UsePlayerCard_FailedProbability look the action up there, check
 * that a needed target is present, and call the effect with a CardPlay. Results come back only
 * through the response and the changed game state.
 */
#include <unordered_map>

#include "core/ordered_map.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_registry.h"
#include "rules/events/card_use_data.h"

namespace orvane::rules {
namespace {

/// Actions that are not listed here are passive, or act through the requests that follow their use.
const CardEffect* FindUsePlayerCardProcessor(tables::CardAction action) {
  static const auto effects = [] {
    std::unordered_map<tables::CardAction, CardEffect> byAction;
    for (const auto family : {AttackCards(), DamageCards(), StatCards(), DiceCards(), HandCards(), ExchangeCards(),
                              StatusCards(), TrapCards(), BoardCards(), MoveCards()}) {
      // emplace keeps the first entry for an action, so a second one in a later family is silently
      // ignored.
      for (const CardEffect& effect : family) byAction.emplace(effect.action, effect);
    }
    return byAction;
  }();
  return FindValue(effects, action);
}

// Keeps the promise of CardPlay that an Aim::Target effect never sees a null target.
const CardEffect* ApplicableEffect(const tables::ActionCardData& card, const Player* target) {
  const CardEffect* effect = FindUsePlayerCardProcessor(card.action);
  return effect && (target || effect->aim == Aim::None) ? effect : nullptr;
}

}  // namespace

bool HasCardEffect(tables::CardAction action) { return FindUsePlayerCardProcessor(action) != nullptr; }

void UsePlayerCard(UsePlayerCardResponseEvent& response, const CardUseData& use, Player& user, Player* target,
                   RuleManager& game) {
  const tables::ActionCardData& card = *use.tableData();
  // Passive cards act through hooks of their own, except the sword that plays itself as an ordinary attack.
  if (card.isPassiveCard() && card.action != tables::CardAction::InvSword) return;
  // The CardPlay lives only for this call, so an effect must not keep a reference to it.
  if (const CardEffect* effect = ApplicableEffect(card, target)) effect->apply({response, card, user, target, game});
}

void UsePlayerCard_FailedProbability(UsePlayerCardResponseEvent& response, const CardUseData& use, Player& user,
                                     Player* target, RuleManager& game) {
  const tables::ActionCardData& card = *use.tableData();
  // The sword exempted in UsePlayerCard has no exemption here.
  if (card.isPassiveCard()) return;
  const CardEffect* effect = ApplicableEffect(card, target);
  if (effect && effect->applyFailed) effect->applyFailed({response, card, user, target, game});
}

}  // namespace orvane::rules
