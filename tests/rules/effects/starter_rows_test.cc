/*
 * Checks the starter tables themselves, without starting a match. One test compares the length of
 * the number lists in fort skill rows with the minimum each job and condition needs. The other
 * follows the IDs that status effects and board objects hold, to make sure they lead to existing
 * rows of the right kind.
 */
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/parse.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/status_effect_table.h"

// The effects read numbers by position from the starter rows. A row that is too short reads 0 and fails silently,
// so these tests hold the rows to what their code reads.

namespace orvane::rules {
namespace {

using tables::FortCondition;
using tables::FortJob;
using tables::StatusJob;
using tables::StuffAction;

const tables::DataTable& Starter() { return tables::StarterTables(); }

TEST(StarterRows, EveryFortHasTheNumbersItReads) {
  // The minimum belongs to the pair of job and condition, not to the job alone: FrostTower needs
  // three numbers when passed but five on arrival. A skill that starts to read one more number
  // needs its entry raised here.
  const struct {
    FortJob job;
    FortCondition condition;
    size_t values;
    size_t fixed;
  } kNeeds[] = {
      {FortJob::FlameGuild, FortCondition::PassBase, 3, 0},
      {FortJob::FlameGuild, FortCondition::ArriveBase, 3, 0},
      {FortJob::FrostTower, FortCondition::PassBase, 3, 0},
      {FortJob::FrostTower, FortCondition::ArriveBase, 5, 0},
      {FortJob::TeslaCoil, FortCondition::TurnEnd, 2, 4},
      {FortJob::TeslaCoil, FortCondition::ForceMoveDone, 2, 4},
      {FortJob::PoliceOffice, FortCondition::TurnEnd, 2, 0},
      {FortJob::Coffin, FortCondition::TurnEnd, 3, 0},
      {FortJob::CommandCenter, FortCondition::PassBase, 2, 1},
      {FortJob::CommandCenter, FortCondition::ArriveBase, 2, 1},
      {FortJob::BreezyBastion, FortCondition::ArriveBase, 2, 1},
      {FortJob::Shop, FortCondition::ArriveBase, 2, 0},
  };
  for (const auto& need : kNeeds) {
    SCOPED_TRACE(Format("{0} {1}", EnumName(need.job), EnumName(need.condition)));
    const tables::BaseSkillData* skill = Starter().baseSkillTable().FindSkillWithJob(need.job);
    // The asserts end the whole test, since the lines after them dereference the pointer; entries
    // further down the list are then not checked in that run.
    ASSERT_TRUE(skill);
    const tables::BaseSkillProp* prop = skill->FindSkillProperty(
        [&](const tables::BaseSkillProp& row) { return row.applyCondition == need.condition; });
    ASSERT_TRUE(prop);
    // Every level has its own list, so a single short level fails even when the others are long
    // enough.
    for (const tables::BaseSkillChangableData& level : prop->changableDatas) {
      EXPECT_GE(level.skillValues.size(), need.values);
    }
    std::vector<int32_t> fixed;
    // The fixed numbers are one string shared by all levels. It has to parse even where the
    // minimum is 0.
    EXPECT_TRUE(ParseStringToPrimitiveValues(prop->fixedSkillValues, fixed));
    EXPECT_GE(fixed.size(), need.fixed);
  }
}

TEST(StarterRows, EveryEffectAndObjectNamesWhatItUses) {
  const tables::StatusEffectTable& effects = Starter().statusEffectTable();
  const tables::BlockStuffDataTable& objects = Starter().blockStuffDataTable();
  // Follows a status effect to the object it places: the first assist number is taken as the
  // object's ID. An empty list gives null, but the job itself must have a row, because that lookup
  // is dereferenced unchecked.
  const auto objectOf = [&](StatusJob job) {
    const std::vector<int32_t> assist = effects.FindEffectDataWithJob(job)->GetJobAssistValueWithIntList();
    return assist.empty() ? nullptr : objects.FindStuff(static_cast<uint32_t>(assist[0]));
  };
  // For these jobs only the presence of an assist number is checked, not what it refers to.
  for (const StatusJob job : {StatusJob::Terror, StatusJob::Instability, StatusJob::ReplaceToSkipTurn}) {
    EXPECT_FALSE(effects.FindEffectDataWithJob(job)->GetJobAssistValueWithIntList().empty()) << EnumName(job);
  }
  // The first entry spells out std::pair so that the type of the list can be deduced; the plain
  // braces after it rely on that. Heat and OverHeat must both lead to a HeatFire object.
  for (const auto& [job, action] : {std::pair{StatusJob::Heat, StuffAction::HeatFire},
                                    {StatusJob::OverHeat, StuffAction::HeatFire},
                                    {StatusJob::EMP, StuffAction::EMP}}) {
    ASSERT_TRUE(objectOf(job)) << EnumName(job);
    EXPECT_EQ(objectOf(job)->actionType, action) << EnumName(job);
  }
  for (const StuffAction action : {StuffAction::EMP, StuffAction::Cube}) {
    for (const tables::BlockStuffData& row : objects.records_BlockStuffData) {
      if (row.actionType != action) continue;
      // Two IDs are the minimum, but the loop below checks every ID in the row, so a third one
      // must name an existing effect too.
      ASSERT_GE(row.listReferenceIDs.size(), 2u) << row.id;
      for (const uint32_t id : row.listReferenceIDs) EXPECT_TRUE(effects.FindEffectDataWithID(id)) << row.id;
    }
  }
  // Without these a removal that waits for the effect to run out never happens.
  EXPECT_EQ(effects.records_DestroyConditionData.size(), 3u);
}

}  // namespace
}  // namespace orvane::rules
