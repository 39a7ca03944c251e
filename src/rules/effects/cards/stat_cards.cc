// Cards that change the user's hit points, AP or coins, or win a prize or a magic.

#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_stat_args.h"

namespace orvane::rules {
namespace {

constexpr int kApGambleWinPercent = 50;

void UsePlayerCard_AddHealPoint(const CardPlay& play) {
  // The amount is drawn from the card's own values, and the healing result becomes the response's
  // behaviour result.
  play.response.behaviourResult = play.user.BehaviourHeal(play.card.GetRandomIntValue(play.game));
}

void ChangeUserAp(const CardPlay& play, int amount) {
  // The result object has to exist before addAP can be set. That field holds what AddAp returns,
  // not the amount asked for.
  play.response.behaviourResult = std::make_shared<BehaviourResult>();
  play.response.behaviourResult->addAP = play.user.AddAp(amount);
}

void UsePlayerCard_AddAttackPoint(const CardPlay& play) { ChangeUserAp(play, play.Value()); }

// The card's value is stored as a positive number and negated here.
void UsePlayerCard_DownAttackPoint(const CardPlay& play) { ChangeUserAp(play, -play.Value()); }

void UsePlayerCard_AddAttackPointWithCoins(const CardPlay& play) {
  const int price = play.Value();
  // Buys as many points as the purse can pay for. At a price of 30, 100 coins buy 3 points for 90
  // and leave 10. A price of 0 gives 0 points, which ends the card.
  const int points = DivideOrZero(play.user.Coin, price);
  if (points < 1) return;
  const int addedAp = play.user.AddAp(points);
  const int addedCoins = play.user.AddCoin(-price * points);
  play.ReportOnUser<PlayerActionCardSpecialArg_AddAPWithCoins>(addedAp, addedCoins);
}

void UsePlayerCard_Coins(const CardPlay& play) {
  play.response.behaviourResult = play.user.BehaviourTakeCoin(play.Value());
}

/// Multiplies the purse by one of the card's values, which its second list weighs.
void UsePlayerCard_GambleCoin(const CardPlay& play) {
  struct Outcome {
    int factor;
    int weightSoFar;
  };
  std::vector<Outcome> outcomes;
  int total = 0;
  for (int i = 0; i < Count(play.card.listActionIntValues); ++i) {
    // Outcomes without a positive weight are skipped, and the rest store a running total. Factors
    // 0, 2, 3 with weights 50, 0, 30 become 0 up to 50 and 3 up to 80.
    if (play.Value2(i) > 0) outcomes.push_back({play.Value(i), total += play.Value2(i)});
  }
  if (total < 1) return;

  // A single outcome is certain, so no random number is used up for it.
  const int draw = outcomes.size() == 1 ? 0 : play.game.GetRandomNumber(0, total);
  // Finds the first running total above the draw: of 80, a draw of 49 picks the first outcome and
  // 50 the second. The last total equals the whole weight, so some outcome matches as long as the
  // draw stays below it.
  const Outcome* outcome = FindIf(outcomes, [draw](const Outcome& each) { return each.weightSoFar > draw; });
  // The purse changes by the difference: factor 3 adds twice the coins held, 1 changes nothing,
  // and 0 takes them all.
  play.response.behaviourResult = play.user.BehaviourTakeCoin((outcome->factor - 1) * play.user.Coin);
}

/// Doubles the user's base AP, or costs half their hit points.
void UsePlayerCard_GambleAP(const CardPlay& play) {
  const bool won = CheckPercentPassed(kApGambleWinPercent, play.game);
  const int addedAp = won ? play.user.AddAp(play.user.AP.BaseValue()) : 0;
  // Integer division rounds down, so 7 hit points cost 3. With 1 hit point the loss is 0, no
  // damage is dealt and the record holds a null result.
  const int loss = won ? 0 : play.user.HP.Value() / 2;
  const BehaviourResultPtr damage = loss > 0 ? play.user.BehaviourTakeMagicDamage(loss) : nullptr;
  play.ReportOnUser<PlayerActionCardSpecialArg_GambleAP>(won, addedAp, damage);
}

void UsePlayerCard_CharityTrip(const CardPlay& play) {
  // The amount is kept before the purse is emptied, since the target is paid from it afterwards.
  const int gift = play.user.Coin;
  if (gift <= 0) return;
  play.user.AddCoin(-gift);
  play.target->AddCoin(gift);
  play.Report<PlayerActionCardSpecialArg_CharityTrip>(gift, gift);
}

/// The prize is claimed by the next request.
void UsePlayerCard_LevelUp(const CardPlay& play) { play.response.rewardID = static_cast<uint32_t>(play.Value()); }

/// The magic is cast by the next request, once its target has been chosen.
void DrawMagic(const CardPlay& play, uint32_t level) {
  // A jailed user draws nothing and gets no record.
  if (IsJailedInEnemyFort(play.user)) return;
  const uint32_t magicID = play.game.magicBookStack().SelectRandomMagicByRate(level);
  play.ReportShared<PlayerActionCardSpecialArg_RandomMagic>(&play.user, magicID);
}

// Same draw as the card with a level, but with the level fixed at 0.
void UsePlayerCard_RandomMagic(const CardPlay& play) { DrawMagic(play, 0); }

void UsePlayerCard_RandomMagicWithLevel(const CardPlay& play) { DrawMagic(play, static_cast<uint32_t>(play.Value())); }

}  // namespace

std::span<const CardEffect> StatCards() {
  using enum tables::CardAction;
  // Only CharityTrip reads play.target, so it is the only row with Aim::Target.
  static constexpr CardEffect kEffects[] = {
      {AddHp, Aim::None, UsePlayerCard_AddHealPoint},
      {AddAp, Aim::None, UsePlayerCard_AddAttackPoint},
      {DownAp, Aim::None, UsePlayerCard_DownAttackPoint},
      {AddAPWithCoins, Aim::None, UsePlayerCard_AddAttackPointWithCoins},
      {Coins, Aim::None, UsePlayerCard_Coins},
      {GambleCoin, Aim::None, UsePlayerCard_GambleCoin},
      {GambleAP, Aim::None, UsePlayerCard_GambleAP},
      {CharityTrip, Aim::Target, UsePlayerCard_CharityTrip},
      {LevelUp, Aim::None, UsePlayerCard_LevelUp},
      {RandomMagic, Aim::None, UsePlayerCard_RandomMagic},
      {RandomMagicWithLevel, Aim::None, UsePlayerCard_RandomMagicWithLevel},
  };
  return kEffects;
}

}  // namespace orvane::rules
