/*
 * Darkens the scene for a cut-in and brings it back. Opening and closing both go through
 * `EffectCameraEvent`, which keeps one routine at a time, and both use the same fade in opposite
 * directions. Avatars and blocks are moved to the cut-in layer by separate calls, and the blocks
 * are noted by number. The closing undoes those moves once the scene is bright again, and a frame
 * later tells the players.
 */
#include "core/lists.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_event_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/player_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

constexpr int kMainLightIndex = 0;
constexpr int kCutInLightIndex = 3;
constexpr float kCutInBlur = 0.6f;
/// Short of black, which would flash at every skill.
constexpr float kCutInSkyDarkness = 0.6f;

void ShowCutInLight(const MapLoader& map, bool isOn) {
  if (const Ref<Light> light = ValueAt(map.Lights, kCutInLightIndex)) light->SetEnabled(isOn);
}

}  // namespace

void InGameCamera::EffectCameraEvent(CutInType type) {
  // A request for the state already set is dropped: a second opening does not restart the fade,
  // and a stop without a cut-in does nothing.
  if (!m_mapLoader || m_isCutInPlaying == (type != CutInType::Stop)) return;
  SetCutInStateWithType(type);
  m_cutInFade.Stop();
  m_cutInFade = StartRoutine(EffectCamera(type));
}

Routine InGameCamera::EffectCamera(CutInType type) {
  const bool isOpening = type != CutInType::Stop;
  if (const Ref<Node> glow = m_mapLoader->mapEffectInfo.lightEffect) glow->SetActive(!isOpening);
  if (isOpening) {
    // The weaker kind halves the vignette as well as the blur, which becomes 0.6 * 0.5 = 0.3.
    // Light and sky darken in full either way.
    const float strength = type == CutInType::PlayBlurLess ? 0.5f : 1;
    ShowCutInLight(*m_mapLoader, true);
    UIAlphaControll(0, CutSceneSpeed, true);
    co_await FadeCutIn(true, VignetteValue * strength, kCutInBlur * strength);
    co_return;
  }
  // Starts from what the camera shows now, as this routine is not told which strength the opening
  // had.
  co_await FadeCutIn(false, camera->post.vignette, camera->post.vignetteBlur);
  RestoreAfterCutIn();
  co_await NextFrame();
  // Walks a copy, so that a player's answer may change the list without upsetting the loop.
  for (const Ref<GamePlayer>& player : std::vector(m_game->gamePlayers)) {
    if (player) player->OnEndCameraCutIn();
  }
  m_game->IngameCutIn = false;
}

Routine InGameCamera::FadeCutIn(bool isOpening, float vignette, float blur) {
  const Ref<Light> light = ValueAt(m_mapLoader->Lights, kMainLightIndex);
  // Kept from the first fade on. Read anew at a closing, the darkened light would pass for the
  // normal one.
  if (light && !m_defaultLightValue) m_defaultLightValue = light->intensity;
  // Depth 0 is the normal scene and 1 the full cut-in. At 0.5 the sky is 0.5 * 0.6 = 0.3 of the
  // way to black.
  const auto darken = [&](float depth) {
    for (const Ref<MaterialRenderer>& renderer : m_mapLoader->mapEffectInfo.renderers) {
      if (renderer) renderer->SetColor(Mix(kWhite, kBlack, depth * kCutInSkyDarkness));
    }
    if (light) light->intensity = Mix(*m_defaultLightValue, SceneLightValue, depth);
    camera->post.vignette = vignette * depth;
    camera->post.vignetteBlur = blur * depth;
  };
  for (float seconds = 0; seconds < CutSceneSpeed; seconds += DeltaTime()) {
    const float done = seconds / CutSceneSpeed;
    darken(isOpening ? done : 1 - done);
    co_await NextFrame();
  }
  // The loop ends short of the last state, so it is set here. With a `CutSceneSpeed` of 0 the loop
  // and its division are skipped.
  darken(isOpening ? 1 : 0);
}

void InGameCamera::RestoreAfterCutIn() {
  if (m_game->IsAllPlayerAlive()) UIAlphaControll(1, 0, true);
  ShowCutInLight(*m_mapLoader, false);
  // Looking up by number also finds a view that was replaced meanwhile; the exchange leaves the
  // list empty for the next cut-in.
  for (GameBlock* block : m_mapLoader->FindBlocksWithBlockNumbers(std::exchange(m_playerBlockChangeList, {})))
    block->node()->SetLayerOfTree(kBlockLayer);
  if (const Ref<Node> prison = std::exchange(m_playerPrisonChange, nullptr)) prison->SetLayerOfTree(kBlockLayer);
  if (GamePlayer* first = m_game->FindGamePlayer(1)) first->node()->SetLayerOfTree(kFirstPlayerLayer);
  if (GamePlayer* second = m_game->FindGamePlayer(2)) second->node()->SetLayerOfTree(kSecondPlayerLayer);
}

void InGameCamera::LiftBlockForCutIn(uint32_t blockNumber) {
  GameBlock* block = m_mapLoader->FindBlock(blockNumber);
  if (!block) return;
  block->node()->SetLayerOfTree(kCutInLayer);
  PlayerBlockListAdd(blockNumber);
}

void InGameCamera::ChangePlayerBlockLayerForCutIn(GamePlayer* player) {
  if (!player) return;
  // A `currentBlockNum` of 0 counts as unset.
  LiftBlockForCutIn(player->currentBlockNum != 0 ? player->currentBlockNum : player->player->BlockNumber);
  player->node()->SetLayerOfTree(kCutInLayer);
}

void InGameCamera::ChangePlayerBaseBlockLayerForCutIn(GamePlayer* player) {
  const GameBlock* camp = player && player->gameBaseCamp ? player->gameBaseCamp->GetBaseGameBlock() : nullptr;
  if (camp) LiftBlockForCutIn(camp->number());
}

void InGameCamera::UIAlphaControll(float alpha, float time, bool attackEffect) {
  const InGameUi* hud = m_game ? m_game->gameUi.Get() : nullptr;
  if (!hud || !hud->EventUi || !hud->PlayerUi) return;
  hud->EventUi->TweenFadeAlpha(alpha, time);
  if (attackEffect) {
    hud->PlayerUi->DoFadeAttackEffectAlpha(alpha, time);
    return;
  }
  hud->PlayerUi->DoFadeAlphaManual(alpha, time);
  hud->ViewUi->DoFadeAlphaManual(alpha, time);
  for (const Ref<GamePlayer>& player : m_game->gamePlayers) {
    if (player && player->PlayerInfo3D) player->PlayerInfo3D->TweenFadeAlpha(alpha, time);
  }
}

}  // namespace orvane::match
