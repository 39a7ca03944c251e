/*
 * Keeps what players have left on a block in m_stuffObjects, one entry per group ID. Adding,
 * attacking and removing start with a lookup there; an attack on an unknown group still calls its
 * end callback. CheckEmptyStuffsInRM drops entries that the block's record no longer has.
 */
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "match/view/material_changers.h"
#include "rules/effects/blockstuff/block_stuff_element.h"

namespace orvane::match {

BlockStuffInfoPtr GameBlock::FindBlockStuffInfo(uint32_t groupID) const { return ValueOr(m_stuffObjects, groupID); }

BlockStuffInfoPtr GameBlock::AddBlockStuff(const rules::BlockStuffElementPtr& element, OrvaneGame* game) {
  if (BlockStuffInfoPtr known = FindBlockStuffInfo(element->groupID)) return known;
  auto stuff = std::make_shared<BlockStuffInfo>(element, game ? game->FindGamePlayer(element->owner) : nullptr, this);
  m_stuffObjects[element->groupID] = stuff;
  const bool needsRoad = !element->tableData->canChangeBlockIfInstalled;
  // The entry is stored before this because the call may replace this view, and the objects have
  // to be there to be taken over. Afterwards the code touches no member and returns the local
  // pointer.
  if (needsRoad && m_blockProperty->block != tables::BlockType::Basic) m_mapLoader->ChangeToEmptyBlock(number());
  return stuff;
}

void GameBlock::AttackBlockStuff(uint32_t groupID, GamePlayer* targetPlayer, Action onEnd) {
  const BlockStuffInfoPtr stuff = FindBlockStuffInfo(groupID);
  if (!stuff) return onEnd();
  stuff->Attack(targetPlayer, std::move(onEnd));
}

void GameBlock::RemoveBlockStuff(uint32_t groupID, bool isSkipDestroyEffect) {
  const BlockStuffInfoPtr stuff = FindBlockStuffInfo(groupID);
  if (!stuff) return;
  // The local shared pointer keeps the object alive for the two calls below.
  m_stuffObjects.erase(groupID);
  if (!isSkipDestroyEffect) stuff->PlayDestroyEffect();
  stuff->Clear();
}

void GameBlock::ProcessBlockStuffObjectAnimation() {
  for (const auto& [group, stuff] : m_stuffObjects) {
    const Node* object = stuff->GetStuffObject();
    auto* cutter = object ? object->FindBelow<ART_AnimationEventBlockCutter>() : nullptr;
    if (!cutter) continue;
    cutter->gameblock = this;
    cutter->CutBlock(ART_AnimationEventBlockCutter::CutType::Cut);
  }
}

void GameBlock::SetEnableBlockStuffGlow(bool isEnable) {
  for (const auto& [group, stuff] : m_stuffObjects) stuff->SetEnableGlow(isEnable);
}

void GameBlock::CheckEmptyStuffsInRM() {
  // Collected first, because RemoveBlockStuff erases from the map being walked.
  std::vector<uint32_t> gone;
  for (const auto& [group, stuff] : m_stuffObjects) {
    if (!m_blockInfo->FindBSElemWithGroupID(group)) gone.push_back(group);
  }
  for (const uint32_t group : gone) RemoveBlockStuff(group, true);
}

}  // namespace orvane::match
