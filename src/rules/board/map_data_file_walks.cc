/*
 * Does the arithmetic of the ring of blocks: steps, paths, passing, ranges, sides and distances.
 * Block numbers start at 1, and 0 stands for no block. Most walks rest on GetNextBlockNumber,
 * ranges and sides on GetContinuousBlockNumbers, and passing on GetBlockDistance, where a positive
 * value means forwards and a negative one backwards. The sides come from cutting the ring into
 * four equal lengths with a corner at the start of each. The examples below assume a ring of 40
 * blocks, so sides of length 10.
 */
#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

constexpr int kSideCount = 4;
// Caps a path in GetBetweenBlocks, so its loop ends even if the end is not reached in time.
constexpr size_t kMaxWalkLength = 50;

/// How many steps forwards lead from `start` to `dest` on a ring of `size` blocks.
int StepsAhead(uint32_t start, uint32_t dest, int size) {
  // The remainder is negative when `dest` lies behind `start`, hence the added size. From 38 to 2,
  // -36 becomes 4. `size` must not be 0.
  return static_cast<int>(((int64_t{dest} - start) % size + size) % size);
}

}  // namespace

uint32_t MapDataFile::GetNextBlockNumber(uint32_t current, int moveBlockCount) const {
  if (!IsValidBlockNumber(current)) return 0;
  const int64_t size = maxBlockNumber();
  // Works from zero and adds one lap so that steps backwards can wrap: from 3 by -5 it is 37,
  // which gives block 38. Forward moves may span several laps, but a backward move that is still
  // negative after that one lap gives 0.
  const int64_t position = int64_t{current} - 1 + moveBlockCount + size;
  return position < 0 ? 0 : static_cast<uint32_t>(position % size + 1);
}

// From 39 forwards to 2 with both ends included, the path is 39, 40, 1, 2.
BlockNumbers MapDataFile::GetBetweenBlocks(uint32_t start, uint32_t end, bool positiveMove,
                                           const PathOptions& options) const {
  if (!IsValidBlockNumber(start) || !IsValidBlockNumber(end)) return {};
  // Without laps to walk, the path is the single block itself, listed once even if both ends are
  // wanted.
  if (start == end && options.loopCount < 1) {
    return options.includeStart || options.includeEnd ? BlockNumbers{start} : BlockNumbers{};
  }

  BlockNumbers path;
  if (options.includeStart) path.push_back(start);
  int laps = 0;
  for (uint32_t number = start; path.size() < kMaxWalkLength;) {
    number = GetNextBlockNumber(number, positiveMove ? 1 : -1);
    // Arrivals at `end` are counted, and the first loopCount of them are walked through as
    // ordinary blocks. With start and end apart and loopCount 1, the walk stops at the second
    // arrival.
    if (number == end && laps++ >= options.loopCount) {
      if (options.includeEnd) path.push_back(end);
      break;
    }
    path.push_back(number);
  }
  return path;
}

bool MapDataFile::DoPassBlockNumber(uint32_t current, int moveBlockCount, bool exceptDestBlock,
                                    uint32_t blockNumber) const {
  if (!IsValidBlockNumber(blockNumber)) return false;
  const uint32_t start = IsValidBlockNumber(current) ? current : 1;
  const int distance = std::abs(GetBlockDistance(start, blockNumber, moveBlockCount > 0));
  // A distance of 0 means the move begins on the block, which is then passed only by coming round
  // a full lap.
  const int64_t stepsNeeded = distance == 0 ? Count(m_ring) : distance;
  // From 38 by 4, block 2 is 4 steps away and counts as passed. With exceptDestBlock just 3 steps
  // count, so landing on it is not enough.
  return stepsNeeded <= std::abs(int64_t{moveBlockCount}) - (exceptDestBlock ? 1 : 0);
}

BaseCampPassType MapDataFile::DoPassBaseCamp(uint32_t current, uint32_t dest, int moveBlockCount,
                                             uint32_t playerNumber) const {
  const BlockInfo* camp = FindBaseCampBlock(playerNumber);
  if (!camp || !DoPassBlockNumber(current, moveBlockCount, false, camp->firstBlockNum())) {
    return BaseCampPassType::NotPass;
  }
  // `dest` is taken as given and not worked out from moveBlockCount, so the caller must pass
  // values that agree.
  return dest == camp->firstBlockNum() ? BaseCampPassType::ArriveBase : BaseCampPassType::PassBase;
}

bool MapDataFile::DoPassEnemyPlayer(uint32_t myPlayerNumber, uint32_t current, int moveBlockCount) const {
  const Player* enemy = m_gameData->FindEnemyPlayer(myPlayerNumber);
  if (!enemy || enemy->BlockNumber == 0 || moveBlockCount == 0) return false;
  // Starting on the enemy's block counts at once, which DoPassBlockNumber would accept only after
  // more than a full lap. Landing on the enemy does not count.
  return current == enemy->BlockNumber || DoPassBlockNumber(current, moveBlockCount, true, enemy->BlockNumber);
}

bool MapDataFile::DoPassEnemyPlayer(uint32_t myPlayerNumber, uint32_t firstMoveStartBlockNum,
                                    const MoveElement& leg) const {
  const Player* enemy = m_gameData->FindEnemyPlayer(myPlayerNumber);
  // For a move made of several legs. An enemy on the block where the whole move began does not
  // count, while one standing where a later leg starts does, through the test in the other
  // overload.
  return enemy && enemy->BlockNumber != firstMoveStartBlockNum &&
         DoPassEnemyPlayer(myPlayerNumber, leg.startBlockNumber, leg.moveCount);
}

uint32_t MapDataFile::GetPortalBlockNumberToMove(uint32_t portalBlockNumber) const {
  return m_mapPortalInfo.GetBlockNumberToMove(portalBlockNumber, *m_gameData);
}

// Collects numbers in order of offset, both ends included. If the offsets span more than the ring,
// a number can appear twice, as nothing here removes repeats.
BlockNumbers MapDataFile::GetContinuousBlockNumbers(uint32_t target, int firstOffset, int lastOffset,
                                                    const RangeFilter& filter) const {
  BlockNumbers numbers;
  for (int offset = firstOffset; offset <= lastOffset; ++offset) {
    if (offset == 0 && filter.exceptTarget) continue;
    const uint32_t number = GetNextBlockNumber(target, offset);
    if (VerifyBlockNumber(number, filter)) numbers.push_back(number);
  }
  return numbers;
}

BlockNumbers MapDataFile::GetBlockNumbersNearByRange(uint32_t target, int range, const RangeFilter& filter) const {
  return GetContinuousBlockNumbers(target, -range, range, filter);
}

BlockNumbers MapDataFile::GetBlockNumbersNearByTotal(uint32_t target, int count, const RangeFilter& filter) const {
  // Raises a count below 1 to 1, whereas GetBlockNumbersNearByStep returns nothing for it.
  return GetBlockNumbersNearByStep(target, std::max(count, 1), filter);
}

BlockNumbers MapDataFile::GetBlockNumbersNearByStep(uint32_t target, int count, const RangeFilter& filter) const {
  if (count < 1) return {};
  // For an even count the extra block lies in front: 4 gives offsets -1 to 2, and 5 gives -2 to 2.
  return GetContinuousBlockNumbers(target, -((count - 1) / 2), count / 2, filter);
}

BlockNumbers MapDataFile::GetBlockNumbersFront(uint32_t target, int count, const RangeFilter& filter) const {
  return GetContinuousBlockNumbers(target, 0, count - 1, filter);
}

BlockNumbers MapDataFile::GetBlockNumbersBack(uint32_t target, int count, const RangeFilter& filter) const {
  return GetContinuousBlockNumbers(target, -count, 0, filter);
}

bool MapDataFile::IsBlockInsideRange(uint32_t check, uint32_t rangeBase, int range, const RangeFilter& filter) const {
  // A range of 0 or less contains nothing, not even the base block.
  return range > 0 && Contains(GetBlockNumbersNearByRange(rangeBase, range, filter), check);
}

int MapDataFile::SideLength() const { return Count(m_ring) / kSideCount; }

// Sides are numbered 0 to 3, and -1 means none. A corner belongs to two sides, so `condition` must
// name the one in front or behind, otherwise it has no side. Corner 11 moves to 12 for the front
// and gives side 1, or to 10 for the back and gives side 0.
int MapDataFile::GetEdgeIndexWithBlockNumber(uint32_t src, VertexSrcCondition condition) const {
  const BlockInfo* block = FindBlock(src);
  if (!block || SideLength() == 0) return -1;
  if (block->isVertexPosition()) {
    const bool isFront = condition == VertexSrcCondition::ContainFrontEdge;
    if (!isFront && condition != VertexSrcCondition::ContainBackEdge) return -1;
    src = GetNextBlockNumber(src, isFront ? 1 : -1);
  }
  const auto [side, stepsFromCorner] = std::div(static_cast<int>(src) - 1, SideLength());
  // If the ring does not divide by four, the blocks left over would fall on a fifth side, which is
  // refused.
  return stepsFromCorner != 0 && side < kSideCount ? side : -1;
}

std::vector<int> MapDataFile::GetEdgeIndicesWithBlockNumber(uint32_t src, VertexSrcCondition condition) const {
  std::vector<int> sides{GetEdgeIndexWithBlockNumber(src, condition)};
  // A failed first lookup here usually means a corner, so both its sides are asked for, the back
  // one first. Corner 11 gives 0 and 1.
  if (condition == VertexSrcCondition::ContainAllEdge && sides.front() < 0) {
    sides = {GetEdgeIndexWithBlockNumber(src, VertexSrcCondition::ContainBackEdge),
             GetEdgeIndexWithBlockNumber(src, VertexSrcCondition::ContainFrontEdge)};
  }
  std::erase(sides, -1);
  return sides;
}

BlockNumbers MapDataFile::GetEdgeBlockNumbersWithIndex(int edgeIndex, VertexDestCondition condition) const {
  using enum VertexDestCondition;
  if (edgeIndex < 0 || edgeIndex >= kSideCount) return {};
  const bool withBack = condition == ContainBackVertex || condition == ContainAllVertex;
  const bool withFront = condition == ContainFrontVertex || condition == ContainAllVertex;
  // Side 1 starts at corner 11 and has 12 to 20 between its corners. The back vertex adds 11 and
  // the front vertex 21; for side 3 the front one wraps to 1.
  const auto corner = static_cast<uint32_t>(edgeIndex * SideLength() + 1);
  return GetContinuousBlockNumbers(corner, withBack ? 0 : 1, withFront ? SideLength() : SideLength() - 1);
}

BlockNumbers MapDataFile::GetBlockNumbersCurrentEdge(uint32_t src, VertexSrcCondition srcCondition,
                                                     VertexDestCondition destCondition) const {
  BlockNumbers numbers;
  for (const int side : GetEdgeIndicesWithBlockNumber(src, srcCondition)) {
    for (const uint32_t number : GetEdgeBlockNumbersWithIndex(side, destCondition)) {
      // Two neighbouring sides share a corner, which would otherwise be listed twice.
      if (!Contains(numbers, number)) numbers.push_back(number);
    }
  }
  return numbers;
}

BlockNumbers MapDataFile::GetBlockNumbersOppositeEdge(uint32_t src, VertexSrcCondition srcCondition,
                                                      VertexDestCondition destCondition) const {
  // Asks for a single side, so a corner with ContainAllEdge gives an empty list here, unlike in
  // GetBlockNumbersCurrentEdge.
  const int side = GetEdgeIndexWithBlockNumber(src, srcCondition);
  if (side < 0) return {};
  return GetEdgeBlockNumbersWithIndex((side + kSideCount / 2) % kSideCount, destCondition);
}

uint32_t MapDataFile::GetBlockNumberOppositeSide(uint32_t src) const {
  const int side = SideLength();
  if (!IsValidBlockNumber(src) || side == 0) return 0;
  const int stepsFromCorner = static_cast<int>(src - 1) % side;
  // Opposite sides run in opposite directions, so the distance shrinks by two per step from the
  // corner. Block 4 is 3 steps along and moves 24 to 28, straight across; corner 1 moves 20 to the
  // diagonal corner 21.
  return GetNextBlockNumber(src, stepsFromCorner == 0 ? 2 * side : 3 * side - 2 * stepsFromCorner);
}

int MapDataFile::GetShortBlockDistance(uint32_t start, uint32_t dest) const {
  if (m_ring.empty()) return 0;
  const int size = Count(m_ring);
  const int ahead = StepsAhead(start, dest, size);
  // Exactly half the ring counts as forwards: 20 stays 20, while 21 becomes -19.
  return ahead > size / 2 ? ahead - size : ahead;
}

int MapDataFile::GetBlockDistance(uint32_t start, uint32_t dest, bool isPositiveMove) const {
  if (start == dest || m_ring.empty()) return 0;
  const int size = Count(m_ring);
  // An invalid destination counts as a full lap away, not as 0, which would mean being there
  // already.
  if (!IsValidBlockNumber(dest)) return isPositiveMove ? size : -size;
  return isPositiveMove ? StepsAhead(start, dest, size) : -StepsAhead(dest, start, size);
}

int MapDataFile::GetBlockDistance(uint32_t start, uint32_t dest) const {
  const int forwards = GetBlockDistance(start, dest, true);
  const int backwards = GetBlockDistance(start, dest, false);
  // A tie goes forwards.
  return forwards <= -backwards ? forwards : backwards;
}

BlockInfo* MapDataFile::FindNearestBlockWithType(tables::BlockType type, const Player& player,
                                                 bool priorityFront) const {
  BlockInfo* nearest = nullptr;
  int nearestSteps = 0;
  for (BlockInfo* block : FindBlocksWithType(type)) {
    if (block->firstBlockNum() == player.BlockNumber) continue;
    const int distance = GetBlockDistance(player.BlockNumber, block->firstBlockNum());
    const int steps = std::abs(distance);
    // With priorityFront, a block in front replaces an equally near one behind. Otherwise the
    // first one found keeps its place.
    if (!nearest || steps < nearestSteps || (steps == nearestSteps && priorityFront && distance > 0)) {
      nearest = block;
      nearestSteps = steps;
    }
  }
  return nearest;
}

BlockInfo* MapDataFile::FindNearestMonsterBlock(const Player& player, bool priorityFront) const {
  return FindNearestBlockWithType(tables::BlockType::MonsterNest, player, priorityFront);
}

BlockInfo* MapDataFile::FindNearestAttackBlock(const Player& player, bool priorityFront) const {
  return FindNearestBlockWithType(tables::BlockType::Attack, player, priorityFront);
}

}  // namespace orvane::rules
