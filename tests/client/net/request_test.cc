#include <gmock/gmock.h>

#include "client/account/events/event_sync_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/dialogs/account_dialog.h"
#include "client/net/game/req_process.h"
#include "client/net/game/socket_network_listener.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "core/files.h"
#include "core/log.h"

namespace orvane {
namespace {

using protocol::SC_CLEAR_TUTORIAL;
using protocol::SC_MAIL_LIST;
using protocol::SC_UNIT_LIST;
using test::Outcome;

/// The chest in each slot, or 0.
std::vector<uint32_t> Chests() {
  std::vector<uint32_t> chests;
  for (uint8_t slot = 1; slot <= 4; ++slot) {
    const UserBoxItemPtr chest = MyCollection().FindBoxItemSlot(slot);
    chests.push_back(chest ? chest->boxId : 0);
  }
  return chests;
}

class Requests : public test::WorldTest {
 protected:
  /// The tutorial's reward came once, and the account that the next start loads from the server is the one that the
  /// client has made of the answer.
  void ExpectPaidOnceAndKept(sim::Client& client, const Outcome<SC_CLEAR_TUTORIAL>& outcome) {
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.response.ok());
    ASSERT_EQ(outcome.response.reply.rewardBox.size(), 1);
    EXPECT_FALSE(Loading::Instance().isShown());
    UserData().characterData.ApplyProtocol(outcome.response.reply);
    const auto model = [] { return std::tuple(MyAccount().storyLevel, UserData().moneyData.gold, Chests()); };
    const auto before = model();

    client.Launch();
    ASSERT_TRUE(world.RunUntil([&] { return client.IsLoggedIn(); }));
    EXPECT_EQ(model(), before);
  }

  sim::Client& ann = world.LogIn();
};

TEST_F(Requests, ACutAtAnyMomentStillChangesTheAccountExactlyOnce) {
  for (int frames = 0; frames <= 5; ++frames) {
    SCOPED_TRACE(frames);
    sim::Client& client = world.LogIn();
    client.link().quality = {.minDelaySeconds = 0.04, .maxDelaySeconds = 0.04};
    if (frames == 0) {
      client.link().Cut();
      world.Step();
    }
    Outcome<SC_CLEAR_TUTORIAL> outcome;
    GameServer().RequestTutorial(outcome);
    for (int frame = 1; frame < frames; ++frame) world.Step();
    if (frames > 0) client.link().Cut();
    world.Run(10);
    ExpectPaidOnceAndKept(client, outcome);
    client.Close();
  }
}

TEST_F(Requests, ASecondCutInAnyStepOfTheReattachStillChangesTheAccountExactlyOnce) {
  for (int frames = 0; frames <= 17; ++frames) {
    SCOPED_TRACE(frames);
    sim::Client& client = CutTheLine(world.LogIn());
    Outcome<SC_CLEAR_TUTORIAL> outcome;
    GameServer().RequestTutorial(outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    client.link().Cut();
    world.Run(20);
    EXPECT_FALSE(ui::Driver::Shows("Ok"));
    ExpectPaidOnceAndKept(client, outcome);
    client.Close();
  }
}

// A request that carries no cache id, made again just as the last one was, the advert's ticket: whether a cut takes
// its sending before the server has it or takes its answer, and whether a second cut comes in any step of the
// reattach, it is carried out once, and the server holds what the client was told.
TEST_F(Requests, ARequestWithoutAnIdLikeTheLastActsOnceWhereverACutTakesIt) {
  ann.link().quality = {.minDelaySeconds = 0.04, .maxDelaySeconds = 0.04};
  int32_t tickets = MyAccount().eventModeTicketCount;
  const auto gainOneAndCut = [&](int frames) {
    Outcome<protocol::SC_MODE_GAIN_TICKET> outcome;
    GameServer().RequestGainTicket({.isFree = true, .difficulty = protocol::ModeDifficulty::NORMAL}, outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    ann.link().Cut();
    ASSERT_TRUE(world.RunUntil([&] { return outcome.calls > 0; }, 20));
    ASSERT_TRUE(outcome.response.ok());
    EXPECT_EQ(outcome.response.reply.modeErrorCode, protocol::ModeErrorCode::Success);
    EXPECT_EQ(outcome.response.reply.ticketCount, tickets + 1);
    tickets = outcome.response.reply.ticketCount;
  };
  for (int frames = 0; frames <= 6; ++frames) {
    SCOPED_TRACE(frames);
    gainOneAndCut(frames);
  }
  for (int frames = 0; frames <= 17; ++frames) {
    SCOPED_TRACE(testing::Message() << "a second cut after " << frames);
    CutTheLine(ann);
    gainOneAndCut(frames);
  }
  ann.Launch();
  ASSERT_TRUE(world.RunUntil([&] { return ann.IsLoggedIn(); }));
  EXPECT_EQ(MyAccount().eventModeTicketCount, tickets);
}

// The event sync goes out past the queue; on a connection that has checked its version but not attached yet, the
// server would refuse it, and that refusal would end the request and the reattach under way.
TEST_F(Requests, TheEventSyncInAnyStepOfAReattachLeavesTheRequestToItsAnswer) {
  for (int frames = 0; frames <= 17; ++frames) {
    SCOPED_TRACE(frames);
    sim::Client& client = CutTheLine(world.LogIn());
    Outcome<SC_MAIL_LIST> outcome;
    GameServer().RequestMailList(outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    EventSyncManager::Instance().EventSyncData();
    world.Run(20);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.response.ok());
    EXPECT_FALSE(ui::Driver::Shows("Ok"));
    client.Close();
  }
}

TEST_F(Requests, ALateAnswerOnALiveConnectionCostsOneReattachAndActsOnce) {
  ann.link().quality = {.stallChance = 1, .stallSeconds = 9};
  Outcome<SC_CLEAR_TUTORIAL> outcome;
  GameServer().RequestTutorial(outcome);
  world.Run(1);
  ann.link().quality = {};
  world.Run(9);
  ASSERT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.response.reply.rewardBox.size(), 1);
}

TEST_F(Requests, AMismatchedMatchRestartsAndAnInvalidAccountQuits) {
  GameServer().networkListener().OnError({protocol::ErrorCode::VS_MATCH_RESULT_MISMATCH_PLAYGUID});
  const Ref<SocketNetwork> before = &GameServer();
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([&] { return !before && ann.IsLoggedIn(); }));

  GameServer().networkListener().OnError({protocol::ErrorCode::LOGIN_USER_INVALID_ACCOUNT});
  PressOk(ann);
  EXPECT_FALSE(ann.IsRunning());
}

TEST_F(Requests, AnOutageAsksThePlayerTwiceAndThenQuits) {
  ann.link().SetOffline(true);
  Outcome<SC_MAIL_LIST> outcome;
  GameServer().RequestMailList(outcome);
  world.Run(23);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));

  for (const char* key : {"MsgNetworkReconnectFail", "MsgNetworkReconnectFail", "MsgNetworkReconnectGameQuit"}) {
    ASSERT_TRUE(Sees(Etc(key), 10)) << key;
    world.Run(30);
    PressOk(ann);
  }
  EXPECT_FALSE(ann.IsRunning());
  EXPECT_EQ(outcome.calls, 0);
}

TEST_F(Requests, TryingAgainAfterAnOutageSendsAllThatWaitedAndLeavesNoOverlay) {
  ann.link().SetOffline(true);
  Outcome<SC_MAIL_LIST> first;
  Outcome<SC_UNIT_LIST> second;
  GameServer().RequestMailList(first);
  GameServer().RequestUnitList(second);
  ASSERT_TRUE(Sees(Etc("MsgNetworkReconnectFail")));

  ann.link().SetOffline(false);
  PressOk(ann);
  world.Run(2);
  EXPECT_TRUE(first.response.ok() && second.response.ok());
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST_F(Requests, AServerThatComesBackWhileTheClientTriesAgainIsFound) {
  ann.link().SetOffline(true);
  Outcome<SC_MAIL_LIST> outcome;
  GameServer().RequestMailList(outcome);
  ASSERT_TRUE(Sees(Etc("MsgNetworkReconnectFail")));
  PressOk(ann);
  world.Run(2);
  ann.link().SetOffline(false);
  world.Run(ReqProcess::kStepWaitSeconds);
  EXPECT_FALSE(ui::Driver::Shows(Etc("MsgNetworkReconnectFail")));
  EXPECT_TRUE(outcome.response.ok());
}

TEST_F(Requests, OneThatIsCancelledWhileItReattachesIsNeverSent) {
  ann.link().Cut();
  world.Step();
  Outcome<SC_CLEAR_TUTORIAL> cancelled;
  Outcome<SC_MAIL_LIST> waiting;
  GameServer().RequestTutorial(cancelled);
  GameServer().RequestMailList(waiting);
  world.Step();
  GameServer().CancelRequestProcess();
  world.Run(1);
  EXPECT_EQ(cancelled.calls, 1);
  EXPECT_EQ(cancelled.response.result, SocketResultType::Failed);
  EXPECT_EQ(waiting.calls, 1) << "the one behind it hears of it too";
  EXPECT_EQ(waiting.response.result, SocketResultType::Canceled);

  const auto paid = Ask<SC_CLEAR_TUTORIAL>([](auto& handler) { GameServer().RequestTutorial(handler); });
  EXPECT_EQ(paid.reply.rewardBox.size(), 1);
}

TEST_F(Requests, AnErrorDropsThoseThatWaitButNotOneThatItsHandlerMakes) {
  Outcome<SC_CLEAR_TUTORIAL> dropped;
  Outcome<SC_MAIL_LIST> retry;
  std::optional<protocol::Error> error;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestOpenBox({200}, {kNoOwner, [&](const auto& response) {
                                        error = response.error;
                                        GameServer().RequestMailList(retry);
                                      }});
  GameServer().RequestTutorial(dropped);
  world.Run(2);

  ASSERT_TRUE(error);
  EXPECT_TRUE(retry.response.ok());
  EXPECT_EQ(dropped.calls, 1) << "its caller is not left waiting";
  EXPECT_EQ(dropped.response.result, SocketResultType::Canceled);
  EXPECT_FALSE(dropped.response.error) << "the error is the other request's";
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_TRUE(ui::Driver::CanTap("Ok"));
  const auto paid = Ask<SC_CLEAR_TUTORIAL>([](auto& handler) { GameServer().RequestTutorial(handler); });
  EXPECT_EQ(paid.reply.rewardBox.size(), 1);
}

TEST_F(Requests, AnErrorIsShownAndADebugErrorIsNotButBothEndTheRequest) {
  struct Case {
    protocol::ErrorCode code;
    SocketResultType result;
    bool isShown;
  };
  for (const Case& error : {Case{protocol::ErrorCode::LOGIN_ADMIN_ALREADY_JOIN, SocketResultType::Failed, true},
                            Case{protocol::ErrorCode::DEBUG_MESSAGE, SocketResultType::FailedDebug, false}}) {
    SCOPED_TRACE(EnumName(error.code));
    Outcome<SC_MAIL_LIST> running;
    Outcome<SC_UNIT_LIST> waiting;
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestMailList(running);
    GameServer().RequestUnitList(waiting);
    SocketNetworkListener& listener = GameServer().networkListener();
    if (error.isShown) {
      listener.OnError({error.code});
    } else {
      listener.OnDebugError({error.code});
    }

    EXPECT_EQ(running.calls, 1);
    EXPECT_EQ(running.response.result, error.result);
    EXPECT_EQ(running.response.error->code, error.code);
    world.Run(2);
    EXPECT_FALSE(Loading::Instance().isShown());
    EXPECT_EQ(waiting.calls, 1) << "dropped unsent, and told so";
    EXPECT_EQ(waiting.response.result, SocketResultType::Canceled);
    EXPECT_EQ(running.calls, 1);
    EXPECT_EQ(ui::Driver::CanTap("Ok"), error.isShown);
    if (error.isShown) PressOk(ann);
  }
}

TEST_F(Requests, NewMailAndANewSeasonReachTheAccountWhenNobodyListens) {
  SocketNetworkListener& server = GameServer().networkListener();
  ASSERT_FALSE(server.delegateMailSync.HasHandlers());
  const size_t mails = UserData().mailListData.mailList.size();
  server.OnMailSync({.totalCount = 1, .mailList = {{.index = 7}}});
  EXPECT_EQ(UserData().mailListData.mailList.size(), mails + 1);

  server.OnSeasonChangedNotice({.lastLoginStatus = 3, .globalRank = 12});
  ASSERT_TRUE(UserData().UserRank.PrevSeason);
  EXPECT_TRUE(UserData().UserRank.PrevSeason->HasData);
  EXPECT_EQ(UserData().UserRank.PrevSeason->Rank, 12);

  // The answer to the list of all friends comes under either of two codes.
  int answers = 0;
  server.delegateFriendListAll = {&ann, [&](const protocol::SC_FRIEND_ALL&) { ++answers; }};
  server.OnFriendAll({});
  server.OnFriendListAll({});
  EXPECT_EQ(answers, 2);
}

TEST_F(Requests, OneThatACancelStartsKeepsItsClock) {
  Outcome<SC_MAIL_LIST> retry;
  GameServer().RequestUnitList({kNoOwner, [&](const auto&) { GameServer().RequestMailList(retry); }});
  ann.link().Cut();
  GameServer().CancelRequestProcess();
  world.Run(10);
  EXPECT_TRUE(retry.response.ok());
}

TEST_F(Requests, TheHandlerRunsAfterItsScreenHasClosed) {
  struct Screen : Component {
    int answers = 0;
  };
  Screen* screen = Node::Create("Screen")->Add<Screen>();
  int answers = 0;
  ann.link().quality = {.minDelaySeconds = 0.5, .maxDelaySeconds = 0.5};
  GameServer().RequestMailList({screen, [&](const auto&) { answers = ++screen->answers; }});
  screen->node()->Destroy();
  world.Run(2);
  EXPECT_EQ(answers, 1);
}

/// A world whose server keeps its accounts in a file of the folder, where they outlive a restart.
sim::WorldOptions KeptIn(const TemporaryFolder& folder) {
  sim::WorldOptions options;
  options.server.store = folder / "accounts.db";
  return options;
}

/// Such a world with one player logged in, on a line that carries everything after the delay given.
struct KeptWorld {
  explicit KeptWorld(double delaySeconds) {
    ann.link().quality = {.minDelaySeconds = delaySeconds, .maxDelaySeconds = delaySeconds};
  }

  const TemporaryFolder folder;
  sim::World world{KeptIn(folder)};
  sim::Client& ann = world.LogIn();
};

TEST(LostSession, TheAccountIsLoadedAgainBeforeTheRequestIsSent) {
  const TemporaryFolder folder;
  sim::World world(KeptIn(folder));
  world.LogIn();
  const int64_t gold = UserData().moneyData.gold;
  UserData().moneyData.gold = gold + 1;

  world.RestartServer();
  Outcome<SC_MAIL_LIST> outcome;
  GameServer().RequestMailList(outcome);
  world.Run(10);
  EXPECT_TRUE(outcome.response.ok());
  EXPECT_EQ(UserData().moneyData.gold, gold);
}

// A restart at any moment of a request that must act once, the line cut with it: the server keeps the answer with
// what the request changed, and the client sends it again after the reload with the id of its first sending, so that
// it pays once. The answer comes in about a dozen frames.
TEST(LostSession, ARestartAtAnyMomentStillChangesTheAccountExactlyOnce) {
  for (int frames = 0; frames <= 15; frames += 3) {
    SCOPED_TRACE(frames);
    KeptWorld kept(0.2);
    sim::World& world = kept.world;
    sim::Client& ann = kept.ann;
    Outcome<SC_CLEAR_TUTORIAL> outcome;
    GameServer().RequestTutorial(outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    ann.link().Cut();
    world.RestartServer();
    ASSERT_TRUE(world.RunUntil([&] { return outcome.calls > 0; }, 20));
    ASSERT_TRUE(outcome.response.ok());
    ASSERT_EQ(outcome.response.reply.rewardBox.size(), 1);
    UserData().characterData.ApplyProtocol(outcome.response.reply);
    const auto model = [] { return std::tuple(MyAccount().storyLevel, UserData().moneyData.gold, Chests()); };
    const auto before = model();
    ann.Launch();
    ASSERT_TRUE(world.RunUntil([&] { return ann.IsLoggedIn(); }));
    EXPECT_EQ(model(), before);
  }
}

// The same through a restart at any moment of a request without a cache id, made again just as the last one was: the
// server cannot tell it from the last by its contents, and must neither give it the last one's answer nor carry it
// out twice. Its answer comes in about two dozen frames.
TEST(LostSession, ARequestWithoutAnIdLikeTheLastActsOnceThroughARestartAtAnyMoment) {
  KeptWorld kept(0.2);
  sim::World& world = kept.world;
  sim::Client& ann = kept.ann;
  const auto gain = [](auto& handler) {
    GameServer().RequestGainTicket({.isFree = true, .difficulty = protocol::ModeDifficulty::NORMAL}, handler);
  };
  int32_t tickets = MyAccount().eventModeTicketCount;
  for (int frames = 0; frames <= 30; ++frames) {
    SCOPED_TRACE(frames);
    Outcome<protocol::SC_MODE_GAIN_TICKET> outcome;
    gain(outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    ann.link().Cut();
    world.RestartServer();
    ASSERT_TRUE(world.RunUntil([&] { return outcome.calls > 0; }, 20));
    ASSERT_TRUE(outcome.response.ok());
    EXPECT_EQ(outcome.response.reply.modeErrorCode, protocol::ModeErrorCode::Success);
    EXPECT_EQ(outcome.response.reply.ticketCount, ++tickets);
  }
  ann.Launch();
  ASSERT_TRUE(world.RunUntil([&] { return ann.IsLoggedIn(); }));
  EXPECT_EQ(MyAccount().eventModeTicketCount, tickets);
}

// A cut at any frame of the reload after a restart: the attach after it loads the account again, so that no list is
// left as the client held it before the restart, even when the cut takes the last list, the rivals, on its way. The
// player's own record is among the first that the reload asks for.
TEST(LostSession, ACutInAnyStepOfTheReloadStillLoadsTheWholeAccount) {
  KeptWorld kept(0.04);
  sim::World& world = kept.world;
  sim::Client& ann = kept.ann;
  const int64_t gold = UserData().moneyData.gold;
  for (int frames = 0; frames <= 48; ++frames) {
    SCOPED_TRACE(frames);
    UserData().moneyData.gold = gold + 1;
    UserData().UserRivalLeague.RefreshTime = 0;
    world.RestartServer();
    Outcome<SC_MAIL_LIST> outcome;
    GameServer().RequestMailList(outcome);
    ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold; }, 20)) << "the reload has begun";
    for (int frame = 0; frame < frames; ++frame) world.Step();
    ann.link().Cut();
    world.Run(20);
    EXPECT_TRUE(outcome.response.ok());
    EXPECT_GT(UserData().UserRivalLeague.RefreshTime, 0) << "the rivals came";
  }
}

class AccountChoice : public Requests {
 protected:
  static constexpr const char* kPlatformGuid = "platform-account-7c1e";

  /// Whichever account is chosen, its identifier appears in no line of the log.
  void TearDown() override {
    EXPECT_THAT(written, testing::Not(testing::HasSubstr(stored)));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr(kPlatformGuid)));
  }

  /// Picks an account, confirms it, and answers the update in the server's place.
  void Choose(const char* card, const std::string& answeredGuid) {
    protocol::SC_JOIN_PLATFORM other;
    other.loginGuid = kPlatformGuid;
    other.accountInfo.nickname = "Other";
    AccountDialog::DoModal(other, protocol::Platform::GooglePlay, nullptr, {kNoOwner, [this] { ++ends; }});
    world.Run(1);
    EXPECT_FALSE(ui::Driver::Shows("Confirm"));
    ann.hand().Tap(card);
    world.Run(1.1);
    ann.hand().Tap("Confirm");
    ann.link().quality = {.minDelaySeconds = 5, .maxDelaySeconds = 5};
    PressOk(ann);
    GameServer().networkListener().OnUpdatePlatform({answeredGuid, "Renamed", protocol::Platform::GooglePlay});
  }

  const std::string stored = NetworkManager::Instance().GetGuestGUID();
  int ends = 0;
  std::string written;
  const LogObserver observer{[this](LogLevel, std::string_view line) { written += line; }};
};

TEST_F(AccountChoice, ThePlatformsAccountReplacesTheStoredOne) {
  Choose("PlatformAccount", kPlatformGuid);
  EXPECT_EQ(NetworkManager::Instance().GetGuestGUID(), kPlatformGuid);
  world.Run(1);
  EXPECT_FALSE(ann.IsLoggedIn());
  EXPECT_EQ(ends, 0);
}

TEST_F(AccountChoice, AnEmptyIdentifierNeverReplacesIt) {
  Choose("PlatformAccount", "");
  EXPECT_TRUE(Sees("Failed Update Platform", 1));
  EXPECT_EQ(NetworkManager::Instance().GetGuestGUID(), stored);
  EXPECT_TRUE(UserData().logData.userPlatformInfo.empty());
  EXPECT_EQ(ends, 1);
}

TEST_F(AccountChoice, KeepingTheCurrentAccountLinksThePlatformToIt) {
  Choose("CurrentAccount", stored);
  EXPECT_EQ(UserData().logData.userPlatformInfo.size(), 1);
  EXPECT_EQ(MyAccount().nickName, "Renamed");
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace orvane
