/*
 * Sets up the board of a match and answers look-ups on it. Initialize builds m_ring, which maps
 * each number to its block, then deals properties, collects the portals and tells the players
 * their camps. Properties come from a queue that is refilled with the map's next block set when it
 * runs out. Look-ups by number, type or predicate go through m_ring and find nothing before
 * Initialize.
 */
#include "rules/board/map_data_file.h"

#include "core/format.h"
#include "core/lists.h"
#include "rules/board/map_file.h"
#include "rules/engine/game_data.h"
#include "rules/engine/tutorial_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/block_set_table.h"

namespace orvane::rules {

MapDataFile::MapDataFile(std::vector<BlockInfo> blocks, const tables::MapInfo* info)
    : blockList(std::move(blocks)), mapInfo(info) {}

void MapDataFile::Initialize(const std::vector<Player*>& players, IGameData& gameData) {
  if (!mapInfo) throw MapFileError("The board belongs to no map");
  m_gameData = &gameData;
  // The ring has to stand before the camps are looked up below, and m_gameData before any property
  // is chosen.
  NumberRing();

  PropertyList mirrored;
  BlockList portals;
  for (size_t i = 0; i < blockList.size(); ++i) {
    BlockInfo& block = blockList[i];
    // Halves are counted in blocks, not numbers: of 32 blocks, indexes 0 to 15 are dealt and 16 to
    // 31 repeat them. A null choice makes RefreshBlockProp fail, which ends in the exception.
    const tables::BlockProperty* prop = ChooseStartProperty(block, i >= blockList.size() / 2, mirrored);
    if (!block.RefreshBlockProp(prop, gameData)) {
      throw MapFileError(Format("Block {0} of map {1} gets no property", block.firstBlockNum(), mapInfo->id));
    }
    if (block.blockType == tables::BlockType::Portal) portals.push_back(&block);
  }
  m_mapPortalInfo.Initialize(portals);

  for (Player* player : players) {
    if (const BlockInfo* camp = FindBaseCampBlock(player->PlayerNumber)) {
      player->BasecampBlockId = camp->firstBlockNum();
    }
  }
}

void MapDataFile::NumberRing() {
  if (!IsNumberedInRingOrder(blockList)) throw MapFileError("The blocks are not numbered from 1 in ring order");
  m_ring.clear();
  // A block with the numbers 5 and 6 fills m_ring[4] and m_ring[5]. These pointers lead into
  // blockList, which must not reallocate afterwards.
  for (BlockInfo& block : blockList) m_ring.insert(m_ring.end(), block.blockNums.size(), &block);
}

const tables::BlockPropertyTable& MapDataFile::properties() const { return m_gameData->Tables().blockPropertyTable(); }

// The second half of the ring repeats the first, so that both players start with the same road ahead.
const tables::BlockProperty* MapDataFile::ChooseStartProperty(const BlockInfo& block, bool isMirroring,
                                                              PropertyList& mirrored) {
  // A property named by the layout takes nothing from the queue and is not remembered for
  // mirroring.
  if (block.blockPropertyId != 0) return properties().FindPropertyByID(block.blockPropertyId);
  const tables::BlockProperty* first = ValueAt(properties().FindPropertiesByType(block.blockType), 0);
  if (!first || !first->typeChangable || block.blockType == tables::BlockType::BaseCamp) return first;

  // In a tutorial nothing is mirrored: blocks without a fixed id draw from the queue in both
  // halves.
  if (const TutorialInGameData* tutorial = m_gameData->tutorialData()) {
    const auto& fixedIDs = tutorial->mapBlockPropertyIDs;
    const auto fixed = fixedIDs.find(block.firstBlockNum());
    return fixed != fixedIDs.end() ? properties().FindPropertyByID(fixed->second) : DequeBlockProperty();
  }
  if (!isMirroring) return mirrored.emplace_back(DequeBlockProperty());
  if (mirrored.empty()) return nullptr;
  // Twins leave from the front, so A, B, C dealt in the first half come back as A, B, C. Running
  // out of them gives null.
  const tables::BlockProperty* twin = mirrored.front();
  mirrored.erase(mirrored.begin());
  return twin;
}

const tables::BlockProperty* MapDataFile::DequeBlockProperty() {
  if (m_blockPropQueue.empty()) MakeBlockPropertiesNextSet();
  // The new set may be empty as well, and then the caller gets null.
  if (m_blockPropQueue.empty()) return nullptr;
  const tables::BlockProperty* prop = m_blockPropQueue.back();
  m_blockPropQueue.pop_back();
  return prop;
}

void MapDataFile::MakeBlockPropertiesNextSet() {
  // Counted up before use, so the first set is number 1, also after ResetBlockPropertiesSet has
  // put the counter to 0.
  ++m_blockSetNumber;
  m_blockPropQueue = m_gameData->Tables().blockSetTable().CopyBlockSet(mapInfo->id, m_blockSetNumber, *m_gameData);
}

void MapDataFile::ResetBlockPropertiesSet() {
  m_blockSetNumber = 0;
  MakeBlockPropertiesNextSet();
}

// Objects on the block do not count against changeableOnly here. exceptTarget is not tested, as
// this method does not know the target.
bool MapDataFile::VerifyBlockNumber(uint32_t number, const RangeFilter& filter) const {
  const BlockInfo* block = FindBlock(number);
  if (!block || (filter.changeableOnly && !block->CanChangeBlock(false))) return false;
  return !(filter.exceptPlayers && m_gameData->GetPlayerInBlock(number, 0));
}

BlockInfo* MapDataFile::FindBlock(uint32_t number) const {
  return IsValidBlockNumber(number) ? m_ring[number - 1] : nullptr;
}

// Unknown numbers are skipped, so the answer can be shorter than `numbers` and need not match it
// by index.
BlockList MapDataFile::FindBlocks(const BlockNumbers& numbers) const {
  BlockList blocks;
  for (const uint32_t number : numbers) {
    if (BlockInfo* block = FindBlock(number)) blocks.push_back(block);
  }
  return blocks;
}

BlockList MapDataFile::FindBlocksWithType(tables::BlockType type) const {
  return Filter(m_ring, [&](const BlockInfo* block) { return block->Is(type); });
}

BlockList MapDataFile::FindBlocksWithPredicate(const BlockPredicate& predicate) const {
  return Filter(m_ring, [&](const BlockInfo* block) { return predicate(*block); });
}

// Counts numbers, not blocks: a block that covers two numbers counts twice.
int MapDataFile::GetCountBlocksWithType(tables::BlockType type) const { return Count(FindBlocksWithType(type)); }

BlockInfo* MapDataFile::FindBaseCampBlock(uint32_t playerNumber) const {
  return FirstOrDefault(m_ring, [&](const BlockInfo* block) {
    return block->blockType == tables::BlockType::BaseCamp && block->baseCampOwnerNum == playerNumber;
  });
}

// Goes over blockList instead of the ring, so a block is listed once however many numbers it
// covers.
BlockList MapDataFile::GetAllBlocksInMap() {
  BlockList blocks;
  for (BlockInfo& block : blockList) blocks.push_back(&block);
  return blocks;
}

// Needs a board with blocks. The draw picks an index in blockList, so covering several numbers
// gives a block no extra chance.
BlockInfo* MapDataFile::GetRandomBlock() { return &blockList[m_gameData->GetRandomNumber(0, Count(blockList))]; }

bool MapDataFile::IsAnyPlayerInBlock(const BlockInfo& block) const {
  return m_gameData->GetPlayerInBlock(block.firstBlockNum(), 0) != nullptr;
}

}  // namespace orvane::rules
