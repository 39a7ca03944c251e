#pragma once

#include "core/callback.h"
#include "match/avatar/combat/hit_by_arg.h"
#include "match/fwd.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/rule_enums.h"

namespace orvane::rules {
struct PlayerBlockEffectSpecialArg_Monster;
}

namespace orvane::match {

// The presentations that several processors share. Any result may be null, and each calls its completion once.

void ShowAppliedSkillInfoToUI(const rules::BehaviourResultPtr& behaviourResult, OrvaneGame* game);
void ShowAppliedSkillInfoToUI(const rules::SkillResultPtr& skillResult, OrvaneGame* game);

/// Takes the player's status effects that the result has ended off the avatar.
void DeactivateStatusEffect(const rules::SkillResultPtr& skillResult, GamePlayer* player);
void DeactivateStatusEffect(const rules::StatusEffectResultPtr& statusEffectResult, GamePlayer* player);
void ProcessMP(const rules::BehaviourResultPtr& behaviourResult, GamePlayer* player);
/// Shows the skills, status effects and objects that a change of level has touched.
void ShowLevelChange(const rules::LevelModifyResultPtr& change, OrvaneGame* game);

/// Cages the player, who may get out again at once with a key card.
void MovePlayerToPrison(const rules::MoveToPrisonDataPtr& moveToPrisonData,
                        const rules::StatusEffectResultPtr& statusEffectResult, Action onMoveEnd, OrvaneGame* game);
void CheckEscapePrisonByKey(GamePlayer* playerInPrison, const rules::MoveToPrisonDataPtr& moveToPrisonData,
                            Action onMoveEnd, OrvaneGame* game);

/// The result's attack, or else the skills that the player has cast in it.
void ProcessSkill(GamePlayer* player, const rules::BehaviourResultPtr& behaviourResult, Action onProcessEnd,
                  OrvaneGame* game, AttackReason attackReason);
void AttackToMonster(const std::shared_ptr<rules::PlayerBlockEffectSpecialArg_Monster>& monsterSpecialArg,
                     OrvaneGame* game, Action onMoveEnd);
/// Damage that no hero deals. A death is put down to the block that the target stands on.
void HitWithoutAttacker(GamePlayer* target, const rules::BehaviourResultPtr& behaviourResult,
                        protocol::DeadType deadType, GamePlayerAttackSoundArg sound, Action onEnd);

/// Also queues the arrivals of those whom the magic has moved.
void ProcessMagicBookEffect(const rules::MagicSpecialArgPtr& specialArg, OrvaneGame* game, Action onEnd);

}  // namespace orvane::match
