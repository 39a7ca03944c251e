/*
 * Animates numbers and bars in the match: a label that counts, a bar that trails another, and an
 * attack total that absorbs a die's bonus point by point. FollowSlider works frame by frame from
 * the state in m_chase, while GameApUi relies on routines that its next Show cancels. Bump is the
 * shared swelling effect.
 */
#include "match/hud/widgets/counters.h"

#include "client/assets/sound_manager.h"
#include "client/toolbox/conversions.h"
#include "core/numbers.h"
#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float kApLingerTime = 2;
constexpr float kApBonusDelay = 0.5f;
constexpr float kApPointTime = 0.2f;
constexpr Vec3 kApOffset{-1.1f, 0, 0};

}  // namespace

Tween Bump(NodeArg target, float scale, float seconds) { return ScaleTo(target, 1, seconds).From(scale); }

void TextUpDownCounter::StartCount(int startValue, int endValue, float duration, Action onEnd) {
  const auto show = [this](float value) { Get<ui::Label>()->SetText(ToInt(value)); };
  // Puts the start value up at once, so the label doesn't keep its old number until the first
  // step.
  show(static_cast<float>(startValue));
  TweenBetween(this, static_cast<float>(startValue), static_cast<float>(endValue), duration, show)
      .SetEase(Ease::kLinear)
      .OnComplete(std::move(onEnd));
}

bool FollowSlider::CheckFollowDelay(float delTime) {
  if (m_chase.delayTime >= followDelay) return true;
  m_chase.delayTime += delTime;
  return false;
}

void FollowSlider::OnFrame() {
  if (!targetSlider) return;
  const float target = targetSlider->value();
  const float own = FollowSliderValue();
  // Catching up resets the delay, the gained speed and the extra acceleration, so the next loss
  // starts slowly again.
  if (own == target) m_chase = {};
  if (own == target || !CheckFollowDelay(DeltaTime())) return;

  const float fallen = own - DeltaTime() * (followSpeed + m_chase.gainedSpeed);
  m_chase.gainedSpeed += DeltaTime() * (followAccel + m_chase.addAccel);
  ui::Slider& bar = *Get<ui::Slider>();
  if (target < own) return bar.SetValue(std::max(fallen, target));
  // The target is above this bar, so it has wrapped. From 0.2 with a target of 0.7, this bar falls
  // to 0, jumps to 1, reports the wrap and then falls on to 0.7.
  bar.SetValue(fallen > 0 ? fallen : 1);
  if (fallen <= 0) onReverseFollow();
}

void GameApUi::Build(theme::Kit& ui) {
  ui.Root().Hidden().PassThrough();
  ui.Row().Gap(10).Holds([&] {
    ui.Emoji("⚔️", 64);
    totalApText = ui.Label(OverBoard(64));
    addDiceText = ui.Label(OverBoard(44, theme::kActionColor));
  });
}

void GameApUi::Show(int nowAp, Vec3 position) {
  // Cancels a hide still pending from the last use, which would otherwise remove the new total.
  StopRoutines();
  totalApText->SetText(nowAp);
  addDiceText->SetText("+0");
  node()->SetPosition(position + kApOffset);
  SetActive(true);
  PlaySFX("ApReady");
  Bump(this, 1.3f).SetEase(Ease::kOutBounce);
}

Routine GameApUi::StartShowAddAp(int nowAp, int addDiceNum) {
  addDiceText->SetText(GetPlusOrMinusSignNumberString(addDiceNum));
  ShakeScale(addDiceText, kApPointTime);
  co_await Seconds(kApBonusDelay);
  // With 10 points and a bonus of 3 the total steps through 11, 12 and 13 while the bonus shrinks
  // to 0. A bonus of 0 skips the loop and leaves the total alone.
  for (int counted = 1; counted <= addDiceNum; ++counted) {
    totalApText->SetText(nowAp + counted);
    addDiceText->SetText(GetPlusOrMinusSignNumberString(addDiceNum - counted));
    PlaySFX("AddPoint");
    co_await Bump(totalApText, 1.5f, kApPointTime);
  }
  addDiceText->SetText("");
}

void GameApUi::Hide() {
  CallAfter(kApLingerTime, {this, [this] { SetActive(false); }});
}

}  // namespace orvane::match
