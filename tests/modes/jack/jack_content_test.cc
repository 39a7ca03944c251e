/*
 * Checks the starter tables that the Jack modes read, so that a bad row fails here and not in a
 * match. Three of the tests only look rows up: monsters and their skills, dice targets, hit
 * rewards, hero skills and cards. The last one also plays cards, through a real hand and a
 * computer seat, and compares the hand's size with the table's number. Tests share no state beyond
 * the tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/random.h"
#include "modes/jack/jack_card_control.h"
#include "modes/jack/vadoruv_ai.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::modes {
namespace {

using tables::EventModeTable;

const EventModeTable& Modes() { return *tables::StarterTables().eventModeTable(); }

TEST(JackContent, EveryMonsterFitsEveryPartyAndHasItsSkill) {
  const EventModeTable& modes = Modes();
  std::set<uint32_t> tableIds;
  // Each monster has a row per party size under one tableId; the set reduces them to one pass per
  // id.
  for (const tables::MobjackMonster& row : modes.records_MobjackMonster) tableIds.insert(row.tableId);
  ASSERT_FALSE(tableIds.empty());
  int bosses = 0;
  for (const uint32_t id : tableIds) {
    uint32_t monster = 0;
    for (int32_t players = 1; players <= 4; ++players) {
      const auto row = std::ranges::find_if(modes.records_MobjackMonster, [&](const tables::MobjackMonster& each) {
        return each.tableId == id && each.playerCount == players;
      });
      // Stops the test before a missing row is dereferenced below.
      ASSERT_NE(row, modes.records_MobjackMonster.end()) << id << " for " << players;
      EXPECT_GT(row->hp, 0);
      // Overwritten on each pass, so the lookups after the loop use the monster of the four-player
      // row.
      monster = row->monsterID;
      // Counted for one party size only; otherwise a boss with four rows would count four times.
      if (players == 1 && row->matchInfo == 1) ++bosses;
    }
    EXPECT_TRUE(tables::StarterTables().characterInfoTable().FindMonsterInfo(monster)) << monster;
    const auto skill = std::ranges::find(modes.records_MobjackMonsterSkill, monster, &tables::MobjackMonsterSkill::id);
    ASSERT_NE(skill, modes.records_MobjackMonsterSkill.end()) << monster;
    if (skill->monsterSkillType == EventModeTable::MonsterSkillType::GreatChaos) EXPECT_LE(skill->value, 1);
  }
  EXPECT_EQ(bosses, 1);
  EXPECT_EQ(modes.records_MobjackMonsterSkill.size(), 10u);
}

TEST(JackContent, TargetsRewardsAndSkillsForEveryCase) {
  const EventModeTable& modes = Modes();
  for (int32_t players = 1; players <= 4; ++players) {
    EXPECT_TRUE(std::ranges::any_of(modes.records_MobjackDice, [&](const tables::MobjackDice& row) {
      return row.tableId == 1 && row.playerCount == players && row.turn == 1;
    })) << players;
  }
  // Must hold before the loops below: with a maximum of 0 they would run no pass and check
  // nothing.
  ASSERT_GE(modes.maxHitCombo, 1);
  EXPECT_LE(modes.maxHitCombo, 6);
  for (int32_t hit = 1; hit <= modes.maxHitCombo; ++hit) {
    const tables::MobjackHitReward* reward = modes.records_MobjackHitReward.Find(hit);
    ASSERT_TRUE(reward) << hit;
    // The count may not reach past the list: a count of 3 with two ids fails.
    EXPECT_LE(reward->rewardItemCount, static_cast<int32_t>(reward->RewardItemIdList.size()));
  }
  for (const tables::CharacterInfo& hero : tables::StarterTables().characterInfoTable().records_CharacterInfo) {
    if (hero.charData == tables::CharacterInfoTable::CharDataType::Player)
      EXPECT_TRUE(modes.GetHeroSkill(hero.id)) << hero.id;
  }
  for (const auto type : {EventModeTable::SkillType::Attack, EventModeTable::SkillType::Heal,
                          EventModeTable::SkillType::Support, EventModeTable::SkillType::Util}) {
    for (int32_t hit = 1; hit <= modes.maxHitCombo; ++hit) EXPECT_NE(modes.GetSkillValue(type, hit), 0);
  }
}

TEST(JackContent, TheCardsThatTheModesPlay) {
  const tables::ActionCardDataTable& cards = tables::StarterTables().actionCardDataTable();
  int defaults = 0;
  for (uint32_t id = 30300001; id <= 30300023; ++id) {
    const tables::ActionCardData* card = cards.FindCard(id);
    ASSERT_TRUE(card && card->isDiceCard()) << id;
    // Values from -6 to 6 except 0 pass, and so does a card with an empty list.
    for (const int32_t value : card->listActionIntValues) EXPECT_TRUE(value != 0 && std::abs(value) <= 6) << id;
    // A default die that is not enabled does not count towards the one expected.
    if (card->isDefault && card->enable) ++defaults;
  }
  EXPECT_EQ(defaults, 1);
  for (const tables::MobjackActionCard& row : Modes().records_MobjackActionCard) {
    const tables::ActionCardData* card = cards.FindCard(row.actionCardId);
    ASSERT_TRUE(card) << row.actionCardId;
    if (card->action == tables::CardAction::Shield) EXPECT_GT(card->probability, 0);
  }
  EXPECT_EQ(Modes().records_MobjackActionCard.size(), 8u);
}

// A card that draws dice in the modes draws as many as the number that its texts there show, with room in the hand.
TEST(JackContent, ACardThatDrawsDiceDrawsAsManyAsItsTextsSay) {
  const tables::ActionCardDataTable& cards = tables::StarterTables().actionCardDataTable();
  constexpr int32_t kRoomyHand = 10;
  constexpr uint32_t kDie = 30300001;
  int drawers = 0;
  for (const tables::MobjackActionCard& row : Modes().records_MobjackActionCard) {
    const tables::ActionCardData& card = *cards.FindCard(row.actionCardId);
    if (card.action != tables::CardAction::GenDice && card.action != tables::CardAction::GenDiceReverse) continue;
    ++drawers;
    SeededRandom random(3);
    JackCardControl hand(cards, kRoomyHand);
    // The deck holds nothing but one kind of die, so the shuffle cannot change what is drawn.
    hand.Initialize(random, std::vector<uint32_t>(kRoomyHand, kDie));
    int32_t uniqueNum = 0;
    for (const uint32_t held : {row.actionCardId, kDie}) hand.AddHandCard(held, uniqueNum);
    // The seat plays the card, which draws, and then its die.
    VadoruvAI seat(hand);
    std::vector<const tables::ActionCardData*> played = {&card, cards.FindCard(kDie)};
    seat.SelectHandCardRecursive(played);
    // The two cards added above still count: a card with an action value of 2 must leave 4 in the
    // hand.
    EXPECT_EQ(hand.GetHandCardCount(), 2 + row.actionValues) << row.actionCardId;
  }
  // Without this count, the test would pass even if the filter above skipped every row.
  EXPECT_EQ(drawers, 2) << "the dice bag and the mirror dice";
}

}  // namespace
}  // namespace orvane::modes
