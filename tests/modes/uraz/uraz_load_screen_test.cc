/*
 * Opens the uraz loading screen through Loading, as an app would, for a room filled by the test,
 * and checks its seats, their order and the marks of who has loaded. The room lives in
 * MainController and the marks are asked of Loading, both shared instances, so Open resets the
 * room before it fills it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/net/room_info.h"
#include "client/support/screen_fixture.h"
#include "engine/ui/box.h"
#include "match/templates.h"
#include "modes/uraz/didezov_uraz_load_ui.h"
#include "modes/uraz/uraz_templates.h"

namespace orvane::modes {
namespace {

class UrazLoadScreenTest : public test::ScreenTest {
 protected:
  UrazLoadScreenTest() {
    match::RegisterMatch();
    RegisterUraz();
    ClientTables::Instance().data().LoadEventModeTable();
  }

  /// Opens the screen for a room of `count` players, of whom `localId` is this device's.
  std::vector<DidezovUrazLoadUIItem*> Open(int32_t count, int32_t localId) {
    RoomInfo& room = MainController::Instance().roomInfo;
    // Clears the players of an earlier call, which would otherwise add seats of their own.
    room = {};
    for (int32_t id = 0; id < count; ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.playerName = "Player" + std::to_string(id);
      player.characterId = 10100001 + static_cast<uint32_t>(id);
      player.isLocalPlayer = id == localId;
      // One player alone has a guild, so that an entry with a guild's line can be measured against
      // those without.
      player.GuildName = id == 1 ? "Lanterns" : "";
      room.AddPlayer(player);
    }
    Loading::Instance().Show(Loading::LoadingType::DidezovUraz);
    StepFrames();
    const auto* screen = UIRoot::DialogPanel()->FindBelow<DidezovUrazLoadUI>(Search::kAll);
    // With no screen found the list is empty, so the callers' checks of its size fail instead of
    // reading a missing screen.
    return screen ? screen->node()->FindAllBelow<DidezovUrazLoadUIItem>() : std::vector<DidezovUrazLoadUIItem*>();
  }
};

TEST_F(UrazLoadScreenTest, ShowsEverySeatWithTheLocalOneLastAndMarksThemLoaded) {
  // The local player is id 1, in the middle of the room's order, so finding it at the back shows
  // that the screen moved it there.
  const std::vector<DidezovUrazLoadUIItem*> entries = Open(4, 1);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries.back()->playerId, 1);
  for (const DidezovUrazLoadUIItem* entry : entries) {
    EXPECT_FALSE(entry->IsLoadComplete);
    // A guild's line takes no more room than the line of none.
    EXPECT_EQ(ui::Box::Of(*entry->node()).height(), ui::Box::Of(*entries.front()->node()).height());
  }

  Loading::Instance().SetCompleteLoadPlayer(2);
  // No seat has the id 9: marking it must be harmless and leave no mark behind.
  Loading::Instance().SetCompleteLoadPlayer(9);
  EXPECT_TRUE(Loading::Instance().GetCompleteLoadPlayer(2));
  EXPECT_FALSE(Loading::Instance().GetCompleteLoadPlayer(0));
  EXPECT_FALSE(Loading::Instance().GetCompleteLoadPlayer(9));

  Loading::Instance().Hide();
  StepFrames();
  // Hiding the screen forgets the marks, so player 2 does not count as loaded when the next
  // loading begins.
  EXPECT_FALSE(Loading::Instance().GetCompleteLoadPlayer(2));
}

TEST_F(UrazLoadScreenTest, ARoomOfOneShowsOneSeat) { EXPECT_EQ(Open(1, 0).size(), 1u); }

}  // namespace
}  // namespace orvane::modes
