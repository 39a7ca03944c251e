/*
 * Shows the jobs that change AP, MP, coins, levels and block objects tied to them. The amounts
 * come ready in the job record, and these functions bring the panels, camera and effects in line
 * with them. Presenters that return a Routine wait for counts or pauses to end, so that one change
 * is seen before the next. TakeLevels builds on ShowLevelChange, which it runs once for the caster
 * and once for the target.
 */
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/skills/show.h"
#include "match/avatar/skills/skill_jobs.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"

namespace orvane::match::skill_jobs {
namespace {

constexpr float kChargeSeconds = 0.5f;
/// Before the levels change hands, and after.
constexpr float kSoulPauseSeconds = 1;

// Brings icons, block objects, skill slots and quests up to date in one go, without waiting, and
// then attaches the effect to the hero.
void ShowLevelChange(GamePlayer& hero, const rules::LevelMultipleModifyResultPtr& change, std::string_view effect) {
  if (!change) return;
  OrvaneGame& game = *hero.game;
  if (const rules::LevelModifyResultPtr& result = change->levelModifyResult) {
    game.ModifyStatusEffectUIAllPlayers(result->seResult);
    game.ProcessModifyBlockStuffs(result->skillLevModifyBSResults);
    game.ProcessModifyBlockStuffs(result->levelUpModifyBSResults);
  }
  hero.PlayerInfo2D->skillUi->Refresh();
  game.ProcessQuestForModifySkillLevel(&hero);
  // Slots count from 1. With +1 for slot 2 and -1 for slot 3, slot 2 plays the level-up, slot 3
  // the level-down, and a slot at 0 plays nothing.
  for (uint32_t slot = 1; slot <= rules::kSkillSlotCount; ++slot) {
    const int points = change->GetSkillLevelModifyPoints(slot);
    if (points > 0) game.gameUi->LevelUp(&hero, slot);
    if (points < 0) game.gameUi->LevelDown(&hero, slot);
  }
  show::AttachEffect(hero, effect);
}

}  // namespace

Routine GiveAp(GamePlayer& hero, const rules::PlayerSkillJobArg_AddAPEx& job) {
  GamePlayer* target = hero.game->FindGamePlayer(job.targetPlayer);
  if (target && job.addAP != 0) co_await show::Ap(*target, job.addAP);
}

void GainMp(GamePlayer& hero, const rules::PlayerSkillJobArg_PrimaryAddMP& job) {
  if (job.addMPValue != 0) hero.PlayerInfo2D->RefreshMp();
}

Routine FastCharge(GamePlayer& hero, const rules::PlayerSkillJobArg_PrimaryFastCharge& job) {
  // The pause belongs to the MP, so a job that brings AP alone goes straight to the camera move.
  if (job.addMPValue != 0) {
    hero.PlayerInfo2D->RefreshMp();
    co_await Seconds(kChargeSeconds);
  }
  if (job.addAPValue == 0) co_return;
  hero.game->gameCamera->FollowCamera(&hero);
  co_await Completion([&](Action done) { hero.AddAp(job.addAPValue, false, 0, done); });
}

Routine StealCoins(GamePlayer& hero, const rules::PlayerSkillJobArg_StealCoin& job) {
  // Both heroes are looked up before anything is shown, so a missing thief does not leave the
  // victim paying to nobody.
  const Ref<GamePlayer> thief = hero.game->FindGamePlayer(job.stealerPlayerNumber);
  const Ref<GamePlayer> victim = hero.game->FindGamePlayer(job.victimPlayerNumber);
  if (job.stealCoinValue <= 0 || !thief || !victim) co_return;
  // The victim's loss is over before the camera turns to the thief: for 300 coins, -300 is shown
  // here and then +300 there.
  co_await show::Coins(*victim, -job.stealCoinValue);
  hero.game->gameCamera->FollowCamera(thief);
  co_await show::Coins(*thief, job.stealCoinValue);
}

Routine ClaimReward(GamePlayer& hero, const rules::PlayerSkillJobArg_LevelUpAndAddAP& job) {
  // The reward is granted to the hero being shown, so a job aimed at another player ends here.
  if (job.rewardID == 0 || job.targetPlayer != hero.player) co_return;
  co_await GrantPrize(hero, job.rewardID, rules::RewardSituation::Skill);
  hero.game->gameCamera->CameraEvent(&hero, CameraActionType::RevertFast, GameType::Play, nullptr);
}

void GatherSouls(GamePlayer& hero, const rules::PlayerSkillJobArg_CaptureSoul& job) {
  if (hero.game->FindGamePlayer(job.targetPlayer)) hero.game->ProcessRemoveBlockStuffs(job.bsRemoveResults, true);
}

Routine TakeLevels(GamePlayer& hero, const rules::PlayerSkillJobArg_CaptureSoul& job) {
  const Ref<GamePlayer> target = hero.game->FindGamePlayer(job.targetPlayer);
  if (!target) co_return;
  const tables::SkillPresetData* preset = job.skillPresetData;
  // Gives a pause before the change, and the same again after both heroes have changed, so the
  // step takes at least two seconds.
  co_await Seconds(kSoulPauseSeconds);
  ShowLevelChange(hero, job.casterLevelUpRes, preset ? preset->specialEffectPrefab : "");
  ShowLevelChange(*target, job.targetLevelDownRes, preset ? preset->specialEffectPrefab2 : "");
  co_await Seconds(kSoulPauseSeconds);
}

void ChargeFromTrap(GamePlayer& hero, const rules::PlayerSkillJobArg_BreezeTrapCounter& job) {
  using Timing = rules::SkillProcessTiming;
  // The record is also used at other timings of the skill; the MP effect is checked just for the
  // two that concern a trap.
  if (job.processTiming == Timing::AttackBlockStuffAsTrap || job.processTiming == Timing::Trap) hero.CheckMPEffect();
}

}  // namespace orvane::match::skill_jobs
