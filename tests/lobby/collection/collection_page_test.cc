/*
 * Drives the lobby's collection page and its popups as a player would, tapping nodes by name on a
 * simulated client and waiting on the world's clock for what should appear. Account states that a
 * test needs are made by applying protocol records to the client's own data before the page or
 * popup is opened, as both read it from there. The tests that use the list go through
 * OpenCollection first, while others open the hero popup directly. Work done straight on
 * ann.hand() stands inside a scope of ann.Enter().
 */
#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "engine/platform/preferences.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/collection/collection_character_popup.h"
#include "lobby/collection/collection_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "protocol/records/collection.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kMorwen = 10100001;

// The client is started by the initializer of ann, so it is already there when a test body begins.
// The static helpers look up the page or dialog anew at each call, and no pointer to one is kept
// in the fixture.
class CollectionPageTest : public test::LobbyTest {
 protected:
  static CollectionUi& Page() { return *Lobby::Current()->lobbyUi().Collection; }
  template <class T>
  static T* Open() {
    // Null while no such dialog is open, so the same call serves to wait for a popup to come and
    // to go.
    return UIRoot::DialogPanel()->FindBelow<T>();
  }
  static std::string HeroCell(uint32_t id) { return "Hero" + std::to_string(id); }
  /// The hero that the list shows first.
  static uint32_t FirstHero() { return MyCollection().charCollection.front()->id; }

  // Scrolls only if the cell cannot be tapped where the list stands now, since a hero further down
  // the list is out of reach until it is brought into view.
  void TapHero(uint32_t id) {
    const auto in = ann.Enter();
    if (!ui::Driver::CanTap(HeroCell(id))) ann.hand().ScrollTo("CollectionList", HeroCell(id));
    Tap(ann, HeroCell(id));
  }

  // A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well. Waiting for the guide text makes sure that the page is up before its
  // cells are used.
  void OpenCollection() {
    Tap(ann, "CollectionTab");
    ASSERT_TRUE(Sees(Etc("CollectionLabelTextHeroUiGuideText"), 5));
  }

  sim::Client& ann = Regular();
};

TEST_F(CollectionPageTest, EachTabListsItsKindAndEachSortStepsOnAndIsRemembered) {
  ASSERT_NO_FATAL_FAILURE(OpenCollection());
  const int32_t heroes = Count(Tables().characterInfoTable().characterInfoView);
  EXPECT_EQ(Page().currentTab(), CollectionUi::TabType::Character);
  // The list is filled up to whole rows of five, and one more row follows if the last was already
  // full: 12 heroes give 15 entries, and so do 10.
  EXPECT_EQ(Page().node()->FindBelow<ui::RecyclingList>()->count(), heroes / 5 * 5 + 5) << "a full last row";

  // The hero orders are grade, attack, health and name, and each tap moves to the next and stores it.
  const char* kHeroOrders[] = {"MainMenuSortUiTextAP", "MainMenuSortUiTextHP", "MainMenuSortUiTextDefultText",
                               "MainMenuSortUiTextGrade"};
  // The page starts on the grade order, stored as 0, so the first tap leads to attack and stores
  // 1. The fourth wraps round to grade and stores 0 again.
  for (int32_t step = 0; step < 4; ++step) {
    Tap(ann, "CollectionSort");
    EXPECT_TRUE(Sees(Etc(kHeroOrders[step]), 2)) << step;
    EXPECT_EQ(Prefs().GetInt("CharSort"), (step + 1) % 4) << step;
  }

  // The other tabs, chosen on the status bar; only the card tab offers the decks and the crafting.
  struct Case {
    const char* tabKey;
    CollectionUi::TabType tab;
    const char* guideKey;
    bool deckButton;
  };
  const Case kCases[] = {
      {"MainMenuCollectionBase", CollectionUi::TabType::Base, "CollectionLabelTextBaseUiGuideText", false},
      {"MainMenuCollectionCard", CollectionUi::TabType::Card, "CollectionLabelTextCardUiGuideText", true},
      {"MainMenuCollectionHero", CollectionUi::TabType::Character, "CollectionLabelTextHeroUiGuideText", false},
  };
  // The page starts on the heroes, so each of the three taps is a real change. Ending on the
  // heroes again also shows that the deck button goes away after the card tab.
  for (const Case& c : kCases) {
    Tap(ann, Etc(c.tabKey));
    ASSERT_TRUE(Sees(Etc(c.guideKey), 2)) << c.tabKey;
    EXPECT_EQ(Page().currentTab(), c.tab);
    EXPECT_EQ(ui::Driver::CanTap("DeckSetting"), c.deckButton) << c.tabKey;
  }
  Tap(ann, Etc("MainMenuCollectionCard"));
  ASSERT_TRUE(Sees(Etc("CollectionLabelTextCardUiGuideText"), 2));
  Tap(ann, "CollectionSort");
  EXPECT_TRUE(Sees(Etc("CardSortUiTextCostDown"), 2));
  // The cards keep their order under a key of their own, so the four taps on the hero order have
  // not moved it, and one tap takes it from 0 to 1.
  EXPECT_EQ(Prefs().GetInt("CardSort"), 1);
}

TEST_F(CollectionPageTest, AHeroCellOpensItsPopupWithItsFourTabsAndACardCellItsDetail) {
  ASSERT_NO_FATAL_FAILURE(OpenCollection());
  TapHero(kMorwen);
  ASSERT_TRUE(world.RunUntil([] { return Open<CollectionCharacterPopup>() != nullptr; }, 2));
  const tables::CharacterInfo& morwen = *Tables().characterInfoTable().FindPlayerCharacterInfo(kMorwen);
  EXPECT_TRUE(Sees(HeroText(morwen.nameAlias), 2));
  // The loop proves that each tab can be tapped. The grade tab comes last, and the next check
  // reads what that one leaves on show.
  for (const char* tab : {"CollectionTabEquipment", "CollectionTabSkin", "CollectionTabStory", "CollectionTabGrade"}) {
    Tap(ann, tab);
  }
  // Either is accepted: the hero's story text, or the button that raises the grade.
  EXPECT_TRUE(Sees(HeroText(morwen.loreAlias), 1) || ui::Driver::Shows("GradeUp"));
  Tap(ann, "CollectionCharacterPopup/Close");
  // Wait for the popup to go before using the status bar of the page beneath it.
  ASSERT_TRUE(world.RunUntil([] { return Open<CollectionCharacterPopup>() == nullptr; }, 2));

  Tap(ann, Etc("MainMenuCollectionCard"));
  const uint32_t firstCard = MyCollection().cardCollection.front()->id;
  Tap(ann, "Card" + std::to_string(firstCard));
  ASSERT_TRUE(world.RunUntil([] { return Open<CollectionCardPopup>() != nullptr; }, 2));
  const tables::ActionCardData& card = *Tables().actionCardDataTable().FindCard(firstCard);
  EXPECT_TRUE(Sees(Etc(card.cardInfoAlias), 1));
  EXPECT_FALSE(ui::Driver::CanTap("Equip")) << "outside a deck nothing goes in";
}

TEST_F(CollectionPageTest, OwnedHeroesAndFortsWriteTheirGradeOnALozengeAndLockedOnesShowNone) {
  ASSERT_NO_FATAL_FAILURE(OpenCollection());
  // Grade 0 marks a hero that the player does not have yet. The test needs one such hero, and the
  // assertion stops it before a null is followed.
  const auto locked = FirstOrDefault(MyCollection().charCollection, [](const auto& hero) { return hero->grade == 0; });
  ASSERT_TRUE(locked);
  // The locked hero comes last so that its cell is in view when the missing lozenge is checked; a
  // cell out of view could lack one for another reason.
  for (const uint32_t id : {FirstHero(), locked->id}) {
    const auto in = ann.Enter();
    ann.hand().ScrollTo("CollectionList", HeroCell(id));
  }
  EXPECT_TRUE(ui::Driver::Shows(HeroCell(FirstHero()) + "/Grade"));
  EXPECT_FALSE(ui::Driver::Shows(HeroCell(locked->id) + "/Grade"));
  TapHero(FirstHero());
  ASSERT_TRUE(world.RunUntil([] { return Open<CollectionCharacterPopup>() != nullptr; }, 2));
  EXPECT_TRUE(ui::Driver::Shows("CollectionCharacterPopup/Grade"));
  Tap(ann, "CollectionCharacterPopup/Close");
  ASSERT_TRUE(world.RunUntil([] { return Open<CollectionCharacterPopup>() == nullptr; }, 2));

  Tap(ann, Etc("MainMenuCollectionBase"));
  ASSERT_TRUE(Sees(Etc("CollectionLabelTextBaseUiGuideText"), 2));
  const auto fort = FirstOrDefault(MyCollection().baseCollection, [](const auto& each) { return each->grade > 0; });
  ASSERT_TRUE(fort);
  const std::string fortCell = "CollectionBaseItem" + std::to_string(fort->id);
  {
    const auto in = ann.Enter();
    ann.hand().ScrollTo("CollectionList", fortCell);
  }
  EXPECT_TRUE(ui::Driver::Shows(fortCell + "/Grade"));
}

// A gain whose skill has no picture leaves its entry empty; the equipment that the grade opens is told after every
// gain, not over one of them.
TEST_F(CollectionPageTest, AGradeThatOpensTheEquipmentTellsItBesideEveryGain) {
  // The rows are changed in place and before the popup opens, because the popup takes its gains
  // from these same tables.
  auto& morwen = const_cast<tables::CharacterInfo&>(*Tables().characterInfoTable().FindPlayerCharacterInfo(kMorwen));
  morwen.equipLimitLevel = 1;
  // The array counts from 0, so this empties the third skill.
  morwen.skillData[2] = nullptr;
  auto& first = const_cast<tables::CharacterUpgrade&>(*Tables().characterInfoTable().FindUpgradeCost(kMorwen, 1));
  // The only figure that the test looks for: a gain of 5 health appears as "+5".
  first.addHp = 5;
  first.enableSkillSlot = 3;
  first.activeSkillSlot = 2;
  // At grade 0 the next step is grade 1, the upgrade row edited above and also the limit set for
  // the equipment, so one popup has every kind of gain to tell.
  MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = kMorwen, .grade = 0, .piece = 0}});

  CollectionCharacterPopup::DoModal(kMorwen);
  ASSERT_TRUE(Sees("+5", 2));
  EXPECT_TRUE(ui::Driver::Shows(Etc("CollectionLabelTextSkillUp")));
  EXPECT_TRUE(ui::Driver::Shows(Etc("CollectionLabelTextEquipUnlock")));
}

// A skill's description gives its values at every level, as "50/75/100", and names the card that it deals, in place
// of the tags that the text holds.
TEST_F(CollectionPageTest, AHerosSkillsReadTheirValuesAtEveryLevelAndNameTheirCards) {
  constexpr uint32_t kAerin = 10100006, kGust = 30301120;
  const Node& popup = *CollectionCharacterPopup::DoModal(kAerin)->node();
  // The condition never holds, so this simply runs the full half second and lets the popup settle
  // before its labels are read.
  world.RunUntil([] { return false; }, 0.5);
  // Joins all the labels below a skill, so the checks do not depend on which of them holds the
  // text. The space keeps the end of one label from running into the next.
  const auto textOf = [&](const char* skill) {
    std::string text;
    for (const ui::Label* label : popup.FindDescendant(skill)->FindAllBelow<ui::Label>()) text += label->text() + " ";
    return text;
  };
  EXPECT_THAT(textOf("Skill1"), testing::HasSubstr("50/75/100"));
  const std::string second = textOf("Skill2");
  // The card's name is looked up, not written out, so the check follows the table and the language
  // in use.
  EXPECT_THAT(second, testing::HasSubstr(Etc(Tables().actionCardDataTable().FindCard(kGust)->nameAlias)));
  EXPECT_THAT(second, testing::Not(testing::HasSubstr("<card=")));
}

// On a 16:9 screen the popup is as tall as a dialog may be: the third skill and, with the whole set at its limit, the
// limit-break button below the third piece of equipment still lie inside its frame.
TEST_F(CollectionPageTest, TheHeroPopupKeepsItsSkillsAndTheLimitBreakInsideItsFrame) {
  constexpr uint32_t kFirstPiece = 10600001;
  // Covers 10600001 to 10600003, the hero's three pieces, each at grade 5 of 5. With one of them
  // short of its limit, the limit break would not be on offer.
  for (uint32_t piece = kFirstPiece; piece < kFirstPiece + 3; ++piece)
    MyCollection().ApplyProtocol(
        protocol::EQUIP_INFO{.itemId = piece, .grade = 5, .maxGrade = 5, .piece = 0, .equipId = kMorwen});
  ASSERT_TRUE(MyCollection().CanEquipTranscendense(kMorwen));
  // Both corners are taken to screen coordinates, since boxes under different parents cannot be
  // compared in their own.
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  // Touching the edge counts as inside.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
  };

  const Node& popup = *CollectionCharacterPopup::DoModal(kMorwen)->node();
  world.RunUntil([] { return false; }, 0.5);
  const Rect frame = onScreen(*popup.FindDescendant("Frame"));
  // Measured before the tap below, which turns the popup from the skills to the equipment.
  EXPECT_TRUE(inside(onScreen(*popup.FindDescendant("Skill3")), frame));
  Tap(ann, "CollectionTabEquipment");
  world.RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(ui::Driver::CanTap("LimitBreak"));
  EXPECT_TRUE(inside(onScreen(*popup.FindDescendant("LimitBreak")), frame));
  EXPECT_TRUE(inside(onScreen(*popup.FindDescendant("Equip3")), frame));
}

// A fort at its top grade offers its boost with a pale flame, burns while boosted and turns pale again when the boost
// runs out, without the list being drawn again; an upgrade on sale wears the sale tag in place of its hint.
TEST_F(CollectionPageTest, AFortCellShowsItsBoostUntilItEndsAndTheSaleOfItsUpgrade) {
  const uint32_t kCamp = 10400001, kCrypt = 10400002, kCampBoost = 60130001;
  const tables::BaseInfo& camp = *Tables().baseInfoTable().FindBaseInfo(kCamp);
  // The top grade is read from the table, so the camp stays at its limit whatever number of grades
  // the table gives it.
  MyCollection().ApplyProtocol(
      protocol::SC_UNIT_INFO{{.itemId = kCamp, .grade = static_cast<uint8_t>(camp.maxLevel), .piece = 0}});
  // Grade 1 keeps the crypt below its top grade, which the check for a missing boost relies on.
  MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = kCrypt, .grade = 1, .piece = 999}});
  // The five seconds start here, not when the cell appears. Opening the page, changing the tab and
  // scrolling all have to fit into them, or the flame is already pale at the first check.
  UserData().userEvent.ApplyProtocol(std::vector<protocol::BUFF_INFO>{
      {.buffId = kCampBoost, .startTime = ServerNow(), .endTime = ServerNow() + 5 * kTicksPerSecond}});
  // The sale names the crypt alone and lasts a day, so it outlives the test and must leave the
  // camp without a tag.
  UserData().UserEventDiscount.ApplyProtocol({{.discountType = protocol::EventDiscountType::UnitUpgrade,
                                               .endTime = ServerNow() + TimeSpan::FromDays(1).ticks,
                                               .itemId = kCrypt,
                                               .discounts = {50}}},
                                             false);
  ASSERT_NO_FATAL_FAILURE(OpenCollection());
  Tap(ann, Etc("MainMenuCollectionBase"));
  ASSERT_TRUE(Sees(Etc("CollectionLabelTextBaseUiGuideText"), 2));
  const std::string campCell = "CollectionBaseItem" + std::to_string(kCamp);
  const std::string cryptCell = "CollectionBaseItem" + std::to_string(kCrypt);
  {
    const auto in = ann.Enter();
    for (const std::string& cell : {campCell, cryptCell}) ann.hand().ScrollTo("CollectionList", cell);
  }
  EXPECT_TRUE(ui::Driver::Shows(cryptCell + "/FortSale"));
  EXPECT_FALSE(ui::Driver::Shows(campCell + "/FortSale"));
  EXPECT_FALSE(ui::Driver::Shows(cryptCell + "/FortBoost")) << "below its top grade";
  {
    const auto in = ann.Enter();
    // The loop above ended on the crypt, so the camp is brought back into view before its flame is
    // read.
    ann.hand().ScrollTo("CollectionList", campCell);
  }
  EXPECT_TRUE(ui::Driver::Shows(campCell + "/FortBoostOn"));
  EXPECT_FALSE(ui::Driver::Shows(campCell + "/FortBoostOff"));
  // Longer than the whole boost, so it has run out however much of it the steps before used up.
  // Nothing is tapped or scrolled in between: the cell has to notice the end by itself.
  world.Run(7);
  EXPECT_FALSE(ui::Driver::Shows(campCell + "/FortBoostOn"));
  EXPECT_TRUE(ui::Driver::Shows(campCell + "/FortBoostOff"));
}

// The overlay of a tap comes down after its tenth of a second even when the cell has gone away meanwhile; only the
// popup that it would have opened stays shut.
TEST_F(CollectionPageTest, ACellThatGoesAwayUnderItsTapLeavesTheInputFree) {
  ASSERT_NO_FATAL_FAILURE(OpenCollection());
  // Held to the end of the test, because the calls below go straight to the client's objects and
  // not through the fixture's Tap.
  const auto in = ann.Enter();
  ann.hand().Tap(HeroCell(FirstHero()));
  ASSERT_TRUE(Loading::Instance().isShown());
  // Called directly while the overlay is still up, with no time run since the tap. The hero cells
  // give way to cards before the tap has done its work.
  Page().OnSelectTab(CollectionUi::TabType::Card, true, true);
  // Five times the tenth of a second, so an overlay still up after this would have stayed for
  // good.
  world.Run(0.5);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_TRUE(UIRoot::IsEventSystemEnable());
  EXPECT_EQ(Open<CollectionCharacterPopup>(), nullptr);
}

}  // namespace
}  // namespace orvane::lobby
