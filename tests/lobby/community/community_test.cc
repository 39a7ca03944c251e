/*
 * Plays the community page by taps against a server whose residents ask for friendship and answer
 * requests. Two kinds of time pass here: running the world lets the interface proceed, while
 * moving the server's calendar gives the residents time to answer. The friend counts come from the
 * client's own user data, so a test waits until the client has learnt of a change. Tests that need
 * several friends make them first and open the page afterwards.
 */
#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "engine/ui/text_field.h"
#include "lobby/community/community_friends.h"
#include "lobby/community/community_video.h"
#include "lobby/community/friend_popup.h"
#include "lobby/support/lobby_fixture.h"
#include "server/population/population.h"
#include "server/server.h"
#include "tables/built_tables.h"

namespace orvane::lobby {
namespace {

using Relation = protocol::FriendRequestType;
using server::Population;

/// The community page by the pointer, against the real server and its residents.
class CommunityTest : public test::LobbyTest {
 protected:
  // The list also holds the player's own row, hence the minus one: four rows are three friends.
  static int32_t Friends() { return UserData().userFriends.FriendCount(Relation::AddFriend) - 1; }
  static int32_t Received() { return UserData().userFriends.FriendCount(Relation::InviteReceiver); }

  // Moves the server's calendar only. A test that already has the page open refreshes it
  // afterwards to see the answers.
  void LetResidentsThink() { world.server().calendar().Advance(TimeSpan::FromSeconds(30)); }

  // Residents who take up the player's requests.
  std::vector<server::Resident> WelcomingResidents(int count) {
    // This population is built here and not taken from the server, so its residents match the
    // server's only as long as both come from the same tables.
    const Population population(tables::StarterTables());
    const uint64_t me = MyAccount().playerCode;
    std::vector<server::Resident> found;
    for (const server::Resident& resident : population.residents()) {
      // Stops at the wanted number, but returns fewer if the residents run out; a caller that
      // takes the front needs at least one.
      if (Count(found) == count) break;
      // Residents already in the player's friend data are left out, so that a request goes to
      // someone new.
      if (population.Welcomes(resident, me) && !UserData().userFriends.FindFriendAllData(resident.code)) {
        found.push_back(resident);
      }
    }
    return found;
  }

  void Befriend(const std::vector<server::Resident>& residents) {
    // Each resident gets a request of their own, and one step of the calendar afterwards serves
    // them all.
    for (const server::Resident& resident : residents) {
      Ask<protocol::SC_FRIEND_REQUEST>(
          [&](auto& outcome) { GameServer().RequestFriendRequest({resident.code}, outcome); });
    }
    LetResidentsThink();
  }

  void OpenFriends(sim::Client& client) {
    Tap(client, "RankTab");
    // A failed ASSERT leaves only this helper, which must return void for it; the test body still
    // goes on.
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("FriendDialog"); }));
  }

  void Type(sim::Client& client, const std::string& text) {
    // The client stays entered to the end, because Find looks in the scene of the current client.
    // The text is set on the field in one go, not key by key.
    const auto in = client.Enter();
    Tap(client, "FriendSearchField");
    ui::Driver::Find("FriendSearchField")->Get<ui::TextField>()->SetText(text);
  }
};

TEST_F(CommunityTest, FindARequestAndAnswerRequestsByThePointer) {
  sim::Client& ann = Regular();
  OpenFriends(ann);
  // The day's requests of two residents wait, so the friend window opens on them.
  ASSERT_TRUE(world.RunUntil([] { return Received() == 2; }));
  Tap(ann, "FriendDialog");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("InviteCheck"); }));
  EXPECT_EQ(ui::Driver::Find("FriendPopup")->Get<FriendPopup>()->selectedTab(), 1);

  // Accepting moves one request over to the friends, from 0 and 2 to 1 and 1. Refusing the other
  // brings the requests to 0 and leaves the friends at 1.
  Tap(ann, "InviteCheck");
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 1 && Received() == 1; }));
  Tap(ann, "InviteCancel");
  ASSERT_TRUE(world.RunUntil([] { return Received() == 0; }));
  ASSERT_TRUE(Sees(Etc("FriendNoRequests")));
  EXPECT_EQ(Friends(), 1);

  // A search by part of a nickname, a request, and the resident's yes after a while.
  const server::Resident resident = WelcomingResidents(1).front();
  Tap(ann, "SearchTab");
  // Five bytes of the nickname may fit other residents too, so the row is looked up by the
  // resident's code.
  Type(ann, resident.nickname.substr(0, 5));
  Tap(ann, "FriendSearch");
  const std::string found = "Found" + std::to_string(resident.code);
  ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(found); }));
  Tap(ann, found + "/InviteCheck");
  ASSERT_TRUE(Sees(Etc("FriendMsgMade")));
  // The order matters: the resident's answer has to exist before the refresh fetches the friends,
  // which then go from 1 to 2.
  LetResidentsThink();
  Tap(ann, "FriendPopup/Close");
  Tap(ann, "RefreshCommunity");
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 2; }));
}

TEST_F(CommunityTest, TheSearchFieldRefusesWhatIsTooLong) {
  sim::Client& ann = Regular();
  OpenFriends(ann);
  Tap(ann, "FriendDialog");
  Tap(ann, "SearchTab");
  const auto in = ann.Enter();
  auto* popup = ui::Driver::Find("FriendPopup")->Get<FriendPopup>();
  auto* field = ui::Driver::Find("FriendSearchField")->Get<ui::TextField>();
  field->SetText(std::string(32, 'a'));
  // MyValidate returns the character it lets in, or 0 to refuse it. With 32 letters in the field
  // another is refused; with 31 it becomes the 32nd and passes.
  EXPECT_EQ(popup->MyValidate(U'b'), 0u);
  field->SetText("");
  field->SetText(std::string(31, 'a'));
  EXPECT_EQ(popup->MyValidate(U'b'), U'b');
  // Four bytes a character: 32 of them are too many bytes, though few enough units.
  EXPECT_EQ(popup->MyValidate(U'\U0001F600'), 0u);
  field->SetText("");
  // These are 33 characters of four bytes, 132 bytes in all, set at once. The whole text is
  // dropped, not cut down to the limit.
  field->SetText(
      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
  EXPECT_EQ(field->text(), "") << "a paste over the limit empties the field";
}

TEST_F(CommunityTest, RemovingAFriendTakesTwoPressesWithinFiveSeconds) {
  sim::Client& ann = Regular();
  Befriend(WelcomingResidents(3));
  OpenFriends(ann);
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 3; }));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RemoveFriend"); }));

  Tap(ann, "RemoveFriend");
  ASSERT_TRUE(Sees(Etc("FriendRemoveAsk")));
  // Half a second beyond the limit the first press has lapsed, so the next one counts as a first
  // press again and the removal needs two more.
  world.Run(CommunityFriendItem::kRemoveConfirmSeconds + 0.5);
  EXPECT_FALSE(ann.Do([] { return ui::Driver::Shows(Etc("FriendRemoveAsk")); })) << "the row is back";
  Tap(ann, "RemoveFriend");
  Tap(ann, "RemoveFriend");
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 2; }));
}

// A row that the list fills anew while its first press waits shows another friend, whom one press must not remove.
TEST_F(CommunityTest, ARefilledRowForgetsThePressThatWaited) {
  sim::Client& ann = Regular();
  Befriend(WelcomingResidents(3));
  OpenFriends(ann);
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 3 && ui::Driver::CanTap("RemoveFriend"); }));

  Tap(ann, "RemoveFriend");
  ASSERT_TRUE(Sees(Etc("FriendRemoveAsk")));
  // The two taps fill the rows anew while the first press is still waiting.
  Tap(ann, "FriendShowOption");
  Tap(ann, "FriendShowOption");
  world.Run(1);
  // This has to count as a first press: after a second all three friends are still there and the
  // row asks again.
  Tap(ann, "RemoveFriend");
  world.Run(1);
  EXPECT_EQ(ann.Do(Friends), 3);
  EXPECT_TRUE(ann.Do([] { return ui::Driver::Shows(Etc("FriendRemoveAsk")); }));
}

// The channel's reward waits on the video tab of a new account, is paid once by a tap, and is gone after a restart.
TEST_F(CommunityTest, TheVideoRewardIsTakenOnceByATap) {
  constexpr int64_t kVideoReward = 200;
  sim::Client& ann = Regular();
  ASSERT_TRUE(ann.Do([] { return UserData().UserVideos.VideoReward; }));
  OpenFriends(ann);
  Tap(ann, Etc("RecommendVideoTabTitle"));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("VideoReward"); }));
  ASSERT_TRUE(Sees(Etc("RecommendVideoReward")));

  // The balance before the tap is the base for both later checks, the client's gold and the
  // server's coin.
  const int64_t gold = ann.Do([] { return UserData().moneyData.gold; });
  Tap(ann, "VideoReward");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + kVideoReward; }));
  // The button fades out after the payment, so its absence is checked only once the fade is over.
  world.Run(CommunityUiVideo::kRewardFadeSeconds + 0.5);
  EXPECT_FALSE(ann.Do([] { return ui::Driver::Shows("VideoReward"); }));
  EXPECT_FALSE(ann.Do([] { return UserData().UserVideos.VideoReward; }));

  // Goes past the page, whose button is gone, and asks the server directly. The refusal alone
  // would not show the balance, so the player info then confirms that only one reward was added.
  const auto again = Ask<protocol::SC_WATCH_VIDEO>([](auto& outcome) { GameServer().RequestVideoReward(outcome); });
  EXPECT_FALSE(again.ok()) << "the server pays the reward once";
  const auto info = Ask<protocol::SC_PLAYER_INFO>([](auto& outcome) { GameServer().RequestPlayerInfo(outcome); });
  ASSERT_TRUE(info.ok());
  EXPECT_FALSE(info.reply.videoRewardExist);
  EXPECT_EQ(info.reply.coin, gold + kVideoReward);
}

// The card above the list counts as the list below it does, after the list is fetched anew and after a removal.
TEST_F(CommunityTest, TheFriendCardFollowsAnAcceptedRequestAndARemoval) {
  // Works out the texts the card should show from the friend data. The place is one more than the
  // number of rows with a strictly higher score, so equal scores share the better place and the
  // player's own row never counts; one row above gives place 2. The player's own row must exist,
  // as it is dereferenced.
  const auto card = [] {
    UserFriends& friends = UserData().userFriends;
    const int32_t mine = friends.FindFriendData(MyAccount().playerCode)->score;
    int32_t above = 0;
    // The walk ends at the first index without a row, where the pointer is empty.
    for (int32_t index = 0; const FriendSocialDataPtr row = friends.FindFriendSocialList(Relation::AddFriend, index);
         ++index) {
      if (row->score > mine) ++above;
    }
    return std::pair(fmt::format("{} {}/{}", Etc("MsgOnline"), friends.OnLineFriendCount() - 1, Friends()),
                     Etc("UiRankPlace", above + 1));
  };
  const auto shows = [](const std::pair<std::string, std::string>& texts) {
    return ui::Driver::Shows(texts.first) && ui::Driver::Shows(texts.second);
  };
  sim::Client& ann = Regular();
  OpenFriends(ann);
  ASSERT_TRUE(world.RunUntil([] { return Received() == 2; }));
  Tap(ann, "FriendDialog");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("InviteCheck"); }));
  Tap(ann, "InviteCheck");
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 1; }));
  Tap(ann, "FriendPopup/Close");
  world.Run(1);
  // A fixed place is checked as well, because card() alone would follow whatever the friend data
  // says. It is 2 with the resident above and 1 again after the removal.
  ASSERT_EQ(ann.Do(card).second, Etc("UiRankPlace", 2)) << "the resident has more points than a newcomer";
  EXPECT_TRUE(ann.Do([&] { return shows(card()); }));

  // The first press only asks; the second removes the friend.
  Tap(ann, "RemoveFriend");
  Tap(ann, "RemoveFriend");
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 0; }));
  world.Run(1);
  EXPECT_TRUE(ann.Do([&] { return shows(card()); }));
  EXPECT_TRUE(Sees(Etc("UiRankPlace", 1)));
}

TEST_F(CommunityTest, AFriendsPictureOpensTheProfile) {
  sim::Client& ann = Regular();
  Befriend(WelcomingResidents(1));
  OpenFriends(ann);
  ASSERT_TRUE(world.RunUntil([] { return Friends() == 1 && ui::Driver::CanTap("FriendProfile"); }));
  Tap(ann, "FriendProfile");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ProfileDialog"); }));
}

}  // namespace
}  // namespace orvane::lobby
