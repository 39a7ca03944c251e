#pragma once

#include "authoring/support/edited_tables.h"
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/support/world_fixture.h"
#include "engine/scene/template.h"
#include "lobby/rewards/rewards_templates.h"
#include "lobby/selection/selection_templates.h"
#include "match/templates.h"

namespace orvane::test {

/// The local server, and players who go from their log-in straight to the hero selection. The helpers act on the
/// current client, which is the one that came last unless another is entered.
class SelectionTest : public WorldTest {
 protected:
  static constexpr uint32_t kMorwen = 10100001, kAldric = 10100002, kDwarf = 10100003;
  static constexpr uint32_t kMorwensSkin = 10500001, kAldricsSkin = 10500002, kCrypt = 10400002;

  // Every hero and fort from the start, since a random play wants them all unlocked.
  SelectionTest()
      : WorldTest({.server = {.tables = &TablesStartingWith(EveryHeroAndFort())}, .setUpClient = RegisterScenes}) {}
  /// Players whose game reads the starter content with these edits.
  explicit SelectionTest(std::vector<SheetEdit> edits)
      : WorldTest({.server = {.tables = &TablesStartingWith(EveryHeroAndFort())}, .setUpClient = [edits] {
                     ClientTables::Instance().LoadTablesFrom(EditedTableFiles(edits));
                     RegisterScenes();
                   }}) {}

  /// A player who is past their first match, so that nobody suggests training.
  sim::Client& Join(MatchSceneType purpose = MatchSceneType::RandomMatch) {
    sim::Client& client = world.LogIn();
    EXPECT_TRUE(Reaches(SceneType::Lobby));
    UserData().UserRank.RankPoint = 2;
    scenes().ChangeScene(SceneType::SelectCharacter, std::make_shared<OrvaneSceneParamsMatchRoom>(purpose));
    EXPECT_TRUE(Reaches(SceneType::SelectCharacter));
    return client;
  }

  /// Taps each as soon as it is within reach.
  void Tap(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      world.RunUntil([&] { return ui::Driver::CanTap(name); }, 10);
      hand.Tap(name);
    }
  }

  bool Reaches(SceneType scene) {
    return world.RunUntil([scene] { return scenes().currentSceneType() == scene && !scenes().isChangingScene(); });
  }

  /// Nothing is left of the last attempt, and the next can be made.
  [[nodiscard]] testing::AssertionResult IsBackAtChoosing() {
    if (!world.RunUntil([] { return ui::Driver::CanTap("StartBattle") && ui::Driver::CanTap("Back"); })) {
      return testing::AssertionFailure() << "the buttons never came back";
    }
    if (NetworkManager::matchNetworkInstance() || NetworkManager::relayNetworkInstance() || room().PlayerCount() > 0) {
      return testing::AssertionFailure() << "a connection or a seat is left";
    }
    return testing::AssertionSuccess();
  }

  static std::string HeroTile(uint32_t id) { return "Hero" + std::to_string(id); }
  static OrvaneSceneManager& scenes() { return OrvaneSceneManager::Instance(); }
  static RoomInfo& room() { return MainController::Instance().roomInfo; }

  ui::Driver hand{[this] { world.Step(); }};

 private:
  static void RegisterScenes() {
    match::RegisterMatch();
    lobby::RegisterSelection();
    lobby::RegisterRewards();
    // The lobby would send a new account to the tutorial.
    AddTemplate("EmptyLobby", [](Node& root) { root.Add<EmptyScene>(); });
    RegisterScene({.sceneType = SceneType::Lobby, .sceneObjPath = "EmptyLobby"});
  }

  class EmptyScene final : public GameScene {
    void OnSceneEnabled(const Entry&) override {}
  };
};

}  // namespace orvane::test
