/*
 * Keeps one range mark per block and cube owner, and works out a cube's cover anew whenever its
 * zone is set. SetZone takes the whole new zone, so an install, a change of range and a removal
 * differ only in the blocks they pass. A mark is drawn as long as at least one cube is listed in
 * it.
 */
#include "match/avatar/blockstuff/map_special_effect_manager.h"

#include "client/assets/asset_manager.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/cube.h"

namespace orvane::match {
namespace {

void PlaceMark(const Ref<Node>& effect, const GameBlock* block) {
  // Emptied marks stay in the map with a null effect, and a block may have no view; both are
  // passed over.
  if (!effect || !block) return;
  effect->SetParent(block->mainBlockTm ? block->mainBlockTm.Get() : block->node());
  effect->SetLocalRotation(kNoRotation);
  effect->SetLocalPosition(kZero3);
}

}  // namespace

void MapSpecialEffectManager::CubeInstall(const Cube& cube) { SetZone(cube, cube.GetRangeBlockNumbers()); }

void MapSpecialEffectManager::CubeModifyRange(const Cube& cube, int modifiedCubeRange) {
  SetZone(cube, cube.GetRangeBlockNumbersWithValue(modifiedCubeRange));
}

void MapSpecialEffectManager::OnGameBlockChanged(uint32_t blockNumber, GameBlock* newBlock) {
  for (const auto& [place, mark] : m_marks) {
    if (place.first == blockNumber) PlaceMark(mark.effect, newBlock);
  }
}

void MapSpecialEffectManager::SetZone(const Cube& cube, const rules::BlockNumbers& blocks) {
  const bool isOwn = cube.owner == m_game->GetLocalPlayer()->player;
  for (const uint32_t number : blocks) {
    Mark& mark = m_marks[{number, cube.owner->PlayerNumber}];
    mark.cubes.insert(cube.groupID);
    if (mark.effect) continue;
    mark.effect =
        AssetManager::CreateGameObject(isOwn ? cube.ownerRangeEffectPrefabPath : cube.enemyRangeEffectPrefabPath);
    PlaceMark(mark.effect, m_game->mapLoader->FindBlock(number));
  }
  for (auto& [place, mark] : m_marks) {
    // If a zone of 4, 5 and 6 shrinks to 5, the cube leaves 4 and 6, and their marks go unless
    // another cube of that side covers them.
    if (!Contains(blocks, place.first)) mark.cubes.erase(cube.groupID);
    if (mark.cubes.empty()) AssetManager::DestroyGameObject(std::exchange(mark.effect, nullptr));
  }
}

}  // namespace orvane::match
