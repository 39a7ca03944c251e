/*
 * Connects a player to the skill element of their fort. Initialize picks the element from the job
 * in the skill's table row and has to succeed before the other methods are used, since they reach
 * through m_element without testing it. CheckSkillAvailable and ApplySkill are separate steps:
 * applying does not look at the blockade again, so that question has to be asked beforehand.
 */
#include "rules/player/player_base_skill.h"

#include "rules/effects/forts/base_skill_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/responses.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {

PlayerBaseSkill::PlayerBaseSkill(IGameData& gameData, Player& owner) : m_gameData(gameData), m_owner(owner) {}

PlayerBaseSkill::~PlayerBaseSkill() = default;

bool PlayerBaseSkill::Initialize(uint32_t baseSkillID, uint32_t level, bool isBoosted) {
  const tables::BaseSkillData* row = m_gameData.Tables().baseSkillTable().FindSkill(baseSkillID);
  // An element is made only from a found row, so on a new object the next test also covers a
  // missing row.
  if (row) m_element = CreateBaseSkillElement(row->job);
  if (!m_element) return false;
  m_element->Initialize(m_gameData, m_owner, *row, level, isBoosted);
  return true;
}

bool PlayerBaseSkill::CheckSkillAvailable(const Player& applyPlayer, FortCondition condition) const {
  if (m_owner.BlockBaseStatus.IsOn) return false;
  // A skip-turn effect closes the fort only to its owner's own passing or arriving; visits by
  // others still go on to the element.
  const bool isVisit = condition == FortCondition::PassBase || condition == FortCondition::ArriveBase;
  if (isVisit && &applyPlayer == &m_owner && m_owner.playerStatusEffectController.HasSkipTurnStatusEffect())
    return false;
  return m_element->CheckSkillAvailable(applyPlayer, condition);
}

BaseSkillApplyResponseEventPtr PlayerBaseSkill::ApplySkill(FortCondition condition,
                                                           const BaseSkillApplyArgPtr& applyArg,
                                                           const Player& turnPlayer) {
  if (condition == FortCondition::None || condition == FortCondition::PrisonBreakFail) return nullptr;
  const tables::BaseSkillPropTuple* tuple = m_element->FindPropTupleWithConditionType(condition);
  Player* target = m_element->GetTargetPlayer();
  if (!tuple || !target || m_gameData.DidGameEnd()) return nullptr;
  const BaseSkillJobArgPtr jobArg = m_element->Apply(condition, *target, applyArg.get());
  if (!jobArg) return nullptr;
  return BaseSkillApplyResponseEvent::Create(turnPlayer.PlayerNumber, target->PlayerNumber, m_element.get(), *tuple,
                                             condition, jobArg);
}

}  // namespace orvane::rules
