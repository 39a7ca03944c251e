#pragma once

#include <cstdint>
#include <variant>

#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

/// An object laid by a hero skill of its owner.
struct RefValueSourceFromSkill {
  tables::SkillPropTuple mainSkillPropTuple;
  uint32_t skillLevel = 0;
};

/// An object laid by a fort skill.
struct RefValueSourceFromBaseSkill {
  const BaseSkillElement* baseSkillElement = nullptr;
  tables::FortCondition applyConditionType = tables::FortCondition::None;
};

/// Whether a fort lays objects at that moment: its owner passes or reaches it.
inline bool IsVisit(tables::FortCondition condition) {
  return condition == tables::FortCondition::PassBase || condition == tables::FortCondition::ArriveBase;
}

/// An object laid by a card.
struct RefValueSourceFromCard {
  const tables::ActionCardData* cardData = nullptr;
};

/// An object laid by a status effect.
struct RefValueSourceFromStatusEffect {
  const PlayerStatusEffectElement* seElem = nullptr;
};

/// What lays an object on the board, and so where the object takes its numbers from.
using RefValueSource = std::variant<RefValueSourceFromSkill, RefValueSourceFromBaseSkill, RefValueSourceFromCard,
                                    RefValueSourceFromStatusEffect>;

}  // namespace orvane::rules
