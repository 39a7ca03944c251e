/*
 * Turns an applied skill into the plain facts that hero missions ask about, and adds progress to a
 * mission in the client's quest list.
 */
#include "match/scene/hero_missions.h"

#include "client/account/client_data.h"
#include "rules/events/skill_args.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

tables::SkillQuestFacts QuestFactsOf(const rules::AppliedSkill& skill) {
  using State = rules::AppliedStateType;
  // Null when the skill's job argument is of another kind; the stolen coins then count as 0.
  const auto theft = rules::As<rules::PlayerSkillJobArg_StealCoin>(skill.jobArgument);
  return {.skillID = skill.skillID,
          .subID = skill.skillProp ? skill.skillProp->subID : 0,
          .activated = skill.appliedState == State::Activate,
          .applied = skill.appliedState == State::Apply,
          .attacked = skill.appliedState >= State::BasicAttack && skill.appliedState <= State::AttackNoMotionNoHit,
          .installedBlockStuff = skill.appliedState == State::InstallBlockStuff,
          .isDeadThisTime = skill.isDeadThisTime,
          .isQuestMarked = skill.isQuestMarked,
          .stealCoinValue = theft ? theft->stealCoinValue : 0};
}

void CountHeroMission(const tables::HeroMissionCode* mission, int32_t amount) {
  if (!mission) return;
  ClientData::Instance().ingameQuestListData.AddQuestItemCount(InGameQuestListData::QuestType::QUEST_HERO_MISSION,
                                                               mission->missionID, amount);
}

}  // namespace orvane::match
