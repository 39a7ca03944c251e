/*
 * Builds a carried status effect and gives it the behaviour that the acting kinds inherit. The
 * factory picks a class by job and returns a blank element, which needs Initialize before any
 * other call, since the rest reads the row, the owner and the caster. When the same effect is
 * given again, ModifyInfo merges the new numbers into the old. Job steps arrive through an
 * ordinary or a skill entry point, and both lead to OnProcessJob unless a kind overrides them.
 */
#include "rules/effects/status/status_effect_element.h"

#include <cstdlib>
#include <optional>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/status/status_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

using tables::StatusEffectTable;

/// How each strength combines when an effect is given again. Nothing means that the new ones replace the old.
std::optional<std::vector<StatusEffectTable::OverlapProcess>> StrengthOverlaps(tables::StatusJob job) {
  using Job = tables::StatusJob;
  using List = std::vector<StatusEffectTable::OverlapProcess>;
  using enum StatusEffectTable::OverlapProcess;
  // The position in each list is the index of the strength it governs. For Terror, present values
  // {3, 5} and given values {2, 1} become {3, 1}: the greater first value stays and the second is
  // replaced.
  switch (job) {
    case Job::BlockAttack:
    case Job::ReduceDamage:
    case Job::ConfusionDirection:
    case Job::HalfDice:
    case Job::SubtractDice:
    case Job::Wanted: return List{Replace};
    case Job::Damage:
    case Job::EnemyHeal:
    case Job::AddAPPercent:
    case Job::CannonAttack:
    case Job::AbsorbHP:
    case Job::TaintedCard:
    case Job::GoldCurse: return List{ReplaceGreater};
    case Job::ReverseHeal:
    case Job::ChangePerAndCritical: return List(2, ReplaceGreater);
    case Job::Heat: return List(3, ReplaceGreater);
    case Job::OverHeat: return List(4, ReplaceGreater);
    case Job::Terror: return List{ReplaceGreater, Replace};
    case Job::FreezeHandCard: return List{None, ReplaceGreater};
    case Job::TurnStartInJail: return List{ReplaceLess};
    // An empty list is not the same as nullopt: no strength is touched, whereas nullopt makes
    // ModifyInfo take over the given values.
    case Job::Instability: return List{};
    default: return std::nullopt;
  }
}

}  // namespace

PlayerStatusEffectElementPtr CreateStatusEffectElement(tables::StatusJob job) {
  // Each family answers null for jobs it does not know, so the first non-null element wins. A job
  // that no family claims gets the plain base class.
  for (const auto create :
       {CreateCombatStatus, CreateDrainStatus, CreateMovementStatus, CreateHandStatus, CreateTurnStatus}) {
    if (auto element = create(job)) return element;
  }
  return std::make_shared<PlayerStatusEffectElement>();
}

void PlayerStatusEffectElement::Initialize(IGameData& gameData, Player& owner, const tables::StatusEffectData& effect,
                                           const StatusEffectOrigin& origin, const VariableData& values) {
  m_gameData = &gameData;
  statusOwner = &owner;
  data = &effect;
  variableData = values;
  CreatedBehaviourCount = gameData.currentBehaviourCount();
  // This must follow the assignment of `data`, because TakeOrigin reads the row's special
  // function.
  TakeOrigin(origin);
}

void PlayerStatusEffectElement::ModifyInfo(const StatusEffectOrigin& origin, const VariableData& values) {
  TakeOrigin(origin);
  if (const auto overlaps = StrengthOverlaps(data->job)) {
    for (size_t i = 0; i < overlaps->size(); ++i) variableData.OverlapApplyValue(values, i, (*overlaps)[i]);
  } else {
    variableData.SetApplyDataList(values.applyValues);
  }
  // The rule for the stack comes from the table row, not from the job. With Plus, a stack of 2
  // given 3 more becomes 5.
  variableData.OverlapStackValue(values, data->stackValueOverlap);
}

void PlayerStatusEffectElement::TakeOrigin(const StatusEffectOrigin& origin) {
  // Only the origin part of the object is overwritten; owner, row and numbers stay. The stack lock
  // is then set afresh, so giving the effect again also renews a lock that UnlockChangeStackValue
  // had lifted.
  static_cast<StatusEffectOrigin&>(*this) = origin;
  m_isStackLocked = data->specialFunction == StatusEffectTable::SpecialFunction::NoChangeStackAtAddSession;
}

bool PlayerStatusEffectElement::CasterLacksStackSkill() const {
  // A needed skill ID of 0 means no skill is required, and the caster is then not consulted.
  return data->changeStackNeedSkillID != 0 && !statusCaster->playerSkill.FindSkill(data->changeStackNeedSkillID);
}

bool PlayerStatusEffectElement::GetHidingStackNumberForce() const {
  return data->specialFunction == StatusEffectTable::SpecialFunction::AlwaysHideStackNumber || CasterLacksStackSkill();
}

bool PlayerStatusEffectElement::IsDestroyAvailable() const {
  const Player* enemy = statusOwner->GetEnemyPlayer();
  // Without an enemy the distance counts as 0. The sign is dropped below, so a condition sees how
  // far apart the players are but not in which direction.
  const int distance = enemy ? game().mapData().GetShortBlockDistance(statusOwner->BlockNumber, enemy->BlockNumber) : 0;
  return data->CheckDestroyCondition({.stackValue = variableData.stackValue, .enemyDistance = std::abs(distance)});
}

int PlayerStatusEffectElement::ChangeStackValue() {
  // A locked stack, or a caster without the needed skill, leaves the count as it is. Otherwise a
  // stack of 3 with a change of -1 answers 2.
  if (m_isStackLocked || CasterLacksStackSkill()) return variableData.stackValue;
  return variableData.AddStackValue(data->changeStackValue);
}

int PlayerStatusEffectElement::ShownStackValue() const { return variableData.stackValue; }

BehaviourResultPtr PlayerStatusEffectElement::DamageOwner(int amount) const {
  return statusOwner->BehaviourTakeStatusEffectDamage(amount);
}

uint32_t PlayerStatusEffectElement::FirstAssistValue() const {
  return static_cast<uint32_t>(ValueAt(data->GetJobAssistValueWithIntList(), 0));
}

ProcessJobResult PlayerStatusEffectElement::OnProcessJob(const JobParameters&) {
  return ProcessJobResult::ProcessComplete;
}

ProcessJobResult PlayerStatusEffectElement::OnProcessJobOrdinary(const OrdinaryParameters& step) {
  return OnProcessJob(step);
}

ProcessJobResult PlayerStatusEffectElement::OnProcessJobFromSkill(const SkillOriginParameters& step) {
  return OnProcessJob(step);
}

}  // namespace orvane::rules
