#include <fmt/format.h>
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "server/accounts/guild.h"
#include "server/accounts/ladder.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

constexpr uint32_t kRaidGuildEmblem = 40600001;
constexpr int32_t kRaidMonster = 10150051;  // Not a hero, so never owned.

// A guild that a new account may found, and a small first boss whose fall the tests can reach.
const tables::DataTable& RaidTables() {
  static const auto tables = EditedTables({
      {"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300"},
      {"BossInfo",
       "bossId,mobId,mobScale,mobHeight,minAtk,maxAtk,hp,atkDelay,mapPrefabPath\n"
       "1,10150051,100,0,10,20,1000,150,Prefabs/Map/GuildBossRaidStage\n"
       "2,10150052,100,0,10,20,2000,150,Prefabs/Map/GuildBossRaidStage",
       true},
      {"BossRaidConfig",
       "heroResTime,heroResItemId,heroResItemValue,bossRegenTime,decResTimePerSkin\n"
       "3600,40000002,2,600,0",
       true},
      {"BattleReward",
       "standardDmg,gpPerDmg,gcPerDmg,rpPerDmg,defaultGp,defaultGc,defaultRp,killGp,standardDmgGc\n"
       "100,1,1,2,10,5,5,100,200",
       true},
      // Two raids of four heroes each and one more, where a new account starts with three.
      StartingWith({10100004, 10100005, 10100006, 10100007, 10100008, 10100009}),
  });
  return *tables;
}

struct Raids : testing::Test {
  Raids() {
    master.game->Ask(op::GuildCreate, {.guildName = "Raiders", .notice = "Hi", .emblem = kRaidGuildEmblem});
    for (const auto& [heroId, time] : Limits(master).herosTimeInfos) heroes.push_back(heroId);
  }

  SC_BOSSRAID_HEROTIMELIMIT Limits(TestPlayer& player) { return player.game->Ask(op::RequestHeroTimeLimit); }
  SC_BOSSRAID_BOSSINFO Boss() { return master.game->Ask(op::RequestBossInfo); }
  SC_BOSSRAID_START Start(std::vector<int32_t> ids) { return master.game->Ask(op::RequestBossRaidStart, {ids}); }
  SC_BOSSRAID_START StartFour() { return Start({heroes[0], heroes[1], heroes[2], heroes[3]}); }
  SC_BOSSRAID_FINISH Finish(int32_t damage, bool kill) {
    return master.game->Ask(op::RequestBossRaidFinish, {damage, kill});
  }
  void PassSeconds(double seconds) { world.server->calendar().Advance(TimeSpan::FromSeconds(seconds)); }

  // All that a raid request may change, so that a refusal is seen to change none of it.
  std::string State() {
    const SC_BOSSRAID_BOSSINFO boss = Boss();
    std::string text = fmt::format("boss {} {} {} gems {}\n", boss.id, boss.hp, boss.regenTime, master.Info().cash);
    const SC_GUILD_INFO_ALL guild = master.game->Ask(op::GetGuildInfoAll, {master.Info().guildCode});
    text += fmt::format("guild {} {}\n", guild.point, guild.missionScore);
    for (const auto& [heroId, time] : Limits(master).herosTimeInfos) text += fmt::format("{}:{} ", heroId, time);
    for (const auto& row : master.game->Ask(op::RequestGuildMemberRankingList).guildMembers) {
      text += fmt::format("\nrank {} {}", row.playerCode, row.rankPoint);
    }
    return text;
  }

  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &RaidTables()}};
  TestPlayer& master = world.AddPlayer();
  std::vector<int32_t> heroes;
};

TEST_F(Raids, AFinishIsPaidOnceAndMovesTheBossTheRankingAndTheGuild) {
  ASSERT_GE(heroes.size(), 4u);
  EXPECT_THAT(Boss(), testing::FieldsAre(BossRaidErrorCode::Success, 1, 1000, 0));
  const SC_GUILD_INFO_ALL before = master.game->Ask(op::GetGuildInfoAll, {master.Info().guildCode});

  EXPECT_THAT(StartFour(), testing::FieldsAre(BossRaidErrorCode::Success, 1, 1000));
  PassSeconds(30);
  const SC_BOSSRAID_FINISH paid = Finish(450, false);
  // Four units of damage: 5 + 4 × 2 rank points, 10 + 4 guild points, and 5 + 2 coins for 400 of it.
  EXPECT_THAT(paid, testing::FieldsAre(BossRaidErrorCode::Success, 13, 14, 7, 0));
  EXPECT_EQ(Boss().hp, 550);

  const SC_GUILD_INFO_ALL after = master.game->Ask(op::GetGuildInfoAll, {master.Info().guildCode});
  EXPECT_EQ(after.missionScore, before.missionScore + 14);
  EXPECT_EQ(after.point, before.point + 7);
  const auto ranking = master.game->Ask(op::RequestGuildMemberRankingList).guildMembers;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].rankPoint, 13);
  EXPECT_EQ(master.game->Ask(op::RequestBossRaidGlobalRankingList).globalRank, 1);

  // The four who fought now rest for the hour; the others may still go.
  const auto limits = Limits(master).herosTimeInfos;
  EXPECT_GT(limits.at(heroes[0]), world.utc().ticks);
  EXPECT_EQ(limits.at(heroes[4]), 0);

  // A finish sent again is answered as before and paid nothing more; another finish has no start.
  const std::string state = State();
  EXPECT_THAT(Finish(450, false), testing::FieldsAre(BossRaidErrorCode::Success, 13, 14, 7, 0));
  EXPECT_EQ(Finish(100, false).errorCode, BossRaidErrorCode::InvalidCalledFinish);
  EXPECT_EQ(State(), state);
}

TEST_F(Raids, EveryBadRequestIsRefusedAndChangesNothing) {
  ASSERT_GE(heroes.size(), 9u);
  TestPlayer& outsider = world.AddPlayer();
  const std::vector<int32_t> nine(heroes.begin(), heroes.begin() + 9);
  // A hero who fought and rests.
  Start({heroes[4], heroes[5], heroes[6], heroes[7]});
  PassSeconds(10);
  Finish(100, false);
  const int32_t resting = heroes[4];

  const std::string state = State();
  struct Case {
    const char* what;
    std::vector<int32_t> heroes;
    BossRaidErrorCode code;
  };
  const Case cases[] = {
      {"three", {heroes[0], heroes[1], heroes[2]}, BossRaidErrorCode::InvalidHeroSelection},
      {"nine", nine, BossRaidErrorCode::InvalidHeroSelection},
      {"repeated", {heroes[0], heroes[1], heroes[2], heroes[0]}, BossRaidErrorCode::InvalidHeroSelection},
      {"unowned", {heroes[0], heroes[1], heroes[2], kRaidMonster}, BossRaidErrorCode::DoNotHaveHero},
      {"resting", {heroes[0], heroes[1], heroes[2], resting}, BossRaidErrorCode::InvalidHeroSelection},
  };
  for (const Case& each : cases) EXPECT_EQ(Start(each.heroes).errorCode, each.code) << each.what;

  EXPECT_EQ(Finish(10, false).errorCode, BossRaidErrorCode::InvalidCalledFinish) << "no start";
  EXPECT_EQ(master.game->Ask(op::RequestInitHeroTimeLimit, {heroes[0]}).errorCode,
            BossRaidErrorCode::InvalidHeroSelectionForInitial)
      << "not resting";
  EXPECT_EQ(master.game->Ask(op::RequestInitHeroTimeLimit, {kRaidMonster}).errorCode, BossRaidErrorCode::DoNotHaveHero);
  EXPECT_EQ(outsider.game->Ask(op::RequestBossInfo).errorCode, BossRaidErrorCode::NoGuildMember);
  EXPECT_EQ(outsider.game->Ask(op::RequestBossRaidStart, {{heroes[0], heroes[1], heroes[2], heroes[3]}}).errorCode,
            BossRaidErrorCode::NoGuildMember);
  EXPECT_EQ(State(), state);
}

TEST_F(Raids, AFinishMustAgreeWithWhatTheHeroesCouldHaveDealt) {
  ASSERT_GE(heroes.size(), 4u);
  StartFour();
  PassSeconds(1);
  const std::string state = State();
  // Within a second four heroes cannot bring down a thousand, nor does a kill come without the boss's health.
  EXPECT_EQ(Finish(1000, true).errorCode, BossRaidErrorCode::InvalidCalledFinish);
  EXPECT_EQ(Finish(900, true).errorCode, BossRaidErrorCode::InvalidCalledFinish);
  EXPECT_EQ(Finish(-5, false).errorCode, BossRaidErrorCode::InvalidCalledFinish);
  EXPECT_EQ(State(), state);
  // The start still stands for a finish that agrees.
  EXPECT_EQ(Finish(20, false).errorCode, BossRaidErrorCode::Success);
}

TEST_F(Raids, TheKillEarnsItsPointsAndTheNextBossComesAfterTheWait) {
  ASSERT_GE(heroes.size(), 4u);
  StartFour();
  PassSeconds(600);
  const SC_BOSSRAID_FINISH kill = Finish(1000, true);
  EXPECT_EQ(kill.gainGuildPoint, 10 + 10 + 100) << "ten units and the kill";
  const SC_BOSSRAID_BOSSINFO gone = Boss();
  EXPECT_EQ(gone.id, 0);
  EXPECT_GT(gone.regenTime, world.utc().ticks + 599 * kTicksPerSecond);
  EXPECT_LE(gone.regenTime, world.utc().ticks + 600 * kTicksPerSecond);
  // The heroes who won may go again, but there is no boss to start against.
  EXPECT_EQ(Limits(master).herosTimeInfos.at(heroes[0]), 0);
  const std::string state = State();
  EXPECT_THAT(StartFour(), testing::FieldsAre(BossRaidErrorCode::Success, 0, 0));
  EXPECT_EQ(Finish(10, false).errorCode, BossRaidErrorCode::InvalidCalledFinish);
  EXPECT_EQ(State(), state);

  PassSeconds(600);
  EXPECT_THAT(Boss(), testing::FieldsAre(BossRaidErrorCode::Success, 2, 2000, 0));
}

TEST_F(Raids, ARevivalIsPaidInGemsPushedBeforeTheAnswer) {
  ASSERT_GE(heroes.size(), 4u);
  StartFour();
  PassSeconds(10);
  Finish(10, false);

  // The whole hour costs 120 gems, more than a new account has.
  const std::string state = State();
  EXPECT_EQ(master.game->Ask(op::RequestInitHeroTimeLimit, {heroes[0]}).errorCode,
            BossRaidErrorCode::InsufficientHeroTimeLimitCost);
  EXPECT_EQ(State(), state);

  PassSeconds(3600 - 10 - 65);  // A little over a minute is left: two started minutes at 2 gems.
  const int64_t gems = master.Info().cash;
  master.game->Send(op::RequestInitHeroTimeLimit.request.Encode({heroes[0]}));
  world.Pass(Milliseconds(200));
  const std::vector<Packet> events = master.game->TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  const auto pushed = op::ResourceInfo.Decode(events[0]);
  ASSERT_TRUE(pushed.has_value());
  EXPECT_EQ(pushed->updatedResource.itemId, 40000002u);
  EXPECT_EQ(pushed->updatedResource.point, gems - 4);
  EXPECT_EQ(op::RequestInitHeroTimeLimit.reply.Decode(events[1])->errorCode, BossRaidErrorCode::Success);
  EXPECT_EQ(Limits(master).herosTimeInfos.at(heroes[0]), 0);
  EXPECT_EQ(master.Info().cash, gems - 4);
}

// Two raiders of two guilds at the end of the month: each is placed among all raiders and mailed that place's award
// once, across restarts, and the raid points of the new season start from nothing.
TEST_F(Raids, TheSeasonEndPlacesEveryRaiderPaysEachOnceAndStartsThePointsAgain) {
  ASSERT_GE(heroes.size(), 4u);
  TestPlayer& rival = world.AddPlayer();
  rival.game->Ask(op::GuildCreate, {.guildName = "Rivals", .notice = "Hi", .emblem = kRaidGuildEmblem});
  std::vector<int32_t> rivalHeroes;
  for (const auto& [heroId, time] : Limits(rival).herosTimeInfos) rivalHeroes.push_back(heroId);
  ASSERT_GE(rivalHeroes.size(), 4u);
  StartFour();
  rival.game->Ask(op::RequestBossRaidStart, {{rivalHeroes[0], rivalHeroes[1], rivalHeroes[2], rivalHeroes[3]}});
  PassSeconds(60);
  Finish(450, false);                                                            // 13 points
  rival.game->Ask(op::RequestBossRaidFinish, {CS_BOSSRAID_FINISH{900, false}});  // 23 points

  const uint64_t code = master.Info().playerCode;
  const uint64_t guildCode = master.Info().guildCode;
  const auto stored = [&] { return *world.server->FindAccount(code); };
  // The ladder's season ends with it and pays its own mail.
  const auto leagueMail = [&] {
    std::vector<std::pair<uint32_t, int32_t>> items;
    for (const auto& mail : stored().journal.mail) {
      if (mail.sender == "MailRaidLeagueTitle") items.emplace_back(mail.itemId, mail.stack);
    }
    return items;
  };
  const server::Season season = server::SeasonAt(world.utc());
  world.server->calendar().Advance(TimeSpan(season.end.ticks - world.utc().ticks) + TimeSpan::FromHours(1));
  world.Pass(std::chrono::milliseconds(100));

  // Closed by the calendar alone, before either comes back.
  ASSERT_EQ(stored().raid.seasons.size(), 1u);
  EXPECT_THAT(stored().raid.seasons[0], testing::FieldsAre(season.number, 2, 13, false));
  EXPECT_EQ(world.server->FindGuild(guildCode)->members.at(0).raidPoints, 0);

  world.Restart();
  master.Reconnect(world.server->gameAddress(), RegisterType::Load);
  master.Info();
  // The tier of the 2nd and 3rd place: gems, gold and a chest, a mail each.
  EXPECT_THAT(leagueMail(), testing::ElementsAre(testing::Pair(40000002u, 150), testing::Pair(40000001u, 1800),
                                                 testing::Pair(40100004u, 1)));
  EXPECT_TRUE(stored().raid.seasons[0].isPaid);
  const auto ranking = master.game->Ask(op::RequestGuildMemberRankingList).guildMembers;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].rankPoint, 0);
  EXPECT_EQ(master.game->Ask(op::RequestBossRaidGlobalRankingList).globalRank, 0);

  world.Restart();
  master.Reconnect(world.server->gameAddress(), RegisterType::Load);
  master.Info();
  EXPECT_EQ(leagueMail().size(), 3u);
  EXPECT_EQ(stored().raid.seasons.size(), 1u);
}

// A raider who leaves the guild before the month ends is still placed by the points of that month.
TEST_F(Raids, ARaiderWhoLeftIsStillPlacedAtTheSeasonEnd) {
  TestPlayer& leaver = world.AddPlayer();
  leaver.game->Ask(op::GuildJoin, {master.Info().guildCode});
  master.game->Ask(op::GuildUpdateMember, {.targetCode = leaver.Info().playerCode, .grade = GuildGrade::MEMBER});
  std::vector<int32_t> leaverHeroes;
  for (const auto& [heroId, time] : Limits(leaver).herosTimeInfos) leaverHeroes.push_back(heroId);
  ASSERT_GE(leaverHeroes.size(), 4u);
  StartFour();
  leaver.game->Ask(op::RequestBossRaidStart, {{leaverHeroes[0], leaverHeroes[1], leaverHeroes[2], leaverHeroes[3]}});
  PassSeconds(60);
  Finish(450, false);                                                             // 13 points
  leaver.game->Ask(op::RequestBossRaidFinish, {CS_BOSSRAID_FINISH{900, false}});  // 23 points
  leaver.game->Ask(op::GuildLeave);

  const server::Season season = server::SeasonAt(world.utc());
  world.server->calendar().Advance(TimeSpan(season.end.ticks - world.utc().ticks) + TimeSpan::FromHours(1));
  world.Pass(std::chrono::milliseconds(100));
  const auto placed = [&](TestPlayer& player) {
    return world.server->FindAccount(player.Info().playerCode)->raid.seasons;
  };
  ASSERT_EQ(placed(leaver).size(), 1u);
  EXPECT_THAT(placed(leaver)[0], testing::FieldsAre(season.number, 1, 23, testing::_));
  ASSERT_EQ(placed(master).size(), 1u);
  EXPECT_THAT(placed(master)[0], testing::FieldsAre(season.number, 2, 13, testing::_));
  EXPECT_THAT(world.server->FindGuild(master.Info().guildCode)->formerRaiders, testing::IsEmpty());
}

}  // namespace
}  // namespace orvane::test
