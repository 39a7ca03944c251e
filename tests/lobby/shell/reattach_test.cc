#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "match/flow/match_reports.h"

namespace orvane::lobby {
namespace {

using protocol::SC_MAIL_LIST;
using test::Outcome;

/// What the lobby asks of the server by itself, while a cut line takes the session up again.
class LobbyReattach : public test::LobbyTest {
 protected:
  sim::Client& ann = Regular();
};

// Sent past the queue, the catch-up after a match and the rivals after a result went out on the new connection before
// it was attached; the server refused them, and that refusal ended the request and the reattach under way.
TEST_F(LobbyReattach, WhatALobbyAsksAfterAMatchInAnyStepOfAReattachArrivesAndLeavesTheRequestToItsAnswer) {
  const auto in = ann.Enter();
  for (int frames = 0; frames <= 17; ++frames) {
    SCOPED_TRACE(frames);
    UserData().UserRivalLeague.RefreshTime = 0;
    CutTheLine(ann);
    Outcome<SC_MAIL_LIST> outcome;
    GameServer().RequestMailList(outcome);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    Lobby::Current()->CatchUpAfterMatch();
    match::ApplyArenaResult({});
    world.Run(3);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.response.ok());
    EXPECT_FALSE(ui::Driver::Shows("Ok"));
    EXPECT_GT(UserData().UserRivalLeague.RefreshTime, 0) << "the rivals came";
  }
}

// The profile's four replies come one after another. Outside the queue, a cut between two of them lost the rest with
// the old connection, or closed the window unasked.
TEST_F(LobbyReattach, AProfileWhoseLineIsCutAtAnyStepOfItsRepliesStillOpens) {
  const auto in = ann.Enter();
  ann.link().quality = {.minDelaySeconds = 0.04, .maxDelaySeconds = 0.04};
  for (int frames = 0; frames <= 24; frames += 2) {
    SCOPED_TRACE(frames);
    Ref<ProfileUI> window = ProfileUI::DoModal(MyAccount().playerCode);
    for (int frame = 0; frame < frames; ++frame) world.Step();
    ann.link().Cut();
    ASSERT_TRUE(world.RunUntil([&] { return !window || window->active(); }, 20));
    ASSERT_TRUE(window) << "closed unasked";
    EXPECT_TRUE(world.RunUntil([] { return !Loading::Instance().isShown(); }, 1));
    window->Close();
  }
}

}  // namespace
}  // namespace orvane::lobby
