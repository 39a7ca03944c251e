/*
 * Shows the fall of an avatar and its return through a revival card. A death is final if the
 * rules' player is dead; otherwise only the fall is played, because a revival is still to be
 * shown. m_isDeadAnimPlayed keeps the fall from playing twice until ProcessRevival clears it. Both
 * ways end in PlayUnlessHidden, which swaps the motion for a short wait when nobody could see it.
 */
#include "client/assets/sound_manager.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/panels/skill_strip.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"

namespace orvane::match {
namespace {

constexpr float kUnseenMotionSeconds = 0.5f;

}  // namespace

void GamePlayer::PlayerDie(AnimEventAction onAnimEvent, Action onEnd, const rules::SkillResultPtr& skillResult) {
  game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::Victory);
  for (const Ref<GamePlayer>& seat : game->gamePlayers) seat->PlayerInfo2D->skillUi->DeactivateSpecialCountEffectAll();

  // The rules may have revived the player already. The hero then falls, but the match does not draw to a close.
  const bool isFinal = !player->IsAlive();
  if (isFinal) {
    isAliveInGame = false;
    if (skillResult) appliedSkillListInDead = skillResult->appliedSkillInfoList;
  }
  // Placed after the update above, so a final death is recorded even if the fall has been shown
  // before.
  if (m_isDeadAnimPlayed) return onEnd();
  // Under a cage no fall is seen, so the flag stays false and a later call can still play it.
  m_isDeadAnimPlayed = !IsCageOn();
  if (isFinal) {
    AnnounceDeath();
  } else {
    game->gameCamera->FollowCamera(this);
  }
  PlayUnlessHidden(MotionType::Die, std::move(onAnimEvent), {this, [=, this] {
                                                               if (!IsCageOn()) uiEvent->UIEventDie(false);
                                                               onEnd();
                                                             }});
}

// Runs only for a final death, before the fall starts. UIEventDie gets true here and false once
// the motion is over.
void GamePlayer::AnnounceDeath() {
  game->AddTrackerElementProcessing(ProcessType::PlayerDie, this);
  RunPostDeadTimer();
  characterEffectInfo.StopStatusEffectSkillEffectAll();
  uiEvent->UIEventDie(true);
  game->gameCamera->GameTypeSet(GameType::End);
  game->gameCamera->CameraEvent(this, CameraActionType::RoundEnd, GameType::End, nullptr);
  PlayerInfo2D->RefreshInfo(false);
  for (const Ref<GamePlayer>& seat : game->gamePlayers) seat->PlayerInfo3D->OnAnyPlayerDie();
  game->gameUi->OnPlayerDie(isLocalPlayer && player->cardHand.FindOwnPlayerCardWithType(tables::CardAction::Revival));
  PlaySFX(OrvaneGameConstData::characterDieHitSoundKey);
}

void GamePlayer::PlayUnlessHidden(MotionType motionType, AnimEventAction onAnimEvent, Action onEnd) {
  // A hidden avatar raises no animation events: onAnimEvent is dropped and only onEnd comes, after
  // half a second. Callers must not wait for an event alone.
  if (IsCageOn() || !avatar->activeSelf()) {
    CallAfter(kUnseenMotionSeconds, std::move(onEnd));
    return;
  }
  ResetTriggerIdle();
  PlayMotion(motionType, std::move(onEnd), std::move(onAnimEvent));
}

void GamePlayer::ProcessRevival(rules::RevivalDataPtr revivalData, Action onEnd) {
  if (!revivalData || !revivalData->revivalCardUseData) return onEnd();
  // Both flags are reset before the card is played, so a later death shows its fall again.
  m_isDeadAnimPlayed = false;
  isAliveInGame = true;
  UsePlayerCard(revivalData->revivalCardUseData, AutoUseCardSituation::Revival,
                {this, [=, this] {
                   if (!revivalData->revivalCardUseData->isUseSuccess()) return onEnd();
                   game->ModifyStatusEffectFXAndUI(revivalData->seResult);
                   AddHP(revivalData->addHPValue, revivalData->addHPValue, true);
                   PlayUnlessHidden(MotionType::LevelUp, nullptr, onEnd);
                 }});
}

}  // namespace orvane::match
