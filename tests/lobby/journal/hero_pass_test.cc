#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/texts.h"
#include "engine/animation/particles.h"
#include "engine/ui/label.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kVampireSkin = 10500001;
constexpr uint32_t kNightHunt = 70070101;  // The Vampire's first step: 200 gold, or 20 gems with the premium pass.
constexpr uint32_t kBloodMoon = 70070102;
constexpr uint32_t kVampirePass = 70070199;

std::string HeroPassStepTitle(uint32_t questId) {
  return QuestText(Tables().questinfoTable().FindQuestInfo(questId)->title);
}

/// A hero's pass, reached as the hero selection's badge reaches it: a return to the lobby that opens the list of
/// heroes and, over it, the pass of the hero last picked.
class HeroPassTest : public test::LobbyTest {
 protected:
  void OpenVampirePass(sim::Client& client) {
    {
      const auto in = client.Enter();
      ClientData::Instance().saveSkinID = kVampireSkin;
      OrvaneSceneManager::Instance().ChangeScene(
          SceneType::Lobby, std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::HeroPass));
    }
    ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<HeroPassDialog>() != nullptr; }));
    ASSERT_TRUE(DialogManager::Instance().GetDialog<HeroPassSelectDialog>()) << "the list lies under it";
    ASSERT_TRUE(Sees(Etc("HeroPassTitle")));
  }
  static UserHeroPassQuestPtr Step(uint32_t questId) { return UserData().questListData.FindHeroPassQuest(questId); }
};

TEST_F(HeroPassTest, AStepIsSkippedForGemsThenItsCommonRewardTakenAndThePremiumOneOffered) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenVampirePass(ann));
  ASSERT_TRUE(Sees(HeroPassStepTitle(kNightHunt))) << "the first step is chosen";
  EXPECT_FALSE(ui::Driver::Shows("StepReward")) << "nothing to claim yet";

  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, "HeroPassSkip");
  ASSERT_TRUE(world.RunUntil([] { return Step(kNightHunt) && Step(kNightHunt)->IsComplete(); }));
  EXPECT_EQ(UserData().moneyData.gems, gems - 10);
  ASSERT_TRUE(Sees(Etc("HeroPassRewardCommon")));

  const int64_t gold = UserData().moneyData.gold;
  Tap(ann, "StepReward");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 200; }));
  world.Step();
  // The step that was claimed bursts over its button, which stays for the premium reward; the choice of the next step
  // after the claim must not put the burst out.
  const auto bursting = [] {
    const Node* button = ui::Aim("StepReward").Candidates().at(0);
    const auto sparks = button->parent()->FindAllBelow<ParticleSystem>();
    return std::ranges::any_of(sparks, [](const ParticleSystem* each) { return each->particleCount() > 0; });
  };
  EXPECT_TRUE(bursting());
  EXPECT_TRUE(Step(kNightHunt)->IsRewarded);
  EXPECT_EQ(Step(kVampirePass)->GoalStatus, 1) << "the pass moves on a step";
  ASSERT_TRUE(Sees(HeroPassStepTitle(kBloodMoon))) << "and the next step is chosen";
  EXPECT_NE(Step(kBloodMoon), nullptr) << "the server has pushed the step it dealt";
  EXPECT_TRUE(ui::Driver::Shows("HeroPassSkip")) << "so that it can be skipped at once";

  // Without the premium pass the premium reward leads to its offer, and asks the server for nothing.
  ASSERT_TRUE(Sees(Etc("HeroPassRewardPremium")));
  Tap(ann, Etc("HeroPassRewardPremium"));
  ASSERT_TRUE(Sees("100 Gems"));
  EXPECT_FALSE(Step(kNightHunt)->IsBonusRewared);
  // The account has too few gems for it: the server refuses, and the pass stays as it was.
  Tap(ann, "HeroPassBuy");
  world.Run(2);
  EXPECT_FALSE(UserData().userEvent.FindBuffList(60060101).has_value());
  EXPECT_EQ(UserData().moneyData.gems, gems - 10);
}

// The Vampire's third step pays a silver chest, whose name is among the longest in Russian.
TEST_F(HeroPassTest, EveryRewardNameIsWrittenWholeInRussian) {
  sim::Client& ann = Regular();
  bool changed = false;
  {
    const auto in = ann.Enter();
    ClientData::Instance().ChangeLanguage(tables::DeviceLanguage::Russian, {kNoOwner, [&] { changed = true; }});
  }
  ASSERT_TRUE(world.RunUntil([&] { return changed; }));
  ASSERT_NO_FATAL_FAILURE(OpenVampirePass(ann));
  world.Run(1);
  ann.Do([] {
    const Node& dialog = *DialogManager::Instance().GetDialog<HeroPassDialog>()->node();
    for (const ui::Label* label : dialog.FindAllBelow<ui::Label>()) {
      if (label->node()->active()) EXPECT_FALSE(label->layout().truncated) << label->text();
    }
  });
}

TEST_F(HeroPassTest, ASkipWithTooFewGemsOffersTheShopAndSendsNothing) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenVampirePass(ann));
  {
    const auto in = ann.Enter();
    UserData().moneyData.gems = 5;
  }
  Tap(ann, "HeroPassSkip");
  ASSERT_TRUE(Sees(Etc("HeroPassSkipGemErrorPopup")));
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<HeroPassDialog>() == nullptr; }));
  EXPECT_EQ(DialogManager::Instance().GetDialog<HeroPassSelectDialog>(), nullptr) << "both dialogs close";
  EXPECT_FALSE(Step(kNightHunt)->IsComplete());
}

}  // namespace
}  // namespace orvane::lobby
