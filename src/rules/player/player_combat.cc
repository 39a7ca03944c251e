/*
 * Works out what a hit is worth, lets playerSkill turn it into a skill result and passes that to
 * Settle, which yields the behaviour result. The longest path is BehaviourAttackToPlayer: it fixes
 * the damage, runs the skills, removes spent effects, settles, lets both players' reaction cards
 * answer and checks for revival last. The reactions depend on that order, because they need both
 * players alive and measure the defender's loss from the settled hit points. Monster fights follow
 * the same pattern of skill result and Settle, but without reaction cards.
 */
#include <algorithm>

#include "core/numbers.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"

// Damage, direct attacks and the cards that answer them, monster fights and revival.
namespace orvane::rules {
namespace {

// Leaves the fraction in place, so each caller picks its rounding: ToInt for attack strength,
// RoundHalfAway for reaction cards.
float PercentOf(int amount, int percent) { return static_cast<float>(percent) / 100 * static_cast<float>(amount); }

// What a reaction card makes of the hit points that a hit cost.
int ShareOfLoss(int lostHP, int percent) { return std::max(RoundHalfAway(PercentOf(lostHP, percent)), 1); }

// The effect's second value is a percentage of the whole damage: 150 gives a factor of 1.5.
// Without the effect the factor is 1.
float GetCriticalDmg(const Player& attacker) {
  const auto effect =
      attacker.playerStatusEffectController.FindStatusEffectElemWithJob(StatusJob::ChangePerAndCritical);
  return effect ? static_cast<float>(effect->GetCurrentApplyValue2()) * 0.01f : 1.0f;
}

// Reads the moves in the skill result, not the defender's current prison status. An attack without
// a skill result jails nobody.
bool JailsDefender(const BehaviourResult& attack, const Player& attacker, const Player& defender) {
  return attack.skillResult &&
         std::ranges::any_of(attack.skillResult->skillMoveDataList, [&](const SkillMoveDataPtr& move) {
           return move->IsPlayerMoveToPrison(attacker, defender);
         });
}

// Lets the holder's card answer a hit and notes the use. Answers the use only when it worked.
CardUseDataPtr UseReactionCard(Player& holder, const Player& opponent, CardAction action, CardUseDataList& uses) {
  // Tested before the hand is asked, so a player who may not react does not play the card.
  if (!holder.IsAlive() || !opponent.IsAlive() || !holder.CanUseAutoCardFromSEorJail()) return nullptr;
  CardUseDataPtr use = holder.cardHand.UsePassiveCard(action);
  if (!use) return nullptr;
  // A failed use is recorded as well, although the caller then gets null and applies no effect.
  uses.push_back(use);
  return use->isUseSuccess() ? use : nullptr;
}

}  // namespace

BehaviourResultPtr Player::TakeDamage(SkillProcessTiming step, const DamageData& damage, bool checkRevival) {
  // Zero or negative damage makes no skill result, but the call still goes through Settle so that
  // the caller gets its answer the usual way.
  const bool hurts = damage.totalDamage() > 0;
  return Settle(hurts ? playerSkill.GenSkillResult_Damage(step, damage) : nullptr, {.checkRevival = checkRevival});
}

BehaviourResultPtr Player::BehaviourTakeCannotDefenseDamage(SkillProcessTiming timing, int damage, bool checkRevival) {
  const SkillResultPtr hit =
      damage > 0 ? playerSkill.GenSkillResult_CannotDefenseDamage(timing, DamageData::NewNormalDamage(damage))
                 : nullptr;
  return Settle(hit, {.checkRevival = checkRevival});
}

BehaviourResultPtr Player::BehaviourTakeBlockDamage(int damage) {
  return TakeDamage(SkillProcessTiming::Trap, DamageData::NewTrapDamage(damage), true);
}

// The damage is of the trap kind, yet the timing is not Trap. Skill jobs can tell the two apart by
// it: BreezeTrapCounter, for one, soaks up damage only at the Trap and AttackBlockStuffAsTrap
// timings.
BehaviourResultPtr Player::BehaviourTakeBaseSkillDamage(int damage, bool checkRevival) {
  return TakeDamage(SkillProcessTiming::AttackBaseSkill, DamageData::NewTrapDamage(damage), checkRevival);
}

BehaviourResultPtr Player::BehaviourTakeStatusEffectDamage(int damage) {
  return TakeDamage(SkillProcessTiming::AttackStatusEffect, DamageData::NewSkillDamage(damage), true);
}

BehaviourResultPtr Player::BehaviourBlockStuffDamage(Player* stuffOwner, const tables::BlockStuffData& stuff,
                                                     const DamageData& damage) {
  return Settle(playerSkill.GenSkillResult_BlockStuffDamage(stuffOwner, stuff, damage));
}

// Answers whether the hit failed to get through, judged by hit points first and by the result
// second. The caller must read hpBeforeDamage before it deals the damage.
bool Player::IsDamageBlocked(int hpBeforeDamage, const BehaviourResultPtr& damageResult) const {
  if (HP.Value() >= hpBeforeDamage) return true;
  if (!damageResult) return false;
  // A player who was revived counts as not hit, even if the hit points are now lower than before.
  const RevivalDataPtr& revival = damageResult->revivalData;
  if (revival && revival->revivalPlayerNumber == PlayerNumber &&
      revival->revivalType == RevivalData::RevivalType::Revivaled)
    return true;
  return damageResult->skillResult && damageResult->skillResult->IsBlockedFromSkillOrCard(*this);
}

// The answer is never null. Its revivalType becomes Revivaled only when the card worked, so
// callers must look at the type and not at the pointer.
RevivalDataPtr Player::CheckPlayerRevival() {
  auto revival = std::make_shared<RevivalData>();
  revival->revivalPlayerNumber = PlayerNumber;
  // Leaves before the card is played, so a stay in the enemy's prison does not cost the revival
  // card. A stay caused by a skill does not stop a revival.
  if (prisonStatusType() == PrisonStatusType::InPrisonEnemyBase) return revival;
  revival->revivalCardUseData = cardHand.UsePassiveCard(CardAction::Revival);
  if (!revival->revivalCardUseData || !revival->revivalCardUseData->isUseSuccess()) return revival;

  revival->seResult = std::make_shared<StatusEffectResult>();
  // The debuffs are taken off without checking their own conditions, and before the hit point is
  // given back.
  playerStatusEffectController.RemoveStatusEffectsAll(
      *revival->seResult, CheckDestroyConditionType::DoNotCheckCondition, {.debuffOff = true});
  revival->addHPValue = AddHp(1);
  revival->revivalType = RevivalData::RevivalType::Revivaled;
  return revival;
}

int Player::CalculateAttackDamage(const tables::ActionCardData* card, float attackRate) const {
  const CardAction action = card ? card->action : CardAction::Nothing;
  int strength = AP.Value();
  // Without a card the action is Nothing, so `card` is only read here when there is one.
  if (action == CardAction::WeaponBreak || action == CardAction::MultipleAttack)
    strength = ToInt(PercentOf(strength, card->GetMultipleValue(0)));
  // The dagger deals 1 whatever the AP and the attack rate are, though heat below can still raise
  // it.
  int damage = action == CardAction::DestroyedDagger ? 1 : ToInt(attackRate * static_cast<float>(strength));
  for (const PlayerStatusEffectElementPtr& effect : playerStatusEffectController.statusEffectsList()) {
    if (effect->data->job != StatusJob::Heat && effect->data->job != StatusJob::OverHeat) continue;
    // Heat effects multiply one after another, with rounding after each: 10 damage under two
    // effects of 25 becomes 12.5, so 13, then 16.25, so 16. Adding the percentages first would
    // give 15.
    const float heat = static_cast<float>(effect->GetCurrentApplyValue()) * 0.01f + 1;
    damage = RoundHalfAway(heat * static_cast<float>(damage));
  }
  return damage;
}

BehaviourResultPtr Player::BehaviourAttackToPlayer(Player& defender, const tables::ActionCardData* card,
                                                   float attackRate, int addAttackDamage, const Conditions& conditions,
                                                   std::string_view effectPath) {
  const int hpBefore = defender.HP.Value();
  // APDirectAttack keeps the strength before the critical factor. With 10 calculated, 2 added and
  // a factor of 1.5 it holds 12, while the hit is worth 18.
  APDirectAttack = addAttackDamage + CalculateAttackDamage(card, attackRate);
  const auto damage = DamageData::NewNormalDamage(ToInt(GetCriticalDmg(*this) * static_cast<float>(APDirectAttack)));
  const bool withSkills = !card || card->action != CardAction::CounterBeforeAttack;
  const SkillResultPtr skills =
      playerSkill.GenSkillResult_Attack(defender, damage, conditions, card, withSkills, effectPath);

  // The effects that an attack uses up go before the hit counts, while the stats are still those of the attack.
  const auto spentEffects = std::make_shared<StatusEffectResult>();
  playerStatusEffectController.RemoveStatusEffects(tables::DestroyTiming::OnAfterAttack, *spentEffects,
                                                   CheckDestroyConditionType::CheckCondition);
  // Revival waits until the end of the attack. A defender brought back here would pass the IsAlive
  // test and could answer the very hit that struck them down.
  BehaviourResultPtr result = Settle(skills, {.checkRevival = false});
  result->statusEffectResult = spentEffects;
  const SkillCalcData total = skills ? skills->totalCalcData : SkillCalcData{};
  result->attackData = std::make_shared<AttackData>(AttackData{
      PlayerNumber, defender.PlayerNumber, total.damage.totalDamage(), total.changedHP - total.returnDamage});

  // This is the net change, so it can be zero or negative when the hit was blocked or outweighed
  // by healing.
  const int lostHP = hpBefore - defender.HP.Value();
  // A defender on the way to prison plays no card in answer, while the attacker's gun is still
  // allowed to fire.
  const bool defenderMayReact = !JailsDefender(*result, *this, defender);
  if (defenderMayReact) ProcessNurseKitCard(*result, defender, lostHP);
  ProcessDwarfGunCard(*result, defender, lostHP);
  if (defenderMayReact) ProcessReflectCard(*result, defender);
  // Comes after the gun and the reflected damage, so that hit points lost to them count as well.
  result->revivalData = m_gameData.CheckRevival();
  return result;
}

void Player::ProcessNurseKitCard(BehaviourResult& attack, Player& defender, int lostHP) {
  if (lostHP <= 0) return;
  const CardUseDataPtr use = UseReactionCard(defender, *this, CardAction::NurseKit, attack.enemyCardUseDatas);
  if (!use) return;
  auto arg = std::make_shared<CardUseDataSpecialArg_NurseKit>();
  // The first card value sets the AP gained and the second the healing, both as a percentage of
  // the loss. At 50 percent a loss of 5 gives 2.5, so 3; a share that rounds to 0 still gives 1.
  arg->addAPBR = defender.BehaviourChangeAP(ShareOfLoss(lostHP, use->tableData()->GetMultipleValue(0)));
  arg->healBR =
      defender.BehaviourHeal(ShareOfLoss(lostHP, use->tableData()->GetMultipleValue(1)), /*checkRevival=*/false);
  use->specialArg = arg;
}

// Takes its share from the loss measured before the nurse kit healed, so that healing does not
// weaken the gun.
void Player::ProcessDwarfGunCard(BehaviourResult& attack, Player& defender, int lostHP) {
  if (lostHP <= 0) return;
  const CardUseDataPtr use = UseReactionCard(*this, defender, CardAction::DwarfGun, attack.myCardUseDatas);
  if (!use) return;
  const tables::ActionCardData& gun = *use->tableData();
  auto arg = std::make_shared<CardUseDataSpecialArg_DwarfGun>();
  const int hpBefore = defender.HP.Value();
  arg->damageBR = defender.BehaviourTakeMagicDamage(ShareOfLoss(lostHP, gun.GetMultipleValue(0)));
  // The gun's status effect is laid only if the gun's own damage got through, whatever the first
  // hit did.
  if (!defender.IsDamageBlocked(hpBefore, arg->damageBR)) {
    arg->seResult = AddCardStatusEffect(gun, *this, defender, StatusValuesOf(gun));
  }
  use->specialArg = arg;
}

// The damage is a fixed card value and not a share of the loss, so the card can answer a hit that
// cost nothing. It comes after the gun, and a defender whom the gun brought down can no longer
// reflect.
void Player::ProcessReflectCard(BehaviourResult& attack, Player& defender) {
  const CardUseDataPtr use = UseReactionCard(defender, *this, CardAction::ReflectDamage, attack.enemyCardUseDatas);
  if (!use) return;
  auto arg = std::make_shared<CardUseDataSpecialArg_ReflectDamage>();
  arg->damageBR = BehaviourTakeMagicDamage(use->tableData()->GetMultipleValue(0));
  use->specialArg = arg;
}

BehaviourResultPtr Player::BehaviourBeforeAttackToMonster(AttackDiceNumberInfo& diceInfo) {
  return Settle(playerSkill.GenSkillResult_MonsterBlock(diceInfo));
}

BehaviourResultPtr Player::BehaviourBeforeEnemyAttackToMonster() {
  return Settle(
      playerSkill.GenSkillResult_Notice(SkillProcessTiming::MonsterBattleStart, {{SkillTiming::OnEnemyMonsterBlock}}));
}

BehaviourResultPtr Player::BehaviourSuccessedAttackToMonster(const tables::CharacterInfo& monster) {
  const SkillTrigger victory{.timing = SkillTiming::OnSuccessMonsterHunt,
                             .monsterLevel = static_cast<int>(monster.level)};
  return Settle(playerSkill.GenSkillResult_Notice(SkillProcessTiming::MonsterBattleSuccess, {victory}));
}

// A mapDamage that is given replaces the monster's own AP, even when it is 0.
BehaviourResultPtr Player::BehaviourFailedAttackToMonster(const tables::CharacterInfo& monster,
                                                          std::optional<int> mapDamage) {
  constexpr auto kStep = SkillProcessTiming::MonsterBattleFail;
  const SkillResultPtr beforeHit = playerSkill.GenSkillResult_Notice(kStep, {{SkillTiming::OnBeforeDamageByMonster}});
  // Fleeing ends the fight with the result of this notice alone, and no damage is worked out.
  if (beforeHit->FindAppliedSkillInfo(SkillJob::RangerFleeMonster)) return Settle(beforeHit);

  const bool huntsOn = IsTurnPlayer() && cardHand.FindOwnPlayerCardWithType(CardAction::HunterChainHunt);
  const int damage = mapDamage.value_or(static_cast<int>(monster.MonsterAp()));
  // Only a negative value is skipped here. Zero still reaches the skills, unlike in TakeDamage.
  if (huntsOn || damage < 0) return Settle(nullptr);
  return Settle(playerSkill.GenSkillResult_Damage(kStep, DamageData::NewNormalDamage(damage)));
}

// The skills may lay status effects, but their numbers are not applied.
BehaviourResultPtr Player::BehaviourEnemyDamagedByMonster() {
  auto result = std::make_shared<BehaviourResult>();
  result->skillResult =
      playerSkill.GenSkillResult_Notice(SkillProcessTiming::MonsterBattleFail, {{SkillTiming::OnEnemyMonsterDamage}});
  return result;
}

}  // namespace orvane::rules
