#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/account.h"
#include "sim/match/ranked_pairing.h"

namespace orvane::lobby {
namespace {

/// Two players who have finished the tutorial play a ranked match against each other through the server, as the lobby
/// pairs them.
class ProfileRecordWalkTest : public test::LobbyTest {
 protected:
  static ProfileUI* Window() { return UIRoot::DialogPanel()->FindBelow<ProfileUI>(); }

  static uint64_t CodeOf(sim::Client& client) {
    return client.Do([] { return MyAccount().playerCode; });
  }

  sim::Client& ann = Regular();
  sim::Client& bob = Regular();
};

TEST_F(ProfileRecordWalkTest, ARivalsProfileListsTheMatchPlayedAgainstThemAndItsDetailOpens) {
  const auto results = sim::PlayRankedMatch(world, ann, bob, 5);
  const auto isResult = [](std::optional<SceneType> scene) {
    return scene == SceneType::ResultWin || scene == SceneType::ResultLose;
  };
  ASSERT_TRUE(isResult(results[0]) && isResult(results[1]));
  ASSERT_NE(results[0], results[1]) << "one winner";
  const uint64_t annCode = CodeOf(ann);
  const uint64_t bobCode = CodeOf(bob);

  // The result that each client reported is a record on the server, naming the other side.
  for (const auto [code, other] : {std::pair(annCode, bobCode), std::pair(bobCode, annCode)}) {
    ASSERT_TRUE(world.RunUntil([&] { return !world.server().FindAccount(code)->profile.matches.empty(); }, 30));
    const server::Account account = *world.server().FindAccount(code);
    ASSERT_EQ(account.profile.matches.size(), 1u);
    EXPECT_EQ(account.profile.matches.front().vsCode, other);
  }
  // From the result, on to the lobby.
  Tap(ann, "Confirm");
  {
    const auto in = ann.Enter();
    AwaitScene(SceneType::Lobby);
  }

  // Ann looks Bob up: his record shows the one match, against her, and its detail opens.
  const auto in = ann.Enter();
  ProfileUI::DoModal(bobCode);
  ASSERT_TRUE(world.RunUntil([] { return Window() && Window()->active(); }, 10));
  EXPECT_TRUE(Sees(bob.Do([] { return MyAccount().nickName; }), 1));
  Tap(ann, "MainMenuProfileTabRecord");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("MatchDetail"); }, 5));
  EXPECT_EQ(ui::Aim("MatchDetail").Candidates().size(), 1u);
  EXPECT_TRUE(ui::Driver::Shows(ann.Do([] { return MyAccount().nickName; }))) << "the row names the opponent";
  Tap(ann, "MatchDetail");
  EXPECT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<BattleResultDialog>() != nullptr; }, 5));
}

}  // namespace
}  // namespace orvane::lobby
