#include <array>
#include <string>
#include <string_view>

#include "client/theme/sprites.h"
#include "client/widgets/ui_root.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/uraz_templates.h"

namespace orvane::modes {
namespace {

/// The heroes stand in an arc before the monster, the local player's in the middle of the front.
constexpr std::array<Vec3, 4> kSeatPlaces{{{-4.2f, 0, 1.6f}, {4.2f, 0, 1.6f}, {-1.6f, 0, 3.4f}, {1.6f, 0, 3.4f}}};
constexpr Vec3 kMonsterPlace{0, 0, -3.2f};
constexpr float kMonsterSize = 3;
constexpr Vec3 kCameraPlace{0, 7.5f, 13};
constexpr Vec3 kCameraAim{0, 1.2f, -0.5f};
constexpr float kArenaRadius = 9;
constexpr float kArenaHeight = 0.5f;
constexpr float kRingRadius = 4.6f;

/// The look of one arena: its ground, its ring and what grows round it.
struct ArenaLook {
  std::string_view path;
  std::string_view ground;
  std::string_view ring;
  std::array<std::string_view, 3> scenery;
};

constexpr std::array<ArenaLook, 6> kArenas{{
    {"Map/Map_MJ_01", "#3d6b45", "#5b8f5a", {"🌲", "🌳", "🍄"}},
    {"Map/Map_MJ_02", "#b08a52", "#d1ad6c", {"🌵", "🪨", "🦴"}},
    {"Map/Map_MJ_03", "#3a3552", "#5a527a", {"🕯️", "🪦", "🦇"}},
    {"Map/Map_MJ_04", "#6b4a3a", "#8f6a52", {"🌋", "🪨", "🔥"}},
    {"Map/Map_MJ_05", "#2f5d6b", "#4f8797", {"🪸", "🐚", "🌊"}},
    {"Map/Map_MJ_06", "#5d6b78", "#8ea1b0", {"❄️", "🏔️", "🌨️"}},
}};

/// Settings for screens of 1.3, 1.6, 1.7 and any other width to height: field of view, dice size and dice offset.
constexpr std::array<Vec4, EventModeLoader::kCameraRatioCount> kCameraRatios{
    {{44, 5.6f, 0, 0}, {40, 5.2f, 0, 0}, {38, 5, 0, 0}, {34, 5, 40, 0}}};

void BuildArena(Node& root, const ArenaLook& look) {
  const Color ground = *ParseTint(look.ground);
  root.AddChild("Sky")->Add<Backdrop>(ground.Shaded(1.6f), ground.Shaded(0.45f));
  Node* floor = root.AddChild("Ground");
  floor->SetLocalPosition({0, -kArenaHeight, 0});
  floor->Add<MeshRenderer>(Mesh::Cylinder(kArenaRadius, kArenaHeight, 0.1f), Material::Lit(ground));
  Node* ring = root.AddChild("Ring");
  ring->SetLocalPosition({0, 0.01f, 0});
  ring->Add<MeshRenderer>(Mesh::Disc(kRingRadius), Material::Lit(*ParseTint(look.ring)));
  constexpr std::array<Vec3, 6> kSceneryPlaces{
      {{-7, 0, -4}, {7, 0, -4.5f}, {-6.2f, 0, -6.5f}, {6, 0, -7}, {-8, 0, 0.5f}, {8, 0, 0}}};
  for (size_t i = 0; i < kSceneryPlaces.size(); ++i) {
    Node* plant = root.AddChild("Scenery");
    plant->SetLocalPosition(kSceneryPlaces[i]);
    plant->Add<Picture>(Sprite::Emoji(look.scenery[i % look.scenery.size()]), 1.8f)->materials = {Material::Lit()};
  }
}

/// A short tremble of the camera under the monster's blow.
AnimatorController JackShakeStates() {
  constexpr float kShake = 0.3f;
  AnimatorController states;
  states.State("Idle");
  states
      .State("Shake1", Clip(kShake).Move("GameCamera", {{0, kZero3},
                                                        {0.05f, {0.25f, 0.1f, 0}},
                                                        {0.12f, {-0.2f, -0.1f, 0}},
                                                        {0.2f, {0.12f, 0.05f, 0}},
                                                        {kShake, kZero3}}))
      .OnTrigger()
      .Then("Idle");
  return states;
}

}  // namespace

void AddResultShots(AnimatorController& states) {
  constexpr float kResult = 1.6f;
  for (const char* result : {"Win", "Lose"}) {
    states
        .State(result, Clip(kResult)
                           .Move("Shaker", {{0, kZero3}, {kResult, {0, -1.5f, -3}, Ease::kInOutCubic}})
                           .Event(0.5f, kCameraListenerEvent, 0)
                           .Event(kResult, kCameraListenerEvent, 1))
        .OnTrigger();
  }
}

void BuildJackCameraRig(Node& root, EventModeLoader& loader, AnimatorController cameraStates,
                        const JackCameraLook& look) {
  root.AddChild("Sun")->Add<Light>()->node()->SetEuler({55, 30, 0});
  Node* rig = root.AddChild("CameraRig");
  loader.camAnimator = rig->Add<Animator>(std::move(cameraStates));
  Node* shaker = rig->AddChild("Shaker");
  loader.shakingCamAnim = shaker->Add<Animator>(JackShakeStates());
  Node* eye = shaker->AddChild("GameCamera");
  eye->SetLocalPosition(look.place);
  eye->Face(look.aim);
  auto* camera = eye->Add<Camera>();
  camera->layerMask = kSceneLayers;
  loader.gameCamera = camera;
  Node* dice = root.AddChild("DiceCamera");
  auto* diceCamera = dice->Add<Camera>();
  diceCamera->orthographic = true;
  diceCamera->depth = 1;
  // The dice of the played cards are drawn with the HUD; this camera only holds the size that the screen's shape gives
  // them, and draws nothing of the arena.
  diceCamera->layerMask = 0;
  loader.diceCamera = diceCamera;
  loader.cameraRatio.assign(look.ratios.begin(), look.ratios.end());
}

namespace {

/// The camera's opening sweep, its closer look while the target is shown, and its result shots, which hand over to
/// the heroes' end poses (event 0) and then to the MVP (event 1).
AnimatorController CameraStates() {
  constexpr float kIntro = 1.2f;
  AnimatorController states;
  states.State("Idle");
  states.State("Intro", Clip(kIntro).Move("Shaker", {{0, {0, 3, 6}}, {kIntro, kZero3, Ease::kOutCubic}}))
      .OnTrigger()
      .Then("Idle");
  states.State("ZoomIn", Clip(0.4f).Move("Shaker", {{0, kZero3}, {0.4f, {0, -1, -2.5f}, Ease::kOutCubic}}))
      .On(IsTrue("ZoomIn"))
      .To("Idle", IsFalse("ZoomIn"));
  AddResultShots(states);
  return states;
}

void BuildLoader(Node& root) {
  auto& loader = *root.Add<DidezovUrazLoader>();
  loader.mapSlotTm = root.AddChild("MapSlot");
  for (size_t i = 0; i < kSeatPlaces.size(); ++i) {
    Node* slot = root.AddChild("PlayerSlot" + std::to_string(i));
    slot->SetLocalPosition(kSeatPlaces[i]);
    slot->Face(kMonsterPlace);
    loader.playerSlotTms.emplace_back(slot);
  }
  Node* monster = root.AddChild("MonsterSlot");
  monster->SetLocalPosition(kMonsterPlace);
  monster->Face({0, 0, 6});
  // A monster of the board, where it fits on a block, towers over the heroes here; its row's scale comes on top.
  monster->SetLocalScale(kMonsterSize);
  loader.monsterSlotTm = monster;

  BuildJackCameraRig(root, loader, CameraStates(), {.place = kCameraPlace, .aim = kCameraAim, .ratios = kCameraRatios});
}

}  // namespace

void AddArenaTemplates() {
  AddTemplate(std::string(kDidezovUrazLoaderPath), BuildLoader);
  for (const ArenaLook& look : kArenas) {
    AddTemplate(std::string(look.path), [&look](Node& root) { BuildArena(root, look); });
  }
}

}  // namespace orvane::modes
