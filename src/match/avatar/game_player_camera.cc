/*
 * Turns the camera events of a player's animations into calls on the match camera, and keeps
 * render layers, option buttons and the turn glow in step with the view. SubscribeCameraEvents
 * ties the handlers to the animation events; each camera call waits behind a check, made when the
 * event fires, that a game and a camera exist. An attack cut-in and its revert work as a pair, and
 * so do the start and Stop of an event cut-in.
 */
#include "client/assets/sound_manager.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_option_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "match/view/glows.h"

namespace orvane::match {
namespace {

constexpr int kAttackCameraAction = 0;
constexpr Vec3 kAttackStageAngles{0, 45, 0};

}  // namespace

void GamePlayer::SubscribeCameraEvents() {
  characterAnimEvent->onRevertCamera.Add(this, &GamePlayer::OnRevertCamera);
  characterAnimEvent->onAttackCutIn.Add(this, &GamePlayer::OnAttackCutIn);
  characterAnimEvent->onCameraAction.Add(this, &GamePlayer::OnCameraAction);
  characterAnimEvent->onEventCutIn.Add(this, &GamePlayer::OnCameraEventCutIn);
  characterAnimEvent->onShakeCamera.Add(this, [this](ShakeType type) {
    if (HasCamera()) game->gameCamera->ShakeCamera(type);
  });
  characterAnimEvent->onAnimationCameraEvent.Add(this, [this](int shot) {
    if (HasCamera()) game->gameCamera->AnimCameraEvent(this, shot, GameType::Play);
  });
}

bool GamePlayer::HasCamera() const { return game && game->gameCamera; }

/// A level-up may borrow the clip of an attack, whose camera events then mean nothing.
bool GamePlayer::CanSwitchView() const {
  return HasCamera() && game->CurrentTurnPlayer && playerMotion->currentMotionType() != MotionType::LevelUp;
}

void GamePlayer::OnCameraAction(int action) {
  // Without a target the attack cut-in still plays; with one, it plays only while that target is
  // alive.
  if (action == kAttackCameraAction && (!m_attackTarget || m_attackTarget->player->IsAlive())) OnAttackCutIn();
}

void GamePlayer::OnAttackCutIn() {
  // Once the game has ended, only the local player still gets an attack cut-in.
  if (!CanSwitchView() || (game->DidGameEnd() && !isLocalPlayer)) return;
  // The glow goes out for the shot and comes back through the callback given to the camera. The
  // callback asks isMyTurn again, so a turn that passed meanwhile does not light it.
  if (isMyTurn() && m_characterTurnGlow) m_characterTurnGlow->OnPlayerTurnEnd();
  game->gameUi->ViewUi->optionUi->SetActiveButtons(false);
  game->gameCamera->CameraEvent(this, CameraActionType::Attack, GameType::Play,
                                {this, [this] {
                                   if (isMyTurn() && m_characterTurnGlow) m_characterTurnGlow->OnPlayerTurn();
                                 }});
  PlaySFX(game->gameCamera->CUTIN_SFX_KEY);
}

void GamePlayer::OnRevertCamera(bool fade) {
  if (!CanSwitchView()) return;
  // ResetPosition hangs on the fading revert; without a fade just the option buttons come back.
  if (fade) game->gameCamera->RevertCamera(nullptr, {this, &GamePlayer::ResetPosition});
  game->gameUi->ViewUi->optionUi->SetActiveButtons(true);
}

void GamePlayer::OnCameraEventCutIn(CutInType type) {
  if (!HasCamera()) return;
  const bool isStarting = type != CutInType::Stop;
  if (isStarting) {
    LiftForCutIn();
    game->IngameCutIn = true;
  }
  // Stop brings the glow back but leaves IngameCutIn set, which OnEndCameraCutIn still reads.
  game->mapLoader->SetEnableGlowAllBlockStuffs(!isStarting);
  game->gameCamera->EffectCameraEvent(type);
}

void GamePlayer::LiftForCutIn() {
  node()->SetLayerOfTree(kCutInLayer);
  const GameBlock* block = FindBlock(currentBlockNum);
  // Without a block the player is lifted alone, and a caged seat is left out too.
  if (!block) return;
  block->node()->SetLayerOfTree(kCutInLayer);
  game->gameCamera->PlayerBlockListAdd(currentBlockNum);
  if (const Ref<GamePlayer> prisoner =
          FirstOrDefault(game->gamePlayers, [](const auto& seat) { return seat->IsCageOn(); })) {
    prisoner->m_playerCage->node()->SetLayerOfTree(kCutInLayer);
    game->gameCamera->PlayerPrisonAdd(prisoner->m_playerCage);
  }
}

void GamePlayer::OnEndCameraCutIn() {
  if (!game->IngameCutIn) return;
  // Each stored amount is zeroed as it is read, so a second call adds 0 instead of the same change
  // twice.
  uiEvent->UIEventAddHP(std::exchange(OnCutInEndAddHp, 0), std::exchange(OnCutInEndRemainHp, 0), true);
  uiEvent->UIEventAddAP(std::exchange(OnCutInEndAddAp, 0));
}

void GamePlayer::SetAttackPos() {
  const Node* stage = game && game->mapLoader ? game->mapLoader->node()->FindChild("AttackCenter") : nullptr;
  if (!stage) return;
  node()->SetPosition(stage->position());
  node()->SetEuler(kAttackStageAngles);
}

void GamePlayer::WorldCameraChanged(Camera* worldCamera) {
  if (PlayerInfo3D) PlayerInfo3D->SetFollowerWorldCamera(worldCamera);
}

}  // namespace orvane::match
