/*
 * Shows a hit on this avatar and the death that it may bring. HitBy fills in the damage and the HP
 * left, then hands the hit to the motion helper; OnHitLanded reacts to the OnHit event of the
 * motion, and DieOfHit takes over at the end if no HP is left. Card and non-player hits are turned
 * into a HitByArg and go through HitByWithRevival, which shows the revival only after the hit and
 * any death are over.
 */
#include "client/account/client_data.h"
#include "client/assets/sound_manager.h"
#include "core/lists.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/applied_skill_info.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"

namespace orvane::match {
namespace {

// The attacker's own sound comes first. The key serves hits without an attacker, and an empty key
// plays nothing.
void PlayHitSound(const HitByArg& hit) {
  if (hit.attacker) return hit.attacker->soundInfo.PlayAttackHit();
  if (!hit.hitSoundArg.soundKey.empty()) PlaySFX(hit.hitSoundArg.soundKey);
}

}  // namespace

void GamePlayer::HitBy(HitByArg hit, Action onEnd) {
  // Damage set by the caller is kept, and a 0 counts as set. Otherwise it comes from the skill
  // result, and with neither of them there is no hit to show.
  if (!hit.attackPoint) {
    if (!hit.skillResult) return onEnd();
    hit.attackPoint = hit.skillResult->totalCalcData.damage.totalDamage();
    const std::optional<rules::StatusResData> left = hit.skillResult->GetLatestRTStatusResData(PlayerNumber());
    if (left && !hit.remainHP) hit.remainHP = left->HP;
  }
  // Both values must be filled in by this point, because the callbacks below copy hit and
  // OnHitLanded reads them without a check.
  if (!hit.remainHP) hit.remainHP = player->HP.Value();

  game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::HitPlayer);
  // An avatar that is already falling gets the damage but no new motion and no second death.
  if (playerMotion->currentMotionType() == MotionType::Die) {
    if (hit.isApplyDamage) AddDamage(-*hit.attackPoint, *hit.remainHP, hit.isLastAnimEvent);
    return onEnd();
  }
  ShowTargetEffect(false);
  const AnimEventAction onEvent{this, [=, this](auto type, int, bool, const MotionInfo&) {
                                  if (type == CharacterAnimEvent::EffectType::OnHit) OnHitLanded(hit);
                                }};
  // With 0 HP left and IsAllPlayerAlive() true, DieOfHit takes charge of onEnd; with 1 HP left it
  // is called directly.
  playerMotionHelper->HitPlayer(hit, onEvent, {this, [=, this] {
                                                 // Some records take the last HP without a motion of the defender.
                                                 if (hit.remainHP < 1 && game->IsAllPlayerAlive())
                                                   return DieOfHit(hit, onEnd);
                                                 onEnd();
                                               }});
}

void GamePlayer::OnHitLanded(const HitByArg& hit) {
  const int damage = *hit.attackPoint;
  game->gameCamera->ShakeCamera(ShakeType::Small);
  PlayHitSound(hit);
  if (hit.attacker && hit.attacker->isLocalPlayer) {
    float& record = ClientData::Instance().matchMaxDmg;
    // Keeps the best hit of the match: after 40, a hit of 25 changes nothing.
    record = std::max(record, static_cast<float>(damage));
  }
  ResultDetailData(ResultBattleInfo::DataType::Hit, damage);
  // AddDamage takes the change with its sign, so a hit of 30 goes in as -30.
  if (hit.isApplyDamage) AddDamage(-damage, *hit.remainHP, hit.isLastAnimEvent);
}

void GamePlayer::DieOfHit(const HitByArg& hit, Action onEnd) {
  // What the fallen would have answered still happened, such as a counter that the attacker's shield card stopped.
  std::vector<ProcessInfoPtr> paid = playerMotionHelper->DropAppliedSkillInfo();
  if (hit.attacker) AppendAll(paid, hit.attacker->playerMotionHelper->DropAppliedSkillInfo());
  protocol::DeadType& cause = ClientData::Instance().deathLog.deadType;
  // The first cause stays. A death that RecordAttack has marked as AttackBlock is not overwritten
  // by the general cause of the hit.
  if (cause == protocol::DeadType::None) cause = hit.deadType;
  PlayerDie(nullptr, {this, [this, paid, onEnd] { playerMotionHelper->SpendShieldCards(paid, onEnd); }},
            hit.skillResult);
}

// The order matters, since ProcessRevival clears the flags that PlayerDie sets.
void GamePlayer::HitByWithRevival(HitByArg hit, rules::RevivalDataPtr revivalData, Action onEnd) {
  HitBy(std::move(hit), {this, [=, this] { game->ProcessRevival(revivalData, onEnd); }});
}

void GamePlayer::HitByCard(const rules::BehaviourResult& damage, GamePlayer* attacker, Action onEnd) {
  HitByWithRevival(
      {.skillResult = damage.skillResult, .attacker = attacker, .deadType = protocol::DeadType::EnemyAttack},
      damage.revivalData, std::move(onEnd));
}

void GamePlayer::HitByFromNonPlayer(const rules::BehaviourResultPtr& behaviourResult, Action onEnd,
                                    protocol::DeadType deadType) {
  HitByFromNonPlayer(behaviourResult, {}, std::move(onEnd), deadType);
}

void GamePlayer::HitByFromNonPlayer(const rules::BehaviourResultPtr& behaviourResult,
                                    GamePlayerAttackSoundArg hitSoundArg, Action onEnd, protocol::DeadType deadType) {
  if (!behaviourResult) return onEnd();
  // No attacker is set, so the sound comes from the key, and DieOfHit gathers records from this
  // avatar's helper alone.
  HitByWithRevival(
      {.skillResult = behaviourResult->skillResult, .hitSoundArg = std::move(hitSoundArg), .deadType = deadType},
      behaviourResult->revivalData, std::move(onEnd));
}

}  // namespace orvane::match
