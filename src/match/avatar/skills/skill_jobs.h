/*
 * Declares the functions that show the outcome of a skill's job on the heroes, their cards and the
 * board. The record type in a signature decides which jobs a function serves, and
 * skill_job_manager.cc decides at which moment it runs. Those that return a Routine can hold up
 * the attack until they are done; the void ones do their work within the call.
 */
#pragma once

#include "engine/scene/routine.h"
#include "match/fwd.h"
#include "rules/events/skill_args.h"

// The presenters of the skills' jobs. `hero` is the attacker, or at the two moments of a hit the defender.
namespace orvane::match::skill_jobs {

// Stats, levels and status effects.
Routine GiveAp(GamePlayer& hero, const rules::PlayerSkillJobArg_AddAPEx& job);
void GainMp(GamePlayer& hero, const rules::PlayerSkillJobArg_PrimaryAddMP& job);
Routine FastCharge(GamePlayer& hero, const rules::PlayerSkillJobArg_PrimaryFastCharge& job);
Routine StealCoins(GamePlayer& hero, const rules::PlayerSkillJobArg_StealCoin& job);
Routine ClaimReward(GamePlayer& hero, const rules::PlayerSkillJobArg_LevelUpAndAddAP& job);
// Shares its record with TakeLevels: this one runs when the skill is used, the other after the
// attack.
void GatherSouls(GamePlayer& hero, const rules::PlayerSkillJobArg_CaptureSoul& job);
Routine TakeLevels(GamePlayer& hero, const rules::PlayerSkillJobArg_CaptureSoul& job);
void ChargeFromTrap(GamePlayer& hero, const rules::PlayerSkillJobArg_BreezeTrapCounter& job);

// Cards.
Routine SpendCard(GamePlayer& hero, const rules::PlayerSkillJobArg_AddDamageByOneRightCard& job);
// Shown before the attack, whereas ChargeFromTrap shows the same record to the defender before the
// hit.
Routine CashInCharge(GamePlayer& hero, const rules::PlayerSkillJobArg_BreezeTrapCounter& job);
Routine ExplodePills(GamePlayer& hero, const rules::PlayerSkillJobArg_AddDamageByPillCard& job);
// Takes the same record as GiveCardAfterHit, but runs at the use of the skill, with the attacker
// as hero.
Routine GiveCardAtOnce(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardOne& job);
Routine GiveCardAfterHit(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardOne& job);
Routine GiveCards(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardGroup& job);
Routine DrawCard(GamePlayer& hero, const rules::PlayerSkillJobArg_AddPlayerCardOrDamage& job);
Routine CopyCards(GamePlayer& hero, const rules::PlayerSkillJobArg_CopyEnemyRandomCards& job);

// The board.
Routine FireCannon(GamePlayer& hero, const rules::PlayerSkillJobArg_CannonAttack& job);
void DashThrough(GamePlayer& hero, const rules::PlayerSkillJobArg_CombineBaseAttackWithMoveFront& job);
void BlockadeFort(GamePlayer& hero, const rules::PlayerSkillJobArg_BlockBase& job);
void GrowMonsters(GamePlayer& hero, const rules::PlayerSkillJobArg_RangerGrownMonster& job);
Routine SetMonsterOn(GamePlayer& hero, const rules::PlayerSkillJobArg_RangerAroundMonster& job);
Routine SearchAndArrest(GamePlayer& hero, const rules::PlayerSkillJobArg_CheckTarget& job);
Routine FinishSuitAttack(GamePlayer& hero, const rules::PlayerSkillJobArg_EngineerSuitEnhanceAttack& job);

}  // namespace orvane::match::skill_jobs
