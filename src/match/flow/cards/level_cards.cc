/*
 * Plays the cards that raise or lower levels. Two routines only show what has already been
 * decided, taken from the card's argument or from m_response. The swordman's level-up asks the
 * game for each rise itself and waits for the answer before it goes on.
 */
#include "match/flow/cards/card_presentation.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "rules/events/skill_result.h"

namespace orvane::match {
namespace {

constexpr float kPauseBetweenSkills = 0.5f;

}  // namespace

Routine CardPresentation::ShowLevelDownSkills(const rules::PlayerActionCardSpecialArg_LevelDownSkills& loss) {
  if (const rules::LevelModifyResultPtr& change = loss.skillLevelModifyResult) {
    m_game.ModifyStatusEffectFXAndUI(change->seResult);
    m_game.ProcessModifyBlockStuffs(change->skillLevModifyBSResults);
    m_game.ProcessModifyBlockStuffs(change->levelUpModifyBSResults);
    const rules::BehaviourResultPtr& reaction = m_response->targetBehaviourResult;
    if (reaction && reaction->skillResult)
      m_game.ModifyStatusEffectUIAllPlayers(reaction->skillResult->statusEffectResult);
  }
  m_target.PlayerInfo2D->skillUi->Refresh();
  co_return;
}

Routine CardPresentation::ShowSkillUp() {
  co_await Completion([&](Action done) { m_user.SkillUpOnly(done); });
}

Routine CardPresentation::ShowSwordmanLevelup() {
  // Slots count from 1 and the bound is inclusive: with enableSkillSlot at 2 the loop tries slots
  // 1 and 2. The cap stops a larger value from running past kSkillSlotCount.
  const uint32_t lastSlot =
      std::min<uint32_t>(rules::kSkillSlotCount, m_user.player->characterUpgrade->enableSkillSlot);
  bool hasRisen = false;
  for (uint32_t slot = 1; slot <= lastSlot; ++slot) {
    if (!m_user.player->playerSkill.CanLevelupSkillSlot(slot)) continue;
    // std::exchange hands back the old flag, so the motion plays for the first slot that can rise
    // and not for later ones.
    if (!std::exchange(hasRisen, true)) m_user.PlayMotion(MotionType::LevelUp);
    const Reply<uint32_t> risen;
    m_game.RequestLevelupEnhance(&m_user, slot, {this, risen.Receiver()});
    // One request at a time: the next slot is tested only after this answer has come.
    co_await risen;
    co_await Seconds(kPauseBetweenSkills);
  }
  if (!hasRisen) co_return;
  m_game.CheckAllPlayersBlockStuffMiniInfoIcon();
  m_user.ShowSpeechBallonUi(GamePlayer::Speech::LevelUp);
}

Routine CardPresentation::ShowLevelUp() {
  CameraOn(m_user);
  co_await Completion([&](Action done) { m_user.characterEffectInfo.PlayOnce(firstEffect(), done); });
  co_await GrantPrize(m_user, m_response->rewardID, rules::RewardSituation::MagicCard);
}

}  // namespace orvane::match
