/*
 * Gives a fort's model its place on the board, its animator parameters and its searchlight's
 * target, and plays the attack stage's effect. A fort can find its block once `Initialize` has
 * run; the stage's centre hooks itself to the camera fade when it is created.
 */
#include "match/avatar/forts/game_base_camp.h"

#include "client/assets/asset_manager.h"
#include "client/effects/one_shot_effects.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "match/view/camera_fade.h"
#include "match/view/idle_motions.h"

namespace orvane::match {

void GameBaseCamp::Initialize(OrvaneGame* game, uint32_t baseBlockNumber) {
  m_game = game;
  m_baseBlockNumber = baseBlockNumber;
}

GameBlock* GameBaseCamp::GetBaseGameBlock() const {
  // A fort outside a match has no block, so `ShowTargetEffect` puts no mark there.
  return m_game ? m_game->mapLoader->FindBlock(m_baseBlockNumber) : nullptr;
}

void GameBaseCamp::ShowTargetEffect() const {
  constexpr float kMarkSeconds = 1.2f;
  GameBlock* block = GetBaseGameBlock();
  const Ref<Node> mark = block ? AssetManager::CreateGameObject("Prefabs/Effects/Targetselect(red)", block) : nullptr;
  if (!mark) return;
  block->FitObjectToBlockSize(*mark, false);
  // The timer belongs to the block, not to the fort, and the callback holds its own reference to
  // the mark.
  block->CallAfter(kMarkSeconds, {mark, [mark] { AssetManager::DestroyGameObject(mark); }});
}

void GameBaseCamp::SetFlag(std::string_view name, bool isOn) const {
  if (baseAnim) baseAnim->SetBool(name, isOn);
}

void GameBaseCamp::SetTrigger(std::string_view name) const {
  if (baseAnim) baseAnim->SetTrigger(name);
}

void GameBaseCamp::AimAt(NodeArg target) const {
  auto* searchlight = effectReserveObj ? effectReserveObj->Get<ART_PingPongLookAtRotator>() : nullptr;
  if (searchlight) searchlight->target = static_cast<Node*>(target);
}

void AttackCenter::OnCreated() {
  if (cameraFade) cameraFade->onAction = {this, &AttackCenter::StartEffect};
}

void AttackCenter::StartEffect() const { StartParticlePlayerOnceWithPrefab(EffectObject, node()->position()); }

}  // namespace orvane::match
