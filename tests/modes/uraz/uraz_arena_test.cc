/*
 * Checks the arena that a uraz match is played in: that the tables lead to prefabs that can be
 * built, that the loader's slots and cameras are wired, that the cameras follow the screen's
 * shape, and that seats and monsters are created in place. Each test builds its arena from the
 * loader's prefab after the fixture has registered the templates and loaded the event table.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/assets/client_tables.h"
#include "client/support/screen_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block_monster.h"
#include "match/templates.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::modes {
namespace {

class UrazArenaTest : public test::ScreenTest {
 protected:
  UrazArenaTest() {
    match::RegisterMatch();
    RegisterUraz();
    ClientTables::Instance().data().LoadEventModeTable();
  }
  // The screen's size is shared beyond this fixture, so a test that changes it must not leave its
  // value to the next.
  void TearDown() override { Screen::Current().size = m_screen; }

  // Builds a new arena at each call, so a test that needs one arena throughout keeps the
  // reference.
  DidezovUrazLoader& Arena() {
    Node* root = Instantiate(kDidezovUrazLoaderPath);
    EXPECT_NE(root, nullptr);
    return *root->Get<DidezovUrazLoader>();
  }

  // Read while the fixture is being built, before a test body can change the size.
  const Vec2 m_screen = Screen::Current().size;
};

TEST_F(UrazArenaTest, EveryMonsterHasItsArtAndTheArenaHasFourSeats) {
  for (const tables::MobjackMonster& row : Tables().eventModeTable()->records_MobjackMonster) {
    EXPECT_NE(Instantiate(row.mapPrefabPath), nullptr) << row.mapPrefabPath;
    const tables::CharacterInfo* monster = Tables().characterInfoTable().FindMonsterInfo(row.monsterID);
    ASSERT_NE(monster, nullptr) << row.monsterID;
  }
  DidezovUrazLoader& arena = Arena();
  EXPECT_EQ(arena.PlayerSlots().size(), 4u);
  EXPECT_EQ(arena.cameraRatio.size(), EventModeLoader::kCameraRatioCount);
  EXPECT_TRUE(arena.monsterSlotTm && arena.mapSlotTm && arena.camAnimator && arena.shakingCamAnim);
}

TEST_F(UrazArenaTest, FitsTheCamerasToTheScreenByWholeTenthsOfItsShape) {
  struct Case {
    Vec2 size;
    size_t entry;
  };
  // Width over height chooses the entry: 2400x1080 is about 2.22 and takes entry 3, 2560x1600 is
  // 1.6 and takes 1, 2048x1536 is about 1.33 and takes 0. 1920x1080 and 1280x720 share one shape,
  // about 1.78, and so share entry 2 whatever their pixels.
  for (const Case& c : {Case{{2400, 1080}, 3}, Case{{1920, 1080}, 2}, Case{{2560, 1600}, 1}, Case{{2048, 1536}, 0},
                        Case{{1280, 720}, 2}}) {
    Screen::Current().size = c.size;
    DidezovUrazLoader& arena = Arena();
    arena.InitCameraFov();
    // One entry holds the whole fit: x is the game camera's field of view, y the dice camera's
    // half height, z and w the offset of the dice.
    const Vec4& expected = arena.cameraRatio[c.entry];
    EXPECT_EQ(arena.gameCamera->fieldOfView, expected.x) << c.size.x << "x" << c.size.y;
    EXPECT_EQ(arena.diceCamera->halfHeight, expected.y);
    EXPECT_EQ(arena.DicePostionOffset, Vec2(expected.z, expected.w));
  }
}

TEST_F(UrazArenaTest, MakesASeatOfAHeroAndTheMonsterInItsSlot) {
  DidezovUrazLoader& arena = Arena();
  const tables::CharacterSkin& skin = *Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(10100001)[0];
  VadOruvPlayer* seat = arena.CreatePlayer(2, skin.prefabPath);
  ASSERT_NE(seat, nullptr);
  StepFrames();
  EXPECT_TRUE(seat->characterAnimator);
  EXPECT_TRUE(seat->headTm);
  // The seat is made from the hero's skin prefab, yet its node must carry no GamePlayer beside the
  // VadOruvPlayer.
  EXPECT_EQ(seat->node()->Get<match::GamePlayer>(), nullptr);
  EXPECT_TRUE(seat->node()->name.ends_with("2"));

  const auto& row = Tables().eventModeTable()->records_MobjackMonster.front();
  // The event row names the monster by id, and the character table turns that id into the prefab
  // to build.
  match::GameBlockMonster* mob =
      arena.CreateMob(Tables().characterInfoTable().FindMonsterInfo(row.monsterID)->prefabFile);
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(mob->node()->parent(), arena.monsterSlotTm.Get());
}

}  // namespace
}  // namespace orvane::modes
