/*
 * Plays the cards that change AP, HP, coins or hands. The single-player cards show a gain or a
 * gamble on the user. The exchange cards unpack their arguments and pass them to one of the four
 * Exchange routines, which the ego mirror uses too, once for each change in its list. In those
 * routines the user's side is awaited, while the target's AP and coins run alongside it.
 */
#include "match/flow/cards/card_presentation.h"

namespace orvane::match {

Routine CardPresentation::ShowGain() {
  const rules::BehaviourResultPtr& gain = m_response->behaviourResult;
  if (!gain) co_return;
  switch (m_card.action) {
    case tables::CardAction::AddHp: co_await show::Heal(m_user, gain, false); break;
    case tables::CardAction::Coins: co_await show::Coins(m_user, gain->addCoin); break;
    // Any action other than AddHp and Coins is shown as AP.
    default: co_await show::Ap(m_user, gain->addAP);
  }
}

Routine CardPresentation::ShowAddAPWithCoins() {
  const auto* purchase = Outcome<rules::PlayerActionCardSpecialArg_AddAPWithCoins>();
  // Without this outcome no purchase took place, so the card explains itself and shows no numbers.
  if (!purchase) {
    co_await Explain("InfoEnemyHasNoGold");
    co_return;
  }
  co_await show::Coins(m_user, purchase->addCoins);
  co_await show::Effect(m_user, firstEffect());
  co_await show::Ap(m_user, purchase->addAP);
}

Routine CardPresentation::ShowGambleCoin() {
  // A missing result counts as 0 coins, and the effect for 0 still plays.
  const int coins = m_response->behaviourResult ? m_response->behaviourResult->addCoin : 0;
  co_await show::Effect(m_user, EffectBySign(coins));
  co_await show::Coins(m_user, coins);
}

Routine CardPresentation::ShowGambleAP(const rules::PlayerActionCardSpecialArg_GambleAP& gamble) {
  co_await show::Effect(m_user, EffectBySign(gamble.addedAP));
  // A failed gamble plays as damage to the user. A successful one that added 0 AP ends after its
  // effect.
  if (!gamble.isAPPlusSuccess) {
    co_await Hurt(m_user, gamble.damageBR, protocol::DeadType::None);
  } else if (gamble.addedAP != 0) {
    co_await show::Ap(m_user, gamble.addedAP);
  }
}

Routine CardPresentation::ShowAPChange(const rules::PlayerActionCardSpecialArg_APChange& change) {
  return ExchangeAp(change.myAddAP, change.enemyAddAP);
}

Routine CardPresentation::ShowHPChange(const rules::PlayerActionCardSpecialArg_HPChange& change) {
  // These values end up in SetHP, so they are the HP to show and not amounts to add: 40 leaves the
  // player at 40.
  return ExchangeHp(change.myHP, change.enemyHP);
}

Routine CardPresentation::ShowChangeCoins(const rules::PlayerActionCardSpecialArg_ChangeCoins& change) {
  return ExchangeCoins(change.myLostCoins, change.enemyLostCoins, change.myAddCoins, change.enemyAddCoins);
}

Routine CardPresentation::ShowChangeHands(const rules::PlayerActionCardSpecialArg_ChangeHands& change) {
  return ExchangeHands(change.myAddCards, change.enemyAddCards);
}

Routine CardPresentation::ShowEgoMirror(const rules::PlayerActionCardSpecialArg_EgoMirror& mirror) {
  using enum rules::UsePlayerCardRequestArg_EgoMirror::ChangeType;
  // Each change finishes before the next begins, in the order of the list.
  for (const rules::UsePlayerCardRequestArg_EgoMirror& change : mirror.changeDataList) {
    switch (change.changeType) {
      case AP: co_await ExchangeAp(change.MyAddValue, change.EnemyAddValue); break;
      case HP: co_await ExchangeHp(change.MyAddValue, change.EnemyAddValue); break;
      case COIN:
        co_await ExchangeCoins(change.MyRemoveValue, change.EnemyRemoveValue, change.MyAddValue, change.EnemyAddValue);
        break;
      case HAND: co_await ExchangeHands(change.MyAddCards, change.EnemyAddCards); break;
    }
  }
}

Routine CardPresentation::ExchangeAp(int userChange, int targetChange) {
  co_await EffectOnBoth(EffectBySign(userChange), EffectBySign(targetChange));
  // Starts without a completion, so both players' AP change together and the routine waits for the
  // user's alone.
  m_target.AddAp(targetChange, true);
  co_await show::Ap(m_user, userChange);
}

Routine CardPresentation::ExchangeHp(int userHp, int targetHp) {
  // The camera shows one player at a time, so the target's HP must settle before it turns to the
  // user.
  m_game.gameCamera->FollowCamera(&m_target);
  co_await Completion([&](Action done) { m_target.SetHP(targetHp, 0, done); });
  m_game.gameCamera->FollowCamera(&m_user);
  co_await Completion([&](Action done) { m_user.SetHP(userHp, 0, done); });
}

Routine CardPresentation::ExchangeCoins(int userLoses, int targetLoses, int userGains, int targetGains) {
  co_await EffectOnBoth(firstEffect(), firstEffect());
  // Losses come first and are negated: a player who loses 30 and gains 50 sees -30, then +50 after
  // the second effect. Both sides take kExchangeSeconds, so waiting for the user's covers the
  // target's as well.
  m_target.AddCoinWithRemainValue(-targetLoses, 0, false, kExchangeSeconds);
  co_await Completion(
      [&](Action done) { m_user.AddCoinWithRemainValue(-userLoses, 0, false, kExchangeSeconds, done); });
  co_await EffectOnBoth(secondEffect(), secondEffect());
  m_target.AddCoin(targetGains, true, kExchangeSeconds);
  co_await SlowCoins(m_user, userGains);
}

Routine CardPresentation::ExchangeHands(Cards userGains, Cards targetGains) {
  co_await EffectOnBoth(firstEffect(), firstEffect());
  // Both hands are emptied before either is refilled, so that the new cards do not mix with the
  // old ones.
  co_await LoseHand(m_user);
  co_await LoseHand(m_target);
  co_await EffectOnBoth(secondEffect(), secondEffect());
  co_await GainCards(m_user, userGains, CardAddStatus::QuickDraw);
  co_await GainCards(m_target, targetGains, CardAddStatus::QuickDraw);
}

}  // namespace orvane::match
