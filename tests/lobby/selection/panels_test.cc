/*
 * Builds single parts of the hero selection on the bare default panel, without a scene or a
 * server, and feeds them from the account data. One test moves a hero pass quest through its steps
 * and reads the badge; the other turns the skin carousel and compares the skin it shows with the
 * one that Commit saves.
 */
#include "client/assets/client_tables.h"
#include "client/support/account_fixture.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "lobby/selection/quest_badge.h"
#include "lobby/selection/select_character_ui.h"
#include "tables/match/character_skin_table.h"

namespace orvane::test {
namespace {

/// For what the starter content has no rows of: passes, and a second skin.
class SelectionPanelsTest : public AccountTest {
 protected:
  SelectionPanelsTest() {
    protocol::SC_UNIT_LIST units;
    units.chrList = {{.itemId = kVampire, .grade = 1, .skinId = kVampireSkin}};
    Load(units);
  }

  // Builds a T on a new node under the default panel and returns it; the panel's node tree keeps
  // it alive.
  template <class T>
  static T& Put(auto... args) {
    return *Node::Create("Part", UIRoot::DefaultPanel(), [&](Node& root) {
              ui::BuildAs<T>(root, args...);
            })->template Get<T>();
  }
};

TEST_F(SelectionPanelsTest, TheHeroPassBadgeSurvivesAStepOutsideThePass) {
  auto& badge = Put<lobby::QuestBadge>("🎟️", LobbySceneOpenType::HeroPass);
  for (const uint32_t questId : {8, 9}) {
    protocol::QUEST_INFO info;
    info.questId = questId;
    UserData().questListData.heroPassQuests.emplace_back(std::make_shared<UserHeroPassQuest>())->ApplyProtocol(info);
  }
  UserHeroPassQuest& whole = *UserData().questListData.FindHeroPassQuest(9);

  // The badge stays lit at each step, even below the first or far beyond the last; from step 1 on
  // it names the final reward.
  for (const auto& [step, isFinal] : {std::pair(-3, false), {0, false}, {1, true}, {99, true}}) {
    whole.GoalStatus = step;
    badge.ShowHeroPass(kVampire);
    EXPECT_TRUE(badge.active()) << step;
    EXPECT_EQ(ui::Driver::Shows(Etc("HeroPassFinalRewardTitle")), isFinal) << step;
  }
  // Only taking the reward puts the badge out.
  whole.IsRewarded = true;
  badge.ShowHeroPass(kVampire);
  EXPECT_FALSE(badge.active());
}

TEST_F(SelectionPanelsTest, TheCarouselChoosesOnlyASkinThatIsOwned) {
  ClientTables::Instance().data().characterSkinTable().AddSkinViewSet(kHiddenSkin);
  auto& panel = Put<lobby::SelectCharacterUi>();
  uint32_t shown = 0;
  panel.onSelectCharacter.Add(kNoOwner, [&](const tables::CharacterSkin& skin) { shown = skin.skinid; });
  panel.InitSelectCharacter(kVampireSkin);
  player.Tap("Hero10100001");

  // The same tap runs twice. Without the skin, the carousel shows it but Commit keeps the
  // vampire's own; once it has come by mail, Commit saves it.
  for (const bool isOwned : {false, true}) {
    if (isOwned) MyCollection().ApplyMailedSkin(kHiddenSkin);
    // The carousel brings its far items round to the other side at its first frame.
    app.Step();
    player.Tap("Skin10509001");
    // Gives the carousel time to turn to the tapped skin.
    for (int frame = 0; frame < 60; ++frame) app.Step();
    EXPECT_EQ(shown, kHiddenSkin);
    panel.Commit();
    EXPECT_EQ(ClientData::Instance().saveSkinID, isOwned ? kHiddenSkin : kVampireSkin);
  }
}

}  // namespace
}  // namespace orvane::test
