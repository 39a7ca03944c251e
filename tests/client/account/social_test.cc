/*
 * Checks the client's records of other players: friends, the guild and its chat, rankings, rivals,
 * raid standings and profiles. Each test applies server messages directly to a record and compares
 * the resulting lists, mostly by order and place. Equal scores share a place and the next place is
 * skipped, so much of the input contains ties and arrives unsorted. A few rules join two records,
 * as when a change in the guild's points drops a cached ranking, and some changes are passed on
 * through the event aggregator.
 */
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/app/events.h"
#include "client/support/account_fixture.h"
#include "core/event_aggregator.h"
#include "tables/guild/guild_mission_table.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

using MemberType = UserGuild::MyGuildMemberType;

struct SocialModel : AccountTest {
  static GUILD_MEMBER Member(uint64_t code, GuildGrade grade, PlayerStatus status = {}, int32_t score = 0) {
    return {.playerCode = code, .score = score, .connStat = status, .grade = grade};
  }
  // The code 5, the name and the score of 500 are fixed here, and later tests count on them, such
  // as the guild ranking whose entry has the same code and points.
  static SC_GUILD_INFO_ALL GuildOf(std::vector<GUILD_MEMBER> members) {
    SC_GUILD_INFO_ALL info;
    info.guildCode = 5;
    info.guildName = "Rollers";
    info.missionScore = 500;
    info.guildmember = std::move(members);
    return Wired(op::GetGuildInfoAll.reply, info);
  }

  // Asks for one row after another, using the number of rows so far as the next index, until the
  // list answers with null. A call for an empty list therefore makes a single lookup.
  std::vector<FriendSocialDataPtr> Listed(FriendRequestType type) {
    std::vector<FriendSocialDataPtr> rows;
    while (auto row = friends.FindFriendSocialList(type, Count(rows))) rows.push_back(row);
    return rows;
  }
  void Say(std::vector<CHAT_MESSAGE> lines) { guild.ApplyProtocol(SC_CHAT_SYNC{255, std::move(lines)}); }

  UserFriends& friends = UserData().userFriends;
  UserGuild& guild = UserData().userGuild;
  RankDataManager& rankings = RankDataManager::Instance();
};

TEST_F(SocialModel, FriendsAreRankedWithThePlayerAndFollowASync) {
  using enum FriendRequestType;
  friends.ApplyProtocol(SC_FRIEND_ALL{60, {{1, 0, AddFriend}, {2, 0, AddFriend}, {3, 0, InviteReceiver}}});
  friends.ApplyProtocol(SC_FRIEND_LIST{60,
                                       {{.playerCode = 1, .score = 800},
                                        {.playerCode = 2, .score = 900, .connStat = PlayerStatus::Play},
                                        {.playerCode = 3, .score = 700},
                                        {.playerCode = kUnknown}}});
  // Friend 2 leads with 900; friend 1 with 800 shares second place with the player, who is listed
  // among the friends. Player 3 is still an invitation and is not ranked here, and the unknown
  // code belongs to no friend and adds no row.
  EXPECT_THAT(Column(Listed(AddFriend), &FriendSocialData::rankNumber), ElementsAre(1, 2, 2));
  EXPECT_TRUE(Listed(InviteSender).empty());
  EXPECT_EQ(Listed(InviteReceiver).size(), 1u) << "asking for an empty list must not double the others";

  friends.SetShowOnlyOnline(true);
  // Friend 2 is playing and stays. Friend 1 has no such status and goes, while the player's own
  // row is kept.
  EXPECT_THAT(Column(Listed(AddFriend), &FriendData::playerCode), ElementsAre(2, kMe));
  friends.SetShowOnlyOnline(false);

  // The counts, 7 and -1, match nothing and must be ignored. Friend 2 is removed, and 3 turns from
  // an invitation into a friend, so it has to leave the one list as it enters the other.
  friends.ApplyProtocol(SC_FRIEND_SYNC{.removeCount = 7,
                                       .removeFriendList = {2},
                                       .friendInfoCount = 1,
                                       .friendInfo = {{3, 0, AddFriend}},
                                       .friendSocialInfoCount = -1});
  EXPECT_THAT(Column(Listed(AddFriend), &FriendData::playerCode), ElementsAre(1, kMe, 3));
  EXPECT_TRUE(Listed(InviteReceiver).empty());
}

TEST_F(SocialModel, GuildMembersAreListedByStandingAndPresence) {
  using enum GuildGrade;
  using enum PlayerStatus;
  guild.SetMyGuildInfoData(GuildOf({Member(6, MEMBER, Logoff, 1000), Member(5, MEMBER, Play, 900),
                                    Member(4, MEMBER, Logon, 300), Member(3, MEMBER, Logon, 300), Member(9, PENDING),
                                    Member(2, SUBMASTER, Logon), Member(1, MASTER), Member(kMe, MEMBER)}));
  const UserGuildInfoAll& record = guild.myGuildInfoAll;
  // The player comes first whatever the grade, then master and submaster. Among the members
  // presence goes before score: 3 and 4 are logged on, 5 is playing with 900, and 6 is last with
  // the highest score because it is logged off. Members 3 and 4 tie at 300, so the lower code
  // leads. The pending player 9 is kept in the waiting list instead.
  EXPECT_THAT(Column(record.GuildMembers, &GuildMemberData::PlayerCode), ElementsAre(kMe, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(record.guildWaitMember.size(), 1u);
  EXPECT_TRUE(record.GuildSubMasterFind(2));

  // Player 2 returns as a plain member, so the submasters of the earlier load must not linger.
  guild.SetMyGuildInfoData(GuildOf({Member(2, MEMBER), Member(kMe, MEMBER)}));
  EXPECT_FALSE(record.GuildSubMasterFind(2));
}

TEST_F(SocialModel, ThePlayersStandingFollowsTheSyncs) {
  guild.SetMyGuildInfoData(GuildOf({Member(kMe, GuildGrade::PENDING)}));
  EXPECT_EQ(guild.HasGuildName(), "");

  SC_GUILD_SYNC sync;
  sync.updateMemberCount = sync.deleteMemberCount = sync.emblemCount = 40;
  // The player was waiting for admission. The update has to take them out of the waiting list as
  // well as change their standing.
  sync.updateMember = {Member(kMe, GuildGrade::SUBMASTER)};
  guild.ApplyProtocol(sync);
  EXPECT_EQ(guild.guildType, MemberType::GuildSubMaster);
  EXPECT_TRUE(guild.myGuildInfoAll.guildWaitMember.empty());

  // This update concerns someone else and must leave the player's own standing as it was.
  sync.updateMember = {Member(1, GuildGrade::MEMBER)};
  guild.ApplyProtocol(sync);
  EXPECT_EQ(guild.guildType, MemberType::GuildSubMaster);
  sync.deleteMember = {kMe};
  guild.ApplyProtocol(sync);
  EXPECT_EQ(guild.guildType, MemberType::NoGuild);

  SC_GUILD_INFO_ALL banned = GuildOf({Member(kMe, GuildGrade::MEMBER)});
  // A ban at login means that the guild is not taken over at all, even though the player is listed
  // as a member.
  banned.lastState = GuildState::Ban;
  EXPECT_FALSE(guild.ApplyLoginGuild(banned));
  EXPECT_FALSE(guild.HasGuild());
}

TEST_F(SocialModel, LeavingForgetsTheGuildButNotItsMissionsAndBuffs) {
  SC_GUILD_INFO_ALL info = GuildOf({Member(kMe, GuildGrade::MEMBER), Member(2, GuildGrade::SUBMASTER)});
  info.guildMission.push_back({.missionId = 7});
  info.buffList.push_back({.buffId = kQuickMissionBuff});
  info.buffShopList = {kUnknown};
  info.missionLevel = 3;
  guild.SetMyGuildInfoData(info);

  // Takes away what ties the player to the guild: its code, name, members and submasters. The
  // score, level, missions, buffs and shop list stay, and so does PrivateGuildMembers with both
  // members.
  guild.GuildClear();
  const UserGuildInfoAll& record = guild.myGuildInfoAll;
  EXPECT_EQ(record.guildCode, 0u);
  EXPECT_EQ(guild.HasGuildName(), "");
  EXPECT_TRUE(record.GuildMembers.empty());
  EXPECT_FALSE(record.GuildSubMasterFind(2));
  EXPECT_EQ(record.MissionScore, 500);
  EXPECT_EQ(record.MissionLevel, 3);
  EXPECT_EQ(record.GuildMission.size(), 1u);
  EXPECT_EQ(record.GuildBuffList.size(), 1u);
  EXPECT_THAT(record.GuildBuffShopList, ElementsAre(kUnknown));
  EXPECT_EQ(record.PrivateGuildMembers.size(), 2u);
}

TEST_F(SocialModel, ARunningBuffShortensTheMissionsOfItsGroups) {
  const auto seconds = [&](int32_t group) {
    tables::GuildMissionGroup mission;
    mission.groupId = group;
    mission.completeTime = 99;
    return guild.myGuildInfoAll.GetBuffApplyMissionTime(mission);
  };
  guild.myGuildInfoAll.AddGuildBuffList({kUnknown, 0, In(kTicksPerHour)});
  guild.myGuildInfoAll.AddGuildBuffList({kQuickMissionBuff, 0, In(kTicksPerHour)});
  // The buff takes 14 off the 99 for group 2 and nothing for group 3. The unknown buff added
  // before it changes neither.
  EXPECT_EQ(seconds(2), 85);
  EXPECT_EQ(seconds(3), 99);
  // The same buff again, now ending at once. It has to replace the running one: if it were added
  // beside it, the reduction would still apply.
  guild.myGuildInfoAll.AddGuildBuffList({kQuickMissionBuff, 0, In(0)});
  EXPECT_EQ(seconds(2), 99);
}

TEST_F(SocialModel, TheChatHeadsEachDayAndDropsClosedParties) {
  const auto line = [](int64_t days, const char* text, ChatType type = ChatType::Normal,
                       std::vector<Value> params = {}) {
    return CHAT_MESSAGE{.tick = In(days * kTicksPerDay), .message = text, .type = type, .paramList = std::move(params)};
  };
  // Rows that only head a day are written as "date", so the expected lists show headings and
  // messages in one sequence.
  const auto shown = [&] {
    return Column(guild.userGuildChat.GuildChatSync,
                  [](const auto& row) { return row->TimeType ? "date" : row->message; });
  };
  const Value party = int64_t{12};
  Say({line(-1, "old"), line(0, "join", ChatType::InviteBossJack, {party, std::string("Open")}),
       line(0, "odd", ChatType::InviteBossJack)});
  EXPECT_THAT(shown(), ElementsAre("date", "old", "date", "join", "odd"));
  // Closes party 12: the invitation "join" disappears, and the closing line itself is not shown.
  // "odd" is an invitation without parameters, so it names no party and stays.
  Say({line(0, "closed", ChatType::InviteBossJack, {party, std::string("Close")}), line(0, "hi")});
  EXPECT_THAT(shown(), ElementsAre("date", "old", "date", "odd", "hi"));

  // Five rows are there already, and 23 more would make 28. The chat holds 23 afterwards, so its
  // length is limited.
  Say(std::vector(23, line(0, "system", ChatType::System)));
  EXPECT_EQ(shown().size(), 3u + 20u);
}

TEST_F(SocialModel, ARankingSharesPlacesAndKeepsThePlayersRowFresh) {
  constexpr auto kLocal = MainCategoryType::Local;
  const std::vector<RANKER_INFO> rankers{{.playerCode = 1, .rankPoint = 80},
                                         {.playerCode = 2, .rankPoint = 90},
                                         {.playerCode = 3, .rankPoint = 100},
                                         {.playerCode = 4, .rankPoint = 90}};
  rankings.ApplyProtocol(kLocal, SC_PLAYER_RANKING_LIST{RankingCategory::Local, 37, 12, rankers});
  // Both numbers for the player are 0 here, against 37 and 12 above, so this hero list has no row
  // of the player's own. The list is kept for kVampire alone, so asking for kPaladin finds nothing
  // prepared.
  rankings.ApplyProtocol(kLocal, SC_HERO_RANKING_LIST{RankingCategory::Local, 0, 0, kVampire, rankers});

  // Sorted by points the list reads 100, 90, 90, 80, which gives the places 1, 2, 2 and 4.
  EXPECT_THAT(Column(std::array{0, 1, 2, 3}, [&](int row) { return rankings.GetData(kLocal, 0, 0, row)->RankNumber; }),
              ElementsAre(1, 2, 2, 4));
  EXPECT_EQ(UserData().UserRank.LocalRank, 37);
  EXPECT_FALSE(rankings.IsPreparedData(MainCategoryType::Global, 0, 0));
  EXPECT_TRUE(rankings.IsPreparedData(kLocal, 1, kVampire));
  EXPECT_FALSE(rankings.IsPreparedData(kLocal, 1, kPaladin));
  EXPECT_EQ(rankings.GetMyData(kLocal, 1, kVampire), nullptr);

  MyAccount().nickName = "Anna";
  // The player's row holds its own copy of the name, so the new nickname reaches it only through
  // this event.
  EventAggregator::Publish(events::UpdateProfile{});
  EXPECT_EQ(dynamic_cast<RankData&>(*rankings.GetMyData(kLocal, 0, 0)).UserName, "Anna");
}

TEST_F(SocialModel, TheGuildRankingIsDroppedWhenTheGuildsPointsChange) {
  SC_GUILD_INFO_ALL info = GuildOf({Member(kMe, GuildGrade::MEMBER)});
  guild.SetMyGuildInfoData(info);
  rankings.ApplyProtocol(MainCategoryType::Guild,
                         SC_GUILD_RANKING_LIST{.rankerList = {{.guildCode = 5, .rankPoint = 500}}});
  // Loads the guild with an unchanged score of 500, which must leave the ranking in place. Only
  // the change to 520 below makes it stale.
  guild.SetMyGuildInfoData(info);
  EXPECT_EQ(dynamic_cast<GuildData&>(*rankings.GetMyData(MainCategoryType::Guild, 0, 0)).GuildName, "Rollers");

  info.missionScore = 520;
  guild.SetMyGuildInfoData(info);
  EXPECT_FALSE(rankings.IsPreparedData(MainCategoryType::Guild, 0, 0));
}

TEST_F(SocialModel, RivalsAreListedFromTheLastPlaceUpWhileTheLeagueRuns) {
  UserRivalLeague& league = UserData().UserRivalLeague;
  const SC_RIVAL_RANKING_LIST list{{{.playerCode = 1, .rankPoint = 300},
                                    {.playerCode = 2, .rankPoint = 500},
                                    {.playerCode = kMe, .rankPoint = 500},
                                    {.playerCode = 3, .rankPoint = 200}}};
  // No league is running yet, so the list is dropped. The same list is accepted once the event
  // info has opened the league.
  league.ApplyProtocol(list);
  EXPECT_FALSE(league.HasRivalData());

  SC_EVENT_INFO info;
  info.rivalEventPeriod = info.participation = true;
  info.rivalEventEndTime = In(kTicksPerHour);
  Load(info);
  league.ApplyProtocol(list);
  // Points of 500, 500, 300 and 200 give the places 1, 1, 3 and 4, listed here from the last place
  // up.
  EXPECT_THAT(Column(league.rivalDatas, &RivalData::RankNumber), ElementsAre(4, 3, 1, 1));
  EXPECT_EQ(league.myRivalData->UserName, "Ann");
  EXPECT_TRUE(league.IsMyRival(3));
}

TEST_F(SocialModel, MembersWithoutRaidPointsAreUnranked) {
  guild.SetMyGuildInfoData(GuildOf({Member(kMe, GuildGrade::MEMBER), Member(1, GuildGrade::MASTER)}));
  GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  // Three entries give four rows: the player is missing from the message but belongs to the guild,
  // so a row without points is added. The two with 300 share first place, and those without points
  // get 0 instead of a place.
  raid.ApplyGuildMemberRanking(
      {.guildMembers = {{.playerCode = 2}, {.playerCode = 1, .rankPoint = 300}, {.playerCode = 3, .rankPoint = 300}}});
  EXPECT_THAT(Column(raid.GuildMemberRankingInfoList, &GuildMemberRaidRankingInfo::rankNumber),
              ElementsAre(1, 1, 0, 0));
  EXPECT_EQ(raid.MyBossRaidRankingInfo.playerCode, kMe);
}

TEST_F(SocialModel, AWantedPlayerWithADamagedRecordIsStillListed) {
  WantedBattleInfo battle;
  battle.skinId = kDwarfSkin;
  battle.aiCardInfos = {{7, 1}};
  WantedRankDataManager& best = WantedRankDataManager::Instance();
  // The battle records are matched to the players by their code as text. The one for player 2 has
  // a number where a card should be, so it is discarded while the player stays listed. Scores of
  // 9, 9 and 7 put player 3 in third place.
  best.ApplyBestPlayerDatas(
      {.modeErrorCode = ModeErrorCode::Success,
       .playerInfos = {{.playerCode = 1, .score = 9}, {.playerCode = 2, .score = 9}, {.playerCode = 3, .score = 7}},
       .battleInfos = {{"1", battle.ToJson()}, {"2", R"({"cardInfos":[3]})"}}});

  EXPECT_EQ(best.GetWantedRankData(0)->battleInfo->ToJson(), battle.ToJson());
  EXPECT_EQ(best.GetWantedRankData(0)->SkinID, kDwarfSkin);
  EXPECT_FALSE(best.GetWantedRankData(1)->battleInfo);
  EXPECT_EQ(best.GetWantedRankData(2)->RankNumber, 3);
}

TEST_F(SocialModel, ARaiderListedTooLateSharesThePlaceOfTheLowestBefore) {
  GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  SC_BOSSRAID_GLOBAL_RANKINGLIST list;
  // The list is taken in the order sent. 12 and 11 come after 10 although they are higher, so they
  // share its first place; 9 is the first below it and gets its position, 4.
  for (const int32_t points : {10, 12, 11, 9}) list.rankers.emplace_back().rankPoint = points;
  raid.ApplyWorldRanking(list);
  EXPECT_THAT(Column(raid.GuildRaidWorldRankingInfoList, &GuildRaidWorldRankingInfo::rankNumber),
              ElementsAre(1, 1, 1, 4));
}

TEST_F(SocialModel, TheRaidBadgeNeedsALivingBossAndFourHeroesWhoAreUp) {
  std::vector<bool> badges;
  EventAggregator::Subscribe<events::GuildBossRaidBadge>(kNoOwner,
                                                         [&](const auto& badge) { badges.push_back(badge.isActive); });
  const auto bossHas = [](int32_t hp) {
    GuildBossRaidDataManager::Instance().ApplyBossData(SC_BOSSRAID_BOSSINFO{.id = 1, .hp = hp});
  };
  // Four heroes are owned, but kDwarf is out for one second. The first report therefore finds only
  // three ready and gives false; after 1.5 seconds the same boss gives true, and a boss with no
  // hit points gives false again.
  Load({.chrList = {{kVampire, 1}, {kPaladin, 1}, {kDwarf, 1}, {kDwarf + 1, 1}}});
  UserData().GuildBossRaidUserData.ApplyHeroTimeLimit({.herosTimeInfos = {{kDwarf, In(kTicksPerSecond)}}});

  bossHas(50);
  StepSeconds(1.5);
  bossHas(50);
  bossHas(0);
  EXPECT_THAT(badges, ElementsAre(false, true, false));
}

TEST_F(SocialModel, AProfileListsTheMostPlayedHeroFirstAndCountsOnlyWhatItHolds) {
  UserProfileData& profile = UserData().userProfile;
  profile.ApplyProtocol(SC_PLAYER_HERO{.recordCount = 9,
                                       .heroRecord = {{.chrId = 5, .playCnt = 10, .winCnt = 6},
                                                      {.chrId = 2, .playCnt = 10, .winCnt = 6},
                                                      {.chrId = 9, .playCnt = 12, .winCnt = 1}}});
  profile.ApplyProtocol(SC_PLAYER_RECORD{.recordCount = 9});
  profile.ApplyProtocol(SC_PLAYER_LEAGUE{.recordCount = 9});
  // Hero 9 leads with 12 games although it won only one. Heroes 2 and 5 are level in games and
  // wins, so the lower id goes first. Each recordCount is then the size of the list held, 3 or 0,
  // and not the 9 that was sent.
  EXPECT_THAT(Column(profile.playerHero.heroRecord, &HeroRecord::chrId), ElementsAre(9, 2, 5));
  EXPECT_EQ(profile.playerHero.recordCount, 3);
  EXPECT_EQ(profile.playerReocrd.recordCount, 0);
  EXPECT_EQ(profile.playerLeague.recordCount, 0);
}

}  // namespace
}  // namespace orvane::test
