/*
 * Checks the model of what an account owns: heroes, forts, equipment, cards, boxes, workshops and
 * fort shops. A test usually loads a unit list as the starting state, applies smaller messages on
 * top and then reads the lists, marks and sort orders that result. Tests that need other table
 * values make their own App and load edited tables before the account, so that the records are
 * built on those values.
 */
#include "authoring/support/edited_tables.h"
#include "client/account/account_texts.h"
#include "client/assets/client_tables.h"
#include "client/support/account_fixture.h"
#include "rules/player/char_value.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

using CollectionModel = AccountTest;

TEST_F(CollectionModel, AFullLoadListsEveryHeroAndMarksWhatIsOwned) {
  Load({.slotCount = 4,
        .boxList = {{kChest, 2}},
        .chrList = {{kVampire, 2, 7, kHiddenSkin}},
        .blockList = {{kFort, 1}},
        .equipList = {{kFang, 2, 3, 0, kVampire}},
        .craftList = {{.baseId = kFort, .equipChrList = {kVampire, 0, 0}}},
        .skinList = {kVampireSkin, kHiddenSkin},
        .extraItemList = {{kCrystal, 12}}});

  const UserCollection& owned = MyCollection();
  const UserCharacterItemPtr vampire = owned.FindCharacterItemWithID(kVampire);
  // The collection holds a record for each hero in the tables, owned or not. The get flag tells
  // them apart, and DefaultCharList holds the owned ones.
  EXPECT_EQ(owned.charCollection.size(), Tables().characterInfoTable().characterInfoView.size());
  EXPECT_THAT(owned.DefaultCharList, ElementsAre(vampire));
  EXPECT_FALSE(owned.FindCharacterItemWithID(kPaladin)->get);
  // The mark comes from the craft list, where the fort's equipChrList names this hero.
  EXPECT_TRUE(vampire->craftEquip);
  EXPECT_EQ(MyAccount().skinId, kHiddenSkin);
  EXPECT_TRUE(
      Contains(Column(UserData().userEvent.GetShopCharacterSkins(), &tables::CharacterSkin::skinid), kHiddenSkin));
  EXPECT_EQ(owned.FindCharacterAbility(kVampire)->totalAtk(),
            rules::CalcCharacterAPHP(vampire->CharacterInfo->ap, 0, 8, 0));
  EXPECT_EQ(owned.GetCraftCrystalCount(), 12);
  EXPECT_EQ(owned.FindBoxItemSlot(2)->boxId, kChest);
  EXPECT_TRUE(owned.NewBoxData.empty());
  EXPECT_EQ(ItemNameReturn(kVampire), "Morwen");

  // An empty list takes everything away. The old record still has grade 2 afterwards, so a load
  // must put new records in place of the old ones and not reset those.
  Load(SC_UNIT_LIST{});
  EXPECT_EQ(owned.GetCountUnlockedCharacter(), 0);
  EXPECT_EQ(owned.DefaultCharID, 0u);
  EXPECT_EQ(owned.FindBoxItemSlot(2), nullptr);
  EXPECT_EQ(vampire->grade, 2) << "a screen may still hold the old record";
}

TEST_F(CollectionModel, CountsThatLieAndUnknownIdsAreHarmless) {
  // The counts are written by hand to disagree with the lists. Reading stops at the shorter of the
  // two: equipCount 1 ends before kFang, and a skinCount of -4 takes no skin. Unknown ids are
  // skipped, and the paladin sent twice is listed once.
  UserData().ApplyProtocol(
      SC_UNIT_LIST{.boxCount = 200,
                   .chrCount = 50,
                   .chrList = {{kUnknown, 1}, {kPaladin, 1}, {kPaladin, 1}},
                   .blockCount = 9,
                   .blockList = {{kFort, 9}, {kUnknown, 1}},
                   .equipCount = 1,
                   .equipList = {{kUnknown, 3, 3, 0, kUnknown}, {kFang, 1, 1, 0, kVampire}},
                   .cardCount = 3,
                   .cardList = {{kUnknown, 1}},
                   .craftList = {{.baseId = kFort, .equipId = 1, .craftFlag = 1, .equipChrList = {kUnknown}}},
                   .cardPresetCount = 2,
                   .cardPresetList = {{kUnknown, {1}}},
                   .skinCount = -4,
                   .skinList = {kVampireSkin},
                   .extraItemCount = 2,
                   .extraItemList = {{kUnknown, 1}}});
  UserCollection& owned = MyCollection();
  owned.ApplyProtocol(SC_UNIT_INFO{{kUnknown, 1}});
  owned.ApplyProtocol(SC_UPGRADE_UNIT{.updatedUnit = {kUnknown + 1, 1}});
  owned.ApplyProtocol(SC_CARD_INFO{{kUnknown, 1}});
  owned.ApplyProtocol(SC_UPGRADE_UNIT_OPTION{.updatedUnit = {kFort}});
  // The counts promise boxes and rewards that the message does not hold, so no result popup may be
  // due at the end.
  owned.ApplyProtocol(SC_ARENA_MATCH_RESULT{.boxCnt = 3, .rewardCnt = 3});
  // The sorts have no check of their own; they must get through the records left by the odd
  // messages in each order.
  for (const SortData order : EnumValues<SortData>()) {
    owned.CharSort(order);
    owned.BaseSort(order);
    owned.CardSort(order);
  }

  EXPECT_EQ(owned.DefaultCharList.size(), 1u);
  EXPECT_THAT(owned.DefaultBaseList, ElementsAre(kFort));
  EXPECT_EQ(owned.FindEquipItemWithType(kFang), nullptr);
  EXPECT_FALSE(owned.FindCharacterSkinCheck(kVampire, kVampireSkin));
  EXPECT_EQ(owned.GetCountUnlockedCard(), 0);
  // The craft entry brought no upgrade levels, yet the list has its full length, so a reader can
  // index it by option.
  EXPECT_EQ(owned.FindCraftItemWithType(kFort)->upgradeLevelList.size(), kCraftOptionCount);
  EXPECT_FALSE(owned.CheckEquipUpgrade());
  EXPECT_FALSE(ClientData::Instance().CheckGameResultPopup());
}

TEST_F(CollectionModel, UnlockingAHeroGivesItsSkinAndUpgradesRaiseItsHealth) {
  Load(SC_UNIT_LIST{});
  // The dwarf is not owned before this, so the update has to unlock the hero and add the skin it
  // names.
  UserData().ApplyProtocol(SC_UPGRADE_UNIT{.updatedUnit = {kDwarf, 1, 0, kDwarfSkin}});
  EXPECT_TRUE(MyCollection().FindCharacterSkinCheck(kDwarf, kDwarfSkin));
  const int32_t health = MyCollection().FindCharacterAbility(kDwarf)->totalHp();

  // This update names no skin. The one already worn must stay, and a missing skin must not be
  // taken as an order to remove it.
  UserData().ApplyProtocol(SC_UPGRADE_UNIT{.updatedUnit = {kDwarf, 3}});
  EXPECT_GT(MyCollection().FindCharacterAbility(kDwarf)->totalHp(), health);
  EXPECT_EQ(MyCollection().FindCharacterItemWithID(kDwarf)->equipSkinID, kDwarfSkin);
}

TEST_F(CollectionModel, ANewCardIsMarkedOnceAndLeavesTheStoredOrderAlone) {
  Prefs().SetInt(UserSortUtil::kCardSortKey, 2);
  Load(SC_UNIT_LIST{});
  // The last card is chosen so that finding it at the front proves that it was moved there.
  const uint32_t card = MyCollection().cardCollection.back()->id;
  UserData().ApplyProtocol(SC_CARD_INFO{{card, 1}});
  EXPECT_EQ(MyCollection().cardCollection.front(), MyCollection().NewCardFind(card));
  EXPECT_EQ(Prefs().GetInt(UserSortUtil::kCardSortKey), 2);

  MyCollection().RemoveNewCard(card);
  // The mark was removed and the card is already owned, so the same message must not mark it
  // again.
  UserData().ApplyProtocol(SC_CARD_INFO{{card, 1}});
  EXPECT_FALSE(MyCollection().CheckCardGet());
}

TEST_F(CollectionModel, TheSortButtonCyclesThroughTheOrders) {
  Load({.chrList = {{kVampire, 1}, {kPaladin, 3}, {kDwarf, 1}}});
  UserSortUtil& sort = MyCollection().DeckSort;
  std::vector<std::string> labels{sort.CharSortStart(0)};
  for (int press = 0; press < 4; ++press) {
    // A press stores the next order in the preferences, and CharSortStart then applies the stored
    // order and gives its label. Four presses go through the orders and come back to "Grade".
    sort.CharSortUtil();
    labels.push_back(sort.CharSortStart(static_cast<uint8_t>(Prefs().GetInt(UserSortUtil::kCharSortKey))));
  }
  // The paladin leads with grade 3. The other two share grade 1, and the dwarf goes before the
  // vampire.
  EXPECT_THAT(labels, ElementsAre("Grade", "Attack", "Health", "Name", "Grade"));
  EXPECT_THAT(Column(std::span(MyCollection().charCollection).first(3), &UserDataParent::id),
              ElementsAre(kPaladin, kDwarf, kVampire));

  // Working in a craft outweighs the grade here: the paladin falls from first to index 2, behind
  // the two free heroes.
  MyCollection().CraftCharacterEquipCharcter(std::array{kPaladin});
  EXPECT_EQ(IndexOf(MyCollection().CharGradeIDSortList(), kPaladin), 2) << "behind the free heroes, before the locked";
}

TEST_F(CollectionModel, ARunningCraftComesFirstOnlyAmongFortsWithAWorkshop) {
  constexpr uint32_t kCrafting = 10400002, kIdle = 10400003, kNoWorkshop = 10400004;
  App other({.seed = 1});  // An App loads its tables only once.
  ClientTables::Instance().LoadTablesFrom(
      EditedTableFiles({{"BaseInfo", "id,baseCraftStartLevel\n10400002,3\n10400003,3\n10400004,7"}}));
  // All three forts are at 5. That passes the edited start level of 3 for the first two but not
  // the 7 of kNoWorkshop. The running craft therefore puts kCrafting ahead of kIdle, but not ahead
  // of kNoWorkshop.
  Load({.blockList = {{kCrafting, 5}, {kIdle, 5}, {kNoWorkshop, 5}},
        .craftList = {{.baseId = kCrafting, .equipId = 1}, {.baseId = kIdle}, {.baseId = kNoWorkshop}}});
  MyCollection().DeckSort.BaseSortStart(0);
  EXPECT_THAT(Column(std::span(MyCollection().baseCollection).first(3), &UserDataParent::id),
              ElementsAre(kNoWorkshop, kCrafting, kIdle));
}

TEST_F(CollectionModel, TheDeckEditorAppliesEachPressAtOnce) {
  Load(SC_UNIT_LIST{});
  UserSortUtil& sort = MyCollection().DeckSort;
  // The editor sorts a list of its own, which has to be filled before the first sort.
  MyCollection().cardCollectionDeckSettingList = MyCollection().cardCollection;
  EXPECT_EQ(sort.CardDeckSortStart(2), "Highest grade");
  // Pressing with false moves on, here from order 2 round to 0 and then to 1. Pressing with true
  // keeps the order, so the label stays and 1 is what the preferences hold.
  EXPECT_EQ(sort.CardDeckSortUtil(false), "Highest cost");
  EXPECT_EQ(sort.CardDeckSortUtil(false), "Lowest cost");
  EXPECT_EQ(sort.CardDeckSortUtil(true), "Lowest cost");
  EXPECT_EQ(Prefs().GetInt(UserSortUtil::kCardDeckSortKey), 1);
  const auto& cards = MyCollection().cardCollectionDeckSettingList;
  EXPECT_LE(cards.front()->cardCost, cards.back()->cardCost);
  EXPECT_EQ(sort.CardSortStart(0), "Highest cost") << "the card tab keeps its own order";
}

TEST_F(CollectionModel, ALimitBreakNeedsTheWholeSet) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint8_t, uint8_t>> gradesAndLimits;
    bool allowed;
  };
  // Each pair is a piece's grade and its limit. The results fit a rule that measures the set by
  // its lowest limit. With {3, 4}, {3, 3}, {3, 3} that is 3 and each grade reaches it. With {4,
  // 4}, {4, 4}, {3, 4} it is 4 and the last piece falls short. At 5 there is nothing further to
  // unlock.
  for (const Case& each : std::vector<Case>{{"all at the limit", {{3, 3}, {3, 3}, {3, 3}}, true},
                                            {"a piece is missing", {{3, 3}, {3, 3}}, false},
                                            {"a piece is too low", {{3, 3}, {3, 3}, {2, 3}}, false},
                                            {"one is a step ahead", {{3, 4}, {3, 3}, {3, 3}}, true},
                                            {"the new limit is not reached", {{4, 4}, {4, 4}, {3, 4}}, false},
                                            {"no step is left", {{5, 5}, {5, 5}, {5, 5}}, false}}) {
    SC_UNIT_LIST units;
    // The pieces of the set have consecutive ids starting at kFang, so a shorter list leaves out
    // the last of them.
    uint32_t piece = kFang;
    for (const auto& [grade, limit] : each.gradesAndLimits)
      units.equipList.push_back({piece++, grade, limit, 0, kVampire});
    Load(units);
    EXPECT_EQ(MyCollection().CanEquipTranscendense(kVampire), each.allowed) << each.what;
  }
}

TEST_F(CollectionModel, TheUpgradeDotCountsPiecesGoldAndDiscounts) {
  const tables::CharacterUpgrade& next = *Tables().characterInfoTable().FindUpgradeCost(kVampire, 2);
  // The hero has exactly the pieces that the next step costs, and the gold is one short, so gold
  // alone decides the first check.
  Load({.chrList = {{kVampire, 1, next.usePiece}}});
  UserData().moneyData.gold = next.priceGold - 1;
  EXPECT_FALSE(MyCollection().CheckCharUpgrade());

  // The discount is for the vampire and lasts one second. It lowers the price below the gold at
  // hand, and after 1.5 seconds the full price counts again.
  UserData().UserEventDiscount.ApplyProtocol({{EventDiscountType::UnitUpgrade, In(kTicksPerSecond), kVampire, {50}}},
                                             true);
  EXPECT_TRUE(MyCollection().CheckCharUpgrade());
  EXPECT_FALSE(MyCollection().CheckCharUpgrade(kPaladin));
  StepSeconds(1.5);
  EXPECT_FALSE(MyCollection().CheckCharUpgrade());
}

TEST_F(CollectionModel, AWorkshopIsFullAfterItsCapacityOfPeriods) {
  // The craft is dated back by the elapsed time, and each call loads the account anew, so the
  // cases do not affect each other.
  const auto isFullAfter = [](int64_t elapsed, uint8_t extension) {
    Load({.blockList = {{kFort, 1}}, .craftList = {{kFort, 1, 1, In(-elapsed), {0, 0, 0}, {extension, 0, 0}}}});
    return MyCollection().CheckBaseCraftComplete();
  };
  // Without an extension the workshop is full at exactly 8 hours and not one tick earlier. One
  // extension adds room: 9 hours no longer fill it, but 10 do.
  EXPECT_FALSE(isFullAfter(8 * kTicksPerHour - 1, 0));
  EXPECT_TRUE(isFullAfter(8 * kTicksPerHour, 0));
  EXPECT_FALSE(isFullAfter(9 * kTicksPerHour, 1));
  EXPECT_TRUE(isFullAfter(10 * kTicksPerHour, 1));
}

TEST_F(CollectionModel, AMatchResultFillsTheLastSlotAndMovesRankAndPass) {
  Load({.slotCount = 2, .boxList = {{kChest, 1}}});
  SC_EVENT_INFO events;
  events.dungeonInfo = {.table = 1, .rewardLevel = 0b001, .point = 30};
  Load(events);
  EXPECT_FALSE(ClientData::Instance().CheckFullVitoryBoxSlot());

  // The box for slot 0 has no place and is not reported as new; the other takes slot 2, the last
  // free one. The score of 830.7 is cut to 830, not rounded.
  UserData().ApplyProtocol(SC_ARENA_MATCH_RESULT{
      .ladderScore = 830.7f, .dungeonPointInfo = {60, 5}, .boxCnt = 2, .rewardBox = {{kChest, 0}, {kChest, 2}}});
  EXPECT_THAT(Column(MyCollection().NewBoxData, &NewBoxData::slot), ElementsAre(2));
  EXPECT_EQ(UserData().UserRank.RankPoint, 830);
  const auto track = std::span(UserData().userEvent.dungeonPassInfo.dungeonPassRewardList).first(3);
  // The new 60 points reach the first two rewards but not the third. The bit set in rewardLevel
  // marks the first as taken, and rewardGet is false for it, so the flag tells what is still to be
  // taken.
  EXPECT_THAT(Column(track, &DungeonPassRewardGetCheck::rewardArrival), ElementsAre(true, true, false));
  EXPECT_THAT(Column(track, &DungeonPassRewardGetCheck::rewardGet), ElementsAre(false, true, true));
  EXPECT_TRUE(ClientData::Instance().CheckFullVitoryBoxSlot());
  EXPECT_FALSE(ClientData::Instance().CheckFullVitoryBoxSlot()) << "the warning is given once";
}

TEST_F(CollectionModel, AWorkshopWithoutAPeriodIsNeverFull) {
  App other({.seed = 1});  // An App loads its tables only once.
  // The first edit changes one constant and leaves the rest of its sheet. The second replaces its
  // sheet, so no starter row of BaseCraft remains.
  ClientTables::Instance().LoadTablesFrom(EditedTableFiles({
      {"ConstDataValue", "constEnum,constValue\nBASECRAFT_REWARD_TICK,0"},
      {"BaseCraft", "id,type\n10400001,Craft", true},
  }));
  // A whole day has passed, which would fill a workshop with a normal period. With a period of 0
  // the check must answer no and must not divide by it.
  Load({.blockList = {{kFort, 1}}, .craftList = {{kFort, 1, 1, In(-kTicksPerDay), {0, 0, 0}, {0, 0, 0}}}});
  EXPECT_FALSE(MyCollection().CheckBaseCraftComplete());
}

TEST_F(CollectionModel, AFortShopIsRefreshedInPlace) {
  UserCollection& owned = MyCollection();
  // A reset time of now already counts as due. Goods sent without a status are sold out.
  owned.ApplyProtocol(SC_BASESHOP_INFO_ALL{
      .baseShopInfo = {{.baseId = kFort, .resetTime = In(0), .baseShop = {{.shopId = 1}, {.shopId = 2}}}}});
  const UserBaseShopDataPtr shop = owned.GetUserBaseShopData(kFort);
  const UserBaseShopGoodsDataPtr offer = shop->GetGoodsDataAt(0);
  EXPECT_TRUE(offer->IsSoldOut);
  EXPECT_TRUE(owned.CheckBaseShopRefresh());
  EXPECT_FALSE(owned.CheckBaseShopRefresh(kFort + 1));

  // The refresh holds one offer, which overwrites the first place and leaves the second alone. The
  // pointers taken earlier must see the new values, so the records are changed and not replaced.
  owned.ApplyProtocol(SC_BASESHOP_REFRESH{
      .baseId = kFort, .resetTime = In(kTicksPerHour), .baseShop = {{.shopId = 3, .status = true}}});
  EXPECT_THAT(Column(shop->ShopData, &UserBaseShopGoodsData::ShopID), ElementsAre(3, 2));
  EXPECT_FALSE(offer->IsSoldOut);
  EXPECT_FALSE(owned.CheckBaseShopRefresh());
}

}  // namespace
}  // namespace orvane::test
