#include <gmock/gmock.h>

#include <array>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/text_field.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/collection/unlock_dialog.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/store.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kWalkHero = 10100001;
constexpr uint32_t kLockedHero = 10100004;  // Ignatia, whom a new account does not have
// A new account owns them, and a deck's empty places are filled with them.
constexpr std::array<uint32_t, 5> kCostlessDice = {30300007, 30300008, 30300009, 30300010, 30300011};

constexpr uint32_t kSilverFang = 10600001;  // Morwen's first piece of equipment

// Morwen's grades 2 and 3 and Ignatia's first for gold alone; the Silver Fang's first two for one and two pieces of
// Morwen, though the second's row names a price in gold; and a deck's limit that the automatic deck nearly fills, so
// that a dear card goes past it.
const std::vector<test::SheetEdit> kCheapGrades = {
    {"CharacterUpgrade", "id,grade,priceGold,usePiece\n10100001,2,100,0\n10100001,3,100,0\n10100004,1,0,0"},
    {"ConstDataValue", "constEnum,constValue\nCARD_COST_MAX,12"},
    {"EquipmentUpgrade", "id,grade,priceGold,usePiece,heroPieceCount\n10600001,1,0,0,1\n10600001,2,150,0,2"},
};
constexpr int32_t kWalkHeroPieces = 3;

/// A player raises a hero to the grade that opens its equipment and raises that, builds and saves a deck and plays a
/// match with it, all by the pointer against the real server, and finds it all again after a restart.
class CollectionWalkTest : public test::LobbyTest {
 protected:
  CollectionWalkTest()
      : LobbyTest(test::EditedWorld("collection_walk.db", kCheapGrades, test::EditedFor::ServerAndClients)) {}

  static int32_t GradeOf(uint32_t heroId) { return MyCollection().FindCharacterItemWithID(heroId)->grade; }
  static int32_t PiecesOf(uint32_t heroId) { return MyCollection().FindCharacterItemWithID(heroId)->numPiece; }
  static std::string EquipmentPrice(int32_t slot) {
    const std::vector<Node*> found = ui::Aim("EquipCost" + std::to_string(slot)).Candidates();
    return found.empty() ? "" : found.front()->Get<ui::Label>()->text();
  }

  static Rect OnScreen(const std::string& name) {
    const Node& node = *ui::Aim(name).Candidates().at(0);
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  }

  /// The client's account as the server holds it.
  server::Account Stored(sim::Client& client) {
    const uint64_t code = client.Do([] { return MyAccount().playerCode; });
    return server::Store(world.options().server.store).Find(code).value();
  }
  /// Gives the stored account pieces of a hero; the game started again shows them.
  void GivePieces(sim::Client& client, uint32_t heroId, int32_t pieces) {
    server::Account account = Stored(client);
    account.heroes.at(heroId).pieces = pieces;
    server::Store(world.options().server.store).Save(account);
    client.Launch();
    AwaitScene(SceneType::Lobby);
  }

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

TEST_F(CollectionWalkTest, RaiseAHeroAndItsEquipmentSaveADeckPlayItAndFindThemAfterARestart) {
  sim::Client& ann = Regular();
  GivePieces(ann, kWalkHero, kWalkHeroPieces);
  const int64_t gold = UserData().moneyData.gold;
  OpenHero(ann, kWalkHero);
  // Below the grade that opens it, the equipment's button says which grade that is, with no price.
  Tap(ann, "CollectionTabEquipment");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("EquipCost1"); }, 5));
  const uint32_t opening = Tables().characterInfoTable().FindPlayerCharacterInfo(kWalkHero)->equipLimitLevel;
  EXPECT_EQ(EquipmentPrice(1), Etc("CollectionEquipLockDesc", opening));
  EXPECT_NE(EquipmentPrice(1), Etc("CollectionEquipLockDesc", opening + 1));
  EXPECT_FALSE(ui::Driver::Shows("EquipCostIcon1"));
  // and says it under its "Unlock", so that the two do not read as one phrase.
  EXPECT_GE(OnScreen("EquipLabel1").y, OnScreen("EquipCost1").max().y) << "the screen's y runs upwards";
  Tap(ann, "CollectionTabGrade");
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return GradeOf(kWalkHero) == 2; }, 5));
  EXPECT_EQ(UserData().moneyData.gold, gold - 100);
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return GradeOf(kWalkHero) == 3; }, 5));
  // Grade 3 opens the equipment, and the popup turns to it by itself.
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("EquipUp1"); }, 5));
  const auto fang = [] { return MyCollection().FindEquipItemWithType(kSilverFang)->grade; };
  ASSERT_EQ(fang(), 0);
  EXPECT_TRUE(Sees(Etc("CollectionButtonTextUnlock"), 1));
  // Each grade takes the pieces of the hero that its button shows, and no gold.
  EXPECT_EQ(EquipmentPrice(1), "1");
  EXPECT_TRUE(ui::Driver::Shows("EquipCostIcon1"));
  Tap(ann, "EquipUp1");
  ASSERT_TRUE(world.RunUntil([&] { return fang() == 1; }, 5));
  ASSERT_TRUE(Sees(Etc("CollectionButtonTextEpuipUp"), 5));
  EXPECT_EQ(PiecesOf(kWalkHero), kWalkHeroPieces - 1);
  EXPECT_EQ(EquipmentPrice(1), "2");
  Tap(ann, "EquipUp1");
  ASSERT_TRUE(world.RunUntil([&] { return fang() == 2; }, 5));
  EXPECT_EQ(PiecesOf(kWalkHero), 0);
  EXPECT_EQ(UserData().moneyData.gold, gold - 200);
  EXPECT_EQ(Stored(ann).gold, gold - 200) << "as the server holds it";
  Tap(ann, "CollectionCharacterPopup/Close");

  Tap(ann, Etc("MainMenuCollectionCard"));
  Tap(ann, "DeckSetting");
  Tap(ann, "DeckHero" + std::to_string(kWalkHero));
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<CollectionCardDeckSettingDialog>(); }, 5));
  const auto editor = [] { return UIRoot::DialogPanel()->FindBelow<CollectionCardDeckSettingDialog>(); };
  const std::vector<uint32_t> before = MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray;

  // The automatic deck fills every slot within the limit.
  Tap(ann, "Recommend");
  ASSERT_TRUE(world.RunUntil(
      [&] { return std::ranges::find(editor()->workingDeck(), 0u) == editor()->workingDeck().end(); }, 5));
  const client::DeckCost full = MyCollection().CalcCardDeckCost(editor()->workingDeck());
  EXPECT_LE(full.totalCost, full.MaxDeckCost);
  // Every slot taken, the owned cards outside are marked for the full deck, not for their cost, cheap ones as well.
  world.Run(0.5);
  EXPECT_FALSE(ui::Driver::Shows(Etc("UiCardDeckCostOver")));
  EXPECT_TRUE(ui::Driver::Shows(Etc("MainMenuCollectionCardDeckCardInfoButtonFull")));

  // With its dearest card out, an owned card dearer than the room left is marked, and its popup refuses it.
  Tap(ann, "DeckSlot0");
  ASSERT_TRUE(world.RunUntil([&] { return editor()->workingDeck()[0] == 0; }, 5));
  const client::DeckCost left = MyCollection().CalcCardDeckCost(editor()->workingDeck());
  const auto& list = MyCollection().cardCollectionDeckSettingList;
  const auto dear = std::ranges::find_if(list, [&](const UserCardItemPtr& card) {
    const tables::ActionCardData* row = Tables().actionCardDataTable().FindCard(card->id);
    return card->get && row && !Contains(editor()->workingDeck(), card->id) &&
           std::cmp_greater(left.totalCost + static_cast<int32_t>(row->cardCost), left.MaxDeckCost);
  });
  ASSERT_NE(dear, list.end()) << "no owned card is dear enough";
  const std::string dearCell = "DeckCard" + std::to_string((*dear)->id);
  {
    const auto in = ann.Enter();
    if (!ui::Driver::CanTap(dearCell)) ann.hand().ScrollTo("DeckCards", dearCell);
  }
  EXPECT_TRUE(ui::Driver::Shows(Etc("UiCardDeckCostOver")));
  Tap(ann, dearCell);
  ASSERT_TRUE(Sees(Etc("MainMenuCollectionCardDeckCostExcess"), 5));
  const auto refused = editor()->workingDeck();
  Tap(ann, "Equip");
  world.Run(0.5);
  EXPECT_EQ(editor()->workingDeck(), refused);
  Tap(ann, "CollectionCardPopup/Close");

  // Saved, a dice card that costs nothing takes the empty place.
  Tap(ann, "SaveDeck");
  ASSERT_TRUE(
      world.RunUntil([&] { return MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray != before; }, 5));
  const std::vector<uint32_t> saved = MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray;
  EXPECT_THAT(saved, testing::Each(testing::Ne(0u)));
  EXPECT_THAT(saved, testing::Contains(testing::AnyOfArray(kCostlessDice)));
  Tap(ann, "CollectionCardDeckSettingDialog/Close");
  Tap(ann, "CollectionCardSettingCharacterListDialog/Close");

  // A hero who is not yet usable is unlocked by their first grade, which the unlock dialog presents.
  OpenHero(ann, kLockedHero);
  Tap(ann, "GradeUp");
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<UnlockDialog>() != nullptr; }, 5));
  EXPECT_EQ(GradeOf(kLockedHero), 1);
  world.Run(UnlockDialog::kDissolveSeconds);
  Tap(ann, "Ok");
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<UnlockDialog>() == nullptr; }, 5));
  Tap(ann, "CollectionCharacterPopup/Close");

  // Announced once: the journal's achievements do not present the hero again.
  Tap(ann, "AchievementTab");
  Tap(ann, Etc("MainMenuJournalAchievement"));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("JournalList"); }, 5));
  world.Run(0.5);
  EXPECT_EQ(UIRoot::DialogPanel()->FindBelow<UnlockAchievementDialog>(), nullptr);

  // The next match deals from the saved deck.
  Tap(ann, "LobbyTab");
  Tap(ann, "Battle");
  AwaitScene(SceneType::SelectCharacter);
  Tap(ann, "ChooseHero");
  Tap(ann, "Hero" + std::to_string(kWalkHero));
  Tap(ann, "ClosePanel");
  const PlayerInfoPtr seat = StartTraining(ann);
  ASSERT_EQ(seat->characterId, kWalkHero);
  std::vector<uint32_t> dealt;
  for (const protocol::CARD_INFO& card : seat->deckData) dealt.push_back(card.itemId);
  EXPECT_THAT(dealt, testing::UnorderedElementsAreArray(saved));

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(GradeOf(kLockedHero), 1);
  EXPECT_EQ(GradeOf(kWalkHero), 3);
  EXPECT_EQ(MyCollection().FindCharacterItemWithID(kWalkHero)->cardArray, saved);
}

TEST_F(CollectionWalkTest, TheHeroSelectionOpensTheDeckInTheEditorOnlyWhileNobodyWaitsOnThePlayer) {
  sim::Client& ann = Regular();
  const auto editorOpens = [&](const std::string& strip) {
    world.RunUntil([] { return !Loading::Instance().isShown(); }, 5);
    world.Run(1);  // until the page has faded in
    Tap(ann, strip);
    world.Run(0.5);
    auto* editor = UIRoot::DialogPanel()->FindBelow<CollectionCardDeckSettingDialog>();
    if (editor) editor->Close();
    world.Run(0.5);
    return editor != nullptr;
  };
  world.server().switches().botWait = std::chrono::minutes(1);
  UserData().UserRank.RankPoint = 2;  // past the first match, which is offered as training
  Tap(ann, "Battle");
  AwaitScene(SceneType::SelectCharacter);
  EXPECT_TRUE(editorOpens("Home/SelectDeck"));
  Tap(ann, "StartBattle");
  EXPECT_FALSE(editorOpens("Matching/SelectDeck")) << "while a match is looked for";
  Tap(ann, "CancelMatching");

  OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter,
                                             std::make_shared<OrvaneSceneParamsMatchRoom>(MatchSceneType::FriendMatch));
  world.Run(1);
  EXPECT_FALSE(editorOpens("Home/SelectDeck")) << "while a friend waits";
}

}  // namespace
}  // namespace orvane::lobby
