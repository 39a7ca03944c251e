/*
 * Builds the cage that holds a caught player. BuildCage puts a drawn cage picture, a prisoner
 * picture behind it and a GamePrison under one root, and links the animator and its event
 * delegator to the prison. CageStates supplies the drop, hang, hit, fail and exit clips, while
 * Prisoner copies the held player's sprite behind the bars.
 */
#include "client/theme/style.h"
#include "engine/animation/animator.h"
#include "engine/render/painter.h"
#include "match/art/figure_clips.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/templates/builders.h"
#include "match/view/anim_events.h"

namespace orvane::match {
namespace {

constexpr float kCageHeight = 2.2f;
constexpr float kPrisonerHeight = 1.5f;

void PaintCage(Painter& painter) {
  constexpr Color kIron = Color::Hex(0xc3cadf);
  constexpr Color kDarkIron = Color::Hex(0x596180);
  painter.Box({8, 8, 84, 84}, 10, theme::kWellColor.WithAlpha(0.25f));
  for (float x = 10; x <= 90; x += 20) {
    // Each bar is drawn twice, 6 wide in ink and then 3.5 wide in iron, which leaves a dark rim of
    // 1.25 on both sides. In the other order the ink would cover the iron.
    for (const auto& [width, color] : {std::pair(6.0f, theme::kInkColor), {3.5f, kIron}}) {
      painter.Line({x, 10}, {x, 84}, width, color);
      painter.Line({x, 84}, {50, 103}, width, color);
    }
  }
  painter.Ring({50, 110}, 9, 4, kIron);
  painter.Box({3, 80, 94, 8}, 4, kDarkIron);
  painter.Box({1, 2, 98, 12}, 5, kDarkIron);
  painter.Ring({50, 20}, 7, 2.5f, theme::kAmberColor);
  painter.Box({41, 5, 18, 15}, 3, theme::kActionColor);
  painter.Disc({50, 12}, 2.5f, theme::kInkColor);
}

/// Stands in behind the bars for the avatar, whose own model is hidden while it is held.
class Prisoner final : public Component {
  void OnLateFrame() override {
    const auto* held = node()->FindAbove<GamePrison>()->node()->FindBelow<GamePlayer>();
    // Shows a sprite only while a player hangs below the prison with its avatar switched off;
    // otherwise an empty sprite clears the picture, so the player isn't seen twice.
    const auto figure = held && !held->avatar->active() ? held->meshRender.As<Picture>() : nullptr;
    Get<Picture>()->sprite = figure ? figure->sprite : Sprite();
  }
};

AnimatorController CageStates() {
  using figure::kBody, figure::kPicture;
  constexpr float kLanding = 0.35f;
  constexpr float kOpening = 0.45f;
  AnimatorController states;
  // Falls 6 units in 0.35 seconds, bounces to 0.25 at 0.48 and settles at 0.6. The events follow
  // those landings: Hide at the first touch, Crash at the second.
  states
      .State("Drop", Clip(0.8f)
                         .Move(kBody, {{0, kUp * 6.0f},
                                       {kLanding, kZero3, Ease::kInQuad},
                                       {0.48f, kUp * 0.25f, Ease::kOutQuad},
                                       {0.6f, kZero3, Ease::kInQuad}})
                         .Tint(kPicture, {{0, kWhite.WithAlpha(0)}, {kLanding / 2, kWhite}})
                         .Event(kLanding, "OnEvent", "Hide")
                         .Event(0.6f, "OnEvent", "Crash"))
      .Then("Hang");
  // Starts and ends each loop at rest height, so it repeats without a jump, and keeps the tint
  // white after the drop.
  states.State(
      "Hang",
      Clip(2.4f).Loop().Move(kBody, {{0, kZero3}, {1.2f, kUp * 0.1f}, {2.4f, kZero3}}).Tint(kPicture, {{0, kWhite}}));
  states.State("Hit", figure::Flinch()).OnTrigger().Then("Hang");
  const Vec3 rattle = SeenAt(0.15f, 0);
  // Ends at zero offset, where Hang begins.
  states
      .State("Fail",
             Clip(0.5f).Move(
                 kBody,
                 {{0, kZero3}, {0.08f, rattle}, {0.18f, -rattle}, {0.28f, rattle}, {0.38f, -rattle}, {0.5f, kZero3}}))
      .OnTrigger()
      .Then("Hang");
  // No state follows, so the cage stays lifted and faded out instead of returning to Hang.
  states
      .State("Exit", Clip(kOpening)
                         .Move(kBody, {{0, kZero3}, {kOpening, kUp * 2.5f, Ease::kInBack}})
                         .Fade(kPicture, {{0, 1}, {kOpening, 0}}))
      .OnTrigger();
  return states;
}

}  // namespace

void BuildCage(Node& root) {
  // Drawn once and shared by every cage.
  static const Sprite kCage = Sprite::Drawn({100, 120}, PaintCage);
  Node& model = *root.AddChild("Cage");
  // Picture ordering goes by distance, so a step back puts the prisoner behind the bars.
  Node& body = *Lit(figure::AddBody(model, kCage, kCageHeight))->node()->parent();
  Node& prisoner = *AddNodeAt(body, "Prisoner", SeenAt(0, 0.4f));
  Lit(prisoner.Add<Picture>(Sprite(), kPrisonerHeight))->shadowWidth = 0;
  prisoner.Add<Prisoner>();

  auto& cage = *root.Add<GamePrison>();
  cage.animator = model.Add<Animator>(CageStates());
  cage.animEventDelegator = model.Add<AnimationEventDelegator>();
  cage.resetTm = &model;
  cage.uiParent = AddNodeAt(root, "Head", kUp * kCageHeight);
  // Any higher, and it would leave the screen over the far fort.
  cage.liftUpHeight = 0.45f;
  cage.liftUpTime = 0.5f;
  cage.PRISON_ARRIVED_ENEMY_BASEP_SFX_KEY = "Jail";
  cage.PRISON_DROP_SFX_KEY_01 = "Land";
  cage.PRISON_DROP_SFX_KEY_02 = "HitHeavy";
  cage.PRISON_FAIL_SFX_KEY = "Denied";
  cage.PRISON_EXIT_SFX_KEY = "Escape";
}

}  // namespace orvane::match
