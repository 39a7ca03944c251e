// Cards that strike the target with the user's weapon.

#include <algorithm>

#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_hand_args.h"

namespace orvane::rules {
namespace {

// The target is passed on unchecked, and can be null for the cards registered with Aim::None.
DirectAttackResultPtr Strike(const CardPlay& play, std::string_view effectPath = {}) {
  return DirectAttackToPlayer(play.user, play.target, &play.card, 1.0f, effectPath);
}

/// A strike, and the hit points that it took: 0 when it was stopped or blocked.
struct Blow {
  DirectAttackResultPtr attack;
  int wound = 0;
};

// Measures the wound as the drop in the target's hit points across the strike: 10 before and 6
// after give 4. It reads the target directly, so its callers must be registered with Aim::Target.
Blow StrikeToWound(const CardPlay& play, std::string_view effectPath = {}) {
  const int hpBefore = play.target->HP.Value();
  const DirectAttackResultPtr attack = Strike(play, effectPath);
  const BehaviourResultPtr& damage = attack->behaviourResult;
  // The order of the tests matters: `damage` may be null, and is looked into only after that has
  // been ruled out.
  const bool landed = attack->attackResultType == DirectAttackResultType::AttackSuccess && damage &&
                      damage->skillResult && !WasBlocked(damage, *play.target);
  // The floor of 0 covers a target that ends with more hit points than it had: 5 before and 7
  // after give 0, not -2.
  return {attack, landed ? std::max(hpBefore - play.target->HP.Value(), 0) : 0};
}

// Asked after the strike, since either player may have fallen during it.
bool BothStand(const CardPlay& play) { return play.user.IsAlive() && play.target->IsAlive(); }

void UsePlayerCard_NormalAttack(const CardPlay& play) {
  play.Report<PlayerActionCardSpecialArg_NormalAttack>(Strike(play));
}

void UsePlayerCard_MultipleAttack(const CardPlay& play) {
  play.Report<PlayerActionCardSpecialArg_MultipleAttack>(Strike(play));
}

void UsePlayerCard_InvSword(const CardPlay& play) { play.Report<PlayerActionCardSpecialArg_InvSword>(Strike(play)); }

void UsePlayerCard_IceBlade(const CardPlay& play) {
  play.Report<PlayerActionCardSpecialArg_IceBlade>(Strike(play, play.card.firstEffectPrefab));
}

void UsePlayerCard_BurnBlade(const CardPlay& play) {
  const Blow blow = StrikeToWound(play, play.card.firstEffectPrefab);
  // Stays without a value when the blow took nothing or when either player fell.
  std::optional<PlayerCardDataList> burnt;
  if (blow.wound > 0 && BothStand(play)) burnt = DiscardAtRandom(*play.target, play.Value());
  play.Report<PlayerActionCardSpecialArg_BurnBlade>(blow.attack, std::move(burnt));
}

/// The coins are scattered, not won.
void UsePlayerCard_GoldenSword(const CardPlay& play) {
  const Blow blow = StrikeToWound(play, play.card.firstEffectPrefab);
  // Each point of the wound costs the card's value in coins, up to what the target owns: a wound
  // of 4 at 3 coins is 12, but a purse of 10 loses 10.
  const int lostCoins = blow.wound > 0 ? std::min(play.target->Coin, blow.wound * play.Value()) : 0;
  if (blow.wound > 0) play.target->AddCoin(-lostCoins);
  play.Report<PlayerActionCardSpecialArg_GoldenSword>(lostCoins, blow.attack);
}

/// A blow that lands shatters the weapon: the user's base AP becomes the card's second value.
void UsePlayerCard_WeaponBreak(const CardPlay& play) {
  const Blow blow = StrikeToWound(play);
  const bool shatters = blow.wound > 0 && BothStand(play);
  // AddAp takes a difference, not a new total: with a base of 5 and a second value of 1 it gets
  // -4. The difference is measured from the base AP, because it is the base that is changed.
  const int apChange = shatters ? play.user.AddAp(play.Value(1) - play.user.AP.BaseValue(), /*baseApply=*/true) : 0;
  play.Report<PlayerActionCardSpecialArg_WeaponBreakAttack>(apChange, blow.attack);
}

void UsePlayerCard_EgoSword(const CardPlay& play) { play.Report<PlayerActionCardSpecialArg_EgoSword>(Strike(play)); }

/// A sword that refuses its wielder goes over to the enemy.
void EgoSwordChangesSides(const CardPlay& play) {
  // This card is registered with Aim::None, so the registry lets a null target through to here.
  if (!play.target) return;
  // Read before AddCopies, so that the view learns the size of the hand as it was.
  const int cardsBefore = play.target->cardHand.totalOwnCardCount();
  // A hand without room gets no copy, but the failure is still reported.
  const int copies = play.target->cardHand.CanAddPlayerCard() ? 1 : 0;
  play.Report<PlayerActionCardSpecialArg_EgoSword_Failed>(cardsBefore, AddCopies(*play.target, &play.card, copies));
}

}  // namespace

std::span<const CardEffect> AttackCards() {
  using enum tables::CardAction;
  // Static, so the returned span stays valid. The three cards that go through StrikeToWound are
  // the ones that need Aim::Target.
  static constexpr CardEffect kEffects[] = {
      {NormalAttack, Aim::None, UsePlayerCard_NormalAttack},
      {DestroyedDagger, Aim::None, UsePlayerCard_NormalAttack},
      {MultipleAttack, Aim::None, UsePlayerCard_MultipleAttack},
      {InvSword, Aim::None, UsePlayerCard_InvSword},
      {IceBlade, Aim::None, UsePlayerCard_IceBlade},
      {BurnBlade, Aim::Target, UsePlayerCard_BurnBlade},
      {GoldenSword, Aim::Target, UsePlayerCard_GoldenSword},
      {WeaponBreak, Aim::Target, UsePlayerCard_WeaponBreak},
      {EgoSword, Aim::None, UsePlayerCard_EgoSword, EgoSwordChangesSides},
  };
  return kEffects;
}

}  // namespace orvane::rules
