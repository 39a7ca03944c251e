/*
 * Plays the friend operations of a server with test players and checks what each side is told. A
 * request, an answer or a rejection goes in through one player's connection, and its effect is
 * read from a FriendSync, either asked for or pushed to the other side. Residents, the
 * computer-run players of the Population, take part too, and the tests build a Population of their
 * own to know whom to expect. Time moves by advancing the server's calendar, not by waiting.
 * Asking for a sync has a side effect that rules the order of many checks: it hands over the
 * removals and clears them from the next one.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "server/population/population.h"
#include "server/support/test_world.h"
#include "tables/built_tables.h"

namespace orvane::test {
namespace {

using namespace protocol;
using enum FriendRequestType;
using server::Population;

// Sent with GuildCreate in the last test. The founding goes through with it although the account
// has bought nothing.
constexpr uint32_t kFriendGuildEmblem = 40600001;

// A fixture is built anew for each test, so no friendship carries over. The order of the members
// matters: the world keeps its store inside the folder, so the folder is made first and destroyed
// last, and both players are added to a world that must already stand.
struct Friends : testing::Test {
  uint64_t CodeOf(TestPlayer& player) { return player.Info().playerCode; }

  // Looks for the code in a list that it asks the server for at each call. That question also
  // takes the pending removals off the player's list, so a test that wants to see removeFriendList
  // has to read it from its own sync before it calls this for the same player.
  FriendRequestType RelationOf(TestPlayer& player, uint64_t code) {
    for (const FRIEND_SIMPLE& simple : player.game->Ask(op::FriendSync).friendInfo) {
      if (simple.playerCode == code) return simple.friendType;
    }
    // Reject doubles as "no row for this code": a stranger, a refused request and an ended
    // friendship all read the same here.
    return Reject;
  }

  // Moves the server's calendar on, so that what falls due in that time is due at the next
  // request.
  void PassSeconds(double seconds) { world.server->calendar().Advance(TimeSpan::FromSeconds(seconds)); }

  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db"}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
};

TEST_F(Friends, TwoAccountsBecomeFriendsAndBothSidesAgree) {
  const uint64_t annCode = CodeOf(ann);
  const uint64_t bobCode = CodeOf(bob);
  // One request has two faces: the sender holds InviteSender and the receiver holds InviteReceiver
  // until it is answered.
  EXPECT_EQ(ann.game->Ask(op::FriendRequest, {bobCode}).friendType, InviteSender);
  EXPECT_EQ(RelationOf(bob, annCode), InviteReceiver);

  EXPECT_EQ(bob.game->Ask(op::FriendAccept, {annCode}).friendType, AddFriend);
  EXPECT_EQ(RelationOf(ann, bobCode), AddFriend);
  EXPECT_EQ(RelationOf(bob, annCode), AddFriend);

  // Both are connected, so each sees the other online.
  const auto details = ann.game->Ask(op::FriendSync).friendSocialInfo;
  const auto bobRow = std::ranges::find(details, bobCode, &SOCIAL_INFO::playerCode);
  ASSERT_NE(bobRow, details.end());
  EXPECT_EQ(bobRow->connStat, PlayerStatus::Logon);

  // Rejecting somebody who is already a friend ends the friendship for both.
  bob.game->Ask(op::FriendReject, {annCode});
  // This sync is kept because it is the one that carries the removal. The RelationOf call below
  // asks for a second, and the last check for a third, which has to come back with an empty list.
  const auto sync = ann.game->Ask(op::FriendSync);
  EXPECT_THAT(sync.removeFriendList, testing::ElementsAre(static_cast<int64_t>(bobCode)));
  EXPECT_EQ(RelationOf(ann, bobCode), Reject);
  EXPECT_TRUE(ann.game->Ask(op::FriendSync).removeFriendList.empty());
}

// The other side of each step hears of it at once, as the sync that it would get by asking; only that one takes a
// removal off the list.
TEST_F(Friends, TheOtherSideHearsOfEachStepAtOnce) {
  const uint64_t annCode = CodeOf(ann);
  const uint64_t bobCode = CodeOf(bob);
  // Reads the relation out of a sync that is already at hand. RelationOf would not do here, as its
  // own question would clear the removal that this test wants to find still waiting.
  const auto relationIn = [](const SC_FRIEND_SYNC& sync, uint64_t code) {
    const auto found = std::ranges::find(sync.friendInfo, code, &FRIEND_SIMPLE::playerCode);
    return found == sync.friendInfo.end() ? Reject : found->friendType;
  };
  ann.game->Ask(op::FriendRequest, {bobCode});
  // Bob has asked for nothing at this point, so the sync awaited can only have been pushed by the
  // server.
  EXPECT_EQ(relationIn(bob.game->Await(op::RecvFriendSync), annCode), InviteReceiver);
  bob.game->Ask(op::FriendAccept, {annCode});
  EXPECT_EQ(relationIn(ann.game->Await(op::RecvFriendSync), bobCode), AddFriend);

  bob.game->Ask(op::FriendReject, {annCode});
  const SC_FRIEND_SYNC ended = ann.game->Await(op::RecvFriendSync);
  EXPECT_THAT(ended.removeFriendList, testing::ElementsAre(static_cast<int64_t>(bobCode)));
  EXPECT_EQ(relationIn(ended, bobCode), Reject);
  // The pushed sync showed the removal without using it up: the first sync that Ann asks for still
  // names Bob, and the second no longer does.
  EXPECT_THAT(ann.game->Ask(op::FriendSync).removeFriendList, testing::ElementsAre(static_cast<int64_t>(bobCode)));
  EXPECT_TRUE(ann.game->Ask(op::FriendSync).removeFriendList.empty());
}

TEST_F(Friends, ARequestBothWaysMakesFriends) {
  const uint64_t annCode = CodeOf(ann);
  const uint64_t bobCode = CodeOf(bob);
  ann.game->Ask(op::FriendRequest, {bobCode});
  // Bob's request meets the one that Ann has open to him, so it counts as an acceptance and
  // answers AddFriend with no FriendAccept sent.
  EXPECT_EQ(bob.game->Ask(op::FriendRequest, {annCode}).friendType, AddFriend);
  EXPECT_EQ(RelationOf(ann, bobCode), AddFriend);
}

TEST_F(Friends, BadRequestsAreRefusedAndChangeNothing) {
  const uint64_t annCode = CodeOf(ann);
  const uint64_t bobCode = CodeOf(bob);
  ann.game->Ask(op::FriendRequest, {bobCode});
  bob.game->Ask(op::FriendAccept, {annCode});
  const auto before = ann.game->Ask(op::FriendSync).friendInfo;

  // Takes an encoded packet, as a refused request is answered with an error code and not with the
  // reply that Ask decodes.
  const auto refusal = [&](Packet request) { return ann.game->Refusal(std::move(request)); };
  // The requests in turn are to Ann herself, to somebody who is her friend already and to the code
  // 999'999. After them come an acceptance and a rejection towards residents with whom nothing is
  // open.
  EXPECT_EQ(refusal(op::FriendRequest.request.Encode({annCode})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(refusal(op::FriendRequest.request.Encode({bobCode})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(refusal(op::FriendRequest.request.Encode({999'999})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(refusal(op::FriendAccept.request.Encode({Population::kFirstCode})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(refusal(op::FriendReject.request.Encode({Population::kFirstCode + 1})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(ann.game->Ask(op::FriendSync).friendInfo.size(), before.size());
}

TEST_F(Friends, TheListHasALimit) {
  const int32_t limit = 50;  // MAX_FRIEND_COUNT of the content.
  int32_t sent = 0;
  // Walks up the residents' codes until 50 requests have gone out. The calendar is not advanced
  // for anybody to answer, so open requests count towards the limit as friends do.
  for (uint64_t code = Population::kFirstCode; sent < limit; ++code) {
    // A resident who has asked Ann already is passed over: a request to it would make a friend
    // instead of an open request. With two such residents on the way, 50 requests take 52 codes.
    if (RelationOf(ann, code) != Reject) continue;
    ann.game->Ask(op::FriendRequest, {code});
    ++sent;
  }
  // Starts from the last resident's code and goes down past those with a relation. The target must
  // be a stranger, since a request to somebody on the list is refused with DEBUG_MESSAGE and would
  // hide the refusal for the full list.
  uint64_t next = Population::kFirstCode + Population::kSize - 1;
  while (RelationOf(ann, next) != Reject) --next;
  EXPECT_EQ(ann.game->Refusal(op::FriendRequest.request.Encode({next})), ErrorCode::FRIEND_ADD_MAX_USER);
}

TEST_F(Friends, ResidentsAnswerAfterAWhileAndSendRequestsOfTheirOwn) {
  const uint64_t annCode = CodeOf(ann);
  // Built from the starter tables, so that its residents and their likings are those of the
  // server. The test reads from it who will accept Ann, which the server does not tell.
  const Population population(tables::StarterTables());
  // The day's requests from residents come with the first look at the list.
  const auto first = ann.game->Ask(op::FriendSync).friendInfo;
  // Bob has sent nothing, so both of these requests come from residents.
  EXPECT_EQ(std::ranges::count(first, InviteReceiver, &FRIEND_SIMPLE::friendType), 2);

  std::optional<uint64_t> willing;
  std::optional<uint64_t> unwilling;
  for (const server::Resident& resident : population.residents()) {
    // A resident who has already asked would become a friend at once, and there would be no answer
    // to wait for.
    if (RelationOf(ann, resident.code) != Reject) continue;
    // A reference to one of the two optionals, so that the line below fills the outer variable.
    // The first resident of each kind is kept and later ones change nothing.
    auto& slot = population.Welcomes(resident, annCode) ? willing : unwilling;
    if (!slot) slot = resident.code;
  }
  // Both are dereferenced from here on, so the test has to stop if either kind of resident was not
  // found.
  ASSERT_TRUE(willing && unwilling);
  ann.game->Ask(op::FriendRequest, {*willing});
  ann.game->Ask(op::FriendRequest, {*unwilling});
  // Even a resident who welcomes Ann leaves the request open at first.
  EXPECT_EQ(RelationOf(ann, *willing), InviteSender);

  PassSeconds(30);
  // Read before RelationOf is called again, because the refusal shows in the first sync after it
  // and in no later one.
  const auto sync = ann.game->Ask(op::FriendSync);
  EXPECT_THAT(sync.removeFriendList, testing::ElementsAre(static_cast<int64_t>(*unwilling)));
  EXPECT_EQ(RelationOf(ann, *willing), AddFriend);
}

TEST_F(Friends, ASearchFindsResidentsAndAccountsByAnyPartOfTheNickname) {
  const Population population(tables::StarterTables());
  const server::Resident& resident = population.residents().front();
  // Four letters from the second on, so that a search which matched beginnings alone would miss
  // the resident: "Lantern" would give "ante".
  const std::string part = resident.nickname.substr(1, 4);
  const auto found = ann.game->Ask(op::SearchPlayer, {part});
  EXPECT_EQ(found.searchNickname, part);
  EXPECT_EQ(found.searchCount, found.searchPlayers.size());
  // Others may have the same letters in their nickname, so the resident has to be among the
  // results but need not be the sole one.
  EXPECT_TRUE(std::ranges::any_of(found.searchPlayers, [&](const SEARCH_PLAYER& player) {
    return player.playerCode == resident.code && player.nickname == resident.nickname;
  }));

  const std::string bobName = bob.Info().nickname;
  const auto bobs = ann.game->Ask(op::SearchPlayer, {bobName});
  EXPECT_TRUE(std::ranges::any_of(bobs.searchPlayers,
                                  [&](const SEARCH_PLAYER& player) { return player.playerCode == CodeOf(bob); }));
  // A percent sign matches anything in an SQL LIKE pattern. No result shows that the text is
  // searched for literally.
  EXPECT_EQ(ann.game->Ask(op::SearchPlayer, {"%"}).searchCount, 0);
}

TEST_F(Friends, ANewAccountIsGivenANicknameThatNoResidentNorOtherAccountHas) {
  const Population population(tables::StarterTables());
  std::vector<std::string> names;
  for (const server::Resident& resident : population.residents()) names.push_back(resident.nickname);
  names.push_back(ann.Info().nickname);
  names.push_back(bob.Info().nickname);
  // Enough newcomers that, among 400 names of which the residents hold 120, a clash would come up on any seed.
  for (int32_t count = 0; count < 30; ++count) names.push_back(world.AddPlayer().Info().nickname);
  // Sorting brings equal names side by side, which adjacent_find needs to see a pair.
  std::ranges::sort(names);
  const auto twin = std::ranges::adjacent_find(names);
  // The message is put together only when the check fails, so the iterator is not read when it
  // stands at the end.
  EXPECT_EQ(twin, names.end()) << *twin << " is held twice";
}

// Residents draw their nicknames from the same words as new accounts, so a real player may share one with them.
TEST_F(Friends, APlayerWhoSharesAResidentsNicknameIsFoundAndGetsTheRequest) {
  const Population population(tables::StarterTables());
  const server::Resident& twin = population.residents().front();
  ASSERT_EQ(bob.game->Ask(op::RegisterNickname, {twin.nickname}).nickname, twin.nickname);

  const auto found = ann.game->Ask(op::SearchPlayer, {twin.nickname}).searchPlayers;
  std::vector<uint64_t> codes;
  for (const SEARCH_PLAYER& player : found) codes.push_back(player.playerCode);
  EXPECT_THAT(codes, testing::IsSupersetOf({twin.code, CodeOf(bob)}));
  // Both iterators point into the same vector, so the smaller one is the earlier result.
  EXPECT_LT(std::ranges::find(codes, CodeOf(bob)), std::ranges::find(codes, twin.code)) << "the person comes first";

  EXPECT_EQ(ann.game->Ask(op::FriendRequest, {CodeOf(bob)}).friendType, InviteSender);
  EXPECT_EQ(RelationOf(bob, CodeOf(ann)), InviteReceiver);
  // The request went by player code. The resident with the same nickname is left without any
  // relation to Ann.
  EXPECT_EQ(RelationOf(ann, twin.code), Reject);
}

// The residents' guilds stand before anyone has looked for a guild or at a ranking, so that a player who has only
// opened the friend list sees a resident friend's guild, and its profile names the same.
TEST_F(Friends, AResidentsRowNamesItsGuildBeforeAnyGuildOrRankingIsOpened) {
  // The first residents run the guilds that are there from the start.
  const uint64_t resident = Population(tables::StarterTables()).residents().front().code;
  ann.game->Ask(op::FriendRequest, {resident});
  // The request is enough for the resident to have a row here, whether it has answered or not.
  const auto rows = ann.game->Ask(op::FriendSync).friendSocialInfo;
  const auto row = std::ranges::find(rows, resident, &SOCIAL_INFO::playerCode);
  ASSERT_NE(row, rows.end());
  // Checked on its own because the comparison with the profile would also hold if both named no
  // guild.
  EXPECT_NE(row->guildCode, 0u);
  EXPECT_FALSE(row->guildName.empty());
  const auto profile = ann.game->Ask(op::GetPlayerProfile, {resident});
  EXPECT_EQ(std::tie(row->guildCode, row->guildName), std::tie(profile.guildCode, profile.guildName));
}

// A friend row names the guild that the friend belongs to, as the friend's profile does: a resident's too, and not
// the one that an account has only applied to.
TEST(FriendGuilds, ARowNamesTheGuildThatTheFriendBelongsTo) {
  // Lets an account of level 1 found a guild for 300. The world gets a bare pointer to these
  // tables, so they are declared before it and outlive it.
  const auto tables =
      EditedTables({{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300"}});
  TestWorld world{{.tables = tables.get()}};
  TestPlayer& viewer = world.AddPlayer();
  TestPlayer& master = world.AddPlayer();
  TestPlayer& applicant = world.AddPlayer();
  const uint64_t guild =
      master.game->Ask(op::GuildCreate, {.guildName = "Night Owls", .emblem = kFriendGuildEmblem}).guildCode;
  // Nobody accepts this application, so the applicant stays outside the guild to the end.
  applicant.game->Ask(op::GuildJoin, {guild});

  viewer.game->Ask(op::FriendRequest, {master.Info().playerCode});
  viewer.game->Ask(op::FriendRequest, {applicant.Info().playerCode});
  std::vector<uint64_t> residentMembers;
  for (const RANKER_INFO& row : viewer.game->Ask(op::GetPlayerRankingList, {RankingCategory::Global}).rankerList) {
    // The ranking is used to find three residents who are in a guild. Real players, residents
    // without a guild and whatever follows the third are skipped.
    if (!Population::IsResident(row.playerCode) || row.guildName.empty() || residentMembers.size() == 3) continue;
    viewer.game->Ask(op::FriendRequest, {row.playerCode});
    residentMembers.push_back(row.playerCode);
  }
  ASSERT_EQ(residentMembers.size(), 3u);

  // The day's requests from residents come in too, with or without a guild.
  const auto rows = viewer.game->Ask(op::FriendSync).friendSocialInfo;
  // Rows of residents who asked by themselves are compared as well, which is why the profile and
  // not a fixed guild is the measure.
  for (const SOCIAL_INFO& row : rows) {
    const auto profile = viewer.game->Ask(op::GetPlayerProfile, {row.playerCode});
    EXPECT_EQ(std::tie(row.guildCode, row.guildName), std::tie(profile.guildCode, profile.guildName)) << row.nickname;
  }
  // An empty optional means that there is no row, which differs from a row that names guild 0. The
  // applicant's check needs that difference: a missing row must not pass for a player in no guild.
  const auto guildOf = [&](uint64_t code) {
    const auto row = std::ranges::find(rows, code, &SOCIAL_INFO::playerCode);
    return row == rows.end() ? std::optional<std::tuple<uint64_t, std::string>>()
                             : std::tuple(row->guildCode, row->guildName);
  };
  for (const uint64_t code : residentMembers) {
    ASSERT_TRUE(guildOf(code));
    EXPECT_NE(std::get<0>(*guildOf(code)), 0u) << code;
  }
  EXPECT_EQ(guildOf(master.Info().playerCode), std::tuple(guild, std::string("Night Owls")));
  EXPECT_EQ(guildOf(applicant.Info().playerCode), std::tuple(uint64_t{0}, std::string())) << "it only applied";
}

}  // namespace
}  // namespace orvane::test
