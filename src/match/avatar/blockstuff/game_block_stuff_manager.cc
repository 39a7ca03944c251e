/*
 * Keeps m_shown, the record of which object groups stand on which blocks, and passes results on to
 * the block and to the stuff presenters. An install enters the pair and a removal takes it out;
 * apply, attack and modify results are looked up there first and are dropped when the pair is
 * missing. Results can bring removals of their own, from a replacement, an applied effect or an
 * attack, and these run through the same removal path.
 */
#include "match/avatar/blockstuff/game_block_stuff_manager.h"

#include "client/toolbox/timed_calls.h"
#include "match/avatar/blockstuff/stuff_presenters.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/events/block_results.h"

namespace orvane::match {
namespace {

/// Takes the results of one block out of the list, the last first.
template <class Results>
Results TakeResultsOf(Results& results, uint32_t blockNumber) {
  const auto isOfBlock = [=](const auto& result) { return result->targetBlockNumber == blockNumber; };
  Results taken;
  // Copies before erasing, as the erase drops the results from the list for good. From A on block
  // 5, B on block 8 and C on block 5, block 5 gets C, A and the list keeps B.
  std::copy_if(results.rbegin(), results.rend(), std::back_inserter(taken), isOfBlock);
  std::erase_if(results, isOfBlock);
  return taken;
}

}  // namespace

void GameBlockStuffManager::InstallBlockStuffs(const rules::BlockStuffInstallResultList& results) {
  for (const rules::BlockStuffInstallResultPtr& result : results) InstallBlockStuff(*result);
}

void GameBlockStuffManager::RemoveBlockStuffs(const rules::BlockStuffRemoveResultList& results,
                                              bool isSkipDestroyEffect) {
  for (const rules::BlockStuffRemoveResultPtr& result : results) RemoveBlockStuff(*result, isSkipDestroyEffect);
}

void GameBlockStuffManager::InstallBlockStuffsOnlyOneBlock(rules::BlockStuffInstallResultList& results,
                                                           uint32_t targetBlockNumber) {
  InstallBlockStuffs(TakeResultsOf(results, targetBlockNumber));
}

void GameBlockStuffManager::RemoveBlockStuffsOnlyOneBlock(rules::BlockStuffRemoveResultList& results,
                                                          uint32_t targetBlockNumber, bool isSkipDestroyEffect) {
  RemoveBlockStuffs(TakeResultsOf(results, targetBlockNumber), isSkipDestroyEffect);
}

void GameBlockStuffManager::ApplyBlockStuffs(const rules::BlockStuffApplyResultList& results, Action onEnd) {
  CallFuncAfter(&m_game, ApplyInTurn(results), std::move(onEnd));
}

void GameBlockStuffManager::AttackBlockStuffs(const rules::BlockStuffAttackResultList& results) {
  // Each routine holds its own pointer to the result, so it can outlive this loop and the list.
  for (const rules::BlockStuffAttackResultPtr& result : results) m_game.StartRoutine(AttackBlockStuff(result));
}

void GameBlockStuffManager::ModifyBlockStuffs(const rules::BlockStuffModifyResultList& results) {
  for (const rules::BlockStuffModifyResultPtr& result : results) {
    if (IsShown(*result->installBSElement, result->targetBlockNumber)) stuff_presenters::Modify(m_game, *result);
  }
}

void GameBlockStuffManager::InstallBlockStuff(const rules::BlockStuffInstallResult& result) {
  // Entered before the replaced objects go. If group 7 on block 12 is replaced by the same group,
  // the pair is in the multiset twice and then once, so it still counts as shown.
  m_shown.emplace(result.installBSElement->groupID, result.targetBlockNumber);
  GameBlock* block = m_game.mapLoader->FindBlock(result.targetBlockNumber);
  if (block && block->AddBlockStuff(result.installBSElement, &m_game)) stuff_presenters::Install(m_game, result);
  RemoveBlockStuffs(result.replacedBlockStuffResults, true);
}

void GameBlockStuffManager::RemoveBlockStuff(const rules::BlockStuffRemoveResult& result, bool isSkipDestroyEffect) {
  const uint32_t group = result.removedBSElement->groupID;
  const auto shown = m_shown.find({group, result.targetBlockNumber});
  if (shown == m_shown.end()) return;
  // Erasing by iterator takes out a single entry; erasing by value would take every equal pair.
  m_shown.erase(shown);

  // Comes before the block drops the object, because a soul's flight starts from the position of
  // its model. The answer is true for cubes and souls and makes the block skip its own destroy
  // effect.
  const bool hasOwnExit = stuff_presenters::Remove(m_game, result);
  MapLoader& map = *m_game.mapLoader;
  if (GameBlock* block = map.FindBlock(result.targetBlockNumber))
    block->RemoveBlockStuff(group, isSkipDestroyEffect || hasOwnExit);
  if (result.changedBlockPropID != 0) map.ChangeBlock(result.targetBlockNumber, result.changedBlockPropID);
}

Routine GameBlockStuffManager::ApplyInTurn(rules::BlockStuffApplyResultList results) {
  for (const rules::BlockStuffApplyResultPtr& result : results) {
    if (!IsShown(*result->installBSElement, result->targetBlockNumber)) continue;
    // A bomb goes up while its damage is being shown.
    const RoutineHandle showing = m_game.StartRoutine(stuff_presenters::Apply(m_game, result));
    RemoveBlockStuffs(result->removeResultsAfterApply);
    // The removals above do not wait for the showing, but the next object does.
    co_await showing;
  }
}

Routine GameBlockStuffManager::AttackBlockStuff(rules::BlockStuffAttackResultPtr result) {
  if (!IsShown(*result->installBSElement, result->targetBlockNumber)) co_return;
  if (const Ref<GameBlock> block = m_game.mapLoader->FindBlock(result->targetBlockNumber)) {
    // It stays lit in the cut-in of its owner's skill.
    const int layer = block->node()->layer;
    block->node()->SetLayerOfTree(kCutInLayer);
    m_game.gameCamera->PlayerBlockListAdd(result->targetBlockNumber);
    GamePlayer* target = m_game.FindGamePlayer(result->targetPlayerNumber);
    co_await Completion([&](Action done) { block->AttackBlockStuff(result->installBSElement->groupID, target, done); });
    // The block may have gone during the wait, so it is tested again before its node is touched.
    if (block && layer > 0) block->node()->SetLayerOfTree(layer);
  }
  RemoveBlockStuffs(result->removeResultsAfterAttack);
}

bool GameBlockStuffManager::IsShown(const rules::BlockStuffElement& element, uint32_t blockNumber) const {
  return m_shown.contains({element.groupID, blockNumber});
}

}  // namespace orvane::match
