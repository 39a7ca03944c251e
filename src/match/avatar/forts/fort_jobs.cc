/*
 * Shows what a fort's skill did once the rules have answered, and waits for a fort's clip to reach
 * its skill moment. `ShowAct` plays the effect over the target and then passes the job's argument
 * to `Present`, together with the functions that show the different kinds of argument. Those
 * functions read the players and the skill from a shared `Act`. Within a function, the order of
 * the waits is the order in which the player sees the steps.
 */
#include "match/avatar/forts/fort_jobs.h"

#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "core/log.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/skills/presenters.h"
#include "match/avatar/skills/show.h"
#include "match/board/facing.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/forts/base_skill_args.h"

namespace orvane::match::fort_jobs {
namespace {

using Job = tables::FortJob;

constexpr float kSecondsAfterShield = 1;
constexpr float kLaunchLimitSeconds = 7;
/// How far a tesla coil's beam reaches at its own size.
constexpr int kBeamBlocks = 3;

// Takes its arguments by value, because `LayFire` returns this routine without waiting for it, and
// a default `effect` held by reference would be gone by then. Without damage the effect is left
// out too.
Routine Strike(GamePlayer& victim, rules::BehaviourResultPtr damage, std::string effect = {}) {
  if (!damage) co_return;
  co_await show::Effect(victim, effect);
  co_await Hurt(victim, damage, protocol::DeadType::BaseDamage);
}

/// Stretches the beam from the fort to the target's block.
void AimBeam(Act& act, Node& beam) {
  const Ref<GameBaseCamp> fort = act.owner.gameBaseCamp;
  const MapLoader& map = *act.game.mapLoader;
  const GameBlock* home = fort ? fort->GetBaseGameBlock() : nullptr;
  const GameBlock* goal = map.FindBlock(act.target.currentBlockNum);
  if (!home || !goal) return;

  const Vec3 coil = fort->effectReserveObj->position();
  const Vec3 start{coil.x, 0, coil.z};
  beam.SetPosition(start);
  TurnTowards(beam, goal->GetTopPos());
  const GameBlock* reach = map.FindBlock(map.mapData()->GetNextBlockNumber(home->number(), kBeamBlocks));
  if (!reach) return;
  const Vec3 scale = beam.localScale();
  // Only the length changes. With the goal 12 units from the start and the reference block 6 units
  // away, z becomes 12 / 6 = 2, twice the beam's own reach. The old z is replaced, not multiplied.
  beam.SetLocalScale({scale.x, scale.y, Distance(start, goal->GetTopPos()) / Distance(start, reach->GetTopPos())});
}

Routine ShowTargetEffect(Act& act) {
  if (act.skill.targetEffectPath.empty()) co_return;
  Node* effect = act.target.characterEffectInfo.PlayOnce(act.skill.targetEffectPath);
  if (effect && act.skill.job == Job::TeslaCoil) AimBeam(act, *effect);
  co_await Seconds(act.skill.targetEffectTime);
}

/// The police office looks through the target's special cards under its searchlight, and then fines them.
Routine SearchAndFine(Act& act, const rules::BaseSkillJobArg_PoliceOffice& job) {
  // An office without a searchlight fines at once.
  if (act.skill.targetEffectPath.empty()) {
    co_await Strike(act.target, job.behaviourResult);
    co_return;
  }
  // Forgotten at its own end: a pooled effect may then be playing for someone else.
  const auto light = std::make_shared<Ref<Node>>();
  *light = act.target.characterEffectInfo.PlayOnce(act.skill.subEffectPath, {kNoOwner, [light] { *light = nullptr; }});
  co_await show::Peek(act.game, !act.target.isLocalPlayer, show::RowsOf(job.specialCards),
                      "InfoEnemyHasNoSpecialCards");
  co_await Seconds(act.skill.targetEffectTime);
  co_await Strike(act.target, job.behaviourResult, act.skill.targetEffectPath);
  // Read through the shared pointer, since the effect may have ended by itself during the waits
  // and emptied it.
  AssetManager::DestroyGameObject(*light);
}

// A plain function: the fire is laid during the call, and the strike is returned for the caller to
// wait for.
Routine LayFire(Act& act, const rules::BaseSkillJobArg_FlameGuild& job) {
  act.game.ProcessInstallBlockStuffs(job.blockStuffInstallResults);
  return Strike(act.target, job.behaviourResult);
}

Routine ShieldAndLaunch(Act& act, const rules::BaseSkillJobArg_CommandCenter& job) {
  if (job.seResult) {
    act.game.ModifyStatusEffectFXAndUI(job.seResult);
    co_await Seconds(kSecondsAfterShield);
  }
  // The shot goes to the target's opponent, not to the target. Either half of the job may be
  // missing: a shield without damage ends here.
  const Ref<GamePlayer> enemy = act.target.GetEnemyPlayer();
  if (!job.behaviourResult || !enemy) co_return;
  if (const Ref<GameBaseCamp> fort = act.owner.gameBaseCamp) {
    fort->SetTrigger("Skill2");
    co_await AwaitSkillMoment(*fort, kLaunchLimitSeconds);
  }
  co_await Strike(*enemy, job.behaviourResult, act.skill.subEffectPath);
}

Routine HealAndCleanse(Act& act, const rules::BaseSkillJobArg_ElmTree& job) {
  co_await show::Heal(act.target, job.behaviourResult, false);
  co_await show::StatusChanges(act.game, job.seResult);
  act.game.ProcessRemoveBlockStuffs(job.bsRemoveResult, true);
}

Routine Pull(Act& act, const rules::BaseSkillJobArg_BreezyBastion& job) {
  // A dead target is not thrown, and its status changes are not shown either.
  if (!act.target.player->IsAlive()) co_return;
  co_await show::Throw(act.target, job.teleportResult, job.skillPresetData);
  co_await show::StatusChanges(act.game, job.seResult);
}

Routine LayIce(Act& act, const rules::BaseSkillJobArg_FrostTower& job) {
  act.game.ProcessInstallBlockStuffs(job.blockStuffInstallResults);
  co_await show::StatusChanges(act.game, job.statusEffectResult);
}

void Bless(Act& act, const rules::BaseSkillJobArg_Cathedral& job) {
  act.game.mapLoader->BlessBlocks(&act.target, &act.skill, job.blessedBlockResults);
}

Routine Trade(Act& act, const rules::BaseSkillJobArg_Shop& job) {
  // A deal with no cards either way shows nothing, not even its `addCoin`.
  if (job.buyCardDatas.empty() && job.sellCardDatas.empty()) co_return;
  // The shop serves whom the skill names; the dice factory always its owner.
  GamePlayer& buyer = act.skill.job == Job::DiceFactory ? act.owner : act.target;
  co_await Completion([&](Action done) {
    buyer.BuyPlayerCard(job.buyCardDatas, job.sellCardDatas, job.bonusCardUseData, job.addCoin, done);
  });
}

Routine Shock(Act& act, const rules::BaseSkillJobArg_TeslaCoil& job) {
  co_await Strike(act.target, job.behaviourResult);
  act.game.ModifyStatusEffectFXAndUI(job.statusEffectResult);
}

Routine PassOnCurses(Act& act, const rules::BaseSkillJobArg_CurseTotem& job) {
  if (job.ownerSEResult) co_await show::Effect(act.owner, act.skill.subEffectPath);
  act.game.ModifyStatusEffectFXAndUI(job.ownerSEResult);
  if (job.targetSEResult) co_await show::Effect(act.target, act.skill.sub2EffectPath);
  act.game.ModifyStatusEffectFXAndUI(job.targetSEResult);
}

Routine TurnCardsIntoDice(Act& act, const rules::BaseSkillJobArg_DiceFactory_PassBase& job) {
  co_await show::Burn(act.target, job.removedCards);
  co_await GainCards(act.target, job.addedCards, CardAddStatus::NormalAddSameTime);
  if (act.target.isLocalPlayer) co_return;
  if (!job.removedCards.empty()) {
    co_await Completion([&](Action done) {
      const tables::ActionCardData* die = Tables().actionCardDataTable().defaultCardData;
      show::PeekPanel(act.game).ShowIncompleteMoveAnimation(show::RowsOf(job.removedCards), die, done);
    });
  } else if (!job.hasSpecialCards && !job.addedCards.empty()) {
    // Reached when nothing was burned, cards were added and `hasSpecialCards` is false. With
    // nothing burned and `hasSpecialCards` true, no panel opens.
    co_await show::RevealAdded(act.game, job.countCardsBeforeApply, job.addedCards);
  }
}

/// For the forts that report no more than one change.
Routine ShowPlainChange(Act& act, const rules::BaseSkillJobArg& job) {
  const rules::BehaviourResultPtr& change = job.behaviourResult;
  if (!change) co_return;
  // The job picks the one value to show: a gold mine with an `addCoin` of 300 shows 300 coins and
  // none of its other figures. A job not named here shows nothing.
  if (job.jobType == Job::Coffin) co_await Strike(act.target, change);
  if (job.jobType == Job::GoldMine) co_await show::Coins(act.target, change->addCoin);
  if (job.jobType == Job::Tent) co_await show::Ap(act.target, change->addAP);
}

}  // namespace

// `act` and `job` are taken by value and live in this routine's frame, as the helpers hold
// references into both across their waits.
Routine ShowAct(Act act, rules::BaseSkillJobArgPtr job) {
  // The police office keeps its effect for the fine.
  if (act.skill.job != Job::PoliceOffice) co_await ShowTargetEffect(act);
  if (!job) co_return;
  co_await Present(act, *job, SearchAndFine, LayFire, ShieldAndLaunch, HealAndCleanse, Pull, LayIce, Bless, Trade,
                   Shock, PassOnCurses, TurnCardsIntoDice, ShowPlainChange);
}

Routine AwaitSkillMoment(GameBaseCamp& fort, float limit) {
  // A model without these parts has no moment to wait for, so it returns at once instead of using
  // up the limit.
  if (!fort.baseAnim || !fort.baseAnimEvent) co_return;
  // Shared, because the handler stays on the fort after this routine has ended, and a late clip
  // event would otherwise write into a dead frame.
  const auto isReached = std::make_shared<bool>(false);
  fort.baseAnimEvent->onUseSkill = {kNoOwner, [isReached] { *isReached = true; }};
  // The flag is tested before the time, so a moment reached in the last frame still counts. At
  // 0.02 seconds a frame, a limit of 5 allows about 250 frames; after that it logs a warning and
  // the caller simply goes on.
  for (float elapsed = 0; !*isReached; elapsed += DeltaTime()) {
    if (elapsed >= limit) co_return LogWarning("Stall: the fort {} never reached its skill moment", fort.node()->name);
    co_await NextFrame();
  }
}

}  // namespace orvane::match::fort_jobs
