/*
 * Runs cut-ins and the attack view on a dealt board joined to a game object that is switched off.
 * The fixture deals first, then hands the map, camera and heroes to the game, and only then
 * initialises the rig and the map with it. Each test starts a view, steps time, leaves it and
 * checks that lights, layers and cameras are back as they were. The layer test instead compares
 * the masks of the scene's cameras and lights.
 */
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "match/board/board_fixture.h"
#include "match/hud/game_player_ui_event.h"
#include "match/scene/orvane_game.h"

namespace orvane::test {
namespace {

using match::CutInType;

/// The camera in a match scene that has nothing but the board and the heroes.
class BoardCutInTest : public DealtBoardTest {
 protected:
  BoardCutInTest() {
    Deal();
    // Disabled so that the game object serves as a link between the parts without running a match
    // of its own.
    game->SetEnabled(false);
    game->mapLoader = map;
    game->gameCamera = rig;
    game->gamePlayers.assign(heroes.begin(), heroes.end());
    for (const auto& hero : heroes) {
      hero->game = game;
      hero->uiEvent = std::make_unique<match::GamePlayerUIEvent>(game.Get(), &*hero, nullptr);
    }
    rig->Initialize(game.Get());
    // Deal has already initialised the map with no game; this second call gives it the one that
    // now exists.
    map->Init(game.Get());
  }

  Ref<match::OrvaneGame> game = Node::Create("Game")->Add<match::OrvaneGame>();
};

TEST_F(BoardCutInTest, ACutInGivesEverythingBackHoweverSoonItStops) {
  const float daylight = map->Lights[0]->intensity;
  // One cut-in gets a full second, the other is stopped after 0.05 seconds, while its changes may
  // still be under way.
  for (const float length : {1.0f, 0.05f}) {
    game->IngameCutIn = true;
    rig->ChangePlayerBlockLayerForCutIn(heroes[0]);
    rig->EffectCameraEvent(CutInType::Play);
    StepSeconds(length);
    EXPECT_LT(map->Lights[0]->intensity, daylight);
    EXPECT_TRUE(map->Lights[3]->enabled() && map->FindBlock(1)->node()->layer == match::kCutInLayer);

    rig->EffectCameraEvent(CutInType::Stop);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(map->Lights[0]->intensity, daylight);
    EXPECT_EQ(rig->camera->post.vignette, 0);
    EXPECT_FALSE(game->IngameCutIn || map->Lights[3]->enabled());
    EXPECT_EQ(map->FindBlock(1)->node()->layer, match::kBlockLayer);
    EXPECT_EQ(heroes[0]->node()->layer, match::kFirstPlayerLayer);
  }
}

TEST_F(BoardCutInTest, EveryCameraAndLightTreatsBothAvatarLayersAlike) {
  const auto alike = [](uint32_t mask) {
    // The two bits sit at different places in the mask, so each is reduced to true or false before
    // they are compared.
    return ((mask & LayerBit(match::kFirstPlayerLayer)) != 0) == ((mask & LayerBit(match::kSecondPlayerLayer)) != 0);
  };
  for (const Camera* camera : Scene::Current().FindAll<Camera>(Search::kAll)) {
    EXPECT_TRUE(alike(camera->layerMask)) << camera->node()->name;
  }
  for (const Light* light : Scene::Current().FindAll<Light>(Search::kAll)) {
    EXPECT_TRUE(alike(light->layerMask)) << light->node()->name;
  }
  // Masks that leave out both layers would count as alike too, so this makes sure that the board
  // camera and the main light do include the avatars.
  EXPECT_TRUE(rig->camera->Sees(match::kFirstPlayerLayer) &&
              map->Lights[0]->layerMask & LayerBit(match::kFirstPlayerLayer));
}

TEST_F(BoardCutInTest, TheAttackViewFramesTheAttackerAndIsLeftEvenIfThatIsAskedAtOnce) {
  const Ref<Camera> stage = map->subCameras[0];
  int ends = 0;
  rig->CameraEvent(heroes[0], match::CameraActionType::Attack, match::GameType::Play, Counting(ends));
  StepSeconds(1);
  EXPECT_TRUE(stage->enabled() && !rig->camera->enabled());
  EXPECT_NEAR(stage->WorldToViewport(heroes[0]->node()->position()).x, 0.5f, 0.01f);

  rig->RevertCamera(Counting(ends), Counting(ends));
  // No frame passes between these three requests, so each one interrupts the last before it has
  // moved anything. The interrupted ones still owe their callbacks: 1 for the first attack, 2 for
  // the revert, 1 for this attack and 2 for the last revert make 6.
  rig->CameraEvent(heroes[0], match::CameraActionType::Attack, match::GameType::Play, Counting(ends));
  rig->RevertCamera(Counting(ends), Counting(ends));
  StepSeconds(2);
  EXPECT_EQ(ends, 6);
  EXPECT_TRUE(!stage->enabled() && rig->camera->enabled() && map->Lights[0]->enabled());
}

// Coming back from the attack view puts the board camera at its home itself, even on a screen whose shots are drawn
// back from their subjects.
TEST_F(BoardCutInTest, TheAttackViewGivesBackTheBoardCameraAtItsHomeOnAnyScreen) {
  for (const Vec2& size : {Vec2(1280, 800), Vec2(1280, 720)}) {
    Screen::Current().size = size;
    StepFrames();
    rig->CameraEvent(heroes[0], match::CameraActionType::Attack, match::GameType::Play, nullptr);
    StepSeconds(1);
    rig->RevertCamera(nullptr, nullptr);
    StepSeconds(1);
    // Compared in local space with the rig's stored home, so a shot's extra distance on the 1280
    // by 800 screen would show up here as an offset.
    EXPECT_LT(glm::length(rig->camera->node()->localPosition() - rig->defaultMainCamPos), 0.001f) << size.x;
  }
}

}  // namespace
}  // namespace orvane::test
