/*
 * Runs two clients against one server and checks what each of them sees of the other: invitations,
 * refusals, friend lists and the shared match. Account, lobby and scene are reached through
 * globals that answer for the client entered at the moment, so a test enters the player it means
 * before it looks. Most steps wait for a condition, since an action of one player reaches the
 * other only after the world has run on.
 */
#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/matching_starter.h"
#include "client/theme/texts.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/account.h"
#include "server/server.h"
#include "tables/events/event_mode_table.h"

namespace orvane::lobby {
namespace {

/// Two players befriend each other and play a friendly match as a party, by the pointer against the real server.
class PartyWalkTest : public test::LobbyTest {
 protected:
  // Do runs the lambda as this client, so MyAccount answers for it and not for the other player.
  // The helpers below rely on the same.
  static uint64_t CodeOf(sim::Client& client) {
    return client.Do([] { return MyAccount().playerCode; });
  }

  // Bob's acceptance answers Ann's request, so hers must go first. The inner block ends her entry
  // before his begins.
  void BefriendEachOther(sim::Client& ann, sim::Client& bob) {
    const uint64_t annCode = CodeOf(ann);
    const uint64_t bobCode = CodeOf(bob);
    {
      const auto in = ann.Enter();
      Ask<protocol::SC_FRIEND_REQUEST>([&](auto& outcome) { GameServer().RequestFriendRequest({bobCode}, outcome); });
    }
    const auto in = bob.Enter();
    Ask<protocol::SC_FRIEND_ACCEPT>([&](auto& outcome) { GameServer().RequestFriendAccept({annCode}, outcome); });
  }

  void OpenFriends(sim::Client& client) {
    Tap(client, "RankTab");
    // The invite button belongs to a friend, so the two must have befriended each other before
    // this is called.
    ASSERT_TRUE(world.RunUntil([&] { return client.Do([] { return ui::Driver::CanTap("InviteFriend"); }); }));
  }

  static SceneType SceneOf(sim::Client& client) {
    return client.Do([] { return OrvaneSceneManager::Instance().currentSceneType(); });
  }

  static std::string NicknameOf(sim::Client& client) {
    return client.Do([] { return MyAccount().nickName; });
  }

  // Called while the invited client is entered; the nested call turns to the sender only for the
  // nickname.
  static std::string InvitationFrom(sim::Client& client) {
    return Etc("MainMenuRankFriendBattleinfoUINameText", NicknameOf(client)) + " " +
           Etc("MainMenuRankFriendBattleinfoUIText");
  }

  // A client outside the lobby may have no current one, which counts as not sending.
  static bool IsSending(sim::Client& client) {
    return client.Do([] { return Lobby::Current() && Lobby::Current()->matchSend; });
  }
};

TEST_F(PartyWalkTest, AFriendIsInvitedToAFriendlyMatchAndBothPlayIt) {
  sim::Client& ann = Regular();
  sim::Client& bob = Regular();
  BefriendEachOther(ann, bob);
  OpenFriends(ann);

  // An invitation closed by a touch beside it, before it went out, leaves the lobby open to invitations.
  Tap(ann, "InviteFriend");
  // The flag goes up as soon as the invitation is opened, before anything is sent. It has to come
  // down again when the dialog is closed, or this player would stay closed to invitations.
  ASSERT_TRUE(world.RunUntil([&] { return IsSending(ann); }));
  Tap(ann, "Shade");
  ASSERT_TRUE(world.RunUntil([&] { return !IsSending(ann); }));

  // Declined once, then accepted at the fixed levels.
  Tap(ann, "InviteFriend");
  Tap(ann, Etc("ButtonNameApply"));
  {
    const auto in = bob.Enter();
    ASSERT_TRUE(Sees(InvitationFrom(ann)));
  }
  Tap(bob, Etc("InvitePartyDecline"));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(Etc("EventModeRejectPartyText", NicknameOf(bob))));
    PressOk(ann);
  }
  Tap(ann, "InviteFriend");
  // This choice is the difference from the declined invitation, and both clients must report it
  // once they reach the hero selection.
  Tap(ann, Etc("InvitePartyOption"));
  Tap(ann, Etc("ButtonNameApply"));
  {
    const auto in = bob.Enter();
    ASSERT_TRUE(Sees(InvitationFrom(ann)));
  }
  Tap(bob, Etc("InvitePartyAccept"));

  ASSERT_TRUE(world.RunUntil(
      [&] { return SceneOf(ann) == SceneType::SelectCharacter && SceneOf(bob) == SceneType::SelectCharacter; }));
  for (sim::Client* player : {&ann, &bob}) {
    EXPECT_TRUE(player->Do([] { return MainController::Instance().isFriendArenaOption; }));
  }
  Tap(ann, "StartBattle");
  Tap(bob, "StartBattle");
  ASSERT_TRUE(world.RunUntil([&] { return SceneOf(ann) == SceneType::InGame && SceneOf(bob) == SceneType::InGame; }));
  // During the match Ann's client holds the code of the friend she plays with.
  EXPECT_EQ(ann.Do([] { return ClientData::Instance().friendCode; }), CodeOf(bob));

  // Ann gives up, and the record between them counts the match on both sides.
  ASSERT_TRUE(world.RunUntil([&] { return ann.Do([] { return ui::Driver::CanTap("Surrender"); }); }, 120));
  Tap(ann, "Surrender");
  Tap(ann, "Ok");
  // Reads the server's accounts, not a client's view of them, and returns a copy, so each poll
  // looks afresh. The lookup throws if the two are not friends.
  const auto recordOf = [&](sim::Client& of, sim::Client& with) {
    return world.server().FindAccount(CodeOf(of))->friends.at(CodeOf(with));
  };
  // Ann gave up, so the win goes to Bob's record with her and the loss to her record with him.
  ASSERT_TRUE(world.RunUntil([&] { return recordOf(bob, ann).wins == 1 && recordOf(ann, bob).losses == 1; }, 120));
}

// A friend who cannot be shown the invitation, here because the friend search is open, declines it with the reason,
// and the sender is told at once instead of waiting for ever; once that friend is free, the next one arrives.
TEST_F(PartyWalkTest, AnInvitationThatCannotBeShownIsReportedToItsSender) {
  sim::Client& ann = Regular();
  sim::Client& bob = Regular();
  BefriendEachOther(ann, bob);
  OpenFriends(ann);
  OpenFriends(bob);
  // The open friend window is what keeps Bob from being shown the invitation.
  Tap(bob, "FriendDialog");
  ASSERT_TRUE(world.RunUntil([&] { return bob.Do([] { return ui::Driver::CanTap("FriendPopup/Close"); }); }));

  Tap(ann, "InviteFriend");
  Tap(ann, Etc("ButtonNameApply"));
  const std::string busy = Tables().GetErrorText(ToUnderlying(protocol::ErrorCode::INVITE_PARTY_TARGET_BUSY));
  // Makes sure that the busy error has a text of its own. If it shared the text of code -1, seeing
  // it would not tell the reason.
  ASSERT_NE(busy, Tables().GetErrorText(-1));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(busy));
    EXPECT_FALSE(ui::Driver::Shows(Etc("MainMenuRankFriendInviteBattleUIText", NicknameOf(bob))))
        << "the waiting dialog has gone with the invitation";
    PressOk(ann);
  }
  EXPECT_FALSE(IsSending(ann)) << "the sender can be invited again";
  {
    // Bob is not bothered with either text: his client declines without showing him the invitation
    // or the error.
    const auto in = bob.Enter();
    EXPECT_FALSE(ui::Driver::Shows(InvitationFrom(ann)));
    EXPECT_FALSE(ui::Driver::Shows(busy));
  }

  Tap(bob, "FriendPopup/Close");
  // The window must be gone before the next invitation goes out, or that one would be declined as
  // well.
  ASSERT_TRUE(world.RunUntil([&] { return bob.Do([] { return !ui::Driver::Shows("FriendPopup"); }); }));
  Tap(ann, "InviteFriend");
  Tap(ann, Etc("ButtonNameApply"));
  const auto in = bob.Enter();
  ASSERT_TRUE(Sees(InvitationFrom(ann)));
}

// Each sees at once what the other does with a friend request: the requests list, the friend list and its card follow
// without a refresh.
TEST_F(PartyWalkTest, TheFriendListsFollowTheOthersAnswersWithoutARefresh) {
  sim::Client& ann = Regular();
  sim::Client& bob = Regular();
  // OpenFriends would wait here for an invite button that cannot come, as the two are not friends
  // yet.
  for (sim::Client* player : {&ann, &bob}) {
    Tap(*player, "RankTab");
    ASSERT_TRUE(world.RunUntil([&] { return player->Do([] { return ui::Driver::CanTap("FriendDialog"); }); }));
  }
  const auto shows = [](sim::Client& client, const std::string& text) {
    return client.Do([&] { return ui::Driver::Shows(text); });
  };

  // Ann has the requests tab open before Bob asks, so his row can appear only if the open list
  // follows the server.
  Tap(ann, "FriendDialog");
  Tap(ann, "RequestsTab");
  {
    const auto in = bob.Enter();
    Ask<protocol::SC_FRIEND_REQUEST>([&](auto& outcome) { GameServer().RequestFriendRequest({CodeOf(ann)}, outcome); });
  }
  const std::string request = "Request" + std::to_string(CodeOf(bob));
  ASSERT_TRUE(world.RunUntil([&] { return ann.Do([&] { return ui::Driver::CanTap(request); }); }));
  // A request alone does not put Ann on Bob's friend list; that takes her acceptance.
  EXPECT_FALSE(shows(bob, NicknameOf(ann)));

  Tap(ann, request + "/InviteCheck");
  ASSERT_TRUE(world.RunUntil([&] { return shows(bob, NicknameOf(ann)); }));
  // One friend online out of one, with Bob himself not counted.
  EXPECT_TRUE(shows(bob, Etc("MsgOnline") + " 1/1")) << "the card counts the new friend";

  {
    const auto in = ann.Enter();
    // Here the rejection is sent for a friend already accepted, and it ends the friendship: Ann
    // disappears from Bob's open list.
    Ask<protocol::SC_FRIEND_REJECT>([&](auto& outcome) { GameServer().RequestFriendReject({CodeOf(bob)}, outcome); });
  }
  ASSERT_TRUE(world.RunUntil([&] { return !shows(bob, NicknameOf(ann)); }));
}

TEST_F(PartyWalkTest, TwoFriendsGoIntoDidezovUrazAsAParty) {
  sim::Client& ann = Regular();
  sim::Client& bob = Regular();
  BefriendEachOther(ann, bob);
  // The mode asks for a level that new accounts lack; only the client checks it.
  for (sim::Client* player : {&ann, &bob}) {
    // Raises the level in the client's own data to what the mode asks for, and keeps a level that
    // is already higher. The config is dereferenced, so the current event mode must have one.
    player->Do([] {
      const tables::Config* config = UserData().userEvent.GetConfig(UserData().userEvent.EventGameMode);
      MyAccount().level = std::max(MyAccount().level, config->EnterLimitUserLv);
    });
  }
  OpenFriends(ann);
  // Names the cell of the hero each client has saved, which may differ between the two.
  const auto heroOf = [](sim::Client& client) {
    return client.Do([] { return "Hero" + std::to_string(MyCollection().SavedMobjackSkinId()); });
  };

  // The inviter picks a hero before the waiting text appears, while the invited player picks one
  // after accepting.
  Tap(ann, "InviteFriendToEventMode");
  Tap(ann, heroOf(ann));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(Etc("EventModeInvitePartyDesc")));
    EXPECT_THAT(Etc("EventModeInvitePartyDesc"), testing::HasSubstr(Etc("ButtonInfoCancel")))
        << "the waiting text names the one button that gives the invitation up";
    EXPECT_TRUE(ui::Driver::Shows(Etc("ButtonInfoCancel")));
  }
  {
    const auto in = bob.Enter();
    ASSERT_TRUE(Sees(Etc("EventModeInvitedPartyText", NicknameOf(ann))));
    // The box asks in its title alone: the rest is its two buttons.
    const MessageDialog* box = Scene::Current().Find<MessageDialog>();
    ASSERT_NE(box, nullptr);
    std::vector<std::string> texts;
    // Empty labels are skipped, so an unused text line does not count. The three that remain are
    // the title and the two buttons.
    for (const ui::Label* label : box->node()->FindAllBelow<ui::Label>()) {
      if (!label->text().empty()) texts.push_back(label->text());
    }
    EXPECT_EQ(texts.size(), 3u) << testing::PrintToString(texts);
  }
  Tap(bob, "Ok");
  Tap(bob, heroOf(bob));

  ASSERT_TRUE(world.RunUntil(
      [&] { return SceneOf(ann) == SceneType::DidezovUraz && SceneOf(bob) == SceneType::DidezovUraz; }, 120));
  const auto roomOf = [](sim::Client& client) {
    return client.Do([] { return MatchingStarter::Instance().gameRoomKey(); });
  };
  // Being in the same scene could still mean two separate matches, so the room keys are compared.
  // The check for an empty key comes first, because two empty keys would be equal too.
  EXPECT_FALSE(roomOf(ann).empty());
  EXPECT_EQ(roomOf(ann), roomOf(bob));
}

}  // namespace
}  // namespace orvane::lobby
