/*
 * Plays out a direct attack on a single SkillRun, whose result and HP changes each step reads and
 * extends. GenSkillResult_Attack records the basic hit, may let the attacker's skills add to it,
 * and then has the defender answer through Defend. A hit that lands brings debuffs and success
 * skills; an additional attack with its own defence can follow while both players live. Because
 * damage may also come back to the attacker, the steps compare HP changes before and after to
 * decide when the attacker must defend. The order matters, as each step is judged by what the run
 * already holds.
 */
#include <algorithm>

#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "rules/skills/player_skill.h"
#include "rules/skills/skill_run.h"
#include "tables/data_table.h"

// A direct attack, and the defences that answer any hit.
namespace orvane::rules {
namespace {

// The gold shield buys protection in steps, for as long as coins last and damage is left.
void CheckDamageOfGoldShieldCard(Player& holder, const tables::ActionCardData& shield, AppliedSkill& hit) {
  const int stepCost = shield.GetMultipleValue(0);
  const int stepProtection = shield.GetMultipleValue(1);
  SkillCalcData& calc = hit.skillCalc;
  // A hit without ordinary damage is measured by its returned damage, so the shield covers that as
  // well.
  const int damage = hit.HasDamage() ? calc.damage.totalDamage() : calc.returnDamage;
  if (stepCost <= 0 || stepProtection <= 0 || damage <= 0) return;

  // The second term rounds up to the steps that cover all damage. With cost 10, protection 5,
  // damage 12 and 25 coins, 3 steps are needed but 2 can be paid: 20 coins go, 10 damage is
  // covered and 2 gets through. With 30 coins all 12 are covered and the hit counts as blocked.
  const int steps = std::min(holder.Coin / stepCost, (damage - 1) / stepProtection + 1);
  const int covered = std::min(steps * stepProtection, damage);
  hit.spentCoins = steps * stepCost;
  holder.Coin -= hit.spentCoins;
  if (covered == damage) hit.damageBlockType = DamageBlockType::BlockByCard;
  if (!hit.HasDamage()) {
    calc.returnDamage -= covered;
  } else if (covered == damage) {
    calc.damage = {};
  } else {
    calc.damage.SubtractDamage(covered);
  }
}

// The highest slot whose skill always lends the basic attack its motion, or 0.
uint32_t BasicAttackMotionSlot(const Player& attacker) {
  // An effect that makes the player ignore skills also takes away the borrowed motion. Otherwise,
  // if slots 1 and 3 both qualify, 3 is used.
  if (attacker.playerStatusEffectController.FindStatusEffectElemWithIgnoreSkill()) return 0;
  uint32_t slot = 0;
  for (const SkillInfo& skill : attacker.playerSkill.skills()) {
    const tables::SkillProp* prop = skill.curSkillData->GetDefaultProp();
    if (prop && prop->replaceBasicAttackTiming == tables::SkillDataTable::ReplaceTimingType::Always)
      slot = std::max(slot, skill.SlotNumber());
  }
  return slot;
}

void CalcBasicAttackCardDebuf(SkillRun& run, Player& attacker, const tables::ActionCardData* card, Player& defender) {
  // An attack without a card, or with a card whose reference matches no effect, gives no debuff.
  const auto* effect = card ? run.game.Tables().statusEffectTable().FindEffectDataWithID(card->referenceID) : nullptr;
  if (!effect) return;
  const uint32_t presetID = effect->defaultPresetData ? effect->defaultPresetData->presetID : 0;
  defender.playerStatusEffectController.AddStatusEffect(
      attacker, effect, StatusEffectSource::Card, card->id, presetID,
      VariableData::Create(card->statusApplyValue, card->statusStackValue), *run.result);
}

}  // namespace

AppliedSkillPtr PlayerSkill::AddBasicAttack(SkillRun& run, const Player* attacker, const DamageData& damage) {
  // Skill id 0 and the null property mark a hit that comes from no skill, and attacker number 0
  // stands for no attacker.
  return run.result->AddAppliedSkillInfo(m_owner.PlayerNumber, 0, AppliedStateType::BasicAttack, nullptr,
                                         {.damage = damage}, &run.delta, attacker ? attacker->PlayerNumber : 0,
                                         attacker ? BasicAttackMotionSlot(*attacker) : 0);
}

void PlayerSkill::CalcDefenseCard(SkillRun& run) {
  const AppliedSkillPtr hit = run.result->FindLatestHitInfo(m_owner.PlayerNumber);
  const PlayerCardDataPtr shield = m_owner.cardHand.FindProperShieldCardData();
  if (!hit || !shield || m_owner.IsInPrison()) return;
  // The use is kept on the hit even when it fails, but then the damage stays as it was.
  hit->cardUseData = m_owner.cardHand.UsePassiveCard(shield);
  if (!hit->cardUseData || !hit->cardUseData->isUseSuccess()) return;
  if (shield->tableData->action == CardAction::GoldShield) {
    CheckDamageOfGoldShieldCard(m_owner, *shield->tableData, *hit);
  } else {
    // Any other shield clears the whole calculation, returned damage included, at no cost in
    // coins.
    hit->skillCalc = {};
    hit->damageBlockType = DamageBlockType::BlockByCard;
  }
  run.Refresh();
}

void PlayerSkill::CalcDefenseBuff(SkillRun& run, Player* attacker) {
  // Effects that end on damage are removed before the remaining ones answer it. ApplyStatusEffect
  // can in turn bring in the owner's skills.
  m_owner.playerStatusEffectController.RemoveStatusEffects(tables::DestroyTiming::OnDamage, *run.result,
                                                           CheckDestroyConditionType::CheckCondition);
  ApplyStatusEffect(run, StatusTiming::OnDamage, attacker);
}

void PlayerSkill::CalcDefenseBuffAndSkill(SkillRun& run, const AppliedSkillPtr& hit, Player& attacker, int benchmark) {
  if (!run.IsDamageBlocked(m_owner, hit, benchmark)) CalcDefenseBuff(run, &attacker);
  // Asked again because the status effects may have blocked the damage in the meantime, and then
  // the skills are not needed.
  if (!run.IsDamageBlocked(m_owner, hit, benchmark)) CheckSkills(run, &attacker, {SkillTiming::OnDamage});
}

void PlayerSkill::Defend(SkillRun& run, const AppliedSkillPtr& hit, Player& attacker, int benchmark) {
  // The card comes first, so a hit that it blocks completely sets off neither status effects nor
  // skills.
  CalcDefenseCard(run);
  CalcDefenseBuffAndSkill(run, hit, attacker, benchmark);
}

SkillResultPtr PlayerSkill::GenSkillResult_Attack(Player& defender, const DamageData& damage,
                                                  const Conditions& conditions,
                                                  const tables::ActionCardData* cardDataForDebuf,
                                                  bool isApplyAttackerSkill, std::string_view effectPath) {
  SkillRun run(m_owner, SkillProcessTiming::AttackPlayer, conditions, damage);
  run.result->casterAPDirectAttack = m_owner.APDirectAttack;
  const AppliedSkillPtr hit = defender.playerSkill.AddBasicAttack(run, &m_owner, damage);
  hit->additionalEffectPath = effectPath;

  // These skills act before the defence, so whatever they add is there when the defender answers.
  if (isApplyAttackerSkill) CheckSkills(run, &defender, {SkillTiming::OnBasicAttackPlus});
  defender.playerSkill.Defend(run, hit, m_owner);
  // A negative change means that the attacker was hurt during the exchange. The roles then turn
  // round: the attacker defends against the latest hit received, with the defender as its source.
  if (run.DeltaHP(m_owner) < 0) Defend(run, run.result->FindLatestHitInfo(m_owner.PlayerNumber), defender);

  const bool landed = !run.IsDamageBlocked(defender, hit) && run.BothLive(m_owner, defender);
  if (!isApplyAttackerSkill) {
    if (landed) CalcBasicAttackCardDebuf(run, m_owner, cardDataForDebuf, defender);
    return run.result;
  }
  if (landed) CalcAttackFollowUps(run, defender, cardDataForDebuf);
  // This needs no landed hit, only two living players. Life is tested again before each stage
  // because the one before may have ended it.
  if (run.BothLive(m_owner, defender)) CalcAdditionalAttack(run, defender);
  if (run.BothLive(m_owner, defender)) CheckSkills(run, &defender, {SkillTiming::OnBasicAttackRemoveBS});
  return run.result;
}

void PlayerSkill::CalcAttackFollowUps(SkillRun& run, Player& defender, const tables::ActionCardData* card) {
  const int ownHPBefore = run.DeltaHP(m_owner);
  CheckSkills(run, &defender, {SkillTiming::OnBasicAttackDebuf});
  CheckSkills(run, &defender, {SkillTiming::OnBasicAttackDebufSecond});
  CheckSkills(run, &defender, {SkillTiming::OnBasicAttackInstallBS});
  // The card's debuff comes after the skills' debuffs and objects but before the success skills,
  // which can therefore find it in place.
  CalcBasicAttackCardDebuf(run, m_owner, card, defender);
  CheckSkills(run, &defender, {SkillTiming::OnBasicAttackSuccess});
  // Only a fresh loss calls for the shield card: a change of -5 before and -8 after means 3 more
  // damage, while -5 both times does nothing.
  if (run.DeltaHP(m_owner) < ownHPBefore) CalcDefenseCard(run);
}

void PlayerSkill::CalcAdditionalAttack(SkillRun& run, Player& defender) {
  // Taken before the additional attack, so that its hit can be judged apart from the damage the
  // defender had already suffered.
  const int benchmark = run.DeltaHP(defender);
  const int ownHPBefore = run.DeltaHP(m_owner);
  // False means that no skill acted or that the last job could not be carried out, so there is no
  // additional hit to defend against.
  if (!CheckSkills(run, &defender, {SkillTiming::OnAdditionalAttack})) return;
  const AppliedSkillPtr hit = run.result->FindLatestAttackInfo(m_owner.PlayerNumber);
  defender.playerSkill.Defend(run, hit, m_owner, benchmark);
  if (run.DeltaHP(m_owner) < ownHPBefore) CalcDefenseCard(run);
  if (run.IsDamageBlocked(defender, hit, benchmark) || !run.BothLive(m_owner, defender)) return;
  CheckSkills(run, &defender, {SkillTiming::OnAdditionalAttackSuccess});
}

}  // namespace orvane::rules
