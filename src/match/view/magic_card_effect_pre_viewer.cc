/*
 * Marks board blocks with pooled nodes: those that a hovered card can reach, that of another
 * player for a card aimed at an enemy, and the one where a chosen move ends. Init keeps the game
 * and fills a pool for each use, and until then no block is found to mark. Each hover event first
 * puts all shown markers away, then picks the blocks for the new card. Every marker is placed by
 * ShowMoveEffectToBlock, which hangs it under its block.
 */
#include "match/view/magic_card_effect_pre_viewer.h"

#include "client/assets/asset_manager.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "match/view/card_reach.h"

namespace orvane::match {
namespace {

constexpr int kFacesOfADie = 6;

}  // namespace

void MagicCardEffectPreViewer::Init(OrvaneGame* game) {
  m_game = game;
  // Without a template of its own a chosen move is marked by nothing that shows.
  if (!movePosPrefabPath.empty()) SetUp(m_moveEffects, movePosPrefabPath, 1);
  SetUp(m_posEffects, targetPosPrefabPath, kFacesOfADie);
  SetUp(m_attackTargetEffects, attackTargetPrefabPath, 1);
}

void MagicCardEffectPreViewer::SetUp(Markers& markers, const std::string& path, int preloadCount) {
  const auto create = [this, path] { return Ref<Node>(AssetManager::CreateGameObject(path, this)); };
  const auto destroy = [](const Ref<Node>& marker) { AssetManager::DestroyGameObject(marker); };
  const auto show = [](const Ref<Node>& marker) { marker->SetActive(true); };
  // A marker in use hangs under a block, so putting it away also brings it back under this node.
  const auto putAway = [this](const Ref<Node>& marker) {
    marker->SetActive(false);
    marker->SetParent(this);
  };
  markers.Init(create, destroy, show, putAway, preloadCount);
}

void MagicCardEffectPreViewer::OnPointerEnterOnCard(GamePlayer* player, bool pointerEnter,
                                                    const tables::ActionCardData* actionCardData) {
  // Comes before the checks, so that a pointer that leaves, or a card without data, still clears
  // the board. It takes away the marker of a chosen move as well.
  Reset();
  if (!pointerEnter || !actionCardData || !player || !player->player) return;
  if (IsAimedAtEnemy(actionCardData->action)) return ShowAttackTargetEffect(*player);
  for (const uint32_t blockNumber : BlocksReachedWith(*actionCardData, *player->player, player->currentBlockNum)) {
    ShowMoveEffectToBlock(m_posEffects, blockNumber);
  }
}

void MagicCardEffectPreViewer::ShowMovingTargetEffects(uint32_t targetBlockNumber) {
  ShowMoveEffectToBlock(m_moveEffects, targetBlockNumber);
}

void MagicCardEffectPreViewer::ShowAttackTargetEffect(GamePlayer& exceptPlayer) {
  const GamePlayer* target = m_game->GetAnyPlayer({&exceptPlayer});
  if (target) ShowMoveEffectToBlock(m_attackTargetEffects, target->currentBlockNum);
}

void MagicCardEffectPreViewer::ShowMoveEffectToBlock(Markers& markers, uint32_t blockNumber) {
  GameBlock* block = m_game && m_game->mapLoader ? m_game->mapLoader->FindBlock(blockNumber) : nullptr;
  // The block is looked up first, so a number without a block takes no marker out of the pool.
  const Ref<Node> marker = block ? markers.Pop() : nullptr;
  if (!marker) return;
  marker->SetParent(block);
  block->FitObjectToBlockSize(*marker, false);
  // The block's place for effects wins where it has one; otherwise the marker sits on the main
  // block.
  marker->SetPosition((block->effectTm ? block->effectTm : block->mainBlockTm)->position());
}

void MagicCardEffectPreViewer::Reset() {
  for (Markers* markers : {&m_moveEffects, &m_posEffects, &m_attackTargetEffects}) markers->ResetBuffer();
}

void MagicCardEffectPreViewer::Clear() {
  Reset();
  for (Markers* markers : {&m_moveEffects, &m_posEffects, &m_attackTargetEffects}) markers->Clear();
}

}  // namespace orvane::match
