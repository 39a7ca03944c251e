/*
 * Feeds hero missions and the end-of-match record from what happens to the players. On a death,
 * OnPostPlayerDead notes the facts in the shared ClientData and, unless the local player died,
 * checks missions about the killing skill first and those about the circumstances next. The
 * CheckAndAddHeroQuestSkill overloads unwrap a direct attack into a behaviour result and that into
 * its applied skills, where the counting is done. ProcessQuestForModifySkillLevel copies the local
 * player's skill levels into the end state.
 */
#include <set>

#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "match/avatar/game_player.h"
#include "match/scene/game_modes.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/effects/status/status_effect_element.h"
#include "rules/engine/game_data.h"

namespace orvane::match {
namespace {

using tables::QuestInfoTable;
using HeroCheckTiming = QuestInfoTable::HeroCheckTiming;

// Stops at the first skill that was aimed at the dead player and matches a mission, so one death
// counts at most one mission here. If the second and third skills in the list both match, only the
// second counts.
void CountKillingSkill(uint32_t heroID, const GamePlayer& dead) {
  for (const rules::AppliedSkillPtr& skill : dead.appliedSkillListInDead) {
    if (skill->targetPlayerNumber != dead.PlayerNumber()) continue;
    const auto* mission =
        Tables().questinfoTable().CheckHeroQuestSkill(heroID, true, HeroCheckTiming::OnEnemyDead, QuestFactsOf(*skill));
    if (mission) return CountHeroMission(mission);
  }
}

/// The missions that ask what ailed the dead player, and what the killer had on the board.
void CountCircumstancesOfKill(const GamePlayer& killer, const GamePlayer& dead) {
  const QuestInfoTable& quests = Tables().questinfoTable();
  const uint32_t heroID = killer.characterID();
  // The comparisons with this are strict: at behaviour 12, an effect or stuff created at 11 was
  // there before, while one created at 12 was not.
  const auto now = static_cast<uint32_t>(killer.game->BehaviourCount);

  for (const auto& effect : dead.player->playerStatusEffectController.statusEffectsList()) {
    CountHeroMission(quests.CheckHeroQuestStatusEffect(heroID, false, HeroCheckTiming::OnEnemyDead, effect->ID(),
                                                       effect->CreatedBehaviourCount < now));
  }
  // The set keeps each ID once, so three older pieces of the same stuff lead to one check, not
  // three.
  std::set<uint32_t> stuffIDs;
  for (const auto& stuff : killer.game->ruleManagerData->mapData().FindBlockStuffElementsWithPlayer(*killer.player)) {
    if (stuff->createdBehaviourCount < now) stuffIDs.insert(stuff->ID());
  }
  for (const uint32_t id : stuffIDs) {
    CountHeroMission(
        quests.CheckHeroQuest({heroID, QuestInfoTable::HeroCheckCode::Stuff, false, HeroCheckTiming::OnEnemyDead, id}));
  }
  if (dead.IsInPrison())
    CountHeroMission(quests.CheckHeroQuestStatusEffect(heroID, false, HeroCheckTiming::OnEnemyDeadInJail, 0));
}

}  // namespace

// An unknown player number ends the call before ClientData is touched. After that the local player
// and its enemy are both dereferenced, so both seats must be filled.
void OrvaneGame::OnPostPlayerDead(uint32_t deadPlayerNumber) {
  const GamePlayer* dead = FindGamePlayer(deadPlayerNumber);
  if (!dead) return;

  ClientData& data = ClientData::Instance();
  const GamePlayer* local = GetLocalPlayer();
  const protocol::DeadType deadType = data.deathLog.deadType;
  // A block stays in the death log only for HuntFail and Trap; any other cause of death resets it
  // to 0.
  if (deadType != protocol::DeadType::HuntFail && deadType != protocol::DeadType::Trap) data.deathLog.blockId = 0;
  data.endState.Prison = local->player->IsInPrison();
  data.endState.enemyPrison = local->GetEnemyPlayer()->player->IsInPrison();

  // The local player's own death earns no missions. It only records a play ID, taken from the
  // relay against a person and from the room otherwise.
  if (dead == local) {
    data.deathLog.deadPlayerGuid =
        IsAgainstPerson() ? GameServer().networkRequester().RelayGuid : MainController::Instance().roomInfo.PlayGUID;
    return;
  }
  // Only ever set to true here, so a later kill with cards in hand does not undo it.
  if (local->player->cardHand.totalOwnCardCount() == 0) data.specialState.emptyHand = true;
  CountKillingSkill(local->characterID(), *dead);
  CountCircumstancesOfKill(*local, *dead);
}

void OrvaneGame::CheckAndAddHeroQuestSkill(const rules::DirectAttackResultPtr& directAttackResult) {
  if (directAttackResult) CheckAndAddHeroQuestSkill(directAttackResult->behaviourResult);
}

void OrvaneGame::CheckAndAddHeroQuestSkill(const rules::BehaviourResultPtr& behaviourResult) {
  // Either level may be null: an attack that brought no skill result simply adds nothing.
  if (behaviourResult && behaviourResult->skillResult)
    CheckAndAddHeroQuestSkill(behaviourResult->skillResult->appliedSkillInfoList);
}

void OrvaneGame::CheckAndAddHeroQuestSkill(const rules::AppliedSkillList& appliedSkills) {
  const GamePlayer* local = GetLocalPlayer();
  for (const rules::AppliedSkillPtr& skill : appliedSkills) {
    if (skill->casterPlayerNumber != local->PlayerNumber()) continue;
    const tables::SkillQuestFacts facts = QuestFactsOf(*skill);
    for (const auto* mission :
         Tables().questinfoTable().CheckHeroQuestSkills(local->characterID(), true, HeroCheckTiming::OnActive, facts)) {
      // Unlike a kill, one skill can advance several missions, and each by a calculated amount
      // rather than by one step.
      if (mission->missionCountType == QuestInfoTable::HeroMissionCountType::None) continue;
      CountHeroMission(mission, QuestInfoTable::CalculateHeroQuestSkillCount(mission, facts));
    }
  }
}

void OrvaneGame::ProcessQuestForModifySkillLevel(const GamePlayer* gamePlayer) {
  if (!gamePlayer->isLocalPlayer) return;
  const auto& skills = gamePlayer->player->playerSkill.skills();
  // A slot beyond the end of the skill list reads as level 0, so a hero with two skills reports 0
  // for the third.
  const auto level = [&](size_t index) {
    return static_cast<uint8_t>(index < skills.size() ? skills[index].currentLevel : 0);
  };
  protocol::PLAY_ENDSTATE& endState = ClientData::Instance().endState;
  endState.SkillLevel1 = level(0);
  endState.SkillLevel2 = level(1);
  endState.SkillLevel3 = level(2);
}

}  // namespace orvane::match
