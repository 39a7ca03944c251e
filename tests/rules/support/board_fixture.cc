/*
 * Sets up matches for tests that work on the board directly, and offers short ways to change
 * blocks, give effects, lay objects and deal cards. Start must come before the other helpers are
 * used, because they work on the current match and its players.
 */
#include "rules/support/board_fixture.h"

#include "core/lists.h"

namespace orvane::test {

using namespace rules;

void BoardTest::Start(const MatchSetup& setup) {
  // Effects gathered in an earlier match are dropped. The emplace below destroys that match, so
  // the pointers must be taken anew, and any that a test kept from before are no longer valid.
  effects = {};
  m_match.emplace(setup);
  game = &m_match->game();
  me = &m_match->p1();
  foe = &m_match->p2();
}

void BoardTest::StartAs(tables::CharacterInfoTable::CareerDataType career) {
  const tables::CharacterInfo& hero = *tables::StarterTables().characterInfoTable().FindPlayerCharacterInfo(career);
  Start({.seat1 = {.heroID = hero.id, .heroLevel = static_cast<int>(hero.maxLevel), .fortID = kPlainFort}});
  // Skills are added after Start, which is what points me at the new player.
  for (uint32_t slot = 1; slot <= kSkillSlotCount; ++slot) me->playerSkill.AddSkill(hero.FindSkillIdBySlot(slot));
}

void BoardTest::Place(tables::BlockType type, const BlockNumbers& numbers, uint32_t level) {
  // A failed assertion leaves only this helper, not the calling test. The changed blocks must come
  // back in the order in which they were asked for.
  ASSERT_EQ(board().ChangeBlocks(board().FindBlocks(numbers), type, level), numbers);
}

BlockNumbers BoardTest::NumbersOf(tables::BlockType type) {
  return BlockInfo::GetIDsFromBlockInfos(board().FindBlocksWithType(type));
}

const tables::StatusEffectData* BoardTest::Effect(tables::StatusJob job) const {
  return data().statusEffectTable().FindEffectDataWithJob(job);
}

// The target's opponent counts as the giver and a card as the source. What the controller reports
// gathers in effects until the next Start.
ProcessStatusEffectPtr BoardTest::Give(Player& target, tables::StatusJob job, std::vector<int> values, int stack) {
  return target.playerStatusEffectController.AddStatusEffect(
      *target.GetEnemyPlayer(), Effect(job), StatusEffectSource::Card, 0, nullptr, {std::move(values), stack}, effects);
}

PlayerStatusEffectElementPtr BoardTest::Carried(const Player& player, tables::StatusJob job) {
  return player.playerStatusEffectController.FindStatusEffectElemWithJob(job);
}

BlockStuffInstallResultList BoardTest::Lay(Player& owner, tables::StuffAction type, const BlockNumbers& numbers,
                                           const RefValueSource& source) {
  // The row is used without a check, so the table must contain an object with this action.
  const auto* row = FindIf(data().blockStuffDataTable().records_BlockStuffData,
                           [&](const auto& entry) { return entry.actionType == type; });
  return board().InstallBlockStuffElement(board().FindBlocks(numbers), owner, row, row->defaultPresetData, source);
}

RefValueSource BoardTest::FromSkill(const tables::SkillChangableData& values, uint32_t level) const {
  // The source holds a pointer to the fixture's own property, so it must not outlive the fixture.
  return RefValueSourceFromSkill{{&m_skillProp, values}, level};
}

void BoardTest::HoldCards(Player& player, int dice, int specials) {
  for (int i = 0; i < dice; ++i) m_match->Give(player, tables::CardAction::RollDice);
  for (int i = 0; i < specials; ++i) m_match->Give(player, tables::CardAction::NormalAttack);
}

}  // namespace orvane::test
