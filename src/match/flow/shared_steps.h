#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/combat/hit_by_arg.h"
#include "match/avatar/skills/show.h"
#include "match/fwd.h"
#include "match/hud/cards/hand_changes.h"
#include "rules/fwd.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::match {

using HeroCheckCode = tables::QuestInfoTable::HeroCheckCode;
using HeroCheckTiming = tables::QuestInfoTable::HeroCheckTiming;

// The steps from which the processors' routines are made, besides those of `show`. A result that is null shows nothing.

/// Where the rules have the player.
GameBlock* BlockUnder(const GamePlayer* seat);
/// The first effect of the card's row, until it lands.
Wait PlayCardEffect(GamePlayer* on, const rules::CardUseDataPtr& use);

/// The owner of a card that has played itself, if it is of one of those kinds and the owner is still standing.
GamePlayer* LivingUserOf(OrvaneGame* game, const rules::CardUseDataPtr& use,
                         std::initializer_list<tables::CardAction> actions);
Routine PlayCardByItself(OrvaneGame* game, rules::CardUseDataPtr use, AutoUseCardSituation situation);
/// The same with the camera on its owner.
Routine FollowAndPlayCard(OrvaneGame* game, rules::CardUseDataPtr use, AutoUseCardSituation situation);
Routine RunCardOwnFuncs(OrvaneGame* game, rules::CardOwnFuncApplyResultList results);

bool IsKeyCardUse(const rules::EscapePrisonDataPtr& escape);
/// Plays the key card and, if it has opened the cage, lets the prisoner out.
Routine EscapeByKeyCard(GamePlayer* prisoner, rules::EscapePrisonDataPtr escape,
                        rules::StatusEffectResultPtr endedEffects);

bool HasChanges(const rules::StatusEffectResultPtr& result);
/// Those of this avatar, one after another, and not its icons.
Routine ShowStatusEffects(GamePlayer* on, rules::StatusEffectResultPtr result);

bool HasSkillsCastBy(const rules::BehaviourResultPtr& result, const GamePlayer* caster);
/// The caster's motions, and the revival that they may have led to.
Routine CastSkills(GamePlayer* caster, rules::BehaviourResultPtr result);
Routine ShowSkill(GamePlayer* player, rules::BehaviourResultPtr result, AttackReason reason);
/// The same, and it queues the arrivals of those whom the skills have moved.
Routine ShowClosingSkill(GamePlayer* player, rules::BehaviourResultPtr result, std::string keyword);
Routine ShowAttack(OrvaneGame* game, rules::BehaviourResultPtr result, AttackReason reason);
/// An attack with whatever comes before and after it. The caller queues `rules::ArrivalsAfterAttack`.
Routine ShowDirectAttack(OrvaneGame* game, rules::DirectAttackResultPtr attack, AttackReason reason);

/// Counts what the avatar has done towards its hero's missions, if it is the local player's.
void CountDeed(const GamePlayer* doer, HeroCheckCode code, HeroCheckTiming timing, uint32_t id);

}  // namespace orvane::match
