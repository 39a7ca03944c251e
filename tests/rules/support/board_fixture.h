#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/support/test_match.h"

namespace orvane::test {

/// A `TestMatch` for trying effects directly, without requests. `me` is player 1 and `foe` player 2.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }
  void Start(const MatchSetup& setup);
  /// `me` is the hero of that career, with all three skills learnt.
  void StartAs(tables::CharacterInfoTable::CareerDataType career);

  rules::MapDataFile& board() { return game->mapData(); }
  const tables::DataTable& data() const { return game->Tables(); }
  /// The draws made since the start or the last call.
  uint32_t Draws() { return m_match->TakeDraws(); }
  void Place(tables::BlockType type, const rules::BlockNumbers& numbers, uint32_t level = 1);
  rules::BlockNumbers NumbersOf(tables::BlockType type);

  const tables::StatusEffectData* Effect(tables::StatusJob job) const;
  /// The target's enemy gives them the first effect of that job.
  rules::ProcessStatusEffectPtr Give(rules::Player& target, tables::StatusJob job, std::vector<int> values = {},
                                     int stack = 2);
  static rules::PlayerStatusEffectElementPtr Carried(const rules::Player& player, tables::StatusJob job);

  /// Lays the first object of that kind.
  rules::BlockStuffInstallResultList Lay(rules::Player& owner, tables::StuffAction type,
                                         const rules::BlockNumbers& numbers, const rules::RefValueSource& source);
  /// A skill of that level with those numbers, as the source of an object.
  rules::RefValueSource FromSkill(const tables::SkillChangableData& values, uint32_t level = 1) const;
  void HoldCards(rules::Player& player, int dice, int specials);

  rules::RuleManager* game = nullptr;
  rules::Player* me = nullptr;
  rules::Player* foe = nullptr;
  rules::StatusEffectResult effects;

 private:
  std::optional<TestMatch> m_match;
  tables::SkillProp m_skillProp;
};

}  // namespace orvane::test
