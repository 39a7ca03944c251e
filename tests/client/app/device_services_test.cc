/*
 * Runs the client's device-facing code (permissions, adverts, reminders, error reports, the
 * publisher's login and profile folders) against simulated system services. A test first sets what
 * the service will answer, then starts the client's code and lets time pass with StepSeconds,
 * since routines and retries move on as the app is stepped. Results are read back from the
 * service, a callback or a file. The services are singletons, so their fields have to be set
 * before the step that consults them.
 */
#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/app/main_controller.h"
#include "client/app/mobile_ads_manager.h"
#include "client/app/permission_flow.h"
#include "client/app/publisher_login.h"
#include "client/app/settings.h"
#include "client/assets/sound_manager.h"
#include "client/support/screen_fixture.h"
#include "core/files.h"
#include "engine/platform/device.h"
#include "support/logged_problems.h"

namespace orvane::test {
namespace {

using DeviceServices = ScreenTest;

TEST_F(DeviceServices, APermissionIsAskedForUntilItIsGranted) {
  using enum PermissionService::Answer;
  PermissionService& system = PermissionService::Instance();
  system.withheld = {"storage"};
  const RoutineHandle flow = MainController::Instance().StartRoutine(CheckAndroidPermission("storage"));
  // Each pair holds the button to tap and the system's answer to the request behind it. A plain
  // refusal leads to "Ask again", a refusal for good leads to "Settings", and the grant there ends
  // the routine, so the order of the pairs matters.
  for (const auto& [caption, answer] : {std::pair{"OK", Refuse}, {"Ask again", RefuseForGood}, {"Settings", Grant}}) {
    StepSeconds(1);
    EXPECT_TRUE(flow.running());
    system.answer = answer;
    player.Tap(caption);
  }
  StepSeconds(1);
  EXPECT_FALSE(flow.running());
}

TEST_F(DeviceServices, AdvertsAreRetriedAndRewardOnlyWhenWatched) {
  using enum MobileAdsManager::ShowResult;
  MobileAdsManager& ads = MobileAdsManager::Instance();
  ads.Initialize();
  // Retries fall due at 2, 6 and 14 seconds. By second 7 two have failed, and adverts that turn up
  // now go unnoticed until the third, so second 13 still finds nothing ready.
  StepSeconds(7);
  AdvertService::Instance().hasAdverts = true;
  StepSeconds(6);
  EXPECT_FALSE(ads.IsReady()) << "the third retry is due after 2 + 4 + 8 seconds";

  std::vector<MobileAdsManager::ShowResult> results;
  for (const bool watched : {true, false}) {
    // Two seconds carry the first round from 13 past the retry at 14. In the second round they
    // also require that a new advert is loaded soon after one was shown.
    ASSERT_TRUE(StepUntil([&] { return ads.IsReady(); }, 2));
    AdvertService::Instance().isWatchedToTheEnd = watched;
    ads.Show({kNoOwner, [&](auto result) { results.push_back(result); }});
    StepSeconds(0.5);
  }
  EXPECT_THAT(results, testing::ElementsAre(Finished, Skipped));
  EXPECT_FALSE(SoundManager::Instance().MuteBGM());
}

TEST_F(DeviceServices, RemindersObeyTheSwitchAndNeverLieInThePast) {
  MainController& controller = MainController::Instance();
  const auto& scheduled = NotificationService::Instance().scheduled;
  // The three calls cover an hour ahead, an hour ago and the switch turned off. The third leaves
  // no entry, and the second is moved up to the present.
  controller.SetLocalNotification(1, "Chest", "", UtcNow().ticks + kTicksPerHour);
  controller.SetLocalNotification(2, "Chest", "", UtcNow().ticks - kTicksPerHour);
  controller.notificationOn = false;
  controller.SetLocalNotification(3, "Chest", "", UtcNow().ticks);
  ASSERT_EQ(scheduled.size(), 2u);
  // Times go in as UTC ticks and are scheduled in local time. The exact comparison works because
  // the test's clock stands still between the calls.
  EXPECT_EQ(scheduled.at(1).localTime, LocalNow() + TimeSpan::FromHours(1));
  EXPECT_EQ(scheduled.at(2).localTime, LocalNow());
}

TEST_F(DeviceServices, WithoutAMailServerReportsStayInTheDataFolder) {
  const TemporaryFolder folder;
  const LoggedProblems problems;
  Device::Current().dataFolder = folder.Path();
  MainController::Instance();
  ClientData::Instance();
  {
    // A second app lives only inside this block. Its error must not turn up in the report of the
    // first one, which is checked at the end.
    App neighbour;
    Guarded([] { throw std::runtime_error("not ours"); });
  }
  Guarded([] { throw std::runtime_error("ours"); });

  // A missing file becomes an empty text, which then fails the check on the number of lines
  // instead of reading past the end.
  const std::string report = ReadFile(folder / "Reports/2026-01-01.txt").value_or("");
  // Below the subject: the game, the account, the machine and its connection, the build, the languages, two empty
  // lines and the log.
  const std::vector<std::string_view> lines = Split(report, "\n");
  ASSERT_GT(lines.size(), 8u) << report;
  EXPECT_THAT(lines[3], testing::EndsWith(" / NoConnection"));
#ifdef __OPTIMIZE__
  EXPECT_EQ(lines[4], "None / Release") << "the build that players get is no developer's";
#else
  EXPECT_EQ(lines[4], "None / DeveloperBuild");
#endif
  EXPECT_EQ(lines[5], "English / English") << "the device's language and the game's, by name";
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Exception: ours");
  EXPECT_THAT(report, testing::HasSubstr("ours"));
  EXPECT_THAT(report, testing::Not(testing::HasSubstr("not ours")));
  EXPECT_FALSE(Mailer::Current().IsBusy());
}

TEST_F(DeviceServices, OnlyASoundReportOfThePublishersKitReplacesTheLogin) {
  auto& login = *Spawn<ValtheonNativeBridgeCallback>();
  // Only the first report is a complete object, and its numeric time is kept as text. The empty,
  // cut-off and array reports that follow must leave all three fields as they were.
  for (const char* report : {R"({"muid": "ann", "sign": "f00d", "time": 1700})", "", "{", "[]"}) {
    login.ValtheonNativeCallback_ZuvLoginSuccess(report);
    EXPECT_EQ(std::tie(login.zuvgamesID, login.zuvgamesSign, login.zuvgamesTime), std::tuple("ann", "f00d", "1700"));
  }
}

TEST(ProfileFolders, EachServerHasItsOwnInsideTheDataFolder) {
  EXPECT_EQ(ProfileFolder("data", ""), "data");
  EXPECT_EQ(ProfileFolder("data", "http://a:1/"), ProfileFolder("data", "http://a:1"));
  // The part after "#" counts towards the folder's name, while a trailing slash does not.
  EXPECT_NE(ProfileFolder("data", "https://a:1#aa"), ProfileFolder("data", "https://a:1#bb"));
  // Parent steps in an address must not climb out: the folder still lies directly in data/visits.
  EXPECT_EQ(ProfileFolder("data", "http://a/../../..").parent_path(), "data/visits");
}

}  // namespace
}  // namespace orvane::test
