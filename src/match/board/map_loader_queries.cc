/*
 * Finds blocks by number, type or condition, works out walks round the ring, and chooses targets
 * for an AI player. Two sources serve the lookups: the records in m_mapData, and the live blocks
 * in m_gameBlocks, keyed by block number. Numbers run from 1 to maxBlockNumber() and wrap at both
 * ends. The random and AI choices narrow lists made by FindBlocksWithPredicate or
 * FindBlocksWithBlockNumbers, while the move methods build on GetBlockNums, which takes its steps
 * from MoveOneStepBlock.
 */
#include "client/toolbox/random_picks.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"

namespace orvane::match {
namespace {

/// A walk whose end is not on the ring stops here.
constexpr size_t kLongestWalk = 51;
constexpr uint32_t kTopBlockLevel = 3;

// An empty condition lets every block through, so callers may pass null for no filter.
bool Passes(const GameBlockPredicate& condition, GameBlock* block) { return !condition || condition(block); }

}  // namespace

GameBlock* MapLoader::FindBlock(uint32_t blockNumber) const { return ValueOr(m_gameBlocks, blockNumber).Get(); }

GameBlock* MapLoader::FindBlockWithMinMax(int blockNumber) const {
  // Wraps once only, so the input may be at most one lap off. On 24 blocks 0 gives 24, -1 gives 23
  // and 25 gives 1.
  const auto max = static_cast<int>(maxBlockNumber());
  if (blockNumber < 1) return FindBlock(static_cast<uint32_t>(blockNumber + max));
  return FindBlock(static_cast<uint32_t>(blockNumber > max ? blockNumber - max : blockNumber));
}

GameBlock* MapLoader::FindBlock(tables::BlockType blockType, const rules::BlockPredicate& predicate) const {
  if (!m_mapData) return nullptr;
  // The type is tested first, so the predicate only sees records of that type. The first match in
  // list order wins.
  const rules::BlockInfo* record = FindIf(m_mapData->blockList, [&](const rules::BlockInfo& each) {
    return each.blockType == blockType && predicate(each);
  });
  return record ? FindBlock(record->firstBlockNum()) : nullptr;
}

GameBlocks MapLoader::FindBlocksWithBlockNumbers(const rules::BlockNumbers& blockNums) const {
  GameBlocks blocks;
  for (const uint32_t number : blockNums) {
    GameBlock* block = FindBlock(number);
    // Keeps the order of the numbers and drops unknown and repeated ones, so callers can act on
    // each block without doing it twice.
    if (block && !Contains(blocks, block)) blocks.push_back(block);
  }
  return blocks;
}

GameBlocks MapLoader::FindBlocksWithPredicate(const GameBlockPredicate& predicate) const {
  GameBlocks blocks;
  for (const auto& [number, block] : m_gameBlocks) {
    if (block && Passes(predicate, block.Get())) blocks.push_back(block.Get());
  }
  return blocks;
}

rules::BlockNumbers MapLoader::ConvertBlocksToBlockNums(const GameBlocks& blocks) {
  rules::BlockNumbers numbers;
  for (const GameBlock* block : blocks) {
    if (block) numbers.push_back(block->number());
  }
  return numbers;
}

BlockStuffInfoPtr MapLoader::FindBlockStuffInfo(uint32_t blockNumber, uint32_t groupID) const {
  const GameBlock* block = FindBlock(blockNumber);
  return block ? block->FindBlockStuffInfo(groupID) : nullptr;
}

GameBlock* MapLoader::FindBaseCamp(uint32_t playerNumber) const {
  return FindBlock(tables::BlockType::BaseCamp,
                   [&](const rules::BlockInfo& camp) { return camp.baseCampOwnerNum == playerNumber; });
}

GameBlocks MapLoader::GetBlocks(tables::BlockType blockType) const {
  return FindBlocksWithPredicate([&](const GameBlock* block) { return block->Is(blockType); });
}

GameBlock* MapLoader::Neighbour(uint32_t blockNumber, int step) const {
  const GameBlocks ring = gameBlockList();
  const int index = IndexOf(ring, FindBlock(blockNumber));
  // Adding the count keeps a step back from going negative: from index 0 of 24, step -1 gives 23.
  // This holds for steps back of up to one lap. An unknown block returns before the division.
  return index < 0 ? nullptr : ValueAt(ring, (index + step + Count(ring)) % Count(ring));
}

GameBlocks MapLoader::BlocksExcept(const GameBlockPredicate& condition, const rules::BlockNumbers& exceptBlocks) const {
  return FindBlocksWithPredicate(
      [&](GameBlock* block) { return !Contains(exceptBlocks, block->number()) && Passes(condition, block); });
}

GameBlock* MapLoader::GetRandomBlockWithSpecificBlocks(const GameBlockPredicate& condition,
                                                       const rules::BlockNumbers& specificBlocks) const {
  return RandomPick(
      Filter(FindBlocksWithBlockNumbers(specificBlocks), [&](GameBlock* block) { return Passes(condition, block); }));
}

GameBlock* MapLoader::GetRandomBlockWithExceptBlocks(const GameBlockPredicate& condition,
                                                     const rules::BlockNumbers& exceptBlocks) const {
  return RandomPick(BlocksExcept(condition, exceptBlocks));
}

GameBlock* MapLoader::GetBlockWithTypeForAiFromMagic(GamePlayer* aiPlayer, const tables::MagicData* magicData,
                                                     const rules::BlockNumbers& exceptBlocks) const {
  GamePlayer* enemy = FirstOrDefault(m_avatars, [&](const Ref<GamePlayer>& each) { return each != aiPlayer; }).Get();
  if (magicData->magic == tables::MagicType::Blink) return ChooseBlinkTarget(*aiPlayer, *enemy, exceptBlocks);

  GameBlock* target = nullptr;
  const tables::BlockType kind = tables::GetBlockTypeWithMagicType(magicData->magic, AppRandom());
  if (kind == tables::BlockType::Basic) {
    target = FindBlock(enemy->player->BlockNumber);
    // An excluded block or the enemy's own camp is dropped here, which leads to the random choice
    // at the end.
    if (target && (Contains(exceptBlocks, target->number()) || target->IsBasecampOfPlayer(enemy))) target = nullptr;
  } else if (kind == tables::BlockType::MonsterNest || kind == tables::BlockType::Trap) {
    target = RandomPick(StrongestBlocks(kind, exceptBlocks));
  }
  return target ? target : GetRandomBlockWithExceptBlocks(nullptr, exceptBlocks);
}

GameBlocks MapLoader::StrongestBlocks(tables::BlockType kind, const rules::BlockNumbers& exceptBlocks) const {
  GameBlocks blocks;
  // Goes down from level 3 to 1 and stops at the first level with a match: with nests of levels 1
  // and 2, only those of level 2 are returned.
  for (uint32_t level = kTopBlockLevel; level > 0 && blocks.empty(); --level) {
    blocks = BlocksExcept(
        [&](const GameBlock* block) { return block->Is(kind) && block->BlockInfo()->blockProp->level == level; },
        exceptBlocks);
  }
  return blocks;
}

GameBlock* MapLoader::ChooseBlinkTarget(GamePlayer& aiPlayer, GamePlayer& enemy,
                                        const rules::BlockNumbers& exceptBlocks) const {
  const rules::BlockNumbers side =
      m_mapData->GetBlockNumbersCurrentEdge(aiPlayer.player->BlockNumber, rules::VertexSrcCondition::ContainFrontEdge,
                                            rules::VertexDestCondition::ContainAllVertex);
  const GameBlocks open =
      BlocksExcept([&](const GameBlock* block) { return Contains(side, block->number()); }, exceptBlocks);
  const GameBlocks safe = Filter(open, [&](const GameBlock* block) {
    return !block->IsBasecampOfPlayer(&enemy) && !block->Is(tables::BlockType::Trap);
  });
  const GameBlocks good = Filter(safe, [&](const GameBlock* block) {
    return block->IsBasecampOfPlayer(&aiPlayer) || block->number() == enemy.player->BlockNumber ||
           block->Is(tables::BlockType::Attack);
  });
  // Each list is a narrower cut of the one before, and the narrowest that isn't empty is used.
  // Open blocks 8, a trap, 9, plain, and 10, an attack block, give 10; without 10 the answer is 9,
  // and with 8 alone it is 8.
  if (!good.empty()) return RandomPick(good);
  return RandomPick(safe.empty() ? open : safe);
}

uint32_t MapLoader::MoveOneStepBlock(uint32_t blockNumber, bool positiveMove) const {
  // Signed and wider, so that a step back from 1 can reach 0 and wrap to the top. On 24 blocks 1
  // goes back to 24, and 24 goes on to 1.
  const int64_t max = maxBlockNumber();
  const int64_t next = static_cast<int64_t>(blockNumber) + (positiveMove ? 1 : -1);
  if (next <= 0) return static_cast<uint32_t>(max + next);
  return static_cast<uint32_t>(next <= max ? next : next - max);
}

rules::BlockNumbers MapLoader::GetBlockNums(uint32_t prevBlockNumber, uint32_t endBlockNumber,
                                            bool positiveMove) const {
  rules::BlockNumbers walk;
  if (maxBlockNumber() == 0) return walk;
  uint32_t number = prevBlockNumber;
  // Steps before it tests, so the start is left out and the end is included: 22 to 2 on 24 blocks
  // gives 23, 24, 1, 2. With start and end the same, the walk is a full lap of 24.
  do {
    number = MoveOneStepBlock(number, positiveMove);
    walk.push_back(number);
  } while (number != endBlockNumber && walk.size() < kLongestWalk);
  return walk;
}

int MapLoader::GetMoveBlockCount(uint32_t prevBlockNumber, uint32_t endBlockNumber, bool positiveMove) const {
  return Count(GetBlockNums(prevBlockNumber, endBlockNumber, positiveMove));
}

GameBlocks MapLoader::GetBetweenBlocks(uint32_t prevBlockNumber, uint32_t endBlockNumber, bool positiveMove) const {
  GameBlocks blocks;
  for (const uint32_t number : GetBlockNums(prevBlockNumber, endBlockNumber, positiveMove)) {
    if (GameBlock* block = FindBlock(number)) blocks.push_back(block);
  }
  return blocks;
}

std::vector<MoveLeg> MapLoader::GetLightMoveProcessList(uint32_t prevBlockNumber, uint32_t endBlockNumber,
                                                        float totalDuration, bool positiveMove) const {
  std::vector<MoveLeg> legs;
  if (totalDuration <= 0) return legs;
  const rules::BlockNumbers walk = GetBlockNums(prevBlockNumber, endBlockNumber, positiveMove);
  float pending = 0;
  for (const uint32_t number : walk) {
    const GameBlock* block = FindBlock(number);
    if (!block) break;
    // Every step has an equal share of the time, saved up until a portal or the end closes a leg.
    // Four steps in 2 seconds with a portal on the second give two legs of 1 second each.
    pending += totalDuration / static_cast<float>(walk.size());
    if (block->isBlockBasePortal() || number == endBlockNumber)
      legs.push_back({block->GetTopPos(), std::exchange(pending, 0)});
  }
  return legs;
}

}  // namespace orvane::match
