#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/status_effect_result.h"
#include "rules/skills/jobs/skill_jobs.h"

// Jobs that strengthen the owner's hits and soften those on the owner.
namespace orvane::rules::jobs {
namespace {

// Up to this many blocks away the hunter's strike has a motion of its own.
constexpr int kHuntMotionReach = 5;

// Folds the skill's damage into the basic hit and answers that hit; null when there is none or no target.
AppliedSkillPtr MergeIntoBasicHit(const SkillJobCall& call) {
  AppliedSkillPtr hit = call.result().FindBasicAttackSkillInfo();
  if (!hit || !call.target) return nullptr;
  if (hit == call.record) return hit;
  hit->skillCalc.CombineResult(call.record->skillCalc);
  hit->skillProp = &call.prop();
  hit->skillID = call.record->skillID;
  call.result().RemoveAppliedSkillInfo(call.record);
  call.run.Refresh();
  return hit;
}

void BlockBySkill(AppliedSkill& hit) {
  hit.skillCalc = {};
  hit.damageBlockType = DamageBlockType::BlockBySkill;
}

// Turns all of the owner's MP into a hit, and answers the card that comes with it.
PlayerCardDataPtr ReleaseBreeze(const SkillJobCall& call, const Player& enemy) {
  Player& owner = call.owner;
  call.record->appliedState = AppliedStateType::BasicAttack;
  call.record->skillCalc = {.damage = DamageData::NewSkillDamage(owner.MP.Value())};
  call.record->targetPlayerNumber = enemy.PlayerNumber;
  call.result().RecalculateSkillCalc();
  call.result().AddPlayerUsedResData(owner.PlayerNumber, {.MP = -owner.MP.Value()});
  const auto cardID = static_cast<uint32_t>(call.values().jobValue);
  return owner.cardHand.HasPlayerCardWithID(cardID) ? nullptr : owner.AddPlayerCard(cardID);
}

}  // namespace

bool CombineBaseAttack(const SkillJobCall& call) {
  const AppliedSkillPtr hit = MergeIntoBasicHit(call);
  if (hit && call.prop().markQuest) hit->isQuestMarked = true;
  return hit != nullptr;
}

bool CombineBaseAttackWithBlockStuff(const SkillJobCall& call) {
  const AppliedSkillPtr hit = MergeIntoBasicHit(call);
  if (!hit) return false;
  hit->blockStuffAttackResults =
      call.board().EventBSAttack_Attack(call.owner, *call.target, call.prop().GetJobAssistToUInt());
  return true;
}

// The owner dashes through the target and stops on the next block, which loses its effect.
bool CombineBaseAttackWithMoveFront(const SkillJobCall& call) {
  const AppliedSkillPtr hit = MergeIntoBasicHit(call);
  if (!hit) return false;
  const uint32_t dest = call.board().GetNextBlockNumber(call.target->BlockNumber, 1);
  const SkillMoveDataPtr move = call.Move(call.owner, dest);
  SetToBasicBlock(dest, call.run.game);
  call.ReportOn<PlayerSkillJobArg_CombineBaseAttackWithMoveFront>(*hit, call.target->PlayerNumber, move);
  return true;
}

bool AddDamageByHunt(const SkillJobCall& call) {
  const AppliedSkillPtr hit = MergeIntoBasicHit(call);
  if (!hit) return false;
  const bool isNear = call.owner.DistanceTo(*call.target) <= kHuntMotionReach;
  hit->specialMotion = isNear ? GetSpecialMotionTypeWithSlot(call.skill.SlotNumber()) : SpecialMotionType::None;
  hit->isQuestMarked = true;
  return true;
}

// The stack that the damage drew on is spent.
bool RangerArrowRain(const SkillJobCall& call) {
  const AppliedSkillPtr hit = MergeIntoBasicHit(call);
  if (!hit) return false;
  const auto removal = std::make_shared<StatusEffectResult>();
  call.target->playerStatusEffectController.RemoveStatusEffect(
      call.prop().GetJobAssistToUInt(), CheckDestroyConditionType::DoNotCheckCondition, *removal);
  call.ReportOn<PlayerSkillJobArg_RangerArrowRain>(*hit, call.target, removal);
  return true;
}

// A target who holds the owl's card also gets the owner's object laid under it.
bool AddDamageByOwl(const SkillJobCall& call) {
  if (!call.target) return false;
  if (!call.target->cardHand.HasPlayerCardWithID(call.values().jobValue)) return true;
  constexpr auto kJob = SkillJob::InstallBSToTargetNumberLimit;
  BlockStuffInstallResultList installed;
  if (const auto* tuple = call.owner.playerSkill.FindSkillPropTupleWithJobType(kJob)) {
    installed = InstallBlockStuffToOneBlock(call.owner, *tuple, call.target->BlockNumber, kJob);
  }
  call.Report<PlayerSkillJobArg_AddDamageByOwl>(installed);
  return true;
}

// Lays the object of the skill that the job names under the target, beyond that skill's limit.
bool GunnerDoubleShot(const SkillJobCall& call) {
  const SkillInfo* named = call.owner.playerSkill.FindSkill(call.prop().GetJobAssistToUInt());
  const auto* tuple = named ? named->FindPropTupleByJobType(SkillJob::InstallBSToCasterNumberLimit) : nullptr;
  BlockStuffInstallResultList installed;
  if (tuple && call.target)
    installed = InstallBlockStuffToOneBlock(call.owner, *tuple, call.target->BlockNumber, std::nullopt);
  call.Report<PlayerSkillJobArg_GunnerDoubleShot>(installed);
  return true;
}

bool AvoidAttack(const SkillJobCall& call) {
  const AppliedSkillPtr hit = call.result().FindLatestHitInfo(call.owner.PlayerNumber);
  if (!call.assigned || !hit) return false;
  BlockBySkill(*hit);
  call.run.Replay();
  return true;
}

// The skill's own damage is negative, and so takes away from the hit.
bool DecreaseAttack(const SkillJobCall& call) {
  call.run.Refresh();
  return true;
}

bool DecreaseAttackOrBlock(const SkillJobCall& call) {
  const uint32_t owner = call.owner.PlayerNumber;
  const int left = call.result().GetLatestHitDamage(owner) + call.record->skillCalc.damage.totalDamage();
  if (left <= call.values().skillValue2) {
    if (const AppliedSkillPtr hit = call.result().FindLatestHitInfo(owner)) BlockBySkill(*hit);
    call.record->skillCalc = {};
  }
  call.run.Refresh();
  return true;
}

bool RangerFleeMonster(const SkillJobCall& call) {
  call.result().RemoveAppliedSkillInfo(call.result().FindLatestHitInfo(call.owner.PlayerNumber));
  call.run.Refresh();
  return true;
}

// Soaks up trap damage as MP, and lets it loose on the enemy at the end of the turn.
bool BreezeTrapCounter(const SkillJobCall& call) {
  const SkillProcessTiming timing = call.run.timing;
  const int cardsBefore = call.owner.cardHand.totalOwnCardCount();
  const Player* enemy = call.owner.GetEnemyPlayer();
  PlayerCardDataPtr card;
  if (timing == SkillProcessTiming::Trap || timing == SkillProcessTiming::AttackBlockStuffAsTrap) {
    const int soaked = -call.record->skillCalc.damage.trapDamage;
    if (soaked <= 0) return false;
    call.result().AddPlayerUsedResData(call.owner.PlayerNumber, {.MP = soaked});
  } else if (timing == SkillProcessTiming::TurnEnd && enemy) {
    card = ReleaseBreeze(call, *enemy);
  }
  call.Report<PlayerSkillJobArg_BreezeTrapCounter>(timing, cardsBefore, card);
  return true;
}

}  // namespace orvane::rules::jobs
