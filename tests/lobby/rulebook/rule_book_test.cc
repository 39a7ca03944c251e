#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/net/network_manager.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "lobby/rulebook/rule_book_panels.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/rulebook/rule_book_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "match/avatar/game_player.h"
#include "match/view/game_player_motion.h"

namespace orvane::lobby {
namespace {

using TabType = tables::RulebookTable::TabType;
using match::MotionType;

constexpr int32_t kBattleTab = 1, kLastTab = 7;
constexpr int32_t kBattleReward = 300;
constexpr uint32_t kBattleChapter = 1002;

/// Reads the rule book from the lobby with the pointer alone, claiming a chapter's reward on the way.
class RuleBookTest : public test::LobbyTest {
 protected:
  static RuleBookScene& book() {
    return dynamic_cast<RuleBookScene&>(*OrvaneSceneManager::Instance().GetScene(SceneType::RuleBook));
  }
  static std::pair<int32_t, int32_t> At() { return {book().curTabIndex(), book().curStepIndex()}; }
  static bool IsLit(const Node& piece) { return piece.layer == kRuleBookTerrainLayer; }

  /// Taps and waits out the pause after a page.
  void Press(sim::Client& client, const std::string& name) {
    Tap(client, name);
    world.Run(RuleBookUI::kStepCoolSeconds + 0.1);
  }

  /// Opens the book and waits out the pause after its first page.
  void Open(sim::Client& client) {
    Tap(client, "RuleBook");
    AwaitScene(SceneType::RuleBook);
    world.Run(RuleBookUI::kStepCoolSeconds + 0.1);
  }
};

// The hint stands beside the page panel over the next arrow, in English and in a language with a long hint.
TEST_F(RuleBookTest, TheTouchHintKeepsClearOfThePagePanelAndTheArrow) {
  const auto onScreen = [](const std::string& name) {
    const std::vector<Node*> found = ui::Aim(name).Candidates();
    if (found.empty()) throw std::runtime_error("Nothing shows " + name);
    const ui::Box& box = *found.front()->Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(*found.front(), box.rect().min()),
                             ui::LocalToScreen(*found.front(), box.rect().max()));
  };
  sim::Client& ann = Regular();
  for (const tables::DeviceLanguage language : {tables::DeviceLanguage::English, tables::DeviceLanguage::German}) {
    SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(language));
    bool changed = false;
    {
      const auto in = ann.Enter();
      if (ClientData::Instance().currentLanguage() == language) changed = true;
      if (!changed) ClientData::Instance().ChangeLanguage(language, {kNoOwner, [&] { changed = true; }});
    }
    ASSERT_TRUE(world.RunUntil([&] { return changed; }));
    Open(ann);
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("TouchHint"); }, 5));
    const Rect hint = onScreen("TouchHint"), arrow = onScreen("NextPage");
    EXPECT_FALSE(hint.Overlaps(onScreen("PagePanel")));
    EXPECT_FALSE(hint.Overlaps(arrow));
    EXPECT_LE(hint.max().x, arrow.max().x + 1);
    const Rect text = onScreen(Etc("RuleBookTouchHint"));
    EXPECT_EQ(text.Intersection(hint), text) << "the hint's text stays in its column";
    Tap(ann, "Exit");
    AwaitScene(SceneType::Lobby);
  }
}

// The book is put up in a frame, so it opens at the tap and gives the lobby back as quickly: no curtain holds either.
TEST_F(RuleBookTest, OpensAtTheTapAndGivesTheLobbyBackAsQuickly) {
  constexpr double kAtOnceSeconds = 0.5;
  sim::Client& ann = Regular();
  const auto in = ann.Enter();
  Tap(ann, "RuleBook");
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("NextPage"); }, kAtOnceSeconds));
  AwaitScene(SceneType::RuleBook);
  Tap(ann, "Exit");
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RuleBook"); }, kAtOnceSeconds));
}

TEST_F(RuleBookTest, EveryPageOfEveryChapterByThePointerAndBackToTheLobby) {
  sim::Client& ann = Regular();
  Open(ann);
  const auto in = ann.Enter();
  ASSERT_EQ(At(), std::pair(0, 0));
  ASSERT_EQ(book().categoryDatas().size(), 8u);

  // Forward through all of it, each chapter's panel and camera following.
  for (int32_t tab = 0; tab <= kLastTab; ++tab) {
    const RuleBookCategoryData& chapter = book().categoryDatas()[tab];
    for (int32_t page = 0; page < chapter.pageCount(); ++page) {
      SCOPED_TRACE(testing::Message() << "chapter " << tab << " page " << page);
      ASSERT_EQ(At(), std::pair(tab, page));
      EXPECT_EQ(book().currentCategory()->tabType(), chapter.tabType);
      EXPECT_TRUE(book().ruleBookUI()->currentCategoryUI()->active());
      world.Run(1.5);
      if (tab != kLastTab || page + 1 < chapter.pageCount()) Press(ann, "NextPage");
    }
  }
  Press(ann, "NextPage");
  EXPECT_EQ(At(), std::pair(kLastTab, 2)) << "nothing lies past the last page";

  // The current tab's own button starts it again, except on the last one; back from a first page is the last before.
  Press(ann, "TabTabEventMode");
  EXPECT_EQ(At(), std::pair(kLastTab, 2));
  Press(ann, "TabTabHero");
  Press(ann, "PreviousPage");
  EXPECT_EQ(At(), std::pair(kBattleTab, 5));
  Press(ann, "TabTabBattle");
  EXPECT_EQ(At(), std::pair(kBattleTab, 0));

  // Two taps within the pause advance one page.
  Tap(ann, "NextPage");
  ann.hand().Tap("NextPage");
  world.Run(1);
  EXPECT_EQ(At(), std::pair(kBattleTab, 1));
  Press(ann, "TabTabBattle");
  Press(ann, "TabTabHero");
  Press(ann, "TabTabBattle");
  ASSERT_EQ(At(), std::pair(kBattleTab, 0));

  // The battle chapter's reward, claimed once and then gone.
  const int64_t gold = UserData().moneyData.gold;
  ASSERT_TRUE(ui::Driver::CanTap("ClaimReward"));
  Tap(ann, "ClaimReward");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + kBattleReward; }));
  world.Run(1.5);
  EXPECT_FALSE(ui::Driver::Shows("ClaimReward"));
  EXPECT_FALSE(book().categoryDatas()[kBattleTab].isShowReward);
  const auto again = Ask<protocol::SC_READ_RULEBOOK>(
      [](auto& outcome) { GameServer().RequestReadRuleBook({kBattleChapter}, outcome); });
  EXPECT_FALSE(again.ok()) << "the server pays a chapter once";
  PressOk(ann);
  Press(ann, "TabTabHero");
  Press(ann, "TabTabBattle");
  EXPECT_FALSE(ui::Driver::Shows("ClaimReward")) << "taken";
  EXPECT_EQ(UserData().moneyData.gold, gold + kBattleReward);

  Press(ann, "Exit");
  AwaitScene(SceneType::Lobby);
}

TEST_F(RuleBookTest, TheBattleIsStagedPageByPageAndStopsWhenPagedAway) {
  sim::Client& ann = Regular();
  Open(ann);
  const auto in = ann.Enter();
  Press(ann, "TabTabBattle");
  const auto& battle = *book().FindCategory<RuleBookCategoryBattle>();
  Node& map = *book().node()->FindChild("RuleBookMap");
  const auto blockOf = [&](RuleBookGameBlock::GameBlockState state) -> Node& {
    for (RuleBookGameBlock* block : map.FindAllBelow<RuleBookGameBlock>()) {
      if (block->gameBlockState == state) return *block->node();
    }
    throw std::runtime_error("no such block");
  };
  const auto heroes = book().node()->FindAllBelow<match::GamePlayer>();
  ASSERT_EQ(heroes.size(), 2u);
  match::GamePlayer* mine = nullptr;
  match::GamePlayer* enemy = nullptr;
  for (match::GamePlayer* hero : heroes) {
    (Length(hero->node()->position() - blockOf(RuleBookGameBlock::GameBlockState::EnemyPlayerBase).position()) < 0.01f
         ? enemy
         : mine) = hero;
  }
  ASSERT_TRUE(mine && enemy);

  EXPECT_TRUE(IsLit(*mine->node()));
  EXPECT_TRUE(IsLit(blockOf(RuleBookGameBlock::GameBlockState::MyPlayerBase)));
  EXPECT_FALSE(IsLit(*enemy->node()));

  // The fight: a jump down next to the enemy, a blow, a fall and a win.
  for (int page = 1; page <= 4; ++page) Press(ann, "NextPage");
  ASSERT_EQ(At(), std::pair(kBattleTab, 4));
  EXPECT_TRUE(battle.isPlayingAnimation());
  EXPECT_LT(Length(mine->node()->position() - blockOf(RuleBookGameBlock::GameBlockState::MyPlayerJumpDown).position()),
            0.01f);
  EXPECT_TRUE(world.RunUntil([&] { return enemy->playerMotion->currentMotionType() == MotionType::Die; }, 10));
  EXPECT_TRUE(world.RunUntil([&] { return mine->playerMotion->currentMotionType() == MotionType::Win; }, 10));

  // Back to page 3 during the jump, quicker than a hand can: the blow never comes.
  Press(ann, "PreviousPage");
  book().NextStep(false);
  world.Step();
  ASSERT_EQ(mine->playerMotion->currentMotionType(), MotionType::Jump);
  book().PreviousStep();
  world.Run(5);
  EXPECT_FALSE(battle.isPlayingAnimation());
  EXPECT_NE(mine->playerMotion->currentMotionType(), MotionType::Attack);

  // Leaving the chapter hides the board and puts out the spotlight before the hero is lit on the stand.
  Press(ann, "TabTabHero");
  EXPECT_FALSE(map.active());
  EXPECT_FALSE(IsLit(*enemy->node()));
  EXPECT_TRUE(IsLit(*mine->node())) << "the hero chapter's own model";
  EXPECT_EQ(mine->playerMotion->currentMotionType(), MotionType::Escape);
  EXPECT_EQ(book().ruleBookCamera()->node()->position(),
            book().node()->FindChild("HeroBaseCameraPosition")->position());
}

}  // namespace
}  // namespace orvane::lobby
