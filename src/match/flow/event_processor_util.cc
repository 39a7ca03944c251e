/*
 * Steps that several event processors share, from short UI updates to the move into prison. The UI
 * helpers skip null results, while those with a completion call it at once when there is nothing
 * to play, so a waiting caller is not left hanging. The prison steps form a chain: the move ends
 * in the key check, and that ends in the caller's completion.
 */
#include "match/flow/event_processor_util.h"

#include "client/account/client_data.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/shared_steps.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/move_results.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {

namespace {

// A result can hold changes of several owners, so one that belongs to somebody else is passed
// over. An applied skill may also carry no change at all, hence the null test.
void ShowIfOwn(const rules::ProcessStatusEffectPtr& change, GamePlayer& player) {
  if (change && change->ownerNumber == player.PlayerNumber()) player.ModifyStatusEffectFX(change);
}

}  // namespace

void ShowAppliedSkillInfoToUI(const rules::BehaviourResultPtr& behaviourResult, OrvaneGame* game) {
  if (behaviourResult) ShowAppliedSkillInfoToUI(behaviourResult->skillResult, game);
}

void ShowAppliedSkillInfoToUI(const rules::SkillResultPtr& skillResult, OrvaneGame* game) {
  if (skillResult) game->gameUi->ShowAppliedSkillInfo(skillResult->appliedSkillInfoList);
}

void DeactivateStatusEffect(const rules::SkillResultPtr& skillResult, GamePlayer* player) {
  if (!skillResult || !player) return;
  for (const rules::AppliedSkillPtr& skill : skillResult->appliedSkillInfoList) {
    if (skill->appliedState == rules::AppliedStateType::Deactivate) ShowIfOwn(skill->processStatusEffect, *player);
  }
}

void DeactivateStatusEffect(const rules::StatusEffectResultPtr& statusEffectResult, GamePlayer* player) {
  if (!statusEffectResult || !player) return;
  for (const rules::ProcessStatusEffectPtr& change : statusEffectResult->processStatusEffectList) {
    // Here the change itself says that it has ended; in the overload for skills the applied skill
    // does.
    if (change->processType == rules::ProcessStatusEffect::ProcessType::Deactivate) ShowIfOwn(change, *player);
  }
}

void ProcessMP(const rules::BehaviourResultPtr& behaviourResult, GamePlayer* player) {
  if (!behaviourResult) return;
  if (behaviourResult->addMP != 0) player->AddMp(behaviourResult->addMP, /*addToHistory=*/true);
  // Runs even when addMP is 0. The player must not be null once there is a result.
  player->CheckMPEffect();
}

void ShowLevelChange(const rules::LevelModifyResultPtr& change, OrvaneGame* game) {
  // Callers may pass a missing change, which leaves the UI and the board as they are.
  if (!change) return;
  ShowAppliedSkillInfoToUI(change->skillResult, game);
  game->ModifyStatusEffectUIAllPlayers(change->seResult);
  game->ProcessModifyBlockStuffs(change->skillLevModifyBSResults);
  game->ProcessModifyBlockStuffs(change->levelUpModifyBSResults);
}

void MovePlayerToPrison(const rules::MoveToPrisonDataPtr& moveToPrisonData,
                        const rules::StatusEffectResultPtr& statusEffectResult, Action onMoveEnd, OrvaneGame* game) {
  GamePlayer* prisoner = moveToPrisonData ? game->FindGamePlayer(moveToPrisonData->playerNumberMoveToPrison) : nullptr;
  // Without data, or with a number that matches no player, the move counts as over.
  if (!prisoner) return onMoveEnd();
  // The lambda copies the data and onMoveEnd, as the reference parameters may be gone when the
  // move ends. It is bound to the prisoner.
  prisoner->MoveToPrison(moveToPrisonData, statusEffectResult,
                         {prisoner, [=] { CheckEscapePrisonByKey(prisoner, moveToPrisonData, onMoveEnd, game); }});
}

void CheckEscapePrisonByKey(GamePlayer* playerInPrison, const rules::MoveToPrisonDataPtr& moveToPrisonData,
                            Action onMoveEnd, OrvaneGame* game) {
  if (!moveToPrisonData) return onMoveEnd();
  // onMoveEnd waits for the escape routine to finish.
  CallFuncAfter(game, EscapeByKeyCard(playerInPrison, moveToPrisonData->escapePrisonData, nullptr),
                std::move(onMoveEnd));
}

void HitWithoutAttacker(GamePlayer* target, const rules::BehaviourResultPtr& behaviourResult,
                        protocol::DeadType deadType, GamePlayerAttackSoundArg sound, Action onEnd) {
  if (!behaviourResult) return onEnd();
  // The view, because the rules may have used the block up already.
  const GameBlock* block = target->game->mapLoader->FindBlock(target->currentBlockNum);
  // Noted before the hit, so the block is already on record if the hit kills the target. Without a
  // block or its property the log is left alone.
  if (block && block->blockProperty()) ClientData::Instance().deathLog.blockId = block->blockProperty()->id;
  target->HitByFromNonPlayer(behaviourResult, std::move(sound), std::move(onEnd), deadType);
}

}  // namespace orvane::match
