#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/format/rows.h"

namespace orvane::tables {
struct BaseInfo;
struct BlockStuffPresetData;
struct CharacterInfo;
struct SkillProp;
}  // namespace orvane::tables

// What the account has to choose from for its next match.
namespace orvane::lobby {

// The owned grade, which is 0 while it is locked.
int32_t GradeOfHero(uint32_t heroId);
int32_t GradeOfFort(uint32_t fortId);
// The grade that the coming match is played at, which a friendly one may fix.
int32_t PlayedGradeOfHero(uint32_t heroId);
int32_t PlayedGradeOfFort(uint32_t fortId);
/// When the fort's boost ends, if it has one that counts in the coming match.
std::optional<int64_t> BoostEndOfFort(uint32_t fortId);

/// The hero's default skin if they wear none.
uint32_t WornSkinOf(uint32_t heroId);
/// Makes the emoticons and the dice that were picked for this hero the account's.
void UseCosmeticsOf(uint32_t heroId);
/// The look of the object that a skill places on a block, as the skin has it; null for a skill that places none.
const tables::BlockStuffPresetData* LookOfPlacedObject(const tables::SkillProp& skill, uint32_t skinId);

// What a visit starts with: the last choice, else that of the account, else a default.
uint32_t PreselectedSkin();
uint32_t PreselectedFort();

// The strongest first.
tables::Rows<tables::CharacterInfo> HeroesToChooseFrom();
tables::Rows<tables::BaseInfo> FortsToChooseFrom();

/// The grade that every hero and fort needs before the choice can be left to chance.
int32_t RandomPlayGrade();
bool CanPlayAtRandom();
/// The part of a random-play bonus that so many heroes in the draw earn, of a most that counts; 0 without a most.
int32_t RandomPlayShare(int32_t drawn, int32_t whole, int32_t most);
/// What the heroes now in the draw add to a win, and take off a defeat.
std::string RandomPlayBonusText();

}  // namespace orvane::lobby
