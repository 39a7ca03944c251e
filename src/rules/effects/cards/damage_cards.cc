// Cards that hurt without a weapon.

#include <algorithm>

#include "core/numbers.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_stat_args.h"

namespace orvane::rules {
namespace {

// For losses reckoned in advance, which HalfLife and Berserk apply as they stand.
BehaviourResultPtr HurtUnblockably(Player& player, int damage) {
  return player.BehaviourTakeCannotDefenseDamage(SkillProcessTiming::AttackMagicCard, damage);
}

void UsePlayerCard_SpecialAttack(const CardPlay& play) {
  // The target's result goes into behaviourResult here. Cards that act on both players use that
  // field for the user and targetBehaviourResult for the target, so check which one a card fills
  // before reading it.
  play.response.behaviourResult = play.target->BehaviourTakeMagicDamage(play.Value());
}

void UsePlayerCard_SelfDamage(const CardPlay& play) {
  play.response.behaviourResult = play.user.BehaviourTakeMagicDamage(play.Value());
}

void UsePlayerCard_TurnCountAttack(const CardPlay& play) {
  // Grows with the match up to the card's value: with a value of 5, turn 3 deals 3 and turn 7
  // deals 5.
  const int damage = std::min(static_cast<int>(play.game.currentTurnCount()), play.Value());
  if (damage > 0) play.response.behaviourResult = play.target->BehaviourTakeMagicDamage(damage);
}

void UsePlayerCard_ThunderStorm(const CardPlay& play) {
  play.response.behaviourResult = play.user.BehaviourTakeMagicDamage(play.Value());
  // The user is struck first, and a user who falls to it spares the target.
  if (play.user.IsAlive()) play.response.targetBehaviourResult = play.target->BehaviourTakeMagicDamage(play.Value());
}

/// The fuller hand pays for each of its cards; on a tie both do, the user first.
void UsePlayerCard_CardCountAttack(const CardPlay& play) {
  // Both hands are counted before any damage, so nothing that the first hit sets off can alter the
  // comparison.
  const int mine = play.user.cardHand.totalOwnCardCount();
  const int theirs = play.target->cardHand.totalOwnCardCount();
  // Two empty hands would count as a tie and send both players a hit of 0.
  if (mine == 0 && theirs == 0) return;
  // With 4 cards against 2 and a value of 3, the user alone takes 12. With 3 each, both take 9,
  // unless the user falls first.
  if (mine >= theirs) play.response.behaviourResult = play.user.BehaviourTakeMagicDamage(mine * play.Value());
  if (theirs >= mine && play.user.IsAlive()) {
    play.response.targetBehaviourResult = play.target->BehaviourTakeMagicDamage(theirs * play.Value());
  }
}

void UsePlayerCard_HalfLife(const CardPlay& play) {
  // Both halves are fixed before either player is hurt. Division rounds down, so 9 hit points lose
  // 4, and a player with 1 loses nothing.
  const int myLoss = play.user.HP.Value() / 2;
  const int theirLoss = play.target->HP.Value() / 2;
  if (myLoss > 0) play.response.behaviourResult = HurtUnblockably(play.user, myLoss);
  if (theirLoss > 0) play.response.targetBehaviourResult = HurtUnblockably(*play.target, theirLoss);
}

/// Turns a share of the user's hit points into AP.
void UsePlayerCard_Berserk(const CardPlay& play) {
  if (play.user.HP.Value() < 2) return;
  const float share = static_cast<float>(play.Value()) * 0.01f;
  // Rounded down: 30 percent of 15 is 4.5, which costs 4 hit points and brings 4 AP. A small share
  // can come to 0, and both calls are then still made.
  const int blood = FloorToInt(share * static_cast<float>(play.user.HP.Value()));
  // Both results belong to the user: targetBehaviourResult holds the loss and behaviourResult the
  // gain.
  play.response.targetBehaviourResult = HurtUnblockably(play.user, blood);
  play.response.behaviourResult = play.user.BehaviourChangeAP(blood);
}

void UsePlayerCard_Bloodsucker(const CardPlay& play) {
  play.response.targetBehaviourResult = play.target->BehaviourTakeMagicDamage(play.user.AP.Value());
  // A hit that is blocked, or that kills the target, brings no healing.
  if (WasBlocked(play.response.targetBehaviourResult, *play.target) || !play.target->IsAlive()) return;
  // Heals by the user's AP, not by the hit points the target really lost.
  play.response.behaviourResult = play.user.BehaviourHeal(play.user.AP.Value());
}

/// The first value is the price of a point of damage, the second list's first the most that is spent.
void UsePlayerCard_SpentAllGoldAndAttack(const CardPlay& play) {
  const int spent = std::min(play.user.Coin, play.Value2());
  // With 50 coins, a cap of 20 and a price of 4, 20 coins buy 5 damage.
  const int damage = DivideOrZero(spent, play.Value());
  // Leaves before any coin is taken when the purse cannot buy a single point.
  if (damage < 1) return;
  // The whole sum is paid, even if the price does not divide it evenly.
  play.user.AddCoin(-spent);
  play.response.behaviourResult = play.target->BehaviourTakeMagicDamage(damage);
  // The user's expense is recorded on the target's damage result, the only result this card makes.
  play.response.behaviourResult->addCoin = -spent;
}

/// Splits the user's AP, by the card's thousandths, into damage and coins to extort.
void UsePlayerCard_Gangsta(const CardPlay& play) {
  const float damageShare = static_cast<float>(play.Value()) / 1000.0f;
  const auto ap = static_cast<float>(play.user.AP.Value());
  // Both shares round up, so together they can exceed the AP: 500 thousandths of 5 AP give 3
  // damage and 3 coins. The coins are fixed before the damage is dealt.
  const int coins = CeilToInt((1.0f - damageShare) * ap);

  const BehaviourResultPtr damage = play.target->BehaviourTakeMagicDamage(CeilToInt(damageShare * ap));
  play.response.targetBehaviourResult = damage;
  if (WasBlocked(damage, *play.target) || !play.target->IsAlive()) return;

  const BehaviourResultPtr loss = play.target->BehaviourLoseCoin(coins);
  // Replaces the plain damage stored above, so that the response shows both the wound and the lost
  // coins.
  play.response.targetBehaviourResult = BehaviourResult::Combine(damage, loss);
  // The loss is a negative number, hence the sign. The user receives what the target really lost,
  // which may be less than `coins`.
  play.response.behaviourResult = play.user.BehaviourTakeCoin(-loss->addCoin);
}

/// Takes the whole purse, or beats a victim for what it lacks of the card's demand.
void UsePlayerCard_Robbery(const CardPlay& play) {
  // With a demand of 10, a purse of 4 means 6 damage and no coins, while a purse of 12 is emptied
  // of all 12.
  const int shortfall = play.Value() - play.target->Coin;
  if (shortfall > 0) {
    return play.Report<PlayerActionCardSpecialArg_Robbery>(0, play.target->BehaviourTakeMagicDamage(shortfall));
  }
  // Uses the change that AddCoin returns, so the user gains exactly what left the target.
  const int stolen = -play.target->AddCoin(-play.target->Coin);
  play.user.AddCoin(stolen);
  play.Report<PlayerActionCardSpecialArg_Robbery>(stolen, nullptr);
}

void UsePlayerCard_Shuriken(const CardPlay& play) {
  // A percentage of the user's AP: 50 percent of 10 deals 5. The last figures ask for a result of
  // at least 1.
  const int damage = CalcUnit(play.user.AP.Value(), play.Value(), DecimalPointType::Round, MinMaxValueType::MinValue, 1,
                              CalcUnitType::Percent);
  play.response.targetBehaviourResult = play.target->BehaviourTakeMagicDamage(damage);
}

/// From just behind, takes a share of the target's hit points but never the last one.
void UsePlayerCard_NinjaAssassin(const CardPlay& play) {
  const int hp = play.target->HP.Value();
  // The test for 2 hit points also keeps the range of the Clamp below valid; with 1 it would run
  // from 1 to 0.
  if (hp < 2 || !IsInAssassinReach(play.user, *play.target)) return;

  const float share = static_cast<float>(play.Value()) / 100.0f;
  // 25 percent of 10 is 2.5 and rounds to 3. A full 100 percent would be 10, and is held to 9.
  const int damage = Clamp(RoundHalfAway(share * static_cast<float>(hp)), 1, hp - 1);
  play.Report<PlayerActionCardSpecialArg_NinjaAssassin>(play.target->BehaviourTakeMagicDamage(damage));
}

/// Drags whoever it wounds to the block in front of the user.
void UsePlayerCard_ChainSickle(const CardPlay& play) {
  Player& target = *play.target;
  // Taken before the hit, because IsDamageBlocked needs the earlier hit points to judge it.
  const int hpBefore = target.HP.Value();
  const BehaviourResultPtr damage = target.BehaviourTakeMagicDamage(play.Value());
  // A target that died, sits jailed in an enemy fort or blocked the hit stays where it is, and the
  // report carries a null drag.
  const bool hooked = target.IsAlive() && !IsJailedInEnemyFort(target) && !target.IsDamageBlocked(hpBefore, damage);
  const TeleportResultPtr drag =
      hooked ? Send(target, play.board().GetNextBlockNumber(play.user.BlockNumber, 1)) : nullptr;
  play.Report<PlayerActionCardSpecialArg_ChainSickle>(damage, drag);
}

}  // namespace

std::span<const CardEffect> DamageCards() {
  using enum tables::CardAction;
  // SelfDamage and Berserk touch the user alone; every other entry reads the target unchecked and
  // so needs Aim::Target.
  static constexpr CardEffect kEffects[] = {
      {SpecialAttack, Aim::Target, UsePlayerCard_SpecialAttack},
      {SelfDamage, Aim::None, UsePlayerCard_SelfDamage},
      {TurnCountAttack, Aim::Target, UsePlayerCard_TurnCountAttack},
      {ThunderStorm, Aim::Target, UsePlayerCard_ThunderStorm},
      {CardCountAttack, Aim::Target, UsePlayerCard_CardCountAttack},
      {HalfLife, Aim::Target, UsePlayerCard_HalfLife},
      {Berserk, Aim::None, UsePlayerCard_Berserk},
      {Bloodsucker, Aim::Target, UsePlayerCard_Bloodsucker},
      {SpentAllGoldAndAttack, Aim::Target, UsePlayerCard_SpentAllGoldAndAttack},
      {Gangsta, Aim::Target, UsePlayerCard_Gangsta},
      {Robbery, Aim::Target, UsePlayerCard_Robbery},
      {Shuriken, Aim::Target, UsePlayerCard_Shuriken},
      {NinjaAssassin, Aim::Target, UsePlayerCard_NinjaAssassin},
      {ChainSickle, Aim::Target, UsePlayerCard_ChainSickle},
  };
  return kEffects;
}

}  // namespace orvane::rules
