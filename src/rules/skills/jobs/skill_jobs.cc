/*
 * A skill's job is looked up in a table of plain functions and run on the call, and the answer
 * decides whether the call's record stays in the result. The record exists before the job starts,
 * so a job fills it in and does not create it. Several jobs share one function and tell themselves
 * apart by the job in the call's properties. A new job needs a row in the table, or its record is
 * removed each time.
 */
#include "rules/skills/jobs/skill_jobs.h"

#include "core/lists.h"

namespace orvane::rules {
namespace {

// For the jobs that are complete once the skill's numbers are recorded.
bool NumbersOnly(const SkillJobCall&) { return true; }

// One row ties a job to its function. Rows are searched from the top and the first match wins, so
// a second row for the same job would never be reached.
struct SkillJobEntry {
  // Compared with the job in the call's properties. Different jobs may name the same function, as
  // GiveCardOne and GiveCardOneID do.
  SkillJob job;
  // A plain function pointer lets the table be constexpr. The function has no state of its own and
  // gets all it needs through the call. True keeps the record and false has it removed.
  bool (*action)(const SkillJobCall&);
};

// The jobs that are not listed only hold numbers for other rules to read.
constexpr SkillJobEntry kSkillJobActions[] = {
    {SkillJob::AddAP, NumbersOnly},
    {SkillJob::AddDamage, NumbersOnly},
    {SkillJob::ReturnDamage, NumbersOnly},
    {SkillJob::StopUseMagicCard, NumbersOnly},
    {SkillJob::AddDamageWithPrison, NumbersOnly},
    {SkillJob::AddDamageWithLevelUp, NumbersOnly},
    {SkillJob::BoomerangAttack, NumbersOnly},
    {SkillJob::AddHP, jobs::Heal},
    {SkillJob::AbsorbHP, jobs::Heal},
    {SkillJob::CombineHeal, jobs::CombineHeal},
    {SkillJob::AddAPEx, jobs::AddAPEx},
    {SkillJob::AddMP, jobs::AddMP},
    {SkillJob::PrimaryAddMP, jobs::PrimaryAddMP},
    {SkillJob::PrimaryFastCharge, jobs::PrimaryFastCharge},
    {SkillJob::StealCoin, jobs::StealCoin},
    {SkillJob::SuccessHunt, jobs::SuccessHunt},
    {SkillJob::CaptureSoul, jobs::CaptureSoul},
    {SkillJob::LevelUpAndAddAP, jobs::LevelUpAndAddAP},
    {SkillJob::CombineBaseAttack, jobs::CombineBaseAttack},
    {SkillJob::CombineBaseAttackWithBlockStuff, jobs::CombineBaseAttackWithBlockStuff},
    {SkillJob::CombineBaseAttackWithMoveFront, jobs::CombineBaseAttackWithMoveFront},
    {SkillJob::AddDamageByHunt, jobs::AddDamageByHunt},
    {SkillJob::RangerArrowRain, jobs::RangerArrowRain},
    {SkillJob::AddDamageByOwl, jobs::AddDamageByOwl},
    {SkillJob::GunnerDoubleShot, jobs::GunnerDoubleShot},
    {SkillJob::AvoidAttack, jobs::AvoidAttack},
    {SkillJob::DecreaseAttack, jobs::DecreaseAttack},
    {SkillJob::DecreaseAttackOrBlock, jobs::DecreaseAttackOrBlock},
    {SkillJob::RangerFleeMonster, jobs::RangerFleeMonster},
    {SkillJob::BreezeTrapCounter, jobs::BreezeTrapCounter},
    {SkillJob::CannonAttack, jobs::CannonAttack},
    {SkillJob::AddCannon, jobs::AddCannon},
    {SkillJob::AddStatusEffect, jobs::AddStatusEffect},
    {SkillJob::AddStatusEffectWithBlockStuffStack, jobs::AddStatusEffect},
    {SkillJob::AddStatusEffectEx, jobs::AddStatusEffectEx},
    {SkillJob::FoxAddStatusEffectHeat, jobs::FoxAddStatusEffectHeat},
    {SkillJob::FoxAddStatusEffectOverHeat, jobs::FoxAddStatusEffectOverHeat},
    {SkillJob::RangerAroundMonster, jobs::RangerAroundMonster},
    {SkillJob::RemoveOneDebuffAndAddAP, jobs::RemoveOneDebuffAndAddAP},
    {SkillJob::RemoveAllDebuff, jobs::RemoveAllDebuff},
    {SkillJob::RemoveAllDebuffAndAddAP, jobs::RemoveAllDebuffAndAddAP},
    {SkillJob::PrisonerFreedomWill, jobs::PrisonerFreedomWill},
    {SkillJob::InstallBSToTargetFrontRange, jobs::InstallAroundTarget},
    {SkillJob::InstallBSToTargetAroundRange, jobs::InstallAroundTarget},
    {SkillJob::InstallBSToTargetAroundStep, jobs::InstallAroundTarget},
    {SkillJob::InstallBSToTargetNumberLimit, jobs::InstallOnOneBlock},
    {SkillJob::InstallBSToCaster, jobs::InstallOnOneBlock},
    {SkillJob::InstallBSToCasterNumberLimit, jobs::InstallOnOneBlock},
    {SkillJob::InstallBSToCasterNumberLimitInLine, jobs::InstallOnOneBlock},
    {SkillJob::InstallBSToTargetReplace, jobs::InstallBSToTargetReplace},
    {SkillJob::InstallBSAtMoving, jobs::InstallBSAtMoving},
    {SkillJob::FoxOverHeatInstallEMP, jobs::FoxOverHeatInstallEMP},
    {SkillJob::RemoveCasterBlockStuff, jobs::RemoveCasterBlockStuff},
    {SkillJob::RemoveEnemyBlockStuffs, jobs::RemoveEnemyBlockStuffs},
    {SkillJob::GiveCardOne, jobs::GiveCardOne},
    {SkillJob::GiveCardOneID, jobs::GiveCardOne},
    {SkillJob::GiveCardGroup, jobs::GiveCardGroup},
    {SkillJob::CopyEnemyRandomCards, jobs::CopyEnemyRandomCards},
    {SkillJob::AddPlayerCard, jobs::AddPlayerCard},
    {SkillJob::AddDamageByPillCard, jobs::AddDamageByPillCard},
    {SkillJob::AddDamageByOneRightCard, jobs::AddDamageByOneRightCard},
    {SkillJob::MoveBlockToAttackerBasecamp, jobs::MoveBlockToAttackerBasecamp},
    {SkillJob::MoveBlockToAttackerBackward, jobs::MoveBlockToAttackerBackward},
    {SkillJob::CheckTarget, jobs::CheckTarget},
    {SkillJob::EngineerSuitEnhanceAttack, jobs::EngineerSuitEnhanceAttack},
    {SkillJob::RangerGrownMonster, jobs::RangerGrownMonster},
    {SkillJob::BlockBase, jobs::BlockBase},
};

}  // namespace

// False says that the record is gone, not that nothing happened. AddCannon, for example, answers
// false after adding a record for each salvo it fired, and those stay in the result.
bool ApplySkillJobAction(const SkillJobCall& call) {
  // Set before the job runs, so the job finds the mark in place. Some jobs, such as CannonAttack,
  // also set it themselves when the properties do not ask for it.
  if (call.prop().markQuest) call.record->isQuestMarked = true;
  // The search goes through the rows one by one and gives null for a job without a row.
  const auto* entry = FindIf(kSkillJobActions, [&](const SkillJobEntry& row) { return row.job == call.prop().job; });
  // The entry is tested first, because a job without a row has no function to call. It then takes
  // the same way out as a job that failed.
  if (entry && entry->action(call)) return true;
  // Takes out this call's record alone. Whatever the job changed before giving up, such as coins,
  // cards or other records, is not undone here, so a job should make its checks before its
  // changes.
  call.result().RemoveAppliedSkillInfo(call.record);
  return false;
}

// The caster must have skin data, since it is read without a check.
uint32_t RefPresetIDOf(const tables::SkillProp& prop, const Player& caster) {
  // The preset depends on the skin that the caster wears. A skin without one gives 0, which
  // InstallFromSkill passes on with the object like any other ID.
  const tables::SkillPresetData* preset = prop.FindPresetDataWithSkinID(caster.skinData->skinid);
  return preset ? preset->refPresetID : 0;
}

}  // namespace orvane::rules
