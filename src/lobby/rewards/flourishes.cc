/*
 * Supplies the small effects of the reward screens: turning rays, a shake, and bursts of sparks.
 * AddHalo and AddSparks build effects into a parent, while UIButtonEffect::Create places a burst
 * in the notice window and removes it again. Sparks are driven by visibility, so owners start them
 * with Replay or by showing them.
 */
#include "lobby/rewards/flourishes.h"

#include "client/widgets/ui_root.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"

namespace orvane::lobby {
namespace {

constexpr float kSparkSeconds = 0.9f;

}  // namespace

// Scaled by the frame time, so the speed does not depend on the frame rate: 18 degrees per second
// make a full turn in 20 seconds.
void LoadingRot::OnFrame() { node()->Turn({0, 0, m_speed * DeltaTime()}); }

void TweenShakeUI::Play(Action onEnd) {
  ShakePosition(this, shakeTime, {.strength = strength, .vibrato = vibrato}).OnComplete(std::move(onEnd));
}

void UIButtonEffect::Create(Node& pressed) {
  const Ref<Node> effect = Instantiate(kPath, UIRoot::NoticeWindow());
  effect->SetLocalPosition(PlaceOverNotices(pressed));
  // kSparkSeconds is also the longest life of a spark, so the effect is not removed while sparks
  // are still flying.
  effect->Get<UIButtonEffect>()->CallAfter(kSparkSeconds, {effect, [effect] { effect->Destroy(); }});
}

// AddSparks hides its effect; this one has to burst as soon as it is created.
void UIButtonEffect::Build(theme::Kit& ui) { AddSparks(ui, 140).Hidden(false); }

Vec3 PlaceOverNotices(Node& widget) {
  const Vec2 onScreen = UIRoot::UiCamera()->WorldToScreen(ui::Box::Of(widget).worldCenter());
  return UIRoot::NoticeWindow()->ToLocal(Vec3(onScreen, 0));
}

ui::Item<ui::Box> AddHalo(theme::Kit& ui, float size, Color color) {
  constexpr float kRaySpeed = 18;
  return ui.Area().Name("Halo").At(0, 0).Size(size).Holds([&] {
    ui.Image(Sprite::SoftDot()).Fill().Tint(color.WithAlpha(0.55f));
    for (const float speed : {kRaySpeed, -kRaySpeed}) {
      ui.Image(Sprite::Sparkle()).Fill().Tint(color.WithAlpha(0.16f)).Rotate(speed).With<LoadingRot>(speed);
    }
  });
}

ui::Item<ui::Box> AddSparks(theme::Kit& ui, float reach, Color color) {
  ui::Item sparks = ui.Area().Name("Sparks").At(0, 0).Size(0).Hidden();
  // Speed grows with the reach: 140 gives 280 to 700, which the drag then slows.
  sparks.With<ParticleSystem>(ParticleStyle{.sprite = Sprite::Sparkle(),
                                            .burst = 22,
                                            .lifetime = {kSparkSeconds / 2, kSparkSeconds},
                                            .speed = {reach * 2, reach * 5},
                                            .drag = 4,
                                            .size = {20, 48},
                                            .endScale = 0.3f,
                                            .spin = {-180, 180},
                                            .color = color});
  return sparks;
}

void Replay(const Ref<Node>& effect) {
  // An effect starts on being shown, so one that is already showing has to go off first.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace orvane::lobby
