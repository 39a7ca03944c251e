#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/events/block_results.h"
#include "rules/fwd.h"
#include "tables/match/block_property_table.h"
#include "tables/match/block_stuff_data_table.h"

namespace orvane::rules {

using BlockList = std::vector<BlockInfo*>;
using BlockNumbers = std::vector<uint32_t>;
using BlockStuffPredicate = std::function<bool(const BlockStuffElement&)>;

/// What the map file says about one block. None of it changes during a match.
struct BlockLayout {
  BlockNumbers blockNums;
  tables::BlockType blockType = tables::BlockType::Basic;
  /// 0 lets the match deal the block a property.
  uint32_t blockPropertyId = 0;
  int32_t basicBlockIndex = 0;
  uint32_t baseCampOwnerNum = 0;
  uint32_t portalNum = 0;
  uint32_t portalToNumToMove = 0;

  bool operator==(const BlockLayout&) const = default;
};

/// One block of the board: its layout, what it currently is, and the objects lying on it.
class BlockInfo : public BlockLayout {
 public:
  uint32_t blockMonsterId = 0;
  const tables::BlockProperty* blockProp = nullptr;
  uint32_t blessedPlayerNumber = 0;
  uint32_t capturePlayerNumber = 0;

  static BlockNumbers GetIDsFromBlockInfos(const BlockList& blocks);

  uint32_t firstBlockNum() const { return blockNums.empty() ? 0 : blockNums.front(); }
  uint32_t maxBlockNum() const { return blockNums.empty() ? 0 : blockNums.back(); }
  bool isBlessed() const { return blessedPlayerNumber != 0; }
  bool isCaptured() const { return capturePlayerNumber != 0; }
  bool isVertexPosition() const {
    return blockType == tables::BlockType::BaseCamp || blockType == tables::BlockType::Portal;
  }
  bool HasBlockNum(uint32_t number) const;

  /// Whether the block currently is of that type, whatever its layout says.
  bool Is(tables::BlockType type) const { return blockProp && blockProp->block == type; }
  bool IsFixedBlockType() const;
  bool CanChangeBlock(bool checkBlockStuff) const;

  /// Turns the block into `prop` and answers whether it did. A monster nest may draw its monster.
  bool RefreshBlockProp(const tables::BlockProperty* prop, IGameData& gameData);
  /// A copy for showing this block as something else.
  BlockInfo CloneWithBlockProperty(const tables::BlockProperty* prop) const;

  BlockOptChangeResultPtr BlessBlock(uint32_t playerNumber);
  void CancelBlessBlock() { blessedPlayerNumber = 0; }
  BlockOptChangeResultPtr CaptureBlock(uint32_t playerNumber);
  void CancelCaptureBlock() { capturePlayerNumber = 0; }

  /// Oldest first.
  const BlockStuffElementList& blockStuffElements() const { return m_blockStuffElements; }
  bool HasBlockStuffElements() const { return !m_blockStuffElements.empty(); }
  bool IsInstalledBlockStuff(const Player& owner, uint32_t blockStuffID) const;
  BlockStuffElementPtr FindBlockStuffElement(const Player& owner, uint32_t blockStuffID) const;
  BlockStuffElementPtr FindBlockStuffElement(const BlockStuffPredicate& predicate) const;
  /// The first object that keeps the block from changing.
  BlockStuffElementPtr FindBlockStuffElementFixedInstalled() const;
  BlockStuffElementPtr FindBSElemWithGroupID(uint32_t groupID) const;

  bool IsAvailableInstallBlockStuff(tables::BlockStuffDataTable::InstallFixBlockType restriction) const;
  BlockStuffOverlapResult CheckBlockStuffOverlapInstall(tables::StuffAction installType,
                                                        const Player& installPlayer) const;
  /// Null when the block, or an object on it, refuses the newcomer.
  BlockStuffInstallResultPtr InstallBlockStuff(const BlockStuffElementPtr& element);
  /// Null when the object is not on this block.
  BlockStuffRemoveResultPtr RemoveBlockStuff(BlockStuffElementPtr element, const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffs(const BlockStuffPredicate& predicate,
                                               const BlockStuffRemoveSource& source);

 private:
  BlockStuffElementList m_blockStuffElements;
};

/// Whether a new object may share a block with one that is already there.
BlockStuffOverlapResult CheckBlockStuffInstallOverlapType(tables::StuffAction installType,
                                                          tables::StuffAction alreadyInstalledType,
                                                          bool isMyBlockStuff);

}  // namespace orvane::rules
