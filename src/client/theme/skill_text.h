#pragma once

#include <optional>
#include <span>
#include <string>

#include "tables/match/equipment_table.h"

namespace orvane::tables {
struct BaseInfo;
}

namespace orvane::rules {
class Player;
}

// Skill descriptions hold tags for what the balance tables decide: "<bal=1,2>%</bal>", "<card=1,3>", "<equip=1,2>",
// "<name=2/>" and "<data></data>". These functions replace them by coloured text; a tag that makes no sense stays.

namespace orvane::inline client {

/// Which of a hero skill's values a description shows.
struct SkillTextOptions {
  /// None shows all three, as "10/20/30".
  std::optional<int32_t> skillLevel;
  bool isWanted = false;
  std::span<const tables::EquipStatusData> equipList;
};

std::string ParseTagInCharacterSkillDesc(std::string_view source, uint32_t characterID, uint32_t skillID,
                                         const SkillTextOptions& options = {});

/// What a match shows of a skill.
struct SkillTexts {
  std::string title;
  std::string desc;
  /// In grey; empty at the last level.
  std::string nextDesc;
};

/// Nothing for an unknown skill.
std::optional<SkillTexts> GetSkillTitleAndDescInGame(const rules::Player& player, bool isWanted, uint32_t skillId,
                                                     int32_t skillLevel, bool withNextDesc);

std::string ParseTagInBaseSkillSlot1Desc(const tables::BaseInfo& baseData, int32_t baseGrade, bool appendNextLevel,
                                         bool isWanted);
std::string ParseTagInBaseSkillSlot2Or3Desc(const tables::BaseInfo& baseData, int32_t baseGrade, int32_t slotNumber,
                                            bool appendNextLevel);
std::string ParseTagInBaseSkillBoost(const tables::BaseInfo& baseInfo, bool isBoostDesc);

}  // namespace orvane::inline client
