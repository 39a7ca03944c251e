#include <algorithm>
#include <string>
#include <type_traits>

#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/net/game/socket_network_listener.h"
#include "client/support/world_fixture.h"
#include "core/event_aggregator.h"
#include "protocol/wire/record_visitor.h"

namespace orvane {
namespace {

/// How a reply misrepresents its lists.
struct Lie {
  const char* name;
  /// What a count says, given the length of its list.
  int64_t (*count)(int64_t length);
  /// The lists are left out, and their counts still say what they held.
  bool dropsLists = false;
  /// Every id names something that no table knows.
  bool namesUnknownIds = false;
};

constexpr Lie kLies[] = {
    {"counts above the lists", [](int64_t length) { return length + 7; }},
    {"negative counts", [](int64_t) { return int64_t{-1}; }},
    {"missing lists", [](int64_t length) { return std::max<int64_t>(length, 3); }, true},
    {"unknown ids", [](int64_t length) { return length; }, false, true},
};

/// Walks a record as the reader does, and makes it tell a lie about each of its lists.
class Liar : public protocol::RecordVisitor<Liar> {
 public:
  explicit Liar(const Lie& lie) : m_lie(lie) {}

  bool Has(auto...) const { return true; }
  bool IsBlank() const { return false; }

  template <class T>
  void Field(int /*key*/, T& member, auto... /*kind*/) {
    constexpr uint32_t kUnknownId = 900'000;
    if constexpr (protocol::NestedRecord<T>) {
      member.Fields(*this);
    } else if constexpr (protocol::RecordList<T>) {
      Array(0, member, 0);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      if (m_lie.namesUnknownIds && member != 0) member += kUnknownId;
    } else if constexpr (requires {
                           typename T::value_type;
                           member.clear();
                         } && !std::is_same_v<T, std::string>) {
      if (m_lie.dropsLists) member.clear();
    }
  }

  void Count(int /*key*/, auto& count, const auto& list) {
    count = static_cast<std::remove_reference_t<decltype(count)>>(m_lie.count(std::ssize(list)));
  }

  void Array(int /*key*/, auto& list, int64_t /*count*/) {
    if (m_lie.dropsLists) list.clear();
    for (auto& entry : list) entry.Fields(*this);
  }

  void Run(int countKey, uint8_t& count, int /*firstKey*/, auto& list) {
    Count(countKey, count, list);
    Array(0, list, 0);
  }

  void Strided(int /*countKey*/, int /*firstKey*/, int /*stride*/, auto& list) { Array(0, list, 0); }

 private:
  const Lie& m_lie;
};

/// The replies of a registration that loads the account, in the order of their requests.
struct Registration {
  protocol::SC_NFT_INFO wallet;
  protocol::SC_PLAYER_INFO player;
  protocol::SC_GUILD_INFO_ALL guild;
  protocol::SC_UNIT_LIST collection;
  protocol::SC_BASESHOP_INFO_ALL fortShop;
  protocol::SC_MAIL_LIST mail;
  protocol::SC_QUEST_LIST quests;
  protocol::SC_EVENT_INFO events;
  protocol::SC_EVENTMODE_INFO eventModes;
  protocol::SC_FRIEND_ALL allFriends;
  protocol::SC_FRIEND_LIST friends;
  protocol::SC_RIVAL_RANKING_LIST rivals;

  void Tell(const Lie& lie) {
    Liar liar(lie);
    const auto tell = [&](auto&... replies) { (replies.Fields(liar), ...); };
    tell(wallet, player, guild, collection, fortShop, mail, quests, events, eventModes, allFriends, friends, rivals);
  }

  /// Answers each request of the registration as it is made, in the server's place.
  void Answer(SocketNetworkListener& server) const {
    server.OnRegisterPlayer({.regType = protocol::RegisterType::Load});
    server.OnNFTInfoAck(wallet);
    server.OnPlayerInfo(player);
    server.OnGuildInfoAll(guild);
    server.OnUnitList(collection);
    server.OnBaseShopInfoAll(fortShop);
    server.OnMailList(mail);
    server.OnQuestList(quests);
    server.OnEventInfo(events);
    server.OnRequestEventModeInfoAck(eventModes);
    server.OnFriendListAll(allFriends);
    server.OnFriendList(friends);
    server.OnRivalRankingList(rivals);
  }
};

class LoadingTheAccount : public test::WorldTest {
 protected:
  /// What the server tells this account, and a guild with the player in it, whom the server gives none.
  Registration Truth() {
    Registration truth;
    truth.wallet = Ask<protocol::SC_NFT_INFO>([](auto& handler) { GameServer().RequestNFTInfo(handler); }).reply;
    truth.player = Ask<protocol::SC_PLAYER_INFO>([](auto& handler) { GameServer().RequestPlayerInfo(handler); }).reply;
    truth.collection = Ask<protocol::SC_UNIT_LIST>([](auto& handler) { GameServer().RequestUnitList(handler); }).reply;
    truth.fortShop =
        Ask<protocol::SC_BASESHOP_INFO_ALL>([](auto& handler) { GameServer().RequestBaseShopInfoAll(handler); }).reply;
    truth.mail = Ask<protocol::SC_MAIL_LIST>([](auto& handler) { GameServer().RequestMailList(handler); }).reply;
    truth.quests = Ask<protocol::SC_QUEST_LIST>([](auto& handler) { GameServer().RequestQuestList(handler); }).reply;
    truth.events = Ask<protocol::SC_EVENT_INFO>([](auto& handler) { GameServer().RequestEventInfo(handler); }).reply;
    truth.eventModes =
        Ask<protocol::SC_EVENTMODE_INFO>([](auto& handler) { GameServer().RequestEventModeInfo(handler); }).reply;
    truth.allFriends =
        Ask<protocol::SC_FRIEND_ALL>([](auto& handler) { GameServer().RequestFriendAllList(handler); }).reply;
    truth.friends = Ask<protocol::SC_FRIEND_LIST>([](auto& handler) {
                      GameServer().RequestFriendList(UserData().userFriends.FriendCodeAll(), handler);
                    }).reply;
    truth.rivals = Ask<protocol::SC_RIVAL_RANKING_LIST>([](auto& handler) {
                     GameServer().RequestRivalRankingList(handler);
                   }).reply;

    constexpr uint64_t kGuildCode = 41;
    truth.player.guildCode = kGuildCode;
    truth.guild.guildCode = kGuildCode;
    truth.guild.masterCode = MyAccount().playerCode;
    truth.guild.lastState = protocol::GuildState::Join;
    truth.guild.guildmember.push_back({.playerCode = MyAccount().playerCode});
    truth.guild.totalListCount = 1;
    return truth;
  }

  /// Starts the client again, until it asks to be registered.
  void StartAgain(sim::Client& client) {
    client.Launch();
    ASSERT_TRUE(world.RunUntil([] {
      return NetworkManager::HasInstance() && NetworkManager::socketNetworkInstance() &&
             GameServer().networkListener().delegateRegisterPlayer.HasHandlers();
    }));
  }

  /// Notes what becomes of the player's guild while the connection was down.
  void FollowGuildNews() {
    EventAggregator::Subscribe<events::GuildReconnectLastState>(
        &news, [this](const auto& event) { guildNews.push_back("lost: " + std::string(EnumName(event.state))); });
    EventAggregator::Subscribe<events::GuildSync>(&news, [this](const auto&) { guildNews.emplace_back("sync"); });
  }

  const Tracked news;
  std::vector<std::string> guildNews;
};

TEST_F(LoadingTheAccount, RepliesThatLieAboutTheirListsStillGiveAWorkingAccount) {
  sim::Client& ann = world.LogIn();
  const Registration truth = Truth();
  ASSERT_FALSE(truth.collection.chrList.empty());

  for (const Lie& lie : kLies) {
    SCOPED_TRACE(lie.name);
    Registration told = truth;
    told.Tell(lie);
    const protocol::SC_UNIT_LIST& heroes = told.collection;
    EXPECT_TRUE(heroes.chrCount != std::ssize(heroes.chrList) ||
                heroes.chrList.front().itemId != truth.collection.chrList.front().itemId);
    StartAgain(ann);
    told.Answer(GameServer().networkListener());
    EXPECT_TRUE(ann.IsLoggedIn());

    // The server's own answers come too late for a registration that has ended.
    world.Run(3);
    EXPECT_TRUE(ann.IsLoggedIn());
    EXPECT_EQ(MyAccount().playerCode, truth.player.playerCode);
  }
}

TEST_F(LoadingTheAccount, AGuildThatTheServerNoLongerListsIsClearedAndAReattachSaysHow) {
  sim::Client& ann = world.LogIn();
  Registration told = Truth();
  StartAgain(ann);
  told.Answer(GameServer().networkListener());
  EXPECT_TRUE(UserData().userGuild.HasGuild());

  // The connection is lost, and when it is back the server has the account loaded again.
  FollowGuildNews();
  told.guild.lastState = protocol::GuildState::Ban;
  GameServer().networkListener().delegateRegisterPlayer = nullptr;
  ann.link().Cut();
  test::Outcome<protocol::SC_MAIL_LIST> mail;
  GameServer().RequestMailList(mail);
  ASSERT_TRUE(world.RunUntil([] { return GameServer().networkListener().delegateRegisterPlayer.HasHandlers(); }));
  told.Answer(GameServer().networkListener());
  EXPECT_FALSE(UserData().userGuild.HasGuild());
  EXPECT_EQ(guildNews, (std::vector<std::string>{"lost: Ban", "sync"}));

  // At a log-in the guild goes without a word.
  guildNews.clear();
  StartAgain(ann);
  FollowGuildNews();
  told.Answer(GameServer().networkListener());
  EXPECT_TRUE(ann.IsLoggedIn());
  EXPECT_FALSE(UserData().userGuild.HasGuild());
  EXPECT_EQ(UserData().userGuild.guildLoginState, protocol::GuildState::Ban);
  EXPECT_TRUE(guildNews.empty());
}

}  // namespace
}  // namespace orvane
