/*
 * Takes a player from block to block and on to the state that follows. BeforeMoveEventProcessor
 * settles the board and requests the first leg. MoveEventProcessor shows a leg and requests the
 * next, so requests and answers alternate until no leg is left. AdminMoveBlockProcessor instead
 * moves a player directly to one block. Every path ends in a request or a change of state, without
 * which the turn would stand still.
 */
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/flow/orvane_game_logic.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/block_results.h"
#include "rules/events/move_results.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

Routine BeforeMoveEventProcessor::RunProcess() {
  m_game->OnUseCardInBlock(m_player, m_response->finalDestBlockNum);
  for (const rules::BlockStuffInstallResultPtr& installed : m_response->beforeMoveBSInstallResults) {
    const rules::BlockStuffElementPtr& object = installed->installBSElement;
    // Results without an object are passed over. The deed goes to the owner of the object, who
    // need not be the one moving.
    if (object)
      CountDeed(m_game->FindGamePlayer(object->owner), HeroCheckCode::Stuff, HeroCheckTiming::OnInstallStuff,
                object->ID());
  }
  // An id of 0 means that the block stays as it is. The exchange comes before the objects are
  // installed.
  if (m_response->changedBlockPropID != 0)
    m_game->mapLoader->ChangeBlock(m_response->prevBlockNum, m_response->changedBlockPropID);
  m_game->ProcessInstallBlockStuffs(m_response->beforeMoveBSInstallResults);
  m_player->ProcessStatusEffectBeforeMove(m_response->beforeMoveSEResult);
  m_game->gameLogic->RequestMove(rules::FirstLegOf(*m_response));
  // Nothing above is awaited, so the request goes out without waiting for the effects. This
  // statement is what makes the function a coroutine.
  co_return;
}

Routine MoveEventProcessor::RunProcess() {
  // An answer may come without a walk and still pass the fort, start another leg or end the move.
  if (m_response->moveElement) co_await Walk(m_response->moveElement);
  if (m_response->baseCampPassType == rules::BaseCampPassType::PassBase && m_response->isProcessBaseRewardAndSkill)
    co_await PassFort();

  // The walk or the reward may have killed someone. This is tested before the next leg, so that no
  // further move is requested after a death.
  if (!m_game->IsAllPlayerAlive()) co_return ChangeState(GameStateType::PlayerTurnFinish);
  if (rules::HasAnotherLeg(*m_response)) co_return m_game->gameLogic->RequestMove(rules::LegAfter(*m_response));
  ChangeState(GameStateType::PlayerTurnMoveDone,
              GameStateParamObject_MoveDone{.targetPlayerNumber = m_response->playerNumber,
                                            .rollDiceMoveDoneElem = rules::SummaryOfMove(*m_response)});
}

Routine MoveEventProcessor::Walk(rules::MoveElementPtr leg) {
  m_game->CheckAndAddHeroQuestSkill(leg->moveToBR);
  // The sign of moveCount gives the direction: 3 passes true, -2 passes false.
  const rules::BlockNumbers path =
      m_game->mapLoader->GetBlockNums(leg->startBlockNumber, leg->destBlockNumber, leg->moveCount > 0);
  Track(ProcessType::Camera, "Move");
  co_await show::Shot(*m_player, CameraActionType::Move);
  Track(ProcessType::Move);
  co_await Completion([&](Action done) {
    m_player->MoveToBlock(leg->startBlockNumber, path, /*normalMove=*/true, leg->moveToBSInstallResults,
                          leg->moveToBSRemoveResults, done);
  });
}

Routine MoveEventProcessor::PassFort() {
  Track(ProcessType::Reward);
  co_await Completion(
      [&](Action done) { m_player->ProcessPrizeRewardBaseCamp(rules::BaseCampPassType::PassBase, done); });
  // A death during the prize skips the skill and the refresh; RunProcess makes the same test next
  // and finishes the turn.
  if (!m_game->IsAllPlayerAlive()) co_return;
  Track(ProcessType::BaseSkill);
  co_await Completion([&](Action done) {
    m_player->ProcessBaseSkillOnBaseCamp(rules::BaseCampPassType::PassBase, {this, [done](const auto&) { done(); }});
  });
  m_player->PlayerInfo2D->RefreshInfo();
}

Routine AdminMoveBlockProcessor::RunProcess() {
  m_game->gameUi->cardHub()->DisablePlayerCardSelection();
  // The player is taken from the answer, since the one to be moved may differ from the one this
  // processor was set up with.
  m_player = m_game->FindGamePlayer(m_response->blockEffectResponse->playerNumber);
  const rules::TeleportResultPtr teleport = m_response->blockEffectResponse->adminTeleportResult;
  // Block 0 means no destination. The turn then goes on as after an action, not as after a move.
  if (!teleport || teleport->destBlockNum == 0) co_return ChangeState(GameStateType::PlayerTurnActionDone);

  // The block being left is exchanged, so this has to happen while currentBlockNum still names it.
  if (m_response->changedBlockID != 0)
    m_game->mapLoader->ChangeBlock(m_player->currentBlockNum, m_response->changedBlockID);
  m_player->ProcessStatusEffectBeforeMove(teleport->seResult);
  co_await Completion([&](Action done) {
    // The path consists of the destination alone, and no objects are installed or removed on the
    // way.
    m_player->MoveToBlock(m_player->currentBlockNum, {teleport->destBlockNum}, /*normalMove=*/false, {}, {}, done);
  });
  if (m_game->ruleManagerData->DidGameEnd()) co_return ChangeState(GameStateType::PlayerTurnFinish);
  m_player->LookAtNextBlock();
  ChangeState(GameStateType::PlayerTurnMoveDone, GameStateParamObject_MoveDone{m_player->PlayerNumber()});
}

}  // namespace orvane::match
