/*
 * Checks the parts of the mode's HUD that belong to no single seat: round number, message banner,
 * lost connection sign, Jack hit rewards and result. Each test calls the HUD directly, steps
 * frames or seconds where something fades, and then reads what the screen shows or how opaque a
 * group is.
 */
#include "client/account/client_data.h"
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "engine/ui/widget.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

class HudBaseTest : public test::ScreenTest {
 protected:
  HudBaseTest() {
    Show([&](theme::Kit& ui) { hud = ui.Embed<VadoruvUIBase>(); });
  }

  // Reads the alpha of a group found upward from the named node. Neither lookup is checked, so the
  // node must exist and have a group.
  float GroupAlpha(std::string_view name) const { return ui::Driver::Find(name)->FindAbove<ui::Group>()->color().a; }

  Ref<VadoruvUIBase> hud;
};

TEST_F(HudBaseTest, TheRoundTheBannerAndTheLostConnectionAreShownAsTold) {
  hud->SetTurn(3);
  EXPECT_TRUE(player.Shows("ROUND 3"));
  hud->ShowMessage("Roll high!", 0);
  StepFrames(30);
  EXPECT_TRUE(player.Shows("Roll high!"));
  hud->HideMessage();
  StepFrames(30);
  EXPECT_FALSE(player.Shows("Roll high!"));

  hud->SetActiveDisconnectImage(true);
  EXPECT_TRUE(hud->isDisconnectShown());
  hud->SetActiveDisconnectImage(false);
  EXPECT_FALSE(hud->isDisconnectShown());
}

TEST_F(HudBaseTest, TheRoundIsCountedInThePlayersLanguage) {
  ClientData::Instance().ChangeLanguage(tables::DeviceLanguage::Japanese);
  hud->SetTurn(3);
  EXPECT_EQ(hud->turnTextShown(), Etc("JackRoundText", 3));
  // Guards against a language change that leaves the English text, which the comparison above
  // alone could miss.
  EXPECT_NE(hud->turnTextShown(), "ROUND 3");
}

TEST_F(HudBaseTest, TheCardsOfAJackHitComeAndGo) {
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(30300001);
  ASSERT_NE(card, nullptr);
  hud->AddJackHitReward(0, {.caption = "Bonus", .card = card});
  // Index 99 has no slot, so the call must be ignored without disturbing slot 0.
  hud->AddJackHitReward(99, {.caption = "Nowhere", .card = card});
  EXPECT_TRUE(player.Shows("JackHitReward0"));
  EXPECT_FALSE(player.Shows("JackHitReward1"));
  bool held = false;
  hud->StartRoutine([&]() -> Routine {
    co_await hud->CorShowJackHitReward(1.4f);
    held = true;
  });
  StepSeconds(0.6f);
  EXPECT_TRUE(player.Shows("Bonus"));
  EXPECT_FLOAT_EQ(GroupAlpha("JackHitReward0"), 1) << "faded in over half a second";
  // This brings the time to 1.3 seconds, just short of the 1.4 second hold. The next step makes it
  // 1.5, so the routine must have gone on.
  StepSeconds(0.7f);
  EXPECT_FALSE(held);
  StepSeconds(0.2f);
  EXPECT_TRUE(held) << "the wait is the hold alone, the fades run beside it";
  hud->HideJackHitRewards();
  EXPECT_FALSE(player.Shows("JackHitReward0"));
}

TEST_F(HudBaseTest, TheResultComesInAndItsButtonsAfterIt) {
  hud->EndGame(false);
  EXPECT_TRUE(hud->isResultShown(false));
  EXPECT_FALSE(hud->isResultShown(true));
  // The result is up at once, but its button starts fully transparent and fades in later.
  EXPECT_FLOAT_EQ(GroupAlpha("ResultLobby"), 0);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(GroupAlpha("ResultLobby"), 1);
  player.Tap("ResultLobby");  // Without a manager it has nowhere to go, and does nothing.
  EXPECT_TRUE(hud->isResultShown(false));
}

}  // namespace
}  // namespace orvane::modes
