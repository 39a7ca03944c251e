/*
 * Follows the log-in from the service query through the guest or user log-in to the registration,
 * and checks that a player ends up with the same account whatever interrupts it. Some tests cut
 * the line after a growing number of frames. Others stop the client at one request, silence the
 * line and call the listener's handlers with a reply of their own. The account, network and
 * preference singletons belong to the client that was launched or logged in last, so the order of
 * launches decides whose data a check reads. The last tests parse service replies without any
 * client.
 */
#include <gmock/gmock.h>

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/sns_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/game/socket_network_requester.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "core/files.h"
#include "engine/platform/phone_services.h"
#include "engine/platform/preferences.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class Login : public test::WorldTest {
 protected:
  bool LogsIn(sim::Client& client) {
    return world.RunUntil([&] { return client.IsLoggedIn(); });
  }

  /// A client with an account that starts again, and has just sent a request of its log-in into a silent line.
  sim::Client& WaitingFor(auto slot) {
    // The first log-in creates the account, and the launch then begins a new log-in. A slot has
    // handlers while its request waits for an answer, so the wait ends right after that request
    // has been made. The cut keeps the server from answering, which leaves the test free to call
    // the listener itself. The instance checks come first because a starting client has no
    // connection yet.
    sim::Client& client = world.LogIn();
    client.Launch();
    EXPECT_TRUE(world.RunUntil([&] {
      return NetworkManager::HasInstance() && NetworkManager::socketNetworkInstance() &&
             (GameServer().networkListener().*slot).HasHandlers();
    }));
    client.link().Cut();
    return client;
  }
};

TEST_F(Login, ANewGuestGetsAnAccountThatTheNextStartFindsAgain) {
  sim::Client& ann = world.LogIn();
  const uint64_t code = MyAccount().playerCode;
  const std::string device = Prefs().GetString("MacAddr");
  EXPECT_NE(code, 0);
  EXPECT_NE(MyAccount().characterID, 0);
  // The length of a UUID written with its dashes.
  EXPECT_EQ(device.size(), 36);
  using std::filesystem::perms;
  // The comparison is exact, so one extra bit for the group or for others fails it.
  EXPECT_EQ(status(ann.dataFolder() / "preferences.json").permissions(), perms::owner_read | perms::owner_write);

  // Adds a second client, whose account MyAccount now returns, until the launch below makes the
  // first one current again.
  world.LogIn();
  EXPECT_NE(MyAccount().playerCode, code);

  ann.Launch();
  ASSERT_TRUE(LogsIn(ann));
  EXPECT_EQ(MyAccount().playerCode, code);
  EXPECT_EQ(Prefs().GetString("MacAddr"), device);
}

// As when the game starts again in a new process: only what the folder holds is left of the first start.
TEST(LoginAfterTheProcess, AWorldOnTheFolderOfAnEarlierOneFindsTheSameAccount) {
  const TemporaryFolder folder;
  const sim::WorldOptions options{.server = {.store = folder / "accounts.db"}, .folder = folder.Path()};
  uint64_t code = 0;
  {
    // The first world ends with this block, so the second opens the database and the folder after
    // the first has let go of them.
    sim::World first(options);
    first.LogIn();
    code = MyAccount().playerCode;
  }
  // The first client of a world keeps its data in the folder "1", which is how the second world's
  // client comes upon the same preferences.
  ASSERT_TRUE(std::filesystem::exists(folder / "1" / "preferences.json"));
  sim::World second(options);
  second.LogIn();
  EXPECT_EQ(MyAccount().playerCode, code);
}

TEST_F(Login, ACutAtAnyMomentOffersARestartThatFindsTheSameAccount) {
  sim::Client& ann = world.LogIn();
  const uint64_t code = MyAccount().playerCode;
  const auto connects = [] { return NetworkManager::HasInstance() && NetworkManager::socketNetworkInstance(); };

  // A reply takes two frames, so the cuts fall both on requests and on replies that are under way.
  ann.link().quality = {.minDelaySeconds = 0.01, .maxDelaySeconds = 0.01};
  int frames = 0;
  // Each round starts the client again and cuts one frame later than the round before, until a
  // log-in completes before its cut. The check after the loop makes sure that it went through more
  // than 25 such moments and did not end early.
  for (;; ++frames) {
    SCOPED_TRACE(frames);
    ann.Launch();
    ASSERT_TRUE(world.RunUntil(connects));
    for (int frame = 0; frame < frames; ++frame) world.Step();
    if (ann.IsLoggedIn()) break;

    ann.link().Cut();
    ASSERT_TRUE(Sees(Etc("popupNetwrokDelayAppResetUi"), 9));
    PressOk(ann);
    // The cut has not lost the account, so the restart must find the code noted before the loop.
    ASSERT_TRUE(LogsIn(ann));
    EXPECT_EQ(MyAccount().playerCode, code);
    EXPECT_FALSE(Loading::Instance().isShown());
  }
  EXPECT_GT(frames, 25);
}

TEST_F(Login, ANewGuestWhoseFirstLogInIsCutKeepsTheAccountOfTheRestart) {
  const auto connects = [] { return NetworkManager::HasInstance() && NetworkManager::socketNetworkInstance(); };
  int frames = 0;
  // A guest is new only once, so each round needs a client of its own. Three frames at a time keep
  // the number of rounds down.
  for (;; frames += 3) {
    SCOPED_TRACE(frames);
    sim::Client& guest = world.AddClient();
    guest.link().quality = {.minDelaySeconds = 0.01, .maxDelaySeconds = 0.01};
    guest.Launch();
    ASSERT_TRUE(world.RunUntil(connects));
    for (int frame = 0; frame < frames; ++frame) world.Step();
    if (guest.IsLoggedIn()) break;

    // Before the platform's sign-in has answered, there is no connection to cut.
    guest.link().Cut();
    const std::string restart = Etc("popupNetwrokDelayAppResetUi");
    // Both outcomes are allowed. A cut before there is a connection harms nothing and the guest
    // logs in unaided, while a later one must offer the restart.
    ASSERT_TRUE(world.RunUntil([&] { return guest.IsLoggedIn() || ui::Driver::Shows(restart); }, 9));
    if (!guest.IsLoggedIn()) {
      EXPECT_EQ(ui::Aim(restart).Candidates().size(), 1);
      PressOk(guest);
      ASSERT_TRUE(LogsIn(guest));
    }
    EXPECT_FALSE(Loading::Instance().isShown());
    // The interrupted attempt may already have made an account on the server. What counts is that
    // the one the player ends up with is also the one the next start finds.
    const uint64_t code = MyAccount().playerCode;
    EXPECT_NE(code, 0);

    guest.Launch();
    ASSERT_TRUE(LogsIn(guest));
    EXPECT_EQ(MyAccount().playerCode, code);
    guest.Close();
  }
  EXPECT_GT(frames, 30);
}

TEST_F(Login, ALogInWithoutAnIdentifierStoresNothingAndOffersARestart) {
  WaitingFor(&SocketNetworkListener::delegateLoginUser);
  const std::string stored = NetworkManager::Instance().GetGuestGUID();
  // Grants access but carries no loginGuid, so there is nothing to store and the identifier kept
  // before must survive.
  protocol::SC_LOGIN_USER reply;
  reply.accessLv = protocol::AccessLevel::User;
  GameServer().networkListener().OnLoginUser(reply);
  EXPECT_TRUE(Sees(Etc("popupNetwrokDelayAppResetUi"), 1));
  EXPECT_EQ(NetworkManager::Instance().GetGuestGUID(), stored);
}

TEST_F(Login, TheIdentifierOfANewGuestIsKeptEvenWhenNobodyWaitsForIt) {
  WaitingFor(&SocketNetworkListener::delegateLoginUser);
  SocketNetworkListener& listener = GameServer().networkListener();
  const std::string session = GameServer().networkRequester().LoginGuid;
  // Clears the waiting handler, so the listener itself has to keep the identifier.
  listener.delegateJoinGuest = nullptr;
  // A reply that brings no identifier must not wipe the one in use.
  listener.OnJoinGuest({});
  EXPECT_EQ(GameServer().networkRequester().LoginGuid, session);
  listener.OnJoinGuest({.loginGuid = "made-just-now"});
  EXPECT_EQ(GameServer().networkRequester().LoginGuid, "made-just-now");
}

TEST_F(Login, WithoutAnIdentifierNoRegistrationGoesOut) {
  sim::Client& ann = WaitingFor(&SocketNetworkListener::delegateRegisterPlayer);
  SocketNetworkRequester& requester = GameServer().networkRequester();
  // Empties the identifier and keeps the old value, which is put back below.
  const std::string session = std::exchange(requester.LoginGuid, "");
  const Tracked owner;
  int answers = 0;
  // The refused request must leave the slot alone. Had it put its own handler there, the reply
  // below would reach that one, and the client's log-in would never finish.
  EXPECT_FALSE(requester.RequestRegisterPlayer({}, {&owner, [&](const auto&) { ++answers; }}));

  // The registration that was sent before still hears its answer.
  requester.LoginGuid = session;
  GameServer().networkListener().OnRegisterPlayer({.regType = protocol::RegisterType::Attach});
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(ann.IsLoggedIn());
}

TEST_F(Login, ABannedAccountCanOnlyQuit) {
  sim::Client& ann = WaitingFor(&SocketNetworkListener::delegateLoginUser);
  protocol::SC_LOGIN_USER reply;
  // The ban ends two days from now, so it is still in force when the reply is handled.
  reply.banTick = (UtcNow() + TimeSpan::FromDays(2)).ticks;
  GameServer().networkListener().OnLoginUser(reply);
  ASSERT_TRUE(Sees(Etc("PopupUserBanInfoDesc"), 1));
  PressOk(ann);
  EXPECT_FALSE(ann.IsRunning());
}

TEST_F(Login, AClosedServerAsksForAnAccountWithAccess) {
  sim::Client& ann = WaitingFor(&SocketNetworkListener::delegateLoginUser);
  protocol::SC_LOGIN_USER reply;
  reply.loginGuid = "first";
  reply.accessLv = protocol::AccessLevel::User;
  // The server asks for a higher level than the account has, which brings up the form for another
  // account.
  reply.serverLv = protocol::AccessLevel::Tester;
  GameServer().networkListener().OnLoginUser(reply);
  world.Run(1);
  ann.hand().Type("Account", "tester");
  ann.hand().Tap("LogIn");

  reply.loginGuid = "second";
  reply.accessLv = protocol::AccessLevel::Tester;
  // Silences the line after the form has been sent, so that the reply handed over next is the one
  // that counts.
  ann.link().Cut();
  GameServer().networkListener().OnLoginAdmin(reply);
  EXPECT_FALSE(ui::Driver::Shows("LogIn"));
  // The account from the form serves this session only, and the guest's stored identifier stays as
  // it was.
  EXPECT_EQ(NetworkManager::Instance().GetGuestGUID(), "first");
}

TEST_F(Login, APatchAtRegistrationCountsDownAndStartsAgain) {
  sim::Client& ann = WaitingFor(&SocketNetworkListener::delegateRegisterPlayer);
  protocol::SC_REGISTER_PLAYER reply;
  reply.regType = protocol::RegisterType::Patch;
  GameServer().networkListener().OnRegisterPlayer(reply);
  // The number changes about once a second, so 1.2 s is enough to see each text in turn.
  for (const int second : {3, 2, 1}) ASSERT_TRUE(Sees(Format(PreloadText("popupGameResetTimeDesc"), second), 1.2));
  EXPECT_TRUE(LogsIn(ann));
}

TEST_F(Login, AnAccountThatIsInUseElsewhereOffersOneRestart) {
  sim::Client& ann = WaitingFor(&SocketNetworkListener::delegateRegisterPlayer);
  protocol::SC_REGISTER_PLAYER reply;
  reply.regType = protocol::RegisterType::Start;
  GameServer().networkListener().OnRegisterPlayer(reply);
  // Long enough for the box about a slow network, which other tests here see within 9 s. It must
  // not join the one about the other log-in.
  world.Run(20);
  EXPECT_TRUE(Sees(Etc("popupNewIdLoginAppResetUi"), 1));
  EXPECT_FALSE(Sees(Etc("popupNetwrokDelayAppResetUi"), 1));
  PressOk(ann);
  EXPECT_TRUE(LogsIn(ann));
}

TEST_F(Login, ARefusalOfTheServiceIsFinalAndQuits) {
  for (const int code : {2, 3, 21}) {
    SCOPED_TRACE(code);
    sim::Client& ann = world.AddClient();
    int asked = 0;
    ann.tamperWithWeb = [&](const WebQuery&, WebReply& reply) {
      // Doubled braces are literal ones in a format string, so code 2 gives {"code": 2, "data":
      // {...}} with the present moment as both start and end.
      reply.body =
          fmt::format(R"({{"code": {0}, "data": {{"start": "{1}", "end": "{1}"}}}})", code, UtcNow().ToString());
      return ++asked > 0;
    };
    ann.Launch();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Ok"); }, 10));
    PressOk(ann);
    EXPECT_FALSE(ann.IsRunning());
    // A refusal is an answer, so the service is not asked again.
    EXPECT_EQ(asked, 1);
    ann.Close();
  }
}

TEST_F(Login, ASilentOrGarbledServiceIsAskedThreeTimesAndNoReportHoldsTheIdentifier) {
  std::string written;
  // Declared after the string it writes to, so it is destroyed first and never writes into a dead
  // one.
  const LogObserver observer([&](LogLevel, std::string_view line) { written += line; });
  sim::Client& ann = world.LogIn();
  const std::string identifier = NetworkManager::Instance().GetGuestGUID();

  std::vector<std::string> asked;
  ann.tamperWithWeb = [&](const WebQuery& query, WebReply& reply) {
    asked.push_back(query.url);
    // The JSON breaks off right after the identifier, so a parser error that quoted its input
    // would give the identifier away.
    reply.body = R"({"code": 1, "data": {"login_guid": ")" + identifier;
    // The first query gets no answer and the next two get the broken one, so both kinds of failure
    // count towards the three attempts.
    return asked.size() > 1;
  };
  ann.Launch();
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("Ok"); }, 11));
  EXPECT_EQ(asked, std::vector(3, std::string(sim::World::kWebAddress) + "/api/get_service_info"));

  // The restart has to reach the real service again.
  ann.tamperWithWeb = nullptr;
  PressOk(ann);
  ASSERT_TRUE(LogsIn(ann));
  // Adds the reports to the collected log lines, so that the one check below covers both. A
  // missing folder makes the iterator throw, which fails the test as well.
  for (const auto& report : std::filesystem::directory_iterator(ann.dataFolder() / "Reports")) {
    const std::string text = ReadFile(report).value();
    EXPECT_THAT(text, HasSubstr("AnalyzeResponseData Exception"));
    written += text;
  }
  EXPECT_THAT(written, Not(HasSubstr(identifier)));
}

/// Clients whose players sign in with the platform as the game starts, while `signedIn` holds.
class LogInChoice : public test::WorldTest {
 protected:
  // The base receives this lambda before signedIn is initialized, so it must not run before a
  // client is set up by a test.
  LogInChoice()
      : WorldTest({.setUpClient = [this] {
          if (!signedIn) return;
          SignInService::Instance().availableAccount = {{.id = "platform-7", .name = "Gamer"}};
          SignInService::Instance().SignIn(nullptr);
        }}) {}

  /// Starts the client and answers which of the two log-in requests it makes.
  std::string FirstRequest(sim::Client& client) {
    client.Launch();
    std::string request;
    // Polls the two slots, since the one that gets a handler tells which request was made. The
    // log-in is then allowed to finish, so that callers can read the account.
    EXPECT_TRUE(world.RunUntil([&] {
      if (!NetworkManager::HasInstance() || !NetworkManager::socketNetworkInstance()) return false;
      const SocketNetworkListener& listener = GameServer().networkListener();
      if (listener.delegateLoginUser.HasHandlers()) request = "log in";
      if (listener.delegateJoinGuest.HasHandlers()) request = "join as a guest";
      return !request.empty();
    }));
    EXPECT_TRUE(world.RunUntil([&] { return client.IsLoggedIn(); }));
    return request;
  }

  // Read whenever a client starts, so a change also affects the next start of a client that
  // already exists.
  bool signedIn = false;
};

TEST_F(LogInChoice, TheStoredAccountComesBeforeThePlatformsAndANewGuestComesLast) {
  sim::Client& guest = world.AddClient();
  EXPECT_EQ(FirstRequest(guest), "join as a guest");
  const uint64_t guestCode = MyAccount().playerCode;

  signedIn = true;
  sim::Client& gamer = world.AddClient();
  EXPECT_EQ(FirstRequest(gamer), "log in");
  EXPECT_NE(MyAccount().playerCode, guestCode);

  // Once the device holds an account, that is the one, even for a player who is signed in with the platform.
  EXPECT_EQ(FirstRequest(guest), "log in");
  EXPECT_TRUE(SNSManager::Instance().login());
  EXPECT_EQ(MyAccount().playerCode, guestCode);
}

TEST(ServiceReply, AMaintenanceMessageIsItsJsonHoweverDeepItIsNested) {
  const auto messageOf = [](const std::string& json) {
    const std::string moments = R"("start": "2030-05-01 09:00:00", "end": "2030-05-01 10:00:00")";
    return ServiceReply::Parse(R"({"code": 21, "data": {)" + moments + R"(, "message": )" + json + "}}")
        .maintenanceMessage;
  };
  // The message comes back as compact JSON text, without the spaces of the original.
  EXPECT_EQ(messageOf(R"({ "en": "Back soon" })"), R"({"en":"Back soon"})");
  // The input is 60,000 characters, nested 30,000 levels deep. Copying it out would give a text of
  // that length, and following it by plain recursion could exhaust the stack.
  EXPECT_LT(messageOf(std::string(30'000, '[') + std::string(30'000, ']')).size(), 100);
}

TEST(ServiceReply, ReadsItsMomentsAsUtcAndAnUnknownServiceAsDev) {
  const ServiceReply closed = ServiceReply::Parse(
      R"({"code": 21, "data": {"start": "2030-05-01 09:00:00", "end": "2030-05-01T20:30:00.5+09:00", "message": "x"}})");
  // A moment without an offset is taken as UTC. The end carries +09:00, so 20:30 becomes 11:30,
  // and its half second is not printed.
  EXPECT_EQ(closed.maintenanceStart.ToString(), "2030-05-01 09:00:00");
  EXPECT_EQ(closed.maintenanceEnd.ToString(), "2030-05-01 11:30:00");
  EXPECT_EQ(ServiceReply::Parse(R"({"code": 1, "data": {"service_type": "Live"}})").info.service, ServiceType::Live);
  EXPECT_EQ(ServiceReply::Parse(R"({"code": 1, "data": 5})").info.service, ServiceType::Dev);
  // Input without a JSON object, a code that is not known and a code 21 without its data are
  // refused with an exception, unlike the odd data above, which falls back to Dev.
  for (const char* text : {"", "[]", R"({"code": 7})", R"({"code": 21})"}) {
    EXPECT_THROW(ServiceReply::Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace orvane
