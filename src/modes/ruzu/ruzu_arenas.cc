#include <array>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/scene/template.h"
#include "modes/ruzu/hero_jack_scene.h"
#include "modes/uraz/uraz_templates.h"

namespace orvane::modes {
namespace {

/// Seats 0 to 3, the other side, stand in the far row; seats 4 to 7, ours, in the near one, the local player's seat
/// (7) beside the middle.
constexpr std::array<Vec3, 8> kRuzuSeatPlaces{{{-4.5f, 0, -2.6f},
                                               {-1.5f, 0, -2.6f},
                                               {1.5f, 0, -2.6f},
                                               {4.5f, 0, -2.6f},
                                               {-4.5f, 0, 2.6f},
                                               {-1.5f, 0, 2.6f},
                                               {4.5f, 0, 2.6f},
                                               {1.5f, 0, 2.6f}}};
constexpr size_t kRuzuRowSize = 4;
/// Over the heads of the far row, each to the right of the card that its hero plays as the camera sees it: on the
/// left it would lie on the words of the neighbour's notice that it is still choosing, which starts with its picture
/// on the left. The dice stand higher than the cards, nearer the camera, and so spread wider on the screen: each is
/// set to keep the same gap from its card along the row.
constexpr std::array<Vec3, kRuzuRowSize> kRuzuEnemyDicePlaces{
    {{-5.55f, 4.5f, -2.6f}, {-2.69f, 4.5f, -2.6f}, {0.09f, 4.5f, -2.6f}, {2.88f, 4.5f, -2.6f}}};
constexpr Vec3 kRuzuCameraPlace{0, 13, 12.5f};
constexpr Vec3 kRuzuCameraAim{0, 0, -0.2f};
constexpr std::array<Vec4, EventModeLoader::kCameraRatioCount> kRuzuCameraRatios{
    {{46, 5.6f, 0, 0}, {42, 5.2f, 0, 0}, {40, 5, 0, 0}, {36, 5, 40, 0}}};

/// The camera's sweep in, its low look while the dice are played (event 2 once it has settled), its high look over the
/// ring while the turn is judged and the blows land, its close look behind our side as it aims (event 3), and the
/// result shots.
AnimatorController RuzuCameraStates() {
  constexpr float kIntro = 1.2f;
  constexpr float kMove = 0.6f;
  constexpr Vec3 kLow{0, -1.2f, -1.5f};
  constexpr Vec3 kHigh{0, 2, 1};
  constexpr Vec3 kAim{0, -2.2f, -3};
  AnimatorController states;
  states.State("Idle");
  states.State("Intro", Clip(kIntro).Move("Shaker", {{0, {0, 3, 6}}, {kIntro, kZero3, Ease::kOutCubic}}))
      .OnTrigger()
      .Then("Idle");
  states
      .State("Idle_Low", Clip(kMove)
                             .Move("Shaker", {{0, kZero3}, {kMove, kLow, Ease::kOutCubic}})
                             .Event(kMove, kCameraListenerEvent, 2))
      .On(Trigger("IdleLow"));
  states.State("ZoomIn", Clip(0.4f).Move("Shaker", {{0, kLow}, {0.4f, kLow + Vec3{0, -0.5f, -1.5f}, Ease::kOutCubic}}))
      .On(IsTrue("ZoomIn"))
      .To("Idle_Low", IsFalse("ZoomIn"));
  states.State("Idle_High", Clip(kMove).Move("Shaker", {{0, kZero3}, {kMove, kHigh, Ease::kOutCubic}}))
      .On(Trigger("IdleHigh"))
      .On(Trigger("AttackZoomOut"));
  states
      .State("AttackZoomIn", Clip(kMove)
                                 .Move("Shaker", {{0, kHigh}, {kMove, kAim, Ease::kOutCubic}})
                                 .Event(kMove, kCameraListenerEvent, 3))
      .On(Trigger("AttackZoomIn"));
  AddResultShots(states);
  return states;
}

void BuildRuzuLoader(Node& root) {
  auto& loader = *root.Add<HeroJackLoader>();
  loader.mapSlotTm = root.AddChild("MapSlot");
  for (size_t i = 0; i < kRuzuSeatPlaces.size(); ++i) {
    Node* slot = root.AddChild("PlayerSlot" + std::to_string(i));
    slot->SetLocalPosition(kRuzuSeatPlaces[i]);
    // Each row faces the other across the ring.
    const bool isFar = i < kRuzuRowSize;
    slot->Face(kRuzuSeatPlaces[i] + Vec3{0, 0, isFar ? 1.0f : -1.0f});
    loader.playerSlotTms.emplace_back(slot);
  }
  BuildJackCameraRig(root, loader, RuzuCameraStates(),
                     {.place = kRuzuCameraPlace, .aim = kRuzuCameraAim, .ratios = kRuzuCameraRatios});
}

}  // namespace

const std::array<Vec3, 4>& RuzuEnemyDicePlaces() { return kRuzuEnemyDicePlaces; }

void AddRuzuArenaTemplate() { AddTemplate(std::string(HeroJackLoader::kPath), BuildRuzuLoader); }

}  // namespace orvane::modes
