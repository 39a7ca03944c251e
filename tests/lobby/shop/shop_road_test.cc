#include <functional>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "engine/platform/phone_services.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kStarterPack = 60050002, kSeasonPack = 60050001, kAdvertGems = 60010001, kGoldStack = 60020001;
constexpr uint32_t kFreeChest = 60030001, kGemsForDia = 60010002, kChestOfGems = 60010003, kGoldVault = 60020003;
constexpr uint32_t kWeekPack = 60050003, kCommonCraft = 1, kMorwen = 10100001;
constexpr uint32_t kMorwensGear[] = {10600001, 10600002, 10600003};
constexpr const char* kMorwensCell = "Hero10100001";

/// Walks through the shop with nothing but the pointer, buying one thing after the other from the real server.
class ShopRoadTest : public test::LobbyTest {
 protected:
  ShopRoadTest() : LobbyTest(test::StoredAccounts("shop_road.db")) {}
  explicit ShopRoadTest(sim::WorldOptions options) : LobbyTest(std::move(options)) {}

  static int64_t Gold() { return UserData().moneyData.gold; }
  static int64_t Gems() { return UserData().moneyData.gems; }

  /// Scrolls the page to an entry and taps it.
  void TapEntry(sim::Client& client, const std::string& name) {
    const auto in = client.Enter();
    ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(name) && ui::Driver::CanTap("ShopItemList"); })) << name;
    if (!ui::Driver::CanTap(name)) client.hand().ScrollTo("ShopItemList", name);
    Tap(client, name);
  }

  /// Runs the world until the condition holds, then presses OK on the box that says what was bought.
  void AwaitSold(sim::Client& client, const std::function<bool()>& bought) {
    ASSERT_TRUE(world.RunUntil(bought));
    ASSERT_TRUE(Sees(Etc("ShopButtonSold"), 5));
    PressOk(client);
  }

  /// Goes on through the chest-opening scene back to the lobby.
  void BackToTheLobby(sim::Client& client) {
    for (int second = 0; second < 60 && OrvaneSceneManager::Instance().currentSceneType() != SceneType::Lobby;
         ++second) {
      world.Run(1);
      for (const char* name : {"Next", "Skip", "Confirm"}) {
        if (ui::Driver::CanTap(name)) client.hand().Tap(name);
      }
    }
    AwaitScene(SceneType::Lobby);
  }

  std::string Buy(uint32_t shopId) { return "Buy" + std::to_string(shopId); }

  void LinkWallet() {
    Ask<protocol::SC_NFT_AUTHOTP>([](auto& outcome) { GameServer().RequestWalletLink(outcome); });
    const auto wallet = Ask<protocol::SC_NFT_INFO>([](auto& outcome) { GameServer().RequestNFTInfo(outcome); });
    UserData().ApplyProtocol(wallet.reply);
  }
};

TEST_F(ShopRoadTest, EveryKindOfPurchaseByThePointerAndOverARestart) {
  sim::Client& ann = Regular();
  AdvertService::Instance().hasAdverts = true;
  AdvertService::Instance().Load();
  Tap(ann, "ShopTab");
  ASSERT_TRUE(Sees(Etc("ShopSectionChests")));

  // A pack through its detail dialog.
  const int64_t startGold = Gold();
  TapEntry(ann, Buy(kStarterPack));
  Tap(ann, "PurchaseDetailDialog/Confirm");
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gold() == startGold + 2000; }));
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(ui::Driver::Shows(Buy(kStarterPack))) << "bought once, and gone";

  // Too little for the season pack: the shop is offered instead, and nothing is sent.
  TapEntry(ann, Buy(kSeasonPack));
  Tap(ann, "PurchaseDetailDialog/Confirm");
  ASSERT_TRUE(Sees(Etc("popupBoxBuySkin"), 5));
  PressOk(ann);
  ASSERT_TRUE(Sees(Etc("ShopSectionGold"), 5)) << "the resource tab";
  EXPECT_EQ(Gold(), startGold + 2000);

  // Gems for two adverts, then gold for the gems.
  for (const int64_t gems : {5, 10}) {
    TapEntry(ann, Buy(kAdvertGems));
    PressOk(ann);
    ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == gems; }));
  }
  TapEntry(ann, Buy(kGoldStack));
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == 0; }));
  EXPECT_EQ(Gold(), startGold + 3000);

  // A daily offer is bought at once.
  Tap(ann, Etc("MainMenuShopSpecial"));
  const DailyShopItem daily = *UserData().userEvent.FindDailyShop(1);
  const std::string category = Tables().shopItemTable().FindItem(daily.shopId)->buyLimitCategory;
  TapEntry(ann, Buy(daily.shopId));
  ASSERT_TRUE(world.RunUntil([&] { return UserData().userEvent.FindBuyList(category).has_value(); }));
  // What follows depends on the offer of the day: a chest opens, an item is confirmed, pieces just sparkle.
  world.Run(2);
  if (OrvaneSceneManager::Instance().currentSceneType() == SceneType::BoxOpen) {
    ASSERT_NO_FATAL_FAILURE(BackToTheLobby(ann));
    Tap(ann, "ShopTab");
  } else if (ui::Driver::Shows(Etc("ShopButtonSold"))) {
    PressOk(ann);
  }

  // The free chest opens in the chest scene, and is free again only after its cool-down.
  TapEntry(ann, "ShopBox" + std::to_string(kFreeChest));
  AwaitScene(SceneType::BoxOpen);
  ASSERT_NO_FATAL_FAILURE(BackToTheLobby(ann));
  ASSERT_TRUE(UserData().userEvent.FindCoolTimeItem(kFreeChest).has_value());

  // Every purchase may bring the cat by, which the next event sync tells of; its first good is free.
  Tap(ann, "LobbyTab");
  ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::CanTap("GambleShop"); }, 75));
  Tap(ann, "GambleShop");
  ASSERT_TRUE(Sees(Etc("CatShopTitle"), 5));
  world.Run(3);
  Tap(ann, "Gamble1");
  ASSERT_TRUE(world.RunUntil([] { return !UserData().userEvent.GambleShopInfo.GambleShopItem.at(1)->Status; }));
  Tap(ann, "GambleShopDialog/Close");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return !UserData().userEvent.GambleShopActive; }));

  const auto standing = [&] {
    return std::tuple(Gold(), Gems(), UserData().userEvent.FindBuyList(category).has_value(),
                      UserData().userEvent.FindCoolTimeItem(kFreeChest).has_value());
  };
  const auto before = standing();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(standing(), before);
}

TEST_F(ShopRoadTest, ARefusedRefreshForGemsIsNeverTriedAgainAsOneThatAnAdvertPaidFor) {
  sim::Client& ann = Regular();
  Tap(ann, "ShopTab");
  TapEntry(ann, Buy(kStarterPack));
  Tap(ann, "PurchaseDetailDialog/Confirm");
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == 0; }));
  const uint8_t next = UserData().userEvent.dailyRefreshCount;

  // The client believes in gems that the server does not hold, so the server refuses the refresh each time.
  UserData().moneyData.gems = 1000;
  TapEntry(ann, "DailyRefresh");
  Tap(ann, "RefreshGem");
  world.Run(10);
  EXPECT_EQ(UserData().userEvent.dailyRefreshCount, next);
}

TEST_F(ShopRoadTest, AnAdvertRedrawRefusedBecauseTheCatHasLeftChangesNothingAndGivesTheBackKeyBack) {
  sim::Client& ann = Regular();
  AdvertService::Instance().hasAdverts = true;
  AdvertService::Instance().Load();
  Tap(ann, "ShopTab");
  TapEntry(ann, Buy(kStarterPack));
  Tap(ann, "PurchaseDetailDialog/Confirm");
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == 0; }));
  Tap(ann, "LobbyTab");
  ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::CanTap("GambleShop"); }, 75));
  Tap(ann, "GambleShop");
  ASSERT_TRUE(Sees(Etc("CatShopTitle"), 5));
  world.Run(3);
  Tap(ann, "Gamble1");
  ASSERT_TRUE(world.RunUntil([] { return !UserData().userEvent.GambleShopInfo.GambleShopItem.at(1)->Status; }));
  world.Run(2);
  if (ui::Driver::Shows(Etc("ShopButtonSold"))) PressOk(ann);

  // The cat packs up on the server while the player still stands at its table, so the advert buys nothing.
  const auto goods = [] {
    std::vector<std::tuple<uint32_t, bool>> rows;
    for (const auto& good : UserData().userEvent.GambleShopInfo.GambleShopItem) {
      if (good) rows.emplace_back(good->ItemId, good->Status);
    }
    return rows;
  };
  const auto before = std::tuple(Gold(), Gems(), goods(), UserData().userEvent.GambleShopInfo.RefreshCount);
  world.server().calendar().Advance(TimeSpan::FromHours(4));
  Tap(ann, "Redraw");
  Tap(ann, "RefreshAds");
  ASSERT_TRUE(Sees(Tables().GetErrorText(ToUnderlying(protocol::ErrorCode::GAMBLESHOP_NOT_OPEN)), 10));
  EXPECT_EQ(std::tuple(Gold(), Gems(), goods(), UserData().userEvent.GambleShopInfo.RefreshCount), before);
  PressOk(ann);
  world.Run(0.5);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_TRUE(MainController::Instance().backSpace()) << "the advert took the back key, the refusal gives it back";
  EXPECT_TRUE(ui::Driver::CanTap("GambleShopDialog/Close")) << "the shop still takes input";
}

TEST_F(ShopRoadTest, GemsForDiaThroughALinkedWalletAndOneRefusedForAPriceThatHasChanged) {
  sim::Client& ann = Regular();
  Ask<protocol::SC_NFT_AUTHOTP>([](auto& outcome) { GameServer().RequestWalletLink(outcome); });
  const auto wallet = Ask<protocol::SC_NFT_INFO>([](auto& outcome) { GameServer().RequestNFTInfo(outcome); });
  UserData().ApplyProtocol(wallet.reply);
  ASSERT_TRUE(UserData().UserWallet.IsLinked);
  Tap(ann, "ShopTab");
  Tap(ann, Etc("MainMenuShopGem"));

  const int64_t gems = Gems();
  TapEntry(ann, Buy(kGemsForDia));
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == gems + 60; }));

  // A day later the wallet's rate has moved, so the price that the shop still shows is refused, and the new one shown.
  const int32_t quoted = UserData().UserWallet.GetDiamondShopPrice(kGemsForDia);
  world.server().calendar().Advance(TimeSpan::FromDays(1));
  TapEntry(ann, Buy(kGemsForDia));
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([&] { return UserData().UserWallet.GetDiamondShopPrice(kGemsForDia) != quoted; }));
  EXPECT_EQ(Gems(), gems + 60);
  EXPECT_TRUE(ui::Driver::Shows(std::to_string(UserData().UserWallet.GetDiamondShopPrice(kGemsForDia))));
}

TEST_F(ShopRoadTest, ATimedPackBeforeAndAfterItsEndAndTheCatsRedrawAndBuyAllOverAServerRestart) {
  sim::Client& ann = Regular();
  AdvertService::Instance().hasAdverts = true;
  AdvertService::Instance().Load();
  LinkWallet();
  Tap(ann, "ShopTab");
  Tap(ann, Etc("MainMenuShopGem"));
  const int64_t gems = Gems();
  TapEntry(ann, Buy(kChestOfGems));
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == gems + 300; }));
  const int64_t gold = Gold();
  TapEntry(ann, Buy(kGoldVault));
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gold() == gold + 10000; }));

  // The week's pack, through its detail, while it runs.
  Tap(ann, Etc("MainMenuShopSpecial"));
  TapEntry(ann, Buy(kWeekPack));
  Tap(ann, "PurchaseDetailDialog/Confirm");
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gold() < gold + 10000 - 4000; }));
  ASSERT_TRUE(UserData().userEvent.FindBuyList("WeekPack").has_value());

  // The server goes down and comes back on its store; the next purchase finds everything as it was.
  world.RestartServer();
  Tap(ann, Etc("MainMenuShopGem"));
  const int64_t gemsAfterRestart = Gems();
  TapEntry(ann, Buy(kGoldStack));
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitSold(ann, [&] { return Gems() == gemsAfterRestart - 10; }));
  Tap(ann, "LobbyTab");
  ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::CanTap("GambleShop"); }, 90)) << "the cat came with a purchase";
  Tap(ann, "GambleShop");
  ASSERT_TRUE(Sees(Etc("CatShopTitle"), 5));
  world.Run(3);
  Tap(ann, "Gamble1");
  ASSERT_TRUE(world.RunUntil([] { return !UserData().userEvent.GambleShopInfo.GambleShopItem.at(1)->Status; }));

  // One good bought, the rest may be drawn again for an advert, and then all of it bought at once.
  const auto goods = [] {
    std::vector<uint32_t> ids;
    for (const auto& good : UserData().userEvent.GambleShopInfo.GambleShopItem) ids.push_back(good ? good->ItemId : 0);
    return ids;
  };
  const std::vector<uint32_t> drawn = goods();
  Tap(ann, "Redraw");
  Tap(ann, "RefreshAds");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().userEvent.GambleShopInfo.RefreshCount == 1; }, 10));
  EXPECT_NE(goods(), drawn);
  EXPECT_TRUE(MainController::Instance().backSpace());
  const int64_t gemsBeforeAll = Gems();
  Tap(ann, "BuyAll");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([&] { return Gems() < gemsBeforeAll; }, 10));
  world.Run(2);
  if (ui::Driver::Shows(Etc("ShopButtonSold"))) PressOk(ann);
  Tap(ann, "GambleShopDialog/Close");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return !UserData().userEvent.GambleShopActive; }));

  // A week later the pack has ended. The client learns the server's time with the next event sync, within a minute;
  // the daily reset has passed by then, and the shop loads its offers again without the pack.
  Tap(ann, "ShopTab");
  ASSERT_TRUE(Sees(Etc("ShopSectionChests")));
  EXPECT_TRUE(ui::Driver::Shows(Buy(kWeekPack)));
  world.server().calendar().Advance(TimeSpan::FromDays(8));
  ASSERT_TRUE(world.RunUntil([&] { return !ui::Driver::Shows(Buy(kWeekPack)); }, 75));

  const auto standing = [&] { return std::tuple(Gold(), Gems(), UserData().userEvent.GambleShopActive); };
  const auto before = standing();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(standing(), before);
  EXPECT_FALSE(UserData().userEvent.FindEventShop(kWeekPack)) << "the ended offer is gone for good";
}

// Morwen's road to her first limit break made short, for the client and the server alike: two cheap grades open her
// equipment, which then reaches its limit of 2 in two free steps a piece. One extra chance makes the break certain.
const std::vector<test::SheetEdit> kShortRoad = {
    {"ConstDataValue", "constEnum,constValue\nCARD_CRAFT_ACCOUNT_LEVEL_LIMIT,1\nDEFAULT_EQUIPMENT_MAXGRADE,2"},
    {"CharacterUpgrade", "id,grade,priceGold,usePiece\n10100001,2,100,0\n10100001,3,100,0"},
    {"EquipmentUpgrade",
     "id,grade,usePiece,heroPieceCount\n10600001,1,0,0\n10600001,2,0,0\n10600002,1,0,0\n10600002,2,0,0\n"
     "10600003,1,0,0\n10600003,2,0,0"},
    {"LimitBreak",
     "heroId,step,maxLevel,nextMaxLevel,chance,itemId,value,plusChance,plusItemId,plusValue\n"
     "10100001,1,2,4,90,40000001,1000,10,40000006,10"},
};

/// Crafts a card and breaks a hero's limit with nothing but the pointer, paid for with what the shop sold.
class CraftWalkTest : public ShopRoadTest {
 protected:
  CraftWalkTest() : ShopRoadTest(test::EditedWorld("craft_walk.db", kShortRoad, test::EditedFor::ServerAndClients)) {}

  static int32_t Crystals() { return MyCollection().GetCraftCrystalCount(); }
  /// How tall the card workshop stands, or 0 while it is not open.
  static float WorkshopHeight() {
    const std::vector<Node*> frames = ui::Aim("CardCraftDialog/Frame").Candidates();
    return frames.empty() ? 0 : frames.front()->Get<ui::Box>()->rect().height;
  }
  static uint8_t MaxGradeOf(uint32_t equipId) {
    const auto piece = MyCollection().FindEquipItemWithType(equipId);
    return piece ? piece->maxGrade : 0;
  }

  /// Gems for DIA, and the season pack for the gems: crystals and gold for what follows.
  void StockUp(sim::Client& client) {
    LinkWallet();
    Tap(client, "ShopTab");
    Tap(client, Etc("MainMenuShopGem"));
    const int64_t gems = Gems();
    TapEntry(client, Buy(kChestOfGems));
    PressOk(client);
    ASSERT_NO_FATAL_FAILURE(AwaitSold(client, [&] { return Gems() == gems + 300; }));
    Tap(client, Etc("MainMenuShopSpecial"));
    TapEntry(client, Buy(kSeasonPack));
    Tap(client, "PurchaseDetailDialog/Confirm");
    ASSERT_NO_FATAL_FAILURE(AwaitSold(client, [] { return Crystals() == 30; }));
  }
};

TEST_F(CraftWalkTest, CraftACardThenBreakAHerosLimitAndFindBothAfterARestart) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(StockUp(ann));

  // A card from the common craft: its reveal, then the result, whose crystals come back when the card was owned.
  Tap(ann, "CollectionTab");
  Tap(ann, Etc("MainMenuCollectionCard"));
  Tap(ann, "CardCraft");
  // The workshop stands as tall through the reveal, its result and the counting back of crystals as before it.
  world.RunUntil([] { return false; }, 3);
  const float height = WorkshopHeight();
  ASSERT_GT(height, 0);
  float lowest = height, highest = height;
  const auto measuring = [&](const std::function<bool()>& until) {
    return [&lowest, &highest, until] {
      lowest = std::min(lowest, WorkshopHeight());
      highest = std::max(highest, WorkshopHeight());
      return until();
    };
  };
  const int64_t gold = Gold();
  const size_t cards = MyCollection().cardCollection.size();
  Tap(ann, "CraftCommon/Craft");
  ASSERT_TRUE(world.RunUntil(measuring([] { return UserData().UserCardCraft.GetCraftCount(kCommonCraft) == 2; }), 5));
  EXPECT_EQ(Gold(), gold - 200);
  const bool isNew = MyCollection().cardCollection.size() == cards + 1;
  EXPECT_TRUE(isNew ? Crystals() == 20 : Crystals() > 20) << Crystals();
  ASSERT_TRUE(world.RunUntil(measuring([] { return ui::Driver::CanTap("CardCraftDialog/Confirm"); }), 6));
  EXPECT_TRUE(ui::Driver::Shows(isNew ? Etc("MainMenuCardUnlockPopupText") : Etc("CardOverlabText", Crystals() - 20)));
  Tap(ann, "CardCraftDialog/Confirm");
  ASSERT_TRUE(world.RunUntil(measuring([] { return ui::Driver::CanTap("CraftCommon/Craft"); }), 5))
      << "ready for the next";
  world.RunUntil(measuring([] { return false; }), 3);
  EXPECT_EQ(lowest, height);
  EXPECT_EQ(highest, height);
  const int32_t crystals = Crystals();
  Tap(ann, "CardCraftDialog/Close");

  // Morwen's grades, then her equipment to its limit, which opens the limit break.
  Tap(ann, Etc("MainMenuCollectionHero"));
  {
    const auto in = ann.Enter();
    world.RunUntil([] { return ui::Driver::Shows("CollectionList"); });
    if (!ui::Driver::CanTap(kMorwensCell)) ann.hand().ScrollTo("CollectionList", kMorwensCell);
  }
  Tap(ann, kMorwensCell);
  for (int grade = 2; grade <= 3; ++grade) {
    Tap(ann, "GradeUp");
    ASSERT_TRUE(world.RunUntil([&] { return MyCollection().FindCharacterItemWithID(kMorwen)->grade == grade; }, 5));
  }
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("EquipUp1"); }, 5));
  for (int slot = 1; slot <= 3; ++slot) {
    for (int grade = 1; grade <= 2; ++grade) {
      Tap(ann, "EquipUp" + std::to_string(slot));
      ASSERT_TRUE(world.RunUntil(
          [&] { return MyCollection().FindEquipItemWithType(kMorwensGear[slot - 1])->grade == grade; }, 5));
    }
  }
  Tap(ann, "CharacterEquip/LimitBreak");
  ASSERT_TRUE(Sees("90%", 5));
  world.RunUntil([] { return false; }, 1);  // till the dialog has opened
  const Vec2 plus = ui::Driver::PointOn("ChanceUp");
  const auto across = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return std::pair(ui::LocalToScreen(node, box.rect().min()).x, ui::LocalToScreen(node, box.rect().max()).x);
  };
  const std::vector<Node*>& pills = ui::Aim("LimitBreakMoney").Candidates().at(0)->children();
  ASSERT_EQ(pills.size(), 2u) << "crystals and gold";
  const float moneyLeft = across(*pills.front()).first, moneyRight = across(*pills.back()).second;
  EXPECT_NEAR((moneyLeft + moneyRight) / 2,
              (across(*ui::Driver::Find("ChanceDown")).first + across(*ui::Driver::Find("ChanceUp")).second) / 2, 1)
      << "the counters stand centred over the chance, as every row of the dialog does";
  Tap(ann, "ChanceUp");
  ASSERT_TRUE(Sees("100%", 2));
  world.RunUntil([] { return false; }, 1);
  EXPECT_EQ(ui::Driver::PointOn("ChanceUp"), plus) << "the plus button stays under the pointer as the chance grows";
  Tap(ann, "ChanceUp");
  EXPECT_TRUE(ui::Driver::Shows("100%")) << "never past certainty";
  const int64_t goldBeforeBreak = Gold();
  Tap(ann, "TranscendenceDialog/LimitBreak");
  ASSERT_TRUE(Sees(Etc("EquipmentLimitBreakSuccesTitle"), 5));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("TranscendenceDialog/Confirm"); }, 5));
  EXPECT_EQ(Gold(), goldBeforeBreak - 1000);
  EXPECT_EQ(Crystals(), crystals - 10);
  int raised = 0;
  for (const uint32_t piece : kMorwensGear) raised += MaxGradeOf(piece) == 4 ? 1 : 0;
  EXPECT_EQ(raised, 1) << "one piece of the set";
  EXPECT_TRUE(ui::Driver::Shows("Lv.4"));
  Tap(ann, "TranscendenceDialog/Confirm");

  const auto standing = [&] {
    std::vector<int> maxGrades;
    for (const uint32_t piece : kMorwensGear) maxGrades.push_back(MaxGradeOf(piece));
    return std::tuple(Gold(), Crystals(), MyCollection().cardCollection.size(),
                      UserData().UserCardCraft.GetCraftCount(kCommonCraft), maxGrades);
  };
  const auto before = standing();
  world.RestartServer();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(standing(), before);
}

}  // namespace
}  // namespace orvane::lobby
