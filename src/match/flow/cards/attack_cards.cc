#include "match/flow/cards/card_presentation.h"
#include "match/view/game_player_motion.h"

namespace orvane::match {
namespace {

using protocol::DeadType;
using ClipEventType = CharacterAnimEvent::EffectType;

constexpr float kBerserkPopupSeconds = 0.7f;
/// The number of the clip event at which a thrown weapon arrives.
constexpr int kArrivalEvent = 2;

/// Until the motion's first blow, or its end if it has none.
Wait Swing(GamePlayer& attacker, MotionType motion, GamePlayer& target, const AnimEventAction& onOtherEvent = {}) {
  return Completion([&](Action done) {
    const auto onEvent = [=](ClipEventType type, int value, bool isLast, const MotionInfo& step) {
      if (type == ClipEventType::OnAttack || type == ClipEventType::OnUseSkill) return done();
      onOtherEvent(type, value, isLast, step);
    };
    attacker.playerMotion->Play(motion, {}, &target, {&attacker, onEvent}, done);
  });
}

Wait AlignedEffectOn(GamePlayer& player, std::string_view path) {
  return Completion([&](Action done) {
    Node* effect = player.characterEffectInfo.PlayOnceWithEventTime(path, false, done, {});
    if (effect) effect->SetRotation(player.node()->rotation());
  });
}

void ShowStarArriving(GamePlayer& target, const MotionInfo& step, std::string_view cardEffect) {
  const EffectInfo* own = step.FindEffectInfoWithPredicate(
      [](const EffectInfo& effect) { return effect.applyTarget == EffectInfo::ApplyTarget::Enemy; });
  CharacterEffectInfo& effects = target.characterEffectInfo;
  Node* star = own && own->effectPrefab ? effects.PlayOnce(own->effectPrefab) : effects.PlayOnce(cardEffect);
  if (star) star->SetRotation(target.node()->rotation());
}

}  // namespace

Routine CardPresentation::ShowDirectAttack(const rules::PlayerActionCardSpecialArg_DirectAttack& attack) {
  if (!attack.directAttackResult) co_return;
  m_game.AddTrackerElementProcessing(ProcessType::Attack, &m_user);
  co_await match::ShowDirectAttack(&m_game, attack.directAttackResult, AttackReason::SpecialCard);
}

Routine CardPresentation::ShowBurnBlade(const rules::PlayerActionCardSpecialArg_BurnBlade& attack) {
  co_await ShowDirectAttack(attack);
  if (attack.removeCards) co_await ShowBurn(*attack.removeCards);
}

Routine CardPresentation::ShowGoldenSword(const rules::PlayerActionCardSpecialArg_GoldenSword& attack) {
  co_await ShowDirectAttack(attack);
  if (attack.lostCoins > 0) co_await SlowCoins(m_target, -attack.lostCoins);
}

Routine CardPresentation::ShowStrike(rules::BehaviourResultPtr damage, DeadType deadType) {
  CameraOn(m_target);
  co_await show::Effect(m_target, firstEffect());
  co_await Hurt(m_target, damage, deadType);
}

Routine CardPresentation::ShowSelfDamage() {
  CameraOn(m_user);
  co_await Hurt(m_user, m_response->behaviourResult);
}

Routine CardPresentation::ShowBloodsucker() {
  co_await ShowStrike(m_response->targetBehaviourResult, DeadType::None);
  const rules::BehaviourResultPtr& healing = m_response->behaviourResult;
  if (!healing || !healing->skillResult) co_return;
  CameraOn(m_user);
  co_await show::Effect(m_user, secondEffect());
  co_await show::Heal(m_user, healing, false);
}

Routine CardPresentation::ShowBerserk() {
  co_await Completion([&](Action done) { m_user.characterEffectInfo.PlayOnce(firstEffect(), done); });
  co_await Hurt(m_user, m_response->targetBehaviourResult, DeadType::Magic);
  if (const rules::BehaviourResultPtr& fury = m_response->behaviourResult) {
    co_await Completion([&](Action done) { m_user.AddAp(fury->addAP, false, kBerserkPopupSeconds, done); });
  }
}

Routine CardPresentation::ShowSpentAllGold() {
  const rules::BehaviourResultPtr& result = m_response->behaviourResult;
  if (!result || result->addCoin == 0) {
    co_await Explain("InfoEnemyHasNoGold");
    co_return;
  }
  co_await show::Effect(m_user, firstEffect());
  co_await show::Coins(m_user, result->addCoin);
  CameraOn(m_target);
  co_await show::Effect(m_target, secondEffect());
  co_await Hurt(m_target, result);
}

Routine CardPresentation::ShowGangsta() {
  const rules::BehaviourResultPtr& loss = m_response->targetBehaviourResult;
  CameraOn(m_target);
  co_await Hurt(m_target, loss);
  if (loss && loss->addCoin != 0) co_await show::Coins(m_target, loss->addCoin);

  const rules::BehaviourResultPtr& loot = m_response->behaviourResult;
  if (!loot) co_return;
  CameraOn(m_user);
  if (loot->addCoin != 0) co_await show::Coins(m_user, loot->addCoin);
}

Routine CardPresentation::ShowThunderStorm() {
  co_await BoardEffect(m_target, firstEffect());
  if (m_response->behaviourResult) {
    ZoomOn(m_user);
    co_await show::Effect(m_user, secondEffect());
    co_await Hurt(m_user, m_response->behaviourResult, DeadType::None);
  }
  if (m_response->targetBehaviourResult) {
    ZoomOn(m_target);
    co_await show::Effect(m_target, secondEffect());
    co_await Hurt(m_target, m_response->targetBehaviourResult);
  }
}

Routine CardPresentation::ShowCardCountAttack() {
  if (m_response->behaviourResult) {
    ZoomOn(m_user);
    co_await show::Effect(m_user, firstEffect());
    co_await Hurt(m_user, m_response->behaviourResult, DeadType::None);
  }
  if (m_response->targetBehaviourResult) {
    ZoomOn(m_target);
    const auto hand = m_target.player->cardHand.GenerateCardTableDataListAll();
    co_await Completion([&](Action done) { show::PeekPanel(m_game).ShowExplodeAnimation(hand, true, done); });
    co_await show::Effect(m_target, firstEffect());
    co_await Hurt(m_target, m_response->targetBehaviourResult);
  }
}

Routine CardPresentation::ShowRobbery(const rules::PlayerActionCardSpecialArg_Robbery& robbery) {
  co_await Hurt(m_target, robbery.damageBR);
  if (robbery.stealedCoins <= 0) co_return;
  m_target.AddCoin(-robbery.stealedCoins, true, kExchangeSeconds);
  co_await SlowCoins(m_user, robbery.stealedCoins);
}

Routine CardPresentation::ShowShuriken() {
  const bool isNinja = m_user.player->characterInfo->careerData == GamePlayer::CareerDataType::Ninja;
  if (!isNinja && !m_response->targetBehaviourResult) co_return;
  m_user.LookAtEachOther(&m_target);
  if (isNinja) {
    // The star lands at the motion's first blow only, however many more the motion has.
    co_await ShowNinjaShuriken();
  } else {
    co_await AlignedEffectOn(m_user, firstEffect());
    m_game.gameCamera->FollowCamera(&m_target);
    co_await AlignedEffectOn(m_target, secondEffect());
  }
  co_await Hurt(m_target, m_response->targetBehaviourResult);
}

Routine CardPresentation::ShowNinjaShuriken() {
  // The motion goes on after the blow, and so may outlast this presentation.
  const auto onEvent = [target = &m_target, effect = secondEffect()](ClipEventType type, int value, bool,
                                                                     const MotionInfo& step) {
    if (type == ClipEventType::OnAnimEffect && value == kArrivalEvent) ShowStarArriving(*target, step, effect);
    if (type != ClipEventType::OnCameraTargetChange) return;
    if (value == 0) target->game->gameCamera->FollowCamera(target);
    if (value == 1) target->game->gameCamera->ChangePlayerBlockLayerForCutIn(target);
  };
  co_await Swing(m_user, MotionType::Skill_Attack_1, m_target, {&m_target, onEvent});
}

Routine CardPresentation::ShowIceMageStorm(const rules::PlayerActionCardSpecialArg_IceMageStorm& storm) {
  co_await BoardEffect(m_target, firstEffect());
  m_game.ProcessInstallBlockStuffs(storm.bsInstallResults);
  co_await Hurt(m_target, storm.damageBR);
  co_await show::StatusChanges(m_game, storm.seResult);
}

Routine CardPresentation::ShowNinjaAssassin(const rules::PlayerActionCardSpecialArg_NinjaAssassin& strike) {
  co_await Swing(m_user, MotionType::Attack, m_target);
  co_await show::Effect(m_target, firstEffect());
  co_await Hurt(m_target, strike.damageBR);
}

Routine CardPresentation::ShowArcherRage(const rules::PlayerActionCardSpecialArg_ArcherRage& rage) {
  if (HasChanges(rage.seResult)) CameraOn(m_target);
  m_game.ModifyStatusEffectFXAndUI(rage.seResult);
  m_game.RefreshBlocks(rage.changedBlockNums);
  m_game.ProcessRemoveBlockStuffs(rage.bsRemoveResults, true);
  co_await Hurt(m_target, rage.damageBR, DeadType::None);
}

}  // namespace orvane::match
