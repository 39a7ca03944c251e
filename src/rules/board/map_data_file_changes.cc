/*
 * Gives blocks of the board a new property, shifts their level, and blesses or captures them. A
 * property change ends in BlockInfo::RefreshBlockProp, whose result decides whether the block
 * counts as changed. ChangeBlocks, ChangeBlocksRandomLevel and ShiftLevels differ mainly in the
 * callback they hand to Refresh, which asks it for a property block by block. Random changes
 * without a given type take their property from DequeBlockProperty instead.
 */
#include "core/lists.h"
#include "rules/board/draw_in_order.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

constexpr uint32_t kMaxBlockLevel = 3;

// `except` is compared with the first number of the block, so listing another number of the same
// block does not exempt it.
bool MayChange(const BlockInfo& block, const BlockNumbers& except) {
  return block.CanChangeBlock(true) && !Contains(except, block.firstBlockNum());
}

// With levels 1 and 3 in the table, a request for level 2 gives level 1. The search starts above
// 0, so a property of level 0 is never picked, and the result is null when nothing fits.
const tables::BlockProperty* HighestPropertyUpTo(const tables::BlockPropertyTable& table, tables::BlockType type,
                                                 uint32_t level) {
  const tables::BlockProperty* best = nullptr;
  for (const tables::BlockProperty* prop : table.FindPropertiesByType(type)) {
    if (prop->level <= level && prop->level > (best ? best->level : 0)) best = prop;
  }
  return best;
}

}  // namespace

bool MapDataFile::ChangeBlockTo(uint32_t blockNumber, uint32_t blockPropertyId) {
  BlockInfo* block = FindBlock(blockNumber);
  return block && block->CanChangeBlock(true) &&
         block->RefreshBlockProp(properties().FindPropertyByID(blockPropertyId), *m_gameData);
}

bool MapDataFile::ChangeBlockTo(uint32_t blockNumber, tables::BlockType type, uint32_t level) {
  const tables::BlockProperty* prop = properties().FindPropertyByTypeAndLevel(type, level);
  return prop && ChangeBlockTo(blockNumber, prop->id);
}

uint32_t MapDataFile::ChangeBlockToRandom(uint32_t blockNumber) {
  BlockInfo* block = FindBlock(blockNumber);
  // Tested before DequeBlockProperty is called, so a block that cannot change uses up no property.
  // Zero means that nothing changed.
  if (!block || !block->CanChangeBlock(true)) return 0;
  return block->RefreshBlockProp(DequeBlockProperty(), *m_gameData) ? block->blockProp->id : 0;
}

BlockNumbers MapDataFile::ChangeBlocksToRandom(const BlockNumbers& numbers) {
  BlockNumbers changed;
  for (BlockInfo* block : FindBlocks(numbers)) {
    // One property is taken per block found, and a block is listed if its refresh succeeded.
    if (block->RefreshBlockProp(DequeBlockProperty(), *m_gameData)) changed.push_back(block->firstBlockNum());
  }
  return changed;
}

void MapDataFile::ChangeAllBlocks() {
  for (BlockInfo& block : blockList) {
    // Skipped blocks take nothing from DequeBlockProperty, because the tests come before that
    // call.
    if (block.IsFixedBlockType() || IsAnyPlayerInBlock(block) || !block.CanChangeBlock(false)) continue;
    block.RefreshBlockProp(DequeBlockProperty(), *m_gameData);
  }
}

void MapDataFile::ChangeAllBlocks(tables::BlockType type, uint32_t level, const BlockNumbers& except) {
  ChangeBlocks(GetAllBlocksInMap(), type, level, except);
}

// Lays the given properties round the board in list order, beginning at the start block and
// repeating the list when it runs out.
void MapDataFile::ChangeAllBlocks(uint32_t startBlockNumber, const std::vector<uint32_t>& blockPropertyIds,
                                  const BlockNumbers& except) {
  PropertyList layout;
  for (const uint32_t id : blockPropertyIds) {
    // An unknown id is dropped, not left as a gap, so the properties behind it move up one place.
    if (const tables::BlockProperty* prop = properties().FindPropertyByID(id)) layout.push_back(prop);
  }
  const BlockInfo* start = FindBlock(startBlockNumber);
  // The start must be the first number of its block. An empty layout has to stop here too, since
  // its size is a divisor below.
  if (layout.empty() || !start || start->firstBlockNum() != startBlockNumber) return;

  // The subtraction holds only while FindBlock returns a pointer into blockList itself.
  const auto startIndex = static_cast<size_t>(start - blockList.data());
  size_t laid = 0;
  for (size_t i = 0; i < blockList.size(); ++i) {
    BlockInfo& block = blockList[(startIndex + i) % blockList.size()];
    if (!block.CanChangeBlock(false)) continue;
    // A block failing the test above uses no place in the layout, but one refused here does. With
    // layout A, B and three blocks of which the second is in `except`, the first gets A, the
    // second keeps its property in place of B, and the third gets A again.
    if (MayChange(block, except)) block.RefreshBlockProp(layout[laid % layout.size()], *m_gameData);
    ++laid;
  }
}

BlockNumbers MapDataFile::ChangeBlocks(const BlockList& blocks, tables::BlockType type, uint32_t level,
                                       const BlockNumbers& except) {
  // Looked up once for the whole list. If it is null, the callback offers null for each block.
  const tables::BlockProperty* prop = HighestPropertyUpTo(properties(), type, level);
  return Refresh(blocks, [&](const BlockInfo& block) { return MayChange(block, except) ? prop : nullptr; });
}

BlockNumbers MapDataFile::ChangeBlocksWithPredicate(const BlockPredicate& predicate, tables::BlockType type,
                                                    uint32_t level, const BlockNumbers& except) {
  const BlockList blocks = Filter(GetAllBlocksInMap(), [&](const BlockInfo* block) { return predicate(*block); });
  return ChangeBlocks(blocks, type, level, except);
}

BlockNumbers MapDataFile::ChangeBlocksRandomLevel(const BlockList& blocks, tables::BlockType type,
                                                  const BlockNumbers& except) {
  if (properties().FindPropertiesByType(type).empty()) return {};
  return Refresh(blocks, [&](const BlockInfo& block) -> const tables::BlockProperty* {
    // Comes before the random draw, so blocks that may not change use up no random number.
    if (!MayChange(block, except)) return nullptr;
    const auto level = static_cast<uint32_t>(m_gameData->GetRandomNumber(0, kMaxBlockLevel) + 1);
    return properties().FindPropertyByTypeAndLevel(type, level);
  });
}

BlockNumbers MapDataFile::LevelUpBlocksWithType(const BlockList& blocks, tables::BlockType type) {
  return ShiftLevels(blocks, +1, [&](const BlockInfo& block) { return block.Is(type); });
}

BlockNumbers MapDataFile::LevelUpAllBlocksWithType(tables::BlockType type) {
  return LevelUpBlocksWithType(GetAllBlocksInMap(), type);
}

BlockNumbers MapDataFile::LevelUpAllBlocksWithExceptType(const std::vector<tables::BlockType>& exceptTypes) {
  return ShiftLevels(GetAllBlocksInMap(), +1, [&](const BlockInfo& block) {
    return !Contains(exceptTypes, block.blockProp->block) && !IsAnyPlayerInBlock(block);
  });
}

BlockNumbers MapDataFile::LevelDownAllBlocksWithType(tables::BlockType type) {
  return ShiftLevels(GetAllBlocksInMap(), -1, [&](const BlockInfo& block) { return block.Is(type); });
}

// A level is not a type, so objects that hold a block's type do not hold its level.
BlockNumbers MapDataFile::ShiftLevels(const BlockList& blocks, int step, const BlockPredicate& predicate) {
  return Refresh(blocks, [&](const BlockInfo& block) -> const tables::BlockProperty* {
    const uint32_t level = block.blockProp->level;
    // For a step of -1 the unsigned sum wraps round to level - 1, but level 0 becomes the largest
    // uint32_t.
    const uint32_t shifted = level + static_cast<uint32_t>(step);
    // Taking the larger of the two refuses 3 going up to 4, the wrapped value from level 0, and a
    // block already above the limit that would step down into it.
    if (std::max(level, shifted) > kMaxBlockLevel || !predicate(block)) return nullptr;
    return properties().FindPropertyByTypeAndLevel(block.blockProp->block, shifted);
  });
}

// The callback runs right before its own block is refreshed, so it sees the changes made to
// earlier blocks in the list.
BlockNumbers MapDataFile::Refresh(const BlockList& blocks, const PropertyChoice& choose) {
  BlockNumbers changed;
  for (BlockInfo* block : blocks) {
    if (block->RefreshBlockProp(choose(*block), *m_gameData)) changed.push_back(block->firstBlockNum());
  }
  return changed;
}

BlockOptChangeResultList MapDataFile::BlessRandomBlocks(int count, uint32_t playerNumber) {
  using enum tables::BlockType;
  const BlockList candidates = FindBlocksWithPredicate([&](const BlockInfo& block) {
    // A block blessed by another player stays a candidate; one already blessed by this player does
    // not.
    return (block.Is(Attack) || block.Is(AddHP) || block.Is(Trap)) && block.blessedPlayerNumber != playerNumber;
  });
  return BlessBlocks(DrawAtMost(candidates, count, *m_gameData), playerNumber);
}

BlockOptChangeResultList MapDataFile::BlessBlocks(const BlockList& blocks, uint32_t playerNumber) {
  BlockOptChangeResultList results;
  for (BlockInfo* block : blocks) results.push_back(block->BlessBlock(playerNumber));
  return results;
}

BlockList MapDataFile::CancelBlessBlocksAll(const Player& player) {
  // Gathered in full before the first cancel, so cancelling cannot affect which blocks are matched
  // and returned.
  const BlockList blessed = Filter(
      GetAllBlocksInMap(), [&](const BlockInfo* block) { return block->blessedPlayerNumber == player.PlayerNumber; });
  for (BlockInfo* block : blessed) block->CancelBlessBlock();
  return blessed;
}

BlockOptChangeResultList MapDataFile::CaptureBlocks(const BlockList& blocks, uint32_t playerNumber) {
  // One result is stored per block, in the order of `blocks`, so the two lists can be matched by
  // index.
  BlockOptChangeResultList results;
  for (BlockInfo* block : blocks) results.push_back(block->CaptureBlock(playerNumber));
  return results;
}

}  // namespace orvane::rules
