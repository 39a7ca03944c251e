/*
 * Shows what the objects on blocks do when they are put down, act, change or go. Apply finds the
 * owner and the target, bundles them into a Firing and lets Present pick the handler for the
 * result's argument; several handlers return at once if the player hit is not the one they
 * concern. Install and Modify keep EMP levels and cube zones up to date, and Remove tells the
 * caller whether the object has an exit of its own. Models and animators are looked up by block
 * and group, so the object has to be on its block.
 */
#include "match/avatar/blockstuff/stuff_presenters.h"

#include "client/effects/one_shot_effects.h"
#include "core/action_check_list.h"
#include "match/avatar/blockstuff/map_special_effect_manager.h"
#include "match/avatar/skills/presenters.h"
#include "match/avatar/skills/show.h"
#include "match/board/map_loader.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/cube.h"
#include "rules/effects/blockstuff/emp.h"
#include "rules/engine/follow_ups.h"
#include "rules/events/block_results.h"
#include "rules/events/block_stuff_args.h"

namespace orvane::match::stuff_presenters {
namespace {

using Cube = rules::BlockStuffElement_Cube;
using Kind = tables::StuffAction;

constexpr float kEmpSeconds = 0.3f;
constexpr uint32_t kEmpLevels = 3;
constexpr float kSoulFlightSeconds = 0.5f;
constexpr float kCornerYaw = -45;

/// An object that acts on a player, who may be its owner.
struct Firing {
  OrvaneGame& game;
  GamePlayer& owner;
  GamePlayer& target;
  const rules::BlockStuffElement& element;
  uint32_t blockNumber;

  const Cube* cube() const { return dynamic_cast<const Cube*>(&element); }
  /// Some objects act only on their owner, some only on the owner's enemy.
  bool isOwnerHit() const { return &target == &owner; }
};

Node* ModelOf(OrvaneGame& game, const rules::BlockStuffElement& element, uint32_t blockNumber) {
  const BlockStuffInfoPtr stuff = game.mapLoader->FindBlockStuffInfo(blockNumber, element.groupID);
  return stuff ? stuff->GetStuffObject() : nullptr;
}

Animator* AnimatorOf(OrvaneGame& game, const rules::BlockStuffElement& element, uint32_t blockNumber) {
  const BlockStuffInfoPtr stuff = game.mapLoader->FindBlockStuffInfo(blockNumber, element.groupID);
  return stuff ? stuff->stuffAnimator() : nullptr;
}

Routine Hit(Firing& f, const rules::BlockStuffApplyArg_DamageBase& act) {
  // Without a damage result the step is over at once and nobody is hit.
  if (!act.damageBR || !act.damageBR->skillResult) co_return;
  const HitByArg hit{
      .skillResult = act.damageBR->skillResult,
      .hitSoundArg = GamePlayerAttackSoundArg::Create(f.owner.soundInfo),
      .attacker = f.owner,
      .deadType = protocol::DeadType::BlockStuff,
  };
  co_await Completion([&](Action done) { f.target.HitByWithRevival(hit, act.damageBR->revivalData, done); });
}

// Bombs, fire and ice.

Routine Hurt(Firing& f, const rules::BlockStuffApplyArg_Damage& act) {
  const bool isIce = f.element.actionType() == Kind::IceRoads || f.element.actionType() == Kind::InfinityIceRoads;
  // The effect plays on the player hit, but its look depends on whether the owner is the local
  // player. Nothing waits for it: the hit follows directly.
  if (const tables::BlockStuffPresetData* preset = f.element.presetData; preset && isIce) {
    f.target.characterEffectInfo.PlayOnce(f.owner.isLocalPlayer ? preset->applyPrefabFile_Me
                                                                : preset->applyPrefabFile_Enemy);
  }
  return Hit(f, act);
}

/// A fire lies along its side of the board, and across a corner.
float FireYaw(uint32_t blockNumber) {
  // Block 1 has no lower neighbour to compare with and counts as a corner. If SideYaw is 0 for one
  // block and 90 for the next, the second is a corner and its fire lies at 90 - 45 = 45; a third
  // block at 90 keeps 90.
  const bool isCorner = blockNumber == 1 || show::SideYaw(blockNumber) != show::SideYaw(blockNumber - 1);
  return show::SideYaw(blockNumber) + (isCorner ? kCornerYaw : 0);
}

// Skulls and souls.

Routine PickUpSkull(Firing& f, const rules::BlockStuffApplyArg_SkullHeal& act) {
  if (!f.isOwnerHit()) co_return;
  if (const tables::BlockStuffPresetData* preset = f.element.presetData) {
    StartParticlePlayerOnceWithPrefabPath(preset->specialPrefabFile, f.target.node()->position());
  }
  if (act.addAPBehaviourResult) co_await show::Ap(f.target, act.addAPBehaviourResult->addAP);
  co_await show::Heal(f.target, act.addHPBehaviourResult, true);
}

Routine StepOnSkull(Firing& f, const rules::BlockStuffApplyArg_AddStatusEffect& act) {
  if (f.isOwnerHit() || !act.statusEffectResult) co_return;
  ParallelActionCheckList curses(&f.target);
  for (const rules::ProcessStatusEffectPtr& change : act.statusEffectResult->processStatusEffectList) {
    // The pointer is copied, as the loop variable is gone by the time the actions run.
    curses.AddAction([&f, change](Action done) { f.target.ModifyStatusEffectFX(change, done); });
  }
  // The effects run side by side while the UI is updated once; the wait ends when the last effect
  // is done.
  co_await Completion([&](Action done) {
    curses.Run(done);
    f.target.ModifyStatusEffectUI(act.statusEffectResult);
  });
}

Routine AttackWithSoul(Firing& f, const rules::BlockStuffApplyArg_SoulAttack& act) {
  // Acts only when the owner is the target; the owner then strikes with the result that the soul
  // brings.
  if (&f.target != &f.owner || !act.directAttackResult) co_return;
  f.game.AddTrackerElementProcessing(ProcessType::Attack, &f.owner);
  f.game.CheckAndAddHeroQuestSkill(act.directAttackResult);
  co_await ShowDirectAttack(&f.game, act.directAttackResult, AttackReason::AttackBlock);
}

/// It closes in ever faster, and then stays with whom it haunts.
Routine Haunt(Ref<Node> soul, Ref<Node> haunted) {
  for (float elapsed = 0; soul && haunted; elapsed += DeltaTime()) {
    // The share is of the gap still left, measured anew each frame, so a moving target is
    // followed. At 0.25 s half of the remaining gap is covered in one frame, and from 0.5 s on the
    // share is 1 and the soul lands exactly.
    const float share = std::min(elapsed / kSoulFlightSeconds, 1.0f);
    soul->SetPosition(Lerp(soul->position(), haunted->position(), share));
    if (share == 1) co_return soul->SetParent(haunted, Keep::kWorld);
    co_await NextFrame();
  }
}

void ReleaseSoul(OrvaneGame& game, const rules::BlockStuffRemoveResult& result) {
  const rules::BlockStuffElement& soul = *result.removedBSElement;
  const auto& [remover, cause] = result.removeSource;
  // An owner who takes the soul back with a skill sees no flight; the same owner as remover with
  // another cause still does.
  const bool isGathered = remover == soul.owner && cause == rules::BlockStuffRemoveSrcType::RemoveBySkill;
  const GamePlayer* owner = game.FindGamePlayer(soul.owner);
  const GamePlayer* enemy = owner ? owner->GetEnemyPlayer() : nullptr;
  const Node* model = ModelOf(game, soul, result.targetBlockNumber);
  if (!remover || isGathered || !soul.presetData || !enemy || !model) return;

  const std::string& path =
      owner->isLocalPlayer ? soul.presetData->destroyEffectFile_Me : soul.presetData->destroyEffectFile_Enemy;
  // Started and not waited for, so the block can drop the model while a new particle flies on from
  // its position.
  game.StartRoutine(
      Haunt(StartParticlePlayerOnceWithPrefabPath(path, model->position()), enemy->characterEffectInfo.effectTm));
}

// EMPs.

void ShowEmpLevel(Animator* emp, uint32_t level) {
  // Levels count from 1 and LV from 0: level 2 sets LV to 1. Level 0 or 4 leaves the animator as
  // it was.
  if (emp && level >= 1 && level <= kEmpLevels) emp->SetInt("LV", static_cast<int>(level) - 1);
}

Routine BoostEmp(Firing& f, bool isBoosted) {
  Animator* emp = AnimatorOf(f.game, f.element, f.blockNumber);
  // Without an animator there is nothing to see, so the wait is left out too.
  if (!emp) co_return;
  emp->SetBool("Upgrade", isBoosted);
  co_await Seconds(kEmpSeconds);
}

Routine ReachEmp(Firing& f, const rules::BlockStuffApplyArg_EMPOwnerArrive&) { return BoostEmp(f, true); }
Routine LeaveEmp(Firing& f, const rules::BlockStuffApplyArg_EMPOwnerLeave&) { return BoostEmp(f, false); }

Routine SpringEmp(Firing& f, const rules::BlockStuffApplyArg_EMPEnemyArrive& act) {
  if (f.isOwnerHit()) co_return;
  co_await Hit(f, act);
  co_await show::StatusChanges(f.game, act.statusEffectResult);
}

Routine PulseEmp(Firing& f, const rules::BlockStuffApplyArg_EMPEnemyInsideRange& act) {
  if (f.isOwnerHit()) co_return;
  // A missing animator skips only the pulse; the status changes are shown all the same.
  if (Animator* emp = AnimatorOf(f.game, f.element, f.blockNumber)) {
    emp->SetTrigger("Active");
    co_await Seconds(kEmpSeconds);
  }
  co_await show::StatusChanges(f.game, act.statusEffectResult);
}

// Cubes.

Routine ChargeAtCube(Firing& f, const rules::BlockStuffApplyArg_CubeOwnerArrive& act) {
  if (const Cube* cube = f.cube()) co_await show::Effect(f.owner, cube->ownerArrivePrefabPath);
  if (act.addAPBehaviourResult) co_await show::Ap(f.owner, act.addAPBehaviourResult->addAP);
}

Routine Recall(Firing& f, const rules::BlockStuffApplyArg_CubeOwnerBasicBlockEffect& act) {
  return show::Warp(f.game, {act.ownerTeleportResult, act.enemyTeleportResult});
}

Routine Unsettle(Firing& f, const rules::BlockStuffApplyArg_CubeEnemyInsideRange& act) {
  if (f.isOwnerHit()) co_return;
  co_await show::StatusChanges(f.game, act.statusEffectResult);
}

Routine ShockAtCube(Firing& f, const rules::BlockStuffApplyArg_CubeEnemyArrive& act) {
  if (f.isOwnerHit()) co_return;
  if (const Cube* cube = f.cube()) co_await show::Effect(f.target, cube->enemyArrivePrefabPath);
  co_await Hit(f, act);
}

void ShrinkZone(Firing& f, const rules::BlockStuffApplyArg_CubeRangeBuffEnd& act) {
  // Equal ranges leave the zone as it is drawn, and so does an object that is no cube.
  if (act.originalCubeRange == act.modifiedCubeRange || !f.cube()) return;
  f.game.mapLoader->mapSpecialEffectManager()->CubeModifyRange(*f.cube(), act.modifiedCubeRange);
}

}  // namespace

// Call it once the object is on its block: the EMP's animator and the fire's model are looked up
// there.
void Install(OrvaneGame& game, const rules::BlockStuffInstallResult& result) {
  const rules::BlockStuffElementPtr& element = result.installBSElement;
  const uint32_t block = result.targetBlockNumber;
  if (const auto cube = rules::As<Cube>(element)) {
    game.mapLoader->mapSpecialEffectManager()->CubeInstall(*cube);
  } else if (const auto emp = rules::As<rules::BlockStuffElement_EMP>(element)) {
    ShowEmpLevel(AnimatorOf(game, *emp, block), emp->applyLevel());
  } else if (element->actionType() == Kind::HeatFire) {
    if (Node* fire = ModelOf(game, *element, block)) fire->SetLocalEuler({0, FireYaw(block), 0});
  }
}

Routine Apply(OrvaneGame& game, rules::BlockStuffApplyResultPtr result) {
  GamePlayer* owner = game.FindGamePlayer(result->installBSElement->owner);
  GamePlayer* target = game.FindGamePlayer(result->targetPlayerNumber);
  if (!owner || !target || !result->applyArg) co_return;
  // Queued before the handler runs, so the follow-ups are in the queue even when the handler
  // declines to show anything.
  game.gameStateManager->GetQueue().Enqueue(rules::ArrivalsAfterObjects({result}));
  // The handlers keep references to this, so it lives in the routine's frame until Present has
  // finished.
  Firing firing{game, *owner, *target, *result->installBSElement, result->targetBlockNumber};
  co_await Present(firing, *result->applyArg, Hurt, PickUpSkull, StepOnSkull, AttackWithSoul, ReachEmp, LeaveEmp,
                   SpringEmp, PulseEmp, ChargeAtCube, Recall, Unsettle, ShockAtCube, ShrinkZone);
}

void Modify(OrvaneGame& game, const rules::BlockStuffModifyResult& result) {
  if (const auto change = rules::As<rules::BlockStuffModifyArg_EMPLevelChange>(result.modifyArg)) {
    ShowEmpLevel(AnimatorOf(game, *result.installBSElement, result.targetBlockNumber), change->level);
  }
  const auto cube = rules::As<Cube>(result.installBSElement);
  const auto change = rules::As<rules::BlockStuffModifyArg_CubeRangeChange>(result.modifyArg);
  if (cube && change) game.mapLoader->mapSpecialEffectManager()->CubeModifyRange(*cube, change->modifiedCubeRange);
}

// True keeps the block from playing its own destroy effect. A soul returns true even if
// ReleaseSoul finds no reason to let it fly.
bool Remove(OrvaneGame& game, const rules::BlockStuffRemoveResult& result) {
  if (const auto cube = rules::As<Cube>(result.removedBSElement)) {
    game.mapLoader->mapSpecialEffectManager()->CubeRemove(*cube);
    return true;
  }
  if (result.removedBSElement->actionType() != Kind::Soul) return false;
  ReleaseSoul(game, result);
  return true;
}

}  // namespace orvane::match::stuff_presenters
