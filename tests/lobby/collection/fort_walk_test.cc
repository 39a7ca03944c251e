#include "authoring/support/edited_tables.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "lobby/collection/fort_cell.h"
#include "lobby/collection/fort_craft.h"
#include "lobby/collection/fort_popup.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "server/server.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kCamp = 10400001;  // Its workshop is open from the first grade.
constexpr uint32_t kMine = 10400004;  // So is its market.
constexpr int32_t kSkillTab = 0, kCraftTab = 2, kMarketTab = 3;

/// Crafts, collects, stops and trades in a fort by nothing but the pointer, against the real server.
class FortWalkTest : public test::LobbyTest {
 protected:
  FortWalkTest() : LobbyTest({.server = {.tables = &test::TablesStartingWith({kMine})}}) {}
  explicit FortWalkTest(sim::WorldOptions options) : LobbyTest(std::move(options)) {}

  /// The calendar jumps, and the client's clock is told of it as by any reply that carries the server's time.
  void PassHours(double hours) {
    world.server().calendar().Advance(TimeSpan::FromHours(hours));
    const auto info = Ask<protocol::SC_PLAYER_INFO>([](auto& outcome) { GameServer().RequestPlayerInfo(outcome); });
    ServerTimeRefresh(info.reply.serverTime);
  }
  static UserCraftDataPtr Camp() { return MyCollection().FindCraftItemWithType(kCamp); }
  /// Where the first active node of that name lies on the screen.
  static Rect OnScreen(const std::string& name) {
    const std::vector<Node*> found = ui::Aim(name).Candidates();
    if (found.empty()) throw std::runtime_error("Nothing shows " + name);
    const Node& node = *found.front();
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  }
};

TEST_F(FortWalkTest, ThreeHeroesCraftTheRewardIsCollectedAndARemovedHeroStopsTheCraft) {
  sim::Client& ann = Regular();
  CollectionBasePopup::DoModal(kCamp, CraftState::Stop, kCraftTab);
  std::vector<uint32_t> heroes;
  for (int slot = 0; slot < 3; ++slot) {
    Tap(ann, "CraftSlot" + std::to_string(slot));
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("CraftHeroList"); }));
    // The first hero of the list that can be chosen: owned and at work nowhere.
    const std::vector<uint32_t> order = MyCollection().CharGradeIDSortList();
    const auto free = std::ranges::find_if(order, [&](uint32_t id) {
      const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(id);
      return hero && hero->grade > 0 && !hero->craftEquip && !Contains(heroes, id);
    });
    ASSERT_NE(free, order.end());
    heroes.push_back(*free);
    Tap(ann, "CraftHero" + std::to_string(*free));
    ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("CraftHeroList"); }));
  }
  Tap(ann, "CraftButton");
  ASSERT_TRUE(world.RunUntil([] { return Camp() && Camp()->equipId != 0; }));
  EXPECT_EQ(Camp()->equipChrList, heroes);
  ASSERT_TRUE(Sees(Etc("CraftButtonNameProgress"), 5));

  PassHours(2.5);
  ASSERT_TRUE(Sees(Etc("CraftButtonNameRewardOn"), 5));
  const int64_t gold = UserData().moneyData.gold;
  const int64_t period = Camp()->updateTime;
  Tap(ann, "CraftButton");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("CraftRewards"); }));
  EXPECT_EQ(Camp()->updateTime, period + 2 * 3600 * kTicksPerSecond);
  Tap(ann, "Confirm");
  EXPECT_GE(UserData().moneyData.gold, gold);

  // Less than a tick into the new period, taking a hero out stops the craft.
  Tap(ann, "CraftSlot1");
  ASSERT_TRUE(world.RunUntil([] { return Camp()->equipId == 0; }));
  EXPECT_EQ(Camp()->equipChrList, std::vector<uint32_t>(3));
  EXPECT_FALSE(MyCollection().FindCharacterItemWithID(heroes[1])->craftEquip);
}

TEST_F(FortWalkTest, CraftingBringsTheFortsPiecesAndTheyRaiseAnOption) {
  sim::Client& ann = Regular();
  CollectionBasePopup::DoModal(kCamp, CraftState::Stop, kCraftTab);
  Tap(ann, "CraftAuto");
  Tap(ann, "CraftButton");
  ASSERT_TRUE(world.RunUntil([] { return Camp() && Camp()->equipId != 0; }));
  const auto pieces = [] { return MyCollection().FindBaseItemWithID(kCamp)->numPiece; };
  for (int day = 0; day < 10 && pieces() < 5; ++day) {
    PassHours(9);
    ASSERT_TRUE(Sees(Etc("CraftButtonNameRewardOn"), 5));
    Tap(ann, "CraftButton");
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Confirm"); }));
    Tap(ann, "Confirm");
  }
  ASSERT_GE(pieces(), 5);
  const int32_t before = pieces();
  Tap(ann, "FortTab1");
  Tap(ann, "FortOption0");
  ASSERT_TRUE(world.RunUntil([] { return Camp()->upgradeLevelList[0] == 1; }));
  EXPECT_EQ(pieces(), before - 5);
}

// The Training Camp's grades for a little gold, and its boost for a few of its pieces.
const std::vector<test::SheetEdit> kCheapCamp = {
    {"BaseUpgrade",
     "id,grade,priceGold,usePiece\n10400001,2,10,0\n10400001,3,10,0\n10400001,4,10,0\n10400001,5,10,0\n"
     "10400001,6,10,0\n10400001,7,10,0\n10400001,8,10,0\n10400001,9,10,0\n10400001,10,10,0"},
    {"ShopList", "shopId,price\n60120001,2"},
};

class FortGradeWalkTest : public FortWalkTest {
 protected:
  static sim::WorldOptions CheapCamp() {
    static const auto tables = test::EditedTables(kCheapCamp);
    sim::WorldOptions options;
    options.server.tables = tables.get();
    options.setUpClient = [] { ClientTables::Instance().LoadTablesFrom(test::EditedTableFiles(kCheapCamp)); };
    return options;
  }
  FortGradeWalkTest() : FortWalkTest(CheapCamp()) {}
};

// Each grade shows what it opens or raises before it is bought; the top grade puts the boost in the upgrade's place.
TEST_F(FortGradeWalkTest, AFortIsRaisedToItsTopGradeOpeningItsSkillsAndItsBoostIsPaidInItsPieces) {
  sim::Client& ann = Regular();
  // The camp is opened from its cell on the collection's fort tab, on the tab of its skills.
  const std::string campCell = "CollectionBaseItem" + std::to_string(kCamp);
  Tap(ann, "CollectionTab");
  Tap(ann, Etc("MainMenuCollectionBase"));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(campCell); }, 5));
    if (!ui::Driver::CanTap(campCell + "/FortCell")) ann.hand().ScrollTo("CollectionList", campCell);
  }
  Tap(ann, campCell + "/FortCell");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("FortUpgrade"); }, 5));
  const auto grade = [] { return MyCollection().FindBaseItemWithID(kCamp)->grade; };
  const auto* info = Tables().baseInfoTable().FindBaseInfo(kCamp);
  ASSERT_NE(info, nullptr);
  bool opened = false;
  while (grade() < static_cast<int32_t>(info->maxLevel)) {
    const int32_t from = grade();
    const int64_t gold = UserData().moneyData.gold;
    opened = opened || ui::Driver::Shows(Etc("CollectionLabelTextSkillOpen"));
    Tap(ann, "FortUpgrade");
    ASSERT_TRUE(world.RunUntil([&] { return grade() == from + 1; }, 5)) << "from grade " << from;
    EXPECT_EQ(UserData().moneyData.gold, gold - 10);
  }
  EXPECT_TRUE(opened) << "a grade that opens a skill says so";
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("FortUpgrade") && ui::Driver::CanTap("FortBoost"); }, 5));

  // Without the pieces the boost is refused; the workshop brings them.
  const auto pieces = [] { return MyCollection().FindBaseItemWithID(kCamp)->numPiece; };
  ASSERT_LT(pieces(), 2);
  Tap(ann, "FortBoost");
  ASSERT_TRUE(Sees(Etc("PopupBaseCraftSkillupPieceDesc"), 5));
  PressOk(ann);
  EXPECT_FALSE(UserData().userEvent.GetBaseBoostBuff(kCamp).has_value());
  Tap(ann, "FortTab" + std::to_string(kCraftTab));
  Tap(ann, "CraftAuto");
  Tap(ann, "CraftButton");
  ASSERT_TRUE(world.RunUntil([] { return Camp() && Camp()->equipId != 0; }));
  for (int day = 0; day < 10 && pieces() < 2; ++day) {
    PassHours(9);
    ASSERT_TRUE(Sees(Etc("CraftButtonNameRewardOn"), 5));
    Tap(ann, "CraftButton");
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Confirm"); }));
    Tap(ann, "Confirm");
  }
  const int32_t earned = pieces();
  ASSERT_GE(earned, 2);
  Tap(ann, "FortTab" + std::to_string(kSkillTab));
  Tap(ann, "FortBoost");
  ASSERT_TRUE(world.RunUntil([] { return UserData().userEvent.GetBaseBoostBuff(kCamp).has_value(); }, 5));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("FortBoostTime") && !ui::Driver::Shows("FortBoost"); }, 5));
  EXPECT_EQ(pieces(), earned - 2);

  // Back on the list, the camp's cell burns with its boost.
  Tap(ann, "CollectionBasePopup/Close");
  ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(campCell + "/FortBoostOn"); }, 5));
  EXPECT_FALSE(ui::Driver::Shows(campCell + "/FortBoostOff"));
}

TEST_F(FortWalkTest, AMarketGoodIsBoughtOnceAndNewGoodsComeWhenTheTimerEnds) {
  sim::Client& ann = Regular();
  const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(kMine);
  ASSERT_TRUE(market);
  const int32_t season = market->SeasonIndex;
  CollectionBasePopup::DoModal(kMine, CraftState::Stop, kMarketTab);
  // The cheapest good, which a new account can pay for.
  int cheapest = 0;
  for (int i = 1; i < static_cast<int>(market->ShopData.size()); ++i) {
    if (market->ShopData[i]->Price < market->ShopData[cheapest]->Price) cheapest = i;
  }
  const UserBaseShopGoodsDataPtr good = market->ShopData[cheapest];
  const std::string cell = "MarketGood" + std::to_string(cheapest);
  Tap(ann, cell);
  if (good->IsSpecial) PressOk(ann);
  ASSERT_TRUE(world.RunUntil([&] { return good->IsSoldOut; }));
  ASSERT_TRUE(Sees(Etc("ShopButtonSold"), 5));
  PressOk(ann);
  EXPECT_FALSE(ui::Driver::CanTap("MarketRefresh"));
  // The sold tag stands where the price stood, clear of the cell's edges.
  const Rect cellRect = OnScreen(cell), sold = OnScreen(cell + "/SoldTag");
  EXPECT_GT(sold.y, cellRect.y + 0.05f * cellRect.height);
  EXPECT_LT(sold.max().y, cellRect.max().y - 0.05f * cellRect.height);
  const Rect firstGood = OnScreen("MarketGood0");

  PassHours(8.1);
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("MarketRefresh"); }, 5));
  EXPECT_EQ(OnScreen("MarketGood0").min(), firstGood.min()) << "the goods stay put when the refresh button comes";
  Tap(ann, "MarketRefresh");
  ASSERT_TRUE(world.RunUntil([&] { return market->SeasonIndex == season + 1; }));
  EXPECT_FALSE(good->IsSoldOut) << "The page keeps its records, which the deal refills";
}

// A special good's tag stands in its cell's corner, clear of the good's frame, in English and in the language with the
// longest word for it.
TEST_F(FortWalkTest, ASpecialGoodsTagKeepsClearOfItsFrame) {
  sim::Client& ann = Regular();
  const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(kMine);
  ASSERT_TRUE(market);
  for (const UserBaseShopGoodsDataPtr& good : market->ShopData) good->IsSpecial = true;
  for (const tables::DeviceLanguage language : {tables::DeviceLanguage::English, tables::DeviceLanguage::Polish}) {
    bool changed = false;
    {
      const auto in = ann.Enter();
      if (ClientData::Instance().currentLanguage() == language) changed = true;
      if (!changed) ClientData::Instance().ChangeLanguage(language, {kNoOwner, [&] { changed = true; }});
    }
    ASSERT_TRUE(world.RunUntil([&] { return changed; }));
    {
      const auto in = ann.Enter();
      CollectionBasePopup::DoModal(kMine, CraftState::Stop, kMarketTab);
      ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("MarketGood0/SpecialTag"); }, 5));
      world.RunUntil([] { return false; }, 1);  // till the popup has opened
      int tagged = 0;
      for (size_t i = 0; i < market->ShopData.size(); ++i) {
        const std::string cell = "MarketGood" + std::to_string(i);
        if (!ui::Driver::Shows(cell + "/SpecialTag")) continue;
        ++tagged;
        const Rect tag = OnScreen(cell + "/SpecialTag"), frame = OnScreen(cell + "/RewardCell");
        EXPECT_FALSE(tag.Overlaps(frame)) << cell << " in language " << static_cast<int>(language);
        EXPECT_EQ(tag.Intersection(OnScreen(cell)), tag) << cell << " keeps its tag inside";
      }
      EXPECT_GE(tagged, 4);
    }
    Tap(ann, "CollectionBasePopup/Close");
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([] { return !DialogManager::Instance().GetDialog<CollectionBasePopup>(); }, 5));
  }
}

// A box from the market opens in the box-opening scene, and the popup it was bought in waits for the way back.
TEST_F(FortWalkTest, AMarketBoxOpensInTheBoxSceneAndTheFortPopupComesBack) {
  sim::Client& ann = Regular();
  const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(kMine);
  ASSERT_TRUE(market);
  const auto boxSlot = [&]() -> std::optional<size_t> {
    for (size_t i = 0; i < market->ShopData.size(); ++i) {
      const tables::ItemList* item = Tables().iteminfoTable().FindItem(market->ShopData[i]->ItemID);
      if (item && item->category == tables::ItemInfoTable::ItemCategory::Box) return i;
    }
    return std::nullopt;
  };
  const Ref<CollectionBasePopup> popup = CollectionBasePopup::DoModal(kMine, CraftState::Stop, kMarketTab);
  for (int deal = 0; deal < 20 && !boxSlot(); ++deal) {
    PassHours(8.1);
    Tap(ann, "MarketRefresh");
    const int32_t season = market->SeasonIndex;
    ASSERT_TRUE(world.RunUntil([&] { return market->SeasonIndex != season; }));
  }
  ASSERT_TRUE(boxSlot()) << "no deal held a box";
  const UserBaseShopGoodsDataPtr good = market->ShopData[*boxSlot()];
  Tap(ann, "MarketGood" + std::to_string(*boxSlot()));
  if (good->IsSpecial) PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::BoxOpen; }));
  EXPECT_TRUE(good->IsSoldOut);
  EXPECT_FALSE(ClientData::Instance().boxData.rewardItem.empty());
  EXPECT_FALSE(ui::Driver::Shows(Etc("ShopButtonSold")));
  EXPECT_TRUE(popup) << "hidden, not destroyed";
}

// The overlay of a tap comes down after its delay even when the cell has left the list by then; only the popup that
// would have followed is not opened.
TEST_F(FortWalkTest, ATapOnAFortCellThatGoesAwayLeavesNoOverlayBehind) {
  Regular();
  Node* host = Lobby::Current()->node();
  auto* cell = AssetManager::CreateObject<CollectionBaseItem>(CollectionBaseItem::kPath, host);
  ASSERT_NE(cell, nullptr);
  cell->SetItem(0);
  cell->OnClick();
  EXPECT_TRUE(Loading::Instance().isShown());
  cell->SetActive(false);
  world.Run(1);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_FALSE(ui::Driver::Shows("FortTab0"));

  cell->SetActive(true);
  cell->OnClick();
  world.Run(1);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_TRUE(ui::Driver::Shows("FortTab0"));
}

}  // namespace
}  // namespace orvane::lobby
