#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/board/block_info.h"
#include "rules/board/map_data_portal_info.h"
#include "rules/effects/blockstuff/ref_value_source.h"
#include "rules/events/move_results.h"
#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/map_table.h"

namespace orvane::rules {

using BlockPredicate = std::function<bool(const BlockInfo&)>;

/// The side that a corner counts as part of.
enum class VertexSrcCondition { NoContain, ContainFrontEdge, ContainBackEdge, ContainAllEdge };

/// The corners that are listed with a side.
enum class VertexDestCondition { ContainEdgeOnly, ContainFrontVertex, ContainBackVertex, ContainAllVertex };

/// The blocks that a range leaves out.
struct RangeFilter {
  bool changeableOnly = false;
  bool exceptTarget = false;
  bool exceptPlayers = false;
};

/// Which ends of a walk count, and how often it passes its end before it stops there.
struct PathOptions {
  bool includeStart = false;
  bool includeEnd = false;
  int loopCount = 0;
};

/// The board of one match: a ring of blocks numbered from 1, laid out as a square.
class MapDataFile {
 public:
  /// In ring order. The blocks keep their addresses from `Initialize` on.
  std::vector<BlockInfo> blockList;
  const tables::MapInfo* mapInfo = nullptr;

  MapDataFile() = default;
  explicit MapDataFile(std::vector<BlockInfo> blocks, const tables::MapInfo* info = nullptr);
  MapDataFile(MapDataFile&&) = default;
  MapDataFile& operator=(MapDataFile&&) = default;

  /// Deals every block its first property and gives each player a base camp. Throws
  /// `MapFileError` for a board that cannot be played.
  void Initialize(const std::vector<Player*>& players, IGameData& gameData);
  /// Starts again from the map's first block set.
  void ResetBlockPropertiesSet();

  // Look-ups. A block that covers several numbers is listed once for each.

  uint32_t maxBlockNumber() const { return static_cast<uint32_t>(m_ring.size()); }
  bool IsValidBlockNumber(uint32_t number) const { return number >= 1 && number <= m_ring.size(); }
  bool VerifyBlockNumber(uint32_t number, const RangeFilter& filter) const;
  BlockInfo* FindBlock(uint32_t number) const;
  BlockList FindBlocks(const BlockNumbers& numbers) const;
  BlockList FindBlocksWithType(tables::BlockType type) const;
  BlockList FindBlocksWithPredicate(const BlockPredicate& predicate) const;
  int GetCountBlocksWithType(tables::BlockType type) const;
  BlockInfo* FindBaseCampBlock(uint32_t playerNumber) const;
  BlockList GetAllBlocksInMap();
  /// One draw.
  BlockInfo* GetRandomBlock();
  bool IsAnyPlayerInBlock(const BlockInfo& block) const;

  // Walks.

  /// 0 for an unknown block, and for a walk back that crosses block 1 twice.
  uint32_t GetNextBlockNumber(uint32_t current, int moveBlockCount) const;
  /// At most 50 numbers.
  BlockNumbers GetBetweenBlocks(uint32_t start, uint32_t end, bool positiveMove, const PathOptions& options = {}) const;
  bool DoPassBlockNumber(uint32_t current, int moveBlockCount, bool exceptDestBlock, uint32_t blockNumber) const;
  BaseCampPassType DoPassBaseCamp(uint32_t current, uint32_t dest, int moveBlockCount, uint32_t playerNumber) const;
  /// Starting on the enemy's block passes it; stopping there does not.
  bool DoPassEnemyPlayer(uint32_t myPlayerNumber, uint32_t current, int moveBlockCount) const;
  bool DoPassEnemyPlayer(uint32_t myPlayerNumber, uint32_t firstMoveStartBlockNum, const MoveElement& leg) const;
  /// Draws when the portal is one of several without a partner.
  uint32_t GetPortalBlockNumberToMove(uint32_t portalBlockNumber) const;

  // Ranges, as offsets from the target.

  BlockNumbers GetContinuousBlockNumbers(uint32_t target, int firstOffset, int lastOffset,
                                         const RangeFilter& filter = {}) const;
  /// -range to +range.
  BlockNumbers GetBlockNumbersNearByRange(uint32_t target, int range, const RangeFilter& filter = {}) const;
  /// `count` blocks around the target, the odd one in front; never fewer than one.
  BlockNumbers GetBlockNumbersNearByTotal(uint32_t target, int count, const RangeFilter& filter = {}) const;
  /// `count` blocks around the target, the odd one in front.
  BlockNumbers GetBlockNumbersNearByStep(uint32_t target, int count, const RangeFilter& filter = {}) const;
  /// 0 to count - 1.
  BlockNumbers GetBlockNumbersFront(uint32_t target, int count, const RangeFilter& filter = {}) const;
  /// -count to 0.
  BlockNumbers GetBlockNumbersBack(uint32_t target, int count, const RangeFilter& filter = {}) const;
  bool IsBlockInsideRange(uint32_t check, uint32_t rangeBase, int range, const RangeFilter& filter = {}) const;

  // The four sides.

  /// -1 for a block on no side.
  int GetEdgeIndexWithBlockNumber(uint32_t src, VertexSrcCondition condition) const;
  std::vector<int> GetEdgeIndicesWithBlockNumber(uint32_t src, VertexSrcCondition condition) const;
  BlockNumbers GetEdgeBlockNumbersWithIndex(int edgeIndex, VertexDestCondition condition) const;
  BlockNumbers GetBlockNumbersCurrentEdge(uint32_t src, VertexSrcCondition srcCondition,
                                          VertexDestCondition destCondition) const;
  BlockNumbers GetBlockNumbersOppositeEdge(uint32_t src, VertexSrcCondition srcCondition,
                                           VertexDestCondition destCondition) const;
  /// Straight across the board.
  uint32_t GetBlockNumberOppositeSide(uint32_t src) const;

  // Distances. Backwards is negative, and a tie goes forwards.

  int GetShortBlockDistance(uint32_t start, uint32_t dest) const;
  int GetBlockDistance(uint32_t start, uint32_t dest, bool isPositiveMove) const;
  int GetBlockDistance(uint32_t start, uint32_t dest) const;
  BlockInfo* FindNearestBlockWithType(tables::BlockType type, const Player& player, bool priorityFront) const;
  BlockInfo* FindNearestMonsterBlock(const Player& player, bool priorityFront) const;
  BlockInfo* FindNearestAttackBlock(const Player& player, bool priorityFront) const;

  // Changing blocks. A list of numbers in the answer names the blocks that did change.

  bool ChangeBlockTo(uint32_t blockNumber, uint32_t blockPropertyId);
  bool ChangeBlockTo(uint32_t blockNumber, tables::BlockType type, uint32_t level);
  /// The id of the block's new property, or 0.
  uint32_t ChangeBlockToRandom(uint32_t blockNumber);
  /// Each block takes the next property of the queue, whether or not it may change.
  BlockNumbers ChangeBlocksToRandom(const BlockNumbers& numbers);
  /// Deals every block that nobody stands on anew.
  void ChangeAllBlocks();
  void ChangeAllBlocks(tables::BlockType type, uint32_t level, const BlockNumbers& except);
  /// Lays the properties along the ring, over and over; an excepted block still uses one up.
  void ChangeAllBlocks(uint32_t startBlockNumber, const std::vector<uint32_t>& blockPropertyIds,
                       const BlockNumbers& except);
  /// Uses the highest level of the type that is not above `level`.
  BlockNumbers ChangeBlocks(const BlockList& blocks, tables::BlockType type, uint32_t level,
                            const BlockNumbers& except = {});
  BlockNumbers ChangeBlocksWithPredicate(const BlockPredicate& predicate, tables::BlockType type, uint32_t level,
                                         const BlockNumbers& except = {});
  BlockNumbers ChangeBlocksRandomLevel(const BlockList& blocks, tables::BlockType type,
                                       const BlockNumbers& except = {});
  BlockNumbers LevelUpBlocksWithType(const BlockList& blocks, tables::BlockType type);
  BlockNumbers LevelUpAllBlocksWithType(tables::BlockType type);
  BlockNumbers LevelUpAllBlocksWithExceptType(const std::vector<tables::BlockType>& exceptTypes);
  BlockNumbers LevelDownAllBlocksWithType(tables::BlockType type);

  BlockOptChangeResultList BlessRandomBlocks(int count, uint32_t playerNumber);
  BlockOptChangeResultList BlessBlocks(const BlockList& blocks, uint32_t playerNumber);
  BlockList CancelBlessBlocksAll(const Player& player);
  BlockOptChangeResultList CaptureBlocks(const BlockList& blocks, uint32_t playerNumber);

  // Objects on blocks.

  /// Makes one object that covers those of the targets that take it. `preset` may be null.
  BlockStuffInstallResultList InstallBlockStuffElement(const BlockList& targets, Player& installer,
                                                       const tables::BlockStuffData* data,
                                                       const tables::BlockStuffPresetData* preset,
                                                       const RefValueSource& valueSource);

  /// Clears the blocks of the objects of `owner`, or of everybody's when that is null.
  BlockStuffRemoveResultList RemoveBlockStuffBlocks(const BlockList& blocks, const Player* owner,
                                                    const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffBlocks(const BlockList& blocks, const BlockStuffRemoveSource& source);
  /// Takes the owner's oldest object of that id off each block.
  BlockStuffRemoveResultList RemoveBlockStuffBlocks(const BlockList& blocks, const Player& owner, uint32_t blockStuffID,
                                                    const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffsAll(const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffsWithID(const Player& owner, uint32_t blockStuffID,
                                                     bool isChangeBlockProperty, const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffOneElement(const BlockStuffElementPtr& element,
                                                        const BlockStuffRemoveSource& source);
  BlockStuffRemoveResultList RemoveBlockStuffSpecificElements(const BlockStuffElementList& elements,
                                                              const BlockStuffRemoveSource& source);
  /// A cleanse: clears the block, and frees the target of every soul that others hold.
  BlockStuffRemoveResultList RemoveBlockStuffsForDebuffOff(const Player& target, uint32_t blockNumber,
                                                           bool isRemoveMyBSInBlock,
                                                           const BlockStuffRemoveSource& source);

  BlockStuffElementList FindBlockStuffElements(const BlockStuffPredicate& predicate) const;
  BlockStuffElementList FindBlockStuffElementsWithPlayer(const Player& owner) const;
  BlockStuffElementList FindBlockStuffElementsWithID(const Player& owner, uint32_t blockStuffID) const;
  BlockStuffElementList FindBlockStuffElementsWithType(tables::StuffAction type) const;
  BlockStuffElementList FindBlockStuffElementsWithType(const Player& owner, tables::StuffAction type) const;
  BlockList FindBlocksContainBlockStuffsAll(const Player& owner) const;
  BlockList FindBlocksContainBlockStuffsAll(const Player& owner, uint32_t blockStuffID) const;
  int GetNumBlockStuffElements(const Player& owner, uint32_t blockStuffID) const;
  /// -1 for a corner.
  int GetNumBlockStuffBlocksInEdge(const Player& owner, const BlockInfo& block, uint32_t blockStuffID) const;

  // The moments of a turn at which the objects act, oldest object first.

  /// Each object that acts may shorten `totalMoveCount`.
  BlockStuffApplyResultList EventBSApply_RollDice(Player& player, int diceNumber, int& totalMoveCount);
  BlockStuffApplyResultList EventBSApply_MoveDone(Player& player, uint32_t destBlockNumber);
  BlockStuffApplyResultList EventBSApply_BasicBlockEffect(Player& blockUser, uint32_t blockNumber);
  BlockStuffApplyResultList EventBSApply_TurnEnd(Player& player);
  BlockStuffAttackResultList EventBSAttack_Attack(const Player& owner, Player& target, uint32_t blockStuffID);
  BlockStuffRemoveResultList EventBSRemove_TurnStart(Player& player);
  /// `diceMove` is null after a move that no dice roll made.
  BlockStuffRemoveResultList EventBSRemove_MoveDone(Player& player, uint32_t destBlockNumber,
                                                    const RollDiceMoveDoneElement* diceMove);
  BlockStuffRemoveResultList EventBSRemove_MoveDoneWithImmuneDebuff(Player& player, uint32_t destBlockNumber);
  BlockStuffRemoveResultList EventBSRemove_MoveToPrison(Player& playerToPrison);
  BlockStuffRemoveResultList EventBSRemove_TurnEnd(Player& player);
  BlockStuffRemoveResultList EventBSRemove_SessionEnd(Player& player);
  BlockStuffModifyResultList ModifyBlockStuffDataAtChangeSkillLevel(Player& skillOwner,
                                                                    const tables::SkillPropTuple& installTuple,
                                                                    const SkillInfo& changedSkill);
  BlockStuffModifyResultList ModifyBlockStuffDataAtLevelUp(Player& levelUpPlayer);

 private:
  using PropertyList = std::vector<const tables::BlockProperty*>;
  /// What a block is to become; null leaves it as it is.
  using PropertyChoice = std::function<const tables::BlockProperty*(const BlockInfo&)>;

  const tables::BlockPropertyTable& properties() const;
  void NumberRing();
  const tables::BlockProperty* ChooseStartProperty(const BlockInfo& block, bool isMirroring, PropertyList& mirrored);
  const tables::BlockProperty* DequeBlockProperty();
  void MakeBlockPropertiesNextSet();
  /// From one corner up to the next.
  int SideLength() const;
  BlockNumbers Refresh(const BlockList& blocks, const PropertyChoice& choose);
  BlockNumbers ShiftLevels(const BlockList& blocks, int step, const BlockPredicate& predicate);
  void RemoveEmptyBlockStuffElements();
  template <class List, class Hook>
  List RunHook(Hook hook);

  IGameData* m_gameData = nullptr;
  /// The block of number n is at n - 1.
  BlockList m_ring;
  MapDataPortalInfo m_mapPortalInfo;
  /// Dealt from the back.
  PropertyList m_blockPropQueue;
  uint32_t m_blockSetNumber = 0;
  BlockStuffElementList m_blockStuffElements;
  uint32_t m_currentGroupID = 1;
};

}  // namespace orvane::rules
