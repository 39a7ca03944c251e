/*
 * Checks the look-ups behind the lobby: ranks, awards, quests, passes, shops, guilds and events.
 * Some tests build small sheets whose rows sit just around a limit, then ask for values below, on
 * and beyond it. Others use StarterTables, to see that unknown ids are answered without a row and
 * that rows in different sheets fit together. The expected fallback differs from table to table,
 * so the answer of one look-up says nothing about its neighbours.
 */
#include <gtest/gtest.h>

#include "authoring/support/edited_tables.h"
#include "core/lists.h"
#include "core/time.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/lobby/dungeon_pass_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/lobby/rulebook_table.h"
#include "tables/lobby/season_event_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::tables {
namespace {

TEST(Ladder, BandsStreaksAndAwards) {
  const auto tables =
      test::EditedTables({{"Rank", "rankId,rankMin,rankMax\n1,0,100\n2,100,200\n3,200,300", true},
                          {"WinningStreakRules", "WinCnt,decsAlias\n5,five\n3,three", true},
                          {"ArenaAward",
                           "index,leagueType,rankType,rankValue,isEnable\n1,Arena,Relative,0,true\n2,Arena,Absolute,10,"
                           "true\n3,Arena,Absolute,3,true\n4,Arena,Absolute,1\n5,League,League,2",
                           true}});
  // rankMax is exclusive, so 100 points belong to rank 2. Points outside the bands get the last
  // rank, 3, whether they are too low (-1) or too high (999).
  for (const auto& [points, rank] : {std::pair{99, 1u}, {100, 2u}, {-1, 3u}, {999, 3u}})
    EXPECT_EQ(tables->rankModeTable().FindRankInfoWithPoint(points)->rankId, rank);
  // The highest count that the streak reaches decides: 4 wins reach 3 but not 5, 9 reach both and
  // take 5, and 2 reach none.
  for (const auto& [streak, text] : {std::pair{2, ""}, {4, "three"}, {9, "five"}})
    EXPECT_EQ(tables->rankModeTable().GetWinningStreakText(streak), text);
  // The tightest absolute limit wins. Place 1 gets award 3 (limit 3), since award 4 (limit 1) is
  // not enabled; place 4 gets award 2 (limit 10); place 11 is past both and takes the relative
  // award 1.
  for (const auto& [position, tier] : {std::pair{1, 3}, {4, 2}, {11, 1}})
    EXPECT_EQ(tables->seasonEventTable().FindMyArenaAward(0, position)->index, tier);
  // 150 lies in the band of rank 2, which is the rankValue of award 5.
  EXPECT_EQ(tables->seasonEventTable().FindMyLeagueAward(0, 150)->index, 5);
}

TEST(Quests, AChainEndsAtACycle) {
  // Quests 2 and 3 point at each other through activeValue, so a walk along the links has to
  // notice the cycle. From quest 2 it counts 2 and 3; the list for reward 77 begins at quest 1 and
  // ends after three.
  const auto tables = test::EditedTables({{"QuestList", "questId,activeValue,rewardItem\n1,2,77\n2,3\n3,2", true}});
  EXPECT_EQ(tables->questinfoTable().FindQuestCount(2), 2);
  EXPECT_EQ(tables->questinfoTable().FindQuestList(77).size(), 3u);
}

TEST(Quests, MissionsCountByIdSubIdAndRule) {
  const auto tables = test::EditedTables({{"HeroMissionCode",
                                           "missionID,heroCheckCode,heroCheckIds,skillSubID,specialCheckRule\n1,Skill,"
                                           "0\n2,Skill,0;8\n3,Skill,7,5\n4,Skill,7,,SkillAttackOnly",
                                           true}});
  // Joins the ids, so one string shows which missions counted and in which order.
  const auto counted = [&](const SkillQuestFacts& skill) {
    std::string ids;
    for (const HeroMissionCode* mission : tables->questinfoTable().CheckHeroQuestSkills(0, false, {}, skill))
      ids += std::to_string(mission->missionID);
    return ids;
  };
  // An id of 0 by itself accepts any skill, as in mission 1. Within the list 0;8 it does not, so
  // mission 2 ignores skill 7. Mission 3 also wants subID 5, and mission 4 wants an attack.
  EXPECT_EQ(counted({.skillID = 7}), "1");
  EXPECT_EQ(counted({.skillID = 8}), "12");
  EXPECT_EQ(counted({.skillID = 7, .subID = 5, .attacked = true}), "134");
}

TEST(LobbyTables, IdsFromOutsideThatNoRowHasAnswerNothing) {
  const DataTable& tables = StarterTables();
  // Look-ups of lists answer with an empty list and look-ups of one row with nullptr, so the
  // caller of the latter has to check.
  EXPECT_TRUE(tables.dungeonPassTable().FindDungeonPassRewardList(404).empty());
  EXPECT_EQ(tables.dungeonPassTable().FindDungeonPassRewardPoint(404, 1), nullptr);
  EXPECT_EQ(tables.emotionTable().GetEmoticonInfo(404), nullptr);
  EXPECT_EQ(tables.emotionTable().GetEmoticon(404), nullptr);
  EXPECT_TRUE(tables.emotionTable().GetPackEmoticonIDs(404).empty());
  EXPECT_EQ(tables.eventModeTable()->GetConfig("WANTED", 404), nullptr);
  // This mode has a config to give even for 404, unlike WANTED.
  EXPECT_NE(tables.eventModeTable()->GetConfig("HERO_JACK", 404), nullptr);
}

// An opponent without a deck would stand on its fort for the whole hunt and never strike back.
TEST(LobbyTables, EveryWantedOpponentPlaysADeckThatMovesIt) {
  const DataTable& tables = StarterTables();
  const WantedEventTable& wanted = *tables.wantedEventTable();
  // With no stages the loop below would pass without checking anything.
  ASSERT_FALSE(wanted.records_EventInfo.empty());
  for (const EventInfo& stage : wanted.records_EventInfo) {
    // The way leads from the stage by groupId to its opponent, and from there by cardGroupId to
    // the cards. The assertions end the test before a missing row would be dereferenced.
    const auto opponent = std::ranges::find(wanted.records_AIInfo, stage.groupId, &AIInfo::groupId);
    ASSERT_NE(opponent, wanted.records_AIInfo.end()) << "stage " << stage.level;
    const CardInfo* cards = wanted.GetCardInfo(opponent->cardGroupId);
    ASSERT_NE(cards, nullptr) << "stage " << stage.level;
    EXPECT_FALSE(cards->ViewCardIdList.empty()) << "stage " << stage.level;
    EXPECT_TRUE(std::ranges::any_of(cards->DeckCardIdList,
                                    [&](uint32_t id) {
                                      // A deck id that no card has counts as a card without dice.
                                      const ActionCardData* card = tables.actionCardDataTable().FindCard(id);
                                      return card && card->isDiceCard();
                                    }))
        << "stage " << stage.level;
  }
}

TEST(LobbyTables, ValuesBeyondTheRowsTakeTheirFallback) {
  const auto tables =
      test::EditedTables({{"ShopGachaRenew", "shopId,gachaRenewCount,costValue\n1,0,10\n1,1,20\n2,0,5", true},
                          {"GachaEffect", "itemType,valueMin,valueMax,effectGrade\nGold,1,10,1\nCash,1,50,4", true},
                          {"GuildBuffInfo", "guildRank,infoOrder\n0,3\n3,2\n5,1", true},
                          {"DungeonReward", "tableId,level,point\n1,1,10\n1,2,20", true},
                          {"BossRaidConfig", "heroResItemValue\n3", true},
                          {"RulebookFlow", "order,rewardBit\n1,0\n2,33", true},
                          {"PaidItemInfo", "id,craftCnt,value1\n1,0,10\n1,1,20\n1,2,40\n2,0,5", true},
                          {"GuildMissionRenewal", "missionLv,renewalCount1\n2,7\n1,9", true}});
  // A count past the rows of shop 1 takes the last of them, not the row of shop 2.
  EXPECT_EQ(tables->shopItemTable().GetShopGachaRenew(1, 9)->costValue, 20);
  EXPECT_EQ(tables->gachaBoxTable().FindGachaEffect(GachaBoxTable::gachaEffectType::Gold, 11), nullptr);
  // 51 lies beyond valueMax in both rows and takes grade 4, which is the Cash row, although Gold
  // was asked for. The 11 above exceeds the Gold row alone and gets nothing.
  EXPECT_EQ(tables->gachaBoxTable().FindGachaEffect(GachaBoxTable::gachaEffectType::Gold, 51)->effectGrade, 4);
  // Rank 2 has no row and gets row 5, which has the lowest infoOrder; row 3 would be nearer. Rank
  // 6 is above the rows and gets row 0, which has the highest infoOrder.
  for (const auto& [rank, row] : {std::pair{0, 0}, {2, 5}, {6, 0}})
    EXPECT_EQ(tables->guildInfoTable().FindGuildBuffItem(rank)->guildRank, row);
  // The first row whose points are not exceeded answers: 10 still fits level 1, 11 needs level 2,
  // and 99 stays with the last row.
  for (const auto& [points, level] : {std::pair{10, 1}, {11, 2}, {99, 2}})
    EXPECT_EQ(tables->dungeonPassTable().FindDungeonPassRewardPoint(1, points)->level, level);
  // A started minute costs 3 gems, counted after the seconds are cut to whole ones: 60.9 is 60 and
  // one minute, 61 starts a second minute and costs 6. Negative time costs nothing.
  for (const auto& [seconds, gems] : {std::pair{-5.0, 0}, {60.9, 3}, {61.0, 6}})
    EXPECT_EQ(tables->guildBossRaidTable().GetHeroReviveGem(TimeSpan::FromSeconds(seconds).ticks), gems);
  // A critical hit's percent is truncated, not rounded.
  for (const auto& [ap, percent, damage] : {std::tuple{1234, 150, 1851}, {999, 133, 1328}, {0, 150, 0}})
    EXPECT_EQ(GuildBossRaidTable::CriticalStrikeDamage(ap, percent), damage);
  // Too many crafts take the last row of the same id; an id without rows, such as 3 below, gets
  // nothing.
  for (const auto& [crafts, price] : {std::pair{1, 20}, {5, 40}})
    EXPECT_EQ(tables->cardRandomCraftTable().GetPaidItemInfo(1, crafts)->value1, price);
  EXPECT_EQ(tables->cardRandomCraftTable().GetPaidItemInfo(3, 0), nullptr);
  // Level 1 gets the first row, although missionLv says 2 there.
  EXPECT_EQ(ValueAt(tables->guildMissionTable().FindGuildMissionRenewal(1), 0), 7) << "rows count the levels";
  // A rewardBit of 33 acts as bit 33 - 32 = 1. In 0b101 that bit is missing, so a reward remains;
  // 0b011 has bits 0 and 1, which are the two in the sheet.
  EXPECT_TRUE(tables->ruleBookTable()->IsRemainReward(0b101));
  EXPECT_FALSE(tables->ruleBookTable()->IsRemainReward(0b011));
}

}  // namespace
}  // namespace orvane::tables
