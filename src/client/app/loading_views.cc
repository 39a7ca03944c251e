#include "client/app/loading_views.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"

namespace orvane::inline client {
namespace {

constexpr float kCurtainFadeSeconds = 0.35f;

Sprite CurtainDie(int pips) { return Sprite::DieFace(pips, theme::kPaperColor, theme::kInkColor); }

}  // namespace

void LoadingPointProgress::Build(theme::Kit& ui) {
  constexpr int kPointCount = 3;
  ui.Row().Gap(16).Centered().Holds([&] {
    for (int i = 0; i < kPointCount; ++i) ui.Icon(22, Sprite::Disc()).Tint(theme::kActionColor).Into(objects);
  });
}

void LoadingPointProgress::OnFrame() {
  constexpr float kNextShowTime = 0.3f;
  constexpr float kDimmest = 0.2f;
  const float round = kNextShowTime * static_cast<float>(objects.size());
  float sinceLit = RealTime() + round;
  for (const Ref<ui::Image>& point : objects) {
    point->SetAlpha(std::max(1 - std::fmod(sinceLit, round) / round, kDimmest));
    sinceLit -= kNextShowTime;
  }
}

void LoadingNetwork::Build(theme::Kit& ui) {
  ui.Root().Fill();
  _loadImage = ui.Stack().Size(190, 90).Background(theme::kPanel).Holds([&] { ui.Embed<LoadingPointProgress>(); });
}

void LoadingNetwork::OnEnabled() {
  constexpr float kUnnoticedSeconds = 1;
  _loadImage->SetActive(false);
  CallAfter(kUnnoticedSeconds, {this, [this] { _loadImage->SetActive(true); }});
}

void LoadingCurtain::Build(theme::Kit& ui) {
  m_group = ui.Root().Fill().Alpha(0);
  // The overlay beside it blocks the input while the curtain is down; as it lifts, the new screen takes the taps.
  m_group->takesPointer = false;
  ui.Backdrop();
  ui.Icon(170, Sprite::SoftDot()).Size(230, 50).Tint(kBlack.WithAlpha(0.6f)).At(0, -62)->SetKeepAspect(false);
  m_die = ui.Icon(130, CurtainDie(5)).At(0, 10);
  ui.Embed<LoadingPointProgress>().At(0, -140);
}

void LoadingCurtain::Drop() {
  SetActive(true);
  m_fade.Kill();
  m_fade = m_group->FadeTo(1, kCurtainFadeSeconds);
}

// The input comes back when the wait is over, so the fade begins only then: a screen that shows through must take the
// taps that a player aims at it.
void LoadingCurtain::Lift(float seconds) {
  m_fade.Kill();
  m_fade = m_group->FadeTo(0, kCurtainFadeSeconds).SetDelay(seconds).OnComplete({this, [this] { SetActive(false); }});
}

Routine LoadingCurtain::Tumble() {
  constexpr float kHopSeconds = 0.55f;
  constexpr Vec3 kRest{0, 10, 0};
  for (int pips = 1;; pips = pips % 6 + 1) {
    m_die->node()->SetLocalEuler(kZero3);
    RotateLocalTo(m_die, {0, 0, -180}, kHopSeconds, Turning::kAsWritten);
    co_await JumpTo(m_die, kRest, 120, 1, kHopSeconds, Space::kLocal);
    m_die->SetSprite(CurtainDie(pips));
    co_await Seconds(0.15f);
  }
}

}  // namespace orvane::inline client
