/*
 * Exercises guilds from founding to restart: membership and grades, attendance and donations,
 * missions, the buff shop, chat, and what is kept in the store. A test founds a guild with a new
 * account, brings others in by application and acceptance, and compares replies, pushed news and
 * later syncs. A sync is more than a read: it tells a player's own news once and pays out mission
 * rewards that are waiting. Two tests close the server and edit its database to stand for older
 * files, and others restart it to see what survives and how a request sent again is answered.
 * Edited tables fix the prices, the mission and the rewards that the sums rely on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "core/lists.h"
#include "protocol/operations/numbering.h"
#include "server/accounts/database.h"
#include "server/population/population.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

// Accepted for any new guild in these tests without being bought.
constexpr uint32_t kEmblem = 40600001;
// Refused as a guild's emblem until it is bought. The purchase of kEmblemGood below is what adds
// it.
constexpr uint32_t kLockedEmblem = 40600005;
// On offer to every guild. Buying it takes the 500 points of a new guild down to 440, so it costs
// 60.
constexpr uint32_t kVictoryBuff = 61000101;
// Shares a category with kVictoryBuff, so one pack cannot hold both.
constexpr uint32_t kKeyBuff = 61000102;
constexpr uint32_t kShopBuff = 61000103;
// Costs more points than a new guild has left after one buff and the emblem, which the shop test
// uses for its shortage.
constexpr uint32_t kMemberSlots = 61000001;
constexpr uint32_t kEmblemGood = 61000011;
// A code that no guild in these tests has, for a join that must fail.
constexpr uint64_t kNoGuild = 999999;

// A guild that a new account may found, and a single mission whose slots every new account meets or can buy.
const tables::DataTable& GuildTables() {
  // Built once and kept to the end of the program, as every world holds a pointer to it. Sums
  // below follow from the rows: founding costs 300 gold, a guild starts with 500 points, and a
  // mission runs for 30 minutes and adds 20 to the score. Mission 61100001 is in the group of
  // level 1 and 61100011 in that of level 2, so a new guild is offered the first alone. A reward
  // draws both rounds, 7 gems and then 3 or 4, which makes 10 or 11.
  static const auto tables = EditedTables({
      {"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300\nGUILD_COIN_DEFAULT,500"},
      {"GuildMissionLevel", "missionLv,missionGroup,countMin,countMax,addCost\n1,1,1,1,0\n2,2,1,1,100", true},
      {"GuildMissionGroup",
       "missionId,groupId,slot1,slot2,completeTime,rewardId,rewardCount,pointCount,giveupCost,giveupDecreaseGP\n"
       "61100001,1,1,11,30,40190001,,20,10,5\n61100011,2,1,11,30,40190001,,20,10,5",
       true},
      // Seven gems, and a second round of three or four.
      {"ShopGachaList", "gachaId,gachaCount,round1,round2\n40190001,2,TestMission,TestMissionMore"},
      {"ShopGachaTable", "gachaCode,itemId,min,max,rate\nTestMission,40000002,7,7,1\nTestMissionMore,40000002,3,4,1"},
  });
  return *tables;
}

struct Guilds : testing::Test {
  TestPlayer& Add() {
    TestPlayer& player = world.AddPlayer();
    return player;
  }
  // Ask expects the founding to succeed. Tests of a refused founding encode the request themselves
  // and pass it to Refuse.
  SC_GUILD_CREATE Found(TestPlayer& player, const std::string& name) {
    return player.game->Ask(op::GuildCreate, {.guildName = name, .notice = "Hello", .emblem = kEmblem});
  }
  ErrorCode Refuse(TestPlayer& player, Packet request) { return player.game->Refusal(std::move(request)); }
  // Call this with care: the player's own news, such as being accepted or banned, is in the first
  // sync after it and gone from the next. A mission reward that waits for the player is paid by it
  // too.
  SC_GUILD_SYNC Sync(TestPlayer& player) { return player.game->Ask(op::GuildSync); }
  // The target must have applied first. The same request with another grade promotes a member.
  void Accept(TestPlayer& leader, TestPlayer& applicant) {
    leader.game->Ask(op::GuildUpdateMember, {.targetCode = applicant.Info().playerCode, .grade = GuildGrade::MEMBER});
  }
  uint64_t CodeOf(TestPlayer& player) { return player.Info().playerCode; }
  // Moves the server's calendar, on which missions and the answers of computer masters depend.
  void PassMinutes(double minutes) { world.server->calendar().Advance(TimeSpan::FromMinutes(minutes)); }

  // Everything about the guild and the players that an action may change, so that a refusal is seen to change none.
  std::string State(TestPlayer& player) {
    // The guild is looked up through the player's own code for it, so the player passed in has to
    // be in one. The gold and gems on the last line are that player's.
    const SC_GUILD_INFO_ALL guild = player.game->Ask(op::GetGuildInfoAll, {player.Info().guildCode});
    std::string text = fmt::format("{} {} coin {} score {} max {} level {} notice {} url {} emblem {}\n",
                                   guild.guildCode, guild.guildName, guild.point, guild.missionScore,
                                   guild.maxMemberCount, guild.missionLevel, guild.notice, guild.url, guild.emblem);
    for (const auto& member : guild.guildmember) {
      text += fmt::format("member {} {} {} {}\n", member.playerCode, ToUnderlying(member.grade), member.attendance,
                          member.donationPoint);
    }
    for (const auto& mission : guild.guildMission) {
      text += fmt::format("mission {} {} {}\n", mission.missionId, ToUnderlying(mission.status), mission.memberCount);
    }
    for (const auto& buff : guild.buffList) text += fmt::format("buff {}\n", buff.buffId);
    const SC_PLAYER_INFO info = player.Info();
    return text + fmt::format("gold {} gems {}\n", info.coin, info.cash);
  }

  // Stands before the world, which keeps its database in it. The folder is therefore still there
  // while the server shuts down, and it also lasts through a restart within a test.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &GuildTables()}};
};

// The friend list names each friend's guild from the first time it is asked for.
TEST_F(Guilds, AFriendsRowNamesTheirGuild) {
  TestPlayer& master = Add();
  TestPlayer& friendOfMaster = Add();
  friendOfMaster.game->Ask(op::FriendRequest, {CodeOf(master)});
  master.game->Ask(op::FriendAccept, {CodeOf(friendOfMaster)});
  // Founded after the friendship is made, so the row has to show the guild as it stands when the
  // list is asked for and not as it was when they became friends.
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;

  const auto rows = friendOfMaster.game->Ask(op::FriendSync).friendSocialInfo;
  const auto row = std::ranges::find(rows, CodeOf(master), &SOCIAL_INFO::playerCode);
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(std::pair(row->guildCode, row->guildName), std::pair(guildCode, std::string("Night Owls")));
}

TEST_F(Guilds, FoundingTakesThePriceOnceAndRefusesABadOrTakenName) {
  TestPlayer& master = Add();
  TestPlayer& other = Add();
  const int64_t goldBefore = master.Info().coin;
  const SC_GUILD_CREATE founded = Found(master, "Night Owls");
  // The starting gold depends on the account, so the price is checked as a difference.
  EXPECT_EQ(founded.coin, goldBefore - 300);
  EXPECT_EQ(master.Info().guildCode, founded.guildCode);

  struct Case {
    const char* name;
    ErrorCode code;
  };
  // The first name differs from the existing one in case alone, so names are compared without
  // regard to it. The others break the rule for names in four ways: a single letter, a punctuation
  // mark, an emoji and a length of 24 characters.
  for (const auto& [name, code] :
       {Case{"night owls", ErrorCode::GUILD_CREATE_EXIST_GUILDNAME},
        Case{"A", ErrorCode::GUILD_CREATE_INVALID_GUILDNAME}, Case{"Owls!", ErrorCode::GUILD_CREATE_INVALID_GUILDNAME},
        Case{"Owls 🦉", ErrorCode::GUILD_CREATE_INVALID_GUILDNAME},
        Case{"An overly long name here", ErrorCode::GUILD_CREATE_INVALID_GUILDNAME}}) {
    EXPECT_EQ(Refuse(other, op::GuildCreate.request.Encode({.guildName = name, .emblem = kEmblem})), code) << name;
  }
  // The name is fine and free here. The refusal comes from the founder being in a guild already.
  EXPECT_EQ(Refuse(master, op::GuildCreate.request.Encode({.guildName = "Second", .emblem = kEmblem})),
            ErrorCode::GUILD_JOIN_EXIST_GUILDCODE);
  // A link has to pass a check of its own, and a script address fails it although the name is
  // valid.
  EXPECT_EQ(Refuse(other, op::GuildCreate.request.Encode(
                              {.guildName = "Bad Link", .url = "javascript:alert(1)", .emblem = kEmblem})),
            ErrorCode::DEBUG_MESSAGE);
  // After every refused attempt the other player is still in no guild.
  EXPECT_EQ(other.Info().guildCode, 0U);
}

// A computer-run member's profile names its guild as a person's does, also in a file written while the guild index
// left them out; one that only asks to join names none, and asks to join one guild at a time.
TEST_F(Guilds, AComputerRunMembersProfileNamesItsGuild) {
  const auto profileOf = [](TestPlayer& asking, uint64_t code) {
    return asking.game->Ask(op::GetPlayerProfile, {code});
  };
  TestPlayer& player = Add();
  // The player asks from outside, so the guild and its member list are open to those who have not
  // joined.
  const GUILD_INFO lantern = player.game->Ask(op::SearchGuild, {"lantern"}).guildList.at(0);
  const std::vector<GUILD_MEMBER> wardens = player.game->Ask(op::GetGuildInfoAll, {lantern.guildCode}).guildmember;
  ASSERT_FALSE(wardens.empty());
  // The grade is compared with that in the member list, so the computer-run master and the
  // ordinary members are both covered.
  for (const GUILD_MEMBER& warden : wardens) {
    const SC_PLAYER_PROFILE profile = profileOf(player, warden.playerCode);
    EXPECT_EQ(std::tie(profile.guildCode, profile.guildName, profile.memberGrade),
              std::tie(lantern.guildCode, lantern.guildName, warden.grade))
        << warden.playerCode;
  }

  // Ten new guilds draw up to three applicants each from the computers in none.
  std::vector<uint64_t> applicants;
  // Kept outside the loop, because after it this has to point to the founder of the last guild,
  // "Owls 9", who accepts an applicant below.
  TestPlayer* master = nullptr;
  for (int32_t count = 0; count < 10; ++count) {
    master = &Add();
    const uint64_t code = Found(*master, fmt::format("Owls {}", count)).guildCode;
    // Computers apply as soon as a guild is founded, so the member list already holds them as
    // PENDING.
    for (const GUILD_MEMBER& member : master->game->Ask(op::GetGuildInfoAll, {code}).guildmember) {
      if (member.grade == GuildGrade::PENDING) applicants.push_back(member.playerCode);
    }
  }
  ASSERT_GT(applicants.size(), 10u);
  // A set drops repeated codes. If the sizes differ, one resident has applied to two guilds.
  EXPECT_EQ(std::set(applicants.begin(), applicants.end()).size(), applicants.size()) << "one asked to join two";
  EXPECT_EQ(profileOf(player, applicants.front()).guildCode, 0u);
  // The last code collected comes from the last guild, so the master of "Owls 9" is the one who
  // may let it in.
  master->game->Ask(op::GuildUpdateMember, {.targetCode = applicants.back(), .grade = GuildGrade::MEMBER});
  EXPECT_EQ(profileOf(player, applicants.back()).guildName, "Owls 9");

  // Hands the time that the calendar has been moved ahead to the next server, which would
  // otherwise start without it.
  world.options.ahead = world.server->calendar().ahead();
  // The server has to let go of the database before the test opens the same file.
  world.server.reset();
  // Residents have the codes from kFirstCode upwards. Deleting their rows leaves the guilds' own
  // member lists as the one place that knows of them, as in an older file, so the profiles below
  // can be right only if the index is filled again from those lists.
  server::Database(folder / "db")
      .Run("DELETE FROM guild_players WHERE player_code >= ?", {static_cast<int64_t>(server::Population::kFirstCode)});
  world.Restart();
  // Joins after the restart and so has a connection to the new server. The players from before are
  // still tied to the old one.
  TestPlayer& later = Add();
  EXPECT_EQ(profileOf(later, wardens.front().playerCode).guildCode, lantern.guildCode);
  EXPECT_EQ(profileOf(later, applicants.back()).guildName, "Owls 9");
}

// A file written while computer applicants were drawn without a look at the other guilds may hold a resident in two,
// with the index naming either. Opened again, it keeps each in one guild, which all its rows then name: the one where
// it stands higher, and among equals the one that it has been in longer.
TEST_F(Guilds, AnOldFileThatHoldsAResidentInTwoGuildsKeepsItInOne) {
  TestPlayer& owlsMaster = Add();
  TestPlayer& larksMaster = Add();
  const uint64_t owls = Found(owlsMaster, "Owls").guildCode;
  const uint64_t larks = Found(larksMaster, "Larks").guildCode;
  std::vector<uint64_t> residents;
  // Both guilds draw their own applicants at founding. Their codes serve as residents whom the
  // test may place in either guild as it likes.
  for (const auto& [master, guild] : {std::pair(&owlsMaster, owls), std::pair(&larksMaster, larks)}) {
    for (const GUILD_MEMBER& member : master->game->Ask(op::GetGuildInfoAll, {guild}).guildmember) {
      if (member.grade == GuildGrade::PENDING) residents.push_back(member.playerCode);
    }
  }
  // One resident is needed for each of the three cases.
  ASSERT_GE(residents.size(), 3u);

  // The times are plain numbers of which the order alone matters: 100 is earlier than 200. The
  // field kept names the guild that should still hold the resident after the restart.
  struct Case {
    const char* what;
    GuildGrade inOwls;
    int64_t joinedOwls;
    GuildGrade inLarks;
    int64_t joinedLarks;
    uint64_t kept;
  };
  // The grade decides first and the time of joining second. In the first case a member since 200
  // outranks an applicant since 100, so Owls keeps it. In the second a sub-master since 200
  // outranks a member since 100, so Larks does. In the third the grades are equal and the earlier
  // 100 decides for Larks, although Owls was founded first.
  const std::vector<Case> cases{
      {"a member where the other only asked", GuildGrade::MEMBER, 200, GuildGrade::PENDING, 100, owls},
      {"a sub-master over a member of longer standing", GuildGrade::MEMBER, 100, GuildGrade::SUBMASTER, 200, larks},
      {"a member of both, in the younger guild first", GuildGrade::MEMBER, 200, GuildGrade::MEMBER, 100, larks},
  };
  world.options.ahead = world.server->calendar().ahead();
  world.server.reset();
  {
    // Lives in a block of its own, so that the file is closed again before the restart opens it.
    server::Database file(folder / "db");
    // The whole guild is one JSON text in the state column, with the members as an array inside
    // it. The first at picks the row and the second the column.
    const auto load = [&](uint64_t code) {
      return nlohmann::json::parse(file.Run("SELECT state FROM guilds WHERE code = ?", {int64_t(code)}).at(0).at(0));
    };
    nlohmann::json owlsState = load(owls);
    nlohmann::json larksState = load(larks);
    for (size_t index = 0; index < cases.size(); ++index) {
      const Case& each = cases[index];
      const int64_t code = static_cast<int64_t>(residents[index]);
      nlohmann::json entry;
      // The resident stands in one of the two lists, and which one does not matter. Its entry is
      // copied out and removed, so that each list can then be given exactly one.
      for (nlohmann::json* state : {&owlsState, &larksState}) {
        nlohmann::json& members = (*state)["members"];
        for (auto member = members.begin(); member != members.end(); ++member) {
          if ((*member)["playerCode"] != code) continue;
          // Copied before the erasure that destroys the original. The erasure also makes the
          // iterators useless, so the loop is left right after it.
          entry = *member;
          members.erase(member);
          break;
        }
      }
      // The same entry goes into both guilds, with its grade and time overwritten for each, so
      // every other field stays as the server wrote it. In the first case Owls gets a MEMBER since
      // 200 and Larks a PENDING since 100, while the index is pointed at Larks.
      for (const auto& [state, grade, joinedAt] : {std::tuple(&owlsState, each.inOwls, each.joinedOwls),
                                                   std::tuple(&larksState, each.inLarks, each.joinedLarks)}) {
        entry["grade"] = ToUnderlying(grade);
        entry["joinedAt"] = joinedAt;
        (*state)["members"].push_back(entry);
      }
      // The index names the guild that is to lose it.
      file.Run("UPDATE guild_players SET guild_code = ? WHERE player_code = ?",
               {int64_t(each.kept == owls ? larks : owls), code});
    }
    // Written once the changes for all cases are in, as each case edits the same two documents.
    file.Run("UPDATE guilds SET state = ? WHERE code = ?", {owlsState.dump(), int64_t(owls)});
    file.Run("UPDATE guilds SET state = ? WHERE code = ?", {larksState.dump(), int64_t(larks)});
  }
  world.Restart();

  TestPlayer& viewer = Add();
  // Returns a count and not a yes or no, so that a resident listed twice in the same guild would
  // fail the check for 1.
  const auto listed = [&](TestPlayer& master, uint64_t guild, uint64_t code) {
    const auto members = master.game->Ask(op::GetGuildInfoAll, {guild}).guildmember;
    return std::ranges::count(members, code, &GUILD_MEMBER::playerCode);
  };
  // The restart ended the connections of both masters. They load their accounts again so that each
  // can read its own guild's list.
  for (TestPlayer* master : {&owlsMaster, &larksMaster})
    master->Reconnect(world.server->gameAddress(), RegisterType::Load);
  for (size_t index = 0; index < cases.size(); ++index) {
    const Case& each = cases[index];
    const uint64_t code = residents[index];
    // The profile and both member lists have to agree on the guild that was kept, so neither a
    // stale index nor a leftover entry can pass.
    const SC_PLAYER_PROFILE profile = viewer.game->Ask(op::GetPlayerProfile, {code});
    EXPECT_EQ(profile.guildCode, each.kept) << each.what;
    EXPECT_EQ(profile.guildName, each.kept == owls ? "Owls" : "Larks") << each.what;
    EXPECT_EQ(listed(owlsMaster, owls, code), each.kept == owls ? 1 : 0) << each.what;
    EXPECT_EQ(listed(larksMaster, larks, code), each.kept == larks ? 1 : 0) << each.what;
  }
}

TEST_F(Guilds, AnApplicantIsTakenInByTheComputerMasterAndTold) {
  TestPlayer& player = Add();
  const SC_GUILD_LIST found = player.game->Ask(op::SearchGuild, {"lantern"});
  // Stops the test unless there is exactly one guild, as the entries are read by index after this.
  ASSERT_EQ(found.searchCount, 1);
  EXPECT_EQ(found.guildList[0].guildName, "Lantern Wardens");
  EXPECT_EQ(found.guildList[0].joinPermission, 0);

  const SC_GUILD_JOIN joined = player.game->Ask(op::GuildJoin, {found.guildList[0].guildCode});
  EXPECT_EQ(joined.grade, GuildGrade::PENDING);
  // With one result, 1 % 1 is 0, so this asks to join the same guild again. An open application
  // already counts as being bound to a guild.
  EXPECT_EQ(Refuse(player, op::GuildJoin.request.Encode({found.guildList[1 % found.searchCount].guildCode})),
            ErrorCode::GUILD_JOIN_EXIST_GUILDCODE);

  // A sync before the minute is up must not bring the answer forward.
  EXPECT_EQ(Sync(player).lastState, GuildState::None) << "the master answers a minute later";
  PassMinutes(1);
  // The sync that first finds the minute over tells of the acceptance, and the next has nothing
  // new to say.
  EXPECT_EQ(Sync(player).lastState, GuildState::Accept);
  EXPECT_EQ(Sync(player).lastState, GuildState::None);
  const SC_GUILD_INFO_ALL guild = player.game->Ask(op::GetGuildInfoAll, {joined.guildCode});
  // A pointer into the member list, or null when nobody matches, hence the assertion before it is
  // read.
  const auto* me = FindIf(guild.guildmember, [&](const GUILD_MEMBER& m) { return m.playerCode == CodeOf(player); });
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->grade, GuildGrade::MEMBER);
}

TEST_F(Guilds, EachGradeMayDoOnlyWhatItsRowsOffer) {
  TestPlayer& master = Add();
  TestPlayer& sub = Add();
  TestPlayer& member = Add();
  TestPlayer& applicant = Add();
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;
  // The applicant is in this loop but is not accepted below, which leaves one player of each
  // standing: master, sub-master, member and applicant.
  for (TestPlayer* player : {&sub, &member, &applicant}) player->game->Ask(op::GuildJoin, {guildCode});
  Accept(master, sub);
  Accept(master, member);
  // A player is first made a member and then promoted by a second request of the same kind.
  master.game->Ask(op::GuildUpdateMember, {.targetCode = CodeOf(sub), .grade = GuildGrade::SUBMASTER});
  // Takes slot 0 and leaves slot 1 open. The cases need both: a slot that is taken, and a mission
  // that has not run yet.
  master.game->Ask(op::GuildJoinMission, {61100001, 0, false});
  // Beside the two buffs that every guild is offered, the day's draw offers some of the others, as many as the guild's
  // place gives: a pair of one category is always among them.
  const std::vector<uint32_t> offers = Sync(master).buffShopList;
  const auto isOffered = [&](uint32_t id) {
    return id == kVictoryBuff || id == kShopBuff || std::ranges::count(offers, id);
  };
  // Each row is two buffs of the same category. Both have to be on offer, or a pack with them
  // could be refused for another reason than the shared category.
  const std::array<std::pair<uint32_t, uint32_t>, 3> sameCategory{
      {{kVictoryBuff, kKeyBuff}, {kShopBuff, 61000104}, {61000105, 61000106}}};
  const auto twins = std::ranges::find_if(
      sameCategory, [&](const auto& pair) { return isOffered(pair.first) && isOffered(pair.second); });
  // The cases read the pair through this iterator, so it must not stand at the end.
  ASSERT_NE(twins, sameCategory.end());

  // The request is a function, so the packet is encoded when its case runs. The sender is a
  // reference because a player owns live connections.
  struct Case {
    const char* what;
    TestPlayer& sender;
    std::function<Packet()> request;
    ErrorCode code;
  };
  const uint64_t masterCode = CodeOf(master);
  const uint64_t subCode = CodeOf(sub);
  const uint64_t memberCode = CodeOf(member);
  const uint64_t applicantCode = CodeOf(applicant);
  // Each case aims at one rule, and the error code tells which one has stopped it. The pack of
  // four shows an order between two rules: kShopBuff and 61000104 share a category, yet the answer
  // is the limit on slots, so the size is judged first. The chat line is 101 letters long to go
  // past its limit.
  const std::vector<Case> cases{
      {"a member who bans", member, [&] { return op::GuildBan.request.Encode({subCode}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a member who accepts", member,
       [&] { return op::GuildUpdateMember.request.Encode({applicantCode, GuildGrade::MEMBER}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a sub-master who demotes the master", sub,
       [&] { return op::GuildUpdateMember.request.Encode({masterCode, GuildGrade::MEMBER}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a sub-master who bans the master", sub, [&] { return op::GuildBan.request.Encode({masterCode}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a sub-master who promotes", sub,
       [&] { return op::GuildUpdateMember.request.Encode({memberCode, GuildGrade::SUBMASTER}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a master who bans himself", master, [&] { return op::GuildBan.request.Encode({masterCode}); },
       ErrorCode::GUILD_MEMBER_INVALID_GRADE},
      {"an applicant who chats", applicant, [&] { return op::ChatSync.request.Encode({1, "hi"}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"an applicant who attends", applicant, [&] { return op::GuildAttendance.request.Encode({}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a member who buys a buff pack", member,
       [&] { return op::GuildShopBuyBuffPack.request.Encode({{kVictoryBuff}}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a member who changes the notice", member,
       [&] { return op::GuildUpdateDetail.request.Encode({.guildCode = guildCode, .emblem = kEmblem}); },
       ErrorCode::GUILD_MEMBER_ACCESS_DENIED},
      {"a master who leaves others behind", master, [&] { return op::GuildLeave.request.Encode({}); },
       ErrorCode::GUILD_LEAVE_GRADE_MASTER},
      {"a master who disbands others", master, [&] { return op::GuildDisband.request.Encode({}); },
       ErrorCode::GUILD_DISBAND_NOT_ALONE},
      {"a notice that breaks the rules", master,
       [&] {
         return op::GuildUpdateDetail.request.Encode({.guildCode = guildCode, .notice = "Hi!", .emblem = kEmblem});
       },
       ErrorCode::DEBUG_MESSAGE},
      {"an emblem not bought", master,
       [&] { return op::GuildUpdateDetail.request.Encode({.guildCode = guildCode, .emblem = kLockedEmblem}); },
       ErrorCode::DEBUG_MESSAGE},
      {"a buff pack of two of a category", master,
       [&] { return op::GuildShopBuyBuffPack.request.Encode({{twins->first, twins->second}}); },
       ErrorCode::GUILDSHOP_DUPLICATE_BUFF},
      {"a buff pack beyond the rank's slots", master,
       [&] { return op::GuildShopBuyBuffPack.request.Encode({{kVictoryBuff, kShopBuff, 61000104, 61000105}}); },
       ErrorCode::GUILDSHOP_BUFFPACK_LIMIT},
      {"a line beyond the limit", member, [&] { return op::ChatSync.request.Encode({1, std::string(101, 'a')}); },
       ErrorCode::DEBUG_MESSAGE},
      {"a reward before the time", member, [&] { return op::GuildClearMission.request.Encode({61100001}); },
       ErrorCode::GUILD_MISSION_NOT_COMPLETE},
      {"a mission slot that is taken", member,
       [&] { return op::GuildJoinMission.request.Encode({61100001, 0, false}); }, ErrorCode::GUILD_MISSION_CLOSED_SLOT},
      {"a slot of a mission of another level", member,
       [&] { return op::GuildJoinMission.request.Encode({61100011, 0, false}); }, ErrorCode::GUILD_MISSION_INVALID},
  };
  for (const Case& each : cases) {
    // Taken by the master before and after each case, whoever the sender is. Since nothing may
    // change, the cases do not build on each other.
    const std::string before = State(master);
    EXPECT_EQ(Refuse(each.sender, each.request()), each.code) << each.what;
    EXPECT_EQ(State(master), before) << each.what;
  }
}

TEST_F(Guilds, AMemberIsToldOnceOfBeingPromotedExpelledOrTheGuildEnding) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;
  member.game->Ask(op::GuildJoin, {guildCode});
  Accept(master, member);
  // Read here so that the acceptance is out of the way before the promotion is looked for.
  EXPECT_EQ(Sync(member).lastState, GuildState::Accept);

  master.game->Ask(op::GuildUpdateMember, {.targetCode = CodeOf(member), .grade = GuildGrade::SUBMASTER});
  EXPECT_EQ(Sync(member).lastState, GuildState::SubMasterIn);
  master.game->Ask(op::GuildBan, {CodeOf(member)});
  // Kept in a variable because the state and the list of those who are gone come in the same sync,
  // and asking again would bring neither.
  const SC_GUILD_SYNC told = Sync(member);
  EXPECT_EQ(told.lastState, GuildState::Ban);
  EXPECT_THAT(told.deleteMember, testing::Contains(static_cast<int64_t>(CodeOf(member))));
  EXPECT_EQ(Sync(member).lastState, GuildState::None);
  // The ban clears the guild from the player's own record as well, not just from the member list.
  EXPECT_EQ(member.Info().guildCode, 0U);
}

// The other members in the game hear at once of an applicant, a member let in and one who has left, as their own sync
// would tell them; what is news to them alone is still told once, by the sync that they ask for.
TEST_F(Guilds, TheOtherMembersHearAtOnceWhoHasComeAndGone) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;
  // Gives no grade when the sync has no row for the member, which is what the news of a departure
  // should look like.
  const auto gradeIn = [&](const SC_GUILD_SYNC& sync) -> std::optional<GuildGrade> {
    for (const GUILD_MEMBER& each : sync.updateMember) {
      if (each.playerCode == CodeOf(member)) return each.grade;
    }
    return std::nullopt;
  };

  member.game->Ask(op::GuildJoin, {guildCode});
  // An applicant is listed among the updated members, with the grade that tells it from one who is
  // in.
  EXPECT_EQ(gradeIn(master.game->Await(op::RecvGuildSync)), GuildGrade::PENDING);
  Accept(master, member);
  const SC_GUILD_SYNC letIn = member.game->Await(op::RecvGuildSync);
  EXPECT_EQ(gradeIn(letIn), GuildGrade::MEMBER);
  // The push brings the new grade but not the personal news. The sync that the member asks for two
  // lines on still tells of the acceptance.
  EXPECT_EQ(letIn.lastState, GuildState::None);
  EXPECT_EQ(letIn.updateMemberCount, letIn.updateMember.size());
  EXPECT_EQ(Sync(member).lastState, GuildState::Accept);

  member.game->Ask(op::GuildLeave);
  const SC_GUILD_SYNC left = master.game->Await(op::RecvGuildSync);
  // Someone who has left is in the list of deletions and has no row among the updates.
  EXPECT_EQ(gradeIn(left), std::nullopt);
  EXPECT_THAT(left.deleteMember, testing::Contains(static_cast<int64_t>(CodeOf(member))));
  EXPECT_EQ(left.deleteMemberCount, left.deleteMember.size());
}

// A join drops the news of a former guild, but one that is refused stores nothing, that news included.
TEST_F(Guilds, AJoinThatIsRefusedLeavesTheNewsOfAnExpulsionToBeTold) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  // The guild is founded within the argument, which is evaluated before the join is sent.
  member.game->Ask(op::GuildJoin, {Found(master, "Night Owls").guildCode});
  Accept(master, member);
  master.game->Ask(op::GuildBan, {CodeOf(member)});

  // The player is free to join after the ban, so the request gets as far as looking for the guild,
  // and there it fails.
  EXPECT_EQ(Refuse(member, op::GuildJoin.request.Encode({kNoGuild})), ErrorCode::GUILD_NOT_FOUND);
  EXPECT_EQ(Sync(member).lastState, GuildState::Ban);
}

TEST_F(Guilds, AttendanceAndDonationCountOncePerDayAndDonationNeedsThePrice) {
  TestPlayer& master = Add();
  Found(master, "Night Owls");
  const SC_GUILD_ATTENDANCE attended = master.game->Ask(op::GuildAttendance);
  // The reward is taken from the reply, so the check holds for any amount as long as it is added
  // to the 500 points of a new guild.
  EXPECT_EQ(attended.guildPoint, 500 + attended.rewardCoin);
  EXPECT_EQ(Refuse(master, op::GuildAttendance.request.Encode({})), ErrorCode::GUILD_MEMBER_CANNOT_ATTEND);

  const int64_t gold = master.Info().coin;
  const SC_GUILD_DONATION donated = master.game->Ask(op::GuildDonation);
  // A donation costs the player 100 gold and brings the guild 20 points.
  EXPECT_EQ(donated.coin, gold - 100);
  EXPECT_EQ(donated.guildPoint, attended.guildPoint + 20);
  EXPECT_FALSE(donated.canDonate);
  EXPECT_EQ(Refuse(master, op::GuildDonation.request.Encode({})), ErrorCode::GUILD_MEMBER_CANNOT_DONATE);

  // Both limits are by day, so one day on the donation is open again and a second attendance is
  // accepted.
  world.server->calendar().Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(Sync(master).canDonate);
  master.game->Ask(op::GuildAttendance);
}

TEST_F(Guilds, AMissionRunsOnceItsSlotsAreFullAndPaysEachMemberOnce) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;
  member.game->Ask(op::GuildJoin, {guildCode});
  Accept(master, member);

  // The third value says whether the player pays. A new account does not meet what slot 1 asks
  // for, so without payment it is turned away.
  EXPECT_EQ(Refuse(member, op::GuildJoinMission.request.Encode({61100001, 1, false})),
            ErrorCode::GUILD_MISSION_INVALID_MEMBER);
  const int64_t memberGems = member.Info().cash;
  // Clears the news of the member's own entry, so that what is awaited next comes from the
  // master's join.
  member.game->TakeEvents();
  const SC_GUILD_JOIN_MISSION free = master.game->Ask(op::GuildJoinMission, {61100001, 0, false});
  // One of two slots is taken, so the mission still recruits.
  EXPECT_EQ(free.updatedMission.status, GuildMissionStatus::Recruit);
  // The other member hears of the slot taken at once, under the joiner's name and without its price, so that it can
  // tell this news from the answer to a join of its own.
  const auto news = member.game->Await(op::GuildJoinMission.reply);
  EXPECT_EQ(news.joinerCode, CodeOf(master));
  EXPECT_EQ(free.joinerCode, CodeOf(master));
  ASSERT_EQ(news.updatedMission.memberCount, 1);
  EXPECT_EQ(news.updatedMission.members[0].playerCode, CodeOf(master));
  // Paying gets a player past a slot's condition but not into a slot that somebody holds.
  EXPECT_EQ(Refuse(member, op::GuildJoinMission.request.Encode({61100001, 0, true})),
            ErrorCode::GUILD_MISSION_CLOSED_SLOT);
  const SC_GUILD_JOIN_MISSION paid = member.game->Ask(op::GuildJoinMission, {61100001, 1, true});
  // Complete is the state of a mission whose slots are full and whose time has begun to run. It
  // does not mean that the reward can be had, as the refusal below shows.
  EXPECT_EQ(paid.updatedMission.status, GuildMissionStatus::Complete);
  EXPECT_EQ(member.Info().cash, memberGems - 10);

  EXPECT_EQ(Refuse(member, op::GuildClearMission.request.Encode({61100001})), ErrorCode::GUILD_MISSION_NOT_COMPLETE);
  // One minute more than the 30 that the mission takes.
  PassMinutes(31);
  const int64_t masterGems = master.Info().cash;
  EXPECT_EQ(member.game->Ask(op::GuildClearMission, {61100001}).addScore, 20);
  const auto closed = master.game->Await(op::GuildClearMission.reply);
  EXPECT_EQ(closed.clearerCode, CodeOf(member)) << "the news names who closed the mission";
  EXPECT_EQ(closed.updatedMission.status, GuildMissionStatus::Clear);
  // One clearing closes the mission for everybody. The master has no claim left to make and gets
  // the share without asking for it.
  EXPECT_EQ(Refuse(master, op::GuildClearMission.request.Encode({61100001})), ErrorCode::GUILD_MISSION_REWARD_RECEIVED);
  // Every round of the reward list is drawn for each holder of a slot.
  const auto earned = [](int64_t gems) { return gems == 7 + 3 || gems == 7 + 4; };
  // The member paid 10 gems for the slot, so the gain is measured from what was left after that:
  // 10 or 11.
  EXPECT_PRED1(earned, member.Info().cash - (memberGems - 10));
  EXPECT_EQ(master.Info().cash, masterGems) << "the other member is paid at its next look";
  // The first sync pays the master and the second must add nothing. Paid twice, the gain would be
  // at least 20 and fail the check.
  Sync(master);
  Sync(master);
  EXPECT_PRED1(earned, master.Info().cash - masterGems);

  // Possible now because the mission is cleared. The new one is open again, so the same request is
  // refused a few lines on.
  const SC_GUILD_RESET_MISSION renewed = master.game->Ask(op::GuildResetMission);
  EXPECT_EQ(renewed.dailyResetCount, 1);
  const auto drawn = member.game->Await(op::GuildResetMission.reply);
  EXPECT_EQ(drawn.leaderCode, CodeOf(master));
  EXPECT_EQ(drawn.usePoint, renewed.usePoint);
  ASSERT_EQ(renewed.missionCount, 1);
  EXPECT_EQ(renewed.guildMission[0].status, GuildMissionStatus::Recruit);
  EXPECT_EQ(Refuse(master, op::GuildResetMission.request.Encode({})), ErrorCode::GUILD_MISSION_NOT_CLEAR);
}

TEST_F(Guilds, ABuffPackIsBoughtOnceAndTheShopKnowsWhatIsSoldOut) {
  TestPlayer& master = Add();
  Found(master, "Night Owls");
  const SC_GUILD_SYNC before = Sync(master);
  // Takes any buff from the day's draw, or kKeyBuff if the draw is empty. The point is a second
  // pack, not what is in it.
  const uint32_t offered = before.buffShopList.empty() ? kKeyBuff : before.buffShopList[0];
  const SC_GUILDSHOP_BUY_BUFFPACK bought = master.game->Ask(op::GuildShopBuyBuffPack, {{kVictoryBuff}});
  EXPECT_EQ(bought.guildPoint, 440);
  // The limit applies across purchases: the first pack, though it holds a single buff, leaves no
  // room for a second.
  EXPECT_EQ(Refuse(master, op::GuildShopBuyBuffPack.request.Encode({{offered}})), ErrorCode::GUILDSHOP_BUFFPACK_LIMIT);

  const SC_GUILDSHOP_BUY_ITEM emblem = master.game->Ask(op::GuildShopBuyItem, {kEmblemGood});
  EXPECT_EQ(emblem.addEmblem, kLockedEmblem);
  // An emblem belongs to the guild for good after one purchase, so it is sold out from then on.
  EXPECT_EQ(Refuse(master, op::GuildShopBuyItem.request.Encode({kEmblemGood})), ErrorCode::GUILDSHOP_EXIST_EMBLEM);
  // The guild has less than 440 points by now, as the emblem was paid for too.
  EXPECT_EQ(Refuse(master, op::GuildShopBuyItem.request.Encode({kMemberSlots})), ErrorCode::GUILDSHOP_SHORTAGE_POINT);
}

TEST_F(Guilds, ABoughtBuffPackReachesTheOtherMembersAtOnce) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  member.game->Ask(op::GuildJoin, {Found(master, "Night Owls").guildCode});
  Accept(master, member);
  // Leaves the queue empty, so that the purchase is the next news that the member hears.
  member.game->TakeEvents();

  const SC_GUILDSHOP_BUY_BUFFPACK bought = master.game->Ask(op::GuildShopBuyBuffPack, {{kVictoryBuff}});
  const auto pushed = member.game->Await(op::GuildShopBuyBuffPack.reply);
  ASSERT_EQ(pushed.addBuffList.size(), 1u);
  EXPECT_EQ(pushed.addBuffList[0].buffId, bought.addBuffList[0].buffId);
  // Equal end times show that the member is told of the same buff and not of one that is counted
  // from when the news arrived.
  EXPECT_EQ(pushed.addBuffList[0].endTime, bought.addBuffList[0].endTime);
  EXPECT_EQ(pushed.guildPoint, bought.guildPoint);
  // Both name the buyer, by which a member tells this news from the answer to a purchase of their own.
  EXPECT_EQ(bought.buyerCode, CodeOf(master));
  EXPECT_EQ(pushed.buyerCode, CodeOf(master));
}

// The client takes any event under a listed op for the answer to its request on its way, and would send that request
// again with a new id. News of the guild comes under the ops of the answers to mission and buff-pack requests, so those
// ops are not listed: the id that a request is sent again with is that of its first sending, and a new id is a new
// request, however alike the two are.
TEST_F(Guilds, NewsOfTheGuildLeavesTheIdThatTellsARequestSentAgainFromANewOneAlikeEvenAfterARestart) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  member.game->Ask(op::GuildJoin, {Found(master, "Night Owls").guildCode});
  Accept(master, member);
  // The reply to registering lists the ops whose requests the client gives an id. Asking as an
  // attach reads the list for a player who is already in the game.
  const std::vector<Type> listed =
      member.game->Ask(op::RegisterPlayer, {RegisterType::Attach, member.loginGuid}).cacheOperations;
  for (const Type news : {Type::PK_GUILD_JOIN_MISSION, Type::PK_GUILD_CLEAR_MISSION, Type::PK_GUILD_RESET_MISSION,
                          Type::PK_GUILD_GIVEUP_MISSION, Type::PK_GUILDSHOP_BUY_BUFFPACK}) {
    EXPECT_FALSE(Contains(listed, news)) << ToUnderlying(news);
  }
  // The counterpart to the loop above: without it, an empty list would pass as well.
  EXPECT_TRUE(Contains(listed, Type::PK_GUILD_DONATION));

  const int64_t gold = member.Info().coin;
  master.game->Ask(op::GuildShopBuyBuffPack, {{kVictoryBuff}});
  // Puts news of the guild between the player's requests, the situation in which a listed op would
  // have changed the id.
  member.game->Await(op::GuildShopBuyBuffPack.reply);
  // Encoded and sent by hand, so that the test chooses the id and can send the very same packet
  // again.
  Packet donation = op::GuildDonation.request.Encode({});
  CacheId::Set(donation, 7);
  member.game->Send(donation);
  const auto first = member.game->Await(op::GuildDonation.reply);
  EXPECT_EQ(first.coin, gold - 100);

  // Sent again after a cut, to the server as it runs and to one restarted since.
  member.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  member.game->Send(donation);
  // The coin in the answer is what it was after the first donation. A second one would have been
  // refused for the day, and a new charge would show as 100 less.
  EXPECT_EQ(member.game->Await(op::GuildDonation.reply).coin, first.coin);
  world.Restart();
  // The restarted server does not know the session, so the wish to attach is answered with Load
  // and the account is read from the store.
  EXPECT_EQ(member.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load);
  EXPECT_EQ(member.Info().coin, first.coin) << "The account is reloaded before the request is sent again";
  member.game->Send(donation);
  // The answer to id 7 has outlived the restart, so it is kept in the store and not just in
  // memory.
  EXPECT_EQ(member.game->Await(op::GuildDonation.reply).coin, first.coin);

  // The player donates again, and a cut takes the request before the server has it: it is sent again after the attach
  // with its own new id, and refused as a second donation of the day rather than answered as the first.
  CacheId::Set(donation, 8);
  member.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  // The packet differs from the earlier one in its id alone. That is enough for it to be treated
  // as new and to meet the limit for the day.
  EXPECT_EQ(Refuse(member, donation), ErrorCode::GUILD_MEMBER_CANNOT_DONATE);
  EXPECT_EQ(member.Info().coin, first.coin);
}

// A request whose answer is news carries no id, so the same one twice is bought twice, unless the second is the first
// request after an attach, which is the one that the client sends again.
TEST_F(Guilds, ABuffPackSentAgainAfterACutIsAnsweredAsBeforeAndOnlyThen) {
  TestPlayer& master = Add();
  Found(master, "Night Owls");
  // Sent three times unchanged and without an id, so the server has to tell a repeat from a new
  // purchase by when it arrives.
  const Packet purchase = op::GuildShopBuyBuffPack.request.Encode({{kVictoryBuff}});
  master.game->Send(purchase);
  const auto bought = master.game->Await(op::GuildShopBuyBuffPack.reply);
  // Restarting before the attach shows that the earlier purchase and its answer are remembered
  // through the store.
  world.Restart();
  master.Reconnect(world.server->gameAddress(), RegisterType::Attach);
  // Another request goes out between the attach and the purchase, and the purchase is still
  // recognised as the one sent again.
  master.game->Ask(op::GetRivalRankingList);
  master.game->Send(purchase);
  // The same points as after the first purchase mean that nothing was paid a second time.
  EXPECT_EQ(master.game->Await(op::GuildShopBuyBuffPack.reply).guildPoint, bought.guildPoint);
  // The chance for a repeat is used up by the answer above. The same packet now counts as a new
  // purchase and meets the limit.
  EXPECT_EQ(Refuse(master, purchase), ErrorCode::GUILDSHOP_BUFFPACK_LIMIT);
}

TEST_F(Guilds, EachChatLineComesOnceToEveryMemberInOrderAndLiterally) {
  TestPlayer& master = Add();
  TestPlayer& member = Add();
  const uint64_t guildCode = Found(master, "Night Owls").guildCode;
  member.game->Ask(op::GuildJoin, {guildCode});
  Accept(master, member);
  // Both read the time line up to here, so that the syncs with 1 below bring nothing but what is
  // said afterwards.
  master.game->Ask(op::ChatSync, {0, ""});
  member.game->Ask(op::ChatSync, {0, ""});

  // Saying something returns the new lines too, the speaker's own among them. The markup has to
  // come back unchanged.
  const SC_CHAT_SYNC own = master.game->Ask(op::ChatSync, {1, "<color=red>hi</color>"});
  ASSERT_EQ(own.count, 1);
  EXPECT_EQ(own.timeLine[0].message, "<color=red>hi</color>");
  member.game->Ask(op::ChatSync, {1, "second"});
  // The member had both lines in the answer to saying "second", so nothing is left to hear. A line
  // that came again here would be shown twice.
  const SC_CHAT_SYNC heard = member.game->Ask(op::ChatSync, {1, ""});
  EXPECT_EQ(heard.count, 0);
  std::vector<std::string> lines;
  // The master has already had its own line from the answer to sending it, so one line is new.
  for (const CHAT_MESSAGE& line : master.game->Ask(op::ChatSync, {1, ""}).timeLine) lines.push_back(line.message);
  EXPECT_THAT(lines, ElementsAre("second"));
  // Asking with 0 starts from the beginning again, whatever has been read before.
  EXPECT_EQ(master.game->Ask(op::ChatSync, {0, ""}).count, 3);  // The join line, and both said.
}

// The computer-run members greet in the language that each reader's client asks in; a person's words stand as typed,
// even when they spell a key of the server's texts.
TEST_F(Guilds, ComputerMembersChatInTheReadersLanguage) {
  TestPlayer& player = Add();
  player.game->Ask(op::GuildJoin, {player.game->Ask(op::SearchGuild, {"lantern"}).guildList.at(0).guildCode});
  // The computer master answers applications after a minute, and the sync that follows makes the
  // player a member who may read the chat.
  PassMinutes(1);
  Sync(player);
  // This request carries the language of the client. It is sent before the chat is read, and the
  // greetings are expected in German from then on.
  player.game->Ask(op::GetEventInfo, {Language::textDE});
  // Goes on day by day with a sync on each, and not seven days in one step, so that the computers
  // have several days on which to greet.
  for (int day = 0; day < 7; ++day) {
    world.server->calendar().Advance(TimeSpan::FromDays(1));
    Sync(player);
  }
  // The text is the name of an entry in the server's texts. Translated by mistake, it would come
  // back as a greeting.
  player.game->Ask(op::ChatSync, {1, "GuildGreetingMorning"});

  std::vector<std::string> computers;
  std::vector<std::string> mine;
  for (const CHAT_MESSAGE& line : player.game->Ask(op::ChatSync, {0, ""}).timeLine) {
    // Picks one of the two lists by who spoke. Lines of other types, such as that of a join, are
    // not speech and are left out.
    if (line.type == ChatType::Normal) (line.playerCode == CodeOf(player) ? mine : computers).push_back(line.message);
  }
  // Needed because a check on each element passes for an empty list.
  ASSERT_FALSE(computers.empty());
  EXPECT_THAT(computers, testing::Each(testing::AnyOf("Morgen zusammen", "Bin da", "Wer ist bei einer Mission dabei?",
                                                      "Viel Glück heute")));
  EXPECT_THAT(mine, ElementsAre("GuildGreetingMorning"));
}

TEST_F(Guilds, AGuildOutlivesARestart) {
  TestPlayer& master = Add();
  Found(master, "Night Owls");
  master.game->Ask(op::ChatSync, {0, "kept"});
  // Taken after the last change, so that whatever the server had not stored by the restart would
  // show as a difference.
  const std::string before = State(master);
  world.Restart();
  // Loads the account from the store on a new connection, as the old one ended with the server.
  master.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(State(master), before);
}

}  // namespace
}  // namespace orvane::test
