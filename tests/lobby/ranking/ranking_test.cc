#include <optional>

#include "client/account/account_sprites.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "lobby/ranking/rank_dialog.h"
#include "lobby/ranking/rank_items.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kCanada = 124;

/// The ranking window by the pointer, with the lists of the real server.
class RankingTest : public test::LobbyTest {
 protected:
  struct Replies : Tracked {
    int count = 0;
  };

  RankDialogSecond& SecondPage() { return ui::Aim("RankDialog").Candidates().at(0)->Get<RankDialog>()->secondPage(); }

  /// Opens the window on a main category, counting the replies of the ranking cache from then on.
  void OpenOn(sim::Client& client, const std::string& category) {
    Tap(client, "Ranking");
    Tap(client, category);
    const auto in = client.Enter();
    RankDataManager::Instance().receiveAction.Add(&replies, [this] { ++replies.count; });
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("RankItem"); }));
  }

  /// How far a tab or a category button is faded.
  static float AlphaOf(const std::string& name) {
    const ui::Group* group = ui::Aim(name).Candidates().at(0)->Get<ui::Group>();
    return group ? group->color().a : 1;
  }

  static bool IsShown(MainCategoryType main, int32_t sub, uint32_t hero) {
    return RankDataManager::Instance().IsPreparedData(main, sub, hero);
  }

  Replies replies;
};

// Without a guild the guild's card has no place to show; its button still stands in line with the other two.
TEST_F(RankingTest, TheFirstPagesButtonsStandInOneLineWithoutAGuild) {
  sim::Client& ann = Regular();
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    {
      const auto in = ann.Enter();
      Screen::Current().size = size;
    }
    Tap(ann, "Ranking");
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RankGuild"); }));
    world.Run(1);
    ASSERT_EQ(UserData().userGuild.HasGuildRank(), 0);
    const auto foot = [](const std::string& name) {
      Node& button = *ui::Aim(name).Candidates().at(0);
      return button.ToWorld(Vec3(0, ui::Box::Of(button).rect().y, 0)).y;
    };
    // Under a pixel at either size.
    constexpr float kSlack = 2e-3f;
    EXPECT_NEAR(foot("RankGuild"), foot("RankGlobal"), kSlack);
    EXPECT_NEAR(foot("RankLocal"), foot("RankGlobal"), kSlack);
    ann.hand().Back();
    world.Run(1);
  }
}

TEST_F(RankingTest, EveryListByThePointerWithThePlayersOwnPlace) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  EXPECT_TRUE(IsShown(MainCategoryType::Global, 0, SecondPage().selectedHeroID()));
  // A newcomer is behind the residents, and the bar says where.
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows(Etc("RankUIMyRankText")); }));
  EXPECT_GT(UserData().UserRank.GlobalRank, 100);

  Tap(ann, "Sub1");
  EXPECT_FLOAT_EQ(AlphaOf("Sub1"), 0.7f);
  EXPECT_FLOAT_EQ(AlphaOf("Sub0"), 0.3f);
  EXPECT_FLOAT_EQ(AlphaOf("MainGlobal"), 1);
  EXPECT_FLOAT_EQ(AlphaOf("MainLocal"), 0.4f);
  const std::vector<uint32_t> heroes = RankDataManager::Instance().GetHeroCategories();
  // The list of the first hero comes first, behind the overlay.
  ASSERT_TRUE(world.RunUntil([&] { return IsShown(MainCategoryType::Global, 1, heroes.at(0)); }));
  const uint32_t secondHero = heroes.at(1);
  Tap(ann, "RankHero" + std::to_string(secondHero));
  ASSERT_TRUE(world.RunUntil([&] { return IsShown(MainCategoryType::Global, 1, secondHero); }));

  Tap(ann, "Sub2");
  ASSERT_TRUE(world.RunUntil([] { return IsShown(MainCategoryType::Global, 2, 0); }));
  EXPECT_FALSE(ui::Driver::Shows("RankHeroes"));

  Tap(ann, "MainLocal");
  ASSERT_TRUE(world.RunUntil([] { return IsShown(MainCategoryType::Local, 0, 0); }));
  Tap(ann, "MainGuild");
  ASSERT_TRUE(world.RunUntil([] { return IsShown(MainCategoryType::Guild, 0, 0); }));
  EXPECT_FALSE(ui::Driver::Shows("Sub1")) << "the guilds have one tab";

  // A list fetched before comes back without a request.
  const int before = replies.count;
  Tap(ann, "MainGlobal");
  world.Run(1);
  EXPECT_EQ(replies.count, before);
  EXPECT_TRUE(ui::Driver::Shows("RankItem"));
}

// The header alone over a blank would look like a list still on its way.
TEST_F(RankingTest, AHeroThatNobodyOfTheCountryPlaysSaysSoUnderItsHeader) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankLocal");
  Tap(ann, "Sub1");
  const auto in = ann.Enter();
  RankDataManager& rankings = RankDataManager::Instance();
  const auto shownList = [&](uint32_t hero) {
    world.RunUntil([&] { return IsShown(MainCategoryType::Local, 1, hero); });
    world.Run(0.2);
    return rankings.GetDataCount(MainCategoryType::Local, 1, hero);
  };
  std::optional<uint32_t> unplayed;
  for (const uint32_t hero : rankings.GetHeroCategories()) {
    Tap(ann, "RankHero" + std::to_string(hero));
    if (shownList(hero) > 0) {
      EXPECT_FALSE(ui::Driver::Shows("RankListEmpty")) << hero;
      continue;
    }
    unplayed = hero;
    break;
  }
  ASSERT_TRUE(unplayed) << "some hero has nobody of the country";
  EXPECT_TRUE(ui::Driver::Shows(Etc("RankListEmpty")));
  EXPECT_TRUE(ui::Driver::Shows("RankItemCategory")) << "under the column captions";
}

// At rest a list shows whole rows above the own place, with or without the row of heroes above it.
TEST_F(RankingTest, AListAtRestShowsNoRowCutByTheOwnPlace) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  const auto top = [](Node& node) {
    const Rect& rect = ui::Box::Of(node).rect();
    return node.ToWorld(Vec3(0, rect.y + rect.height, 0)).y;
  };
  const auto bottom = [](Node& node) { return node.ToWorld(Vec3(0, ui::Box::Of(node).rect().y, 0)).y; };
  // A hundredth of a unit of the layout: what rounding leaves.
  constexpr float kSlack = 1e-4f;
  for (const auto& [category, tab] :
       {std::pair{"MainGlobal", "Sub0"}, std::pair{"MainGlobal", "Sub1"}, std::pair{"MainGlobal", "Sub2"},
        std::pair{"MainLocal", "Sub1"}, std::pair{"MainGuild", "Sub0"}}) {
    SCOPED_TRACE(std::string(category) + " " + tab);
    Tap(ann, category);
    Tap(ann, tab);
    world.Run(1);
    Node& list = *ui::Aim("RankList").Candidates().at(0);
    const float shownTop = top(list);
    const float shownBottom = bottom(list);
    int wholeRows = 0;
    for (Node* cell : list.FindBelow<ui::ScrollView>()->content().node()->children()) {
      if (!cell->activeSelf() || bottom(*cell) >= shownTop || top(*cell) <= shownBottom) continue;
      EXPECT_LE(top(*cell), shownTop + kSlack) << cell->name;
      EXPECT_GE(bottom(*cell), shownBottom - kSlack) << cell->name << " is cut at the foot of the list";
      ++wholeRows;
    }
    EXPECT_GE(wholeRows, 3) << "the heading and two rows at the least";
  }
}

// Rows are pooled from list to list: one that drew a player's league must show a hero's or a guild's row just as a new
// row shows it, with no league level left over from before.
TEST_F(RankingTest, APooledRowShowsThePicturesOfANewOne) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  const auto pictures = [](const Node& row) {
    std::vector<Sprite> shown;
    for (const ui::Image* image : row.FindAllBelow<ui::Image>()) shown.push_back(image->sprite());
    return shown;
  };
  for (const auto& [category, tab] : {std::pair{"MainGlobal", "Sub1"}, std::pair{"MainGuild", "Sub0"}}) {
    SCOPED_TRACE(std::string(category) + " " + tab);
    Tap(ann, category);
    Tap(ann, tab);
    world.Run(1);
    const RankDialogSecond& page = SecondPage();
    ui::RecyclingList& list = *ui::Aim("RankList").Candidates().at(0)->Get<ui::RecyclingList>();
    int compared = 0;
    for (int index = 1; index < list.count(); ++index) {
      const Node* pooled = list.CellAt(index);
      if (!pooled) continue;
      auto* fresh = Instantiate<RankItem>(FindTemplate(RankItem::kPath), list.content().node());
      fresh->SetCategory(page.mainCategory(), page.subCategory(), page.selectedHeroID());
      fresh->SetItem(index);
      EXPECT_EQ(pictures(*pooled), pictures(*fresh->node())) << "row " << index;
      fresh->node()->Destroy();
      ++compared;
    }
    EXPECT_GE(compared, 2);
  }
}

TEST_F(RankingTest, ChoicesInOneFrameMakeOneRequest) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  const int before = replies.count;
  RankDialogSecond& page = SecondPage();
  page.SelectMainCategory(MainCategoryType::Local);
  page.SelectSubCategory(1);
  page.SelectHeroCategory(RankDataManager::Instance().GetHeroCategories().at(2));
  world.Run(2);
  EXPECT_EQ(replies.count, before + 1);
}

TEST_F(RankingTest, TheOwnPlaceMakesWayWhileTheListIsTouched) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  world.Run(1);
  auto* bar = ui::Aim("MyRank").Candidates().at(0)->Get<RankItemMyRank>();
  ASSERT_FLOAT_EQ(bar->y(), 0);
  SecondPage().OnScrollPointerUpDown(false);
  world.Run(0.5);
  EXPECT_FLOAT_EQ(bar->y(), RankItemMyRank::kHiddenY);
  SecondPage().OnScrollPointerUpDown(true);
  world.Run(0.5);
  EXPECT_FLOAT_EQ(bar->y(), RankItemMyRank::kHiddenY) << "it waits a second";
  world.Run(1.5);
  EXPECT_FLOAT_EQ(bar->y(), 0);
}

TEST_F(RankingTest, TheBackKeyClosesTheWindowFromEitherPage) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  world.Run(1);
  ann.hand().Back();
  world.Run(1);
  EXPECT_FALSE(ui::Driver::Shows("RankDialog"));
  EXPECT_TRUE(ui::Driver::Shows(Etc("UiRankDescMyRank", UserData().UserRank.LocalRank)));
}

// The own row of the list wears the own colour, as the bar under it does. The caption names the country by its code,
// that of the table's stand-in for a country it does not list too.
TEST_F(RankingTest, TheCountryListMarksTheOwnRowAndNamesTheCountryByItsCode) {
  sim::Client& ann = Regular();
  {
    const auto in = ann.Enter();
    ASSERT_EQ(MyAccount().playerCountry, 0U);
  }
  OpenOn(ann, "RankLocal");
  const auto in = ann.Enter();
  world.Run(1);
  EXPECT_TRUE(ui::Driver::Shows(Etc("ButtonNameRankLocal") + "(" + GetCountryCode(0) + ")"));
  const auto own = [](const RankItem& row) {
    const ui::Image* plate = row.node()->children().front()->Get<ui::Image>();
    return plate && plate->panel && plate->panel->fill == theme::kOwnWell.fill;
  };
  int owned = 0;
  for (const RankItem* row : ui::Aim("RankList").Candidates().at(0)->FindAllBelow<RankItem>()) {
    if (row->active() && own(*row)) ++owned;
  }
  EXPECT_EQ(owned, 1);

  MyAccount().playerCountry = kCanada;
  Tap(ann, "RankDialog/Close");
  Tap(ann, "Ranking");
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows(Etc("ButtonNameRankLocal") + "(CA)"); }));
}

TEST_F(RankingTest, ARowAndItsPictureOpenThePlayersProfile) {
  sim::Client& ann = Regular();
  OpenOn(ann, "RankGlobal");
  const auto in = ann.Enter();
  for (const std::string target : {"RankItem/RankProfile", "RankItem"}) {
    SCOPED_TRACE(target);
    Tap(ann, target);
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ProfileDialog"); }));
    Tap(ann, "ProfileDialog/Close");
    ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("ProfileDialog"); }, 5));
  }
}

}  // namespace
}  // namespace orvane::lobby
