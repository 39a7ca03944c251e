/*
 * Supplies the stage props of the reward scenes, built from simple meshes, and turns pointer input
 * into touches on a figure. `AddChestModel` puts together a tree of "Body" with "Lid" and "Light"
 * below it, and the clips in `ChestStates` address these nodes by name, so a renamed node needs
 * the same change in both places. Callers drive the chest through the returned animator.
 * `FollowFigureTouch` keeps no state and reads the current input whenever it is called.
 */
#include "lobby/rewards/showcase.h"

#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"
#include "lobby/rewards/chest_terms.h"

namespace orvane::lobby {
namespace {

constexpr Vec3 kChestSize{2.2f, 1.05f, 1.45f};
constexpr float kLidHeight = 0.55f;

/// Widens the view of a narrow window, as the canvases do.
class ShowcaseFraming final : public Component {
  // Set anew each frame, so the view follows a window that is being resized.
  void OnLateFrame() override {
    constexpr float kHalfHeight = 4;
    Camera& camera = *Get<Camera>();
    // Visible width is half height times aspect. At half of `WideRate`, the half height doubles
    // from 4 to 8 and the width stays the same; wider windows keep 4.
    camera.halfHeight = kHalfHeight * std::max(1.0f, UIRoot::WideRate / camera.aspect());
  }
};

/// A rounded block that stands on `foot`.
void AddChestPart(Node& parent, Vec3 foot, Vec3 size, Color color, float rounding = 0.04f) {
  Node* part = parent.AddChild("Part");
  // The node sits a full height above `foot`, at the top of the block, so this relies on
  // `Mesh::Slab` reaching down from its origin.
  part->SetLocalPosition(foot + kUp * size.y);
  part->Add<MeshRenderer>(Mesh::Slab(size, rounding, rounding), Material::Lit(color));
}

/// One half of the chest, with the two bands that run round it.
void AddBandedBox(Node& parent, Vec3 foot, Vec3 size, Color wood, Color metal, float rounding) {
  AddChestPart(parent, foot, size, wood, rounding);
  // The bands sit at 0.32 of the width to either side, which is 0.704 for the body. Being 0.08
  // deeper than the wood, they stand out by 0.04 at front and back and do not flicker against its
  // faces.
  for (const float side : {-0.32f, 0.32f}) {
    AddChestPart(parent, foot + kRight * (side * size.x), {0.26f, size.y + 0.04f, size.z + 0.08f}, metal, rounding / 2);
  }
}

void AddChestLight(Node& body) {
  Node* light = body.AddChild("Light");
  // Just above the body's bands, which end 0.04 over the wood, so the glow is not buried in them.
  light->SetLocalPosition(kUp * (kChestSize.y + 0.06f));
  light->Add<MeshRenderer>(Mesh::Tile({kChestSize.x - 0.3f, kChestSize.z - 0.3f}),
                           Material::Unlit(Color::Hex(0xfff2c0)));
  light->AddChild("Sparks")
      ->Add<ParticleSystem>(ParticleStyle{.sprite = Sprite::Sparkle(),
                                          .burst = 6,
                                          .rate = 26,
                                          .lifetime = {0.7f, 1.3f},
                                          .area = {1.4f, 0, 0.6f},
                                          .spread = 32,
                                          .speed = {2, 4.5f},
                                          .size = {0.2f, 0.5f},
                                          .color = theme::kActionColor})
      ->loop = true;
  // The sparks are a child of the light and stay hidden with it until "BoxOpen" shows it.
  light->SetActive(false);
}

AnimatorController ChestStates() {
  constexpr float kBurst = 0.5f;
  AnimatorController states;
  // The first and last keys are equal, so the loop has no jump.
  states.State("Idle", Clip(1.6f).Grow("Body", {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}).Loop());
  // The chest stays at size 0 for the first 0.6 seconds, then springs up to full size by 1.2.
  states.State("Spawn", Clip(1.2f).Grow("Body", {{0, 0}, {0.6f, 0}, {1.2f, 1, Ease::kOutBack}}))
      .OnTrigger()
      .Then("Idle");
  // The body shakes until `kBurst` and shrinks to 0.92 just before it. At 0.5 seconds the light
  // appears and the lid starts to swing, reaching 105 degrees at 0.8. No follow-up state is named,
  // unlike for "Spawn", so the chest is left open.
  states
      .State("BoxOpen", Clip(1)
                            .Rotate("Body", {{0, kZero3},
                                             {0.1f, {0, 0, 7}},
                                             {0.2f, {0, 0, -8}},
                                             {0.3f, {0, 0, 9}},
                                             {0.4f, {0, 0, -9}},
                                             {kBurst, kZero3}})
                            .Grow("Body", {{0, 1}, {kBurst - 0.05f, 0.92f}, {kBurst + 0.1f, 1.15f}, {1, 1}})
                            .Rotate("Lid", {{kBurst, kZero3}, {kBurst + 0.3f, {105, 0, 0}, Ease::kOutBack}})
                            .Show(kBurst, "Light"))
      .OnTrigger();
  return states;
}

}  // namespace

void AddShowcaseCamera(Node& scene) {
  scene.AddChild("Sun")->Add<Light>()->node()->SetEuler({48, 24, 0});
  Node* eye = scene.AddChild("Camera");
  auto* camera = eye->Add<Camera>();
  camera->orthographic = true;
  camera->layerMask = kSceneLayers;
  eye->SetLocalEuler({20, 0, 0});
  // Stepping back along its own line of sight keeps the scene's origin in the middle of the view,
  // so the rotation must be set first. The distance does not change sizes, as the camera is
  // orthographic.
  eye->SetLocalPosition(eye->forward() * -40.0f);
  eye->Add<ShowcaseFraming>();
}

// The node is returned for the caller to place and scale, and to hang a figure on.
Node* AddPodium(Node& parent, float radius, Color color) {
  Node* podium = parent.AddChild("Podium");
  podium->Add<MeshRenderer>(Mesh::Cylinder(radius, 0.4f, 0.06f), Material::Lit(color));
  return podium;
}

Animator* AddChestModel(Node& parent, int32_t artIndex) {
  const Color wood = Color::Hex(0x8a5a36);
  const Color grade = ChestColor(artIndex);
  const bool isPlain = artIndex == kWoodenChest;
  // A wooden chest wears its grade colour on the sides and has grey bands. The others carry the
  // pure grade colour on the bands and just a tint of it in the wood.
  const Color sides = isPlain ? grade : Mix(wood, grade, 0.25f).Shaded(0.85f);
  const Color metal = isPlain ? Color::Hex(0x5c6378) : grade;

  return Node::Create("Chest", parent,
                      [&](Node& chest) {
                        chest.SetLocalEuler({0, 24, 0});
                        Node& body = *chest.AddChild("Body");
                        AddBandedBox(body, kZero3, kChestSize, sides, metal, 0.06f);
                        AddChestLight(body);

                        Node& lid = *body.AddChild("Lid");
                        // The lid's origin lies on the body's back edge, at z = 0.725, so that
                        // rotating it works like a hinge. The box is then moved back by the same
                        // 0.725 to cover the body. As a child of the body it also joins in the
                        // shaking.
                        lid.SetLocalPosition({0, kChestSize.y + 0.04f, kChestSize.z / 2});
                        AddBandedBox(lid, kForward * (-kChestSize.z / 2),
                                     {kChestSize.x + 0.1f, kLidHeight, kChestSize.z + 0.1f}, sides.Shaded(1.12f), metal,
                                     0.2f);
                        // The clasp starts 0.3 below the hinge's height and is 0.55 high, so it
                        // reaches across the seam. It belongs to the lid and swings up with it.
                        AddChestPart(lid, {0, -0.3f, -kChestSize.z - 0.08f}, {0.4f, 0.55f, 0.14f}, theme::kActionColor);
                        chest.Add<Animator>(ChestStates());
                      })
      ->Get<Animator>();
}

void FollowFigureTouch(const FigureTouch& touch) {
  const ui::Input& input = ui::Input::Current();
  const Vec2 pointer = input.pointer();
  if (input.justPressed()) {
    // A press that lands on a widget, or comes while input is disabled, cancels instead. `held`
    // and `release` are still called afterwards, so the receiver has to ignore them until the next
    // `press`.
    if (input.enabled && ui::WidgetsAt(pointer).empty()) {
      touch.press(pointer);
    } else {
      touch.cancel();
    }
  }
  if (input.held()) touch.held(pointer);
  if (input.justReleased()) touch.release(pointer);
}

}  // namespace orvane::lobby
