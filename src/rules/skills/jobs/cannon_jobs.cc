/*
 * A salvo is loaded, which fixes its number of balls and takes their price, and then fired at
 * blocks drawn at random from the cannon's range. CannonAttack fires the first salvo into the
 * skill's own record and leaves the cannon's skill and properties in the job argument. AddCannon
 * later finds that record through FindCannonShot and fires the rest with the same cannon, so it
 * depends on CannonAttack having run before it in the same result.
 */
#include <algorithm>

#include "core/lists.h"
#include "rules/board/draw_in_order.h"
#include "rules/board/map_data_file.h"
#include "rules/skills/jobs/skill_jobs.h"

// The cannon: salvoes at random blocks of the opposite side, the larger the more its owner's purse outweighs the
// enemy's.
namespace orvane::rules {
namespace {

using Salvo = PlayerSkillJobArg_CannonAttack;

BlockNumbers BlocksInCannonRange(const SkillInfo& cannon) {
  return cannon.GetApplyRangeWithType(tables::SkillDataTable::ApplyRangeType::OppositeSide, 0);
}

// The first ball is free, the others are paid for here.
std::shared_ptr<Salvo> LoadSalvo(const SkillJobCall& call, const tables::SkillChangableData& cannon) {
  auto salvo = std::make_shared<Salvo>(call.skill.id());
  // Taken anew for each salvo. What the owner paid for the last one shrinks the lead, so later
  // salvoes can be smaller.
  const int lead = call.owner.Coin - call.assigned->Coin;
  // With a lead of 25, a jobValue2 of 10 and a jobValue of 5 this gives 25 / 10 + 1 = 3 balls, and
  // with a jobValue of 2 it gives 2. The check on jobValue2 also prevents a division by zero.
  // Without a lead there is one ball.
  salvo->numAttackBlocks =
      lead > 0 && cannon.jobValue2 > 0 ? std::min(lead / cannon.jobValue2 + 1, cannon.jobValue) : 1;
  // Three balls at a skillValue2 of 4 cost 8 coins.
  salvo->spentCoins = cannon.skillValue2 * (salvo->numAttackBlocks - 1);
  call.owner.AddCoin(-salvo->spentCoins);
  // Read after the payment, so it is the purse as this salvo leaves it.
  salvo->remainCoins = call.owner.Coin;
  salvo->presetData = call.preset();
  return salvo;
}

// Answers the damage to the enemy, or nothing when every ball misses.
std::optional<SkillCalcData> FireSalvo(const SkillJobCall& call, Salvo& salvo, BlockNumbers inRange,
                                       const SkillInfo& cannon, const tables::SkillPropTuple& tuple) {
  const Player& enemy = *call.assigned;
  // The draw can yield fewer blocks than there are balls when the range is short.
  salvo.blockNumsToAttack = DrawAtMost(std::move(inRange), salvo.numAttackBlocks, call.run.game);
  std::optional<SkillCalcData> damage;
  if (Contains(salvo.blockNumsToAttack, enemy.BlockNumber)) {
    salvo.enemyHitBlockNum = enemy.BlockNumber;
    damage =
        SkillCalcData{.damage = DamageData::NewSkillDamage(cannon.CalcValueFromSkillResult(&enemy, call.run, tuple))};
  }
  // Objects on the drawn blocks are removed whether or not the enemy was hit. The damage is
  // calculated before that, while they are still on the board.
  salvo.blockStuffRemoveResults = call.board().RemoveBlockStuffBlocks(call.board().FindBlocks(salvo.blockNumsToAttack),
                                                                      &enemy, call.RemovalBySkill());
  return damage;
}

}  // namespace

AppliedSkillPtr FindCannonShot(const SkillResult& result) {
  return result.FindAppliedSkillInfo([](const AppliedSkill& step) {
    // Both jobs count, but the state check below leaves out the salvoes that AddCannon records,
    // since those carry the states without motion.
    const bool isCannon =
        step.skillProp && (step.skillProp->job == SkillJob::CannonAttack || step.skillProp->job == SkillJob::AddCannon);
    return isCannon &&
           (step.appliedState == AppliedStateType::BasicAttack || step.appliedState == AppliedStateType::AttackNoHit);
  });
}

bool jobs::CannonAttack(const SkillJobCall& call) {
  if (!call.assigned) return false;
  const SkillInfo* chained = call.owner.playerSkill.FindSkill(call.prop().chainSkillIDToApply);
  const tables::SkillPropTuple* moreSalvoes = chained ? chained->FindPropTupleByJobType(SkillJob::AddCannon) : nullptr;
  // The record then runs under the ID of the chained skill, although the damage and the price
  // still come from the cannon itself.
  if (moreSalvoes) call.record->skillID = chained->id();
  BlockNumbers inRange = BlocksInCannonRange(call.skill);
  // Checked before loading, so a cannon without a range costs nothing. The record stays without a
  // job argument, and AddCannon then finds no first salvo to follow.
  if (inRange.empty()) return true;

  const std::shared_ptr<Salvo> salvo = LoadSalvo(call, call.values());
  if (const auto damage = FireSalvo(call, *salvo, std::move(inRange), call.skill, call.tuple)) {
    call.record->skillCalc = *damage;
  } else {
    call.record->appliedState = AppliedStateType::AttackNoHit;
  }
  // AddCannon reads this pointer and the properties below without checking them, so they must be
  // set before the salvo goes into the record.
  salvo->skillInfo = &call.skill;
  salvo->skillPropTuple = call.tuple;
  if (moreSalvoes) {
    salvo->chainSkillPropTuple = *moreSalvoes;
    // Counts this salvo too: with a skillValue of 2 it is 3 here, and AddCannon goes on with 2 and
    // 1.
    salvo->remainCannonCount = moreSalvoes->skillChangableData.skillValue + 1;
    salvo->currentCannonCount = 1;
  }
  call.record->jobArgument = salvo;
  call.record->isQuestMarked = true;
  return true;
}

// Each further salvo gets a record of its own, so the skill's own one goes.
bool jobs::AddCannon(const SkillJobCall& call) {
  const AppliedSkillPtr firstShot = FindCannonShot(call.result());
  const auto first = firstShot ? As<Salvo>(firstShot->jobArgument) : nullptr;
  if (!first || !call.assigned) return false;
  Player& enemy = *call.assigned;
  const int salvoes = call.values().skillValue;
  // The check for living players is repeated before each salvo, so none is loaded or paid for
  // after one of the two has fallen.
  for (int fired = 0; fired < salvoes && call.run.BothLive(call.owner, enemy); ++fired) {
    // The enemy's HP change before this salvo, which the block check and the defence below get as
    // their point of comparison.
    const int benchmark = call.run.DeltaHP(enemy);
    const std::shared_ptr<Salvo> salvo = LoadSalvo(call, first->skillPropTuple->skillChangableData);
    // The balls are bought before the gunner looks for a target, so a salvo without one ends the series paid for.
    BlockNumbers inRange = BlocksInCannonRange(*first->skillInfo);
    if (inRange.empty()) break;
    const auto damage = FireSalvo(call, *salvo, std::move(inRange), *first->skillInfo, *first->skillPropTuple);
    salvo->remainCannonCount = salvoes - fired;
    salvo->currentCannonCount = fired + 1;
    salvo->chainSkillPropTuple = call.tuple;

    const auto state = damage ? AppliedStateType::AttackNoMotion : AppliedStateType::AttackNoMotionNoHit;
    const AppliedSkillPtr shot =
        call.result().AddAppliedSkillInfo(enemy.PlayerNumber, call.skill.id(), state, &call.prop(),
                                          damage.value_or(SkillCalcData{}), &call.run.delta, call.owner.PlayerNumber);
    // Attached before the enemy answers, so that the defence is handed a complete record.
    shot->jobArgument = salvo;
    if (!call.run.IsDamageBlocked(enemy, shot, benchmark))
      enemy.playerSkill.Defend(call.run, shot, call.owner, benchmark);
  }
  return false;
}

}  // namespace orvane::rules
