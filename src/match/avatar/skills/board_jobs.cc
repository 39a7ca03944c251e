/*
 * Presents skill outcomes that play out on the board: salvos, dashes, blocked or changed blocks,
 * searches and forced moves. The functions read a finished record of the rules and drive the
 * camera, effects, coins and avatars in the order in which the player should see them. Those that
 * take time are routines and await one step before the next; the others start their work and
 * return. ChooseWhereTo differs in that it asks for a block and sends a request before it can show
 * the move. Moves reset the avatar's current block before they start.
 */
#include "client/assets/client_tables.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/skills/show.h"
#include "match/avatar/skills/skill_jobs.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/orvane_game_logic.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"

namespace orvane::match::skill_jobs {
namespace {

constexpr float kSecondsAfterMiss = 0.5f;
constexpr float kDashSeconds = 0.15f;

rules::TeleportResultPtr TeleportOf(const rules::SkillMoveDataPtr& move) {
  return move ? move->teleportResult : nullptr;
}

MoveEffects EffectsOf(const tables::SkillPresetData* preset) {
  return preset ? MoveEffects{preset->specialEffectPrefab, preset->specialEffectPrefab2} : MoveEffects();
}

// Marks the salvos left on the skill's slot and takes the coins, independently of each other. With
// 3 left the count is shown as an ordinary one, with 1 as the last, and with 0 the slot is left
// alone while spent coins are still charged.
void LoadCannon(GamePlayer& hero, const rules::PlayerSkillJobArg_CannonAttack& job) {
  if (job.remainCannonCount > 0 && job.chainSkillPropTuple) {
    const int32_t slot = hero.player->characterInfo->FindSkillSlotNumber(job.chainSkillPropTuple->skillProp->id);
    const bool isLastSalvo = job.remainCannonCount == 1;
    hero.PlayerInfo2D->skillUi->ActivateSpecialCountEffect(static_cast<uint32_t>(slot), job.remainCannonCount,
                                                           isLastSalvo);
  }
  if (job.spentCoins > 0) hero.AddCoinWithRemainValue(-job.spentCoins, job.remainCoins, true);
}

Routine BurnAndScatter(GamePlayer& target, const rules::PlayerSkillJobArg_EngineerSuitEnhanceAttack& job) {
  OrvaneGame& game = *target.game;
  // The other player's hand shows only backs, so a panel tells which cards are lost before they
  // burn in the hand.
  if (!target.isLocalPlayer) {
    co_await Completion(
        [&](Action done) { show::PeekPanel(game).ShowBurnAnimation(show::RowsOf(job.removedCards), done); });
  }
  co_await show::Burn(target, job.removedCards);

  std::vector<rules::TeleportResultPtr> teleports;
  for (const rules::SkillMoveDataPtr& move : job.skillMoveDatas) teleports.push_back(TeleportOf(move));
  // The list may hold null teleports, which Warp passes over. An empty list must not get there,
  // because Warp swings the camera to the overview before it looks at the moves.
  if (!teleports.empty()) co_await show::Warp(game, teleports);
}

Routine ChooseWhereTo(GamePlayer& hero, GamePlayer& target,
                      const rules::PlayerSkillJobArg_EngineerSuitEnhanceAttack& job) {
  co_await show::Shot(hero, CameraActionType::RevertFast);
  OrvaneGame& game = *hero.game;
  const Reply<uint32_t> block;
  hero.BehaviourSelectBlockForSkill(job.tpAvailableBlocks, {&game, block.Receiver()});
  co_await block;
  // Block 0 means that nothing was chosen, so no request is sent.
  if (*block == 0) co_return;

  const Reply<std::shared_ptr<rules::MoveBlockFromSkillResponseEvent>> reply;
  game.gameLogic->RequestMoveBlockFromSkill(target.PlayerNumber(), *block, job.skillID, true, reply.Receiver(),
                                            reply.Refuser<rules::InvalidRuleEventPtr>());
  co_await reply;
  const auto& answer = *reply;
  // The block reset and the queued move come after this check, so a null answer leaves the target
  // where it stands.
  if (!answer) co_return;
  target.ResetCurrentBlock();
  game.gameStateManager->GetQueue().Enqueue({{target.PlayerNumber(), rules::ForceMoveType::ForceMoveBySE}});
  co_await Completion(
      [&](Action done) { target.MoveToBlockForceWithBlink(answer->teleportResult, EffectsOf(job.presetData), done); });
}

}  // namespace

Routine FireCannon(GamePlayer& hero, const rules::PlayerSkillJobArg_CannonAttack& job) {
  OrvaneGame& game = *hero.game;
  if (job.currentCannonCount > 0 && hero.GetEnemyPlayer()) game.gameCamera->FollowCamera(hero.GetEnemyPlayer());
  if (!job.blockNumsToAttack.empty()) {
    LoadCannon(hero, job);
    // The second player sees the board from its other side.
    const float boardYaw = game.GetLocalPlayer()->PlayerNumber() == 1 ? 0 : 180;
    const std::string shell = job.presetData ? job.presetData->specialEffectPrefab : "";
    if (Tables().skillDataTable().FindSkill(job.skillID))
      co_await show::Salvo(game, job.blockNumsToAttack, job.enemyHitBlockNum, shell, boardYaw);
  }
  // Comes after the awaited salvo, so that what the shells destroy stays on the board until then.
  // It also runs when there were no blocks to attack.
  game.ProcessRemoveBlockStuffs(job.blockStuffRemoveResults, true);
  if (job.enemyHitBlockNum == 0) co_await Seconds(kSecondsAfterMiss);
}

// Nothing is awaited: the dash gets no callback, and the hero is turned as soon as the move has
// been started. The turn also happens without a teleport, but a dead hero does neither.
void DashThrough(GamePlayer& hero, const rules::PlayerSkillJobArg_CombineBaseAttackWithMoveFront& job) {
  if (!hero.player->IsAlive()) return;
  hero.ResetCurrentBlock();
  if (const rules::TeleportResultPtr teleport = TeleportOf(job.skillMoveData)) {
    hero.game->mapLoader->ChangeToEmptyBlock(teleport->destBlockNum);
    hero.MoveBlockForceWithLightMove(teleport, kDashSeconds, nullptr);
  }
  if (GamePlayer* target = hero.game->FindGamePlayer(job.attackTargetPlayerNumber)) hero.LookAtBack(target);
}

// Without the target nothing happens at all, so the hero's AP is not raised either.
void BlockadeFort(GamePlayer& hero, const rules::PlayerSkillJobArg_BlockBase& job) {
  GamePlayer* target = hero.game->FindGamePlayer(job.targetPlayer);
  if (!target) return;
  if (job.addAP > 0) hero.AddAp(job.addAP, true);
  target->ProcessActivateBlockBase(job.unblessedBlocks);
}

void GrowMonsters(GamePlayer& hero, const rules::PlayerSkillJobArg_RangerGrownMonster& job) {
  hero.game->RefreshBlocks(job.changedBlocks);
}

Routine SetMonsterOn(GamePlayer& hero, const rules::PlayerSkillJobArg_RangerAroundMonster& job) {
  OrvaneGame& game = *hero.game;
  // The preset matters for the effects alone. The status effect at the end is shown even when the
  // preset, the nest or the target is missing.
  if (const tables::SkillPresetData* preset = job.presetData) {
    GameBlock* nest = job.targetBlockInfo ? game.mapLoader->FindBlock(job.targetBlockInfo->firstBlockNum()) : nullptr;
    if (nest)
      co_await Completion(
          [&](Action done) { nest->PlayEffectInBlockWithEventTime(preset->specialEffectPrefab, done); });
    GamePlayer* target = game.FindGamePlayer(job.targetPlayerNumber);
    if (target) co_await show::Effect(*target, preset->specialEffectPrefab2);
  }
  game.ModifyStatusEffectFXAndUI(job.statusEffectResult);
}

Routine SearchAndArrest(GamePlayer& hero, const rules::PlayerSkillJobArg_CheckTarget& job) {
  OrvaneGame& game = *hero.game;
  const Ref<GamePlayer> target = game.FindGamePlayer(job.targetPlayerNumber);
  if (!target) co_return;

  if (job.presetData) target->characterEffectInfo.PlayOnce(job.presetData->specialEffectPrefab);
  target->PlayerInfo3D->PlayerStateUi->ShowSelecting(StateType::PeekCard);
  // Awaited between showing and hiding the selecting state, so the mark stays over the target for
  // as long as the cards or the message can be seen.
  co_await show::Peek(game, hero.isLocalPlayer, target->player->cardHand.GenerateCardTableDataListAll(),
                      "InfoEnemyHasNoCards");
  target->PlayerInfo3D->PlayerStateUi->HideSelecting(StateType::PeekCard);
  game.ModifyStatusEffectFXAndUI(job.seResult);

  if (job.enemyStolenCoins != 0) co_await show::Coins(*target, job.enemyStolenCoins);
  if (job.casterTakeCoins != 0) co_await show::Coins(hero, job.casterTakeCoins);

  const rules::TeleportResultPtr teleport = TeleportOf(job.skillMoveData);
  // Ends here if there is no teleport or if its player is unknown or dead, so the teleport below
  // is not null.
  if (!show::Traveller(game, teleport)) co_return;
  // The camera gets no callback and moves while the teleport runs, which alone is awaited.
  game.gameCamera->CameraEvent(target.Get(), CameraActionType::RevertFast, GameType::Play, nullptr);
  target->ResetCurrentBlock();
  co_await Completion([&](Action done) { target->MoveToBlockForceWithTeleport(teleport, done); });
}

// Picks a routine without being one itself. Removed cards take precedence: if the record also
// lists available blocks, the choice is not offered. The routine that is returned keeps references
// to the players and the record, so these must outlive it.
Routine FinishSuitAttack(GamePlayer& hero, const rules::PlayerSkillJobArg_EngineerSuitEnhanceAttack& job) {
  GamePlayer* target = hero.game->FindGamePlayer(job.targetPlayer);
  if (!target) return {};
  if (!job.removedCards.empty()) return BurnAndScatter(*target, job);
  return job.tpAvailableBlocks.empty() ? Routine() : ChooseWhereTo(hero, *target, job);
}

}  // namespace orvane::match::skill_jobs
