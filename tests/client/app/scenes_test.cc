/*
 * Checks how scenes replace one another and what lies over them meanwhile: the loading overlay,
 * its curtain, the match load screen and toasts. The Scenes fixture registers one recording scene
 * under four scene types and enters the lobby, so each test begins with a finished change and no
 * overlay. Tests then move with Go and Back, which wait for the change to end, or call ChangeScene
 * directly to look at the middle of one. What a scene was told on opening is read from its
 * recorded entries. The title screen's test uses the plain screen fixture, as it needs no scene
 * change.
 */
#include <gmock/gmock.h>

#include "authoring/bundle_writer.h"
#include "authoring/support/edited_tables.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/app/title_screen.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/dialogs/notices.h"
#include "client/support/screen_fixture.h"
#include "core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/heap.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/logged_problems.h"

namespace orvane::test {
namespace {

// Records each opening. The list lives in the component, so a scene that was kept shows its
// earlier entries while a rebuilt one starts from none.
struct CountingScene final : GameScene {
  void OnSceneEnabled(const Entry& entry) override {
    entries.push_back(entry);
    // The entry is recorded before the failure, and this parameter is the way for a test to make a
    // scene fail while it opens.
    if (entry.Parameter<OrvaneSceneParameterSkinRoom>()) throw std::runtime_error("no such skin");
  }
  // Left empty, the back key takes its usual way. A test sets false to see the lobby ask about
  // quitting.
  std::optional<bool> CheckEscapeScene() override { return backAnswer; }

  std::vector<Entry> entries;
  std::optional<bool> backAnswer;
};

struct ReadyList final : MatchLoadScreen {
  void SetData() override {}
  void SetMatchLoadingAll(bool isComplete) override { allReady = isComplete; }
  void SetMatchLoadingOnePlayer(bool, bool) override {}

  bool allReady = false;
};

/// A dialog as tall as dialogs get, so that its close button lies where a toast slides in.
struct TallDialog final : DialogBase {
  // The template has to be registered before Create looks it up by name.
  static void DoModal() {
    AddTemplate("Tall", ui::BuildAs<TallDialog>);
    Create<TallDialog>("Tall").Show();
  }
  void Build(theme::Kit& ui) {
    ui.Dialog("Tall", {this, [this] { Close(); }}, [&] { ui.Area().Size(800, 2000); });
  }
};

// Converts both corners to screen coordinates, so that nodes with different parents or canvases
// can be compared.
Rect OnScreen(Node& node) {
  const Rect rect = ui::Box::Of(node).rect();
  return Rect::FromCorners(ui::LocalToScreen(node, rect.min()), ui::LocalToScreen(node, rect.max()));
}

class Scenes : public ScreenTest {
 protected:
  Scenes() {
    AddTemplate("Counting", [](Node& root) { root.Add<CountingScene>(); });
    for (const SceneType type : {SceneType::Lobby, SceneType::BoxOpen, SceneType::RuleBook, SceneType::InGame}) {
      RegisterScene({type, "Counting", type == SceneType::Lobby, 1});
    }
    // Created before the first change of scene, as a later test expects the lobby's music to be
    // playing already.
    SoundManager::Instance();
    controller.MoveToGame();
    EXPECT_TRUE(StepUntil([&] { return scenes.currentSceneType() == SceneType::Lobby; }));
    Settle();
  }

  // The scene type can change while the overlay is still up, so both the change and the overlay
  // must have ended before a test goes on.
  void Settle() {
    EXPECT_TRUE(StepUntil([&] { return !scenes.isChangingScene() && !loading.isShown(); }));
  }
  void Go(SceneType type, SceneParameterPtr parameter = nullptr) {
    scenes.ChangeScene(type, std::move(parameter));
    Settle();
  }
  void Back() {
    player.Back();
    Settle();
  }
  // The reference turns false once the scene is destroyed, which is how tests tell a kept scene
  // from a discarded one. It is also empty if the current scene is of another class.
  Ref<CountingScene> Current() { return dynamic_cast<CountingScene*>(scenes.GetScene(scenes.currentSceneType())); }

  // These initialisers run after the base fixture is built and before the constructor's body,
  // which already uses all three.
  MainController& controller = MainController::Instance();
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  Loading& loading = Loading::Instance();
};

TEST_F(Scenes, TheBackKeyRetracesTheWayAndThenAsksToQuit) {
  const auto firstLobby = Current();
  Go(SceneType::RuleBook);
  // The first lobby is gone, so the entry examined after the way back is the first one of a new
  // lobby.
  EXPECT_FALSE(firstLobby);
  Back();
  ASSERT_EQ(scenes.currentSceneType(), SceneType::Lobby);
  EXPECT_EQ(Current()->entries.at(0).prevSceneType, SceneType::RuleBook);

  Current()->backAnswer = false;
  Back();
  EXPECT_TRUE(ui::Driver::Shows("MessageDialog"));
  // With the question open, the back key closes it. The next press asks again, and only "Ok" then
  // quits.
  Back();
  EXPECT_FALSE(ui::Driver::Shows("MessageDialog"));
  Back();
  StepSeconds(0.5);
  player.Tap("Ok");
  EXPECT_TRUE(app.quitting());
}

// Kept outside the test because the switch is a lambda without captures, which can reach only
// static data.
std::vector<bool> s_givingBack;

TEST_F(Scenes, FreedMemoryGoesBackAtOnceFromTheOldScenesEndUntilALittleAfterTheNewOneShows) {
  // The delayed switch-off of that earlier change has to pass first, or it would be recorded here
  // as an extra false.
  StepSeconds(2.5);  // after the change to the first lobby
  GiveBackFreedMemory::SetSwitch([](bool atOnce) { s_givingBack.push_back(atOnce); });
  scenes.ChangeScene(SceneType::RuleBook);
  EXPECT_TRUE(StepUntil([&] { return scenes.currentSceneType() == SceneType::RuleBook; }));
  EXPECT_EQ(s_givingBack, std::vector{true});
  Settle();
  StepSeconds(1);
  // One second after the overlay has gone, memory is still given back at once. The switch-off must
  // come within the next 1.5 seconds.
  EXPECT_EQ(s_givingBack, std::vector{true});
  StepSeconds(1.5);
  EXPECT_EQ(s_givingBack, (std::vector{true, false}));
  // Removes the recorder, so that later scene changes no longer call it.
  GiveBackFreedMemory::SetSwitch(nullptr);
}

TEST_F(Scenes, ASceneIsKeptForOneChangeOnly) {
  const auto lobby = Current();
  // This way of changing keeps the lobby alive behind the chest scene, unlike a plain ChangeScene.
  controller.OnSceneChangeUIData(SceneType::BoxOpen, nullptr, OpenSceneType::Mail);
  Settle();
  const auto chest = Current();
  Back();
  EXPECT_EQ(Current(), lobby);
  // One entry is from the fixture and one from the return, both in the same object. The chest
  // scene was not kept in its turn.
  EXPECT_EQ(lobby->entries.size(), 2u);
  EXPECT_FALSE(chest);
}

TEST_F(Scenes, ABackStepMayLeadElsewhere) {
  Go(SceneType::RuleBook);
  Go(SceneType::BoxOpen);
  // The step back from BoxOpen would lead to RuleBook. The saved scene overrides that, and its
  // parameter reaches the lobby's entry.
  scenes.returnSaveScene = SceneType::Lobby;
  scenes.returnParamData = std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::ReturnScene);
  Back();
  ASSERT_EQ(scenes.currentSceneType(), SceneType::Lobby);
  EXPECT_TRUE(Current()->entries.at(0).Parameter<OrvaneLobbySceneOpenType>());
}

TEST_F(Scenes, ASceneThatFailsLeavesTheWayBackOpen) {
  const LoggedProblems problems;
  // Go also waits for the overlay to vanish, so this line requires that a scene's exception is
  // logged and does not leave the change unfinished.
  Go(SceneType::RuleBook, std::make_shared<OrvaneSceneParameterSkinRoom>());
  EXPECT_TRUE(problems.Mention("no such skin"));
  Back();
  EXPECT_EQ(scenes.currentSceneType(), SceneType::Lobby);
}

TEST_F(Scenes, AMatchKeepsItsLoadScreenAndStartsItsOwnMusic) {
  AddTemplate(MatchLoadScreen::kPath, [](Node& root) { root.Add<ReadyList>(); });
  EXPECT_EQ(SoundManager::Instance().currentMusic(), "bgm_lobby");
  controller.GameModeChange(client::GameMode::Training);
  Go(SceneType::InGame);
  StepSeconds(2);
  scenes.cloudDelay = 0.5f;
  // Of the 5 seconds about 2 have passed, and the cloud delay adds 0.5: 5 - 2 + 0.5 = 3.5. The
  // tolerance absorbs the length of single frames.
  EXPECT_NEAR(scenes.GetDelayMatchLoad(5), 3.5, 0.1);
  EXPECT_EQ(SoundManager::Instance().currentMusic(), "");

  // Still present although the change has ended: the load screen stays until Hide, and the back
  // key is off for as long.
  const Ref<ReadyList> screen = app.scene().Find<ReadyList>();
  loading.MatchLoadDataAllPlayer(true);
  EXPECT_TRUE(screen->allReady);
  EXPECT_FALSE(controller.backSpace());
  loading.Hide();
  StepFrames(2);
  EXPECT_FALSE(screen);
  EXPECT_TRUE(controller.backSpace());
}

TEST_F(Scenes, TheOverlayBlocksUntilOneHideAndTheOtherBlockerEnds) {
  loading.Show(LoadingType::Data);
  loading.Show(LoadingType::Data);
  EXPECT_FALSE(UIRoot::IsEventSystemEnable());
  loading.SetUiBlock(true);
  // One Hide undoes both calls of Show, and its 0 means there is no curtain to wait for. The
  // pointer stays off because SetUiBlock holds it separately.
  EXPECT_EQ(loading.Hide(), 0);
  StepFrames(2);
  EXPECT_FALSE(UIRoot::IsEventSystemEnable());
  loading.SetUiBlock(false);
  EXPECT_TRUE(UIRoot::IsEventSystemEnable());

  EXPECT_NEAR(loading.Show(LoadingType::None, true), 1.5, 0.001);
  EXPECT_EQ(loading.Show(LoadingType::None, true), 0);
  // Hide answers the curtain's delay of 1.5 seconds. The overlay shown right afterwards must
  // survive the end of that delay, so the test steps 2 seconds and expects the pointer still off
  // but the curtain gone.
  EXPECT_EQ(loading.Hide(), 1.5f);
  loading.Show(LoadingType::Data);
  StepSeconds(2);
  EXPECT_FALSE(UIRoot::IsEventSystemEnable());
  EXPECT_FALSE(ui::Driver::Shows("Curtain"));
}

TEST_F(Scenes, ACurtainCoversTheScreenForItsWholeDelayAndLeavesThePointerOn) {
  Show([](theme::Kit& ui) { ui.Button("Here"); });
  EXPECT_EQ(loading.Show(LoadingType::File, true), 1.5f);
  // The button is out of reach because the curtain lies over it, not because input is switched
  // off.
  EXPECT_TRUE(UIRoot::IsEventSystemEnable());
  EXPECT_FALSE(ui::Driver::CanTap("Here"));
  StepSeconds(1);
  // Asking again after a second yields the full 1.5 seconds once more, not the remaining half.
  EXPECT_EQ(loading.Show(LoadingType::Data, true), 1.5f);
  EXPECT_EQ(loading.Hide(), 1.5f);
  StepSeconds(2);
  EXPECT_TRUE(ui::Driver::CanTap("Here"));
}

TEST_F(Scenes, ANewSceneTakesTapsAsSoonAsItShowsThroughTheCurtain) {
  Go(SceneType::RuleBook);
  scenes.ChangeScene(SceneType::Lobby);
  // True once the lobby is current and the curtain is under nine tenths opaque or gone. The check
  // after the wait rules out the second case, so the button is tried during the fade.
  const auto showsThrough = [&] {
    const std::vector<Node*> curtain = ui::Aim("Curtain").Candidates();
    return scenes.currentSceneType() == SceneType::Lobby &&
           (curtain.empty() || curtain.front()->Get<ui::Group>()->color().a < 0.9f);
  };
  ASSERT_TRUE(StepUntil(showsThrough));
  EXPECT_TRUE(ui::Driver::Shows("Curtain"));
  Show([](theme::Kit& ui) { ui.Button("Here"); });
  EXPECT_TRUE(ui::Driver::CanTap("Here"));
}

TEST_F(Scenes, TheOverlayIsScaledByTheScreensHeightAlone) {
  const ui::Canvas& overlay = *app.scene().FindNode("LoadingUI")->Get<ui::Canvas>();
  // Wide, nearly square, and narrower than any phone.
  for (const auto& [screen, reference] :
       {std::pair{Vec2(2400, 1080), 1080}, {Vec2(1280, 800), 1400}, {Vec2(1024, 768), 1400}, {Vec2(600, 1000), 1400}}) {
    Screen::Current().size = screen;
    // The canvas takes up the new screen size in a frame.
    StepFrames();
    EXPECT_EQ(overlay.referenceSize.y, reference) << screen.x;
    // The width plays no part: 1280 x 800 gives 800 / 1400, about 0.57, and 2400 x 1080 gives 1080
    // / 1080 = 1.
    EXPECT_FLOAT_EQ(overlay.scaleFactor(), screen.y / reference) << screen.x;
  }
}

using TitleTest = ScreenTest;

TEST_F(TitleTest, APictureOfTheCachedTablesReplacesTheBuiltInOnes) {
  const TemporaryFolder folder;
  Device::Current().dataFolder = folder.Path();
  // Builds a title screen, measures how high the name sits and destroys the screen again, so that
  // the second call finds only its own label. A positive height is the top, a negative one the
  // bottom.
  const auto title = [&] {
    auto* screen = Instantiate<TitleScreen>(TitleScreen::kPath, UIRoot::DefaultPanel());
    screen->UpdateTitleImage();
    StepFrames();
    // The built-in pictures leave the name at the top.
    const float height = ui::Aim("Orvane").Candidates().at(0)->parent()->Get<ui::Box>()->anchoredPosition().y;
    screen->node()->Destroy();
    return height;
  };
  EXPECT_GT(title(), 0);

  // The patch row borrows the names of a built-in picture, so that it points at one that exists.
  const tables::SplashImageData& builtIn = PreloadTableObject::Instance().table().records_SplashImageData.at(0);
  const tables::TableSource patched =
      EditedTableFiles({{"SplashImagePatchData", fmt::format("imageTitle,isEnable,splashPosEnum,atlasName,"
                                                             "portraitNameInAtlas\n9,true,LOWERRIGHT,{},{}",
                                                             builtIn.atlasName, builtIn.portraitNameInAtlas)}});
  // Only the ColorTable file goes into the cached bundle, and that is enough for the patched
  // splash row to take effect.
  WriteFile(folder / "Patch/tabledata", authoring::WriteBundle({{"ColorTable", patched("ColorTable").value()}}));
  EXPECT_LT(title(), 0);
}

TEST_F(Scenes, ToastsWaitForTheLobbyAndAreDroppedOnLeavingIt) {
  NoticeManager& notices = NoticeManager::Instance();
  Go(SceneType::RuleBook);
  for (const char* text : {"one", "two", "three"}) notices.NoticeQueue.push_back({NoticeType::Notice, 0, text});
  notices.NoticeShow();
  StepSeconds(3);
  EXPECT_FALSE(ui::Driver::Shows("one"));

  Back();
  EXPECT_TRUE(ui::Driver::Shows("one"));
  ASSERT_TRUE(StepUntil([] { return ui::Driver::Shows("two"); }));
  // Leaves while "two" is showing and "three" still waits. The queue must then empty itself
  // without showing the rest.
  Go(SceneType::RuleBook);
  ASSERT_TRUE(StepUntil([&] { return notices.NoticeQueue.empty(); }));
  EXPECT_FALSE(ui::Driver::Shows("three"));
}

TEST_F(Scenes, AToastOverADialogLeavesItsCloseButtonInSight) {
  TallDialog::DoModal();
  NoticeManager& notices = NoticeManager::Instance();
  notices.NoticeQueue.push_back({NoticeType::Notice, 0, "Toast"});
  notices.NoticeShow();
  ASSERT_TRUE(StepUntil([] { return ui::Driver::Shows("Toast"); }));
  // Lets the toast finish sliding in, since its place is measured next.
  StepSeconds(0.5);

  // Climbs from the text to the whole toast, because the label alone would cover less than what
  // the player sees.
  Node* toast = ui::Aim("Toast").Candidates().at(0)->FindAbove<NoticeItem>()->node();
  EXPECT_FALSE(OnScreen(*toast).Overlaps(OnScreen(*ui::Aim("Close").Candidates().at(0))));
  EXPECT_TRUE(ui::Driver::CanTap("Close")) << "the toast lets the pointer through";
}

}  // namespace
}  // namespace orvane::test
