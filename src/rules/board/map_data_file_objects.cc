/*
 * Puts block stuff elements on the board, finds them, takes them off and runs their event hooks.
 * An element covers one or more blocks and is also held in m_blockStuffElements, so both sides
 * must be kept in step: removal works block by block, and RemoveEmptyBlockStuffElements then drops
 * elements left without blocks. The searches filter that list and return new lists. Most events go
 * through RunHook, which calls one hook on the elements in turn and joins their results, while the
 * lambdas passed to it decide which elements take part.
 */
#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/record_lists.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

bool IsImmuneToDebuffs(const Player& player) {
  return player.playerStatusEffectController.FindStatusEffectElemWithJob(tables::StatusJob::ImmuneDebuff) != nullptr;
}

// A block covered by several elements is listed once, at the place where it was first met.
BlockList BlocksCoveredBy(const BlockStuffElementList& elements) {
  BlockList blocks;
  for (const auto& element : elements) {
    for (BlockInfo* block : element->blockInfos()) {
      if (!Contains(blocks, block)) blocks.push_back(block);
    }
  }
  return blocks;
}

// Takes a single result, where one that tests as false means that nothing happened and is left
// out. The overload below joins whole lists, so a caller can pass on whatever a block or hook
// returns.
template <class Result>
void Collect(std::vector<Result>& results, const Result& result) {
  if (result) results.push_back(result);
}

template <class Result>
void Collect(std::vector<Result>& results, const std::vector<Result>& more) {
  results.insert(results.end(), more.begin(), more.end());
}

}  // namespace

// Creates one element and puts that same element on all targets. An empty result can mean that a
// check failed before anything was placed, or that no block gave a result.
BlockStuffInstallResultList MapDataFile::InstallBlockStuffElement(const BlockList& targets, Player& installer,
                                                                  const tables::BlockStuffData* data,
                                                                  const tables::BlockStuffPresetData* preset,
                                                                  const RefValueSource& valueSource) {
  if (targets.empty() || !data) return {};
  const BlockStuffElementPtr element = CreateBlockStuffElement(data->actionType);
  // The group id is used up as soon as Initialize is called, even if it or the next check fails.
  // If 7 is passed to a failed attempt, the next one gets 8, so ids can have gaps.
  if (!element || !element->Initialize(*m_gameData, installer, *data, preset, m_currentGroupID++, valueSource))
    return {};
  // Asked once for the whole target list and before the first block is touched, so a refusal
  // leaves no target half done.
  if (!element->CheckInstallAvailable(targets)) return {};

  const Player* enemy = installer.GetEnemyPlayer();
  // Sparing needs all three: an enemy, data flagged canChangeBlockIfInstalled, and an enemy immune
  // to debuffs. Just the block that enemy stands on is then left out; the other targets still get
  // the element.
  const bool sparesEnemy = enemy && data->canChangeBlockIfInstalled && IsImmuneToDebuffs(*enemy);
  BlockStuffInstallResultList results;
  for (BlockInfo* block : targets) {
    if (sparesEnemy && enemy->BlockNumber == block->firstBlockNum()) continue;
    Collect(results, block->InstallBlockStuff(element));
  }
  // Read after the loop, when the element has been offered to its blocks.
  element->installBlockNumber = element->blockNumber();
  m_blockStuffElements.push_back(element);
  // Drops the new element again at once if it ended up on no block, for instance when the sole
  // target was the spared enemy's.
  RemoveEmptyBlockStuffElements();
  return results;
}

// Needed after blocks have been cleared, because taking an element off a block does not by itself
// take it out of this list here. The remaining elements keep their order.
void MapDataFile::RemoveEmptyBlockStuffElements() {
  std::erase_if(m_blockStuffElements, [](const BlockStuffElementPtr& element) { return element->IsEmptyBlocks(); });
}

// A null `owner` removes the objects of any player, otherwise just those of `owner`. An element
// that also covers blocks outside `blocks` stays on those.
BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffBlocks(const BlockList& blocks, const Player* owner,
                                                               const BlockStuffRemoveSource& source) {
  const auto goes = [&](const BlockStuffElement& element) { return !owner || element.IsOwner(*owner); };
  BlockStuffRemoveResultList results;
  for (BlockInfo* block : blocks) Collect(results, block->RemoveBlockStuffs(goes, source));
  // Done once after the loop, since one element may lie on several of these blocks.
  RemoveEmptyBlockStuffElements();
  return results;
}

BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffBlocks(const BlockList& blocks,
                                                               const BlockStuffRemoveSource& source) {
  return RemoveBlockStuffBlocks(blocks, nullptr, source);
}

BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffBlocks(const BlockList& blocks, const Player& owner,
                                                               uint32_t blockStuffID,
                                                               const BlockStuffRemoveSource& source) {
  BlockStuffRemoveResultList results;
  for (BlockInfo* block : blocks) {
    // Makes one lookup per block, so other elements on that block are not touched.
    Collect(results, block->RemoveBlockStuff(block->FindBlockStuffElement(owner, blockStuffID), source));
  }
  RemoveEmptyBlockStuffElements();
  return results;
}

BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffsAll(const BlockStuffRemoveSource& source) {
  // The callee takes its list by reference, so a copy is passed to keep removals from changing the
  // list it is walking.
  return RemoveBlockStuffSpecificElements(BlockStuffElementList(m_blockStuffElements), source);
}

// Removes the owner's elements with this ID from all their blocks and, if asked, gives the freed
// blocks a random property. The removal has to come first, because ChangeBlockToRandom asks
// CanChangeBlock, which should see the block without those elements.
BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffsWithID(const Player& owner, uint32_t blockStuffID,
                                                                bool isChangeBlockProperty,
                                                                const BlockStuffRemoveSource& source) {
  const auto results = RemoveBlockStuffSpecificElements(FindBlockStuffElementsWithID(owner, blockStuffID), source);
  if (!isChangeBlockProperty) return results;
  for (const auto& result : results) {
    // A block with a player in it keeps its property, and changedBlockPropID is left as it was.
    if (m_gameData->GetPlayerInBlock(result->targetBlockNumber, 0)) continue;
    // Stores 0 if the block could not be changed. The results are pointers, so this writes into
    // the objects the caller receives.
    result->changedBlockPropID = ChangeBlockToRandom(result->targetBlockNumber);
  }
  return results;
}

BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffOneElement(const BlockStuffElementPtr& element,
                                                                   const BlockStuffRemoveSource& source) {
  return RemoveBlockStuffSpecificElements({element}, source);
}

BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffSpecificElements(const BlockStuffElementList& elements,
                                                                         const BlockStuffRemoveSource& source) {
  BlockStuffRemoveResultList results;
  for (const auto& element : elements) {
    // Walks a copy of the element's blocks, because RemoveBlockStuff may shorten the element's own
    // list during the loop.
    for (BlockInfo* block : BlockList(element->blockInfos()))
      Collect(results, block->RemoveBlockStuff(element, source));
  }
  RemoveEmptyBlockStuffElements();
  return results;
}

// Clears one block and then the Soul elements of other owners wherever they lie on the board, not
// just on that block.
BlockStuffRemoveResultList MapDataFile::RemoveBlockStuffsForDebuffOff(const Player& target, uint32_t blockNumber,
                                                                      bool isRemoveMyBSInBlock,
                                                                      const BlockStuffRemoveSource& source) {
  // Null lifts the owner filter in RemoveBlockStuffBlocks, so the target's own objects go as well.
  const Player* owner = isRemoveMyBSInBlock ? nullptr : target.GetEnemyPlayer();
  BlockStuffRemoveResultList results = RemoveBlockStuffBlocks(FindBlocks({blockNumber}), owner, source);
  // Searched after the block was cleared, so an element that has just lost its last block is not
  // found again.
  const BlockStuffElementList souls = FindBlockStuffElements([&](const BlockStuffElement& element) {
    return element.actionType() == tables::StuffAction::Soul && !element.IsOwner(target);
  });
  Collect(results, RemoveBlockStuffSpecificElements(souls, source));
  return results;
}

// Returns a list of its own in the order of installation, so a caller may remove elements while
// going through it.
BlockStuffElementList MapDataFile::FindBlockStuffElements(const BlockStuffPredicate& predicate) const {
  return FindAll(m_blockStuffElements, predicate);
}

BlockStuffElementList MapDataFile::FindBlockStuffElementsWithPlayer(const Player& owner) const {
  return FindBlockStuffElements([&](const BlockStuffElement& element) { return element.IsOwner(owner); });
}

BlockStuffElementList MapDataFile::FindBlockStuffElementsWithID(const Player& owner, uint32_t blockStuffID) const {
  return FindBlockStuffElements(
      [&](const BlockStuffElement& element) { return element.IsOwner(owner) && element.ID() == blockStuffID; });
}

BlockStuffElementList MapDataFile::FindBlockStuffElementsWithType(tables::StuffAction type) const {
  return FindBlockStuffElements([&](const BlockStuffElement& element) { return element.actionType() == type; });
}

BlockStuffElementList MapDataFile::FindBlockStuffElementsWithType(const Player& owner, tables::StuffAction type) const {
  return FindBlockStuffElements(
      [&](const BlockStuffElement& element) { return element.IsOwner(owner) && element.actionType() == type; });
}

BlockList MapDataFile::FindBlocksContainBlockStuffsAll(const Player& owner) const {
  return BlocksCoveredBy(FindBlockStuffElementsWithPlayer(owner));
}

BlockList MapDataFile::FindBlocksContainBlockStuffsAll(const Player& owner, uint32_t blockStuffID) const {
  return BlocksCoveredBy(FindBlockStuffElementsWithID(owner, blockStuffID));
}

// Counts elements, not blocks: one element lying on three blocks counts as 1.
int MapDataFile::GetNumBlockStuffElements(const Player& owner, uint32_t blockStuffID) const {
  return Count(FindBlockStuffElementsWithID(owner, blockStuffID));
}

// Counts the blocks on the side of `block` that hold this object, leaving out corners. The result
// is -1 if there is no side to look at, which includes `block` being a corner, or if the ID is 0.
// A result of 0 means that the side exists but holds none.
int MapDataFile::GetNumBlockStuffBlocksInEdge(const Player& owner, const BlockInfo& block,
                                              uint32_t blockStuffID) const {
  const BlockList side = FindBlocks(GetBlockNumbersCurrentEdge(block.firstBlockNum(), VertexSrcCondition::NoContain,
                                                               VertexDestCondition::ContainEdgeOnly));
  if (side.empty() || blockStuffID == 0) return -1;
  return Count(Filter(side, [&](const BlockInfo* other) { return other->IsInstalledBlockStuff(owner, blockStuffID); }));
}

// Calls `hook` on the elements in order of installation and joins what it returns, be it a single
// result or a list. Since the loop walks a copy, an element that an earlier hook removed still
// gets its own call, and one installed by a hook has to wait for the next event.
template <class List, class Hook>
List MapDataFile::RunHook(Hook hook) {
  List results;
  // A copy, because an object may take itself and others off the board.
  for (const auto& element : BlockStuffElementList(m_blockStuffElements)) {
    // Checked before each element, so a hook that ends the game is the last to run. Results
    // gathered up to then are still returned.
    if (m_gameData->DidGameEnd()) break;
    Collect(results, hook(*element));
  }
  return results;
}

BlockStuffApplyResultList MapDataFile::EventBSApply_RollDice(Player& player, int diceNumber, int& totalMoveCount) {
  return RunHook<BlockStuffApplyResultList>([&](BlockStuffElement& element) {
    // The player's own elements do not react to the roll. The others share one totalMoveCount, so
    // a hook that changes it affects what later ones work with.
    return element.IsOwner(player) ? nullptr : element.OnRollDiceApply(player, diceNumber, totalMoveCount);
  });
}

// Has no filter on owner or block, so the element's hook must itself decide whether this player
// and destination concern it.
BlockStuffApplyResultList MapDataFile::EventBSApply_MoveDone(Player& player, uint32_t destBlockNumber) {
  return RunHook<BlockStuffApplyResultList>(
      [&](BlockStuffElement& element) { return element.OnMoveDoneApply(player, destBlockNumber); });
}

BlockStuffApplyResultList MapDataFile::EventBSApply_BasicBlockEffect(Player& blockUser, uint32_t blockNumber) {
  return RunHook<BlockStuffApplyResultList>([&](BlockStuffElement& element) {
    // Just the elements lying on the block in question are asked.
    return element.IsBlockContains(blockNumber) ? element.OnBasicBlockEffectApply(blockUser, blockNumber) : nullptr;
  });
}

BlockStuffApplyResultList MapDataFile::EventBSApply_TurnEnd(Player& player) {
  return RunHook<BlockStuffApplyResultList>([&](BlockStuffElement& element) { return element.OnTurnEndApply(player); });
}

BlockStuffAttackResultList MapDataFile::EventBSAttack_Attack(const Player& owner, Player& target,
                                                             uint32_t blockStuffID) {
  BlockStuffAttackResultList results;
  // The search returns a separate list, so an attack that takes elements off the board does not
  // disturb this loop.
  for (const auto& element : FindBlockStuffElementsWithID(owner, blockStuffID)) {
    Collect(results, element->OnAttackFromBlockStuff(target));
  }
  return results;
}

BlockStuffRemoveResultList MapDataFile::EventBSRemove_TurnStart(Player& player) {
  return RunHook<BlockStuffRemoveResultList>(
      [&](BlockStuffElement& element) { return element.OnTurnStartRemove(player); });
}

BlockStuffRemoveResultList MapDataFile::EventBSRemove_MoveDone(Player& player, uint32_t destBlockNumber,
                                                               const RollDiceMoveDoneElement* diceMove) {
  return RunHook<BlockStuffRemoveResultList>(
      [&](BlockStuffElement& element) { return element.OnMoveDoneRemove(player, destBlockNumber, diceMove); });
}

// Complements the sparing in InstallBlockStuffElement: an immune player arriving on a block clears
// it of other owners' objects with the same canChangeBlockIfInstalled flag. Other objects on the
// block stay.
BlockStuffRemoveResultList MapDataFile::EventBSRemove_MoveDoneWithImmuneDebuff(Player& player,
                                                                               uint32_t destBlockNumber) {
  BlockInfo* block = FindBlock(destBlockNumber);
  if (!block || !IsImmuneToDebuffs(player)) return {};
  const auto results = block->RemoveBlockStuffs(
      [&](const BlockStuffElement& element) {
        return !element.IsOwner(player) && element.tableData->canChangeBlockIfInstalled;
      },
      {&player, BlockStuffRemoveSrcType::MoveDoneWithImmuneDebuff});
  RemoveEmptyBlockStuffElements();
  return results;
}

BlockStuffRemoveResultList MapDataFile::EventBSRemove_MoveToPrison(Player& playerToPrison) {
  return RunHook<BlockStuffRemoveResultList>(
      [&](BlockStuffElement& element) { return element.OnMoveToPrisonRemove(playerToPrison); });
}

BlockStuffRemoveResultList MapDataFile::EventBSRemove_TurnEnd(Player& player) {
  return RunHook<BlockStuffRemoveResultList>(
      [&](BlockStuffElement& element) { return element.OnTurnEndRemove(player); });
}

BlockStuffRemoveResultList MapDataFile::EventBSRemove_SessionEnd(Player& player) {
  return RunHook<BlockStuffRemoveResultList>(
      [&](BlockStuffElement& element) { return element.OnSessionEndRemove(player); });
}

BlockStuffModifyResultList MapDataFile::ModifyBlockStuffDataAtChangeSkillLevel(
    Player& skillOwner, const tables::SkillPropTuple& installTuple, const SkillInfo& changedSkill) {
  return RunHook<BlockStuffModifyResultList>([&](BlockStuffElement& element) {
    // Two conditions must hold: the element belongs to the skill's owner, and its table data names
    // the changed skill as one it levels up with.
    const bool follows =
        element.IsOwner(skillOwner) && element.tableData->IsContainSkillIDForLevelUp(changedSkill.id());
    return follows ? element.OnPlayerChangeSkillLevelModify(installTuple, changedSkill) : nullptr;
  });
}

BlockStuffModifyResultList MapDataFile::ModifyBlockStuffDataAtLevelUp(Player& levelUpPlayer) {
  return RunHook<BlockStuffModifyResultList>([&](BlockStuffElement& element) {
    return element.IsOwner(levelUpPlayer) ? element.OnPlayerLevelUpModify() : nullptr;
  });
}

}  // namespace orvane::rules
