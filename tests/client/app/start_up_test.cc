/*
 * Starts a simulated client against a simulated server and follows it from launch to lobby,
 * through downloads, refusals, damaged caches and restarts. The fixture hooks into the client's
 * web replies to count the table bundles and, on request, to spoil them. A test sets the server,
 * link or cache first, launches, and then either waits for the lobby or answers the message box
 * that start-up stops at. The data folder outlasts a launch, so a second one shows what was
 * cached.
 */
#include "client/app/start_up.h"

#include <gtest/gtest.h>

#include "authoring/bundle_writer.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "core/event_aggregator.h"
#include "core/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "sim/world/world.h"

namespace orvane::test {
namespace {

/// Keeps these tests to start-up, whatever the real lobby does when it opens.
struct EmptyLobby final : GameScene {
  // The count is held per app and not in the component, because each restart builds a new lobby
  // whose own members would start again.
  void OnSceneEnabled(const Entry&) override { ++*openings; }

  static inline PerApp<int> openings;
};

void RegisterEmptyLobby() {
  AddTemplate("EmptyLobby", [](Node& root) { root.Add<EmptyLobby>(); });
  RegisterScene({SceneType::Lobby, "EmptyLobby", true, 1});
}

/// Answers the line of its announcement.
int AnnounceResources() {
  // The call and the line below it must stay adjacent, as the answer is computed as one line less
  // than its own.
  PublishProgress(events::GameInitialize::Type::Resource);
  return __LINE__ - 1;
}

bool IsBundle(const WebQuery& query) { return query.url.ends_with("tabledata.asset"); }

class StartUp : public testing::Test {
 protected:
  StartUp() {
    client.tamperWithWeb = [this](const WebQuery& query, WebReply& reply) {
      // Counted before it is spoiled, so a damaged download is included in the total.
      if (IsBundle(query)) ++downloads;
      if (IsBundle(query) && spoilBundle) spoilBundle(reply.body);
      return true;
    };
  }

  bool ReachesLobby() {
    return world.RunUntil([] {
      // Asks for an existing manager only, so that polling during start-up does not create one too
      // early.
      const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
      return scenes && scenes->currentSceneType() == SceneType::Lobby && !Loading::Instance().isShown();
    });
  }
  /// Waits for a message box with these words, and presses its button.
  void Acknowledge(std::string_view words) {
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("MessageDialog/Ok"); })) << words;
    std::string shown;
    // Joins the texts of all labels in the box, so the words are found whichever label carries
    // them.
    for (const auto* label : Scene::Current().FindNode("MessageDialog")->FindAllBelow<ui::Label>()) {
      shown += label->text();
    }
    EXPECT_NE(shown.find(words), shown.npos) << shown;
    // Each message tested this way appears before login.
    EXPECT_FALSE(client.IsLoggedIn());
    world.Run(0.5);
    client.hand().Tap("MessageDialog/Ok");
  }
  // For messages whose button ends the client. The cause must be removed before this call, or the
  // new launch would be stopped as well.
  void ExpectQuitAndAGoodNextStart() {
    EXPECT_FALSE(client.IsRunning());
    client.Launch();
    EXPECT_TRUE(ReachesLobby());
  }

  // Declared before the client, which is a reference into it. Members are initialised in this
  // order.
  sim::World world{{.setUpClient = RegisterEmptyLobby}};
  sim::Client& client = world.AddClient();
  std::function<void(std::string& bytes)> spoilBundle;
  int downloads = 0;
};

TEST(StartUpProgress, ACodeNamesTheKindTheFileTheMemberAndTheLine) {
  const App app;
  std::vector<std::string> codes;
  EventAggregator::Subscribe<events::GameInitialize>(
      kNoOwner, [&](const events::GameInitialize& event) { codes.push_back(event.ProgressText); });
  const int first = AnnounceResources();
  PublishProgress();
  const int second = __LINE__ - 1;
  // The leading "R" belongs to the resource kind and is absent when no kind is given. "an" and
  // "te" come from the enclosing functions, AnnounceResources and the TestBody that GoogleTest
  // generates.
  EXPECT_EQ(codes, (std::vector{fmt::format("RSTan{}", first), fmt::format("STte{}", second)}));
}

TEST_F(StartUp, TheBundleIsDownloadedOnceAndTheAccountKept) {
  client.Launch();
  ASSERT_TRUE(ReachesLobby());
  EXPECT_FALSE(ui::Driver::Shows("TitleScreen"));
  const uint64_t playerCode = MyAccount().playerCode;

  client.Launch();
  ASSERT_TRUE(ReachesLobby());
  // The second launch adds no download, and the unchanged player code shows that it logged in to
  // the same account.
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(MyAccount().playerCode, playerCode);
}

TEST_F(StartUp, AServiceThatIsDownIsTriedAgainOnRequest) {
  client.link().SetOffline(true);
  client.Launch();
  Acknowledge("could not be downloaded");
  client.link().SetOffline(false);
  // There is no new Launch here: pressing the button makes the running client try again.
  EXPECT_TRUE(ReachesLobby());
}

TEST_F(StartUp, MaintenanceIsAnnounced) {
  world.server().switches().maintenance = true;
  client.Launch();
  Acknowledge(" ~ ");
  world.server().switches().maintenance = false;
  ExpectQuitAndAGoodNextStart();
}

TEST_F(StartUp, AnotherVersionIsTurnedAway) {
  world.server().switches().appVersion = "99";
  client.Launch();
  Acknowledge("out of date");
  world.server().switches().appVersion = "";
  ExpectQuitAndAGoodNextStart();
}

TEST_F(StartUp, ACutDownloadIsNotCached) {
  spoilBundle = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
  client.Launch();
  Acknowledge("could not be downloaded");
  // Half a bundle must be rejected before it is written, or the next start would read it from the
  // cache.
  EXPECT_FALSE(std::filesystem::exists(client.dataFolder() / "Patch/tabledata"));
  spoilBundle = nullptr;
  EXPECT_TRUE(ReachesLobby());
}

TEST_F(StartUp, ADamagedCacheIsDownloadedAgainAtTheNextStart) {
  client.Launch();
  ASSERT_TRUE(ReachesLobby());
  // The first damage is no bundle at all. The second is a well-formed bundle whose table cannot be
  // read, so it is noticed only at a later stage of loading.
  for (const std::string& damaged : {std::string("no bundle"), authoring::WriteBundle({{"ColorTable", "no table"}})}) {
    WriteFile(client.dataFolder() / "Patch/tabledata", damaged);
    client.Launch();
    Acknowledge("Error : C2");
    ExpectQuitAndAGoodNextStart();
  }
  // One download at the first start and one for each of the two damaged caches.
  EXPECT_EQ(downloads, 3);
}

TEST_F(StartUp, TwentyRestartsLeaveNothingBehind) {
  const auto takeCensus = [] {
    std::map<std::string, int> census;
    // Counts components by their dynamic type. Comparing whole maps catches a single component
    // left over or lost in a restart.
    for (const Component* each : Scene::Current().FindAll<Component>(Search::kAll)) ++census[typeid(*each).name()];
    return census;
  };
  client.Launch();
  ASSERT_TRUE(ReachesLobby());
  const auto first = takeCensus();

  for (int restart = 1; restart <= 20; ++restart) {
    // Also in the middle of starting, behind the overlay, and asked for twice.
    Loading::Instance().Show(LoadingType::Data);
    SoftRestart();
    // The pause grows from 0.06 to 1.2 seconds, so each round interrupts the start at a different
    // point.
    world.Run(0.06 * restart);
    SoftRestart();
    SoftRestart();
    world.Run(0.1);
    ASSERT_TRUE(ReachesLobby()) << restart;
    ASSERT_EQ(takeCensus(), first) << restart;
    // One opening from the launch and one per round: neither the interrupted start nor the doubled
    // request may open a lobby of its own.
    ASSERT_EQ(*EmptyLobby::openings, restart + 1);
  }
  EXPECT_EQ(downloads, 1);
}

}  // namespace
}  // namespace orvane::test
