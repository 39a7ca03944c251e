/*
 * Sends a friend a match invitation and plays the server's answers by calling the network listener
 * directly. The fixture brings the invitation to the point where the friend has it and it counts
 * as pending. Each test then lets it be accepted, declined or given up, and ends with the server's
 * word that the party is cancelled, after which nothing may be pending and no dialog open.
 */
#include "client/dialogs/match_invitation.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/app/scene_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/net/game/socket_network_listener.h"
#include "client/support/world_fixture.h"

namespace orvane::test {
namespace {

/// An invitation that has reached the friend. The test hands over the server's answers itself.
class Invitation : public WorldTest {
 protected:
  static constexpr uint64_t kFriend = 88;

  Invitation() {
    LobbyHooks::Instance().MarkMatchSend = {kNoOwner, [this] { isPending = true; }};
    LobbyHooks::Instance().ClearMatchSend = {kNoOwner, [this] { isPending = false; }};
    DoMatchInvite("Match", "Waiting", kFriend, "Bob", {kNoOwner, [this] { ++declines; }});
    // The order matters: the party has to exist before the friend can be invited to it, and the
    // invitation is pending once the server confirms it.
    server().OnCreateParty({"party", "home"});
    server().OnInviteParty({kFriend});
    EXPECT_TRUE(isPending);
  }

  static SocketNetworkListener& server() { return GameServer().networkListener(); }

  void ExpectWithdrawn() {
    // Closes the exchange from the server's side, whichever way it ended.
    server().OnCancelParty({kFriend});
    EXPECT_FALSE(isPending);
    EXPECT_EQ(DialogManager::Instance().DialogShowCount(), 0);
  }

  bool isPending = false;
  int declines = 0;
  // Member initialisers run before the constructor's body, so the player is logged in by the time
  // the invitation is sent.
  sim::Client& ann = world.LogIn();
};

TEST_F(Invitation, AcceptedItLeadsToTheHeroSelection) {
  SceneType next = SceneType::None;
  // Records where the scene change is headed as it begins, without waiting for the new scene to
  // load.
  OrvaneSceneManager::Instance().onSceneChangePrev.Add(kNoOwner, [&](SceneType type) { next = type; });
  server().OnRecvAcceptParty({"Bob", kFriend});
  ExpectWithdrawn();
  EXPECT_EQ(next, SceneType::SelectCharacter);
  EXPECT_EQ(ClientData::Instance().friendCode, kFriend);
  EXPECT_EQ(declines, 0);
}

TEST_F(Invitation, DeclinedItTellsItsCallerOnce) {
  server().OnRecvRejectParty({"Bob", kFriend});
  ExpectWithdrawn();
  EXPECT_EQ(declines, 1);
}

TEST_F(Invitation, GivenUpItIgnoresALateAnswer) {
  // The player gives up first, so the acceptance that follows comes too late: it must not start a
  // scene change, and giving up oneself is not reported as a decline.
  DialogManager::Instance().HideLastShownDialog();
  server().OnRecvAcceptParty({"Bob", kFriend});
  ExpectWithdrawn();
  EXPECT_FALSE(OrvaneSceneManager::Instance().isChangingScene());
  EXPECT_EQ(declines, 0);
}

}  // namespace
}  // namespace orvane::test
