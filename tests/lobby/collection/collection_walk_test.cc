#include <gmock/gmock.h>

#include <array>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/files.h"
#include "engine/ui/text_field.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/collection/unlock_dialog.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kWalkHero = 10100001;
constexpr uint32_t kLockedHero = 10100004;  // Ignatia, whom a new account does not have
// A new account owns them, and a deck's empty places are filled with them.
constexpr std::array<uint32_t, 5> kCostlessDice = {30300007, 30300008, 30300009, 30300010, 30300011};

// Morwen's grades 2 and 3 and Ignatia's first for gold alone. The client reads the content as it ships, so its pieces
// are not checked.
const std::vector<test::SheetEdit> kCheapGrades = {
    {"CharacterUpgrade", "id,grade,priceGold,usePiece\n10100001,2,100,0\n10100001,3,100,0\n10100004,1,0,0"},
};

sim::WorldOptions CheapGrades() {
  static const auto tables = test::EditedTables(kCheapGrades);
  static const TemporaryFolder folder;
  sim::WorldOptions options;
  options.server.tables = tables.get();
  options.server.store = folder / "collection_walk.db";
  std::filesystem::remove(options.server.store);
  return options;
}

/// A player raises a hero to the grade that opens its equipment and saves a deck, all by the pointer against the real
/// server, and finds it all again after a restart.
class CollectionWalkTest : public test::LobbyTest {
 protected:
  CollectionWalkTest() : LobbyTest(CheapGrades()) {}

  static int32_t GradeOf(uint32_t heroId) { return MyCollection().FindCharacterItemWithID(heroId)->grade; }

  void OpenHero(sim::Client& client, uint32_t heroId) {
    Tap(client, "CollectionTab");
    const std::string cell = "Hero" + std::to_string(heroId);
    {
      const auto in = client.Enter();
      world.RunUntil([&] { return ui::Driver::Shows("CollectionList"); });
      if (!ui::Driver::CanTap(cell)) client.hand().ScrollTo("CollectionList", cell);
    }
    Tap(client, cell);
  }
};

TEST_F(CollectionWalkTest, RaiseAHeroSaveADeckAndUnlockAnotherByThePointerAndFindThemAfterARestart) {
  sim::Client& ann = Regular();
  const int64_t gold = UserData().moneyData.gold;
  OpenHero(ann, kWalkHero);
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return GradeOf(kWalkHero) == 2; }, 5));
  EXPECT_EQ(UserData().moneyData.gold, gold - 100);
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return GradeOf(kWalkHero) == 3; }, 5));
  // Grade 3 opens the equipment, and the popup turns to it by itself.
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("EquipUp1"); }, 5));
  Tap(ann, "CollectionCharacterPopup/Close");

  // The deck: the first card out by its slot, and saved, when a dice card that costs nothing takes its place.
  Tap(ann, Etc("MainMenuCollectionCard"));
  Tap(ann, "DeckSetting");
  Tap(ann, "DeckHero" + std::to_string(kWalkHero));
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<CollectionCardDeckSettingDialog>(); }, 5));
  const std::vector<uint32_t> before = MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray;
  Tap(ann, "DeckSlot0");
  Tap(ann, "SaveDeck");
  ASSERT_TRUE(
      world.RunUntil([&] { return MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray != before; }, 5));
  const std::vector<uint32_t> saved = MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray;
  EXPECT_THAT(saved, testing::Not(testing::Contains(before.front())));
  EXPECT_THAT(saved, testing::Each(testing::Ne(0u)));
  EXPECT_THAT(saved, testing::Contains(testing::AnyOfArray(kCostlessDice)));

  // A hero who is not yet usable is unlocked by their first grade, which the unlock dialog presents.
  Tap(ann, "CollectionCardDeckSettingDialog/Close");
  Tap(ann, "CollectionCardSettingCharacterListDialog/Close");
  OpenHero(ann, kLockedHero);
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<UnlockDialog>() != nullptr; }, 5));
  EXPECT_EQ(GradeOf(kLockedHero), 1);
  world.Run(UnlockDialog::kDissolveSeconds);
  Tap(ann, "Ok");
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<UnlockDialog>() == nullptr; }, 5));

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(GradeOf(kLockedHero), 1);
  EXPECT_EQ(GradeOf(kWalkHero), 3);
  EXPECT_EQ(MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray, saved);
}

}  // namespace
}  // namespace orvane::lobby
