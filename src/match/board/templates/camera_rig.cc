#include "client/effects/graphics_quality.h"
#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "match/board/in_game_camera.h"
#include "match/board/templates/builders.h"
#include "match/view/camera_fade.h"

namespace orvane::match {
namespace {

using CameraStep = InGameCamera::ActionCameraData;

/// From here the whole board lies between the panels of the HUD and above the hand.
constexpr float kHomeDistance = 32.5f;
constexpr Vec3 kHomeAim{0, -2.15f, 0};
constexpr float kNarrowScreenFieldOfView = 31;

/// Frames the subject from that far. The match does not wait for it.
constexpr CameraStep Glance(float distance, float seconds = 0.6f) {
  return {.CameraDistance = distance, .ActionDuration = seconds, .ProgressStart = true};
}

/// Closes in on the subject, while the match waits.
constexpr CameraStep CloseUp(float distance, float seconds) {
  return {.MoveType = Ease::kOutCubic, .CameraDistance = distance, .ActionDuration = seconds};
}

constexpr CameraStep Home(float seconds) { return {.ActionDuration = seconds, .RevertCamera = true}; }

/// Wherever a block may have to be picked next, the shot keeps all of them in view: it goes home.
std::map<CameraActionType, InGameCamera::Shot> BoardShots() {
  using enum CameraActionType;
  constexpr CameraStep kWholeBoard{.ActionDuration = 0.6f, .RevertCamera = true, .ProgressStart = true};
  constexpr CameraStep kFromAfar{.CameraDistance = 48, .CenterCamera = true};
  return {
      {RoundStart, {kFromAfar, {.MoveType = Ease::kOutCubic, .ActionDuration = 1, .RevertCamera = true}}},
      {PlayerTurn, {kWholeBoard}},
      {Move, {kWholeBoard}},
      {MagicCard, {Glance(30, 0.4f)}},
      {BlockEffect, {kWholeBoard}},
      {BlockNormal, {kWholeBoard}},
      {BlockMagicBook, {kWholeBoard}},
      {BlockShop, {kWholeBoard}},
      {BlockMonster, {kWholeBoard}},
      {BlockAttack, {kWholeBoard}},
      {BlockHP, {kWholeBoard}},
      {BlockItem, {kWholeBoard}},
      {BlockTrap, {kWholeBoard}},
      {Revert, {Home(0.4f)}},
      {RevertFast, {Home(0.25f)}},
      {SlowTargetZoomIn, {CloseUp(26, 0.8f)}},
      {NormalTargetZoomIn, {CloseUp(26, 0.4f)}},
      {FastTargetZoomIn, {CloseUp(26, 0.2f)}},
      {RoundEnd, {CloseUp(18, 1)}},
      {ChangeScene, {Home(0.6f)}},
  };
}

Clip Tremble(float seconds, float reach) {
  constexpr int kSwings = 7;
  Curve<Vec3> offset{{0, kZero3}};
  for (int swing = 1; swing <= kSwings; ++swing) {
    const float done = static_cast<float>(swing) / kSwings;
    const Vec3 way = swing % 2 == 0 ? SeenAt(0.7f, 0) + kUp : SeenAt(-1, 0) - kUp * 0.6f;
    offset.keys.push_back({seconds * done, way * reach * (1 - done)});
  }
  return Clip(seconds).Move("Mount", std::move(offset));
}

AnimatorController ShakeStates() {
  AnimatorController states;
  states.State("Idle");
  states.State("Shake1", Tremble(0.25f, 0.12f)).OnTrigger().Then("Idle");
  states.State("Shake2", Tremble(0.4f, 0.3f)).OnTrigger().Then("Idle");
  return states;
}

}  // namespace

void BuildCameraRig(Node& root) {
  auto& rig = *root.Add<InGameCamera>();
  rig.defaultMainCamPos = kHomeAim - FromEuler(kViewAngles) * kForward * kHomeDistance;
  rig.CenterPosY = kHomeAim.y;

  Node& lens = *AddNodeAt(*root.AddChild("Mount"), "Camera", rig.defaultMainCamPos);
  lens.SetLocalEuler(kViewAngles);
  rig.camera = lens.Add<Camera>();
  rig.camera->fieldOfView = kNarrowScreenFieldOfView;
  rig.camera->layerMask = kSceneLayers;
  lens.Add<CameraFade>();
  // What the picture quality buys: smooth edges from the middle level up, and a richer grade from the high one. The
  // corners are left to the cut-ins, which darken them.
  auto& grades = *lens.Add<PostprocessStackController>();
  grades.midProfile = {.profile = {.saturation = 1.08f, .contrast = 1.04f}};
  grades.highProfile = {.profile = {.saturation = 1.18f, .contrast = 1.08f}};
  rig.anim = root.Add<Animator>(ShakeStates());

  rig.cameraEvent = BoardShots();
  rig.animationCameraEvent = {{CloseUp(24, 0.35f)}, {Home(0.35f)}};
  rig.followCamera = {.CameraDistance = 31, .ActionDuration = 0.35f};
  rig.attackCamera = {.CameraDistance = 9, .ActionDuration = 0.4f, .AddAngle = 25, .height = 3.2f, .aimHeight = 1.1f};
  rig.CUTIN_SFX_KEY = "Whoosh";
  rig.VignetteValue = 0.7f;
  rig.SceneLightValue = 0.05f;
  rig.CutSceneSpeed = 0.2f;
}

}  // namespace orvane::match
