#pragma once

#include "client/theme/kit.h"

namespace orvane::match {

/// How long a hero's line or a line of chat stays.
inline constexpr float kSpeechTime = 2;

/// A line of speech that hides by itself. It is as wide as its text, up to a limit.
class SpeechBalloonUi final : public Component {
 public:
  float autoHideTime = kSpeechTime;

  /// A `hideTime` of 0 is `autoHideTime`. `onEnd` also comes when the message is cut short or cannot be shown.
  void ShowMessage(std::string_view msg, float hideTime = 0, Action onEnd = nullptr);
  void Hide() { SetActive(false); }

  void Build(theme::Kit& ui);

 private:
  void OnDisabled() override;

  Ref<ui::Label> messageUi;
  Action m_onEnd;
};

/// The emoticon that a player has sent, in a bubble beside their hero.
class InGameEmoticonBallonUi final : public Component {
 public:
  enum class BallonPosition { Left, Right };

  void SetBallonPosition(BallonPosition pos);
  void SetBorderColor(Color color);
  /// Pops in, stays and pops out.
  void Show(Sprite emoticon);
  void Hide();

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Image> emoticonImage;
  Ref<ui::Image> borderImage;
  Ref<ui::Group> m_canvasGroup;
  Tween m_tweenAnim;
};

}  // namespace orvane::match
