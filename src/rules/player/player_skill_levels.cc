/*
 * Changes skill levels and gathers the consequences in a LevelModifyResult: adjusted status
 * effects, adjusted objects on the board and the skill's own result. AddSkill, LevelupSkill and
 * LevelDownSkill each handle one step, and the methods for several points repeat those steps and
 * merge the results. LevelUpPlayerEvent is separate from the single steps, so that a run of
 * level-ups triggers it once at its end. Lowering skills does not call it.
 */
#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

// Learning, raising and lowering skills, and keeping what they left behind in step with their level.
namespace orvane::rules {
namespace {

using LevelLink = tables::SkillDataTable::SpecialFunctionType;

// Finds the skill's entry for one kind of adjustment, or null if it has none. With
// orBuffAndObjects the combined kind matches too, which is why the searches for buffs and for
// objects pass true and the one for debuffs passes false.
const tables::SkillPropTuple* FindLevelLink(const SkillInfo& skill, LevelLink link, bool orBuffAndObjects) {
  return skill.FindPropTupleByPredicate([&](const tables::SkillPropTuple& tuple) {
    const LevelLink function = tuple.skillProp->specialFunction;
    return function == link || (orBuffAndObjects && function == LevelLink::ModifyBuffAndBSInLevelUp);
  });
}

// Buffs are adjusted on the owner and debuffs on the enemy, if there is one. In both cases the
// owner is passed along as the player whose skill changed.
StatusEffectResultPtr UpdateStatusEffectsOf(const SkillInfo& skill, Player& owner, SkillProcessTiming timing) {
  auto result = std::make_shared<StatusEffectResult>();
  if (const auto* buff = FindLevelLink(skill, LevelLink::ModifyBuffInLevelUp, true)) {
    owner.playerStatusEffectController.ModifyStatusEffectAtChangeSkillLevel(owner, *result, skill, *buff, timing);
  }
  const auto* debuff = FindLevelLink(skill, LevelLink::ModifyDebuffInLevelUp, false);
  if (Player* enemy = owner.GetEnemyPlayer(); enemy && debuff) {
    enemy->playerStatusEffectController.ModifyStatusEffectAtChangeSkillLevel(owner, *result, skill, *debuff,
                                                                             SkillProcessTiming::LevelUp);
  }
  return result;
}

BlockStuffModifyResultList UpdateObjectsOf(const SkillInfo& skill, Player& owner) {
  const auto* install = FindLevelLink(skill, LevelLink::ModifyBlockStuffInLevelUp, true);
  if (!install) return {};
  return owner.gameData().mapData().ModifyBlockStuffDataAtChangeSkillLevel(owner, *install, skill);
}

// The inner result is created at once because AddToTally and LevelUpPlayerEvent use it without a
// null check, even when no point could be spent.
LevelMultipleModifyResultPtr NewLevelTally() {
  auto tally = std::make_shared<LevelMultipleModifyResult>();
  tally->levelModifyResult = std::make_shared<LevelModifyResult>();
  return tally;
}

// The points are signed, 1 for a step up and -1 for a step down, and are noted under the slot.
void AddToTally(LevelMultipleModifyResult& tally, uint32_t slot, int points, const LevelModifyResultPtr& step) {
  tally.levelModifyResult->CombineResult(step);
  tally.AddSkillLevelModifyPoints(slot, points);
}

}  // namespace

LevelModifyResultPtr Player::AddSkill(uint32_t skillID) {
  auto result = std::make_shared<LevelModifyResult>();
  SkillInfo* skill = playerSkill.AddSkill(skillID);
  // A skill that cannot be added gives an empty result and not null, since callers dereference the
  // answer.
  if (!skill) return result;
  result->skillResult = playerSkill.GenSkillResult_LevelupSkill(*skill);
  ApplyStatChanges(result->skillResult);
  result->skillLevModifyBSResults = UpdateObjectsOf(*skill, *this);
  return result;
}

LevelModifyResultPtr Player::LevelupSkill(uint32_t skillID) {
  auto result = std::make_shared<LevelModifyResult>();
  SkillInfo* skill = playerSkill.LevelUpSkill(skillID);
  if (!skill) return result;
  // What the skill already has in play is adjusted first; only then is the result of the new level
  // made and its stat changes applied.
  result->seResult = UpdateStatusEffectsOf(*skill, *this, SkillProcessTiming::LevelUp);
  result->skillLevModifyBSResults = UpdateObjectsOf(*skill, *this);
  result->skillResult = playerSkill.GenSkillResult_LevelupSkill(*skill);
  ApplyStatChanges(result->skillResult);
  return result;
}

// What a skill granted on the way up is not taken back.
LevelModifyResultPtr Player::LevelDownSkill(uint32_t skillID) {
  auto result = std::make_shared<LevelModifyResult>();
  const SkillInfo* skill = playerSkill.LevelDownSkill(skillID);
  if (!skill) return result;
  result->seResult = UpdateStatusEffectsOf(*skill, *this, SkillProcessTiming::LevelDown);
  result->skillLevModifyBSResults = UpdateObjectsOf(*skill, *this);
  return result;
}

LevelModifyResultPtr Player::AddOrLevelupSlot(uint32_t slot) {
  const uint32_t skillID = characterInfo->FindSkillIdBySlot(slot);
  // A skill that can still be learned is added, and otherwise the point raises it.
  return playerSkill.CanAddSkill(skillID) ? AddSkill(skillID) : LevelupSkill(skillID);
}

void Player::LevelUpPlayerEvent(LevelModifyResult& result) {
  result.levelUpModifyBSResults = m_gameData.mapData().ModifyBlockStuffDataAtLevelUp(*this);
}

LevelModifyResultPtr Player::AddOrLevelUpSkillWithSkillSlotNumber(uint32_t slot) {
  LevelModifyResultPtr result = AddOrLevelupSlot(slot);
  LevelUpPlayerEvent(*result);
  return result;
}

LevelMultipleModifyResultPtr Player::LevelUpSkillsCatchSoul(int points) {
  LevelMultipleModifyResultPtr tally = NewLevelTally();
  for (int i = 0; i < points; ++i) {
    // The slot is chosen anew for each point, as the step before may have changed which one is
    // due. Slot 0 means that none is left: with 3 points and room for 2, the tally shows 2.
    const uint32_t slot = playerSkill.GetSkillSlotNumberToLevelup();
    if (slot == 0) break;
    AddToTally(*tally, slot, 1, AddOrLevelupSlot(slot));
  }
  LevelUpPlayerEvent(*tally->levelModifyResult);
  return tally;
}

LevelMultipleModifyResultPtr Player::LevelDownSkillsCatchSoul(int points) {
  LevelMultipleModifyResultPtr tally = NewLevelTally();
  for (int i = 0; i < points; ++i) {
    const uint32_t slot = playerSkill.GetSkillSlotNumberToLeveldown();
    if (slot == 0) break;
    AddToTally(*tally, slot, -1, LevelDownSkill(characterInfo->FindSkillIdBySlot(slot)));
  }
  return tally;
}

// Raises each open slot until it can go no further. The inner loop ends only because each step
// brings the slot closer to its limit, so a step must not leave CanLevelupSkillSlot true forever.
LevelMultipleModifyResultPtr Player::LevelUpSkillsMastery() {
  LevelMultipleModifyResultPtr tally = NewLevelTally();
  // Slots count from 1, as 0 stands for no slot.
  for (uint32_t slot = 1; slot <= playerSkill.OpenSlotCount(); ++slot) {
    while (playerSkill.CanLevelupSkillSlot(slot)) AddToTally(*tally, slot, 1, AddOrLevelupSlot(slot));
  }
  LevelUpPlayerEvent(*tally->levelModifyResult);
  return tally;
}

// Merges the steps into a plain result, so the points taken per slot are not listed as they are in
// LevelDownSkillsCatchSoul.
LevelModifyResultPtr Player::LevelDownAllSkillsOnePoint() {
  auto result = std::make_shared<LevelModifyResult>();
  for (const SkillInfo& skill : playerSkill.skills()) result->CombineResult(LevelDownSkill(skill.id()));
  return result;
}

}  // namespace orvane::rules
