/*
 * Keeps the state of one board block: its current property, the players who blessed and captured
 * it, and the objects lying on it. RefreshBlockProp swaps the property and clears both claims.
 * InstallBlockStuff asks the overlap rules about the objects present, removes those that give way
 * and then adds the newcomer. Block and object list each other, so both installing and removing
 * must update the two lists together. A refused change answers null or false and leaves the block
 * as it was.
 */
#include "rules/board/block_info.h"

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/record_lists.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::rules {
namespace {

using tables::BlockType;

// `holder` refers to the block's own field, where 0 means nobody, so it must be compared before it
// is overwritten. With holder 1 and player 2 the result is PlayerNumberReplaced, with holder 2 and
// player 2 OverlapChanged; from 0, resultType keeps its default.
BlockOptChangeResultPtr Claim(BlockOptType type, uint32_t blockNumber, uint32_t& holder, uint32_t playerNumber) {
  using enum BlockOptChangeResultType;
  auto result = std::make_shared<BlockOptChangeResult>();
  result->changeOptType = type;
  result->blockNumber = blockNumber;
  result->changePlayerNumber = playerNumber;
  if (holder != 0) result->resultType = holder == playerNumber ? OverlapChanged : PlayerNumberReplaced;
  holder = playerNumber;
  return result;
}

// A monsterID in the skin wins; a random monster is asked for only when that is 0. A monster that
// is not found gives 0.
uint32_t ChooseNestMonster(const tables::MapBlockSkin& skin, IGameData& gameData) {
  const tables::CharacterInfoTable& characters = gameData.Tables().characterInfoTable();
  const tables::CharacterInfo* monster = skin.monsterID != 0 ? characters.FindMonsterInfo(skin.monsterID)
                                                             : characters.GetRandomMonster(gameData, skin.blockLevel);
  return monster ? monster->id : 0;
}

/// Whether the kind takes a block for itself, where fire and ice only spread over it.
bool IsSolid(tables::StuffAction type) {
  using enum tables::StuffAction;
  return type != Firewall && type != CardFirewall && type != IceRoads && type != InfinityIceRoads && type != HeatFire;
}

// Expects two solid objects; `isMine` is about the present one. A Soul pushes out everything solid
// but its owner's own Soul, a RangeBomb only its owner's Bomb, a CardBomb only another player's
// CardBomb.
BlockStuffOverlapResult SolidOverlap(tables::StuffAction installing, tables::StuffAction present, bool isMine) {
  using enum tables::StuffAction;
  const bool replaces = (installing == Soul && !(isMine && present == Soul)) ||
                        (installing == RangeBomb && present == Bomb && isMine) ||
                        (installing == CardBomb && present == CardBomb && !isMine);
  return replaces ? BlockStuffOverlapResult::InstallReplace : BlockStuffOverlapResult::CannotInstall;
}

}  // namespace

BlockStuffOverlapResult CheckBlockStuffInstallOverlapType(tables::StuffAction installType,
                                                          tables::StuffAction alreadyInstalledType,
                                                          bool isMyBlockStuff) {
  using enum tables::StuffAction;
  using enum BlockStuffOverlapResult;
  if (IsSolid(installType)) {
    if (!IsSolid(alreadyInstalledType)) return InstallOverlap;
    return SolidOverlap(installType, alreadyInstalledType, isMyBlockStuff);
  }
  // Ice replaces IceRoads whoever laid them. InfinityIceRoads give way only to another player's
  // InfinityIceRoads, so plain IceRoads are refused there.
  if (installType == IceRoads || installType == InfinityIceRoads) {
    if (alreadyInstalledType == IceRoads) return InstallReplace;
    if (alreadyInstalledType != InfinityIceRoads) return InstallOverlap;
    return installType == InfinityIceRoads && !isMyBlockStuff ? InstallReplace : CannotInstall;
  }
  // Only fire gets here, and it is never refused: a Firewall replaces its owner's own Firewall,
  // but shares the block with another player's.
  return isMyBlockStuff && installType == alreadyInstalledType ? InstallReplace : InstallOverlap;
}

BlockNumbers BlockInfo::GetIDsFromBlockInfos(const BlockList& blocks) {
  BlockNumbers numbers;
  for (const BlockInfo* block : blocks) numbers.push_back(block->firstBlockNum());
  return numbers;
}

bool BlockInfo::HasBlockNum(uint32_t number) const { return Contains(blockNums, number); }

// Goes by the current property, unlike isVertexPosition, which goes by the layout. A block without
// a property is not fixed.
bool BlockInfo::IsFixedBlockType() const { return Is(BlockType::BaseCamp) || Is(BlockType::Portal); }

bool BlockInfo::CanChangeBlock(bool checkBlockStuff) const {
  return blockProp && blockProp->typeChangable && !(checkBlockStuff && FindBlockStuffElementFixedInstalled());
}

// A block without a property takes its first one even if that is not changeable; from then on such
// a property stays for good. Objects on the block are not looked at, so callers who care ask
// CanChangeBlock(true) first.
bool BlockInfo::RefreshBlockProp(const tables::BlockProperty* prop, IGameData& gameData) {
  if (!prop || (blockProp && !blockProp->typeChangable)) return false;
  const auto* skin = gameData.Tables().mapTable().FindMapBlockSkin(gameData.mapData().mapInfo->id, prop->level);
  if (!skin) return false;

  // Nothing is written before this point, so a failed call leaves property, claims and monster
  // untouched.
  blockProp = prop;
  blessedPlayerNumber = 0;
  capturePlayerNumber = 0;
  blockMonsterId = prop->block == BlockType::MonsterNest ? ChooseNestMonster(*skin, gameData) : skin->monsterID;
  return true;
}

// The copy lists the same objects, but their m_blockInfos still name only the original. Monster
// and claims are copied too, not adapted to `prop`.
BlockInfo BlockInfo::CloneWithBlockProperty(const tables::BlockProperty* prop) const {
  BlockInfo clone = *this;
  clone.blockProp = prop;
  return clone;
}

BlockOptChangeResultPtr BlockInfo::BlessBlock(uint32_t playerNumber) {
  return Claim(BlockOptType::Bless, firstBlockNum(), blessedPlayerNumber, playerNumber);
}

BlockOptChangeResultPtr BlockInfo::CaptureBlock(uint32_t playerNumber) {
  return Claim(BlockOptType::Capture, firstBlockNum(), capturePlayerNumber, playerNumber);
}

bool BlockInfo::IsInstalledBlockStuff(const Player& owner, uint32_t blockStuffID) const {
  return FindBlockStuffElement(owner, blockStuffID) != nullptr;
}

BlockStuffElementPtr BlockInfo::FindBlockStuffElement(const Player& owner, uint32_t blockStuffID) const {
  return FindFirst(m_blockStuffElements,
                   [&](const BlockStuffElement& stuff) { return stuff.IsOwner(owner) && stuff.ID() == blockStuffID; });
}

BlockStuffElementPtr BlockInfo::FindBlockStuffElement(const BlockStuffPredicate& predicate) const {
  return FindFirst(m_blockStuffElements, predicate);
}

BlockStuffElementPtr BlockInfo::FindBlockStuffElementFixedInstalled() const {
  return FindFirst(m_blockStuffElements,
                   [](const BlockStuffElement& stuff) { return !stuff.tableData->canChangeBlockIfInstalled; });
}

BlockStuffElementPtr BlockInfo::FindBSElemWithGroupID(uint32_t groupID) const {
  return FindFirst(m_blockStuffElements, [&](const BlockStuffElement& stuff) { return stuff.groupID == groupID; });
}

// CanInstallFixBlock passes even on a block without a property. Otherwise base camps and prisons
// are refused, and a portal passes only with CanInstallPortal.
bool BlockInfo::IsAvailableInstallBlockStuff(tables::BlockStuffDataTable::InstallFixBlockType restriction) const {
  using enum tables::BlockStuffDataTable::InstallFixBlockType;
  if (restriction == CanInstallFixBlock) return true;
  if (!blockProp || Is(BlockType::BaseCamp) || Is(BlockType::Prison)) return false;
  return restriction == CanInstallPortal || (restriction == CannotInstallFixBlock && !Is(BlockType::Portal));
}

BlockStuffOverlapResult BlockInfo::CheckBlockStuffOverlapInstall(tables::StuffAction installType,
                                                                 const Player& installPlayer) const {
  // One refusal decides at once, while a replacement is only remembered, since a later object may
  // still refuse. A RangeBomb on its owner's Bomb and a Firewall gets InstallReplace, then
  // InstallOverlap, and ends as InstallReplace.
  auto verdict = BlockStuffOverlapResult::InstallOverlap;
  for (const auto& present : m_blockStuffElements) {
    const auto overlap =
        CheckBlockStuffInstallOverlapType(installType, present->actionType(), present->IsOwner(installPlayer));
    if (overlap == BlockStuffOverlapResult::CannotInstall) return overlap;
    if (overlap == BlockStuffOverlapResult::InstallReplace) verdict = overlap;
  }
  return verdict;
}

BlockStuffInstallResultPtr BlockInfo::InstallBlockStuff(const BlockStuffElementPtr& element) {
  Player& owner = *element->owner;
  const tables::StuffAction type = element->actionType();
  // A range wider than the ring names a block twice, and an object must not push itself out.
  if (Contains(m_blockStuffElements, element)) return nullptr;
  if (!IsAvailableInstallBlockStuff(element->tableData->installFixBlockType)) return nullptr;
  if (CheckBlockStuffOverlapInstall(type, owner) == BlockStuffOverlapResult::CannotInstall) return nullptr;

  // The same rule as in the check above, now asked per object, so that only those that give way
  // are removed and the others stay beside the newcomer.
  const auto givesWay = [&](const BlockStuffElement& present) {
    return CheckBlockStuffInstallOverlapType(type, present.actionType(), present.IsOwner(owner)) ==
           BlockStuffOverlapResult::InstallReplace;
  };
  auto result = std::make_shared<BlockStuffInstallResult>();
  result->targetBlockNumber = firstBlockNum();
  result->installBSElement = element;
  // Must come before the newcomer is added: a Firewall would otherwise match itself as its owner's
  // own Firewall and be removed again.
  result->replacedBlockStuffResults = RemoveBlockStuffs(givesWay, {&owner, BlockStuffRemoveSrcType::ReplacedOtherBS});
  if (!result->replacedBlockStuffResults.empty()) {
    // The last object removed decides the type when several gave way. If nothing did, installType
    // keeps its default.
    const bool isSameRow = result->replacedBlockStuffResults.back()->removedBSElement->ID() == element->ID();
    result->installType = isSameRow ? BlockStuffInstallType::ModifyGroup : BlockStuffInstallType::ModifyCategory;
  }
  m_blockStuffElements.push_back(element);
  element->m_blockInfos.push_back(this);
  return result;
}

BlockStuffRemoveResultPtr BlockInfo::RemoveBlockStuff(BlockStuffElementPtr element,
                                                      const BlockStuffRemoveSource& source) {
  // `element` is taken by value, so it stays usable even if the caller passed the very list entry
  // that is erased here.
  if (!RemoveFirst(m_blockStuffElements, element)) return nullptr;
  RemoveFirst(element->m_blockInfos, this);
  auto result = std::make_shared<BlockStuffRemoveResult>();
  result->targetBlockNumber = firstBlockNum();
  result->removedBSElement = std::move(element);
  result->removeSource = source;
  return result;
}

BlockStuffRemoveResultList BlockInfo::RemoveBlockStuffs(const BlockStuffPredicate& predicate,
                                                        const BlockStuffRemoveSource& source) {
  BlockStuffRemoveResultList results;
  // RemoveBlockStuff erases from m_blockStuffElements, so this loop has to run over a separate
  // list of matches, not over the member.
  for (const auto& element : FindAll(m_blockStuffElements, predicate)) {
    results.push_back(RemoveBlockStuff(element, source));
  }
  return results;
}

}  // namespace orvane::rules
