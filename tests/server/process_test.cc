/*
 * Runs real servers, either as a child process or inside the test, and talks to them over real
 * sockets. A ServerProcess prints its service address, GameAddressFrom exchanges that for the game
 * address, and a TestPlayer connects there. One test lets two forked clients play each other;
 * another kills the server around a request again and again and compares what the restarted one
 * holds with what was last acknowledged. The RunningServer tests cover the port, the key file and
 * the web side.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/files.h"
#include "core/log.h"
#include "core/random.h"
#include "protocol/transport/address.h"
#include "protocol/transport/tls_network.h"
#include "server/running_server.h"
#include "server/support/test_player.h"

namespace orvane::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// Keeps a reference to the network, which therefore has to outlive every player wired to it.
Wiring RealWiring(TlsNetwork& network) {
  const auto clock = [] {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  };
  return {network, clock, [&network] { network.Wait(1ms); }};
}

std::string GameAddressFrom(const std::string& service) {
  // Only the part before a '#' is the web address: "x#y" is asked at "x". Without a '#', find
  // gives npos and substr keeps the whole string.
  httplib::Client web(service.substr(0, service.find('#')));
  web.enable_server_certificate_verification(false);
  web.set_read_timeout(60s);
  const auto reply = web.Post("/api/get_service_info", R"({"version":"1"})", "application/json");
  if (!reply) throw std::runtime_error("The service does not answer at " + service);
  return nlohmann::json::parse(reply->body)["data"]["server_addr"];
}

// The program orvane-server, killed without warning at the end of the scope.
class ServerProcess {
 public:
  ServerProcess(const TemporaryFolder& data, const char* botWait) {
    const std::filesystem::path program = ProgramFolder() / "orvane-server";
    int output[2];
    if (pipe(output) != 0) throw std::system_error(errno, std::generic_category());
    m_pid = fork();
    if (m_pid < 0) throw std::system_error(errno, std::generic_category());
    if (m_pid == 0) {
      // The child's standard output becomes the pipe. execl returns only on failure, and _exit
      // then ends the child before it can go on running the parent's tests.
      dup2(output[1], STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--data-dir", data.Path().c_str(), "--bot-wait", botWait, nullptr);
      _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would never see the end of the output if
    // the child died before finishing its line.
    close(output[1]);
    // Blocks until the server has printed its first line, so a built ServerProcess already has its
    // address.
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) m_address += letter;
    close(output[0]);
  }

  ~ServerProcess() {
    Kill();
    waitpid(m_pid, nullptr, 0);
  }

  // May run again in the destructor: the process id stays taken until waitpid reaps the child, so
  // the second signal cannot reach another process.
  void Kill() const { kill(m_pid, SIGKILL); }
  std::string GameAddress() const { return GameAddressFrom(m_address); }

 private:
  pid_t m_pid = 0;
  std::string m_address;
};

// Answers whether both players' moves arrived in turn, and the server agreed with the result.
bool PlayAgainstAnotherProcess(const std::string& gameAddress) {
  TlsNetwork network;
  TestPlayer player(RealWiring(network), gameAddress);
  player.Queue();
  // Both processes settle who begins without talking to each other, by the first member in the
  // match list.
  const bool isFirst = player.StartMatch().matchMembers.at(0).playGuid == player.playGuid;
  player.JoinRelay();
  for (uint32_t move = 0; move < 20; ++move) {
    // The first player speaks on even moves. Each speaker counts its own messages: moves 0 and 1
    // are both number 1, moves 18 and 19 both number 10. The speaker awaits its own message too.
    if (isFirst == (move % 2 == 0)) player.Say(move / 2 + 1, std::to_string(move));
    if (TextOf(player.relay->Await(Type::PK_RELAY_MESSAGE)) != std::to_string(move)) return false;
  }
  const MatchResult result = isFirst ? MatchResult::Win : MatchResult::Lose;
  return player.Report(result).result == result;
}

TEST(Processes, TwoClientsPlayThroughTheServerOverTls) {
  TemporaryFolder data;
  const ServerProcess server(data, "600");
  const std::string address = server.GameAddress();

  std::array<pid_t, 2> clients{};
  for (pid_t& client : clients) {
    client = fork();
    // Only the parent goes on forking. The child leaves by _exit, which skips the destructor of
    // `server` and so does not kill the server under the other client.
    if (client != 0) continue;
    bool hasPlayed = false;
    Guarded([&] { hasPlayed = PlayAgainstAnotherProcess(address); });
    _exit(hasPlayed ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  for (const pid_t client : clients) {
    int status = -1;
    waitpid(client, &status, 0);
    EXPECT_EQ(status, 0);
  }
}

// What a win or a chest changes, with all money and pieces added up.
struct Holdings {
  static Holdings Of(TestPlayer& player) {
    const auto info = player.Info();
    const auto units = player.Units();
    Holdings holdings{info.arenaScore, info.coin + info.cash, std::ssize(units.boxList)};
    for (const auto& unit : units.chrList) holdings.wealth += unit.piece;
    for (const auto& unit : units.blockList) holdings.wealth += unit.piece;
    for (const auto& unit : units.equipList) holdings.wealth += unit.piece;
    return holdings;
  }

  // Counts every kind of reward alike, as Of does: 30 coins and 2 pieces add 32.
  void Gain(const std::vector<REWARD_ITEM>& rewards) {
    for (const REWARD_ITEM& reward : rewards) wealth += reward.stack;
  }

  bool operator==(const Holdings&) const = default;

  float score = 0;
  int64_t wealth = 0;
  int64_t chests = 0;
};

// Wins or opens a chest, whichever is due. `onLastRequest` runs just before the request that changes the holdings.
void EarnOnce(TestPlayer& player, Holdings& acknowledged, const std::function<void()>& onLastRequest) {
  if (acknowledged.chests == 0) {
    player.Queue();
    player.StartMatch();
    onLastRequest();
    // If the server dies during this request, the exception leaves `acknowledged` as it was; it
    // changes only after an answer.
    const auto result = player.Report(MatchResult::Win);
    acknowledged = {result.ladderScore, acknowledged.wealth, 1};
    return acknowledged.Gain(result.rewardItem);
  }

  // A round that was cut short may have left the slot unlocking already. The loop's starting value
  // makes it ask at least once.
  if (player.Units().unlockSlot == 0) player.game->Ask(op::StartUnlockRewardBox, {1});
  for (SC_BOX_UNLOCK unlock{.unlockTime = 1}; unlock.unlockTime > unlock.serverTime;) {
    unlock = player.game->Ask(op::SkipUnlockRewardBox);
  }
  onLastRequest();
  acknowledged.Gain(player.game->Ask(op::OpenRewardBox, {1}).rewardItem);
  acknowledged.chests = 0;
}

// With no chest before, the step is a win: wealth and score rise and one chest appears. Otherwise
// it is an opening: wealth rises, the chest goes and the score does not rise. A win's rewards
// without its chest would be half a step.
bool IsOneWholeStep(const Holdings& before, const Holdings& after) {
  const bool isWin = before.chests == 0;
  return after.wealth > before.wealth && after.chests == (isWin ? 1 : 0) && (after.score > before.score) == isWin;
}

TEST(Processes, AKilledServerKeepsEveryAcknowledgedChangeAndNoHalfOne) {
  TemporaryFolder data;
  TlsNetwork network;
  std::optional<ServerProcess> server(std::in_place, data, "0");
  TestPlayer player(RealWiring(network), server->GameAddress());
  Holdings acknowledged = Holdings::Of(player);
  Well512Random random(1);
  int cutShort = 0;

  for (int round = 0; round < 30; ++round) {
    const std::chrono::microseconds delay(random.Next(0, 15'000));
    bool wasAnswered = false;
    try {
      // Joined when the try block ends, also when LinkLost unwinds it, so the kill has happened
      // before the server is replaced, answered or not.
      std::jthread killer;
      EarnOnce(player, acknowledged, [&] {
        killer = std::jthread([&] {
          std::this_thread::sleep_for(delay);
          server->Kill();
        });
      });
      wasAnswered = true;
    } catch (const LinkLost&) {
      ++cutShort;
    }

    // emplace first destroys the old process and waits for its end, then starts a new one on the
    // same data. The new one's address is asked for afresh.
    server.emplace(data, "0");
    player.Reconnect(server->GameAddress(), RegisterType::Attach);
    const Holdings found = Holdings::Of(player);
    ASSERT_TRUE(found == acknowledged || (!wasAnswered && IsOneWholeStep(acknowledged, found))) << "round " << round;

    // A result that was cut short is sent again, as a client would, so that the next match does not forfeit this one.
    if (!wasAnswered && acknowledged.chests == 0) player.Report(MatchResult::Win);
    acknowledged = Holdings::Of(player);
  }
  // Recorded and not asserted, since timing decides how many rounds are cut short.
  RecordProperty("cutShort", cutShort);
}

TEST(RunningServer, APortInUseIsAnErrorAndTheKeyIsTheOwnersAlone) {
  TemporaryFolder data;
  const server::RunningServer first({data.Path()});
  ASSERT_THAT(first.address(), testing::StartsWith("http://127.0.0.1:"));
  const uint16_t port = Address::Parse(first.address().substr(std::size("http:/"))).value().port;

  EXPECT_THAT([&] { server::RunningServer({.dataFolder = data.Path(), .port = port}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
  using enum std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(data / "server.pem").permissions(), owner_read | owner_write);
}

TEST(RunningServer, OffLoopbackTheWebIsSecureUnderTheSameKey) {
  TemporaryFolder data;
  const server::RunningServer server({.dataFolder = data.Path(), .host = "0.0.0.0"});
  const std::string& address = server.address();
  ASSERT_THAT(address, testing::StartsWith("https://"));

  const Address web = Address::Parse(address.substr(std::size("https:/"))).value();
  // A server bound to every interface also answers on loopback, but it has to hand out a host that
  // others can reach.
  const Address game = Address::Parse(GameAddressFrom("https://127.0.0.1:" + std::to_string(web.port))).value();
  EXPECT_NE(web.host, "0.0.0.0");
  EXPECT_EQ(game.host, web.host);
  EXPECT_EQ(game.fingerprint, web.fingerprint);
}

TEST(RunningServer, OddWebRequestsCostOnlyThemselves) {
  TemporaryFolder data;
  const server::RunningServer server({data.Path()});
  httplib::Client web(server.address());
  // Sends "%2e%2e" as written instead of encoding its percent signs again.
  web.set_url_encode(false);

  EXPECT_EQ(web.Get("/assets/%2e%2e/tables/TutorialTable")->status, 404);
  EXPECT_EQ(web.Get("/" + std::string(8000, 'a'))->status, 404);
  const auto oversized = web.Post("/api/get_service_info", std::string(100'000, '['), "application/json");
  // The server may refuse the body with 413 or close the connection before a reply arrives; the
  // ordinary request after it shows that it still serves.
  EXPECT_TRUE(!oversized || oversized->status == 413);
  EXPECT_EQ(web.Get("/assets/Windows/BundleInfo.json")->status, 200);
}

}  // namespace
}  // namespace orvane::test
