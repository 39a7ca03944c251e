/*
 * Follows one platform account as it is linked, contested, released and linked again, and checks
 * which game account a device signed in to it reaches. Ann and Bob send their requests over their
 * own sessions, while PlatformLogIn connects as a separate device, so a link is judged by the
 * player code it leads to and not only by the reply that made it. The world keeps its store in a
 * file, which the first test reads back as raw bytes.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "core/files.h"
#include "protocol/operations/numbering.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

constexpr const char* kAnnsPlatformId = "platform-user-ann";

CS_JOIN_PLATFORM AnnsPlatformAccount() {
  return {.userId = kAnnsPlatformId, .userName = "Ann P.", .platform = Platform::GooglePlay};
}

// The log-in id says which account is to have the platform account: Bob's own id moves the link to
// him, and the offered one moves his device to Ann's account.
CS_UPDATE_PLATFORM ChoiceOf(const std::string& loginGuid) {
  return {.userId = kAnnsPlatformId, .updateGuid = loginGuid, .platform = Platform::GooglePlay};
}

struct PlatformLinks : testing::Test {
  /// The account that a device signed in to the platform account logs in to.
  uint64_t PlatformLogIn() {
    // A new connection for each call, so no session of Ann's or Bob's can decide the outcome.
    // UserLogin has to come before RegisterPlayer, which loads the account by the log-in id from
    // its reply.
    TestLink device(world.wiring(), world.server->gameAddress());
    device.Ask(op::CheckVersion);
    const SC_LOGIN_USER login =
        device.Ask(op::UserLogin, {.userId = kAnnsPlatformId, .platform = Platform::GooglePlay});
    lastLogin = login;
    device.Ask(op::RegisterPlayer, {RegisterType::Load, login.loginGuid});
    return device.Ask(op::GetPlayerInfo).playerCode;
  }

  TemporaryFolder folder;
  // Built after the folder whose path it uses, and so destroyed before it.
  TestWorld world{{.store = folder / "db"}};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
  SC_LOGIN_USER lastLogin;
};

TEST_F(PlatformLinks, AFreePlatformAccountIsLinkedAndLogsInAnotherDeviceToIt) {
  // A request that is answered once, from then on, leaves the session's log-in id as it was.
  ann.game->Ask(op::ClearTutorial);
  EXPECT_EQ(ann.game->Ask(op::JoinPlatform, AnnsPlatformAccount()).loginGuid, ann.loginGuid);

  EXPECT_EQ(PlatformLogIn(), ann.Info().playerCode);
  EXPECT_NE(lastLogin.loginGuid, ann.loginGuid) << "each device has a log-in id of its own";
  ASSERT_EQ(lastLogin.joinPlatform.size(), 1u);
  EXPECT_EQ(lastLogin.joinPlatform[0].platform, Platform::GooglePlay);
  EXPECT_EQ(lastLogin.joinPlatform[0].userId, "");

  // Neither the platform's user id nor a log-in id is in the store.
  world.server.reset();
  // The server is destroyed before its file is read. The log-in id looked for below is a copy in
  // the fixture, so it outlives the server.
  std::ifstream file(folder / "db", std::ios::binary);
  const std::string stored{std::istreambuf_iterator<char>(file), {}};
  EXPECT_THAT(stored, testing::Not(testing::HasSubstr(kAnnsPlatformId)));
  EXPECT_THAT(stored, testing::Not(testing::HasSubstr(lastLogin.loginGuid)));
}

TEST_F(PlatformLinks, APlatformAccountOfAnotherIsOfferedAndTheChoiceMovesTheLinkOrTheDevice) {
  ann.game->Ask(op::JoinPlatform, AnnsPlatformAccount());
  const SC_JOIN_PLATFORM offered = bob.game->Ask(op::JoinPlatform, AnnsPlatformAccount());
  // A log-in id other than the asker's marks an offer; a link that was made returns the asker's
  // own, as in the test above.
  EXPECT_NE(offered.loginGuid, bob.loginGuid);
  EXPECT_EQ(offered.accountInfo.nickname, ann.Info().nickname);
  EXPECT_EQ(PlatformLogIn(), ann.Info().playerCode) << "an offer links nothing";

  // Moving to Ann's account: the offered log-in id opens it.
  EXPECT_EQ(bob.game->Ask(op::UpdatePlatform, ChoiceOf(offered.loginGuid)).loginGuid, offered.loginGuid);
  // The offered id is enough without a platform log-in. This is a second connection, so `bob.game`
  // can still speak for Bob's own account below.
  TestLink moved(world.wiring(), world.server->gameAddress());
  moved.Ask(op::CheckVersion);
  moved.Ask(op::RegisterPlayer, {RegisterType::Load, offered.loginGuid});
  EXPECT_EQ(moved.Ask(op::GetPlayerInfo).playerCode, ann.Info().playerCode);

  // Keeping his own: Bob's account takes the platform account over.
  EXPECT_EQ(bob.game->Ask(op::UpdatePlatform, ChoiceOf(bob.loginGuid)).loginGuid, bob.loginGuid);
  EXPECT_EQ(PlatformLogIn(), bob.Info().playerCode);
  EXPECT_EQ(lastLogin.joinPlatform.size(), 1u);
  // The roles are now reversed: Ann asks for the platform account and is offered Bob's.
  EXPECT_EQ(ann.game->Ask(op::JoinPlatform, AnnsPlatformAccount()).accountInfo.nickname, bob.Info().nickname);
}

TEST_F(PlatformLinks, ARefusedLinkOrReleaseChangesNothing) {
  ann.game->Ask(op::JoinPlatform, AnnsPlatformAccount());
  // Encoded beforehand, because the requests belong to different operations and one list has to
  // hold them all.
  const std::vector<std::pair<const char*, Packet>> refusals{
      {"a guest", op::JoinPlatform.request.Encode({.userId = "x", .platform = Platform::Guest})},
      {"no user id", op::JoinPlatform.request.Encode({.platform = Platform::GooglePlay})},
      {"moving to an account that lacks the platform account", op::UpdatePlatform.request.Encode(ChoiceOf("unknown"))},
      {"releasing what is not linked", op::ReleasePlatform.request.Encode({Platform::GameCenter})},
  };
  for (const auto& [what, request] : refusals) {
    SCOPED_TRACE(what);
    EXPECT_EQ(bob.game->Refusal(request), ErrorCode::DEBUG_MESSAGE);
  }
  EXPECT_EQ(PlatformLogIn(), ann.Info().playerCode);
}

TEST_F(PlatformLinks, AReleasedPlatformAccountLogsInToANewAccount) {
  ann.game->Ask(op::JoinPlatform, AnnsPlatformAccount());
  EXPECT_EQ(ann.game->Ask(op::ReleasePlatform, {Platform::GooglePlay}).platform, Platform::GooglePlay);
  // The first log-in after the release makes an account, and the second has to find that same one
  // instead of making another.
  const uint64_t fresh = PlatformLogIn();
  EXPECT_NE(fresh, ann.Info().playerCode);
  EXPECT_NE(fresh, bob.Info().playerCode);
  EXPECT_EQ(PlatformLogIn(), fresh) << "the new account has it now";
}

}  // namespace
}  // namespace orvane::test
