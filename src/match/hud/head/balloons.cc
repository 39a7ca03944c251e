/*
 * Builds and times two bubbles for a hero, one for speech and one for an emoticon. Speech is
 * hidden by a timer, and its completion runs from OnDisabled, whether the time ran out or
 * something hid it sooner. The emoticon runs on a single tween, which Show starts afresh and Hide
 * kills, and it reports no end.
 */
#include "match/hud/head/balloons.h"

#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float kBalloonMaxWidth = 420;
constexpr float kEmoticonSize = 112;
constexpr float kEmoticonDistance = 130;
constexpr float kEmoticonTime = 2;
constexpr float kEmoticonPopTime = 0.2f;

constexpr BoxStyle kBubble{.fill = theme::kPaperColor, .radius = 24, .shadow = theme::kDropShadow};

}  // namespace

void SpeechBalloonUi::Build(theme::Kit& ui) {
  ui.Root().Background(kBubble).Padding(22, 12).MaxWidth(kBalloonMaxWidth).Hidden().PassThrough().With<theme::PopIn>();
  messageUi = ui.Label(theme::Colored(theme::Sized(theme::kStrong, 25), theme::kInkColor)).Literal();
}

void SpeechBalloonUi::ShowMessage(std::string_view msg, float hideTime, Action onEnd) {
  if (msg.empty() || !node()->parent()->active()) return onEnd();
  // The old completion is taken out first but run last: it may itself call ShowMessage, and by
  // then this message and its timer are in place.
  const Action replaced = std::exchange(m_onEnd, std::move(onEnd));
  messageUi->SetText(msg);
  SetActive(true);
  // Stops the timer of the message before. Otherwise a line shown 1.5 seconds into one of 2
  // seconds would vanish after 0.5.
  StopRoutines();
  CallAfter(hideTime != 0 ? hideTime : autoHideTime, {this, &SpeechBalloonUi::Hide});
  replaced();
}

void SpeechBalloonUi::OnDisabled() {
  if (node()->destroyed()) return;
  // Its timer has died with the parent that was hidden, and it must not come back with that.
  Hide();
  // Taken out of the member before it runs, so a completion that shows another message can store a
  // new one there.
  m_onEnd.Take()();
}

void InGameEmoticonBallonUi::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().At(0, 0).Size(kEmoticonSize).Background(kBubble).Into(borderImage).Alpha(1).Hidden();
  emoticonImage = ui.Icon(kEmoticonSize * 0.7f);
}

void InGameEmoticonBallonUi::SetBallonPosition(BallonPosition pos) {
  Get<ui::Box>()->SetAnchoredPosition({pos == BallonPosition::Left ? -kEmoticonDistance : kEmoticonDistance, 0});
}

void InGameEmoticonBallonUi::SetBorderColor(Color color) { borderImage->panel = theme::Edged(kBubble, color, 5); }

void InGameEmoticonBallonUi::Show(Sprite emoticon) {
  emoticonImage->SetSprite(std::move(emoticon));
  // A tween still running would go on fading the bubble, and then hide the new emoticon.
  m_tweenAnim.Kill();
  SetActive(true);
  m_canvasGroup->SetAlpha(1);
  // Insert places a step by time from the start: the bubble grows in until 0.2 s, stays until 2 s,
  // then swells and fades together until 2.2 s, when Hide runs.
  m_tweenAnim = Sequence(this)
                    .Append(ScaleTo(this, 1, kEmoticonPopTime).From(0.0f).SetEase(Ease::kOutBack))
                    .Insert(kEmoticonTime, ScaleTo(this, 1.2f, kEmoticonPopTime))
                    .Insert(kEmoticonTime, m_canvasGroup->FadeTo(0, kEmoticonPopTime))
                    .OnComplete({this, &InGameEmoticonBallonUi::Hide});
}

void InGameEmoticonBallonUi::Hide() {
  m_tweenAnim.Kill();
  SetActive(false);
}

}  // namespace orvane::match
