/*
 * Acts on the live blocks of a map: it opens and closes picking, changes blocks, and hands bless,
 * capture, effect and touch orders to them. Orders that come with rule results or block records
 * are first reduced to block numbers, and FindBlocksWithBlockNumbers turns those into the blocks
 * to call. Both ways to open a selection meet in ArmSelection, and a pick goes through
 * DisableBlockSelect before it reaches the caller.
 */
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "match/board/map_loader.h"
#include "rules/events/block_results.h"

namespace orvane::match {
namespace {

// Empty entries are skipped, but order and repeats stay. A block named by two results is still
// handled once, since FindBlocksWithBlockNumbers drops repeats.
rules::BlockNumbers NumbersOfResults(const rules::BlockOptChangeResultList& results) {
  rules::BlockNumbers numbers;
  for (const rules::BlockOptChangeResultPtr& result : results) {
    if (result) numbers.push_back(result->blockNumber);
  }
  return numbers;
}

}  // namespace

void MapLoader::EnableBlockSelectWithSpecificBlocks(const rules::BlockNumbers& specificBlocks,
                                                    const GameBlockPredicate& condition, SelectEffectType effectType,
                                                    BlockAction onSelect) {
  const GameBlocks listed = FindBlocksWithBlockNumbers(specificBlocks);
  // With no known block on the list nobody could ever pick, so the caller gets its answer, null,
  // at once.
  if (listed.empty()) return onSelect(nullptr);
  ArmSelection(listed, FindBlocksWithPredicate(condition), effectType, std::move(onSelect));
}

void MapLoader::EnableBlockSelectWithExceptBlocks(const rules::BlockNumbers& exceptBlocks,
                                                  const GameBlockPredicate& condition, SelectEffectType effectType,
                                                  BlockAction onSelect) {
  // Goes over the whole ring, so that a block that is excluded or fails the condition has its
  // selection switched off instead of keeping an earlier one.
  ArmSelection(gameBlockList(), BlocksExcept(condition, exceptBlocks), effectType, std::move(onSelect));
}

void MapLoader::ArmSelection(const GameBlocks& blocks, const GameBlocks& offered, SelectEffectType effectType,
                             BlockAction onSelect) {
  m_blockSelectionMode = true;
  const BlockAction onPick{this, [this, onSelect](GameBlock* picked) {
                             // First, because the answer may open the next selection.
                             DisableBlockSelect();
                             onSelect(picked);
                           }};
  // Only blocks in the first list are touched. With blocks 3, 7 and 9 and offered 7 and 12, block
  // 7 can be picked, 3 and 9 are switched off, and 12 stays as it was.
  for (GameBlock* block : blocks) {
    if (Contains(offered, block)) {
      block->EnableSelection(effectType, onPick);
    } else {
      block->DisableSelection();
    }
  }
}

void MapLoader::DisableBlockSelect() {
  if (!m_blockSelectionMode) return;
  for (GameBlock* block : gameBlockList()) block->DisableSelection();
}

bool MapLoader::ChangeToEmptyBlock(uint32_t blockNumber) {
  // The first Basic property in the table stands for an empty block. Without one the answer is
  // false and ChangeBlock is not called.
  const auto roads = Tables().blockPropertyTable().FindPropertiesByType(tables::BlockType::Basic);
  return !roads.empty() && ChangeBlock(blockNumber, roads.front()->id);
}

void MapLoader::RefreshAllBlocks(const rules::BlockNumbers& exceptBlockNumbers) {
  RefreshBlocks(ConvertBlocksToBlockNums(gameBlockList()), exceptBlockNumbers);
}

void MapLoader::RefreshBlocks(const rules::BlockNumbers& blockNumbers, const rules::BlockNumbers& exceptBlockNumbers) {
  // Reads the map's records, not the live blocks, and asks for the property each record already
  // holds.
  for (const rules::BlockInfo& record : m_mapData->blockList) {
    const uint32_t number = record.firstBlockNum();
    if (!record.blockProp || !record.blockProp->typeChangable) continue;
    // The exceptions win: 4, 5 and 6 without 5 changes 4 and 6.
    if (Contains(blockNumbers, number) && !Contains(exceptBlockNumbers, number))
      ChangeBlock(number, record.blockProp->id);
  }
}

void MapLoader::BlessBlocks(GamePlayer* gamePlayer, const tables::BaseSkillData* baseSkillData,
                            const rules::BlockOptChangeResultList& results) {
  for (GameBlock* block : FindBlocksWithBlockNumbers(NumbersOfResults(results)))
    block->BlessBlock(gamePlayer, baseSkillData);
}

void MapLoader::CancelBlessBlocks(const rules::BlockList& unblessedBlocks) {
  for (GameBlock* block : FindBlocksWithBlockNumbers(rules::BlockInfo::GetIDsFromBlockInfos(unblessedBlocks)))
    block->CancelBlessBlock();
}

void MapLoader::CaptureBlocks(OrvaneGame* game, GamePlayer* gamePlayer,
                              const rules::BlockOptChangeResultList& results) {
  for (GameBlock* block : FindBlocksWithBlockNumbers(NumbersOfResults(results))) block->CaptureBlock(game, gamePlayer);
}

void MapLoader::CancelCaptureBlocks(const rules::BlockList& uncapturedBlocks) {
  for (GameBlock* block : FindBlocksWithBlockNumbers(rules::BlockInfo::GetIDsFromBlockInfos(uncapturedBlocks)))
    block->CancelCaptureBlock();
}

void MapLoader::PlayEffectInBlocks(const rules::BlockNumbers& blockNumbers, std::string_view effectPrefabPath) {
  for (GameBlock* block : FindBlocksWithBlockNumbers(blockNumbers)) block->PlayEffectInBlock(effectPrefabPath);
}

void MapLoader::SetEnableBasecampTouchEvent(bool enable) {
  for (GameBlock* camp : GetBlocks(tables::BlockType::BaseCamp)) camp->SetEnableBasecampTouchEvent(enable);
}

void MapLoader::CheckEmptyStuffsInRM() {
  for (GameBlock* block : gameBlockList()) block->CheckEmptyStuffsInRM();
}

void MapLoader::SetEnableGlowAllBlockStuffs(bool isEnable) {
  for (GameBlock* block : gameBlockList()) block->SetEnableBlockStuffGlow(isEnable);
}

}  // namespace orvane::match
